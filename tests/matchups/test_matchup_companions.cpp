// The windows round the head-to-head matchup on the sample datafiles: the side-by-side statistics, the
// hypothetical pairing at each site, and the matchup window's calendar event and box score, which keep
// to the window's own game.

#include "matchups/RegisterWindows.h"
#include "matchups/SideBySide.h"
#include "matchups/frmHypotheticalMatchup.h"
#include "matchups/frmMatchup.h"
#include "matchups/frmMoreStats.h"

#include "core/Datafiles.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/TeamPicker.h"
#include "output/SaveDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"

#include "MatchupTeams.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

using namespace vtx::core;
using vtx::matchups::StatCell;

namespace {

using vtx::test::kFloridaState;
using vtx::test::kNorthCarolina;

// Files handed to the desktop are caught here instead of opened.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // QDesktopServices looks the slot up by the name "open" at run time, which is why the method
    // below has to be Q_INVOKABLE.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The handler holds for the whole process, so it is taken back when the catcher goes out of
    // scope and later tests get the usual handling of files.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // The URL is kept as a local path so that it can be compared directly with the path given to
    // the save dialog.
    Q_INVOKABLE void open(const QUrl &url) { opened << url.toLocalFile(); }
    QStringList opened;
};

// ---- side-by-side cells ------------------------------------------------------------------------------

TEST(SideBySideCells, TeamAgainstItsOpponents)
{
    using vtx::matchups::comparisonCells;
    struct Case {
        // pos is the sign shown when the team's value is above its opponents', neg the one when it
        // is below; a statistic where less is better swaps the two.
        float team, opponents;
        const char *pos, *neg;
        const char *value, *opp, *diff;
        bool diffRed;
    };
    // 20.0 against 27.5 is below, so it takes neg and reads "-7.5" in red. 1.2 against 2.0 is
    // below as well, but there neg is "+", so it reads "+0.8" and is not red. A value of 10000
    // shows as "Indef." and leaves no difference to work out.
    const Case cases[] = {
        {23.44f, 23.40f, "+", "-", "23.4", "23.4", "0.0", false}, // below 0.05 apart: no sign
        {20.0f, 27.5f, "+", "-", "20.0", "27.5", "-7.5", true},
        {1.2f, 2.0f, "-", "+", "1.2", "2.0", "+0.8", false}, // fewer turnovers is better
        {10000.0f, 3.0f, "+", "-", "Indef.", "3.0", "NA", false},
    };
    for (const Case &c : cases) {
        const auto cells = comparisonCells(c.team, c.opponents, c.pos, c.neg);
        EXPECT_EQ(cells[0].text, c.value);
        EXPECT_EQ(cells[1].text, c.opp);
        EXPECT_EQ(cells[2].text, c.diff);
        EXPECT_EQ(cells[2].red, c.diffRed) << c.diff;
    }
    EXPECT_TRUE(comparisonCells(-3.0f, 1.0f, "+", "-")[0].red) << "a negative value is red";
}

TEST(SideBySideCells, DifferentialsOfTwoTeams)
{
    using vtx::matchups::differentialCells;
    // The cells are worked out from the shown texts: value, opponents' value and difference. 30.1
    // - 24.6 gives "+5.5" and 10.1 - 2.1 gives "+8.0". In the middle cell the sign turns round:
    // 20.0 is 2.5 below 22.5 and reads "+2.5".
    auto cells = differentialCells({"30.1", "20.0", "+10.1"}, {"24.6", "22.5", "+2.1"}, "+", "-");
    EXPECT_EQ(cells[0].text, "+5.5");
    EXPECT_EQ(cells[1].text, "+2.5") << "the left team's opponents scored less: in its favour";
    EXPECT_EQ(cells[2].text, "+8.0");

    // Equal values give "0.0" without sign or colour. 25.0 is 4.0 above 21.0, which counts against
    // the left team, and -5.0 less -1.0 is -4.0.
    cells = differentialCells({"20.0", "25.0", "-5.0"}, {"20.0", "21.0", "-1.0"}, "+", "-");
    EXPECT_EQ(cells[0].text, "0.0");
    EXPECT_FALSE(cells[0].red);
    EXPECT_EQ(cells[1].text, "-4.0") << "higher opponents' value for the left team takes Sign If Neg";
    EXPECT_TRUE(cells[1].red);
    EXPECT_EQ(cells[2].text, "-4.0");

    // A text that is not a number makes only its own cell "NA": the first and third cells have one
    // on the left side, while 3.0 against 3.0 is still worked out.
    cells = differentialCells({"Indef.", "3.0", "NA"}, {"2.0", "3.0", "-1.0"}, "+", "-");
    EXPECT_EQ(cells[0].text, "NA");
    EXPECT_EQ(cells[1].text, "0.0");
    EXPECT_EQ(cells[2].text, "NA");
    EXPECT_FALSE(cells[2].red);
}

class CompanionsTest : public vtx::test::EasternUserTest {
protected:
    // The globals are set afresh for each test because the windows read them and some tests change
    // them.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EasternUserTest::SetUp());
        Read_Datafile_Date();
        g_ShowMyTimes = 0;
        g_ShowTeamRankings = 0;
        g_HypotheticalMatchup = 0;
        // The footnote of the side-by-side window shows this date as 11/11/2007.
        g_StatsDate = QStringLiteral("November 11, 2007");
    }
    void TearDown() override
    {
        // The modal handler is global: one left in place would go on answering the dialogs of
        // later tests.
        vtx::platform::setModalHandler(nullptr);
        // Takes back the entry made by registerWindows() in the test of the pairing at each site.
        unregisterWindow(QStringLiteral("frmMatchup"));
        g_HypotheticalMatchup = 0;
        EasternUserTest::TearDown();
    }
};

TEST_F(CompanionsTest, SideBySideStatisticsOfTheMatchupsTwoTeams)
{
    // Both team IDs have to be set before the window is created; the left one comes first in the
    // title and in the differentials.
    g_LeftColumnTeamID = kNorthCarolina;
    g_RightColumnTeamID = kFloridaState;
    std::unique_ptr<vtx::matchups::frmMoreStats> w(vtx::frames::ListWindow::create<vtx::matchups::frmMoreStats>());
    EXPECT_EQ(w->windowTitle(), "Side-by-Side Stats - North Carolina vs. Florida State");
    EXPECT_TRUE(w->lblSignFootnote->text().endsWith("All statistics are current as of 11/11/2007."));
    const int rows = w->lsvMain[0]->listItems().count();
    // The rows are read by number below, so a wrong count ends the test here.
    ASSERT_EQ(rows, 10);
    for (auto *list : w->lsvMain) {
        EXPECT_EQ(list->listItems().count(), rows);
        EXPECT_EQ(list->columnHeaders().item(1).text(), "Statistic");
    }
    // The third list's heading names the subtraction it shows, the first list's heading less the
    // second's.
    EXPECT_EQ(w->lsvMain[2]->columnHeaders().item(2).text(),
              w->lsvMain[0]->columnHeaders().item(2).text() + " - " + w->lsvMain[1]->columnHeaders().item(2).text());
    // Points per game: the differential is the two shown values apart.
    const double left = w->lsvMain[0]->listItems().item(1).subItem(1).toDouble();
    const double right = w->lsvMain[1]->listItems().item(1).subItem(1).toDouble();
    const QString diff = w->lsvMain[2]->listItems().item(1).subItem(1);
    // The sign is cut off before the conversion, and "0.0", which has none, is taken whole. The
    // tolerance is just over half a tenth: rounding to one decimal passes, while a value a full
    // tenth off fails.
    EXPECT_NEAR(std::abs(diff.mid(diff.startsWith('+') || diff.startsWith('-') ? 1 : 0).toDouble()),
                std::abs(left - right), 0.051);
    // A minus belongs only to a left team that scores less per game; equal values show no sign.
    EXPECT_EQ(diff.startsWith('-'), left < right);

    // Choosing a row in one list chooses the same statistic in all three.
    w->lsvMain[1]->setSelectedItem(w->lsvMain[1]->listItems().item(5));
    for (auto *list : w->lsvMain)
        EXPECT_EQ(list->selectedItem().index(), 5);

    // Copy: the three lists as one text, three line breaks apart.
    QApplication::clipboard()->clear();
    w->toolbarButtonClick(w->tbrExportCopy, QStringLiteral("copy"));
    const QStringList parts = QApplication::clipboard()->text().split("\r\n\r\n\r\n");
    // The parts are read by index below, so all three must be there before the test goes on.
    ASSERT_EQ(parts.size(), 3) << QApplication::clipboard()->text().toStdString();
    EXPECT_TRUE(parts[0].contains("Statistical Comparison of North Carolina and Its YTD Opponents"));
    EXPECT_TRUE(parts[2].contains("Statistical Comparison of North Carolina and Florida State"));
    EXPECT_TRUE(parts[2].contains("Points/G"));
}

TEST_F(CompanionsTest, SideBySideListsShowTheirDifferentialColumns)
{
    // On the smallest screen the window is laid out for: a narrower one cuts it to keep it there.
    if (!vtx::test::onScreenOfSize({1024, 768}))
        return;
    g_LeftColumnTeamID = kNorthCarolina;
    g_RightColumnTeamID = kFloridaState;
    std::unique_ptr<vtx::matchups::frmMoreStats> w(vtx::frames::ListWindow::create<vtx::matchups::frmMoreStats>());
    // Column edges mean nothing until the window is shown and its pending layout events are
    // handled.
    w->show();
    QApplication::processEvents();
    for (auto *list : w->lsvMain)
        EXPECT_TRUE(vtx::test::allColumnsInView(list))
            << list->objectName().toStdString() << ": columns end at " << vtx::test::columnsRightEdge(list) << " of "
            << list->viewport()->width();
}

TEST_F(CompanionsTest, SideBySideRunsOnlyQueriesOfTheProgramsCatalogue)
{
    // A datafile whose statistics table names SQL text instead of a query of the program.
    sqlite3_exec(g_WeeklyDatafile.handle(),
                 "UPDATE \"Other Statistics Queries\" SET \"Query Name\" = 'SELECT 99, 1' WHERE \"ID\" = 2", nullptr,
                 nullptr, nullptr);
    g_LeftColumnTeamID = kNorthCarolina;
    g_RightColumnTeamID = kFloridaState;
    std::unique_ptr<vtx::matchups::frmMoreStats> w(vtx::frames::ListWindow::create<vtx::matchups::frmMoreStats>());
    // The refused query must not cost a row: the list keeps its full length.
    ASSERT_EQ(w->lsvMain[0]->listItems().count(), 10);
    const vtx::platform::ListItem named = w->lsvMain[0]->listItems().item(2);
    EXPECT_EQ(named.text(), "Yards/G");
    EXPECT_TRUE(named.subItem(1).isEmpty()) << "the statistic keeps its label alone";
    // One refused name must not stop the rows after it from being filled.
    EXPECT_FALSE(w->lsvMain[0]->listItems().item(3).subItem(1).isEmpty()) << "the others are filled";
}

TEST_F(CompanionsTest, HypotheticalPickerDrawsItsBracketFromTheTeamListsToTheScheduledGame)
{
    // The current team becomes the choice of the first team list.
    g_CurrentTeamID = kNorthCarolina;
    std::unique_ptr<vtx::matchups::frmHypotheticalMatchup> w(
        vtx::frames::ListWindow::create<vtx::matchups::frmHypotheticalMatchup>());
    // The bracket is compared with the places of other widgets, which are settled only once the
    // window is shown and its events are handled.
    w->show();
    QApplication::processEvents();
    ASSERT_NE(w->linLine, nullptr);
    ASSERT_TRUE(w->linLine->isVisible());
    const auto lines = w->linLine->lines();
    // Gives the height of a widget's middle in the coordinates of linLine. It goes through global
    // coordinates, so it does not matter whether the two share a parent.
    const auto middleOf = [&](QWidget *widget) {
        return w->linLine->mapFromGlobal(widget->mapToGlobal(widget->rect().center())).y();
    };
    // A line level with each team list, the upright joining them, and the line to the label from its middle.
    EXPECT_EQ(lines[0].y1(), middleOf(w->cboTeam[0]));
    EXPECT_EQ(lines[1].y1(), middleOf(w->cboTeam[1]));
    EXPECT_EQ(lines[2].x1(), lines[0].x2());
    EXPECT_EQ(lines[2].y1(), lines[0].y2());
    EXPECT_EQ(lines[2].y2(), lines[1].y2());
    // Whole-number division drops a half pixel: heights of 41 and 80 give 60.
    EXPECT_EQ(lines[3].y1(), (lines[0].y1() + lines[1].y1()) / 2);
    EXPECT_LT(lines[0].y1(), lines[1].y1());
    // The bracket stands between the team lists and the label it points to.
    const QPoint left = w->linLine->mapTo(w.get(), QPoint(lines[0].x1(), lines[0].y1()));
    const QPoint right = w->linLine->mapTo(w.get(), QPoint(lines[3].x2(), lines[3].y2()));
    EXPECT_GE(left.x(), w->cboTeam[0]->mapTo(w.get(), QPoint(w->cboTeam[0]->width(), 0)).x());
    // The line may reach one pixel into the label's left edge.
    EXPECT_LE(right.x(), w->lblScheduled->mapTo(w.get(), QPoint(0, 0)).x() + 1);
    w->close();
}

TEST_F(CompanionsTest, HypotheticalPairingAtEachSite)
{
    // The window opened by the button has to be registered before the click; TearDown removes
    // frmMatchup again.
    vtx::matchups::registerWindows();
    g_CurrentTeamID = kNorthCarolina;
    std::unique_ptr<vtx::matchups::frmHypotheticalMatchup> w(
        vtx::frames::ListWindow::create<vtx::matchups::frmHypotheticalMatchup>());
    // Only the matchup shown from the window is a hypothetical one, not one another window opens meanwhile.
    EXPECT_EQ(g_HypotheticalMatchup, 0);
    EXPECT_EQ(w->cboTeam[0]->currentText(), "North Carolina");
    // Only the first list is filled at the start, and the button stays disabled until the second
    // has a team as well.
    EXPECT_EQ(w->cboTeam[1]->currentIndex(), -1);
    EXPECT_FALSE(w->cmdHeadtoHead->isEnabled());
    w->pkrTeams->setTeamId(1, kFloridaState);
    ASSERT_TRUE(w->cmdHeadtoHead->isEnabled());

    // North Carolina plays at Florida State this season: only "at" finds the actual game.
    struct Case {
        // site is the index in cboWhere. visitors and hosts are the IDs expected in
        // g_MatchupTeamID and g_MatchupOpponentID after the click; date stays empty when the pair
        // has no actual game at that site.
        int site;
        const char *label0, *label1;
        const char *scheduled;
        int visitors, hosts;
        const char *date;
        const char *matchupCaption;
    };
    // The first list keeps North Carolina and the second Florida State throughout; only the site
    // moves the roles. At site 0 the first list is the home team, so Florida State visits. Site 1
    // turns this round and meets the game of November 17. Site 2 has no host, so the list order
    // stays.
    const Case cases[] = {
        {0, "&Home Team:", "&Visiting Team:", "", kFloridaState, kNorthCarolina, "",
         "Hypothetical Head-to-Head Matchup"},
        {1, "&Visiting Team:", "&Home Team:", "Actual scheduled game:\nNovember 17, 2007", kNorthCarolina,
         kFloridaState, "11/17/2007 3:30 PM", "Hypothetical Head-to-Head Matchup - ACTUAL SCHEDULED GAME"},
        {2, "Team &1:", "Team &2:", "", kNorthCarolina, kFloridaState, "", "Hypothetical Head-to-Head Matchup"},
    };
    for (const Case &c : cases) {
        w->cboWhere->setCurrentIndex(c.site);
        EXPECT_EQ(w->lblTeam[0]->text(), c.label0);
        EXPECT_EQ(w->lblTeam[1]->text(), c.label1);
        EXPECT_EQ(w->lblScheduled->text(), c.scheduled) << c.site;
        EXPECT_EQ(w->lblFootnote->text().isEmpty(), QString(c.scheduled).isEmpty());
        QString banner, caption;
        // The handler answers in place of the user, so the click returns. The texts are read
        // inside it, while the matchup window is still open.
        vtx::platform::setModalHandler([&](QDialog *d) {
            // Any other dialog is just rejected and leaves both texts empty, which the checks
            // below would show.
            if (auto *m = qobject_cast<vtx::matchups::frmMatchup *>(d)) {
                banner = m->lblSchoolNames->text();
                caption = m->windowTitle();
            }
            return int(QDialog::Rejected);
        });
        w->cmdHeadtoHead->click();
        // The globals still hold the pairing after the matchup window has closed, so they can be
        // read here.
        EXPECT_EQ(g_MatchupTeamID, c.visitors) << c.site;
        EXPECT_EQ(g_MatchupOpponentID, c.hosts);
        EXPECT_EQ(g_MatchupGameDate, c.date);
        EXPECT_EQ(caption, c.matchupCaption) << caption.toStdString();
        // Only the pairing without a host reads "vs."; the other two name one side as playing at
        // the other.
        EXPECT_TRUE(banner.contains(c.site == 2 ? "vs." : "at")) << banner.toStdString();
        // The flag must be down again once the matchup is closed, or a matchup opened from
        // elsewhere would pass for a hypothetical one.
        EXPECT_EQ(g_HypotheticalMatchup, 0);
    }
    // The last case left the window at site 2, where the teams are only numbered.
    EXPECT_EQ(w->picTeam[1]->toolTip(), "Team 2");

    // The same team twice is refused and the list just changed loses its choice; what told of the pair's
    // actual game goes with it.
    w->cboWhere->setCurrentIndex(1);
    // The footnote has to be there first, or finding it empty afterwards would prove nothing.
    ASSERT_FALSE(w->lblFootnote->text().isEmpty());
    // North Carolina is already in the first list, so the second list, the one changed here, is
    // the one that loses its choice.
    w->pkrTeams->setTeamId(1, kNorthCarolina);
    EXPECT_EQ(w->cboTeam[1]->currentIndex(), -1);
    EXPECT_FALSE(w->cmdHeadtoHead->isEnabled());
    EXPECT_EQ(w->lblScheduled->text(), "");
    EXPECT_EQ(w->lblFootnote->text(), "") << "a stale footnote";

    w->close();
    EXPECT_EQ(g_HypotheticalMatchup, 0);
    // "1" is the index of the site chosen last, not of the one the window opened with.
    EXPECT_EQ(Read_Setting("Options", "ViewHypotheticalMatchupSite"), "1") << "the site is offered next time";
}

// Has a Python script read the written calendar, so the file is checked by a reader other than the
// code that wrote it. The script prints JSON whose keys, such as VEVENT.SUMMARY, hold arrays.
QJsonObject parseWithVobject(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {vtx::test::sourceDir() + QLatin1String("/tests/data/vobject/dump.py"), path});
    p.waitForFinished(20000);
    // On a failed run the script's own error text goes into the test's message.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Output that is not JSON gives an empty object; looking up a key in it yields an empty
    // string, so the caller's checks fail without a crash.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

TEST_F(CompanionsTest, CalendarEventAndBoxScoreKeepTheMatchupsOwnGame)
{
    // Florida State is given as the team here, though it hosts the game. The file name still reads
    // "North Carolina @ Florida State", so the site comes from the game found and not from the
    // order of the two IDs.
    g_MatchupTeamID = kFloridaState;
    g_MatchupOpponentID = kNorthCarolina;
    g_MatchupGameDate = QStringLiteral("11/17/2007 3:30 PM");
    auto w = std::make_unique<vtx::matchups::frmMatchup>();
    // The window takes its game from the globals here; from now on it must hold to that game
    // whatever the globals say.
    w->Form_Load();
    EXPECT_EQ(w->calendarFileName(), "North Carolina @ Florida State  (November 17, 2007)");

    // A box score opened from the historic games chose another game meanwhile.
    g_MatchupTeamID = 725;
    g_MatchupGameDate = QStringLiteral("12/1/2007 12:00 PM");

    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1String("/game.vcs");
    // The answer is queued before the click because the save dialog is asked for while the click
    // is handled.
    vtx::output::setNextSaveDialogAnswers({vtx::output::SaveDialogAnswer{path, 1}});
    // The catcher has to exist before the click, or the finished file would go to the desktop.
    UrlCatcher desktop;
    emit w->tbrTools->buttonClick(w->tbrTools->buttons().item(QStringLiteral("vcalendar")));
    EXPECT_EQ(desktop.opened, QStringList{path}) << "the event opens after writing";
    // value(0) gives an empty request when none was made, so a missing dialog fails this check
    // instead of reading past the list.
    EXPECT_TRUE(vtx::output::saveDialogRequests().value(0).fileName.startsWith(
        "North Carolina @ Florida State  (November 17, 2007)"));
    // The window puts its own game back into the globals before it exports, so both hold the
    // original values again.
    EXPECT_EQ(g_MatchupTeamID, kFloridaState);
    EXPECT_EQ(g_MatchupGameDate, "11/17/2007 3:30 PM");
    ASSERT_TRUE(QFile::exists(path));
    const QJsonObject parsed = parseWithVobject(path);
    const QString summary = parsed.value("VEVENT.SUMMARY").toArray().at(0).toString();
    EXPECT_TRUE(summary.contains("North Carolina") && summary.contains("Florida State")) << summary.toStdString();
    // The kickoff of 3:30 PM is Eastern time; in mid-November that is five hours behind UTC, so
    // 15:30 is written as 20:30.
    EXPECT_TRUE(parsed.value("VEVENT.DTSTART").toArray().at(0).toString().startsWith("2007-11-17 20:30"))
        << QJsonDocument(parsed).toJson().toStdString();
    // Queued answers are global and must not reach the next test.
    vtx::output::setNextSaveDialogAnswers({});
}

// The matchup of a game the datafile does not hold at that time (its texts changed since the list was
// filled): the calendar button writes no file and asks for none, and the user is told why.
TEST_F(CompanionsTest, ACalendarOfAGameThatCannotBeFoundIsNotWritten)
{
    g_MatchupTeamID = kFloridaState;
    g_MatchupOpponentID = kNorthCarolina;
    // The teams are those of the real game but the date is a day late, so no game matches.
    g_MatchupGameDate = QStringLiteral("11/18/2007 3:30 PM");
    auto w = std::make_unique<vtx::matchups::frmMatchup>();
    w->Form_Load();
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1String("/game.vcs");
    // An answer is queued although none should be used: if the window did ask, the file would be
    // written and the checks below would fail.
    vtx::output::setNextSaveDialogAnswers({vtx::output::SaveDialogAnswer{path, 1}});
    // Emptied so that the count of one below covers this click alone.
    vtx::platform::MessageBox::clearShownMessages();
    UrlCatcher desktop;
    emit w->tbrTools->buttonClick(w->tbrTools->buttons().item(QStringLiteral("vcalendar")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(vtx::output::saveDialogRequests().isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
    const auto told = vtx::platform::MessageBox::shownMessages();
    // Exactly one message: the user is told, and told once. The text is read only after the count
    // is sure.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].text.startsWith(QStringLiteral("Unable to export a vCalendar file")))
        << told[0].text.toStdString();
    vtx::output::setNextSaveDialogAnswers({});
}

} // namespace

#include "test_matchup_companions.moc"
