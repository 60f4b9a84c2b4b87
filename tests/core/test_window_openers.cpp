// The shared window openers: windows opened by name through the one modal show, the box score, the
// datafile's documents, the notes menu and Find.
#include "core/Datafiles.h"
#include "core/DocumentViewer.h"
#include "core/MainWindowServices.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QLineEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::platform::MessageBox;
using vtx::platform::MousePointer;

namespace {

// Opens windows through the shared openers and checks what each window found when it loaded and
// what was then shown. registerAll gives the registry factories for RecordingWindow, whose
// constructor adds a Load snapshot of the globals to m_loads. The modal handler set in SetUp then
// notes the name, caption, document and Find text, and rejects the dialog so that the opener can
// return. The tests share program-wide globals, the pointer and the message box record, so the
// fixture clears state around each test. Tests that need datafile rows call openDatafiles before
// the opener.
QString openersFixture()
{
    return vtx::test::sourceDir() + QLatin1String("/tests/data/openers");
}

// What a window saw when its load routine ran.
struct Load {
    QString name;
    // Read while the window is being constructed, so it shows the pointer the opener had set
    // before making the window, not the one left afterwards.
    MousePointer pointer;
    int teamId;
    int opponentId;
    QString gameDate;
    int propertiesTeamId;
    int viewerIcon;
    int viewerKind;
};

// A window of the kind the openers open: it notes what its load routine reads.
class RecordingWindow : public QDialog, public DocumentViewer {
public:
    RecordingWindow(const QString &name, QList<Load> *loads)
    {
        setObjectName(name);
        // The values fill Load by position, so their order must follow its fields. Swapping two
        // ints, such as the team and opponent IDs, would still compile.
        loads->append({name, vtx::platform::mousePointer(), g_MatchupTeamID, g_MatchupOpponentID, g_MatchupGameDate,
                       g_PropertiesTeamID, g_ViewerIconID, g_ViewerDocKind});
        // Each recording window has this field, not only Find, because the modal handler looks it
        // up by name and uses it without a null check. Its preset text shows whether an opener
        // replaced it or left it alone.
        auto *find = new QLineEdit(this);
        find->setObjectName(QStringLiteral("txtFind"));
        find->setText(QStringLiteral("typed before"));
    }
    // Kept for the modal handler, which reads it when the window is shown. The constructor is too
    // early, since the opener hands over the document after making the window.
    void setDocumentRTF(const QString &rtf) override { rtfText = rtf; }
    void setDocumentText(const QString &) override {}
    void setFootnote(const QString &) override {}

    QString rtfText;
};

// Stands in for the main window and keeps the last state requested for the popup timer and for
// each menu item.
class MenuWindow : public MainWindowStandIn {
public:
    void setPopupTimerEnabled(bool enabled) override { popupTimer = enabled; }
    void setMenuItemEnabled(const QString &menu, int index, bool enabled) override
    {
        // The key joins menu name and index, so item 5 of mnuDataSubGlance is stored as
        // "mnuDataSubGlance(5)".
        menuItems[menu + QLatin1Char('(') + QString::number(index) + QLatin1Char(')')] = enabled;
    }
    // Starts on, so that a test sees a change when the timer is switched off.
    bool popupTimer = true;
    QHash<QString, bool> menuItems;
};

// Shown windows are recorded with their caption and document, then closed as a user would.
class OpenersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vtx::platform::setModalHandler([this](QDialog *d) {
            // The cast is unchecked: it holds because the windows shown in these tests come from
            // the factories in registerAll. Another kind of dialog must not reach this handler.
            auto *w = static_cast<RecordingWindow *>(d);
            m_shown << d->objectName();
            m_captions << d->windowTitle();
            m_documents << w->rtfText;
            m_findTexts << d->findChild<QLineEdit *>(QStringLiteral("txtFind"))->text();
            d->reject();
            return int(QDialog::Rejected);
        });
        MessageBox::clearShownMessages();
        MessageBox::setUnattended(true);
        setMainWindow(&m_main);
        vtx::platform::setMousePointer(MousePointer::Default);
    }

    void TearDown() override
    {
        // The factories capture this fixture, so they must leave the registry before it is
        // destroyed. The names are removed even in tests that never registered them.
        for (const char *name : {"frmMatchup", "frmTeamProperties", "frmBoxScore", "frmFind"})
            unregisterWindow(QLatin1String(name));
        vtx::platform::closeModalsAtOnce();
        // The main window is a member of the fixture, so the global pointer to it must not outlive
        // the test.
        setMainWindow(nullptr);
        // The box score test's callbacks capture its local variables by reference, and those are
        // gone by now.
        setBrowserLauncher({});
        setBoxScoreViewer({});
        vtx::platform::setMousePointer(MousePointer::Default);
        g_MatchupTeamID = g_MatchupOpponentID = g_PropertiesTeamID = g_LoadTabsOnDemand = 0;
        g_MatchupGameDate.clear();
        // Find's target is a text box local to the test and already destroyed here.
        g_FindTarget = nullptr;
        g_ViewerIconID = g_ViewerDocKind = 0;
        // Only tests that called openDatafiles have anything to close. The weekly datafile's state
        // stands for both, and the two are closed before the workspace is released.
        if (g_WeeklyDatafile.isOpen()) {
            g_WeeklyDatafile.close();
            g_HistoricDatafile.close();
            g_Workspace.reset();
        }
    }

    void registerAll()
    {
        for (const char *name : {"frmMatchup", "frmTeamProperties", "frmBoxScore", "frmFind"}) {
            // The name is copied into a QString that the factory captures by value, because the
            // factory runs long after this loop has ended.
            const QString n = QLatin1String(name);
            registerWindow(n, [this, n] { return new RecordingWindow(n, &m_loads); });
        }
    }

    void openDatafiles()
    {
        // Held as a member so that the folder lasts until TearDown has closed the datafiles;
        // members are destroyed only after TearDown.
        m_folder =
            std::make_unique<vtx::test::ProgramFolder>(QStringList{vtx::test::dataSourceDir(), openersFixture()});
        g_DataPath = m_folder->dataPath();
        Open_Datafiles();
        // A failed ASSERT returns from this helper only; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(g_WeeklyDatafile.isOpen());
    }

    std::unique_ptr<vtx::test::ProgramFolder> m_folder;
    MenuWindow m_main;
    QList<Load> m_loads;
    QStringList m_shown, m_captions, m_documents, m_findTexts;
};

} // namespace

TEST_F(OpenersTest, openerOfAWindowNotYetRegisteredDoesNothing)
{
    QTextEdit box;
    Show_Matchup();
    Show_Team_Properties();
    Show_Find(&box, QStringLiteral("Pittsburgh"));
    Show_Notes(); // not even the datafile is asked: no viewer is there to show it
    EXPECT_TRUE(m_shown.isEmpty());
    EXPECT_EQ(vtx::platform::mousePointer(), MousePointer::Default) << "no hourglass is left behind";
}

TEST_F(OpenersTest, matchupAndTeamPropertiesOpenModallyForTheCallersVariables)
{
    registerAll();
    g_MatchupTeamID = 768;
    g_MatchupOpponentID = 545;
    g_MatchupGameDate = QStringLiteral("12/1/2007 7:45 PM");
    Show_Matchup();
    ASSERT_EQ(m_loads.size(), 1);
    EXPECT_EQ(m_loads[0].name, QStringLiteral("frmMatchup"));
    // The hourglass has to be set before the window is made, since the snapshot is taken in its
    // constructor.
    EXPECT_EQ(m_loads[0].pointer, MousePointer::Hourglass);
    EXPECT_EQ(m_loads[0].teamId, 768);
    EXPECT_EQ(m_loads[0].opponentId, 545);
    EXPECT_EQ(m_loads[0].gameDate, QStringLiteral("12/1/2007 7:45 PM"));

    // Both 1 and -1 count as loading tabs on demand and give the plain hourglass; 0 gives the
    // arrow with hourglass.
    const struct {
        int onDemand;
        MousePointer pointer;
    } cases[] = {{1, MousePointer::Hourglass}, {-1, MousePointer::Hourglass}, {0, MousePointer::ArrowHourglass}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.onDemand);
        m_loads.clear();
        g_LoadTabsOnDemand = c.onDemand;
        g_PropertiesTeamID = 545;
        Show_Team_Properties();
        ASSERT_EQ(m_loads.size(), 1);
        EXPECT_EQ(m_loads[0].name, QStringLiteral("frmTeamProperties"));
        EXPECT_EQ(m_loads[0].pointer, c.pointer);
        EXPECT_EQ(m_loads[0].propertiesTeamId, 545);
    }
    // m_shown is not cleared between cases, so it holds the one matchup followed by one properties
    // window for each of the three cases.
    EXPECT_EQ(m_shown, (QStringList{QStringLiteral("frmMatchup"), QStringLiteral("frmTeamProperties"),
                                    QStringLiteral("frmTeamProperties"), QStringLiteral("frmTeamProperties")}));
}

// The matchup is of two teams: a pair with one or no team is refused with a word, no window opens and no
// hourglass is left behind.
TEST_F(OpenersTest, matchupWithoutTwoTeamsIsRefused)
{
    // With the windows registered, a refusal can only come from the team IDs, not from a missing
    // factory.
    registerAll();
    const struct {
        int team, opponent;
    } pairs[] = {{0, 0}, {768, 0}, {0, 545}};
    for (const auto &pair : pairs) {
        SCOPED_TRACE(std::to_string(pair.team) + " - " + std::to_string(pair.opponent));
        // Emptied for each pair, so that the count of one below belongs to this pair alone.
        MessageBox::clearShownMessages();
        g_MatchupTeamID = pair.team;
        g_MatchupOpponentID = pair.opponent;
        Show_Matchup();
        EXPECT_TRUE(m_shown.isEmpty());
        ASSERT_EQ(MessageBox::shownMessages().size(), 1);
        EXPECT_EQ(MessageBox::shownMessages()[0].text,
                  QStringLiteral("Head-to-Head Matchups are available only for games between two NCAA Division I "
                                 "FBS teams."));
        EXPECT_EQ(vtx::platform::mousePointer(), MousePointer::Default);
    }
}

TEST_F(OpenersTest, stopPopupTimerSwitchesTheRequestTimerOff)
{
    Stop_Popup_Timer();
    EXPECT_FALSE(m_main.popupTimer);
}

TEST_F(OpenersTest, findSearchesTheBoxAndStartsWithTheTextGiven)
{
    registerAll();
    QTextEdit box;
    Show_Find(&box, QStringLiteral("Mountaineers"));
    // No text is passed here, and the field keeps "typed before". That also shows a new window is
    // made for each call, since a reused one would still hold "Mountaineers".
    Show_Find(&box);
    Show_Find(&box, QString(""));
    EXPECT_EQ(g_FindTarget, &box);
    EXPECT_EQ(m_findTexts, (QStringList{QStringLiteral("Mountaineers"), QStringLiteral("typed before"), QString()}));
}

TEST_F(OpenersTest, documentsComeFromTheDatafileIntoTheViewer)
{
    openDatafiles();
    registerAll();
    // The What's New caption carries this whole title with its year, while the news and ratings
    // captions show the name without the year. The date appears only in the news caption.
    g_ProgramTitle = QStringLiteral("Varsitex Football 2008");
    g_DatafileDate = QStringLiteral("November 11, 2007");
    const struct {
        void (*opener)();
        const char *caption;
        const char *document;
        int icon;
    } cases[] = {
        {Show_Notes, "Varsitex Football News - November 11, 2007", "{\\rtf1\\ansi {\\b Week 11} notes}", 203},
        {Show_Whats_New, "What's New in Varsitex Football 2008", "{\\rtf1\\ansi New this year}", 210},
        {Show_Ratings_Description, "Varsitex Football Ratings System", "{\\rtf1\\ansi How the ratings work}", 203},
        {Show_NFL_Former_Names, "Former Names of Current NFL\u00AE Franchises", "{\\rtf1\\ansi Former names}", 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        m_loads.clear();
        m_captions.clear();
        m_documents.clear();
        // A nonzero kind is set beforehand, so the 0 seen at load proves that the opener resets it
        // before the window is made.
        g_ViewerDocKind = 2; // left over from a box score
        c.opener();
        ASSERT_EQ(m_loads.size(), 1);
        EXPECT_EQ(m_loads[0].name, QStringLiteral("frmBoxScore"));
        EXPECT_EQ(m_loads[0].viewerIcon, c.icon);
        EXPECT_EQ(m_loads[0].viewerKind, 0);
        EXPECT_EQ(m_captions, QStringList{QString::fromUtf8(c.caption)});
        EXPECT_EQ(m_documents, QStringList{QString::fromUtf8(c.document)});
    }
    // TearDown does not reset these two globals, so the test clears them itself.
    g_ProgramTitle.clear();
    g_DatafileDate.clear();
}

// A box score's caption names its teams and site as the datafile has them: the viewer's title bar shows them on
// one line, as typed.
TEST_F(OpenersTest, theViewersCaptionNamesItsTeamsOnOneLine)
{
    registerAll();
    // The first caption shows that an ampersand and tags pass through unchanged. In the second, a
    // line feed, a tab and a Unicode line separator each become one space, and the pair \r\n
    // becomes one space rather than two.
    const struct {
        const char *caption;
        const char *shown;
    } cases[] = {
        {"Texas A&M at <b>Rice</b> - (Saturday, November 10, 2007)",
         "Texas A&M at <b>Rice</b> - (Saturday, November 10, 2007)"},
        {"North\nState\r\nUniversity at South\tTech (Rose\u2028Bowl) - (Saturday, November 10, 2007)",
         "North State University at South Tech (Rose Bowl) - (Saturday, November 10, 2007)"},
    };
    for (const auto &c : cases) {
        m_captions.clear();
        Show_Document_Viewer(QString::fromUtf8(c.caption), QStringLiteral("Game date is shown in US Eastern Time"),
                             QStringLiteral("box score"), false);
        EXPECT_EQ(m_captions, QStringList{QString::fromUtf8(c.shown)}) << c.caption;
    }
}

TEST_F(OpenersTest, notesItemFollowsWhetherTheDatafileHasNotes)
{
    openDatafiles();
    Enable_Notes_Menu();
    // A missing key would give false here, so true proves that the item was really set.
    EXPECT_EQ(m_main.menuItems.value(QStringLiteral("mnuDataSubGlance(5)")), true);
    // An empty value and a null one must both count as having no notes.
    for (const QVariant &empty : {QVariant(QString()), QVariant()}) {
        g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Tolvar Registry\" SET \"Value\" = ? WHERE \"Key\" = ?"),
                                 {empty, QStringLiteral("VARSITEXNOTES")});
        m_main.menuItems.clear();
        Enable_Notes_Menu();
        // The default is now true, so the check fails if the item was never touched; clearing the
        // map above removes the earlier answer.
        EXPECT_EQ(m_main.menuItems.value(QStringLiteral("mnuDataSubGlance(5)"), true), false);
    }
}

TEST_F(OpenersTest, boxScoreGoesToTheBrowserOrSaysThereIsNone)
{
    openDatafiles();
    QStringList opened;
    int viewerShown = 0;
    setBrowserLauncher([&](const QString &address) { opened << address; });
    setBoxScoreViewer([&] { ++viewerShown; });
    // The expected message has this paragraph break in it. It is cleared at the end of the test
    // because TearDown leaves it alone.
    g_CrLf2 = QStringLiteral("\r\n\r\n");

    // The game's box score is on the web; it is stored once, on West Virginia's row, and found from
    // either team.
    for (int team : {768, 545}) {
        g_MatchupTeamID = team;
        g_MatchupGameDate = QStringLiteral("12/1/2007 7:45 PM");
        Show_Box_Score();
        EXPECT_EQ(opened.last(), QStringLiteral("http://sports.example.com/box/2007/wvu-pitt"));
        EXPECT_EQ(vtx::platform::mousePointer(), MousePointer::Default);
    }
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());

    // A game without a box score, and a day without a game.
    for (const auto &[team, date] : {std::pair{768, "9/8/2007 12:00 PM"}, std::pair{768, "11/3/2007 3:30 PM"}}) {
        MessageBox::clearShownMessages();
        g_MatchupTeamID = team;
        g_MatchupGameDate = QString::fromLatin1(date);
        // The web routine is called directly, and both dates must give the same message without
        // opening the browser.
        Show_Box_Score_Web();
        ASSERT_EQ(MessageBox::shownMessages().size(), 1);
        const MessageBox::Shown box = MessageBox::shownMessages().first();
        EXPECT_EQ(box.icon, MessageBox::Information);
        EXPECT_EQ(box.text,
                  QStringLiteral("No box score is available for this game at this time.\r\n\r\nIf you have not updated "
                                 "your Weekly Statistics Datafile recently, do so and try viewing this box score "
                                 "again.\r\n\r\nNOTE: Your current Datafile date is shown in lower right-hand corner "
                                 "of the main screen."));
        EXPECT_EQ(vtx::platform::mousePointer(), MousePointer::Default);
    }
    // The two addresses come from the two teams in the first loop; the games without a box score
    // added none.
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(viewerShown, 0);

    // Without the web switch the viewer shows it.
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Tolvar Registry\" SET \"Value\" = '0' WHERE \"Key\" = ?"),
                             {QStringLiteral("SHOWBOXSCOREHTML")});
    // Team 768 and the date without a game are still set from the last pass, yet the viewer is
    // called: with the switch at 0 it gets the request without a message or the browser.
    Show_Box_Score();
    EXPECT_EQ(viewerShown, 1);
    EXPECT_EQ(opened.size(), 2);
    g_CrLf2.clear();
}
