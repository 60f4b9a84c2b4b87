// The History tab's winning-percentage chart and its toolbar of the team's history windows.
#include "teamproperties/HistoryPane.h"

#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/ImageLists.h"
#include "core/Lookups.h"
#include "core/MainWindowServices.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Colors.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "teamproperties/PaneReads.h"
#include "teamproperties/frmTeamProperties.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace vtx::teamproperties {

namespace c = core;
namespace db = platform::db;

namespace {

// The ten history buttons: label lines, and the query that has a row when the button's window has data.
struct MiscButton {
    // The two caption lines stand on separate lines in the label beside the button and are joined
    // by a space in its tool tip.
    const char *line1;
    const char *line2;
    const char *query; // null: always enabled
    // The query parameter that takes the team's full name; null where the row has no query of its
    // own.
    const char *parameter;
    // Picks the datafile hasRow opens: true for g_HistoricDatafile, false for g_WeeklyDatafile.
    bool historic;
};

// A row's position is its identity: it is the index into tbrMisc and lblMisc, the case number in
// tbrMisc_ButtonClick and, plus 2, the button's picture. Moving a row means changing those places
// too, along with kHallOfFameButton and the tests for 5 and 9 in Fill_Misc_Toolbar.
const MiscButton kMisc[10] = {
    {"National", "Champs", "TEAM_HISTORIC_CHAMPIONSHIPS", "WhichTeam", false},
    {"Historic Poll", "Finishes", "TEAM_HISTORIC_POLLS", "WhichTeam", false},
    {"Bowl", "Games", "TEAM_HISTORIC_BOWLS", "WhichTeam", false},
    {"Historic", "Coaches", nullptr, nullptr, false},
    {"College & Pro", "Halls of Fame", nullptr, nullptr, false}, // by its two queries
    {"Award", "Winners", nullptr, nullptr, false},               // by its two queries
    {"Consensus", "All-Americans", "GET_ALL-AMERICANS_CONSENSUS_BY_TEAM", "WhichTeam", false},
    {"Academic", "All-Americans", "GET_ALL-AMERICANS_ACADEMIC_BY_TEAM", "WhichTeam", false},
    {"NFL\u00AE", "Draftees", "TEAM_NFL_DRAFTEES_YES_NO", "WhichTeam", true},
    {"Alumni Current", "FBS Coaches", "GET_ALL_COACHES_OF_ONE_SCHOOL", "Alma Materer", false},
};

// Row 4 of kMisc, the one button that drops a menu instead of opening a window.
constexpr int kHallOfFameButton = 4;

// Opens the query and asks just whether it has a first row; no field is read. A read that fails
// leaves the answer false, so the button concerned is greyed and the rest of the fill goes on.
bool hasRow(const char *query, bool historic, const std::vector<std::pair<QString, QVariant>> &parameters)
{
    bool found = false;
    skipFailedRead([&] {
        db::QueryDef q = (historic ? c::g_HistoricDatafile : c::g_WeeklyDatafile).queryDef(QLatin1String(query));
        for (const auto &[name, value] : parameters)
            q.setParameter(name, value);
        db::Recordset rs = q.openRecordset(db::RecordsetType::ForwardOnly);
        found = !rs.eof();
    });
    return found;
}

void refreshChart(platform::Chart *chart)
{
    chart->refresh();
}

} // namespace

void HistoryPane::buildChartAndToolbar(QWidget *parent)
{
    // The pane's layout must already be a QGridLayout when this runs, as the cast is unchecked.
    // The chart goes in row 1 of column 0, and the button column takes both rows of column 2.
    auto *grid = static_cast<QGridLayout *>(layout());

    auto *chartBox = new QVBoxLayout;
    chartBox->setSpacing(1);
    lblTrend = new QLabel(parent);
    lblTrend->setObjectName(QStringLiteral("lblTrend"));
    lblTrend->setTextFormat(Qt::PlainText);
    auto *footRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        lblTrendFootnote[size_t(i)] = new QLabel(parent);
        lblTrendFootnote[size_t(i)]->setObjectName(QStringLiteral("lblTrendFootnote%1").arg(i));
    }
    lblTrendFootnote[0]->setText(QStringLiteral(
        "Right-click on any bar in graph to display associated year and value.  Double-click on any bar in graph to "
        "change the year displayed.  Currently selected year marked with a colored bar:"));
    lblTrendFootnote[0]->setWordWrap(true);
    QFont small = lblTrendFootnote[0]->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblTrendFootnote[0]->setFont(small);
    // Two lines at the widths the window gives it, counted in the tab's room.
    platform::keepLines(lblTrendFootnote[0], 2);
    // This label has no text: it is the colour swatch the footnote's last words point to. Without
    // the automatic background fill, the palette colour set in Color_Chart_Bars would not be
    // painted.
    lblTrendFootnote[1]->setFixedSize(14, 10);
    lblTrendFootnote[1]->setAutoFillBackground(true);
    footRow->addWidget(lblTrendFootnote[0], 1);
    footRow->addWidget(lblTrendFootnote[1], 0, Qt::AlignBottom);
    chartBox->addWidget(lblTrend);
    // The chart gives way before the season's lists: 13 games and the bowls above it show whole on a
    // 1024 x 768 screen in a face with a tall line, and at 125% text on a 768-pixel screen, where the bowl
    // list's rows grow with the box-score picture once a season is filled.
    // The chart itself is made when the pane is first filled: most openings never show this tab.
    m_chartSpace = new QWidget(parent);
    m_chartSpace->setObjectName(QStringLiteral("picChart"));
    m_chartSpace->setMinimumHeight(platform::twipsToPixelsY(1800));
    m_chartSpace->setMaximumHeight(platform::twipsToPixelsY(2600));
    (new QVBoxLayout(m_chartSpace))->setContentsMargins(0, 0, 0, 0);
    chartBox->addWidget(m_chartSpace, 1);
    chartBox->addLayout(footRow);
    grid->addLayout(chartBox, 1, 0);
    // Row 0 alone is given a stretch, so spare height goes to it before the chart's row.
    grid->setRowStretch(0, 1);

    auto *misc = new QVBoxLayout;
    misc->setSpacing(1);
    auto *lblMiscLbl = new QLabel(QStringLiteral("Miscellaneous"), parent);
    lblMiscLbl->setObjectName(QStringLiteral("lblMiscLbl"));
    misc->addWidget(lblMiscLbl);
    for (int i = 0; i < 10; ++i) {
        auto *row = new QHBoxLayout;
        tbrMisc[size_t(i)] = new platform::ToolBar(parent);
        tbrMisc[size_t(i)]->setObjectName(QStringLiteral("tbrMisc%1").arg(i));
        tbrMisc[size_t(i)]->setToolButtonStyle(Qt::ToolButtonIconOnly);
        c::Set_ImageList(tbrMisc[size_t(i)], &c::mainImageLists().imlMisc, 0);
        // The bars are still empty here; Fill_Misc_Toolbar adds the buttons later, with the same
        // choice of style as is passed here.
        tbrMisc[size_t(i)]->keepButtonHeight(i == kHallOfFameButton ? platform::ButtonStyle::DropDown
                                                                    : platform::ButtonStyle::Default);
        lblMisc[size_t(i)] = new QLabel(parent);
        lblMisc[size_t(i)]->setObjectName(QStringLiteral("lblMisc%1").arg(i));
        lblMisc[size_t(i)]->setTextFormat(Qt::PlainText);
        platform::keepLines(lblMisc[size_t(i)], 2); // the button's two caption lines, from the fill
        row->addWidget(tbrMisc[size_t(i)]);
        row->addWidget(lblMisc[size_t(i)], 1);
        misc->addLayout(row);
        connect(tbrMisc[size_t(i)], &platform::ToolBar::buttonClick, this, [this, i] { tbrMisc_ButtonClick(i); });
    }
    // This bar answers to two signals: its drop-down part comes straight here, while a press on
    // the button itself goes through tbrMisc_ButtonClick and reaches the same menu.
    connect(tbrMisc[kHallOfFameButton], &platform::ToolBar::buttonDropDown, this, [this] { hallOfFameDropDown(); });
    misc->addStretch(1);
    grid->addLayout(misc, 0, 2, 2, 1);
}

void HistoryPane::makeChart()
{
    // Called from Fill_Chart while cfxChart is null, so one chart is made and then reused. It
    // needs m_chartSpace and its layout from buildChartAndToolbar.
    cfxChart = new platform::Chart(m_chartSpace);
    cfxChart->setObjectName(QStringLiteral("cfxChart"));
    cfxChart->setType(platform::ChartType::Bar);
    cfxChart->setSeriesCount(1);
    cfxChart->setLegendVisible(false);
    cfxChart->setPointGrid(false);
    cfxChart->setValueDecimals(1);
    cfxChart->setMargins(2, 2, 2, 2);
    // Axis labels in a small font, so that more value ticks stay readable at the chart's height.
    QFont small = cfxChart->font();
    small.setPointSizeF(std::max(6.0, small.pointSizeF() - 1.5));
    cfxChart->setLabelFont(small);
    // The series takes the team's second colour from the start.
    cfxChart->setSeriesColor(0, m_Window->TeamBackColor);
    m_chartSpace->layout()->addWidget(cfxChart);
    connect(cfxChart, &platform::Chart::pointDoubleClicked, this, [this](int series, int point) {
        if (series == 0)
            cfxChart_DblClick(point);
    });
}

// Reads m_FirstYear and m_HasResults, so the team's range of years must be settled before this is
// called.
void HistoryPane::Fill_Chart()
{
    if (!cfxChart)
        makeChart();
    QString caption = QStringLiteral("Annual winning percentages  (") + QString::number(m_FirstYear) +
                      QStringLiteral(" to ") + QString::number(c::g_PreviousSeasonYear) + QStringLiteral("):");
    if (m_FirstYear == 1980)
        caption += QStringLiteral("  [NOTE: Data prior to 1980 is currently unavailable for this team]");
    else if (m_FirstYear == 1991)
        caption += QStringLiteral("  [NOTE: UAB had no football program prior to 1991]");
    else if (m_FirstYear == 1997)
        caption += QStringLiteral("  [NOTE: South Florida had no football program prior to 1997]");
    lblTrend->setText(caption);

    std::vector<std::pair<QString, double>> points;
    skipFailedRead([&] {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_HISTORIC_WINNING_PERCENTAGES"));
        q.setParameter(QStringLiteral("Team"), m_Window->TeamFullName);
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        // A season without a percentage becomes a bar of 0 and is not dropped. Bars are matched to
        // years by position, as m_FirstYear plus the index, so a dropped season would shift the
        // years of the bars after it; the rows must likewise come in year order without gaps.
        for (; !rs.eof(); rs.moveNext())
            points.emplace_back(rs.value(QStringLiteral("year")).toString(),
                                rs.isNull(QStringLiteral("Percentage")) ? 0.0
                                                                        : rs.value(QStringLiteral("Percentage")).toDouble());
    });
    // Set before the empty case returns: with 0 points Color_Chart_Bars does nothing and
    // cfxChart_DblClick refuses every point. If the read fails part way, the seasons read up to
    // then are charted.
    m_ChartPoints = int(points.size());
    if (points.empty()) {
        lblTrend->setEnabled(false);
        cfxChart->hide();
        return;
    }
    // The percentages are fractions, 1 being a season without a loss. Steps of 0.2 fit the one
    // decimal that makeChart sets for the axis.
    cfxChart->setValueRange(0, 1);
    cfxChart->setValueStep(0.2);
    cfxChart->setPointCount(m_ChartPoints);
    for (int i = 0; i < m_ChartPoints; ++i) {
        cfxChart->setValue(0, i, points[size_t(i)].second);
        cfxChart->setLabel(i, points[size_t(i)].first);
    }
    // Year labels from the first year divisible by 5, every fifth season or as many fifths as the years
    // need to stay readable side by side.
    const int firstYear = points.front().first.toInt();
    // With a first year of 1983, 1983 % 5 is 3, so labels start at index 2, which is 1985; a first
    // year of 1980 starts at index 0.
    cfxChart->setLabelStart(firstYear % 5 == 0 ? 0 : 5 - firstYear % 5);
    // The integer division rounds up to the next 30 seasons: 30 points give 59 / 30 = 1 and a
    // label every 5 years, 31 give 60 / 30 = 2 and every 10, and 120 give 149 / 30 = 4 and every
    // 20.
    cfxChart->setLabelStep(5 * std::max(1, (m_ChartPoints + 29) / 30));
    // Old lines go first, so that filling again does not add a second line at the .500 mark.
    cfxChart->clearConstantLines();
    cfxChart->addConstantLine(0.5, QApplication::palette().color(QPalette::Button), 2);
    // The season fill colours the bars and draws the chart; without a season it is drawn here.
    if (!m_HasResults)
        refreshChart(cfxChart);
}

void HistoryPane::Color_Chart_Bars()
{
    if (m_ChartPoints == 0 || !cfxChart)
        return;
    // The marked bar takes the team's first colour unless that is white, which would be lost on a
    // light background. Then it is pure blue, or black for a team whose other bars are already
    // pure blue.
    QColor marked = m_Window->TeamForeColor;
    if (marked == QColor(Qt::white))
        marked = m_Window->TeamBackColor == QColor(0, 0, 255) ? QColor(Qt::black) : QColor(0, 0, 255);
    // The index of the shown season's bar: 1995 for a team that starts in 1980 is bar 15. A year
    // outside the chart matches no index, and all bars keep the team's colour.
    const int shown = m_ShownYear - m_FirstYear;
    for (int i = 0; i < m_ChartPoints; ++i)
        cfxChart->setPointColor(0, i, i == shown ? marked : m_Window->TeamBackColor);
    m_MarkedBarColour = marked;
    // The swatch follows the marked bar, so the footnote's explanation holds whichever colour was
    // chosen above.
    QPalette p = lblTrendFootnote[1]->palette();
    p.setColor(QPalette::Window, marked);
    lblTrendFootnote[1]->setPalette(p);
    // One redraw after all bars are coloured. Fill_Chart relies on it when the team has results
    // and does not draw the chart itself in that case.
    refreshChart(cfxChart);
}

void HistoryPane::cfxChart_DblClick(int point)
{
    // Refuses a point that is not a filled bar, and does nothing when the frame has no year box to
    // write to.
    if (point < 0 || point >= m_ChartPoints || !frame()->txtYear)
        return;
    c::Play_Sound(3, 0);
    // No button sound and no hourglass while the chart moves the browser.
    m_ChartChangingYear = true;
    // The year is changed by writing it into the browser's text box, with TabsReady at 0 and the
    // flag above set while that happens. Both must be put back afterwards, or the pane would go on
    // behaving as if the chart were still moving the year. Bar 15 of a team that starts in 1980
    // writes "1995".
    m_Window->TabsReady = 0;
    frame()->txtYear->setText(QString::number(m_FirstYear + point));
    m_ChartChangingYear = false;
    m_Window->TabsReady = 1;
    c::Play_Sound(4, 0);
}

// Works in two passes: the first gives the ten bars their captions and buttons, the second runs
// the queries and greys the buttons that have nothing to show.
void HistoryPane::Fill_Misc_Toolbar()
{
    const QString team = m_Window->TeamFullName;
    for (int i = 0; i < 10; ++i) {
        const MiscButton &b = kMisc[i];
        const QString line1 = QString::fromUtf8(b.line1), line2 = QString::fromUtf8(b.line2);
        lblMisc[size_t(i)]->setText(line1 + QLatin1Char('\n') + line2);
        platform::ToolBar *bar = tbrMisc[size_t(i)];
        c::Set_ImageList(bar, &c::mainImageLists().imlMisc, 0);
        // Emptied first, so that each bar holds exactly one button however often this runs; the
        // second pass addresses it as item 1, counting from 1.
        bar->buttons().clear();
        bar->buttons()
            .add(QString(), QString(), i == kHallOfFameButton ? platform::ButtonStyle::DropDown : platform::ButtonStyle::Default,
                 i + 2)
            .setToolTipText(QStringLiteral("View ") + c::Escape_Ampersands(team) + QLatin1Char(' ') + line1 +
                            QLatin1Char(' ') + line2);
    }
    // Both answers are kept, because the button needs either of them while the two menu entries at
    // the end are set one by one.
    const bool collegeHall = hasRow("GET_HALL_OF_FAME_ONE_TEAM", false, {{QStringLiteral("Team"), team}});
    const bool proHall = hasRow("GET_NFL_HALL_OF_FAME_ONE_TEAM", false, {{QStringLiteral("Team"), team}});
    for (int i = 0; i < 10; ++i) {
        const MiscButton &b = kMisc[i];
        bool enabled = true;
        if (i == kHallOfFameButton) {
            enabled = collegeHall || proHall;
        } else if (i == 5) {
            // The two award queries know the team by different names: the first by its full name,
            // the second by the name looked up from its ID. The second is run just when the first
            // finds no row.
            QString school;
            skipFailedRead([&] { school = c::Get_School_Name(m_Window->TeamID); });
            enabled = hasRow("TEAM_AWARD_WINNERS", false, {{QStringLiteral("teamname"), team}}) ||
                      hasRow("GET_TALBROOK_RUNNERUPS_BY_TEAM", false, {{QStringLiteral("Team"), school}});
        } else if (i == 9) {
            // This query takes a range of conference numbers besides the team, so it cannot share
            // the one-parameter branch below.
            enabled = hasRow(b.query, b.historic,
                             {{QLatin1String(b.parameter), team},
                              {QStringLiteral("LowerConfID"), 10},
                              {QStringLiteral("UpperConfID"), 200}});
        } else if (b.query) {
            // Rows that reach this point without a query, such as the coaches' button, keep the
            // enabled state they started with.
            enabled = hasRow(b.query, b.historic, {{QLatin1String(b.parameter), team}});
        }
        tbrMisc[size_t(i)]->buttons().item(1).setEnabled(enabled);
        lblMisc[size_t(i)]->setEnabled(enabled);
    }
    c::mainWindow().setMenuItemEnabled(QStringLiteral("mnuDataSubHallofFameSub"), 0, collegeHall);
    c::mainWindow().setMenuItemEnabled(QStringLiteral("mnuDataSubHallofFameSub"), 1, proHall);
}

void HistoryPane::tbrMisc_ButtonClick(int index)
{
    c::Play_Sound(9, 0);
    // Left before the team filter is set below, since hallOfFameDropDown sets it itself.
    if (index == kHallOfFameButton) {
        hallOfFameDropDown();
        return;
    }
    // The windows are opened by name with no argument, so the team is handed over in this global,
    // which must be set before any of them opens.
    c::g_FilterTeamName = m_Window->TeamFullName;
    switch (index) {
    case 0: {
        // The team's titles: the window reads its tag "0" when it loads.
        QPointer<QWidget> window = c::createWindow(QStringLiteral("frmTeamNationalChampions"));
        if (auto *dialog = qobject_cast<QDialog *>(window.data())) {
            dialog->setProperty("Tag", QStringLiteral("0"));
            platform::showModal(dialog);
        }
        // The QPointer turns null if the dialog was destroyed while it was open, and deleting null
        // does nothing, so the window is not deleted twice. A window that is not a QDialog is
        // deleted here without being shown.
        delete window.data();
        return;
    }
    case 1:
        c::Show_Window(QStringLiteral("frmTeamPolls"));
        return;
    case 2:
        c::Show_Window(QStringLiteral("frmTeamBowls"));
        return;
    case 3:
        c::Show_Window(QStringLiteral("frmTeamCoaches"));
        return;
    case 5:
        c::Show_Window(QStringLiteral("frmTeamAwardWinners"));
        return;
    case 6:
    case 7:
        // Two buttons share one window: 6 gives type 0, the consensus teams, and 7 gives type 1,
        // the academic ones. The type must be set before the window opens.
        c::g_AllAmericansType = index - 6;
        c::Show_Window(QStringLiteral("frmAllAmericans"));
        return;
    case 8:
        c::Show_Window(QStringLiteral("frmTeamNFLDrafts"));
        return;
    case 9:
        c::g_CoachesAlumniMode = -1;
        c::Show_Window(QStringLiteral("frmCoaches"));
        return;
    default:
        return;
    }
}

void HistoryPane::hallOfFameDropDown()
{
    // The team filter has to be in place before the menu opens, because exec returns only once the
    // menu has closed.
    c::g_FilterTeamName = m_Window->TeamFullName;
    QMenu *menu = c::mainWindow().popupMenu(QStringLiteral("mnuDataSubHallofFame"));
    platform::ToolBar *bar = tbrMisc[kHallOfFameButton];
    if (menu)
        menu->exec(bar->mapToGlobal(QPoint(platform::twipsToPixelsX(130), bar->height())));
    // Runs after the menu has closed, and repaints the button it dropped from.
    bar->update();
}

} // namespace vtx::teamproperties
