// The two halls of fame on the sample: one school's members with the schools column gone and the count
// in the caption, the name order that turns every name and the header, names and nicknames as the hall
// writes them, and the other hall opened in the same mode without a way back.

#include "history/RegisterWindows.h"
#include "history/frmHallofFame.h"
#include "history/frmNFLHallofFame.h"

#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "platform/ui/MessageBox.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace vtx::core;
using vtx::history::frmHallofFame;
using vtx::history::frmNFLHallofFame;
using vtx::test::columnTexts;

namespace {

TEST(HallOfFameNames, FormalFamiliarMiddleAndSuffixInEitherOrder)
{
    struct Case {
        const char *formal, *familiar, *middle, *last, *suffix;
        int order;
        const char *shown;
    };
    // Order 0 puts the first name first and order 1 the last name. The suffix brings its own comma
    // and stays with the last name: "Harwick" and ", Jr." give "Harwick, Jr., Lonnie ". Empty
    // parts leave no brackets or double blanks, and the turned form ends with a blank.
    const Case cases[] = {
        {"William", "Bill", "Henry", "Harwick", "", 0, "William (Bill) Henry Harwick"},
        {"William", "Bill", "Henry", "Harwick", "", 1, "Harwick, William (Bill) Henry "},
        {"Lonnie", "", "", "Harwick", ", Jr.", 0, "Lonnie Harwick, Jr."},
        {"Lonnie", "", "", "Harwick", ", Jr.", 1, "Harwick, Jr., Lonnie "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(frmHallofFame::memberName(QLatin1String(c.formal), QLatin1String(c.familiar),
                                            QLatin1String(c.middle), QLatin1String(c.last), QLatin1String(c.suffix),
                                            c.order),
                  QLatin1String(c.shown));
    // A slash parts two nicknames, and each gets its own quotes. "ZZ" stands for no nickname and
    // must show as nothing.
    EXPECT_EQ(frmHallofFame::nicknameText(QStringLiteral("Slinger/Bullet")), QStringLiteral("\"Slinger\" / \"Bullet\""));
    EXPECT_EQ(frmHallofFame::nicknameText(QStringLiteral("ZZ")), QString());
}

class HallOfFameTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        // Both globals outlive a test, so each test starts with no favourite and the same school.
        g_FavoriteTeamID = 0;
        g_FilterTeamName = QStringLiteral("Texas A&M");
    }
    void TearDown() override
    {
        // Takes away a modal handler that a test has set, since the handler refers to that test's
        // local variables.
        vtx::platform::closeModalsAtOnce();
        OpenDatafilesTest::TearDown();
    }
    static QStringList headers(vtx::platform::ListView *list)
    {
        QStringList out;
        auto h = list->columnHeaders();
        for (int k = 1; k <= h.count(); ++k)
            out << h.item(k).text();
        return out;
    }
};

TEST_F(HallOfFameTest, OneSchoolsMembersWithoutTheSchoolsColumn)
{
    // -1 asks for the school in g_FilterTeamName and 0 for every member. The window reads it while
    // being created, so it must be set first.
    g_HOFFromTeam = -1;
    std::unique_ptr<frmHallofFame> w(vtx::frames::ListWindow::create<frmHallofFame>());
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Texas A&M College Football Hall of Famers (5)"));
    EXPECT_EQ(headers(w->lsvMain),
              (QStringList{"Member  (First Last)", "Nickname", "Position(s)", "#", "Years*", "Inducted"}));
    QStringList last;
    // The last word is the last name as long as names are shown first name first: "William (Bill)
    // Henry Harwick" gives "Harwick". The rows must be in order of that name although it does not
    // lead.
    for (const QString &name : columnTexts(w->lsvMain, 0))
        last << name.section(QLatin1Char(' '), -1);
    EXPECT_EQ(last, (QStringList{"Bennett", "Gordon", "Hayes", "Lewis", "Wallace"}));
    EXPECT_TRUE(columnTexts(w->lsvMain, 1).contains(QStringLiteral("\"Slinger\" / \"Bullet\"")));

    // Last name first: every name turns, the order stays.
    const QStringList before = columnTexts(w->lsvMain, 0);
    w->chkNameOrder->click();
    EXPECT_EQ(w->lsvMain->columnHeaders().item(1).text(), QStringLiteral("Member  (Last, First)"));
    const QStringList after = columnTexts(w->lsvMain, 0);
    // Rows are compared in pairs below, so a lost row has to stop the test here.
    ASSERT_EQ(after.size(), before.size());
    // Row i must still be the same member: a name that ended in "Bennett" now begins with
    // "Bennett,".
    for (int i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after[i].startsWith(before[i].section(QLatin1Char(' '), -1) + QLatin1Char(',')))
            << after[i].toStdString();
    w->close();
    // The choice is read back after closing, so it has to outlast the window.
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("RosterLastFirst")), QStringLiteral("1"));
}

TEST_F(HallOfFameTest, EveryMemberWithTheirSchools)
{
    g_HOFFromTeam = 0;
    // This window is not shown before it is read, so caption and rows must be complete once it is
    // created.
    std::unique_ptr<frmHallofFame> w(vtx::frames::ListWindow::create<frmHallofFame>());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("College Football Hall of Fame  (South Bend, Indiana)"));
    EXPECT_EQ(w->lsvMain->listItems().count(), 260);
    // value() gives an empty text for a missing header, so a short list fails the comparison
    // instead of aborting.
    EXPECT_EQ(headers(w->lsvMain).value(4), QStringLiteral("School(s)"));
    EXPECT_TRUE(columnTexts(w->lsvMain, 4).contains(QStringLiteral("Louisiana Tech, Virginia")));
    // A familiar name shows in brackets only where the datafile has one: never the formal name again.
    bool familiar = false;
    for (const QString &name : columnTexts(w->lsvMain, 0)) {
        const QString formal = name.section(QLatin1Char(' '), 0, 0);
        // The first word is the formal name, so this looks for a doubled one such as "William
        // (William) Henry".
        EXPECT_FALSE(name.contains(QLatin1String(" (") + formal + QLatin1String(") "))) << name.toStdString();
        // At least one "(Bill)" must turn up, or the check above could pass on a list with no
        // familiar names at all.
        familiar = familiar || name.contains(QLatin1String(" (Bill) "));
    }
    EXPECT_TRUE(familiar) << "the sample keeps its familiar names";
}

// Where Qt scales the program's pixels by 1.25, the Pro hall's "Inducted" column is too narrow for an arrow
// beside its caption: sorted by it, the list still shows which way.
TEST_F(HallOfFameTest, ProHallSortedByItsNarrowInductedColumnShowsWhichWay)
{
    // Qt reads the scale factor when the application starts, so a running process cannot change
    // it. The test therefore runs itself again with the variable set. That second run finds 1.25,
    // skips this branch and does the checking.
    if (qEnvironmentVariable("QT_SCALE_FACTOR") != QLatin1String("1.25")) {
        QTemporaryDir folder;
        // The screen file lies in the temporary folder, which must exist for as long as the second
        // run needs it.
        const QString screen = vtx::test::writeScreenConfig(folder.path(), {1280, 1024});
        ASSERT_FALSE(screen.isEmpty());
        QProcessEnvironment scaled = QProcessEnvironment::systemEnvironment();
        scaled.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String("offscreen:configfile=") + screen);
        scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.25"));
        vtx::test::runThisTestAgain(scaled);
        return;
    }
    // Makes sure the scale has taken effect; at another ratio the column might have room for the
    // arrow and the test would prove nothing.
    ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.25);
    g_NFLHOFFromTeam = 0;
    std::unique_ptr<frmNFLHallofFame> w(vtx::frames::ListWindow::create<frmNFLHallofFame>());
    w->show();
    // Headers count from 1, so 0 can mean that the caption was not found.
    int inducted = 0;
    for (int k = 1; k <= w->lsvMain->columnHeaders().count(); ++k)
        if (w->lsvMain->columnHeaders().item(k).text() == QLatin1String("Inducted"))
            inducted = k;
    ASSERT_GT(inducted, 0);
    EXPECT_TRUE(vtx::test::headerShowsSortWay(w->lsvMain, inducted));
}

TEST_F(HallOfFameTest, ProHallOpensInTheSameModeWithoutAWayBack)
{
    g_HOFFromTeam = -1;
    vtx::history::registerWindows();
    std::unique_ptr<frmHallofFame> w(vtx::frames::ListWindow::create<frmHallofFame>());
    QString title;
    // Starts as true so that the final false can only come from the handler having looked at the
    // button.
    bool wayBack = true;
    vtx::platform::setModalHandler([&](QDialog *d) {
        title = d->windowTitle();
        // isVisible() would be false for any button in a dialog that is not on screen. isVisibleTo
        // asks whether it would show along with the dialog, which is the real question here.
        wayBack = d->findChild<QPushButton *>(QStringLiteral("cmdOtherHall"))->isVisibleTo(d);
        d->close();
        return 0;
    });
    w->cmdOtherHall->click();
    // The registry is shared with later tests, so the window is taken out again.
    unregisterWindow(QStringLiteral("frmNFLHallofFame"));
    EXPECT_EQ(title, QStringLiteral("Texas A&M Pro Football Hall of Famers (1)"));
    EXPECT_FALSE(wayBack);
    // The other hall has its own mode variable, which must have received the -1 of the hall it was
    // opened from.
    EXPECT_EQ(g_NFLHOFFromTeam, -1);
}

} // namespace
