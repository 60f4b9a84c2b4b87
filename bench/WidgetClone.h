#pragma once
// A window's widgets written out one a line, and made again from those lines as plain Qt widgets of the
// same kinds, texts, fonts, places and visibility, without layouts or window code: the bare window a
// first opening is set against.

#include "platform/rtf/Rtf.h"

#include <QAbstractButton>
#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStringList>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <vector>

namespace vtx::bench {

// The plain classes a clone is made of, most particular first where one derives from another.
inline const QStringList &plainKinds()
{
    static const QStringList kinds = {
        "QChartView",  "QTreeView",   "QTableView",  "QListWidget",  "QTextEdit", "QComboBox", "QLineEdit", "QSpinBox",
        "QTabBar",     "QToolBar",    "QPushButton",  "QCheckBox", "QRadioButton", "QToolButton", "QGroupBox",
        "QLabel",      "QScrollBar",  "QSlider",      "QProgressBar", "QScrollArea", "QFrame", "QWidget"};
    return kinds;
}

inline QString plainKind(const QWidget *w)
{
    for (const QMetaObject *mo = w->metaObject(); mo; mo = mo->superClass())
        if (plainKinds().contains(QLatin1String(mo->className())))
            return QLatin1String(mo->className());
    return QStringLiteral("QWidget");
}

// A picture drawn behind a list's rows (a logo), as the brush of its viewport's base.
inline QPixmap rowsBackground(const QAbstractItemView *view)
{
    return view->viewport()->palette().brush(QPalette::Base).texture();
}

// Widgets whose own children are their class's insides (viewports, scroll bars, pop-ups, buttons).
inline bool madeWhole(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTabBar *>(w) ||
           qobject_cast<const QToolBar *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QAbstractButton *>(w);
}

// The actions a tool bar shows: the hidden ones and separators are not buttons.
inline QList<QAction *> shownActions(const QToolBar *bar)
{
    QList<QAction *> out;
    for (QAction *a : bar->actions())
        if (a->isVisible() && !a->isSeparator())
            out << a;
    return out;
}

inline void describeChildren(QWidget *parent, int parentLine, QStringList &out);

// After a first line with the window's size, one line a widget: its parent's line (-1: the window), kind,
// hidden, x y w h, items, picture, font, text, view (items and text: a combo's or list's item count, a tab
// bar's or tool bar's tabs and shown actions; view: a tree view's uniform row heights 1 and root
// decoration 2). A scroll area's line is followed by its scrolled widget's.
inline void describeWidget(QWidget *w, int parentLine, QStringList &out)
{
    const QString kind = plainKind(w);
    QString text;
    int items = 0, view = 0;
    bool picture = false;
    if (auto *l = qobject_cast<QLabel *>(w)) {
        text = l->text();
        picture = !l->pixmap().isNull();
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        text = b->text();
        picture = !b->icon().isNull();
    } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
        text = g->title();
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        text = e->text();
    } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
        text = t->toPlainText();
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        items = c->count();
    } else if (auto *lw = qobject_cast<QListWidget *>(w)) {
        items = lw->count();
    } else if (auto *tb = qobject_cast<QTabBar *>(w)) {
        QStringList tabs;
        for (int i = 0; i < tb->count(); ++i)
            tabs << tb->tabText(i);
        items = tb->count();
        text = tabs.join(QLatin1Char('\n'));
    } else if (auto *bar = qobject_cast<QToolBar *>(w)) {
        QStringList actions;
        for (QAction *a : shownActions(bar))
            actions << a->text();
        items = int(actions.size());
        text = actions.join(QLatin1Char('\n'));
    } else if (auto *tree = qobject_cast<QTreeView *>(w)) {
        view = (tree->uniformRowHeights() ? 1 : 0) | (tree->rootIsDecorated() ? 2 : 0);
        picture = !rowsBackground(tree).isNull();
    }
    const QRect g = w->geometry();
    const QString font = w->testAttribute(Qt::WA_SetFont) ? w->font().toString() : QString();
    out << QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\t%9\t%10\t%11\t%12")
               .arg(parentLine)
               .arg(kind)
               .arg(int(w->isHidden()))
               .arg(g.x())
               .arg(g.y())
               .arg(g.width())
               .arg(g.height())
               .arg(items)
               .arg(int(picture))
               .arg(font, QString::fromLatin1(text.toUtf8().toBase64()))
               .arg(view);
    const int line = int(out.size()) - 1;
    if (auto *area = qobject_cast<QScrollArea *>(w)) {
        if (area->widget())
            describeWidget(area->widget(), line, out);
    } else if (!madeWhole(w)) {
        describeChildren(w, line, out);
    }
}

inline void describeChildren(QWidget *parent, int parentLine, QStringList &out)
{
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow())
            describeWidget(w, parentLine, out);
    }
}

inline QStringList describeWidgets(QWidget *window)
{
    QStringList out{QStringLiteral("%1\t%2").arg(window->width()).arg(window->height())};
    describeChildren(window, -1, out);
    return out;
}

// The pictures the described widgets show, in the order makeWidgets asks for them: a tool bar's action
// icons, then a label's picture, a button's icon or the picture behind a list's rows, widget by widget as
// describeChildren goes.
inline void widgetPictures(QWidget *parent, std::vector<QPixmap> &out);

inline void widgetPicturesOf(QWidget *w, std::vector<QPixmap> &out)
{
    if (auto *bar = qobject_cast<QToolBar *>(w)) {
        for (QAction *a : shownActions(bar))
            out.push_back(a->icon().pixmap(bar->iconSize()));
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        if (!l->pixmap().isNull())
            out.push_back(l->pixmap());
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        if (!b->icon().isNull())
            out.push_back(b->icon().pixmap(b->iconSize()));
    } else if (auto *tree = qobject_cast<QTreeView *>(w)) {
        if (!rowsBackground(tree).isNull())
            out.push_back(rowsBackground(tree));
    }
    if (auto *area = qobject_cast<QScrollArea *>(w)) {
        if (area->widget())
            widgetPicturesOf(area->widget(), out);
    } else if (!madeWhole(w)) {
        widgetPictures(w, out);
    }
}

inline void widgetPictures(QWidget *parent, std::vector<QPixmap> &out)
{
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow())
            widgetPicturesOf(w, out);
    }
}

// Makes the described widgets in `dialog`; the list views come back in `lists` (the chart views in
// `charts` when asked for), the pictures go to the labels and buttons that showed one, in turn, and the
// rich texts given to the rich-text boxes, in turn, in place of their plain words.
inline void makeWidgets(const QStringList &lines, QDialog &dialog, std::vector<QTreeView *> &lists,
                        const std::vector<QPixmap> &pictures, const std::vector<QByteArray> *richTexts = nullptr,
                        std::vector<QChartView *> *charts = nullptr)
{
    if (lines.isEmpty())
        return;
    const QStringList size = lines.first().split(QLatin1Char('\t'));
    dialog.resize(size.value(0).toInt(), size.value(1).toInt());
    std::vector<QWidget *> made;
    size_t nextPicture = 0, nextRich = 0;
    auto picture = [&]() -> QPixmap {
        return pictures.empty() ? QPixmap() : pictures[nextPicture++ % pictures.size()];
    };
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QStringList f = lines.at(n).split(QLatin1Char('\t'));
        const int parentLine = f.value(0).toInt();
        QWidget *parent = parentLine < 1 ? static_cast<QWidget *>(&dialog) : made.at(size_t(parentLine - 1));
        const QString kind = f.value(1);
        const int items = f.value(7).toInt();
        const bool hasPicture = f.value(8) == QLatin1String("1");
        const QString text = QString::fromUtf8(QByteArray::fromBase64(f.value(10).toLatin1()));
        QWidget *w = nullptr;
        if (kind == QLatin1String("QTreeView")) {
            auto *v = new QTreeView(parent);
            v->setUniformRowHeights((f.value(11).toInt() & 1) != 0);
            v->setRootIsDecorated((f.value(11).toInt() & 2) != 0);
            if (hasPicture) {
                QPalette p = v->viewport()->palette();
                p.setBrush(QPalette::Base, QBrush(picture()));
                v->viewport()->setPalette(p);
            }
            lists.push_back(v);
            w = v;
        } else if (kind == QLatin1String("QChartView")) {
            auto *v = new QChartView(parent);
            if (charts)
                charts->push_back(v);
            w = v;
        } else if (kind == QLatin1String("QScrollArea")) {
            w = new QScrollArea(parent);
        } else if (kind == QLatin1String("QTableView")) {
            w = new QTableView(parent);
        } else if (kind == QLatin1String("QListWidget")) {
            auto *l = new QListWidget(parent);
            for (int i = 0; i < items; ++i)
                l->addItem(QString::number(i));
            w = l;
        } else if (kind == QLatin1String("QTextEdit")) {
            if (richTexts && nextRich < richTexts->size()) {
                auto *t = new QTextEdit(parent);
                platform::rtf::readRtf(richTexts->at(nextRich++), t->document());
                w = t;
            } else {
                w = new QTextEdit(text, parent);
            }
        } else if (kind == QLatin1String("QComboBox")) {
            auto *c = new QComboBox(parent);
            for (int i = 0; i < items; ++i)
                c->addItem(QString::number(i));
            w = c;
        } else if (kind == QLatin1String("QLineEdit")) {
            w = new QLineEdit(text, parent);
        } else if (kind == QLatin1String("QSpinBox")) {
            w = new QSpinBox(parent);
        } else if (kind == QLatin1String("QTabBar")) {
            auto *t = new QTabBar(parent);
            for (const QString &tab : text.split(QLatin1Char('\n')))
                t->addTab(tab);
            w = t;
        } else if (kind == QLatin1String("QToolBar")) {
            auto *t = new QToolBar(parent);
            // Every action, a button showing only its icon too.
            const QStringList actions = text.split(QLatin1Char('\n'));
            for (int i = 0; i < items; ++i)
                t->addAction(QIcon(picture()), actions.value(i));
            w = t;
        } else if (kind == QLatin1String("QPushButton") || kind == QLatin1String("QCheckBox") ||
                   kind == QLatin1String("QRadioButton") || kind == QLatin1String("QToolButton")) {
            QAbstractButton *b = nullptr;
            if (kind == QLatin1String("QPushButton"))
                b = new QPushButton(parent);
            else if (kind == QLatin1String("QCheckBox"))
                b = new QCheckBox(parent);
            else if (kind == QLatin1String("QRadioButton"))
                b = new QRadioButton(parent);
            else
                b = new QToolButton(parent);
            b->setText(text);
            if (hasPicture)
                b->setIcon(QIcon(picture()));
            w = b;
        } else if (kind == QLatin1String("QGroupBox")) {
            w = new QGroupBox(text, parent);
        } else if (kind == QLatin1String("QLabel")) {
            auto *l = new QLabel(text, parent);
            if (hasPicture)
                l->setPixmap(picture());
            w = l;
        } else if (kind == QLatin1String("QScrollBar")) {
            w = new QScrollBar(parent);
        } else if (kind == QLatin1String("QSlider")) {
            w = new QSlider(parent);
        } else if (kind == QLatin1String("QProgressBar")) {
            w = new QProgressBar(parent);
        } else if (kind == QLatin1String("QFrame")) {
            w = new QFrame(parent);
        } else {
            w = new QWidget(parent);
        }
        if (!f.value(9).isEmpty()) {
            QFont font;
            font.fromString(f.value(9));
            w->setFont(font);
        }
        // A scroll area's scrolled widget is its widget, not a child beside its viewport.
        if (auto *area = qobject_cast<QScrollArea *>(parent))
            area->setWidget(w);
        w->setGeometry(f.value(3).toInt(), f.value(4).toInt(), f.value(5).toInt(), f.value(6).toInt());
        if (f.value(2) == QLatin1String("1"))
            w->hide();
        made.push_back(w);
    }
}

} // namespace vtx::bench
