// The head-to-head matchup on the sample datafiles: a scheduled game, a played game with overtime, a
// neutral site and a hypothetical pairing, opened the way the program opens them.

#include "matchups/RegisterWindows.h"
#include "matchups/frmMatchup.h"

#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/Settings.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "output/PrintJob.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"

#include "MatchupTeams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace vtx::core;
using vtx::matchups::frmMatchup;
using vtx::matchups::Side;

namespace {

using vtx::test::kFloridaState;
using vtx::test::kNorthCarolina;

constexpr int kArmy = 725, kNavy = 726, kGeorgiaTech = 255, kMississippiState = 430;
constexpr int kBowlingGreen = 71, kKentState = 331;

// The window takes its input from globals, not from constructor arguments. SetUp puts them at
// known values, so a test sets what it needs afterwards and before it calls open(), which loads
// the form at once.
class MatchupWindowTest : public vtx::test::EasternUserTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base only leaves the base's own SetUp; the macro is what ends
        // this one too, before it reads the datafiles.
        ASSERT_NO_FATAL_FAILURE(EasternUserTest::SetUp());
        Read_Datafile_Date();
        // Globals outlive a test, so the options that could change the expected texts are set anew
        // for each one.
        g_ShowMyTimes = 0;
        g_ShowTeamRankings = 0;
        g_HomeGamesInUpperCase = 0;
        g_HypotheticalMatchup = 0;
        g_HypotheticalSite = 0;
        g_SeasonLabel = QStringLiteral("2007-08");
        g_ProgramTitle = QStringLiteral("Varsitex Football 2008");
    }
    void TearDown() override
    {
        // Cleared here as well, so that tests outside this fixture in the same process do not
        // start with a hypothetical matchup.
        g_HypotheticalMatchup = 0;
        EasternUserTest::TearDown();
    }

    std::unique_ptr<frmMatchup> open(int team, int opponent, const QString &date)
    {
        // These three must be set before Form_Load, which fills the window from them. The window
        // is loaded but not shown; a test that needs real visibility, focus or mouse positions
        // calls show() itself. A null date stands for a pairing that has none.
        g_MatchupTeamID = team;
        g_MatchupOpponentID = opponent;
        g_MatchupGameDate = date;
        auto w = std::make_unique<frmMatchup>();
        w->Form_Load();
        return w;
    }

    // Column 0 is the left team and column 1 the right team.
    static QString value(frmMatchup &w, int column, int index) { return w.lblTeam[column].at(index)->text(); }
};

TEST_F(MatchupWindowTest, ScheduledGamePutsTheHomeTeamRightWithItsLine)
{
    // Florida State is passed first but goes right because it is at home: for a scheduled game the
    // site sets the columns, not the order of the arguments.
    auto w = open(kFloridaState, kNorthCarolina, QStringLiteral("11/17/2007 3:30 PM"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Head-to-Head Matchup"));
    EXPECT_EQ(w->m_LeftTeamName, QStringLiteral("North Carolina"));
    EXPECT_EQ(w->m_RightTeamName, QStringLiteral("Florida State"));
    // The window also publishes its columns through globals, with the home team as the one for the
    // weather.
    EXPECT_EQ(g_LeftColumnTeamID, kNorthCarolina);
    EXPECT_EQ(g_RightColumnTeamID, kFloridaState);
    EXPECT_EQ(g_WeatherTeamID, kFloridaState);
    EXPECT_EQ(w->lblHeader[1]->toolTip(), QStringLiteral("Home Team"));
    EXPECT_EQ(w->lblSchoolNames->text(), QStringLiteral(" North Carolina  at  Florida State"));
    EXPECT_TRUE(w->lblDate->text().startsWith(QStringLiteral("  Saturday, November 17, 2007")));
    EXPECT_EQ(w->lblTime->text(), QStringLiteral("3:30 PM"));
    // isHidden() tells whether the widget itself was hidden; isVisible() would be false for every
    // widget here, since the window is not shown.
    EXPECT_FALSE(w->tbrTV->isHidden());

    // Florida State by 10 with 59 points: 34 to 24 (34.5 and 24.5 to their even neighbours).
    EXPECT_EQ(w->lblVegasLine->text(), QStringLiteral("10"));
    EXPECT_EQ(w->lblVegasLine->toolTip(), QStringLiteral("Vegas Says Florida State Will Win by 10"));
    EXPECT_EQ(w->lblVegasOverUnder->text(), QStringLiteral("59"));
    // The left team's score stands on the first line and the right team's on the second.
    EXPECT_EQ(w->lblEffectiveScore[1]->text(), QStringLiteral("24\n34"));
    EXPECT_TRUE(w->fraLine[0]->title().startsWith(QStringLiteral("Vegas  (11/12/2007)")));
    // The home favourite's row applies: the road-favourite/home-underdog row is greyed out.
    EXPECT_TRUE(w->lblTeam[1].at(80)->isEnabled());
    EXPECT_FALSE(w->lblTeam[0].at(83)->isEnabled());
    EXPECT_EQ(w->lblTeam[1].at(82)->text(), QStringLiteral("as HOME Favorite"));

    EXPECT_EQ(w->lblLastMeeting[0]->text(), QStringLiteral("Last meeting  (2005):"));
    EXPECT_TRUE(w->cmdButton[1]->isEnabled());
    // The tag carries the pairing with the right team first, its fields parted by bars; the last
    // two are empty here.
    EXPECT_EQ(w->cmdButton[1]->property("Tag").toString(), QStringLiteral("Florida State|North Carolina||"));

    // The gauge, the percentage and the marks tell the same prediction as the points.
    const auto p = vtx::matchups::Predict_Winner(w->m_LeftPoints, w->m_RightPoints);
    // With no points on either side the checks below would agree on an even prediction and show
    // nothing, so the sample must earn some.
    EXPECT_GT(w->m_LeftPoints + w->m_RightPoints, 0.0f);
    EXPECT_EQ(w->sliSurety->value(), p.share);
    // The slider is a gauge: the user must not be able to move it away from the share.
    EXPECT_FALSE(w->sliSurety->isEnabled());
    EXPECT_EQ(w->lblVarsitexPctg->text(), vtx::matchups::predictionPercentText(p));
    EXPECT_EQ(w->picSurety->toolTip(), vtx::matchups::predictionText(p, w->m_LeftTeamName, w->m_RightTeamName));

    // The game has no result yet, so there are neither points in the box nor a circle around a
    // winner.
    EXPECT_TRUE(w->pic3D[0]->points().isEmpty());
    EXPECT_TRUE(w->shpCircleWinner->isHidden());
    // Link buttons work only with the web-link routines in the build; without them they are greyed out.
    EXPECT_TRUE(w->tbrURL[1]->buttons().item(QStringLiteral("www")).enabled());
}

TEST_F(MatchupWindowTest, EveryDropDownArrowTakesItsOwnClicksInsideTheWindow)
{
    // The program folder's pictures, as the buttons are drawn in the running program.
    const QString own = g_SystemFilesDir;
    // The folder is switched only while the pictures load and put back at once, so that the window
    // goes on working with the test's own folder. The pictures come first because they decide how
    // large the buttons are.
    g_SystemFilesDir = vtx::test::builtProgramDir() + QLatin1String("/System");
    Load_Main_ImageLists(false);
    g_SystemFilesDir = own;
    auto w = open(kFloridaState, kNorthCarolina, QStringLiteral("11/17/2007 3:30 PM"));
    // Visibility and final geometry exist only once the window is shown and its pending events
    // have run; the checks below rest on both.
    w->show();
    QApplication::processEvents();
    ASSERT_TRUE(w->tbrInjuries->isVisible() && w->tbrInjuries->buttons().item(QStringLiteral("map")).visible())
        << "the sample allows the injuries and map buttons";
    // Counted so that the test cannot pass by finding no arrows at all.
    int arrows = 0;
    const std::initializer_list<vtx::platform::ToolBar *> bars{w->tbrURL[0], w->tbrURL[1], w->tbrURL[2],
                                                               w->tbrURL[3], w->tbrURL[4], w->tbrInjuries};
    for (vtx::platform::ToolBar *bar : bars) {
        for (QToolButton *button : bar->findChildren<QToolButton *>()) {
            // Only a button with a separate menu arrow has a second click area; hidden ones cannot
            // be clicked.
            if (!button->isVisible() || button->popupMode() != QToolButton::MenuButtonPopup)
                continue;
            ++arrows;
            // The button's own initStyleOption() is protected, so the option is filled by hand.
            // Without the menu subcontrol and the two features the style would not set aside an
            // arrow area, and its rectangle would be of no use.
            QStyleOptionToolButton option;
            option.initFrom(button);
            option.rect = button->rect();
            option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
            option.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
            const QRect arrow =
                button->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, button);
            // childAt() below expects window coordinates, while the style answers in the button's
            // own, hence the mapping.
            const QPoint middle = button->mapTo(w.get(), arrow.center());
            EXPECT_TRUE(w->rect().contains(button->mapTo(w.get(), arrow.bottomRight())))
                << qPrintable(button->toolTip()) << ": its arrow lies past the window's edge";
            // childAt() gives the topmost visible child at that point, so a neighbouring widget
            // that overlaps the arrow is found even when the arrow lies inside the window.
            EXPECT_EQ(w->childAt(middle), button)
                << qPrintable(button->toolTip()) << ": a click on its arrow reaches "
                << qPrintable(w->childAt(middle) ? w->childAt(middle)->toolTip() : QStringLiteral("nothing"));
        }
    }
    // The weather, team and ticket links of both sides and the map.
    EXPECT_EQ(arrows, 6);
}

TEST_F(MatchupWindowTest, PlayedGameInOvertimeCirclesTheWinner)
{
    auto w = open(kBowlingGreen, kKentState, QStringLiteral("10/27/2007 12:00 PM"));
    EXPECT_EQ(w->m_LeftTeamName, QStringLiteral("Bowling Green"));
    EXPECT_EQ(w->pic3D[0]->points(), QStringLiteral("34"));
    // The overtime note is split over the two boxes and reads across them: the count in the left
    // one, OT in the right one.
    EXPECT_EQ(w->pic3D[0]->overtimeLine(), QStringLiteral("1"));
    EXPECT_EQ(w->pic3D[1]->points(), QStringLiteral("41"));
    EXPECT_EQ(w->pic3D[1]->overtimeLine(), QStringLiteral("OT"));
    EXPECT_FALSE(w->shpCircleWinner->isHidden());
    // Kent State won 41 to 34 from the right column, so the circle must start beyond the middle of
    // the header background.
    EXPECT_GT(w->shpCircleWinner->x(), w->lblHeaderBG[0]->x() + w->lblHeaderBG[0]->width() / 2);
    EXPECT_EQ(w->lblWinnerFootnote->text(), QStringLiteral("Actual game winner circled in red"));
}

TEST_F(MatchupWindowTest, EqualFinalScoresCircleNobody)
{
    // A tie is made by hand before open() reads the scores. The game is stored once for each team,
    // so both rows are changed; with equal scores it does not matter whose points are in which
    // column.
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Schedule & Results\" SET \"we\" = 35, \"they\" = 35 WHERE "
                                            "\"Team\" IN ('Georgia Tech', 'Mississippi State') AND \"Opponent\" IN "
                                            "('Georgia Tech', 'Mississippi State')"));
    auto w = open(kMississippiState, kGeorgiaTech, QStringLiteral("8/31/2007 7:30 PM"));
    EXPECT_EQ(w->pic3D[0]->points(), QStringLiteral("35"));
    EXPECT_EQ(w->pic3D[1]->points(), QStringLiteral("35"));
    EXPECT_TRUE(w->shpCircleWinner->isHidden());
    EXPECT_TRUE(w->lblWinnerFootnote->isHidden());
}

TEST_F(MatchupWindowTest, NeutralSitePutsTeamOneRightAndShowsNoHistoricOdds)
{
    // Without a home team the one passed first, Navy, goes right, and the names are joined by
    // "vs." instead of "at".
    auto w = open(kNavy, kArmy, QStringLiteral("12/1/2007 12:00 PM"));
    EXPECT_EQ(w->m_RightTeamName, QStringLiteral("Navy"));
    EXPECT_EQ(w->lblHeader[0]->toolTip(), QStringLiteral("Team 1"));
    EXPECT_EQ(w->lblHeader[1]->toolTip(), QStringLiteral("Team 2"));
    EXPECT_EQ(w->lblSchoolNames->text(), QStringLiteral(" Army  vs.  Navy"));
    EXPECT_TRUE(w->lblSurface->text().isEmpty());
    EXPECT_FALSE(w->tbrDial[0]->buttons().item(1).enabled());
    EXPECT_FALSE(w->tbrURL[0]->buttons().item(1).enabled());
    EXPECT_FALSE(w->tbrInjuries->buttons().item(QStringLiteral("map")).enabled());
    // Neither team is at home or on the road, so both columns must show the same: no record in row
    // 80, row 83 greyed out, and the neutral site named in row 12.
    for (int col = 0; col < 2; ++col) {
        EXPECT_EQ(value(*w, col, 80), QStringLiteral("NA"));
        EXPECT_FALSE(w->lblTeam[col].at(83)->isEnabled());
        EXPECT_EQ(value(*w, col, 12), QStringLiteral("at neutral site"));
    }
}

TEST_F(MatchupWindowTest, HypotheticalPairingWithoutADate)
{
    g_HypotheticalMatchup = 1;
    // Site 2 is the neutral site, as the date line's text confirms.
    g_HypotheticalSite = 2;
    auto w = open(463, kFloridaState, QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Hypothetical Head-to-Head Matchup"));
    EXPECT_EQ(w->lblDate->text(), QStringLiteral("  Hypothetical Matchup  (Neutral Site)"));
    EXPECT_TRUE(w->lblTime->text().isEmpty());
    EXPECT_TRUE(w->tbrTV->isHidden());
    EXPECT_TRUE(w->tbrRadio->isHidden());
    // A calendar entry needs a date, and this pairing has none.
    EXPECT_FALSE(w->tbrTools->buttons().item(QStringLiteral("vcalendar")).enabled());
    EXPECT_EQ(w->lblVegasLine->text(), QStringLiteral("NA"));
    EXPECT_EQ(w->lblVegasOverUnder->text(), QStringLiteral("NA"));
    EXPECT_EQ(w->lblEffectiveScore[0]->text(), QStringLiteral("NA"));
    // The note on game dates and times has to go together with the date.
    EXPECT_FALSE(w->lblFootnote->text().contains(QStringLiteral("Game date and time")));
    // The colour note is said once.
    EXPECT_EQ(w->lblFootnote->text().count(QStringLiteral("Negative statistical values shown in red; comparatively "
                                                          "higher statistical values shown in highlight text color.")),
              1)
        << w->lblFootnote->text().toStdString();
    // In this pairing the team passed first goes left, the opposite of the neutral scheduled game
    // above.
    EXPECT_EQ(g_LeftColumnTeamID, 463);
}

TEST_F(MatchupWindowTest, NoPointsAtAllPredictsNobody)
{
    // A team against itself earns neither side a point: no winner rather than the left team at 100%.
    g_HypotheticalMatchup = 1;
    g_HypotheticalSite = 2;
    auto w = open(kFloridaState, kFloridaState, QString());
    // Comparing floats exactly is right here: nothing may have been added to either zero.
    EXPECT_EQ(w->m_LeftPoints + w->m_RightPoints, 0.0f);
    EXPECT_EQ(w->lblVarsitexPctg->text(), QStringLiteral("Even"));
    // 50 is the middle of the gauge, the same share that Predict_Winner gives for 0 against 0.
    EXPECT_EQ(w->sliSurety->value(), 50);
    EXPECT_TRUE(w->picTeamIconWinner->isHidden());
    EXPECT_EQ(w->picPrediction[0]->toolTip(), QStringLiteral("No Prediction"));
    EXPECT_EQ(w->picPrediction[1]->toolTip(), QStringLiteral("No Prediction"));
}

// The prediction's marks stand in the column boxes, the left team's at the left of its box and the right
// team's at the right of its box, below the results: the winner's check in the winner's column.
TEST_F(MatchupWindowTest, ThePredictionMarksStandInTheirColumnsBoxes)
{
    g_HypotheticalMatchup = 1;
    g_HypotheticalSite = 2;
    auto w = open(697, kFloridaState, QString());
    // Indexed by column like the marks: the team passed first is on the left.
    const char *const tips[] = {"Texas A&M is Predicted Loser", "Florida State is Predicted Winner"};
    for (int col = 0; col < 2; ++col) {
        SCOPED_TRACE(col);
        const QLabel *mark = w->picPrediction[size_t(col)];
        // The mark must be a child of its box, since the position checked next is relative to that
        // parent.
        EXPECT_EQ(mark->parentWidget(), w->pic3D[size_t(col)]);
        // Positions are given in twips, 1440 to the inch, and converted as the window does it: at
        // 96 dots per inch 90 twips are 6 pixels and 4680 are 312. Both marks stand at the same
        // height.
        EXPECT_EQ(mark->pos(),
                  QPoint(vtx::platform::twipsToPixelsX(col == 0 ? 90 : 2770), vtx::platform::twipsToPixelsY(4680)));
        // A child is clipped to its parent, so a mark reaching past the box would be cut off.
        EXPECT_TRUE(w->pic3D[size_t(col)]->rect().contains(mark->geometry()));
        EXPECT_EQ(mark->toolTip(), QLatin1String(tips[col]));
    }
}

TEST_F(MatchupWindowTest, AmpersandsShowAsTheyAreInLabelsAndOnceInButtonTips)
{
    g_HypotheticalMatchup = 1;
    // Site 0 puts the team on the right at home, which gives "at" in the names.
    g_HypotheticalSite = 0;
    auto w = open(697, kFloridaState, QString());
    // Qt reads a single ampersand in a button's text as the mark of a shortcut key, so such text
    // needs it doubled. Names, labels and tips must still carry exactly one.
    EXPECT_EQ(w->m_LeftTeamName, QStringLiteral("Texas A&M"));
    EXPECT_EQ(w->lblSchoolNames->text(), QStringLiteral(" Texas A&M  at  Florida State"));
    EXPECT_TRUE(
        w->tbrURL[1]->buttons().item(1).action()->toolTip().startsWith(QStringLiteral("Texas A&M Team WebLink")))
        << w->tbrURL[1]->buttons().item(1).action()->toolTip().toStdString();
}

TEST_F(MatchupWindowTest, HypotheticalPairingThatIsARealGame)
{
    g_HypotheticalMatchup = 1;
    // The date and both teams match a scheduled game, so the window takes over that game's line
    // and its home team on the right, although the flag says hypothetical.
    auto w = open(kFloridaState, kNorthCarolina, QStringLiteral("11/17/2007 3:30 PM"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Hypothetical Head-to-Head Matchup - ACTUAL SCHEDULED GAME"));
    EXPECT_EQ(w->m_RightTeamName, QStringLiteral("Florida State"));
    EXPECT_EQ(w->lblVegasLine->text(), QStringLiteral("10"));
    // The favourite and underdog records are shown but not weighed for a pairing the user chose.
    for (int col = 0; col < 2; ++col) {
        EXPECT_FALSE(w->lblTeam[col].at(80)->text().isEmpty());
        EXPECT_TRUE(w->lblTeam[col].at(80)->isEnabled());
        // The scheduled game greys out the left team's row 83; the same game opened as a
        // hypothetical pairing must leave it enabled.
        EXPECT_TRUE(w->lblTeam[col].at(83)->isEnabled());
    }
}

TEST_F(MatchupWindowTest, PrintPreviewTakesAPictureOfTheWindow)
{
    auto w = open(kFloridaState, kNorthCarolina, QStringLiteral("11/17/2007 3:30 PM"));
    w->show();
    QString shown;
    QWidget *object = nullptr;
    double left = 0, top = 0;
    // The handler is called with the dialog in place of a user's answer. The print globals are
    // copied inside it, while the preview is up, because they need not keep their values after it
    // closes.
    vtx::platform::setModalHandler([&](QDialog *d) {
        shown = d->objectName();
        object = vtx::output::g_PrintObject;
        left = vtx::output::g_PrintPictureLeft;
        top = vtx::output::g_PrintPictureTop;
        return int(QDialog::Rejected);
    });
    // Emitting the bar's signal takes the path of a click on the button without needing the mouse.
    emit w->tbrTools->buttonClick(w->tbrTools->buttons().item(QStringLiteral("printpreview")));
    // The handler refers to this test's local variables, so it must be replaced before they go out
    // of scope.
    vtx::platform::closeModalsAtOnce();
    EXPECT_EQ(shown, QStringLiteral("frmPrint"));
    EXPECT_EQ(object, w->picPrint);
    EXPECT_FALSE(w->picPrint->pixmap().isNull());
    EXPECT_DOUBLE_EQ(left, 0.44);
    EXPECT_DOUBLE_EQ(top, 0.5);
}

TEST_F(MatchupWindowTest, ShowMatchupOpensTheRegisteredWindow)
{
    // Show_Matchup finds the window through the registry, so it must be registered first; it is
    // taken out again at the end so that later tests do not find it.
    vtx::matchups::registerWindows();
    QString caption, names;
    vtx::platform::setModalHandler([&](QDialog *d) {
        // The texts are copied while the dialog is open, as it may be gone when Show_Matchup
        // returns. Another kind of dialog leaves both strings empty, and the checks at the end
        // fail.
        auto *w = qobject_cast<frmMatchup *>(d);
        if (w) {
            caption = w->windowTitle();
            names = w->lblSchoolNames->text();
        }
        return int(QDialog::Rejected);
    });
    // Show_Matchup takes no arguments, so the game is chosen through the same globals that open()
    // sets.
    g_MatchupTeamID = kFloridaState;
    g_MatchupOpponentID = kNorthCarolina;
    g_MatchupGameDate = QStringLiteral("11/17/2007 3:30 PM");
    Show_Matchup();
    vtx::platform::closeModalsAtOnce();
    unregisterWindow(QStringLiteral("frmMatchup"));
    EXPECT_EQ(caption, QStringLiteral("Head-to-Head Matchup"));
    EXPECT_EQ(names, QStringLiteral(" North Carolina  at  Florida State"));
}

// The team line's boxes follow one another (the toll-call warning, whether to see it again, the call that
// finds no telephone program, the team's code): each opens over the Matchup, which asked, not over the
// larger window behind it, so the Matchup never drops behind another window while the user answers.
TEST_F(MatchupWindowTest, BoxesInARowFromTheTeamLineAllOpenOverTheMatchup)
{
    // Turns on the toll-call warning, the first box of the row; the setting is put back to 0 once
    // the boxes are answered.
    Write_Setting(QStringLiteral("Alerts"), QStringLiteral("TollCall"), QStringLiteral("1"));
    QWidget mainWindow; // the program's main window, larger than the Matchup
    mainWindow.setWindowTitle(QStringLiteral("Varsitex Football 2008"));
    mainWindow.resize(1000, 740);
    mainWindow.show();
    auto w = open(kFloridaState, kNorthCarolina, QStringLiteral("11/16/2007 7:30 PM"));
    w->show();
    w->activateWindow();
    // Activation is asynchronous: until it has happened, the main window could still be the active
    // one and be taken as the owner.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    vtx::platform::ToolButton line = w->tbrTeamLine[0]->buttons().item(1);
    ASSERT_FALSE(line.isNull());
    // Without a code there is nothing to dial, and the row of boxes would not come up.
    ASSERT_FALSE(line.tag().isEmpty()) << "the sample gives the team a team line code";

    QStringList titles;
    QList<QWidget *> owners;
    QTimer answer;
    // Each box blocks inside trigger() in an event loop of its own, so only something run by that
    // loop can answer it. The timer looks every 20 ms and takes one box at a time.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // A box that is already closing can still be the active modal widget; the visibility check
        // keeps it from being recorded and answered twice.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && box->isVisible()) {
            titles << box->windowTitle();
            // The owner is noted before the click, which ends the box. A parent may be a widget
            // inside a window, hence window(); a box without a parent is noted as null and fails
            // below.
            owners << (box->parentWidget() ? box->parentWidget()->window() : nullptr);
            // Yes carries the row on to the next box; a box without Yes gets its first button.
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->buttons().first())->click();
        }
    });
    answer.start(20);
    // Boxes really open only while unattended mode is off. The timer must be running by then, or
    // trigger() would wait for an answer forever.
    vtx::platform::MessageBox::setUnattended(false);
    line.action()->trigger();
    vtx::platform::MessageBox::setUnattended(true);
    answer.stop();
    Write_Setting(QStringLiteral("Alerts"), QStringLiteral("TollCall"), QStringLiteral("0"));

    // An assertion, not an expectation, because last() on an empty list is not allowed.
    ASSERT_GE(owners.size(), 3) << titles.join(QLatin1String(", ")).toStdString();
    EXPECT_EQ(titles.last(), QStringLiteral("Team Code"));
    // Titles and owners are filled in pairs, so one index names the box that opened over the wrong
    // window.
    for (int i = 0; i < owners.size(); ++i)
        EXPECT_EQ(owners[i], w.get()) << "box " << i + 1 << ": " << titles[i].toStdString();
}

} // namespace
