// Every registered window opened with the sample datafiles at its first-run size, after a first start
// of the program: no column caption and no cell of a shown list is cut short, and every window fits a
// 1024 x 768 screen.
#include "core/GameTime.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "history/NationalChampions.h"
#include "history/RegisterWindows.h"
#include "mainwindow/RegisterWindows.h"
#include "matchups/RegisterWindows.h"
#include "output/RegisterWindows.h"
#include "polls/RegisterWindows.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ProgramFont.h"
#include "platform/ui/ScreenMetrics.h"
#include "schedules/RegisterWindows.h"
#include "mainwindow/OpenMainWindow.h"
#include "support/StartupFixture.h"
#include "teamproperties/RegisterWindows.h"
#include "windows/LabelChecks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <functional>
#include <map>

using namespace vtx;

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// What a window needs set before it opens for a sample team, game or date.
struct Sample {
    const char *window;
    const char *what;
    std::function<void()> setUp;
};

// Team Properties opening at one tab, as the sticky-tab option opens it; the option is off again at the
// window's next sample without a tab.
void showTeamPropertiesTab(int team, int tab)
{
    core::g_PropertiesTeamID = team;
    core::g_CurrentTeamID = team;
    core::Write_Setting(QStringLiteral("Options"), QStringLiteral("StickyTabs"), QStringLiteral("1"));
    core::Write_Setting(QStringLiteral("Options"), QStringLiteral("TeamPropertiesTab"), QString::number(tab));
}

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
        {"frmAllTime", "all conferences", [] { core::g_CurrentConferenceID = 0; }},
        {"frmHistoricMatchups", "Mississippi State vs. Georgia Tech",
         [] { core::g_HistoricMatchupPair = QStringLiteral("Georgia Tech|Mississippi State||"); }},
        {"frmMoreStats", "North Carolina and Florida State",
         [] {
             core::g_LeftColumnTeamID = 457;
             core::g_RightColumnTeamID = 234;
         }},
        {"frmHypotheticalMatchup", "North Carolina", [] { core::g_CurrentTeamID = 457; }},
        {"frmStadiums", "every team", [] {}},
        {"frmOfficialSignals", "the first signal", [] {}},
        {"frmKickwire", "the newest issue", [] {}},
        {"frmStandings", "ACC from its Atlantic division", [] { core::g_CurrentConferenceID = 11; }},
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
        {"frmTeamAwardWinners", "West Virginia", [] { core::g_FilterTeamName = QStringLiteral("West Virginia"); }},
        {"frmHallofFame", "all members", [] { core::g_HOFFromTeam = 0; }},
        {"frmHallofFame", "West Virginia",
         [] {
             core::g_HOFFromTeam = -1;
             core::g_FilterTeamName = QStringLiteral("West Virginia");
         }},
        {"frmNFLHallofFame", "all members", [] { core::g_NFLHOFFromTeam = 0; }},
        {"frmCoaches", "head coaches", [] { core::g_CoachesAlumniMode = 0; }},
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
        {"frmProbation", "cases in force on the sample's Saturday", [] {}},
    };
    return s;
}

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

// What does not fit in a shown window: its frame past the screen, and cut texts of its shown lists.
QStringList misfits(QWidget *window)
{
    QStringList found;
    QSize frame = window->frameGeometry().size();
    if (frame == window->size()) // no window manager here: count a caption and borders as one adds them
        frame += QSize(2 * platform::sizingBorderMultiplier(), platform::captionHeightPixels() +
                                                                   2 * platform::sizingBorderMultiplier());
    if (frame.width() > kScreenWidth || frame.height() > kScreenHeight) {
        found << QStringLiteral("frame %1 x %2 pixels").arg(frame.width()).arg(frame.height());
        // Name the widest and tallest shown parts, to say where the size comes from.
        QList<QWidget *> parts = window->findChildren<QWidget *>();
        parts.removeIf([](QWidget *w) { return !w->isVisible(); });
        const bool wide = frame.width() > kScreenWidth;
        std::sort(parts.begin(), parts.end(), [wide](QWidget *a, QWidget *b) {
            return wide ? a->width() > b->width() : a->height() > b->height();
        });
        for (qsizetype i = 0; i < std::min<qsizetype>(parts.size(), 16); ++i)
            found << QStringLiteral("  %1 %2 in %7: %3 x %4 (minimum %5 x %6)")
                         .arg(QLatin1String(parts[i]->metaObject()->className()), parts[i]->objectName())
                         .arg(parts[i]->width())
                         .arg(parts[i]->height())
                         .arg(parts[i]->minimumSizeHint().width())
                         .arg(parts[i]->minimumSizeHint().height())
                         .arg(parts[i]->parentWidget() ? parts[i]->parentWidget()->objectName() : QString());
    }
    for (platform::ListView *list : window->findChildren<platform::ListView *>()) {
        if (!list->isVisible())
            continue;
        for (const QString &cut : cutTexts(list))
            found << list->objectName() + QLatin1String(" ") + cut;
    }
    return found;
}

class WindowFitTest : public test::StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        QApplication::setFont(platform::programFont());
        mainwindow::registerWindows();
        schedules::registerWindows();
        teamproperties::registerWindows();
        output::registerWindows();
        matchups::registerWindows();
        history::registerWindows();
        polls::registerWindows();
        m_folder = std::make_unique<test::ProgramFolder>();
        // Every picture the program folder holds, as the running program shows them: a picture button
        // without its picture would show its words, and a list cell without its icon has more room.
        const QDir built(test::builtProgramDir() + QLatin1String("/System"));
        const QStringList pictures = built.entryList({QStringLiteral("*.png")}, QDir::Files);
        ASSERT_FALSE(pictures.isEmpty()) << "the build drew no pictures";
        for (const QString &picture : pictures)
            QFile::copy(built.filePath(picture), m_folder->path() + QLatin1String("/System/") + picture);
        core::setCommandLine(QStringLiteral("/e"));
        core::Main();
    }
    void TearDown() override
    {
        test::closeProgram();
        core::setPresentMoment(QDateTime());
        QApplication::setFont(m_desktopFont);
        StartupTest::TearDown();
        m_folder.reset();
    }

    const QFont m_desktopFont = QApplication::font();
    std::unique_ptr<test::ProgramFolder> m_folder;
};

TEST_F(WindowFitTest, EveryWindowFitsTheScreenWithNoCaptionOrCellCutShort)
{
    QWidget *main = test::mainWindowWidget();
    ASSERT_NE(main, nullptr);
    main->show();
    QApplication::processEvents();
    const QStringList mainMisfits = misfits(main);
    EXPECT_TRUE(mainMisfits.isEmpty()) << "frmMain:\n" << qPrintable(mainMisfits.join(QLatin1Char('\n')));

    // The sample season's Saturday, as the schedule windows are shown for it.
    core::g_VarsitexDate = test::wall(2007, 11, 10);
    core::setPresentMoment(core::g_VarsitexDate);
    std::map<QString, int> opened;
    for (const Sample &s : samples()) {
        const QString name = QLatin1String(s.window);
        if (!core::isWindowRegistered(name))
            continue;
        s.setUp();
        std::unique_ptr<QWidget> window(core::createWindow(name));
        ASSERT_NE(window, nullptr) << s.window;
        window->show();
        QApplication::processEvents();
        const QStringList found = misfits(window.get());
        EXPECT_TRUE(found.isEmpty()) << s.window << " for " << s.what << ":\n"
                                     << qPrintable(found.join(QLatin1Char('\n')));
        test::expectLabelsShowTheirAmpersands(window.get(), s.window, s.what);
        ++opened[name];
    }
    // A window registered later needs its sample here.
    for (const QString &name : core::registeredWindows())
        EXPECT_TRUE(name == QLatin1String("frmMain") || opened.count(name)) << qPrintable(name) << " has no sample";
}

} // namespace
