/*
 * Paints one row of totals whose cells take their place, width and alignment from the columns of a
 * separate list. setCells and clear replace the row and ask for a repaint; paintEvent then reads
 * the list's header afresh, so no column geometry is stored here. The text accessors read the same
 * cells.
 */
#include "schedules/LeaderTotals.h"

#include "platform/ui/ListView.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyle>

namespace vtx::schedules {

LeaderTotals::LeaderTotals(platform::ListView *list, QWidget *parent) : QWidget(parent), m_List(list)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFont(list->font());
}

void LeaderTotals::setCells(std::vector<Cell> cells)
{
    m_Cells = std::move(cells);
    update();
}

void LeaderTotals::clear()
{
    m_Cells.clear();
    update();
}

QString LeaderTotals::text() const
{
    return m_Cells.empty() ? QString() : m_Cells.front().text;
}

QString LeaderTotals::subItem(int k) const
{
    // Index 0 belongs to text(), so it gives an empty string here, as does an index past the end.
    return k >= 1 && size_t(k) < m_Cells.size() ? m_Cells[size_t(k)].text : QString();
}

QColor LeaderTotals::foreColor(int k) const
{
    return k >= 0 && size_t(k) < m_Cells.size() ? m_Cells[size_t(k)].color : QColor();
}

void LeaderTotals::paintEvent(QPaintEvent *)
{
    // The QPointer turns null once the list is destroyed, so a late repaint draws nothing.
    if (!m_List || m_Cells.empty())
        return;
    QPainter p(this);
    const QHeaderView *header = m_List->header();
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QColor plain = palette().color(QPalette::Disabled, QPalette::Text);
    auto headers = m_List->columnHeaders();
    // Stops at the shorter of cells and columns. A hidden column is skipped, but its cell still
    // counts, so later totals stay under their own columns.
    for (size_t c = 0; c < m_Cells.size() && int(c) < header->count(); ++c) {
        if (header->isSectionHidden(int(c)))
            continue;
        const QRect cell(header->sectionViewportPosition(int(c)), 0, header->sectionSize(int(c)), height());
        // Column headers count from 1, cells and header sections from 0.
        const auto alignment = headers.item(int(c) + 1).alignment();
        const Qt::Alignment h = alignment == platform::ColumnAlignment::Right    ? Qt::AlignRight
                                : alignment == platform::ColumnAlignment::Center ? Qt::AlignHCenter
                                                                                 : Qt::AlignLeft;
        p.setPen(m_Cells[c].color.isValid() ? m_Cells[c].color : plain);
        const QRect room = cell.adjusted(margin, 0, -margin, 0);
        p.drawText(room, int(h | Qt::AlignVCenter),
                   p.fontMetrics().elidedText(m_Cells[c].text, Qt::ElideRight, room.width()));
    }
}

} // namespace vtx::schedules
