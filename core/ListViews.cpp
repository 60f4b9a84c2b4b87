#include "core/ListViews.h"
#include "platform/ui/ListFill.h"

#include "core/ImageLists.h"
#include "core/ListTags.h"
#include "core/SoundEvents.h"
#include "core/globals.h"
#include "platform/ui/Colors.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/Twips.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <cmath>

namespace vtx::core {

using platform::ColumnAlignment;
using platform::ColumnHeader;
using platform::ListItem;
using platform::ListSubItem;
using platform::ListView;

namespace {

const QString kFlat = QStringLiteral("Flat");
const QString kNoColumnColor = QStringLiteral("No Column Color");

// Room an arrow needs beside the header text before it is shown in a column.
constexpr int kArrowRoom = 440;
constexpr int kSubItemMargin = 180;

int textWidthTwips(const QWidget *window, const ListView *list, const QString &text)
{
    const QFont font = window ? window->font() : list->font();
    // A list's cells are measured again at each new width of their column and after each fill of the same
    // rows: a text is measured (shaped) once per font.
    static QString measuredFont;
    static QHash<QString, int> widths;
    const QString fontKey = font.key();
    if (fontKey != measuredFont || widths.size() > 4096) {
        widths.clear();
        measuredFont = fontKey;
    }
    auto known = widths.constFind(text);
    if (known == widths.constEnd())
        known = widths.insert(text, QFontMetrics(font).horizontalAdvance(text));
    return platform::pixelsToTwipsX(*known);
}

bool isCutOff(const QWidget *window, const ListView *list, const QString &text, int columnTwips, int margin)
{
    // Most cells are short plain text: when even the font's widest character times the length fits,
    // the text fits, and measuring it (shaping it) can be left out.
    const int room = columnTwips - margin;
    bool plain = true;
    for (QChar ch : text)
        plain = plain && ch.unicode() >= 0x20 && ch.unicode() < 0x7f;
    if (plain) {
        const QFont font = window ? window->font() : list->font();
        if (platform::pixelsToTwipsX(int(text.size()) * QFontMetrics(font).maxWidth()) <= room)
            return false;
    }
    return textWidthTwips(window, list, text) > room;
}

} // namespace

void Column_Sort_Click(ColumnHeader header, int &sortIndex)
{
    if (header.isNull())
        return;
    const QString tag = header.tag();
    if (header.index() == sortIndex + 1) {
        const QString current = Get_Tag_Tail(tag);
        if (current == QLatin1String("DESC"))
            header.setTag(Sort_Tag_Default(tag) + QLatin1String("|ASC"));
        else if (current == QLatin1String("ASC"))
            header.setTag(Sort_Tag_Default(tag) + QLatin1String("|DESC"));
    } else {
        sortIndex = header.index() - 1;
        const QString def = Sort_Tag_Default(tag);
        header.setTag(def + QLatin1Char('|') + def);
    }
    Play_Sound(header.tag().endsWith(QLatin1String("|ASC")) ? 1 : 2, 0);
}

void Shade_Sort_Column(ListView *list, int column)
{
    if (!list)
        return;
    // A column that is not there leaves the list unshaded, as any failure does.
    list->setShadedColumn(column, platform::colorFromValue(g_SortedColumnShade));
}

void Show_Sort_Arrow(ListView *list, int sortedColumn)
{
    if (!list)
        return;
    if (g_ShadeSortedColumn == 1) {
        if (list->tag() != kNoColumnColor && list->tag() != kFlat)
            Shade_Sort_Column(list, sortedColumn);
    } else {
        list->clearShade();
    }
    const QFontMetrics header(list->header()->font());
    platform::ColumnHeaders headers = list->columnHeaders();
    // Whatever room its column has, the sorted column shows which way it is sorted.
    const ColumnHeader sorted = headers.item(sortedColumn);
    list->setSortMark(list->tag() == kFlat || sorted.isNull() ? 0 : sortedColumn,
                      !sorted.isNull() && Get_Tag_Tail(sorted.tag()) == QLatin1String("DESC") ? Qt::DescendingOrder
                                                                                              : Qt::AscendingOrder);
    for (int i = 1; i <= headers.count(); ++i) {
        ColumnHeader column = headers.item(i);
        if (i != sortedColumn) {
            column.setIcon(0, true);
            continue;
        }
        const bool descending = Get_Tag_Tail(column.tag()) == QLatin1String("DESC");
        const int textTwips = platform::pixelsToTwipsX(header.horizontalAdvance(column.text()));
        // A column too narrow for the arrow beside its caption shows none, unless the user asked for arrows
        // always.
        if (g_SortIndicatorArrowsAlways != 1 && column.width() <= textTwips + kArrowRoom) {
            column.setIcon(0, true);
            continue;
        }
        // A right-aligned column shows its arrow left of the text.
        column.setIcon(descending ? kSortArrowDescending : kSortArrowAscending,
                       column.alignment() != ColumnAlignment::Right);
    }
}

void Compute_Shade_Color()
{
    g_SortedColumnShade = shadeForWindowColor(platform::colorValue(platform::systemColor(platform::syscolor::Window)));
}

void Column_Width_Fill(QWidget *window, ListView *list, int column, int visibleRows, int nominalWidth)
{
    Q_UNUSED(window);
    // The list keeps the column at its edge on its final width and as rows come: it knows whether its
    // rows need a scroll bar better than a count of visible rows does, and the nominal width never
    // changed the result.
    Q_UNUSED(visibleRows);
    Q_UNUSED(nominalWidth);
    if (!list || column < 1 || column > list->columnHeaders().count())
        return;
    list->header(); // the columns meet the view
    platform::setFillColumn(list, column);
}

void Set_SubItem_ToolTip(QWidget *window, ListView *list, ListSubItem subItem)
{
    if (!list || subItem.isNull())
        return;
    const ColumnHeader column = list->columnHeaders().item(subItem.index() + 1);
    if (column.isNull())
        return;
    const QString text = subItem.text();
    if (isCutOff(window, list, text, column.width(), kSubItemMargin))
        subItem.setToolTipText(text);
}

void Set_Item_ToolTip(QWidget *window, ListView *list, ListItem item, int marginMode)
{
    if (!list || item.isNull())
        return;
    const ColumnHeader column = list->columnHeaders().item(1);
    if (column.isNull())
        return;
    int margin = 0;
    switch (marginMode) {
    case 0:
        margin = 120;
        break;
    case 1:
        margin = 360;
        break;
    case 2:
        margin = 600;
        break;
    default:
        break;
    }
    const QString text = item.text();
    if (isCutOff(window, list, text, column.width(), margin))
        item.setToolTipText(text);
}

void Set_Column_ToolTips(QWidget *window, ListView *list, int column)
{
    if (!list || column < 2)
        return;
    const ColumnHeader header = list->columnHeaders().item(column);
    if (header.isNull())
        return;
    const int width = header.width();
    for (const ListItem &item : list->listItems()) {
        ListSubItem cell = item.listSubItems().item(column - 1);
        if (!cell.isNull() && isCutOff(window, list, cell.text(), width, kSubItemMargin))
            cell.setToolTipText(cell.text());
    }
}

void Highlight_Favorite_Team(ListItem item)
{
    if (g_HighlightFavoriteTeam != 1 || item.isNull())
        return;
    const QColor colour = platform::colorFromValue(g_HighlightColor);
    const bool bold = g_HighlightUseBold == 1;
    item.setForeColor(colour);
    if (bold)
        item.setBold(true);
    const platform::ListSubItems cells = item.listSubItems();
    for (int k = 1; k <= cells.count(); ++k) {
        ListSubItem cell = cells.item(k);
        cell.setForeColor(colour);
        if (bold)
            cell.setBold(true);
    }
}

void Bold_ListItem(ListItem item)
{
    if (item.isNull())
        return;
    item.setBold(true);
    const platform::ListSubItems cells = item.listSubItems();
    for (int k = 1; k <= cells.count(); ++k)
        cells.item(k).setBold(true);
}

void Init_ListView(ListView *list)
{
    if (!list)
        return;
    list->setGridLines(g_ShowGridlines != 0);
    if (list->tag() != kFlat)
        list->setColumnHeaderIcons(&mainImageLists().imlLSVSortArrows);
}

void Init_FlexGrid(platform::GridView *grid)
{
    if (!grid)
        return;
    grid->setGridLines(g_ShowGridlines == -1 ? platform::GridLineStyle::Flat : platform::GridLineStyle::None);
    grid->setGridLinesFixed(grid->tag() == kFlat ? platform::GridLineStyle::Flat : platform::GridLineStyle::Inset);
}

void Flatten_Column_Headers(ListView *list)
{
    if (list)
        list->setHeadersFlat(true);
}

bool Has_Vertical_Scrollbar(const QWidget *control)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(control);
    return area && area->verticalScrollBar()->isVisibleTo(area);
}

} // namespace vtx::core
