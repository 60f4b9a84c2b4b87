#pragma once
// A list read back as a user sees it, and its column headers clicked as a user clicks them.

#include "platform/ui/ListView.h"
#include "platform/ui/ProgramFont.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>

#include <algorithm>

namespace vtx::test {

// The cells of column k, top to bottom; column 0 is the items' own text.
inline QStringList columnTexts(platform::ListView *list, int k)
{
    QStringList out;
    for (const auto &item : list->listItems())
        out << (k == 0 ? item.text() : item.subItem(k));
    return out;
}

inline void clickColumnHeader(platform::ListView *list, int column)
{
    emit list->columnClick(list->columnHeaders().item(column));
}

// A column's header section as it is drawn (column from 1), in the screen's own pixels.
inline QImage headerSectionPicture(platform::ListView *list, int column)
{
    QHeaderView *h = list->header();
    const int logical = column - 1;
    return h->viewport()
        ->grab(QRect(h->sectionViewportPosition(logical), 0, h->sectionSize(logical), h->height()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Whether a sorted column's header shows which way it is sorted: clicked once and again (each click sorts it
// the other way), its two pictures differ. The column is left sorted as it was.
inline bool headerShowsSortWay(platform::ListView *list, int column)
{
    clickColumnHeader(list, column);
    QApplication::processEvents();
    const QImage one = headerSectionPicture(list, column);
    clickColumnHeader(list, column);
    QApplication::processEvents();
    const QImage other = headerSectionPicture(list, column);
    return one != other;
}

// The header line of a table copied from a list: its first line with a tab, under the title lines.
inline QString copiedHeaderLine(const QString &copied)
{
    for (const QString &line : copied.split(QLatin1Char('\n')))
        if (line.contains(QLatin1Char('\t')))
            return line.trimmed();
    return QString();
}

// Where the last shown column ends, in the list's viewport; past the viewport's width it is cut or
// behind a horizontal scroll bar.
inline int columnsRightEdge(const platform::ListView *list)
{
    const QHeaderView *header = list->header();
    int right = 0;
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c) && header->sectionSize(c) > 0)
            right = std::max(right, header->sectionViewportPosition(c) + header->sectionSize(c));
    return right;
}

inline bool allColumnsInView(const platform::ListView *list)
{
    return columnsRightEdge(list) <= list->viewport()->width() && !list->horizontalScrollBar()->isVisible();
}

// The program's own list font for the life of a test, as the running program sets it at start-up: what fits
// is measured in the font the user sees.
class ProgramFontScope {
public:
    ProgramFontScope() { QApplication::setFont(platform::programFont()); }
    ~ProgramFontScope() { QApplication::setFont(m_kept); }

private:
    const QFont m_kept = QApplication::font();
};

// The cells drawn shorter than their text, as "row r column c: text" (both 1-based), in each cell's own
// font (a bold row is wider) less the cell's margins and icon.
inline QStringList cutCells(const platform::ListView *list)
{
    QStringList cut;
    const QAbstractItemModel *model = list->model();
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int c = 0; c < model->columnCount(); ++c) {
        const int width = list->header()->sectionSize(c);
        if (list->header()->isSectionHidden(c) || width == 0)
            continue;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex i = model->index(r, c);
            const QString text = i.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty())
                continue;
            QFont font = list->font();
            if (const QVariant f = i.data(Qt::FontRole); f.isValid())
                font = f.value<QFont>().resolve(list->font());
            int room = width - 2 * margin;
            if (!i.data(Qt::DecorationRole).isNull())
                room -= list->iconSize().width() + margin;
            if (QFontMetrics(font).horizontalAdvance(text) > room)
                cut << QStringLiteral("row %1 column %2: %3").arg(r + 1).arg(c + 1).arg(text);
        }
    }
    return cut;
}

// Whether row `row` (0-based) is shown whole, not under a scroll bar or below the list's edge.
inline bool rowShownWhole(const platform::ListView *list, int row)
{
    int column = 0;
    while (column + 1 < list->header()->count() &&
           (list->header()->isSectionHidden(column) || list->header()->sectionSize(column) == 0))
        ++column;
    const QRect cell = list->visualRect(list->model()->index(row, column));
    return cell.isValid() && cell.top() >= 0 && cell.bottom() < list->viewport()->height();
}

} // namespace vtx::test
