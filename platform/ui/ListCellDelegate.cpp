/*
 * Paints list cells, gives their size and shows a cut text whole in a tool tip. paint and
 * helpEvent read the cell from the list model and share textRoom and wider, so that the tip's test
 * for a cut text is the one paint uses. Widths come first from a table of character advances,
 * cached once for the regular and once for the bold font; QFontMetrics measures what the table
 * cannot settle. sizeHint leaves the size to the style, after bounding the text.
 */
#include "platform/ui/ListCellDelegate.h"

#include "platform/ui/DatafileText.h"
#include "platform/ui/ElidedText.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListModel.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScreenMetrics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace vtx::platform {

ListCellDelegate::ListCellDelegate(ListView *view) : QStyledItemDelegate(view), m_view(view) {}

// The same margin Qt's common style puts beside an item's text, so that the size the style works
// out in sizeHint matches the room paint uses.
int ListCellDelegate::textMargin(const QWidget *view)
{
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

// The reference points into one of two shared slots: a later call with another font and the same
// boldness refills it. A height of 0 counts as not filled yet.
const ListCellDelegate::Metrics &ListCellDelegate::metricsOf(const QFont &viewFont, bool bold) const
{
    Metrics &m = bold ? m_bold : m_regular;
    QFont font = viewFont;
    if (bold)
        font.setBold(true);
    if (m.height > 0 && m.font == font)
        return m;
    m.font = font;
    const QFontMetrics fm(font);
    // Control characters keep -1, which sends a text holding one to the full measurement.
    m.widths.fill(-1);
    for (int c = 32; c < 127; ++c)
        m.widths[size_t(c)] = fm.horizontalAdvance(QLatin1Char(char(c)));
    m.ascent = fm.ascent();
    m.height = fm.height();
    return m;
}

// -1 when the text has a character outside the table: it is measured whole then.
int ListCellDelegate::textWidth(const Metrics &m, const QString &text)
{
    int width = 0;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u >= 128 || m.widths[u] < 0)
            return -1;
        width += m.widths[u];
    }
    return width;
}

// With a painter the icon is drawn too; without one the room is only measured. In a cell 100
// pixels wide with a margin of 3, the room is 94 wide, and a 16 pixel icon takes 19 more, leaving
// 75. A narrow column can leave none, which paint checks for.
QRect ListCellDelegate::textRoom(const QStyleOptionViewItem &option, int icon, QPainter *drawPicture) const
{
    const ListModel *model = m_view->listModel();
    const int margin = textMargin(m_view);
    QRect room = option.rect.adjusted(margin, 0, -margin, 0);
    if (icon > 0 && model->smallIcons()) {
        const QPixmap pm = model->smallIcons()->picture(icon);
        if (!pm.isNull()) {
            const QSize size = pm.deviceIndependentSize().toSize();
            if (drawPicture)
                drawPicture->drawPixmap(room.left(), option.rect.top() + (option.rect.height() - size.height()) / 2,
                                        pm);
            room.setLeft(room.left() + size.width() + margin);
        }
    }
    return room;
}

// For a room of 100, a table sum up to 99 fits, and 200 or more is too wide at once. Sums between,
// and the -1 of an unlisted character, are measured by QFontMetrics, and that width decides. After
// a true result the width may still be the rough table sum.
bool ListCellDelegate::wider(const Metrics &m, const QString &text, int room, int *width) const
{
    *width = textWidth(m, text);
    if (*width >= 0 && *width <= room - 1) // a pixel for the kerning the table leaves out
        return false;
    // A text far wider than its cell by the table is not shaped whole to learn so.
    if (*width < 2 * room)
        *width = QFontMetrics(m.font).horizontalAdvance(text);
    return *width > room;
}

QSize ListCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // A cell is one line high whatever line breaks its text holds.
    cell.text = oneLine(cell.text);
    // Every character drawn takes at least a pixel: past the work area's width in characters none shows.
    const auto area = workArea();
    // A work area 1920 pixels wide keeps 1922 characters; with none known, 1026 are kept.
    qsizetype shown = qsizetype(area && area->width() > 0 ? area->width() : 1024) + 2;
    if (cell.text.size() > shown) {
        // When the last unit kept is the first half of a surrogate pair, its second half is kept
        // too, so that the cut never splits a character.
        if (cell.text.at(shown - 1).isHighSurrogate())
            ++shown;
        cell.text.truncate(shown);
    }
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), widget);
}

bool ListCellDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    const ListRow *row = index.isValid() ? m_view->listModel()->rowAt(index.row()) : nullptr;
    const ListCell *cell = row ? row->cellIf(index.column()) : nullptr;
    if (event && event->type() == QEvent::ToolTip && cell && !cell->text.isEmpty()) {
        const QString own = index.data(Qt::ToolTipRole).toString();
        int width = 0;
        // Above the cell's own tip, unless that tip holds the text already.
        if (!own.contains(cell->text) && wider(metricsOf(option.font, cell->flags & ListCell::Bold),
                                               oneLine(cell->text), textRoom(option, cell->icon).width(), &width)) {
            QToolTip::showText(event->globalPos(), own.isEmpty() ? cell->text : cell->text + QLatin1Char('\n') + own,
                               view->viewport(), option.rect);
            return true;
        }
    }
    // A text that fits, or that the cell's own tip already holds, leaves the tip to the base
    // class.
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void ListCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &given, const QModelIndex &index) const
{
    // A list that hides its chosen row draws it as any other.
    QStyleOptionViewItem option(given);
    // Cleared before the panel is drawn, so that both the band and the text colour below follow
    // it.
    if (!m_view->selectionShown())
        option.state &= ~QStyle::State_Selected;
    const ListModel *model = m_view->listModel();
    const ListRow *row = model->rowAt(index.row());
    const ListCell *cell = row ? row->cellIf(index.column()) : nullptr;
    QStyle *style = m_view->style();

    // The background and the selection band, as the style draws them.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, m_view);
    if (!cell)
        return;

    // This also draws the icon, so it comes after the panel, which would cover it, and before the
    // return for an empty text, so that a cell with only an icon still shows it.
    const QRect room = textRoom(option, cell->icon, painter);
    if (cell->text.isEmpty() || room.width() <= 0)
        return;

    const bool bold = cell->flags & ListCell::Bold;
    const Metrics &m = metricsOf(option.font, bold);
    QString text = oneLine(cell->text);
    int width = 0;
    // The shortened text is measured again, because right and centred alignment below need the
    // width really drawn.
    if (wider(m, text, room.width(), &width)) {
        const QFontMetrics fm(m.font);
        text = elidedLine(fm, text, room.width());
        width = fm.horizontalAdvance(text);
    }

    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                               : QPalette::Inactive;
    QColor colour;
    // Selection outranks the cell's own colour, which might not read on the band.
    if (option.state & QStyle::State_Selected)
        colour = option.palette.color(group, QPalette::HighlightedText);
    else if (cell->flags & ListCell::HasColour)
        colour = QColor::fromRgb(cell->colour);
    else
        colour = option.palette.color(group, QPalette::Text);

    // The first column always reads from the left, as in the list control the program was made for.
    const ColumnAlignment alignment = index.column() > 0 && index.column() < model->columns()
                                          ? model->column(index.column()).alignment
                                          : ColumnAlignment::Left;
    // With a room starting at 3 and 94 wide, a text of 40 starts at 3, at 57 when right-aligned or
    // at 30 when centred. QRect::right() is the last pixel inside, hence the 1 added.
    int x = room.left();
    if (alignment == ColumnAlignment::Right)
        x = room.right() + 1 - width;
    else if (alignment == ColumnAlignment::Center)
        x = room.left() + (room.width() - width) / 2;
    // drawText takes the baseline, not the top: in a row at 40 and 20 tall, a font 16 high with an
    // ascent of 12 gives 40 + 2 + 12 = 54.
    const int baseline = option.rect.top() + (option.rect.height() - m.height) / 2 + m.ascent;

    // The position was worked out from this font, so the text must be drawn in it.
    if (painter->font() != m.font)
        painter->setFont(m.font);
    painter->setPen(colour);
    painter->drawText(QPoint(x, baseline), text);
}

} // namespace vtx::platform
