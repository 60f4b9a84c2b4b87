// Every registered window and every Team Properties tab opened with the sample datafiles at its first-run
// size, after a first start of the program, on screens of 1024 x 768 and 1280 x 960, under each set of
// fonts a desktop may have (each set a test suite of its own, so they run side by side): the whole window,
// frame included, lies in the work area where it is placed; no shown label, button, check box or radio
// button cuts its text; no list cuts a caption or a cell, needs a sideways scroll bar or hides its one
// row, and a stretched column ends at the list's edge; no toolbar hides a button in its overflow or past
// its window's edge; every picture fits its box; no two parts lie on one another; and the lists whose rows
// the window's layout fixes show them all. Once more over datafiles with 10,000-character texts: every
// window lies in the work area and keeps the size it opened at, and a label that cuts its text short shows
// "..." and holds the whole text in its tool tip.
#include "core/GameTime.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/TeamPicker.h"
#include "history/NationalChampions.h"
#include "history/frmOfficialSignals.h"
#include "mainwindow/OpenMainWindow.h"
#include "matchups/frmHypotheticalMatchup.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListFill.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramFont.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/Twips.h"
#include "support/StartupFixture.h"
#include "windows/EveryWindow.h"
#include "windows/FontSets.h"
#include "windows/LabelChecks.h"
#include "windows/LongTextChecks.h"
#include "windows/OverlapChecks.h"
#include "windows/WindowSamples.h"
#include "windows/WindowPlaces.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimeZone>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <set>

using namespace vtx;

namespace {

using test::Sample;
using test::samples;
using test::startTheProgram;
using test::stopTheProgram;

// The screens every window is tried on, under each set of fonts.
const QSize kScreens[] = {{1024, 768}, {1280, 960}};

struct FitRun {
    QSize screen;
    const test::FontSet *fonts;
    bool longTexts = false; // over datafiles with 10,000-character texts
    int dpi = 96;           // the desktop's text size: 120 at 125%, 144 at 150%
    // The desktop scales the program's pixels by its text size, as an X desktop's Xft.dpi does, where the
    // unscaled runs take only the fonts and twips at that size.
    bool scaled = false;
};

std::vector<FitRun> runsUnder(const test::FontSet &fonts)
{
    std::vector<FitRun> runs;
    for (const QSize &screen : kScreens)
        runs.push_back({screen, &fonts});
    return runs;
}

// Once more over datafiles with long texts: every window inside the screen, nothing cut without "..."
// and the whole text in its tool tip.
std::vector<FitRun> longTextRuns()
{
    std::vector<FitRun> runs;
    for (const QSize &screen : kScreens)
        runs.push_back({screen, &test::dejaVuFonts(), true});
    return runs;
}

// Once more on desktops with larger text, on the screens that come with them: 125% on a 1366 x 768 laptop,
// 150% on a 1920 x 1080 one.
std::vector<FitRun> largerTextRuns()
{
    return {{{1366, 768}, &test::dejaVuFonts(), false, 120},
            {{1920, 1080}, &test::dejaVuFonts(), false, 144},
            {{1366, 768}, &test::dejaVuFonts(), false, 120, true},
            {{1600, 900}, &test::dejaVuFonts(), false, 132, true}};
}

// Windows whose own column widths cannot fit a 1024 x 768 screen: their lists scroll sideways there.
const std::set<QString> kScrollingWindows = {
    // Both champions side by side: 17,798 twips of columns, 16,828 without the stretched Year column.
    "frmChampions",
    // The last game's column alone is 8,078 and 8,678 twips: 19,350 and 19,227 twips of columns in all, where
    // a 1024-pixel screen is 15,360 twips wide.
    "frmTeamVsConferences",
    "frmConferenceVsConferences",
};

// Windows still cutting something, with the fault each still shows: reported, not failed, until mended.
// The table shrinks as each window is mended; a window that fits again is named in the output.
const std::map<QString, const char *> kKnownCuts = {};

// Windows still showing a long datafile text whole in a label of fixed place or size, or growing past the
// screen with it, by sample: reported, not failed, until mended.
const std::map<std::pair<QString, QString>, const char *> kKnownLongTextCuts = {};

// Windows still cutting something, or past the screen, on desktops with larger text, by the screen's dots an
// inch: reported, not failed, until mended.
const std::map<std::pair<int, QString>, const char *> kKnownLargerTextCuts = {};

// Windows that change size after they open, by sample, with the cause: reported, not failed, until mended.
const std::map<std::pair<QString, QString>, const char *> kKnownResizes = {};

// Parts that others lie over by design, by window: the chart's export and wallpaper strips stand over its
// bottom edge, below its axis.
const std::map<QString, QStringList> kLaidOver = {
    {"frmGraphics", {"cfxGraph"}},
};

// Windows (with the sample shown) whose parts still lie on one another: reported, not failed, until mended.
const std::map<std::pair<QString, QString>, const char *> kKnownOverlaps = {};

// Lists whose rows the window's layout fixes: each shows at least `rows` rows (every row it holds for
// kEveryRow) and is at least `twips` high. A sample of nullptr means every sample of the window.
constexpr int kEveryRow = -1;
struct DesignedRows {
    const char *window;
    const char *what;
    const char *list;
    int rows;
    int twips;
};
const DesignedRows kDesignedRows[] = {
    // A fixed table of every conference (and the team's "[Other]" and TOTALS rows).
    {"frmConferenceVsConferences", nullptr, "lsvMain", kEveryRow, 0},
    {"frmTeamVsConferences", nullptr, "lsvMain", kEveryRow, 0},
    // A bowl's games, 20 rows; the defunct window's list 4,520 twips high.
    {"frmBowls", "the Rose Bowl", "lsvMain", 20, 0},
    {"frmBowls", "the defunct Bluebonnet Bowl", "lsvMain", 20, 4520},
    // With the top player award's voting shown: the winners 1,790 twips high, the top 10 of the vote whole.
    {"frmAwards", nullptr, "lsvMain", 0, 1790},
    {"frmAwards", "the top player award, 2006 vote", "lsvVoting", kEveryRow, 0},
    // A season's standings, 3,555 twips high with the small team icons.
    {"frmStandings", nullptr, "lsvMain", 0, 3555},
    // A season's 13 regular-season games and 3 bowl games without a scroll bar.
    {"frmTeamProperties", "West Virginia, History tab", "lsvResults0", 13, 0},
    {"frmTeamProperties", "West Virginia, History tab", "lsvResults1", 3, 0},
    // A poll's Top 25 without scrolling.
    {"frmCurrentPolls", nullptr, "lsvMain", 25, 0},
    // The past meetings under this season's one game: 15 rows.
    {"frmHistoricMatchups", nullptr, "lsvMain(1)", 15, 0},
};

// The designed lists of a shown window that show fewer rows than designed.
QStringList shortLists(QWidget *window, const QString &name, const QString &what)
{
    QStringList found;
    for (const DesignedRows &d : kDesignedRows) {
        if (name != QLatin1String(d.window) || (d.what && what != QLatin1String(d.what)))
            continue;
        auto *list = window->findChild<platform::ListView *>(QLatin1String(d.list));
        if (!list || !list->isVisible()) {
            found << QStringLiteral("%1 is not shown").arg(QLatin1String(d.list));
            continue;
        }
        const int count = list->model()->rowCount();
        const int row = count > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height() + 2;
        const int wanted = d.rows == kEveryRow ? count : d.rows;
        const int shows = list->viewport()->height() / std::max(row, 1);
        if (shows < wanted)
            found << QStringLiteral("%1 shows %2 of its %3 designed rows (%4-pixel rows in %5 pixels)")
                         .arg(QLatin1String(d.list))
                         .arg(shows)
                         .arg(wanted)
                         .arg(row)
                         .arg(list->viewport()->height());
        if (d.twips > 0 && list->height() < platform::twipsToPixelsY(d.twips))
            found << QStringLiteral("%1 is %2 pixels high, designed %3 twips (%4 pixels)")
                         .arg(QLatin1String(d.list))
                         .arg(list->height())
                         .arg(d.twips)
                         .arg(platform::twipsToPixelsY(d.twips));
    }
    return found;
}

// The team's row of the window's list chosen with a click, the list holding the focus.
void chooseTeamRow(QWidget *window, int team)
{
    auto *list = window->findChild<platform::ListView *>(QStringLiteral("lsvMain"));
    ASSERT_NE(list, nullptr);
    QApplication::setActiveWindow(window);
    list->setFocus();
    for (const platform::ListItem &item : list->listItems())
        if (item.tag() == QString::number(team)) {
            list->setSelectedItem(item);
            emit list->itemClick(item);
            return;
        }
    FAIL() << "no row of team " << team;
}

using test::settle;

// Team Properties opening at one tab, as the sticky-tab option opens it; the option is off again at the
// window's next sample without a tab.
void showTeamPropertiesTab(int team, int tab)
{
    core::g_PropertiesTeamID = team;
    core::g_CurrentTeamID = team;
    core::Write_Setting(QStringLiteral("Options"), QStringLiteral("StickyTabs"), QStringLiteral("1"));
    core::Write_Setting(QStringLiteral("Options"), QStringLiteral("TeamPropertiesTab"), QString::number(tab));
}

} // namespace

namespace vtx::test {

const std::vector<Sample> &samples()
{
    static const std::vector<Sample> s = {
        {"frmTeamProperties", "West Virginia",
         [] {
             core::g_PropertiesTeamID = 768;
             core::g_CurrentTeamID = 768;
         }},
        {"frmTeamProperties", "West Virginia, Team Info tab", [] { showTeamPropertiesTab(768, 2); }},
        {"frmTeamProperties", "West Virginia, Roster tab", [] { showTeamPropertiesTab(768, 3); }},
        {"frmTeamProperties", "West Virginia, Statistics tab", [] { showTeamPropertiesTab(768, 4); }},
        {"frmTeamProperties", "West Virginia, Future Schedules tab", [] { showTeamPropertiesTab(768, 8); }},
        {"frmTeamProperties", "West Virginia, School Info tab", [] { showTeamPropertiesTab(768, 6); }},
        {"frmTeamProperties", "West Virginia, Contacts and Radio tab", [] { showTeamPropertiesTab(768, 7); }},
        {"frmTeamProperties", "West Virginia, History tab", [] { showTeamPropertiesTab(768, 5); }},
        {"frmTeamProperties", "West Virginia, User Notes tab", [] { showTeamPropertiesTab(768, 9); }},
        {"frmTeamProperties", "West Virginia, every tab shown in turn", [] { showTeamPropertiesTab(768, 1); },
         [](QWidget *w) {
             auto *tabs = w->findChild<QTabBar *>(QStringLiteral("tabProperties"));
             ASSERT_NE(tabs, nullptr);
             for (int tab = 0; tab < tabs->count(); ++tab) {
                 tabs->setCurrentIndex(tab);
                 settle();
             }
         }},
        {"frmThisWeeksGames", "November 10, 2007", [] {}},
        {"frmTVSchedule", "November 10, 2007", [] {}},
        {"frmStatMonsterTeam", "this season", [] { core::g_StatMonsterHistoric = 0; }},
        {"frmStatMonsterTeam", "2006 final", [] { core::g_StatMonsterHistoric = 1; }},
        {"frmStatMonsterIndividual", "this season", [] { core::g_StatMonsterHistoric = 0; }},
        {"frmHistoricTeamStatsLeaders", "West Virginia, 2004",
         [] {
             core::g_HistoricStatsLeadersTeamID = 768;
             core::g_HistoricStatsLeadersYear = 2004;
         }},
        {"frmTeamStatsLeaders", "West Virginia", [] { core::g_ReturningLeadersTeamID = 768; }},
        {"frmMatchup", "North Carolina at Florida State",
         [] {
             core::g_HypotheticalMatchup = 0;
             core::g_MatchupTeamID = 234;
             core::g_MatchupOpponentID = 457;
             core::g_MatchupGameDate = QStringLiteral("11/16/2007 7:30 PM");
         }},
        // Kick-offs in a zone of a long name: the notes under the last meeting take a line more.
        {"frmMatchup", "North Carolina at Florida State, in Australian Central Western time",
         [] {
             core::g_HypotheticalMatchup = 0;
             core::g_MatchupTeamID = 234;
             core::g_MatchupOpponentID = 457;
             core::g_MatchupGameDate = QStringLiteral("11/16/2007 7:30 PM");
             core::g_ShowMyTimes = -1;
             core::setUserTimeZone(QTimeZone("Australia/Eucla"));
         },
         [](QWidget *) {
             core::g_ShowMyTimes = 0;
             core::resetUserTimeZone();
         }},
        {"frmMatchup", "Texas A&M and Florida State at a neutral site, hypothetical",
         [] {
             core::g_HypotheticalMatchup = 1;
             core::g_HypotheticalSite = 2;
             core::g_MatchupTeamID = 697;
             core::g_MatchupOpponentID = 234;
             core::g_MatchupGameDate.clear();
         }},
        {"frmAllTime", "all conferences",
         [] {
             core::g_HypotheticalMatchup = 0;
             core::g_CurrentConferenceID = 0;
         }},
        {"frmHistoricMatchups", "Mississippi State vs. Georgia Tech",
         [] { core::g_HistoricMatchupPair = QStringLiteral("Georgia Tech|Mississippi State||"); }},
        {"frmMoreStats", "North Carolina and Florida State",
         [] {
             core::g_LeftColumnTeamID = 457;
             core::g_RightColumnTeamID = 234;
         }},
        {"frmMoreStats", "Oregon State and Alabama (four-letter abbreviations)",
         [] {
             core::g_LeftColumnTeamID = 528;
             core::g_RightColumnTeamID = 8;
         }},
        {"frmHypotheticalMatchup", "North Carolina", [] { core::g_CurrentTeamID = 457; }},
        {"frmHypotheticalMatchup", "North Carolina at Florida State, a scheduled game",
         [] { core::g_CurrentTeamID = 457; },
         [](QWidget *w) { static_cast<matchups::frmHypotheticalMatchup *>(w)->pkrTeams->setTeamId(1, 234); }},
        {"frmStadiums", "every team", [] {}},
        {"frmStadiums", "West Virginia chosen", [] {}, [](QWidget *w) { chooseTeamRow(w, 768); }},
        {"frmOfficialSignals", "the first signal", [] {}},
        // The dance puts the other uses and the buttons away; judged while it runs.
        {"frmOfficialSignals", "during the dance", [] {},
         [](QWidget *w) {
             auto *signals_ = static_cast<history::frmOfficialSignals *>(w);
             for (int i = 0; i < 5; ++i)
                 signals_->pictureDoubleClicked();
             platform::MessageBox::setNextAnswers({platform::MessageBox::Yes});
             signals_->navigate(QStringLiteral("movenext"));
             ASSERT_TRUE(signals_->dancing());
         }},
        {"frmKickwire", "the newest issue", [] {}},
        {"frmStandings", "ACC from its Atlantic division", [] { core::g_CurrentConferenceID = 11; }},
        // Its footnote runs to three lines for that season, and the window keeps its size.
        {"frmStandings", "Big East, then 1992 chosen", [] { core::g_CurrentConferenceID = 40; },
         [](QWidget *w) {
             auto *year = w->findChild<QLineEdit *>(QStringLiteral("txtYear"));
             ASSERT_NE(year, nullptr);
             year->setText(QStringLiteral("1992"));
         }},
        {"frmPollsters", "AP voters, 2006",
         [] {
             core::g_PollstersPollID = 0;
             core::g_PollstersYear = 2006;
         }},
        {"frmBCS", "latest week", [] { core::g_BCSYear = 0; }},
        {"frmCurrentPolls", "AP poll, current week", [] {}},
        {"frmConferenceCompositeSchedule", "Big East", [] { core::g_CurrentConferenceID = 40; }},
        {"frmConferenceCompositeSchedule", "Big 12 with its divisions", [] { core::g_CurrentConferenceID = 30; }},
        {"frmSportsPage", "November 10, 2007", [] {}},
        {"frmConferenceChamps", "ACC", [] { core::g_CurrentConferenceID = 10; }},
        {"frmChampions", "every season", [] {}},
        {"frmConferenceNationalChampions", "Big 12", [] { history::g_NationalChampsConferenceID = 30; }},
        {"frmTeamNationalChampions", "Texas", [] { core::g_FilterTeamName = QStringLiteral("Texas"); }},
        {"frmTeamVsConferences", "West Virginia", [] { core::g_VsConferencesTeamID = 768; }},
        {"frmConferenceVsConferences", "Big East", [] { core::g_CurrentConferenceID = 40; }},
        {"frmConferences", "Big 12 from its North division", [] { core::g_CurrentConferenceID = 31; }},
        {"frmBowls", "the Rose Bowl",
         [] {
             core::g_SelectedBowlID = 26;
             core::g_BowlsDefunctMode = 0;
         }},
        {"frmBowls", "the defunct Bluebonnet Bowl",
         [] {
             core::g_SelectedBowlID = 101;
             core::g_BowlsDefunctMode = 1;
         }},
        {"frmBowlLineup", "2007-08", [] {}},
        {"frmTeamBowls", "Texas", [] { core::g_FilterTeamName = QStringLiteral("Texas"); }},
        {"frmBoxScore", "a box score", [] { core::g_ViewerDocKind = 2; }},
        {"frmOptions", "", [] {}},
        {"frmMessage", "", [] {}},
        {"frmSplash", "", [] {}},
        {"frmAbout", "", [] {}},
        {"frmTipoftheDay", "", [] {}},
        {"frmFind", "", [] {}},
        {"frmAwards", "the top player award, 2006 vote",
         [] {
             core::g_SelectedAwardID = 1;
             core::g_SelectedAwardYear = 2006;
         }},
        // An award without a vote takes the room the top player award's vote takes, and its facts the room
        // the top player award's take, long or short.
        {"frmAwards", "the top player award, then another chosen",
         [] {
             core::g_SelectedAwardID = 1;
             core::g_SelectedAwardYear = 0;
         },
         [](QWidget *w) {
             auto *awards = w->findChild<QComboBox *>(QStringLiteral("cboAwards"));
             ASSERT_NE(awards, nullptr);
             awards->setCurrentIndex(awards->findText(QStringLiteral("Hadleigh")));
         }},
        {"frmTeamAwardWinners", "West Virginia", [] { core::g_FilterTeamName = QStringLiteral("West Virginia"); }},
        {"frmHallofFame", "all members", [] { core::g_HOFFromTeam = 0; }},
        {"frmHallofFame", "West Virginia",
         [] {
             core::g_HOFFromTeam = -1;
             core::g_FilterTeamName = QStringLiteral("West Virginia");
         }},
        {"frmNFLHallofFame", "all members", [] { core::g_NFLHOFFromTeam = 0; }},
        {"frmCoaches", "head coaches", [] { core::g_CoachesAlumniMode = 0; }},
        {"frmCoaches", "West Virginia chosen, its coordinators shown", [] { core::g_CoachesAlumniMode = 0; },
         [](QWidget *w) { chooseTeamRow(w, 768); }},
        {"frmCoaches", "West Virginia alumni",
         [] {
             core::g_CoachesAlumniMode = -1;
             core::g_FilterTeamName = QStringLiteral("West Virginia");
         }},
        {"frmTeamCoaches", "West Virginia", [] { core::g_FilterTeamName = QStringLiteral("West Virginia"); }},
        {"frmTeamCoachingStaff", "West Virginia", [] { core::g_FilterTeamName = QStringLiteral("West Virginia"); }},
        {"frmDrafts", "the latest draft", [] {}},
        {"frmTeamNFLDrafts", "West Virginia", [] { core::g_FilterTeamName = QStringLiteral("West Virginia"); }},
        {"frmGraphics", "Big East", [] { core::g_CurrentConferenceID = 40; }},
        {"frmStatMonsterTeamHistoric", "scoring offense", [] {}},
        {"frmStatMonsterDivision1ATrends", "points per game", [] {}},
        {"frmCountdown", "West Virginia against Pittsburgh", [] {}},
        {"frmHistoricPolls", "the latest season", [] {}},
        {"frmTeamPolls", "West Virginia", [] { core::g_FilterTeamName = QStringLiteral("West Virginia"); }},
        {"frmTheYearThatWas", "the newest season", [] { core::g_YearThatWasYear = 0; }},
        {"frmRatings", "the program's own system, latest season", [] {}},
        {"frmAcademicallyAdjustedPoll", "every team", [] {}},
        {"frmAllAmericans", "consensus, latest season",
         [] {
             core::g_FilterTeamName.clear();
             core::g_AllAmericansType = 0;
         }},
        {"frmAllAmericans", "academic, latest season",
         [] {
             core::g_FilterTeamName.clear();
             core::g_AllAmericansType = 1;
         }},
        {"frmAllAmericans", "consensus, West Virginia",
         [] {
             core::g_FilterTeamName = QStringLiteral("West Virginia");
             core::g_AllAmericansType = 0;
         }},
        {"frmStudentAthletes", "every school", [] {}},
        {"frmStudentAthletes", "with its notes shown", [] {},
         [](QWidget *w) {
             auto *notes = w->findChild<QCheckBox *>(QStringLiteral("chkNotes"));
             ASSERT_NE(notes, nullptr);
             notes->click();
         }},
        {"frmProbation", "cases in force on the sample's Saturday", [] {}},
    };
    return s;
}

} // namespace vtx::test

namespace {

int textMargin(const QWidget *view)
{
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

// The captions and cells of one list that do not fit their columns, as "column: text" lines.
QStringList cutTexts(platform::ListView *list)
{
    QStringList cut;
    QHeaderView *header = list->header();
    QAbstractItemModel *model = list->model();
    const QFontMetrics headerFont(header->font());
    const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int cellMargin = textMargin(list);
    for (int c = 0; c < model->columnCount(); ++c) {
        const int width = header->sectionSize(c);
        if (header->isSectionHidden(c) || width == 0)
            continue;
        const platform::ColumnHeader column = list->columnHeaders().item(c + 1);
        int room = width - 2 * headerMargin;
        if (column.icon() > 0 && list->columnHeaderIcons())
            room -= list->columnHeaderIcons()->imageSize().width() + 4;
        const QString caption = column.text();
        if (headerFont.horizontalAdvance(caption) > room)
            cut << QStringLiteral("caption %1: \"%2\" needs %3 of %4 pixels")
                       .arg(c + 1)
                       .arg(caption)
                       .arg(headerFont.horizontalAdvance(caption))
                       .arg(room);
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex i = model->index(r, c);
            const QString text = i.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            QFont font = list->font();
            if (const QVariant f = i.data(Qt::FontRole); f.isValid())
                font = f.value<QFont>().resolve(list->font());
            int cellRoom = width - 2 * cellMargin;
            if (!i.data(Qt::DecorationRole).isNull())
                cellRoom -= list->iconSize().width() + cellMargin;
            const int needs = QFontMetrics(font).horizontalAdvance(text);
            if (needs > cellRoom)
                cut << QStringLiteral("row %1 column %2: \"%3\" needs %4 of %5 pixels")
                           .arg(r + 1)
                           .arg(c + 1)
                           .arg(text)
                           .arg(needs)
                           .arg(cellRoom);
        }
    }
    return cut;
}

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

// A part of a shown widget lies outside one of its parents or its window and is cut off there, out of
// reach. Inside a scroll area's content the user scrolls to it where the area has a scroll bar each way
// its content is larger than its view; inside a list or a text box, the list's or text's own scrolling
// shows it in turn.
bool clippedByParents(const QWidget *w, const QRect &rect)
{
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget()) {
        const QWidget *parent = p->parentWidget();
        const auto *area = qobject_cast<const QAbstractScrollArea *>(parent ? parent->parentWidget() : nullptr);
        if (area && !qobject_cast<const QScrollArea *>(area))
            return false;
    }
    const QWidget *window = w->window();
    return test::overlap::reachableInWindow(w, rect, window) != rect.translated(w->mapTo(window, QPoint(0, 0)));
}

// The text of a label or button that its box cuts short.
QStringList cutLabelsAndButtons(QWidget *window, bool longTexts)
{
    QStringList cut;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->width() == 0)
            continue;
        // A long text drawn short with "...": its tool tip is checked for the whole of it.
        if (longTexts && test::drawnCutShort(label))
            continue;
        const QRect room = test::overlap::labelRoom(label);
        QSize needs = test::overlap::labelTextSize(label, room);
        // Plain words wrapped in the label's width need only its height; over long texts a word wider than
        // the label would run on past its edge.
        if (label->wordWrap() && !test::overlap::labelIsRich(label) && !longTexts)
            needs.setWidth(0);
        const int indent = label->indent() > 0 ? label->indent() : 0;
        // Where the text is drawn: a label's box may run on under its neighbours or past its parent's
        // edge (a coloured band), and only its text has to be in sight.
        const QSize drawn(label->wordWrap() ? room.width() : std::min(needs.width() + indent, room.width()),
                          std::min(needs.height(), room.height()));
        const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(), drawn, room);
        if (needs.width() + indent > room.width() || needs.height() > room.height() || clippedByParents(label, text))
            cut << QStringLiteral("%1 \"%2\" needs %3 x %4 pixels, has %5 x %6 at %7,%8")
                       .arg(describe(label), label->text().left(60))
                       .arg(needs.width() + indent)
                       .arg(needs.height())
                       .arg(room.width())
                       .arg(room.height())
                       .arg(label->x())
                       .arg(label->y());
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty() || qobject_cast<QToolButton *>(button))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<QPushButton *>(button))
            continue;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const QFontMetrics metrics = button->fontMetrics();
        int width = metrics.size(Qt::TextShowMnemonic, button->text()).width();
        if (!button->icon().isNull())
            width += button->iconSize().width() + 4;
        const int height = metrics.size(Qt::TextShowMnemonic, button->text()).height();
        if (width > room.width() || height > room.height() || clippedByParents(button, button->rect()))
            cut << QStringLiteral("%1 \"%2\" needs %3 x %4 pixels, has %5 x %6 at %7,%8")
                       .arg(describe(button), button->text())
                       .arg(width)
                       .arg(height)
                       .arg(room.width())
                       .arg(room.height())
                       .arg(button->x())
                       .arg(button->y());
    }
    return cut;
}

// A list whose columns do not fit its width, that hides its one row, or whose stretched column stops
// short of its edge or runs past it.
QStringList listMisfits(platform::ListView *list, bool mayScroll)
{
    QStringList found;
    QHeaderView *header = list->header();
    int columns = 0;
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c))
            columns += header->sectionSize(c);
    const int room = list->viewport()->width();
    if (!mayScroll && list->horizontalScrollBar()->isVisible())
        found << QStringLiteral("columns of %1 pixels in a list %2 pixels wide").arg(columns).arg(room);
    if (list->model()->rowCount() > 0) {
        const QRect first = list->visualRect(list->model()->index(0, 0));
        if (first.height() > list->viewport()->height())
            found << QStringLiteral("its first row (%1 pixels) is hidden in %2 pixels")
                         .arg(first.height())
                         .arg(list->viewport()->height());
    }
    if (platform::fillColumn(list) > 0 && columns != room && !(mayScroll && columns > room))
        found << QStringLiteral("stretched column %1 ends at %2 in a list %3 pixels wide%4")
                     .arg(platform::fillColumn(list))
                     .arg(columns)
                     .arg(room)
                     .arg(list->verticalScrollBar()->isVisible() ? QStringLiteral(" with a scroll bar") : QString());
    return found;
}

// What does not fit in a shown window; over long texts, list cells are cut short by design.
QStringList misfits(QWidget *window, bool mayScroll, bool longTexts = false)
{
    QStringList found;
    const QRect area = *platform::workArea();
    // A window is moved by its frame's corner; without a window manager the frame it would get is counted
    // from there.
    const QRect frame = test::frameOrMargins(window);
    if (!area.contains(frame)) {
        found << test::outsideText(frame, area);
        // Name the widest and tallest shown parts, to say where the size comes from.
        QList<QWidget *> parts = window->findChildren<QWidget *>();
        parts.removeIf([](QWidget *w) { return !w->isVisible(); });
        const bool wide = frame.width() > area.width();
        std::sort(parts.begin(), parts.end(), [wide](QWidget *a, QWidget *b) {
            return wide ? a->width() > b->width() : a->height() > b->height();
        });
        for (qsizetype i = 0; i < std::min<qsizetype>(parts.size(), 8); ++i)
            found << QStringLiteral("  %1 in %6: %2 x %3 (minimum %4 x %5)")
                         .arg(describe(parts[i]))
                         .arg(parts[i]->width())
                         .arg(parts[i]->height())
                         .arg(parts[i]->minimumSizeHint().width())
                         .arg(parts[i]->minimumSizeHint().height())
                         .arg(parts[i]->parentWidget() ? parts[i]->parentWidget()->objectName() : QString());
    }
    found << cutLabelsAndButtons(window, longTexts);
    if (longTexts)
        found << test::cutWithoutWholeText(window);
    for (platform::ListView *list : window->findChildren<platform::ListView *>()) {
        if (!list->isVisible())
            continue;
        for (const QString &cut :
             (longTexts ? QStringList() : cutTexts(list)) + listMisfits(list, mayScroll || longTexts))
            found << list->objectName() + QLatin1String(" ") + cut;
    }
    for (QToolBar *bar : window->findChildren<QToolBar *>()) {
        const auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        if (bar->isVisible() && more && more->isVisible())
            found << describe(bar) + QLatin1String(" hides buttons in its overflow");
    }
    for (QLabel *picture : window->findChildren<QLabel *>()) {
        const QPixmap pixmap = picture->pixmap();
        if (!picture->isVisible() || pixmap.isNull() || picture->hasScaledContents())
            continue;
        const QSize size = pixmap.deviceIndependentSize().toSize();
        if (size.width() > picture->contentsRect().width() || size.height() > picture->contentsRect().height())
            found << QStringLiteral("%1: a %2 x %3 picture in a %4 x %5 box")
                         .arg(describe(picture))
                         .arg(size.width())
                         .arg(size.height())
                         .arg(picture->contentsRect().width())
                         .arg(picture->contentsRect().height());
    }
    found << test::cutToolbarButtons(window);
    // Lists, boxes, charts and frames' titles as well as words and buttons: each within reach.
    found << test::outOfReach(window);
    found << test::labelsRunTogether(window);
    return found;
}

// Set in the program run for one screen size.
constexpr char kScreenRun[] = "VTX_WINDOW_FIT_SCREEN";

// The screen's size in its own pixels: a desktop that scales the program's pixels shows it smaller, to a
// pixel of the program's.
bool onScreen(const QSize &size)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const qreal ratio = screen->devicePixelRatio();
    return std::abs(screen->size().width() * ratio - size.width()) < ratio &&
           std::abs(screen->size().height() * ratio - size.height()) < ratio;
}

QString screenName(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString runName(const FitRun &run)
{
    return QLatin1String(run.fonts->name) + QLatin1Char('/') + screenName(run.screen) +
           (run.longTexts ? QStringLiteral("/long texts") : QString()) +
           (run.dpi != 96 ? QStringLiteral("/%1 dpi").arg(run.dpi) : QString()) +
           (run.scaled ? QStringLiteral(" scaled") : QString());
}

} // namespace

namespace vtx::test {

// The events of a window's first showing done, its views' delayed layouts among them.
// Events a pass posts (a list's delayed layout, a scroll bar shown or hidden) are handled in the next
// pass, so a busy machine where one pass outlasts the wait still gets several.
void settle()
{
    QElapsedTimer time;
    time.start();
    for (int pass = 0; pass < 8 || time.elapsed() < 60; ++pass)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A picture button without its picture would show its words, and a list cell without its icon has more room.
void startTheProgram(std::unique_ptr<test::ProgramFolder> &folder, bool longTexts, bool withSplash,
                     const std::function<void()> &beforeStart)
{
    // In the program's own style and font, as the program starts (each run is a program of its own).
    platform::applyProgramStyle();
    QApplication::setFont(platform::programFont());
    test::registerEveryWindow();
    folder = std::make_unique<test::ProgramFolder>();
    if (longTexts)
        test::makeDatafilesHostile(folder->dataPath());
    const QDir built(test::builtProgramDir() + QLatin1String("/System"));
    const QStringList pictures = built.entryList({QStringLiteral("*.png")}, QDir::Files);
    ASSERT_FALSE(pictures.isEmpty()) << "the build drew no pictures";
    for (const QString &picture : pictures)
        QFile::copy(built.filePath(picture), folder->path() + QLatin1String("/System/") + picture);
    if (beforeStart)
        beforeStart();
    core::setCommandLine(withSplash ? QString() : QStringLiteral("/e"));
    core::Main();
}

// The program closed, and the test program's clock and font as they were before it started.
void stopTheProgram(const QFont &desktopFont)
{
    test::closeProgram();
    core::setPresentMoment(QDateTime());
    QApplication::setFont(desktopFont);
}

} // namespace vtx::test

namespace {

class WindowFitTest : public test::StartupTest, public ::testing::WithParamInterface<FitRun> {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        if (qEnvironmentVariable(kScreenRun) != runName(GetParam()) || !onScreen(GetParam().screen))
            return; // the run on a screen of this size under these fonts does the work
        m_started = true;
        startTheProgram(m_folder, GetParam().longTexts);
    }
    void TearDown() override
    {
        if (m_started)
            stopTheProgram(m_desktopFont);
        StartupTest::TearDown();
        m_folder.reset();
    }

    // This test once more in a program of its own on an offscreen screen of the wanted size, without a
    // window manager's frame (the windows count the frame one would add), with only the run's fonts.
    void runOnScreen(const FitRun &fitRun)
    {
        const QSize size = fitRun.screen;
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QString missing;
        const QString fonts = test::writeFontConfig(*fitRun.fonts, folder.path(), &missing);
        if (fonts.isEmpty() && !missing.isEmpty())
            GTEST_SKIP() << "Not tried under the fonts " << fitRun.fonts->name << ": " << qPrintable(missing);
        ASSERT_FALSE(fonts.isEmpty()) << "no fontconfig file could be written";
        const QString config = test::writeScreenConfig(folder.path(), size, fitRun.dpi);
        ASSERT_FALSE(config.isEmpty()) << "no screen file could be written";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String("offscreen:configfile=") + config);
        environment.insert(QLatin1String(kScreenRun), runName(fitRun));
        // Larger text as a desktop sets it: fonts and twips at the screen's dots an inch, nothing scaled.
        if (fitRun.dpi != 96 && !fitRun.scaled)
            environment.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), fonts);
        const QString output = test::runThisTestAgain(environment);
        // The known cuts the run reported, shown here too: they are not failures, but still to be mended.
        bool reporting = false;
        for (const QString &line : output.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("[ KNOWN")) || line.startsWith(QLatin1String("[ FITS")) ||
                line.startsWith(QLatin1String("[ SLOWEST")))
                reporting = true;
            else if (!line.startsWith(QLatin1String("  ")))
                reporting = false;
            if (reporting)
                std::cout << qPrintable(line) << std::endl;
        }
    }

    const QFont m_desktopFont = QApplication::font();
    std::unique_ptr<test::ProgramFolder> m_folder;
    bool m_started = false;
};

TEST_P(WindowFitTest, EveryWindowLiesWholeOnTheScreenWithNothingCut)
{
    if (!m_started) {
        // A run made for its screen that did not get it must not start another.
        ASSERT_TRUE(qEnvironmentVariableIsEmpty(kScreenRun)) << "the offscreen platform did not take the screen size";
        runOnScreen(GetParam());
        return;
    }
    QWidget *main = test::mainWindowWidget();
    ASSERT_NE(main, nullptr);
    main->show();
    QApplication::processEvents();
    QStringList mainMisfits = misfits(main, false, GetParam().longTexts) +
                              (GetParam().longTexts ? QStringList() : test::overlappingWidgets(main));
    if (GetParam().longTexts && !mainMisfits.isEmpty() &&
        kKnownLongTextCuts.count({QStringLiteral("frmMain"), QString()})) {
        std::cout << "[ KNOWN    ] frmMain over long texts ("
                  << kKnownLongTextCuts.at({QStringLiteral("frmMain"), QString()}) << "):\n  "
                  << qPrintable(mainMisfits.join(QLatin1String("\n  "))) << std::endl;
        mainMisfits.clear();
    }
    EXPECT_TRUE(mainMisfits.isEmpty()) << "frmMain:\n" << qPrintable(mainMisfits.join(QLatin1Char('\n')));

    // The sample season's Saturday, as the schedule windows are shown for it.
    test::setProgramDay(test::wall(2007, 11, 10));
    const bool longTexts = GetParam().longTexts;
    std::map<QString, int> opened;
    std::pair<double, QString> slowest{0, QString()};
    QSize teamPropertiesSize;
    for (const Sample &s : samples()) {
        const QString name = QLatin1String(s.window);
        if (!core::isWindowRegistered(name))
            continue;
        s.setUp();
        // Opened as a menu opens it, over the main window.
        main->activateWindow();
        QElapsedTimer time;
        time.start();
        std::unique_ptr<QWidget> window(core::createWindow(name));
        ASSERT_NE(window, nullptr) << s.window;
        window->show();
        QApplication::processEvents();
        slowest = std::max(slowest, {double(time.elapsed()),
                                     QLatin1String(s.window) + QLatin1String(" for ") + QLatin1String(s.what)});
        const QSize openedAt = window->size();
        settle();
        if (s.thenDo) {
            s.thenDo(window.get());
            settle();
        }
        QStringList found = misfits(window.get(), kScrollingWindows.count(name) > 0, longTexts);
        // A window keeps the size it opened at, over long texts too: its buttons stay where the user first saw
        // them whatever the rows chosen.
        if (window->size() != openedAt) {
            const QString resized = QStringLiteral("opened %1 x %2 pixels, then %3 x %4")
                                        .arg(openedAt.width())
                                        .arg(openedAt.height())
                                        .arg(window->width())
                                        .arg(window->height());
            if (const auto known = kKnownResizes.find({name, QLatin1String(s.what)}); known != kKnownResizes.end())
                std::cout << "[ KNOWN    ] " << s.window << " for " << s.what << " (" << known->second
                          << "): " << qPrintable(resized) << std::endl;
            else
                found << resized;
        }
        // Team Properties has one size whichever tab it opens on, over long texts too: its tabs share it.
        if (name == QLatin1String("frmTeamProperties")) {
            if (teamPropertiesSize.isEmpty())
                teamPropertiesSize = window->size();
            else if (window->size() != teamPropertiesSize)
                found << QStringLiteral("%1 x %2 pixels, where it opened on its first tab at %3 x %4")
                             .arg(window->width())
                             .arg(window->height())
                             .arg(teamPropertiesSize.width())
                             .arg(teamPropertiesSize.height());
        }
        // Rows of long texts are not the rows the lists are laid out for, nor the parts' places. A work area
        // shorter than the 768 pixels the windows are laid out for takes rows from the lists first.
        if (!longTexts && platform::workArea()->height() >= kScreens[0].height())
            found << shortLists(window.get(), name, QLatin1String(s.what));
        const QStringList overlaps =
            longTexts
                ? QStringList()
                : test::overlappingWidgets(window.get(), kLaidOver.count(name) ? kLaidOver.at(name) : QStringList());
        if (const auto known = kKnownOverlaps.find({name, QLatin1String(s.what)}); known != kKnownOverlaps.end()) {
            if (overlaps.isEmpty())
                std::cout << "[ FITS     ] " << s.window << " for " << s.what
                          << " has no parts on one another: take it out of the known overlaps" << std::endl;
            else
                std::cout << "[ KNOWN    ] " << s.window << " for " << s.what << " (" << known->second << "):\n  "
                          << qPrintable(overlaps.join(QLatin1String("\n  "))) << std::endl;
        } else {
            found << overlaps;
        }
        if (const auto known = kKnownLongTextCuts.find({name, QLatin1String(s.what)});
            longTexts && known != kKnownLongTextCuts.end()) {
            if (found.isEmpty())
                std::cout << "[ FITS     ] " << s.window << " for " << s.what
                          << " fits over long texts: take it out of the known long-text cuts" << std::endl;
            else
                std::cout << "[ KNOWN    ] " << s.window << " for " << s.what << " over long texts (" << known->second
                          << "):\n  " << qPrintable(found.join(QLatin1String("\n  "))) << std::endl;
            found.clear();
        }
        if (const auto known = kKnownLargerTextCuts.find({GetParam().dpi, name}); known != kKnownLargerTextCuts.end()) {
            if (found.isEmpty())
                std::cout << "[ FITS     ] " << s.window << " for " << s.what << " fits at " << GetParam().dpi
                          << " dpi: take it out of the known larger-text cuts" << std::endl;
            else
                std::cout << "[ KNOWN    ] " << s.window << " for " << s.what << " at " << GetParam().dpi << " dpi ("
                          << known->second << "):\n  " << qPrintable(found.join(QLatin1String("\n  "))) << std::endl;
            found.clear();
        }
        if (const auto known = kKnownCuts.find(name); known != kKnownCuts.end()) {
            if (found.isEmpty())
                std::cout << "[ FITS     ] " << s.window << " for " << s.what << " fits: take it out of the known cuts"
                          << std::endl;
            else
                std::cout << "[ KNOWN    ] " << s.window << " for " << s.what << " (" << known->second << "):\n  "
                          << qPrintable(found.join(QLatin1String("\n  "))) << std::endl;
            found.clear();
        }
        EXPECT_TRUE(found.isEmpty()) << s.window << " for " << s.what << " on " << qPrintable(runName(GetParam()))
                                     << ":\n"
                                     << qPrintable(found.join(QLatin1Char('\n')));
        test::expectLabelsShowTheirAmpersands(window.get(), s.window, s.what);
        ++opened[name];
    }
    // Measured, not judged here: bench_hostile_rows times the slowest over long texts.
    std::cout << "[ SLOWEST  ] " << qPrintable(slowest.second) << ": " << slowest.first << " ms to show" << std::endl;
    // A window registered later needs its sample here.
    for (const QString &name : core::registeredWindows())
        EXPECT_TRUE(name == QLatin1String("frmMain") || opened.count(name)) << qPrintable(name) << " has no sample";
}

std::string fitRunName(const ::testing::TestParamInfo<FitRun> &info)
{
    return (screenName(info.param.screen) +
            (info.param.dpi != 96 ? QStringLiteral("_%1dpi").arg(info.param.dpi) : QString()) +
            (info.param.scaled ? QStringLiteral("_scaled") : QString()))
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(DejaVu, WindowFitTest, ::testing::ValuesIn(runsUnder(test::dejaVuFonts())), fitRunName);
INSTANTIATE_TEST_SUITE_P(DejaVuAndLiberation, WindowFitTest, ::testing::ValuesIn(runsUnder(test::liberationFonts())),
                         fitRunName);
INSTANTIATE_TEST_SUITE_P(DejaVuAndURW, WindowFitTest, ::testing::ValuesIn(runsUnder(test::urwFonts())), fitRunName);
INSTANTIATE_TEST_SUITE_P(DejaVuLiberationAndNoto, WindowFitTest, ::testing::ValuesIn(runsUnder(test::notoFonts())),
                         fitRunName);
INSTANTIATE_TEST_SUITE_P(LongTexts, WindowFitTest, ::testing::ValuesIn(longTextRuns()), fitRunName);
INSTANTIATE_TEST_SUITE_P(LargerText, WindowFitTest, ::testing::ValuesIn(largerTextRuns()), fitRunName);

// Team Properties on a laptop's work area too short for its sheets at larger text, each face by its own
// measure: at 125% and 137.5% under each set of fonts, on every tab, no two labels side by side run
// together.
class LabelSpacingTest : public WindowFitTest {};

std::vector<FitRun> sheetSpacingRuns(const test::FontSet &fonts)
{
    return {{{1366, 768}, &fonts, false, 120}, {{1366, 768}, &fonts, false, 132}};
}

TEST_P(LabelSpacingTest, TeamPropertiesLabelsStandABlankApartOnEveryTab)
{
    if (!m_started) {
        ASSERT_TRUE(qEnvironmentVariableIsEmpty(kScreenRun)) << "the offscreen platform did not take the screen size";
        runOnScreen(GetParam());
        return;
    }
    test::setProgramDay(test::wall(2007, 11, 10));
    int opened = 0;
    for (const Sample &s : samples()) {
        if (QLatin1String(s.window) != QLatin1String("frmTeamProperties"))
            continue;
        s.setUp();
        std::unique_ptr<QWidget> window(core::createWindow(QLatin1String(s.window)));
        ASSERT_NE(window, nullptr);
        window->show();
        settle();
        if (s.thenDo) {
            s.thenDo(window.get());
            settle();
        }
        const QStringList found = test::labelsRunTogether(window.get());
        EXPECT_TRUE(found.isEmpty()) << s.window << " for " << s.what << " on " << qPrintable(runName(GetParam()))
                                     << ":\n"
                                     << qPrintable(found.join(QLatin1Char('\n')));
        ++opened;
    }
    EXPECT_GT(opened, 0);
}

INSTANTIATE_TEST_SUITE_P(DejaVu, LabelSpacingTest, ::testing::ValuesIn(sheetSpacingRuns(test::dejaVuFonts())),
                         fitRunName);
INSTANTIATE_TEST_SUITE_P(DejaVuAndLiberation, LabelSpacingTest,
                         ::testing::ValuesIn(sheetSpacingRuns(test::liberationFonts())), fitRunName);
INSTANTIATE_TEST_SUITE_P(DejaVuAndURW, LabelSpacingTest, ::testing::ValuesIn(sheetSpacingRuns(test::urwFonts())),
                         fitRunName);
INSTANTIATE_TEST_SUITE_P(DejaVuLiberationAndNoto, LabelSpacingTest,
                         ::testing::ValuesIn(sheetSpacingRuns(test::notoFonts())), fitRunName);

} // namespace
