#pragma once
// Widgets of a window that lie on one another: a label's text under a picture, a toolbar button under
// another toolbar's button, a caption under a list. Each shown part is taken where it draws what the user
// reads or clicks: a label's text or picture (not the rest of its box, which may run on under its
// neighbours), a button, a toolbar's buttons (not the toolbar's spare width), a list, a box or a slider
// whole, a frame's title. Two parts of which neither holds the other must not share a pixel row and
// column both, as far as their parents show them.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <cmath>

namespace vtx::test {

namespace overlap {

// A part whose inside is its own: nothing within it is taken apart.
inline bool isWhole(const QWidget *w)
{
    return qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QGraphicsView *>(w) || qobject_cast<const QTabBar *>(w) ||
           qobject_cast<const QProgressBar *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           (qobject_cast<const QAbstractSlider *>(w) && !qobject_cast<const QScrollBar *>(w));
}

inline bool insideWhole(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (isWhole(p) || qobject_cast<const QScrollBar *>(p))
            return true;
    return false;
}

inline QRect labelRoom(const QLabel *label)
{
    return label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
}

inline bool labelIsRich(const QLabel *label)
{
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The size a label's text takes laid out as the label lays it out in `room`.
inline QSize labelTextSize(const QLabel *label, const QRect &room)
{
    if (labelIsRich(label)) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        if (label->wordWrap())
            doc.setTextWidth(room.width());
        return QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
    }
    const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | (label->buddy() ? Qt::TextShowMnemonic : 0);
    return label->fontMetrics()
        .boundingRect(label->wordWrap() ? room : QRect(), flags | Qt::AlignLeft | Qt::AlignTop, label->text())
        .size();
}

// Where a label draws its text or picture, in its own coordinates; empty for a label that only paints
// its background.
inline QRect labelDrawing(const QLabel *label)
{
    const QRect room = labelRoom(label);
    const QPixmap pixmap = label->pixmap();
    if (!pixmap.isNull()) {
        if (label->hasScaledContents())
            return room;
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                   pixmap.deviceIndependentSize().toSize().boundedTo(room.size()), room);
    }
    if (label->text().trimmed().isEmpty())
        return {};
    const bool rich = labelIsRich(label);
    const QSize needs = labelTextSize(label, room);
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const QSize drawn(std::min(needs.width() + indent, room.width()), std::min(needs.height(), room.height()));
    QRect box = QStyle::alignedRect(label->layoutDirection(), label->alignment(), drawn, room);
    if (!rich) {
        // Plain words count from the top of their tallest letter to the foot of their lowest: a face
        // whose line is taller than the rows' spacing leaves neighbouring lines' boxes lying on one
        // another while no letter touches another.
        const QFontMetrics metrics = label->fontMetrics();
        QString words = label->text();
        words.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QRect ink = metrics.tightBoundingRect(words);
        box.setTop(box.top() + std::max(0, metrics.ascent() + ink.top()));
        box.setBottom(box.bottom() - std::max(0, metrics.descent() - ink.bottom() - 1));
    }
    return box;
}

// A check box or radio button draws its mark and its words, not the rest of its box.
inline QRect markedButtonDrawing(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool check = qobject_cast<const QCheckBox *>(button);
    const QRect contents = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
    const int words =
        button->text().isEmpty() ? 0 : button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + 4;
    return QRect(0, 0, std::min(button->width(), contents.left() + words), button->height());
}

inline QRect groupBoxTitle(const QGroupBox *box)
{
    if (box->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    if (box->isCheckable())
        title |= box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    return title;
}

// What a widget draws for the user to read or click, in its own coordinates; empty for a container or a
// background.
inline QRect drawing(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return labelDrawing(label);
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return markedButtonDrawing(static_cast<const QAbstractButton *>(w));
    if (const auto *button = qobject_cast<const QToolButton *>(w))
        return button->objectName() == QLatin1String("qt_toolbar_ext_button") ? QRect() : button->rect();
    if (const auto *box = qobject_cast<const QGroupBox *>(w))
        return groupBoxTitle(box);
    if (isWhole(w))
        return w->rect();
    return {};
}

// The scroll area that shows `w` as its scrolled content; null for any other widget.
inline const QScrollArea *scrollerOfContent(const QWidget *w)
{
    const QWidget *view = w->parentWidget();
    const auto *area = view ? qobject_cast<const QScrollArea *>(view->parentWidget()) : nullptr;
    return area && area->viewport() == view && area->widget() == w ? area : nullptr;
}

// Whether the user scrolls to every part of a scroll area's content: a scroll bar shows, and reaches far
// enough, each way the content is larger than the view.
inline bool scrollsToAll(const QScrollArea *area)
{
    const QWidget *content = area->widget();
    const QSize view = area->viewport()->size();
    const auto reaches = [](const QScrollBar *bar, int beyond) {
        return beyond <= 0 || (bar->isVisible() && bar->maximum() - bar->minimum() >= beyond);
    };
    return reaches(area->horizontalScrollBar(), content->width() - view.width()) &&
           reaches(area->verticalScrollBar(), content->height() - view.height());
}

// The part of a widget's rectangle that its parents show, in the window's coordinates.
inline QRect shownInWindow(const QWidget *w, const QRect &rect, const QWidget *window)
{
    QRect r = rect.translated(w->mapTo(window, QPoint(0, 0)));
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
}

// The part of a widget's rectangle within the user's reach, in the window's coordinates at the present
// scroll: as shownInWindow, but within the content of a scroll area that scrolls to all of it, the part the
// content holds, where the window shows the area's view whole.
inline QRect reachableInWindow(const QWidget *w, const QRect &rect, const QWidget *window)
{
    QRect r = rect.translated(w->mapTo(window, QPoint(0, 0)));
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        if (const QScrollArea *area = scrollerOfContent(p); area && scrollsToAll(area)) {
            const QWidget *view = area->viewport();
            const QRect whole(view->mapTo(window, QPoint(0, 0)), view->size());
            const QRect reached = reachableInWindow(view, view->rect(), window);
            return reached == whole ? r : r & reached;
        }
    }
    return r & window->rect();
}

inline QString describe(const QWidget *w)
{
    QString name = w->objectName();
    if (name.isEmpty()) {
        if (const auto *label = qobject_cast<const QLabel *>(w))
            name = QLatin1Char('"') + label->text().left(40) + QLatin1Char('"');
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            name = QLatin1Char('"') + button->text().left(40) + QLatin1Char('"');
        else if (const auto *box = qobject_cast<const QGroupBox *>(w))
            name = QLatin1Char('"') + box->title().left(40) + QLatin1Char('"');
    }
    // A toolbar's button is named by its toolbar and its tool tip.
    if (qobject_cast<const QToolButton *>(w) && w->parentWidget() && qobject_cast<QToolBar *>(w->parentWidget()))
        name = w->parentWidget()->objectName() + QLatin1String(" button \"") + w->toolTip().left(40) + QLatin1Char('"');
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), name);
}

} // namespace overlap

// One line per two shown parts that lie on one another; the parts named in `laidOver` are ones the window
// lays others over by design.
inline QStringList overlappingWidgets(QWidget *window, const QStringList &laidOver = {})
{
    struct Part {
        const QWidget *widget;
        QRect shown;
    };
    QList<Part> parts;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || overlap::insideWhole(w, window) ||
            w->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const QRect drawn = overlap::drawing(w);
        if (drawn.isEmpty())
            continue;
        const QRect shown = overlap::shownInWindow(w, drawn, window);
        if (shown.width() > 0 && shown.height() > 0)
            parts.append({w, shown});
    }
    QStringList found;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        for (qsizetype j = i + 1; j < parts.size(); ++j) {
            const Part &a = parts[i], &b = parts[j];
            if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget) ||
                laidOver.contains(a.widget->objectName()) || laidOver.contains(b.widget->objectName()))
                continue;
            const QRect both = a.shown & b.shown;
            if (both.width() < 2 || both.height() < 2)
                continue; // edges that touch
            found << QStringLiteral("%1 at %2,%3 %4 x %5 lies on %6 at %7,%8 %9 x %10")
                         .arg(overlap::describe(a.widget))
                         .arg(a.shown.x())
                         .arg(a.shown.y())
                         .arg(a.shown.width())
                         .arg(a.shown.height())
                         .arg(overlap::describe(b.widget))
                         .arg(b.shown.x())
                         .arg(b.shown.y())
                         .arg(b.shown.width())
                         .arg(b.shown.height());
        }
    }
    return found;
}

// One line per two shown labels whose texts stand side by side on one line closer than a blank of the
// smaller of their fonts, or on one another: "6 - 1 - 0" and "(.857)" read as "6 - 1 - 0(.857)".
inline QStringList labelsRunTogether(QWidget *window)
{
    struct Words {
        const QLabel *label;
        QRect shown;
    };
    QList<Words> words;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->isWindow() || !label->pixmap().isNull() || label->text().trimmed().isEmpty() ||
            overlap::insideWhole(label, window))
            continue;
        // Wherever the window scrolls them: two labels out of view run together once scrolled to.
        const QRect shown = overlap::reachableInWindow(label, overlap::labelDrawing(label), window);
        if (shown.width() > 0 && shown.height() > 0)
            words.append({label, shown});
    }
    QStringList found;
    for (const Words &a : words)
        for (const Words &b : words) {
            if (a.label == b.label || a.shown.left() > b.shown.left())
                continue;
            // On one line: each text's middle within the other's height.
            if (a.shown.center().y() < b.shown.top() || a.shown.center().y() > b.shown.bottom() ||
                b.shown.center().y() < a.shown.top() || b.shown.center().y() > a.shown.bottom())
                continue;
            // A blank of either text is drawn as part of it.
            if (a.label->text().back().isSpace() || b.label->text().front().isSpace())
                continue;
            const int gap = b.shown.left() - a.shown.right() - 1;
            const int blank = std::min(a.label->fontMetrics().horizontalAdvance(QLatin1Char(' ')),
                                       b.label->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
            if (gap >= blank)
                continue;
            found << QStringLiteral("%1 and %2 run together: \"%3%4\", %5 pixels apart where a blank is %6")
                         .arg(overlap::describe(a.label), overlap::describe(b.label), a.label->text().left(40),
                              b.label->text().left(40))
                         .arg(gap)
                         .arg(blank);
        }
    return found;
}

// One line per toolbar button that its toolbar, window or a parent between them cuts: a drop-down arrow
// past the window's edge is one the user cannot reach. A button the user scrolls to is whole.
inline QStringList cutToolbarButtons(QWidget *window)
{
    QStringList found;
    for (const QToolButton *button : window->findChildren<QToolButton *>()) {
        if (!button->isVisible() || !qobject_cast<QToolBar *>(button->parentWidget()) ||
            overlap::insideWhole(button, window) || overlap::drawing(button).isEmpty())
            continue;
        const QRect whole = button->rect().translated(button->mapTo(window, QPoint(0, 0)));
        const QRect shown = overlap::reachableInWindow(button, button->rect(), window);
        if (shown != whole)
            found << QStringLiteral("%1 is %2 x %3 pixels, of which %4 x %5 are shown")
                         .arg(overlap::describe(button))
                         .arg(whole.width())
                         .arg(whole.height())
                         .arg(shown.width())
                         .arg(shown.height());
    }
    return found;
}

// One line per shown part the user cannot reach whole: what it draws to be read or clicked (a label's text,
// a button, a list, a box, a toolbar's button, a frame's title) lies in part past its window's edge or a
// parent's, where no scroll area scrolls to it.
inline QStringList outOfReach(QWidget *window)
{
    QStringList found;
    for (const QWidget *part : window->findChildren<QWidget *>()) {
        if (!part->isVisible() || part->isWindow() || overlap::insideWhole(part, window))
            continue;
        const QRect drawn = overlap::drawing(part);
        if (drawn.isEmpty())
            continue;
        const QRect whole = drawn.translated(part->mapTo(window, QPoint(0, 0)));
        const QRect reached = overlap::reachableInWindow(part, drawn, window);
        if (reached == whole)
            continue;
        // The innermost part round it that it passes the edge of.
        const QWidget *cutter = window;
        for (const QWidget *p = part->parentWidget(); p && p != window; p = p->parentWidget())
            if (!QRect(p->mapTo(window, QPoint(0, 0)), p->size()).contains(whole)) {
                cutter = p;
                break;
            }
        found << QStringLiteral("%1 draws %2 x %3 pixels at %4,%5 of its window, of which %6 x %7 are within reach "
                                "(it passes the edge of %8 at %9,%10, %11 x %12)")
                     .arg(overlap::describe(part))
                     .arg(whole.width())
                     .arg(whole.height())
                     .arg(whole.x())
                     .arg(whole.y())
                     .arg(reached.width())
                     .arg(reached.height())
                     .arg(overlap::describe(cutter))
                     .arg(cutter->mapTo(window, QPoint(0, 0)).x())
                     .arg(cutter->mapTo(window, QPoint(0, 0)).y())
                     .arg(cutter->width())
                     .arg(cutter->height());
    }
    return found;
}

// One line per shown button, check box or radio button of the window that the user cannot use: past the
// window's edge or a parent's where no scroll area scrolls to it, or under another part (a click on its
// middle lands there), at any depth of the parts round it.
inline QStringList unusableButtons(QWidget *window)
{
    QStringList found;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->window() != window || overlap::insideWhole(button, window))
            continue;
        const QRect drawn = overlap::drawing(button);
        if (drawn.isEmpty())
            continue;
        const QRect whole = drawn.translated(button->mapTo(window, QPoint(0, 0)));
        const QRect reached = overlap::reachableInWindow(button, drawn, window);
        if (reached != whole)
            found << QStringLiteral("%1 at %2,%3 of its window, %4 x %5, is within reach for %6 x %7")
                         .arg(overlap::describe(button))
                         .arg(whole.x())
                         .arg(whole.y())
                         .arg(whole.width())
                         .arg(whole.height())
                         .arg(reached.width())
                         .arg(reached.height());
        // Scrolled out of a view, it is under nothing there: the view scrolls to it.
        const QPoint middle = drawn.center();
        for (const QWidget *part = button; part != window; part = part->parentWidget()) {
            const QWidget *parent = part->parentWidget();
            const QPoint at = button->mapTo(parent, middle);
            if (!parent->rect().contains(at))
                break;
            const QWidget *top = parent->childAt(at);
            if (top && top != part && !part->isAncestorOf(top)) {
                found << QStringLiteral("%1 lies under %2").arg(overlap::describe(button), overlap::describe(top));
                break;
            }
        }
    }
    return found;
}

} // namespace vtx::test
