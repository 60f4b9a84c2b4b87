#pragma once
// Windows over datafiles whose texts run to 10,000 characters: the rows of the sample team (its coaches
// and its stadium among them) and the first row of every table get a long text in each text column. A
// label then shows its text whole, or cut short with "..." and the whole text in the tool tip the user
// gets by resting the pointer on it.

#include "platform/ui/DatafileText.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/ReadableToolTip.h"
#include "platform/ui/WrappedLabel.h"
#include "tools/HostileRows.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScreenMetrics.h"
#include "windows/LabelChecks.h"
#include "windows/OverlapChecks.h"

#include <QApplication>
#include <QAbstractScrollArea>
#include <QAbstractItemView>
#include <QListView>
#include <QTreeView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QHelpEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStringList>
#include <QToolTip>
#include <QWidget>
#include <cmath>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace vtx::test {

constexpr int kLongTextTeam = 768;
constexpr int kLongTextLength = 10000;

inline void makeDatafilesHostile(const QString &dataPath)
{
    for (const char *file : {"zezidudu.sdf", "vtxmain.sdf"}) {
        QString error;
        EXPECT_TRUE(tools::makeRowsHostile(dataPath + QLatin1Char('/') + QLatin1String(file), kLongTextTeam,
                                           kLongTextLength, &error))
            << file << ": " << qPrintable(error);
    }
}

// The tool tip shown when the pointer rests on a widget: its text as the user reads it (without the places a
// long word may break), whether it is drawn as markup, and where it lies on the screen.
struct ShownTip {
    QString text;
    bool markup = false;
    QRect place;
};

// A point a window's content scrolls away from its view is scrolled to first, as the user does to point at it.
inline void scrollToPoint(QWidget *widget, const QPoint &at)
{
    for (QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(p);
        if (!area || !area->widget() || (area->widget() != widget && !area->widget()->isAncestorOf(widget)))
            continue;
        const QPoint inContent = widget->mapTo(area->widget(), at);
        area->ensureVisible(inContent.x(), inContent.y(), 1, 1);
    }
}

inline ShownTip tipShownFor(QWidget *widget, std::optional<QPoint> where = std::nullopt)
{
    // The last tip emptied (hidden, it stays on the screen a moment), so that it is not read for this one; the
    // tip is used again for the next, not made anew.
    QToolTip::hideText();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *tip = qobject_cast<QLabel *>(w); tip && w->windowType() == Qt::ToolTip)
            tip->clear();
    const QPoint at = where.value_or(widget->rect().center());
    scrollToPoint(widget, at);
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    ShownTip shown;
    if (QToolTip::isVisible()) {
        shown.text = platform::withoutBreaks(QToolTip::text());
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *tip = qobject_cast<QLabel *>(w); tip && w->windowType() == Qt::ToolTip && w->isVisible()) {
                shown.markup = tip->textFormat() == Qt::RichText ||
                               (tip->textFormat() == Qt::AutoText && Qt::mightBeRichText(tip->text()));
                shown.place = tip->frameGeometry();
            }
    }
    QToolTip::hideText();
    return shown;
}

// The tool tip's text alone; empty when none is shown.
inline QString toolTipShownFor(QWidget *widget, std::optional<QPoint> where = std::nullopt)
{
    return tipShownFor(widget, where).text;
}

// The label draws its text cut short with "...": the whole text is then what its tool tip holds.
inline bool drawnCutShort(const QLabel *label)
{
    if (const auto *plain = dynamic_cast<const platform::PlainLabel *>(label))
        return plain->isElided();
    if (const auto *wrapped = dynamic_cast<const platform::WrappedLabel *>(label))
        return wrapped->isElided();
    return false;
}

// One line per shown label that is cut short without its whole text in the tool tip.
inline QStringList cutWithoutWholeText(QWidget *window)
{
    QStringList found;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        QString whole;
        if (const auto *elided = dynamic_cast<const platform::ElidedLabel *>(label)) {
            if (!label->text().endsWith(QChar(0x2026)) || label->text() == elided->fullText())
                continue;
            whole = elided->fullText();
        } else if (drawnCutShort(label)) {
            const auto *plain = dynamic_cast<const platform::PlainLabel *>(label);
            whole = plain ? plain->shownText() : label->text();
        } else {
            continue;
        }
        const QString tip = toolTipShownFor(label);
        if (!tip.contains(whole))
            found << QStringLiteral("%1 %2 is cut short; its tool tip holds %3 of its %4 characters")
                         .arg(QLatin1String(label->metaObject()->className()), label->objectName())
                         .arg(tip.size())
                         .arg(whole.size());
    }
    // A frame's caption drawn cut short with "..." by the frame's width: the whole in the tool tip.
    for (QGroupBox *box : window->findChildren<QGroupBox *>()) {
        if (!box->isVisible() || !platform::captionCutShort(box))
            continue;
        QString whole = box->title();
        whole.remove(QRegularExpression(QStringLiteral("&(?!&)"))).replace(QLatin1String("&&"), QLatin1String("&"));
        // On the caption, above the frame's contents.
        const QString tip = toolTipShownFor(box, QPoint(box->width() / 2, box->contentsRect().top() / 2));
        if (!tip.contains(whole))
            found << QStringLiteral("QGroupBox %1's caption is cut short; its tool tip holds %2 of its %3 characters")
                         .arg(box->objectName())
                         .arg(tip.size())
                         .arg(whole.size());
    }
    return found;
}


// The markup every text of a datafile made wordy carries: shown as typed, never drawn bold.
inline QString markupOfData()
{
    return QStringLiteral("<b>bold</b>");
}

// A part inside a scroll area's view, which the user scrolls through.
inline bool scrolledInView(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
            area && area->viewport() == p)
            return true;
    return false;
}

// A part of a widget lies outside one of its parents and is cut off there; inside a scrolled area the user
// scrolls to it.
inline bool clippedByParents(const QWidget *w, const QRect &rect)
{
    QRect r = rect;
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget()) {
        r.translate(p->pos());
        const QWidget *parent = p->parentWidget();
        if (qobject_cast<const QAbstractScrollArea *>(parent ? parent->parentWidget() : nullptr))
            return false;
        if (!QRect(QPoint(0, 0), parent->size()).contains(r))
            return true;
    }
    return false;
}

inline QString partName(const QWidget *w)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

inline QString pixelSize(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// One line per shown label or button whose text is not shown as text, whole in its room or cut short with
// "...": drawn as markup, cut off mid-letter, or drawn as lines taller than its room.
inline QStringList textsNotShownAsText(QWidget *window)
{
    QStringList found;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->isWindow() || label->text().isEmpty() || label->width() == 0 ||
            !label->pixmap().isNull())
            continue;
        const QString what = QStringLiteral("%1 \"%2\"").arg(partName(label), label->text().left(40));
        if (overlap::labelIsRich(label) && label->text().contains(markupOfData()))
            found << what + QLatin1String(" draws its datafile text as markup");
        const QRect room = overlap::labelRoom(label);
        const int indent = label->indent() > 0 ? label->indent() : 0;
        // These lay out and cut their own lines: their text takes their room.
        const bool family =
            dynamic_cast<const platform::WrappedLabel *>(label) || dynamic_cast<const platform::ElidedLabel *>(label);
        QSize needs = family ? QSize() : overlap::labelTextSize(label, room);
        // Lines of plain text take their font's line each, whatever taller face a script's letters come from.
        if (!family && !label->wordWrap() && !overlap::labelIsRich(label)) {
            const QFontMetrics metrics = label->fontMetrics();
            const int lines = int(label->text().count(QLatin1Char('\n'))) + 1;
            needs.setHeight(lines * metrics.height() + (lines - 1) * metrics.leading());
        }
        if (!family && (needs.width() + indent > room.width() || needs.height() > room.height()) &&
            !drawnCutShort(label))
            found << QStringLiteral("%1 cuts its text without \"...\": it needs %2 pixels, has %3")
                         .arg(what, pixelSize(QSize(needs.width() + indent, needs.height())), pixelSize(room.size()));
        else if (!family && drawnCutShort(label) && needs.height() > room.height())
            found << QStringLiteral("%1 draws %2 pixels of lines in %3 pixels")
                         .arg(what)
                         .arg(needs.height())
                         .arg(room.height());
        // Where the text is drawn must be in sight: a label's box may run on past its parent's edge, its text not.
        QSize drawn = family || drawnCutShort(label) ? room.size()
                                                     : QSize(std::min(needs.width() + indent, room.width()),
                                                             std::min(needs.height(), room.height()));
        if (dynamic_cast<const platform::ElidedLabel *>(label))
            drawn = QSize(std::min(label->fontMetrics().horizontalAdvance(label->text()), room.width()),
                          std::min(label->fontMetrics().height(), room.height()));
        if (clippedByParents(label, QStyle::alignedRect(label->layoutDirection(), label->alignment(), drawn, room)))
            found << what + QLatin1String(" draws its text past the edge of a part it lies in");
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty() || qobject_cast<QToolButton *>(button))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<QPushButton *>(button))
            continue;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        QSize needs = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (!button->icon().isNull())
            needs.rwidth() += button->iconSize().width() + 4;
        if (needs.width() > room.width() || needs.height() > room.height())
            found << QStringLiteral("%1 \"%2\" cuts its text without \"...\": it needs %3 pixels, has %4")
                         .arg(partName(button), button->text().left(40), pixelSize(needs), pixelSize(room.size()));
    }
    return found;
}

// One line per shown part pushed out of its window by what it holds (only the outermost of such parts).
inline QStringList partsOutsideWindow(QWidget *window)
{
    QStringList found;
    const auto outside = [window](const QWidget *w) {
        return !window->rect().contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    };
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || scrolledInView(w) || overlap::insideWhole(w, window) || !outside(w))
            continue;
        const QWidget *parent = w->parentWidget();
        if (parent != window && outside(parent))
            continue;
        const QPoint at = w->mapTo(window, QPoint(0, 0));
        found << QStringLiteral("%1 lies at %2,%3, %4 pixels, out of its %5-pixel window")
                     .arg(partName(w))
                     .arg(at.x())
                     .arg(at.y())
                     .arg(pixelSize(w->size()), pixelSize(window->size()));
    }
    return found;
}

// One line per shown part whose tool tip is drawn as markup or runs past the screen's sides (a tip of thousands
// of characters may be taller than the screen, in lines as wide as the screen).
inline QStringList tipsNotPlain(QWidget *window)
{
    QStringList found;
    const QRect area = *platform::workArea();
    QList<QWidget *> parts{window};
    parts << window->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(parts)) {
        if (!w->isVisible() || (w->isWindow() && w != window))
            continue;
        const auto *label = qobject_cast<QLabel *>(w);
        if (w->toolTip().isEmpty() && !(label && drawnCutShort(label)))
            continue;
        const ShownTip tip = tipShownFor(w);
        if (tip.markup)
            found << partName(w) + QLatin1String("'s tool tip draws its text as markup: \"") + tip.text.left(40) +
                         QLatin1Char('"');
        if (!tip.text.isEmpty() && (tip.place.left() < area.left() || tip.place.right() > area.right()))
            found << QStringLiteral("%1's tool tip, %2 pixels, passes the screen's edge")
                         .arg(partName(w), pixelSize(tip.place.size()));
    }
    return found;
}

// One line per shown list whose header takes more than a line, or that shows no whole row.
inline QStringList listsNotReadable(QWidget *window)
{
    QStringList found;
    for (platform::ListView *list : window->findChildren<platform::ListView *>()) {
        if (!list->isVisible())
            continue;
        QHeaderView *header = list->header();
        const QAbstractItemModel *model = list->model();
        if (header->isVisible()) {
            for (int c = 0; c < model->columnCount(); ++c) {
                const QString caption = model->headerData(c, Qt::Horizontal).toString();
                if (!header->isSectionHidden(c) && caption.contains(QRegularExpression(QStringLiteral("[\r\n\t]"))))
                    found << QStringLiteral("%1 caption %2 holds a line break or a tab").arg(list->objectName()).arg(c + 1);
            }
            if (header->height() >= 2 * header->fontMetrics().height())
                found << QStringLiteral("%1's header is %2 pixels high, more than a line of %3")
                             .arg(list->objectName())
                             .arg(header->height())
                             .arg(header->fontMetrics().height());
        }
        if (model->rowCount() > 0) {
            int column = 0;
            while (column < model->columnCount() && header->isSectionHidden(column))
                ++column;
            const QRect first = list->visualRect(model->index(0, column));
            if (first.height() > list->viewport()->height())
                found << QStringLiteral("%1 shows no whole row: its %2-pixel row in %3 pixels")
                             .arg(list->objectName())
                             .arg(first.height())
                             .arg(list->viewport()->height());
        }
    }
    return found;
}

// One line per shown item of a tree or a plain list (a ListView is judged by its own rules) that takes more
// than a line, or that is cut short without its whole text in the tool tip at the item.
inline QStringList itemsNotOneLine(QWidget *window)
{
    QStringList found;
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        // A grid lays out its own cells, in lines where it means to.
        if (!view->isVisible() || dynamic_cast<platform::ListView *>(view) || !view->model() ||
            !(qobject_cast<QTreeView *>(view) || qobject_cast<QListView *>(view)))
            continue;
        const QAbstractItemModel *model = view->model();
        const QFontMetrics metrics(view->font());
        const QSize icon = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
        // The first items of each level, as far as they are shown.
        QList<QModelIndex> items;
        const std::function<void(const QModelIndex &)> gather = [&](const QModelIndex &parent) {
            for (int r = 0; r < std::min(model->rowCount(parent), 8) && items.size() < 40; ++r) {
                const QModelIndex index = model->index(r, 0, parent);
                items << index;
                gather(index);
            }
        };
        gather(QModelIndex());
        for (const QModelIndex &index : std::as_const(items)) {
            const QRect rect = view->visualRect(index);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (!rect.isValid() || text.isEmpty() || !view->viewport()->rect().intersects(rect))
                continue;
            const QString what =
                QStringLiteral("%1's item \"%2\"").arg(view->objectName(), platform::oneLine(text).left(40));
            const bool picture = !index.data(Qt::DecorationRole).isNull();
            if (rect.height() >= std::max(picture ? icon.height() : 0, metrics.height()) + metrics.lineSpacing())
                found << QStringLiteral("%1 is %2 pixels high, more than a line of %3")
                             .arg(what)
                             .arg(rect.height())
                             .arg(metrics.height());
            QStyleOptionViewItem option;
            option.initFrom(view->viewport());
            option.font = view->font();
            option.fontMetrics = metrics;
            option.rect = rect;
            option.text = platform::oneLine(text);
            option.features = QStyleOptionViewItem::HasDisplay;
            if (picture) {
                option.features |= QStyleOptionViewItem::HasDecoration;
                option.decorationSize = icon;
            }
            const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            const int room =
                view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view).width() - 2 * margin;
            if (metrics.horizontalAdvance(option.text) <= room)
                continue;
            const QString tip = toolTipShownFor(view->viewport(), rect.intersected(view->viewport()->rect()).center());
            if (!platform::oneLine(tip).contains(platform::oneLine(text)))
                found << QStringLiteral("%1 is cut short; its tool tip holds %2 of its %3 characters")
                             .arg(what)
                             .arg(tip.size())
                             .arg(text.size());
        }
    }
    return found;
}

// One line per shown read-only text box that cannot scroll and cuts its text at its edge: a line wider than
// the box not cut short with "...", more lines than it shows, or a line cut short whose whole its tool tip
// does not hold.
inline QStringList textBoxesCutAtTheirEdge(QWidget *window)
{
    QStringList found;
    for (QAbstractScrollArea *box : window->findChildren<QAbstractScrollArea *>()) {
        QTextDocument *document = nullptr;
        bool readOnly = false;
        if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) {
            document = plain->document();
            readOnly = plain->isReadOnly() && plain->lineWrapMode() == QPlainTextEdit::NoWrap;
        } else if (auto *rich = qobject_cast<QTextEdit *>(box)) {
            document = rich->document();
            readOnly = rich->isReadOnly() && rich->lineWrapMode() == QTextEdit::NoWrap;
        }
        if (!box->isVisible() || !document || !readOnly || document->isEmpty())
            continue;
        const bool sideways = box->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        const bool upDown = box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        const QFontMetrics metrics(document->defaultFont());
        const int room = box->viewport()->width() - 2 * int(document->documentMargin());
        const QString what = partName(box);
        if (!upDown && document->blockCount() * metrics.lineSpacing() >
                           box->viewport()->height() - 2 * int(document->documentMargin()) + metrics.leading())
            found << QStringLiteral("%1 holds %2 lines, more than its %3 pixels show")
                         .arg(what)
                         .arg(document->blockCount())
                         .arg(box->viewport()->height());
        const QString tip = platform::oneLine(toolTipShownFor(box->viewport()));
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            QTextLayout line(block.text(), document->defaultFont());
            line.setTextOption(document->defaultTextOption());
            line.beginLayout();
            QTextLine only = line.createLine();
            line.endLayout();
            const QString text = block.text();
            // The part shown begins the whole line the tip holds.
            if (text.endsWith(QChar(0x2026))) {
                if (!tip.contains(platform::oneLine(text.chopped(1))))
                    found << QStringLiteral("%1 cuts \"%2\" short; its tool tip does not hold its whole")
                                 .arg(what, text.left(40));
            } else if (!sideways && only.isValid() && only.naturalTextWidth() > room) {
                found << QStringLiteral("%1 cuts \"%2\" at its edge without \"...\": it needs %3 pixels, has %4")
                             .arg(what, text.left(40))
                             .arg(int(std::ceil(only.naturalTextWidth())))
                             .arg(room);
            }
        }
    }
    return found;
}

// A readable menu entry: about fifty characters, and the "..." of one cut short.
constexpr int kMenuEntryCharacters = 51;

// One line per shown entry of a popped-up menu that shows a datafile text otherwise than as text: with a line
// break, a tab or a lost ampersand, wider than a readable entry, or cut short without its whole in its
// status text; and the menu itself when it passes the screen's edge.
inline QStringList menuEntriesNotShownAsText(const QMenu *menu)
{
    QStringList found;
    const QRect area = *platform::workArea();
    if (!menu->geometry().isEmpty() && !area.contains(menu->geometry()))
        found << QStringLiteral("the menu, %1 pixels at %2,%3, passes the screen's edge")
                     .arg(pixelSize(menu->size()))
                     .arg(menu->x())
                     .arg(menu->y());
    for (const QAction *entry : menu->actions()) {
        if (!entry->isVisible() || entry->isSeparator() || entry->text().isEmpty())
            continue;
        const QString what = QStringLiteral("entry \"%1\"").arg(entry->text().left(40));
        if (entry->text().contains(QRegularExpression(QStringLiteral("[\r\n\t]"))))
            found << what + QLatin1String(" holds a line break or a tab");
        int keys = 0;
        bool lost = false;
        const QString shown = shownWithAccessKey(entry->text(), &keys, &lost);
        if (lost || keys > 1)
            found << what + QLatin1String(" takes an ampersand of its text for an access key");
        if (shown.size() > kMenuEntryCharacters)
            found << QStringLiteral("%1 is %2 characters long").arg(what).arg(shown.size());
        if (shown.endsWith(QChar(0x2026)) && !entry->statusTip().startsWith(shown.chopped(1)))
            found << what + QLatin1String(" is cut short without its whole in its status text");
    }
    return found;
}

} // namespace vtx::test
