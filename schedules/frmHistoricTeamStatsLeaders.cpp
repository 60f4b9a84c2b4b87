/*
 * Shows one school's offensive player figures for a chosen season in five panels, each a sorted
 * list with a totals strip below it. A constant table describes the panels, and a single fill
 * routine serves them all by running the panel's query and summing its columns. Lists are created
 * only when their panel first becomes visible, so code that reaches for one has to allow for null.
 * One panel at a time is the target of the export, copy and print tools; during such an action the
 * choice is frozen and the totals are appended to the list as an ordinary row, then taken out
 * again.
 */
#include "schedules/frmHistoricTeamStatsLeaders.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/ImageLists.h"
#include "core/ListTags.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/Placement.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "schedules/StatFormats.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vtx::schedules {

namespace db = platform::db;
using platform::ColumnAlignment;
using platform::twipsToPixelsX;
using platform::twipsToPixelsY;

namespace {

using namespace frames::align;

// A panel: its statistic columns after "Player", the field each of them shows, and the one ratio column
// (shown with one decimal and recomputed for the totals rather than summed; -1 for none).
struct PanelDef {
    // The leading spaces never reach the screen: each use of the banner trims it first.
    const char *banner;
    const char *query;
    // Parallel to fields: column k shows fields[k], and its sum is kept in slot k. Fill_Panel
    // loops over the size of columns, so a column added without its field would read past the end
    // of fields.
    frames::Columns columns;
    std::vector<const char *> fields;
    // Counted without "Player", like fields: 2 in Passing is "%", read from PCT. The same column
    // stands at position 3 in the finished list.
    int ratioColumn;
    // Passed to addList unchanged along with the full column set, which begins with "Player".
    // Counting "Player" as 0, the 4 of Passing falls on Yds and the 5 of Touchdowns on Pts.
    int initialSort;
    int visibleRows;
    // A twip is 1/1440 inch. The height is that of the list alone; the constructor and
    // Build_Panel_Lists add another 300 for the totals strip.
    int widthTwips;
    int heightTwips;
    // The ratio column's total from the sums of the other columns (by column position).
    QString (*ratioTotal)(const std::vector<double> &sums);
};

// The position in this table is the panel number used everywhere: 0 Passing, 1 Rushing, 2
// Receiving, 3 Touchdowns, 4 Kicking. The layout, the icon order, the Rank test in Fill_Panel,
// Fill_Touchdowns, Fill_Kicking and the remembered tools choice rely on these numbers, so
// reordering the rows means changing those places as well.
const PanelDef kPanelDefs[frmHistoricTeamStatsLeaders::kPanels] = {
    {"     Passing",
     "GET_HISTORIC_TEAM_STATS_PASSING",
     {{"Att", 510, R, "DESC", "ATT"},
      {"Cmp", 530, R, "DESC", "CMP"},
      {"%", 610, R, "DESC", "PCT"},
      {"Yds", 610, R, "DESC", "YDS"},
      {"TD", 420, R, "DESC", "TDS"},
      {"Int", 400, R, "ASC", "INT"}},
     {"att", "CMP", "PCT", "YDS", "TDS", "Int"},
     2,
     4,
     7,
     5000,
     1780,
     [](const std::vector<double> &s) { return leaderRatio(s[1], s[0], 100); }},
    {"     Rushing",
     "GET_HISTORIC_TEAM_STATS_RUSHING",
     {{"Car", 510, R, "DESC", "ATT"}, {"Yds", 610, R, "DESC", "YDS"}, {"Avg", 590, R, "DESC", "AVG"}, {"TD", 420, R, "DESC", "TDS"}},
     {"att", "YDS", "Avg", "TDS"},
     2,
     2,
     15,
     4995,
     3465,
     [](const std::vector<double> &s) { return leaderRatio(s[1], s[0], 1); }},
    {"     Receiving",
     "GET_HISTORIC_TEAM_STATS_RECEIVING",
     {{"Rec", 510, R, "DESC", "REC"}, {"Yds", 610, R, "DESC", "YDS"}, {"Avg", 590, R, "DESC", "AVG"}, {"TD", 420, R, "DESC", "TDS"}},
     {"REC", "YDS", "Avg", "TDS"},
     2,
     2,
     15,
     4995,
     3465,
     [](const std::vector<double> &s) { return leaderRatio(s[1], s[0], 1); }},
    {"     Touchdowns",
     "GET_HISTORIC_TEAM_STATS_TOUCHDOWNS",
     {{"TD", 420, R, "DESC", "TDS"},
      {"Rsh", 470, R, "DESC", "RUSH"},
      {"Rec", 510, R, "DESC", "REC"},
      {"Ret", 470, R, "DESC", "RET"},
      {"Pts", 520, R, "DESC", "PTS"}},
     {"TDS", "RUSH", "REC", "ret", "PTS"},
     -1,
     5,
     15,
     4995,
     3465,
     nullptr},
    {"     Kicking",
     "GET_HISTORIC_TEAM_STATS_KICKING",
     {{"PAT", 500, R, "DESC", "PAT"}, {"FG", 500, R, "DESC", "FG"}, {"Pts", 520, R, "DESC", "PTS"}},
     {"PAT", "fg", "PTS"},
     -1,
     3,
     2,
     5000,
     730,
     nullptr},
};

// "Player" takes what the statistics leave of the panel. The columns carry no keys: printing and export
// head each column with its caption.
frames::Columns panelColumns(const PanelDef &def, int panelWidth)
{
    // Passing as an example: the statistics take 510 + 530 + 610 + 610 + 420 + 400 = 3080 twips,
    // which leaves "Player" 5000 - 3080 - 120 = 1800. The lower limit of 600 keeps the name column
    // usable if statistics are added.
    int stats = 0;
    for (const frames::ListColumn &c : def.columns)
        stats += c.width;
    frames::Columns out = {{"Player", std::max(600, panelWidth - stats - 120), L, "ASC", "Full Name"}};
    out.insert(out.end(), def.columns.begin(), def.columns.end());
    return out;
}

// Marks negative figures, both in the player rows and in the totals.
const QColor kRed(255, 0, 0);

} // namespace

// Builds only the frame of the window: banners, options and the reserved list areas. Team and year
// are not known until Load_Window, so nothing is queried while constructing.
frmHistoricTeamStatsLeaders::frmHistoricTeamStatsLeaders() : ListWindow(QStringLiteral("frmHistoricTeamStatsLeaders"))
{
    m_IconID = 203;
    m_PrintButtons = false; // print and preview have their own toolbar
    m_RawTitle = -1;
    imlTeamStatsIcons = new platform::ImageList(this);

    std::array<QWidget *, kPanels> panels{};
    // Each option sits in its own banner, so they only exclude each other through one group: one panel
    // is chosen for the data tools at a time.
    auto *dataTypes = new QButtonGroup(this);
    for (int i = 0; i < kPanels; ++i) {
        const PanelDef &def = kPanelDefs[i];
        auto *panel = new QWidget(this);
        auto *v = new QVBoxLayout(panel);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);

        lblFiller[size_t(i)] = new QLabel(panel);
        lblFiller[size_t(i)]->setFixedHeight(2);
        lblFiller[size_t(i)]->setAutoFillBackground(true);
        lblFiller[size_t(i)]->setPalette(QPalette(QColor(0x20, 0x20, 0x20)));
        auto *banner = new QWidget(panel);
        banner->setAutoFillBackground(true);
        QPalette dark = banner->palette();
        dark.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
        dark.setColor(QPalette::WindowText, Qt::white);
        banner->setPalette(dark);
        auto *h = new QHBoxLayout(banner);
        h->setContentsMargins(4, 0, 4, 0);
        imgIcon[size_t(i)] = new QLabel(banner);
        lblService[size_t(i)] = new QLabel(QString::fromLatin1(def.banner).trimmed(), banner);
        lblService[size_t(i)]->setObjectName(QStringLiteral("lblService%1").arg(i));
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(20.25);
        f.setBold(true);
        lblService[size_t(i)]->setFont(f);
        optDataType[size_t(i)] = new QRadioButton(banner);
        optDataType[size_t(i)]->setObjectName(QStringLiteral("optDataType%1").arg(i));
        dataTypes->addButton(optDataType[size_t(i)], i);
        h->addWidget(imgIcon[size_t(i)]);
        h->addWidget(lblService[size_t(i)], 1);
        h->addWidget(optDataType[size_t(i)]);
        // A QLabel has no click signal, so the form watches the banner text and the thin line
        // above it; eventFilter turns a mouse release on either into a click on the panel's
        // option.
        lblService[size_t(i)]->installEventFilter(this);
        lblFiller[size_t(i)]->installEventFilter(this);

        v->addWidget(lblFiller[size_t(i)]);
        v->addWidget(banner);
        // The panel's two lists are made when the panel is first shown; until then their place is kept.
        m_ListArea[size_t(i)] = new QWidget(panel);
        // The same size the list and its totals strip will take together. The window is fixed to
        // its layout's size, so a smaller area here would make it jump when the lists appear.
        m_ListArea[size_t(i)]->setFixedSize(twipsToPixelsX(def.widthTwips),
                                            twipsToPixelsY(def.heightTwips) + twipsToPixelsY(300));
        v->addWidget(m_ListArea[size_t(i)]);
        whenFirstShown(panel, [this, i] {
            Build_Panel_Lists(i);
            // While m_Year is still 0 there is no season to query, and the new lists stay empty
            // until Fill_Panel is called for them again. Once a year is set, a panel shown late
            // catches up here, because Fill_Year passed over it while it had no list.
            if (m_Year != 0)
                Fill_Panel(i);
        });
        panels[size_t(i)] = panel;

        connectOption(optDataType[size_t(i)], [this, i] { optDataType_Click(i); });
    }

    lblPrinting = new QLabel(QStringLiteral("Printing..."), this);
    QFont pf(QStringLiteral("Arial"));
    pf.setPointSizeF(27.75);
    pf.setBold(true);
    lblPrinting->setFont(pf);
    QPalette green = lblPrinting->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    lblPrinting->setPalette(green);
    lblPrinting->setAlignment(Qt::AlignCenter);
    // Belongs to no layout: Before_Toolbar_Action lays it over the list being printed or exported.
    lblPrinting->hide();

    lblDataNote = new QLabel(this);
    lblDataNote->setWordWrap(true);
    QFont small = lblDataNote->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblDataNote->setFont(small);
    lblDataNote->setFixedWidth(twipsToPixelsX(1500));

    // Left: Passing, Kicking, Touchdowns; right: Rushing, Receiving; then the year and data tools.
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    m_ToolsColumn = new QVBoxLayout;
    left->addWidget(panels[0]);
    left->addWidget(panels[4]);
    left->addWidget(panels[3]);
    left->addStretch(1);
    right->addWidget(panels[1]);
    right->addWidget(panels[2]);
    right->addStretch(1);
    columns->addLayout(left);
    columns->addLayout(right);
    // Still empty at this point. Load_Window adds the year row, and Add_Toolbar_Buttons adds the
    // tools and the closing stretch, so the order of those two calls decides what stands on top.
    columns->addLayout(m_ToolsColumn);
    body()->addLayout(columns);
    // Ties the window to the layout's size hint, so the user can't resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

frmHistoricTeamStatsLeaders::~frmHistoricTeamStatsLeaders() = default;

// Runs when the panel is first shown and creates its list and totals strip inside the reserved
// area. A repeated call does nothing, since a second pair would leave the first one orphaned in
// the same area.
void frmHistoricTeamStatsLeaders::Build_Panel_Lists(int i)
{
    if (lsvMain[size_t(i)])
        return;
    const PanelDef &def = kPanelDefs[i];
    QWidget *area = m_ListArea[size_t(i)];
    auto *v = new QVBoxLayout(area);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    lsvMain[size_t(i)] = addList(QStringLiteral("lsvMain%1").arg(i), panelColumns(def, def.widthTwips),
                                 def.initialSort, [this, i] { Fill_Panel(i); });
    // Players with equal figures are listed by name. "Full Name" is the sort field that
    // panelColumns gives the "Player" column.
    setTieBreaks(lsvMain[size_t(i)], {{QStringLiteral("Full Name"), frames::TieBreak::Direction::Asc}});
    // Moving a widget to a new parent hides it in Qt, and children added to a parent that is
    // already visible start hidden as well. That is why both widgets are shown explicitly at the
    // end.
    lsvMain[size_t(i)]->setParent(area);
    lsvMain[size_t(i)]->setFixedSize(twipsToPixelsX(def.widthTwips), twipsToPixelsY(def.heightTwips));
    lsvMain[size_t(i)]->installEventFilter(this);

    lsvTotals[size_t(i)] = new LeaderTotals(lsvMain[size_t(i)], area);
    lsvTotals[size_t(i)]->setObjectName(QStringLiteral("lsvTotals%1").arg(i));
    // The strip is 45 twips narrower than the list and is indented by the same 45 below, so their
    // right edges meet: for Passing 45 + 4955 = 5000.
    lsvTotals[size_t(i)]->setFixedSize(twipsToPixelsX(def.widthTwips - 45), twipsToPixelsY(300));
    initList(lsvMain[size_t(i)]);

    v->addWidget(lsvMain[size_t(i)]);
    auto *totalsRow = new QHBoxLayout;
    totalsRow->addSpacing(twipsToPixelsX(45));
    totalsRow->addWidget(lsvTotals[size_t(i)]);
    v->addLayout(totalsRow);
    v->addStretch(1);
    lsvMain[size_t(i)]->show();
    lsvTotals[size_t(i)]->show();
}

// A database error gives an empty name rather than an exception, so titles are still built, just
// without the school.
QString frmHistoricTeamStatsLeaders::schoolName() const
{
    try {
        return core::Get_School_Name(m_TeamID);
    } catch (const db::DbError &) {
        return QString();
    }
}

// The banner in the form used before another noun: "Touchdowns" becomes "Touchdown", as in
// "Touchdown Leaders". The other four names don't contain "downs" and pass through unchanged.
QString frmHistoricTeamStatsLeaders::bannerName(int panel) const
{
    return QString::fromLatin1(kPanelDefs[panel].banner)
        .trimmed()
        .replace(QLatin1String("downs"), QLatin1String("down"));
}

void frmHistoricTeamStatsLeaders::Load_Window()
{
    m_TeamID = core::g_HistoricStatsLeadersTeamID;
    m_Caption = QString::number(core::g_HistoricStatsLeadersYear) + QLatin1Char(' ') + schoolName() +
                QLatin1String(" Offensive Statistics");
    core::Show_Progress(30);
    // Icons of Passing, Kicking, Touchdowns, Rushing and Receiving, in that order.
    if (core::Load_ImageList_Strip(
            imlTeamStatsIcons,
            core::Pick_By_Color_Depth(QStringLiteral("teamst16.dll"), QStringLiteral("teamst32.dll")), 5)) {
        // order[k] is the panel that gets picture k + 1, as pictures count from 1. Picture 2 thus
        // goes to panel 4, Kicking. If the strip can't be loaded, the banners simply have no icon.
        const int order[] = {0, 4, 3, 1, 2};
        for (int k = 0; k < 5; ++k)
            imgIcon[size_t(order[k])]->setPixmap(imlTeamStatsIcons->picture(k + 1));
    }
    setupYearPicker(1996, QStringLiteral("NEWYEARITERATEHISTORYTEAMSTATSLEADERS"), core::g_HistoricStatsLeadersYear);
    auto *yearRow = new QHBoxLayout;
    yearRow->addWidget(lblYear);
    yearRow->addWidget(picCont);
    yearRow->addStretch(1);
    m_ToolsColumn->addLayout(yearRow);
    for (int i = 0; i < kPanels; ++i)
        optDataType[size_t(i)]->setToolTip(QStringLiteral("Use ") + bannerName(i) +
                                           QStringLiteral(" Stats for Data Tools"));
}

// Moves the given toolbar from the top row into the tools column and puts a separate print toolbar
// below it. removeWidget only detaches it from the layout; the toolbar lives on and is placed
// again further down.
void frmHistoricTeamStatsLeaders::Add_Toolbar_Buttons(platform::ToolBar *toolbar)
{
    topRow()->removeWidget(toolbar);
    tbrPrint = new platform::ToolBar(this);
    tbrPrint->setObjectName(QStringLiteral("tbrPrint"));
    addToolbarButton(tbrPrint, QStringLiteral("print"), 4, QStringLiteral("Print"));
    addToolbarButton(tbrPrint, QStringLiteral("printpreview"), 45, QStringLiteral("Print Preview"));
    // Print and preview go through the same toolbarButtonClick as other buttons, with tbrPrint as
    // the sender. Without this connection the two buttons would do nothing.
    connect(tbrPrint, &platform::ToolBar::buttonClick, this,
            [this](const platform::ToolButton &button) { toolbarButtonClick(tbrPrint, button.key()); });
    m_ToolsColumn->addWidget(new QLabel(QStringLiteral("Data tools:"), this));
    m_ToolsColumn->addWidget(toolbar);
    m_ToolsColumn->addWidget(tbrPrint);
    m_ToolsColumn->addWidget(lblDataNote);
    m_ToolsColumn->addStretch(1);
    // The panel last chosen, with its tool tips, without a sound.
    const int panel = std::clamp(core::g_HistoricStatsLeadersDataType, 0, kPanels - 1);
    // The clamp keeps a remembered number inside the table, so 7 would select 4, Kicking.
    // setChecked doesn't emit clicked(), hence the direct call that follows to set the tool tips.
    optDataType[size_t(panel)]->setChecked(true);
    optDataType_Click(panel);
}

// Remembers the panel for toolsPanel and writes its name into the tool tips of the data buttons,
// so the user sees which panel they will act on.
void frmHistoricTeamStatsLeaders::optDataType_Click(int panel)
{
    core::g_HistoricStatsLeadersDataType = panel;
    const QString name =
        QStringLiteral("  (") + QString::fromLatin1(kPanelDefs[panel].banner).trimmed() + QLatin1Char(')');
    // Each toolbar is paired with a button key and matched by position with the texts below. A
    // toolbar that doesn't exist, or lacks the button, is passed over.
    const std::pair<platform::ToolBar *, const char *> tips[] = {
        {tbrExportCopy, "export"}, {tbrExportCopy, "copy"}, {tbrPrint, "print"}, {tbrPrint, "printpreview"}};
    const char *const texts[] = {"Export", "Copy", "Print", "Pritn Preview"};
    for (size_t k = 0; k < std::size(tips); ++k)
        if (tips[k].first)
            if (platform::ToolButton b = tips[k].first->buttons().item(QLatin1String(tips[k].second)); !b.isNull())
                b.setToolTipText(QString::fromLatin1(texts[k]) + name);
}

// Reloads the panels for the current year, then the caption and the data note. Fill_Panel and
// schoolName catch database errors themselves, so a failed query in them doesn't leave the
// hourglass standing.
void frmHistoricTeamStatsLeaders::Fill_Year()
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    for (int i = 0; i < kPanels; ++i)
        Fill_Panel(i);
    m_Caption = historicLeadersCaption(currentYear(), schoolName());
    platform::setWindowTitleText(this, m_Caption);
    lblDataNote->setText(historicLeadersDataNote(currentYear()));
    if (txtYear)
        core::Select_All_Text(txtYear);
    platform::setMousePointer(platform::MousePointer::Default);
}

void frmHistoricTeamStatsLeaders::Fill_Touchdowns()
{
    Fill_Panel(3);
}
void frmHistoricTeamStatsLeaders::Fill_Kicking()
{
    Fill_Panel(4);
}

// Empties the panel, adds one row per player while summing the columns, then writes the totals
// strip or an "NA" row. It serves year changes, the first showing of a panel and the reload
// callback given to addList, so it must start from a clean list each time.
void frmHistoricTeamStatsLeaders::Fill_Panel(int panel)
{
    const PanelDef &def = kPanelDefs[panel];
    platform::ListView *list = lsvMain[size_t(panel)];
    LeaderTotals *totals = lsvTotals[size_t(panel)];
    // A panel not shown yet fills when its lists are made.
    if (!list)
        return;
    list->listItems().clear();
    totals->clear();
    std::vector<double> sums(def.columns.size(), 0.0);
    int rows = 0;
    try {
        db::QueryDef q = core::g_HistoricDatafile.queryDef(QString::fromLatin1(def.query));
        q.setParameter(QStringLiteral("whichyear"), currentYear());
        q.setParameter(QStringLiteral("teamid"), m_TeamID);
        db::Recordset rs = openSorted(q, list);
        // Rank is read for Passing only. In the other panels it stays an invalid QVariant, so the
        // name suffix and the bold type below are skipped. A ranked passer appears as the name
        // followed by, say, "(3)".
        const bool passing = panel == 0;
        for (; !rs.eof(); rs.moveNext()) {
            ++rows;
            QString name = leaderName(rs.value(QStringLiteral("First Name")).toString(),
                                      rs.value(QStringLiteral("Last Name")).toString());
            const QVariant rank = passing ? rs.value(QStringLiteral("Rank")) : QVariant();
            if (!rank.isNull() && rank.isValid())
                name += QStringLiteral("  (") + rank.toString() + QLatin1Char(')');
            platform::ListItem item = list->listItems().add(QString(), name);
            // A row is its player, whichever year's figures and rank it shows.
            item.setKey(rs.value(QStringLiteral("First Name")).toString() + QLatin1Char(' ') +
                        rs.value(QStringLiteral("Last Name")).toString());
            for (size_t k = 0; k < def.columns.size(); ++k) {
                const bool ratio = int(k) == def.ratioColumn;
                const QVariant v = rs.value(QString::fromLatin1(def.fields[k]));
                const QString text = v.isNull() ? QString()
                                     : ratio    ? formatNumber(v.toDouble(), QStringLiteral("0.0"))
                                                : v.toString();
                platform::ListSubItem cell = item.listSubItems().add(text);
                if (!v.isNull() && v.toDouble() < 0)
                    cell.setForeColor(kRed);
                // The ratio column is left out, so its slot in sums stays 0; averaging or adding
                // percentages of players with different attempts would give a wrong team figure.
                if (!ratio)
                    sums[k] += static_cast<float>(v.toDouble());
                if (!rank.isNull() && rank.isValid())
                    cell.setBold(true);
            }
            if (passing) {
                if (!rank.isNull() && rank.isValid())
                    item.setBold(true);
                item.setToolTipText(name);
            }
        }
    } catch (const db::DbError &) {
        // A failed panel is skipped; the others fill on their own.
    }
    // Rows read before a database error count as well, and the totals then cover just those. The
    // flag has to be kept separately because the "NA" row below is a real list item, so the item
    // count can't tell whether there is data.
    m_HasRows[size_t(panel)] = rows > 0;
    if (rows > 0) {
        totals->show();
        core::Column_Width_Fill(this, list, 1, def.visibleRows, list->columnHeaders().item(1).width());
        std::vector<LeaderTotals::Cell> cells{{QStringLiteral("  Totals"), QColor()}};
        for (size_t k = 0; k < def.columns.size(); ++k) {
            // The ratio comes from the finished sums: 180 completions in 300 attempts call
            // leaderRatio(180, 300, 100). Other totals go through QString::number with its default
            // six significant digits, which prints whole numbers up to 999999 in full.
            const QString text = int(k) == def.ratioColumn && def.ratioTotal ? def.ratioTotal(sums)
                                                                        : QString::number(static_cast<float>(sums[k]));
            // An invalid QColor stands for the normal text colour; Add_Totals_Row checks for it
            // before copying a colour. The label is cell 0, so the total of column k lands in cell
            // k + 1.
            cells.push_back({text, cellValue(text) < 0 ? kRed : QColor()});
        }
        totals->setCells(std::move(cells));
        core::Show_Sort_Arrow(list, sortIndex(list) + 1);
    } else {
        totals->hide();
        platform::ListItem na = list->listItems().add(QString(), QStringLiteral("NA"));
        for (size_t k = 0; k < def.columns.size(); ++k)
            na.listSubItems().add(QStringLiteral(" "));
        core::Show_Sort_Arrow(list, sortIndex(list) + 1);
    }
}

// While a toolbar action runs, this returns the panel fixed by Before_Toolbar_Action, even if a
// focus change selects another option meanwhile. At other times it follows the remembered choice.
int frmHistoricTeamStatsLeaders::toolsPanel() const
{
    return m_ToolsPanel >= 0 ? m_ToolsPanel : std::clamp(core::g_HistoricStatsLeadersDataType, 0, kPanels - 1);
}

QWidget *frmHistoricTeamStatsLeaders::exportTarget(platform::ToolBar *toolbar) const
{
    Q_UNUSED(toolbar);
    // Null if the chosen panel has never been shown, since its list doesn't exist yet.
    return lsvMain[size_t(toolsPanel())];
}

// Copies the totals strip into the list as a bold last row, so that an action working on the list
// alone includes the totals. Nothing is added for an empty panel, where the list holds only "NA".
void frmHistoricTeamStatsLeaders::Add_Totals_Row(int panel)
{
    const LeaderTotals *totals = lsvTotals[size_t(panel)];
    if (!totals || !m_HasRows[size_t(panel)] || totals->isEmpty())
        return;
    platform::ListItem copy = lsvMain[size_t(panel)]->listItems().add(QString(), totals->text());
    copy.setBold(true);
    for (int k = 1; k <= int(kPanelDefs[panel].columns.size()); ++k) {
        platform::ListSubItem cell = copy.listSubItems().add(totals->subItem(k));
        cell.setBold(true);
        if (totals->foreColor(k).isValid())
            cell.setForeColor(totals->foreColor(k));
    }
    m_AppendedTotals = panel;
}

// Takes out the last row only if Add_Totals_Row put one into this panel; without the check a
// player's row would be lost. List items count from 1, so count() is the last one.
void frmHistoricTeamStatsLeaders::Remove_Totals_Row(int panel)
{
    if (m_AppendedTotals != panel)
        return;
    platform::ListView *list = lsvMain[size_t(panel)];
    list->listItems().remove(list->listItems().count());
    m_AppendedTotals = -1;
}

void frmHistoricTeamStatsLeaders::Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key)
{
    Q_UNUSED(toolbar);
    // toolsPanel() is evaluated first, then its answer is frozen in m_ToolsPanel until
    // After_Toolbar_Action resets it. This also happens when the panel has no list and the
    // function returns early.
    const int panel = m_ToolsPanel = toolsPanel();
    m_DataToolsTitle = QString::number(currentYear()) + QLatin1Char(' ') + schoolName() + QLatin1Char(' ') +
                       bannerName(panel) + QLatin1String(" Leaders");
    platform::ListView *list = lsvMain[size_t(panel)];
    if (!list)
        return;
    lblPrinting->setText(key == QLatin1String("export") ? QStringLiteral("Exporting...")
                         : key == QLatin1String("copy") ? QStringLiteral("Copying...")
                                                        : QStringLiteral("Printing..."));
    lblPrinting->setGeometry(QRect(list->mapTo(this, QPoint(0, 0)), list->size()));
    // The focus leaves the list before it hides: hiding it would hand the focus to another panel's list,
    // and that chooses the other panel.
    cmdClose->setFocus();
    // The list is hidden before the totals row goes in, so the user sees the message in its place
    // and not the extra row.
    list->hide();
    lsvTotals[size_t(panel)]->hide();
    lblPrinting->show();
    lblPrinting->raise();
    Add_Totals_Row(panel);
}

void frmHistoricTeamStatsLeaders::After_Toolbar_Action(platform::ToolBar *toolbar, const QString &key)
{
    Q_UNUSED(toolbar);
    Q_UNUSED(key);
    // Read before the reset on the next line: afterwards toolsPanel() would follow the current
    // option, and the wrong panel could be restored.
    const int panel = toolsPanel();
    m_ToolsPanel = -1;
    if (!lsvMain[size_t(panel)])
        return;
    // The extra row goes before the list is shown again, mirroring the order in
    // Before_Toolbar_Action. The totals strip returns only if the panel has data, as Fill_Panel
    // keeps it hidden otherwise.
    Remove_Totals_Row(panel);
    lsvMain[size_t(panel)]->show();
    if (m_HasRows[size_t(panel)])
        lsvTotals[size_t(panel)]->show();
    lblPrinting->hide();
    lsvMain[size_t(panel)]->setFocus();
}

bool frmHistoricTeamStatsLeaders::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        for (int i = 0; i < kPanels; ++i) {
            if ((watched == lblService[size_t(i)] || watched == lblFiller[size_t(i)]) &&
                event->type() == QEvent::MouseButtonRelease) {
                // click() acts like a press on the option itself and emits clicked(), unlike the
                // setChecked used for focus changes below. The release is then reported as
                // handled.
                optDataType[size_t(i)]->click();
                return true;
            }
            // Lists not made yet are null and never match. The event isn't consumed, so the base
            // class and the list still get their focus handling.
            if (watched == lsvMain[size_t(i)] && event->type() == QEvent::FocusIn && m_Ready == 1) {
                // Clicking into a panel chooses it for the data tools, without the option's sound.
                m_Ready = 0;
                optDataType[size_t(i)]->setChecked(true);
                m_Ready = 1;
            }
        }
        return ListWindow::eventFilter(watched, event);
    });
}

// Resets team and year, so the next opening starts from the previous season unless a caller sets
// them. The data tools choice is not reset here.
void frmHistoricTeamStatsLeaders::Clear_Module_Variables()
{
    core::g_HistoricStatsLeadersTeamID = 0;
    core::g_HistoricStatsLeadersYear = core::g_PreviousSeasonYear;
}

} // namespace vtx::schedules
