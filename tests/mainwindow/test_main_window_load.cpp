// The main window's load on copies of the sample datafiles: repair and compaction on request, the start
// counter and its maintenance offer, the start-up alerts, and the frame's layout kept across a restart.
#include "core/Placement.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/Toolbars.h"
#include "core/WindowRegistry.h"
#include "mainwindow/RegisterWindows.h"
#include "mainwindow/StartupAlerts.h"
#include "mainwindow/frmMain.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "support/FullFolder.h"
#include "support/StartupFixture.h"

#include "OpenMainWindow.h"
#include "StoredSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <cmath>

using namespace vtx;
using namespace vtx::core;
using mainwindow::frmMain;
using platform::MessageBox;
using vtx::test::closeProgram;
using vtx::test::mainWindowWidget;
using vtx::test::setSetting;
using vtx::test::setting;

namespace {

// Every alert of the start off, so that a test sees only the boxes it asks for.
void alertsOff()
{
    for (const char *key : {"SysRecommendations", "PreSeasonData", "TimeZoneDateTimeVerfication", "NewDatafile",
                            "NewVersion"})
        setSetting("Alerts", key, QStringLiteral("0"));
    // These two are kept under Options rather than Alerts, and they open windows instead of
    // message boxes.
    setSetting("Options", "TipoftheDay", QStringLiteral("0"));
    setSetting("Options", "CountdownAtStartup", 0);
}

// Titles in the order shown since the last clearShownMessages. The tests compare the whole list,
// so an unexpected extra box fails them as surely as a missing one.
QStringList titlesShown()
{
    QStringList titles;
    for (const auto &m : MessageBox::shownMessages())
        titles << m.title;
    return titles;
}

// Runs whole starts of the program inside the test process. A test stores settings or changes the
// weekly datafile, calls start(), looks at the window and the recorded message boxes, and calls
// closeProgram() before it starts again. SetUp has already made one start, so the stored defaults
// exist when a test begins.
class MainWindowLoadTest : public test::StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        mainwindow::registerWindows();
        // Each test has a program folder of its own, so the rows it changes and the tables it
        // drops do not reach the next test.
        m_folder = std::make_unique<test::ProgramFolder>();
        // The program's icon in its folder, as an installed program has it.
        QFile::copy(QLatin1String(VTX_BUILT_PROGRAM_DIR "/System/icon1.png"),
                    m_folder->path() + QLatin1String("/System/icon1.png"));
        // The first run writes the defaults; the tests start from a later run.
        start(QStringLiteral("/e"));
        // The first run is closed before its alerts are switched off, so that alertsOff overwrites
        // the defaults that run wrote. The boxes it showed are then forgotten, and a test's list
        // begins empty.
        closeProgram();
        alertsOff();
        MessageBox::clearShownMessages();
    }
    void TearDown() override
    {
        // Also covers a test that a failed ASSERT ended with the program still open. After an
        // ordinary closeProgram() there is no window left, and deleting a null pointer does
        // nothing.
        closeProgram();
        // Some tests register plain widgets under these names; they are taken out so that the next
        // test does not open them.
        for (const char *name : {"frmCountdown", "frmTipoftheDay"})
            unregisterWindow(QLatin1String(name));
        platform::closeModalsAtOnce();
        StartupTest::TearDown();
        // The folder goes last, after closeProgram() has closed the datafiles that lie in it.
        m_folder.reset();
    }
    // Returns the window Main() left open, or nullptr when there is none, which is why the callers
    // assert on it. The window belongs to the running program: closeProgram() deletes it, and the
    // pointer must not be used after that.
    frmMain *start(const QString &commandLine)
    {
        setCommandLine(commandLine);
        Main();
        return mainWindowWidget();
    }
    // Changes the weekly datafile copy before a start.
    void setWeekly(const QString &sql, const QVariantList &params)
    {
        // A workspace of its own, apart from the program's. The database is declared after it and
        // so is destroyed first; both are gone when the function returns, before the following
        // start opens the same file.
        platform::db::Workspace ws(QStringLiteral("writer"));
        platform::db::Database weekly =
            ws.openDatabase(m_folder->dataPath() + QLatin1String("/zezidudu.sdf"), false, false, datafileConnect());
        weekly.execute(sql, params);
    }
    // Replaces a row as well as inserting one, because a test may set a key a second time, as the
    // date rules test does with DATENEWVERSIONDUE.
    void setKey(const char *key, const QString &value)
    {
        setWeekly(QStringLiteral("INSERT OR REPLACE INTO \"Tolvar Registry\" (\"Key\", \"Value\") VALUES (?, ?)"),
                  {QLatin1String(key), value});
    }
    std::unique_ptr<test::ProgramFolder> m_folder;
};

// Notes the wait messages of the maintenance routines in order.
class WaitTexts : public QObject {
public:
    // The filter sits on the application, so it sees the events of every widget without the test
    // holding a pointer to the message window. An instance has to exist before the start it
    // listens to, and each new one begins with an empty list.
    WaitTexts() { qApp->installEventFilter(this); }
    ~WaitTexts() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    // The label is read at the moment its window is shown, so a text set later would not be noted.
    // Returning false lets the event go on to its receiver.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("frmMessage"))
            if (auto *label = o->findChild<QLabel *>(QStringLiteral("lblMsg")))
                texts << label->text();
        return false;
    }
};

// The expected lists compare whole texts, so punctuation counts: here the full stop stands inside
// the closing quote, in compactText outside it.
QString repairText(const char *file)
{
    return QStringLiteral("Attempting to repair datafile '%1.'\n\nOne moment please...").arg(QLatin1String(file));
}
QString compactText(const char *file)
{
    return QStringLiteral("Performing periodic maintenance on datafile '%1'.\n\nOne moment please...")
        .arg(QLatin1String(file));
}

} // namespace

TEST_F(MainWindowLoadTest, RepairAndCompactionRunOnRequestBeforeTheDatafilesOpen)
{
    // The order matters as well as the number: the main datafile first, then the weekly one, then
    // the notes.
    const QStringList compactAll = {compactText("vtxmain.sdf"), compactText("zezidudu.sdf"), compactText("vtxnote.sdf")};
    // A repair works file by file: each datafile is repaired and at once compacted before the next
    // is touched, which makes six messages for three files.
    const QStringList repairAll = {repairText("vtxmain.sdf"),    compactText("vtxmain.sdf"), repairText("zezidudu.sdf"),
                                   compactText("zezidudu.sdf"), repairText("vtxnote.sdf"),  compactText("vtxnote.sdf")};
    struct Case {
        const char *commandLine;
        QStringList waits;
    } cases[] = {
        {"/e", {}},
        {"/e /c", compactAll},
        {"/e /repair", repairAll},
        {"/repair /e /c", repairAll + compactAll},
    };
    // The cases share one folder, and the backups a case makes stay there for those after it. The
    // plain "/e" case therefore has to come first, since it is the one that expects no backup.
    for (const Case &c : cases) {
        // Read anew for each case, as every start adds one to the stored count.
        const qint64 count = setting("General", "MaintCount").toLongLong();
        // Created before the start, because the messages come and go while Main() runs.
        WaitTexts waits;
        frmMain *main = start(QLatin1String(c.commandLine));
        ASSERT_TRUE(main) << c.commandLine;
        // An exact comparison: the last case, with both switches, must give the six repair
        // messages and then the three of compaction, nine in all, even though the repair has
        // already compacted each file.
        EXPECT_EQ(waits.texts, c.waits) << c.commandLine;
        EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << c.commandLine << test::lastMessage().toStdString();
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(main->m_LoadComplete, 1);
        EXPECT_EQ(g_MainLoaded, 1);
        EXPECT_TRUE(g_HistoricDatafile.isOpen() && g_WeeklyDatafile.isOpen()) << c.commandLine;
        EXPECT_TRUE(main->statusPanelText(2).startsWith(QLatin1String("Data current as of "))) << c.commandLine;
        EXPECT_EQ(setting("General", "MaintCount").toLongLong(), count + 1) << c.commandLine;
        EXPECT_FALSE(QFile::exists(m_folder->dataPath() + QLatin1String("/temp.sdf")));
        for (const char *file : {"vtxmain.sdf", "zezidudu.sdf", "vtxnote.sdf"}) {
            const bool backedUp = QFile::exists(m_folder->dataPath() + QLatin1String("/backup/") + QLatin1String(file));
            // QByteArray makes this a comparison of the text; two plain char pointers would be
            // compared by address.
            EXPECT_EQ(backedUp, !c.waits.isEmpty() || QByteArray(c.commandLine) != "/e") << c.commandLine << file;
        }
        closeProgram();
    }
}

TEST_F(MainWindowLoadTest, StoredLinkTypesTheDatafileNoLongerOffersFallBack)
{
    const struct {
        const char *key;
        int stored;
        // Points at the global the start fills from the setting, so one loop can check all three
        // kinds of link.
        int *variable;
        int expected;
    } cases[] = {
        {"DefaultTeamWebLinksType", 9, &g_TeamWebLinksType, 9},        // offered: kept
        {"DefaultTeamWebLinksType", 99, &g_TeamWebLinksType, 2},       // gone: RESETWEBLINKSIDTEAM
        {"DefaultWeatherWebLinksType", 99, &g_WeatherWebLinksType, 6}, // gone: RESETWEBLINKSIDWEATHER
        {"DefaultTicketsWebLinksType", 3, &g_TicketsWebLinksType, 3},
        {"DefaultTicketsWebLinksType", 40, &g_TicketsWebLinksType, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        setSetting("Internet", c.key, c.stored);
        ASSERT_TRUE(start(QString()));
        EXPECT_EQ(*c.variable, c.expected);
        // The fallback is written back too: a stored 99 for the team links reads "2" after the
        // start, so the next start finds a type that is offered.
        EXPECT_EQ(setting("Internet", c.key), QString::number(c.expected));
        closeProgram();
    }
}

TEST_F(MainWindowLoadTest, MaintenanceIsOfferedEveryMaintFrequencyStartsAndTheCountAlwaysAdvances)
{
    struct Case {
        const char *what;
        const char *count;
        const char *period; // nullptr: never written
        bool asked;
    } cases[] = {
        {"first start after the defaults", "1", "25", false},
        {"the 25th start", "25", "25", true},
        {"the 50th start", "50", "25", true},
        {"the 26th start", "26", "25", false},
        {"period never written", "25", nullptr, false},
        {"period 0 no longer divides by zero", "7", "0", false},
        {"negative period", "6", "-3", false},
    };
    // The count as stored before the start decides: 25 and 50 are multiples of the period 25 and
    // bring the question, 26 is not and does not. The remainder alone would not do: 6 divided by
    // -3, and 25 divided by the -1 of an unwritten period, leave none either, yet both cases
    // expect no question. Only a positive period counts.
    for (const Case &c : cases) {
        setSetting("General", "MaintCount", QLatin1String(c.count));
        // A value never written reads as -1.
        setSetting("General", "MaintFrequency", QLatin1String(c.period ? c.period : "-1"));
        MessageBox::clearShownMessages();
        MessageBox::setNextAnswers({MessageBox::No});
        ASSERT_TRUE(start(QStringLiteral("/e"))) << c.what;
        const auto shown = MessageBox::shownMessages();
        // Only the first box is looked at, and by its whole text, so another box would not pass
        // for the maintenance question.
        const bool asked = !shown.isEmpty() && shown.first().text == mainwindow::maintenanceQuestion();
        EXPECT_EQ(asked, c.asked) << c.what;
        if (asked) {
            EXPECT_EQ(shown.first().buttons, MessageBox::YesNo);
            EXPECT_EQ(shown.first().icon, MessageBox::Question);
        }
        // The count goes up by one whether or not the question came, and with a period of 0 or
        // below as well.
        EXPECT_EQ(setting("General", "MaintCount"), QString::number(QByteArray(c.count).toLongLong() + 1)) << c.what;
        // This holds only while nothing in this folder has been compacted, so the Yes case has to
        // follow the loop.
        EXPECT_FALSE(QDir(m_folder->dataPath() + QLatin1String("/backup")).exists()) << "No compacts nothing";
        // A case without a question leaves its No unused; the queue is emptied so that the answer
        // does not wait for a later box.
        MessageBox::setNextAnswers({});
        closeProgram();
    }

    // Yes compacts the three datafiles, each backed up first.
    setSetting("General", "MaintFrequency", 25);
    // 75 is three times the period of 25, so the question comes; afterwards the count stands at
    // 76, as it would after No.
    setSetting("General", "MaintCount", 75);
    MessageBox::setNextAnswers({MessageBox::Yes});
    WaitTexts waits;
    ASSERT_TRUE(start(QStringLiteral("/e")));
    EXPECT_EQ(waits.texts,
              (QStringList{compactText("vtxmain.sdf"), compactText("zezidudu.sdf"), compactText("vtxnote.sdf")}));
    EXPECT_TRUE(QFile::exists(m_folder->dataPath() + QLatin1String("/backup/zezidudu.sdf")));
    EXPECT_EQ(setting("General", "MaintCount"), QStringLiteral("76"));
}

TEST_F(MainWindowLoadTest, EachStartupAlertAppearsOnlyWhenItsSettingSaysSo)
{
    const QString welcome = QLatin1String("Welcome to ") + g_ProgramTitle;
    const QString clock = QStringLiteral("Clock and Time Zone Settings Verification");
    // The reminder quotes this address, which the last part of the test looks for in its text.
    setKey("TOLVARURL", QStringLiteral("https://example.org/football"));
    struct Case {
        const char *key;
        QStringList titles; // answered No, each writes its setting "0"
    } cases[] = {
        {"PreSeasonData", {welcome}},
        {"TimeZoneDateTimeVerfication", {clock}},
    };
    // Each case makes two starts. The first has the alert on and answers No, which must store "0";
    // the second changes no setting and must show nothing, which proves that the stored answer is
    // what silences it.
    for (const Case &c : cases) {
        setSetting("Alerts", c.key, QStringLiteral("1"));
        MessageBox::clearShownMessages();
        MessageBox::setNextAnswers({MessageBox::No});
        ASSERT_TRUE(start(QStringLiteral("/e")));
        EXPECT_EQ(titlesShown(), c.titles) << c.key;
        EXPECT_EQ(setting("Alerts", c.key), QStringLiteral("0")) << c.key;
        closeProgram();

        // Switched off by the answer, it stays away.
        MessageBox::clearShownMessages();
        // No answer is queued here, because no box is expected.
        ASSERT_TRUE(start(QStringLiteral("/e")));
        EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << c.key;
        closeProgram();
    }

    // The reminder names the datafile's web address; Yes keeps it on.
    setSetting("Alerts", "PreSeasonData", QStringLiteral("1"));
    MessageBox::clearShownMessages();
    MessageBox::setNextAnswers({MessageBox::Yes});
    ASSERT_TRUE(start(QStringLiteral("/e")));
    // Asserted, not merely expected, because the lines below call first() on the list, which must
    // not be empty.
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    EXPECT_EQ(MessageBox::shownMessages().first().text,
              mainwindow::preSeasonReminder(QStringLiteral("https://example.org/football")));
    EXPECT_TRUE(MessageBox::shownMessages().first().text.contains(
        QLatin1String("website:\r\n\r\n        https://example.org/football\r\n")));
    EXPECT_EQ(setting("Alerts", "PreSeasonData"), QStringLiteral("1"));
}

TEST_F(MainWindowLoadTest, NewerDatafileAndNewVersionFollowTheirDateRules)
{
    // The start goes by the real clock, so every date is laid out relative to today. The moment is
    // taken once, so that all the offsets count from the same day even if the test runs past
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const auto day = [&](int offset) { return now.addDays(offset).date().toString(QStringLiteral("M/d/yyyy")); };
    // With a newer datafile five days old, the season's first one a month old and the break still
    // twenty days off, the age of the datafile in use is the only thing left to decide. The new
    // version is due in 200 days and stays silent for now.
    setKey("DATELASTDATAFILE", day(-5));
    setKey("DATEFIRSTDATAFILE", day(-30));
    setKey("DATEDATAFILEBREAKSTART", day(20));
    setKey("DATENEWVERSIONDUE", day(200));
    setSetting("Alerts", "NewDatafile", QStringLiteral("1"));
    setSetting("Alerts", "NewVersion", QStringLiteral("1"));
    const QString newer = QStringLiteral("Newer Weekly Statistics Datafile Available");
    struct Case {
        int datafileAge;
        bool shown;
    } cases[] = {{10, true}, {8, false}};
    for (const Case &c : cases) {
        // There is no WHERE, so every row of the table gets the date.
        setWeekly(QStringLiteral("UPDATE \"Date\" SET \"Date\" = ?"), {now.addDays(-c.datafileAge).date()});
        MessageBox::clearShownMessages();
        // Yes leaves the alert on, so the second case is silent because of its age of eight days
        // and not because the first one switched the setting off.
        MessageBox::setNextAnswers({MessageBox::Yes});
        ASSERT_TRUE(start(QStringLiteral("/e")));
        EXPECT_EQ(titlesShown(), c.shown ? QStringList{newer} : QStringList{}) << c.datafileAge;
        EXPECT_EQ(setting("Alerts", "NewDatafile"), QStringLiteral("1"));
        closeProgram();
    }

    // The new version is announced once its date has passed; No stops it.
    setKey("DATENEWVERSIONDUE", day(-2));
    MessageBox::clearShownMessages();
    // The datafile is still eight days old from the last case, so the newer-datafile alert stays
    // away and the new version's box is the only one.
    MessageBox::setNextAnswers({MessageBox::No});
    ASSERT_TRUE(start(QStringLiteral("/e")));
    ASSERT_EQ(titlesShown(), QStringList{QStringLiteral("New Version Available")});
    EXPECT_TRUE(MessageBox::shownMessages().first().text.contains(QLatin1String("covering the ") + g_NextSeasonLabel));
    EXPECT_EQ(setting("Alerts", "NewVersion"), QStringLiteral("0"));
}

// Checks the date rules as plain functions, with a fixed clock and no start of the program.
TEST(StartupAlertRules, NewerDatafileRuleTable)
{
    const QDateTime t(QDate(2007, 10, 20), QTime(12, 0));
    // Days counted from the fixed clock: d(-10) is 10 October 2007 at noon, d(20) is 9 November.
    const auto d = [&](int offset) { return t.addDays(offset); };
    struct Case {
        const char *what;
        QDateTime datafile, last, first, breakStart;
        bool due;
    } cases[] = {
        {"ten days old, newer published, before the break", d(-10), d(-5), d(-30), d(20), true},
        {"eight days old", d(-8), d(-5), d(-30), d(20), false},
        {"no newer one published", d(-10), d(-11), d(-30), d(20), false},
        {"season's first datafile not out yet", d(-10), d(-5), d(-2), d(20), false},
        {"in the break, latest recent", d(-20), d(-5), d(-60), d(-1), false},
        {"in the break, latest old", d(-20), d(-16), d(-60), d(-1), true},
        {"keys missing", d(-10), QDateTime(), QDateTime(), QDateTime(), false},
    };
    // The rows differ from the first in what should stop the alert. Before the break the age of
    // the datafile in use counts: ten days is due, eight is not. In the break the latest published
    // one counts: with a datafile twenty days old in both rows, one published 16 days ago is due
    // and one published 5 days ago is not. Invalid dates, from missing keys, give no alert.
    for (const Case &c : cases)
        EXPECT_EQ(mainwindow::newerDatafileDue(c.datafile, c.last, c.first, c.breakStart, t), c.due) << c.what;
    EXPECT_TRUE(mainwindow::newVersionDue(d(-2), t));
    // One day back and one hour forward is 23 hours before the clock: the date has passed, but by
    // less than a day, and that is not yet enough.
    EXPECT_FALSE(mainwindow::newVersionDue(d(-1).addSecs(3600), t));
    EXPECT_FALSE(mainwindow::newVersionDue(QDateTime(), QDateTime())) << "no date, no clock: nothing";
}

// Checks the two display functions on made-up facts: width, height, color depth in bits and
// whether the small fonts are in use.
TEST(StartupAlertRules, DisplayAdviceWhenDepthHeightOrFontsFallShort)
{
    struct Case {
        mainwindow::DisplayFacts facts;
        bool advice;
    } cases[] = {
        {{1024, 768, 32, true}, false},
        {{800, 601, 16, true}, false},
        {{800, 600, 32, true}, true},
        {{1280, 1024, 8, true}, true},
        {{1280, 1024, 32, false}, true},
    };
    // The rows sit close to the limits: a height of 601 passes and 600 does not, 16 bits pass and
    // 8 do not, and large fonts bring the advice on a screen that is otherwise good enough.
    for (const Case &c : cases)
        EXPECT_EQ(mainwindow::displayNeedsAdvice(c.facts), c.advice) << c.facts.heightPixels << " " << c.facts.colorDepth;

    // Every value here falls short, so each line ends in an asterisk. In the second text nothing
    // does, and the same lines end right after the value.
    const QString text = mainwindow::displayRecommendations({800, 600, 8, false});
    EXPECT_TRUE(text.contains(QLatin1String("\tScreen Resolution:\t800 x 600 pixels *\r\n")));
    EXPECT_TRUE(text.contains(QLatin1String("\tColor Quality:\t256 Color (8 bit) *\r\n")));
    EXPECT_TRUE(text.contains(QLatin1String("\tDPI Setting:\tLarge (120 DPI) *\r\n")));
    const QString fine = mainwindow::displayRecommendations({1024, 768, 16, true});
    EXPECT_TRUE(fine.contains(QLatin1String("\tScreen Resolution:\t1024 x 768 pixels\r\n")));
    EXPECT_TRUE(fine.contains(QLatin1String("\tColor Quality:\tHigh Color (16 bit)\r\n")));
}

TEST_F(MainWindowLoadTest, DisplayAdviceFollowsTheScreenAndShrinksTheTreeFontOnASmallOne)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Built from the same sources the program has, so the test holds on whatever screen it runs:
    // the expected number of boxes comes from the rule, not from a fixed answer.
    const mainwindow::DisplayFacts facts{screen.width(), screen.height(), g_ColorDepth, Is_Small_Fonts()};
    setSetting("Alerts", "SysRecommendations", QStringLiteral("1"));
    // Two pairs of answers, although the start shows two boxes at most. The queue is set anew
    // before the direct call below.
    MessageBox::setNextAnswers({MessageBox::Yes, MessageBox::No, MessageBox::Yes, MessageBox::No});
    frmMain *main = start(QStringLiteral("/e"));
    ASSERT_TRUE(main);
    EXPECT_EQ(MessageBox::shownMessages().size(), mainwindow::displayNeedsAdvice(facts) ? 2 : 0);

    // The advice itself, as the display-change event shows it; No on the first box turns it off.
    MessageBox::clearShownMessages();
    MessageBox::setNextAnswers({MessageBox::No, MessageBox::No});
    main->Show_Display_Recommendations();
    const auto shown = MessageBox::shownMessages();
    // Two boxes even though the first was answered No: that answer only turns the alert off for
    // later starts, and the question about leaving the program still follows.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].title, QStringLiteral("Display Properties Change Recommended"));
    EXPECT_EQ(shown[0].text, mainwindow::displayRecommendations(facts));
    EXPECT_EQ(shown[1].text, QLatin1String("Would you now like to exit ") + programTitle() +
                                 QLatin1String(" and jump to the Display Properties screen to make these recommended "
                                               "changes?"));
    // The small font has limits of its own, below 1024 by 768. A screen of 800 by 601 is too small
    // here and yet brings no advice, as the rule table shows, so the two conditions cannot be
    // merged.
    if (screen.width() < 1024 || screen.height() < 768) {
        EXPECT_EQ(main->tvMain->font().family(), QStringLiteral("Small Fonts"));
        EXPECT_EQ(main->tvMain->font().pointSize(), 7);
    }
    EXPECT_EQ(setting("Alerts", "SysRecommendations"), QStringLiteral("0"));
}

TEST_F(MainWindowLoadTest, CountdownAndTipOfTheDayOpenWhenAsked)
{
    // A plain widget under the window's name is enough: the test asks whether the program opens,
    // finds and closes it, not what it shows.
    registerWindow(QStringLiteral("frmCountdown"), [] {
        auto *w = new QWidget;
        w->setObjectName(QStringLiteral("frmCountdown"));
        return w;
    });
    QStringList tipWelcome;
    registerWindow(QStringLiteral("frmTipoftheDay"), [] {
        auto *d = new QDialog;
        d->setObjectName(QStringLiteral("frmTipoftheDay"));
        (new QLabel(d))->setObjectName(QStringLiteral("lblWelcome"));
        return static_cast<QWidget *>(d);
    });
    // The label is read inside the handler, while the dialog exists. Each call adds an entry, so a
    // tip opened twice would show up as two.
    platform::setModalHandler([&](QDialog *d) {
        tipWelcome << d->findChild<QLabel *>(QStringLiteral("lblWelcome"))->text();
        return 0;
    });
    // Visibility is asked for as well as the name, because a closed window may still be in the
    // list until it is deleted.
    const auto countdownShown = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmCountdown") && w->isVisible())
                return true;
        return false;
    };
    struct Case {
        const char *commandLine;
        int countdown;
        const char *tip;
        bool tipShown;
    } cases[] = {
        {"/e", 0, "0", false},
        {"/e", 1, "1", true},
        {"/e /t", 0, "0", true},
    };
    // The setting and the command line both open the tip: the third case has the setting at "0"
    // and opens it through /t alone, and leaves the countdown closed.
    for (const Case &c : cases) {
        setSetting("Options", "CountdownAtStartup", c.countdown);
        setSetting("Options", "TipoftheDay", QLatin1String(c.tip));
        tipWelcome.clear();
        frmMain *main = start(QLatin1String(c.commandLine));
        ASSERT_TRUE(main);
        EXPECT_EQ(countdownShown(), c.countdown == 1) << c.commandLine << c.countdown;
        EXPECT_EQ(main->mnuViewSub[4]->isChecked(), c.countdown == 1);
        // The function gives an optional, and comparing it with a filled one makes a missing clock
        // button fail even where "not pressed" is expected.
        EXPECT_EQ(main->isToolbarButtonPressed(QStringLiteral("clock")), std::optional<bool>(c.countdown == 1));
        EXPECT_EQ(tipWelcome, c.tipShown ? QStringList{QStringLiteral("Welcome to Varsitex Football")} : QStringList{})
            << c.commandLine;
        if (c.countdown == 1) {
            // View item 4 closes it again and remembers the choice for the exit.
            main->mnuViewSub_Click(4);
            // Lets the events the closing has posted run before the windows are looked through
            // again.
            QApplication::processEvents();
            EXPECT_FALSE(countdownShown());
            EXPECT_EQ(g_CountdownAtStartup, 0);
        }
        closeProgram();
    }
}

// A window without an icon of its own (About, Tip of the Day, the countdown) shows the program's in its
// title bar, as every other window shows one.
TEST_F(MainWindowLoadTest, WindowsWithoutAnIconOfTheirOwnShowTheProgramsIcon)
{
    frmMain *main = start(QStringLiteral("/e"));
    ASSERT_TRUE(main);
    const QIcon program = Load_Res_Icon(1);
    // Without this check a program icon that failed to load could equal a window's missing one,
    // and the test would pass on nothing.
    ASSERT_FALSE(program.isNull());
    for (const char *name : {"frmAbout", "frmTipoftheDay"}) {
        std::unique_ptr<QWidget> w(createWindow(QLatin1String(name)));
        ASSERT_TRUE(w) << name;
        w->show();
        QApplication::processEvents();
        // The native window, whose icon the title bar uses, exists only once the widget has been
        // shown.
        ASSERT_TRUE(w->windowHandle()) << name;
        // Copies of one QIcon share a cache key, while the same picture loaded twice has two. The
        // test therefore asks for the very icon the program holds, not for one that looks alike.
        EXPECT_EQ(w->windowHandle()->icon().cacheKey(), program.cacheKey()) << name;
    }
}

TEST_F(MainWindowLoadTest, CountdownClosedOnItsOwnReleasesTheClockButtonAndTheViewItem)
{
    registerWindow(QStringLiteral("frmCountdown"), [] {
        auto *w = new QWidget;
        w->setObjectName(QStringLiteral("frmCountdown"));
        return w;
    });
    setSetting("Options", "CountdownAtStartup", 1);
    frmMain *main = start(QStringLiteral("/e"));
    ASSERT_TRUE(main);
    QWidget *countdown = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmCountdown") && w->isVisible())
            countdown = w;
    ASSERT_TRUE(countdown);
    ASSERT_TRUE(main->mnuViewSub[4]->isChecked());
    countdown->close(); // its own Close button or close box
    // The test does not run the application's event loop, so a deletion put off with deleteLater()
    // would stay pending. It is delivered here, and the countdown pointer must not be used after
    // this line.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(main->mnuViewSub[4]->isChecked());
    EXPECT_EQ(main->isToolbarButtonPressed(QStringLiteral("clock")), std::optional<bool>(false));
}

// National ranks act only on overall figures per game: at start the button and the View menu's item are
// enabled exactly then.
TEST_F(MainWindowLoadTest, NationalRankCommandsAreEnabledAtStartOnlyWhereTheyAct)
{
    // All four combinations are here, so a rule that looked at only one of the two settings would
    // fail one of the middle cases.
    const struct {
        int statisticsMode, perGame;
        bool enabled;
    } cases[] = {{1, 0, false}, {0, 1, false}, {0, 0, false}, {1, 1, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.statisticsMode << ", per game " << c.perGame);
        setSetting("Options", "StatisticsMode", c.statisticsMode);
        setSetting("Options", "StatsPerGame", c.perGame);
        frmMain *main = start(QStringLiteral("/e"));
        ASSERT_TRUE(main);
        EXPECT_EQ(main->tbrToolbar->buttons().item(QStringLiteral("nationalrank")).enabled(), c.enabled);
        // A null pointer ends the test here instead of crashing it on the next line.
        ASSERT_TRUE(main->mnuViewStatisticsModeSub[5]);
        EXPECT_EQ(main->mnuViewStatisticsModeSub[5]->isEnabled(), c.enabled);
        closeProgram();
    }
}

TEST_F(MainWindowLoadTest, AWeeklyDatafileWithoutItsKeyValueTableStartsAndSaysSoOnce)
{
    setWeekly(QStringLiteral("DROP TABLE \"Tolvar Registry\""), {});
    // The tip is switched on to show that the start goes on to its later steps after the table
    // could not be read.
    setSetting("Options", "TipoftheDay", QStringLiteral("1"));
    QStringList modal;
    platform::setModalHandler([&](QDialog *d) {
        modal << d->objectName();
        return 0;
    });
    frmMain *main = start(QStringLiteral("/e"));
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(modal.contains(QStringLiteral("frmTipoftheDay"))) << "the tip opened";
    QStringList unable;
    for (const auto &m : MessageBox::shownMessages())
        if (m.text.startsWith(QLatin1String("Unable to")))
            unable << m.text;
    // More than one routine reads this table, but the user is to be told once. Only the boxes that
    // begin with "Unable to" are counted, so others do not disturb the number.
    ASSERT_EQ(unable.size(), 1) << unable.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(unable[0].startsWith(QLatin1String("Unable to read the values of the weekly statistics datafile")));

    // The menus and the exit read the table too, and go on.
    main->Set_Data_Driven_Menus();
    setSetting("Options", "UseReadyrun", 0);
    // In the tests the end of the process arrives as an exception. Seeing it means the exit ran
    // through without stopping at the missing table.
    EXPECT_THROW(Exit_Program(), platform::ProcessEnded);
}

// The settings store on a disk that fills while the program runs: quitting, which saves a dozen settings,
// says in one box that they cannot be saved, with the system's reason; once the disk has room again a setting
// is saved, and a disk full again is said again.
TEST_F(MainWindowLoadTest, QuittingWithTheSettingsOnAFullDiskSaysSoInOneBox)
{
    // A small file system of its own, which can be filled without touching the machine's disk.
    // Where none can be mounted the test is skipped, not failed.
    test::FullFolder full;
    if (!full.mounted())
        GTEST_SKIP() << "No file system of our own can be mounted here";
    frmMain *main = start(QStringLiteral("/e"));
    ASSERT_TRUE(main);
    setSetting("Options", "UseReadyrun", 0);
    // The program starts on the ordinary store. Only then is the store copied to the small disk
    // and the registry pointed at the copy, so the settings are the same and just the room for
    // them changes.
    const QString store = platform::Registry::storeFile(platform::RootKey::CurrentUser);
    const QString moved = full.folder() + QLatin1Char('/') + QFileInfo(store).fileName();
    ASSERT_TRUE(QFile::copy(store, moved));
    const QString before = platform::Registry::storeFolder();
    platform::Registry::setStoreFolder(full.folder());
    // Gathers the boxes about settings that could not be written since the last clear, so each
    // stage of the test clears the list first.
    const auto unableToSave = [] {
        QStringList boxes;
        for (const auto &m : MessageBox::shownMessages())
            if (m.text.startsWith(QLatin1String("Unable to write")))
                boxes << m.text;
        return boxes;
    };
    const auto saysTheFullDisk = [](const QString &box) {
        EXPECT_TRUE(box.contains(QLatin1String("No space left on device"))) << box.toStdString();
        EXPECT_FALSE(box.contains(QLatin1String("Access is denied"))) << box.toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(full.fill());
    MessageBox::clearShownMessages();
    // Two different values are refused one after the other, yet a single box is expected: the
    // second failure is part of a trouble already told.
    EXPECT_FALSE(Write_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"), QStringLiteral("7")));
    EXPECT_FALSE(Write_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"), QStringLiteral("8")));
    ASSERT_EQ(unableToSave().size(), 1) << unableToSave().join(QLatin1String("\n---\n")).toStdString();
    saysTheFullDisk(unableToSave()[0]);

    // Room again: the setting is saved; full again: said again, once.
    QFile::remove(full.path(QStringLiteral("filler")));
    // A write that succeeds ends the trouble, so the next failure is news again. Without this step
    // the exit below would have nothing new to say.
    EXPECT_TRUE(Write_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"), QStringLiteral("9")));
    ASSERT_NO_FATAL_FAILURE(full.fill());
    MessageBox::clearShownMessages();
    // What quitting saves differs from what is stored.
    g_StatsPerGame = 1 - g_StatsPerGame;
    g_NationalRank = 1 - g_NationalRank;
    g_CountdownAtStartup = 1;
    main->resize(main->width() - 40, main->height() - 30);
    main->move(main->pos() + QPoint(20, 10));
    auto headers = main->lsvMain->columnHeaders();
    // Columns 2 to 6 are widened by different amounts, 30 twips for the second up to 90 for the
    // sixth, so every one of them has a new width to save.
    for (int k = 2; k <= 6; ++k)
        headers.item(k).setWidth(headers.item(k).width() + 15 * k);
    EXPECT_THROW(Exit_Program(), platform::ProcessEnded);
    const QStringList boxes = unableToSave();
    // Many settings fail during one exit, and they share one box.
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1String("\n---\n")).toStdString();
    saysTheFullDisk(boxes[0]);
    // The program is closed while the registry still points at the small disk, so that nothing it
    // does in closing reaches the test's own store.
    closeProgram();
    platform::Registry::setStoreFolder(before);
}

// The settings store on a disk full before the program starts: the start says once, with the system's reason,
// that a setting cannot be saved. Each later act of the user's that cannot be saved says so again, once:
// Tools > Options with a setting changed, OK clicked and clicked again, tells the reason each time and stays
// open with the user's change, which is not lost.
TEST_F(MainWindowLoadTest, TheSettingsOnADiskFullFromTheStartAreSaidOnceForEachActThatCannotSave)
{
    test::FullFolder full;
    if (!full.mounted())
        GTEST_SKIP() << "No file system of our own can be mounted here";
    setSetting("Options", "UseReadyrun", 0);
    const QString store = platform::Registry::storeFile(platform::RootKey::CurrentUser);
    ASSERT_TRUE(QFile::copy(store, full.folder() + QLatin1Char('/') + QFileInfo(store).fileName()));
    const QString before = platform::Registry::storeFolder();
    platform::Registry::setStoreFolder(full.folder());
    // Declared after the small disk, so it runs before that is released: the registry is back on
    // its old folder while the other still exists, also when an ASSERT ends the test early.
    const auto putBack = qScopeGuard([&] { platform::Registry::setStoreFolder(before); });
    // Filled before the start, so already the first setting the start saves is refused.
    ASSERT_NO_FATAL_FAILURE(full.fill());
    const auto unableToSave = [] {
        QStringList boxes;
        for (const auto &m : MessageBox::shownMessages())
            if (m.text.startsWith(QLatin1String("Unable to write")))
                boxes << m.text;
        return boxes;
    };
    const auto saysTheFullDisk = [](const QStringList &boxes, const char *when) {
        // An ASSERT in a lambda leaves only the lambda. That is enough here: it keeps the next
        // line from reading the first entry of an empty list.
        ASSERT_EQ(boxes.size(), 1) << when << ": " << boxes.join(QLatin1String("\n---\n")).toStdString();
        EXPECT_TRUE(boxes[0].contains(QLatin1String("No space left on device"))) << when << ": " << boxes[0].toStdString();
    };
    MessageBox::clearShownMessages();
    frmMain *main = start(QString());
    ASSERT_TRUE(main);
    saysTheFullDisk(unableToSave(), "the start");

    bool opened = false;
    // Plays the user in place of the dialog's own modal loop: it shows Options, clicks the switch
    // and then OK twice, and closes the dialog at the end. Other modal dialogs are rejected at
    // once.
    platform::setModalHandler([&](QDialog *dialog) {
        if (dialog->objectName() != QLatin1String("frmOptions"))
            return int(QDialog::Rejected);
        opened = true;
        dialog->show();
        QApplication::processEvents();
        auto *tip = dialog->findChild<QAbstractButton *>(QStringLiteral("chkWelcome"));
        auto *ok = dialog->findChild<QAbstractButton *>(QStringLiteral("cmdDlgButton0"));
        if (!tip || !ok) {
            // ASSERT needs a function that returns nothing. This handler returns a result, so it
            // records the failure and leaves by hand.
            ADD_FAILURE() << "no tip switch or OK in Options";
            return int(QDialog::Rejected);
        }
        const bool was = tip->isChecked();
        // The click goes to the left end, where the box itself is. Qt takes a click on a check box
        // only on its box and text, and the middle of a wide one can lie beyond both.
        QTest::mouseClick(tip, Qt::LeftButton, {}, QPoint(8, tip->height() / 2));
        EXPECT_NE(tip->isChecked(), was) << "the click did not reach the tip switch";
        for (const char *time : {"OK in Options", "OK in Options again"}) {
            // Cleared before each click, so that the second OK has to bring a box of its own and
            // cannot pass on the first one's.
            MessageBox::clearShownMessages();
            QTest::mouseClick(ok, Qt::LeftButton);
            saysTheFullDisk(unableToSave(), time);
            EXPECT_TRUE(dialog->isVisible()) << "Options closed on a setting it could not save";
            EXPECT_NE(tip->isChecked(), was) << "the user's change was lost";
        }
        dialog->reject();
        return int(QDialog::Rejected);
    });
    main->menuItem(QStringLiteral("mnuToolsSub"), 7)->trigger();
    // The handler refers to locals of this test, so it is replaced before they go out of scope.
    platform::closeModalsAtOnce();
    EXPECT_TRUE(opened) << "Tools > Options opened nothing";
    closeProgram();
}

// A weekly table missing at start is said in one box, whichever table it is: the tables the start reads
// itself (the date, the web links) as much as those the historic datafile links to.
TEST_F(MainWindowLoadTest, AMissingWeeklyTableAtStartIsSaidInOneBox)
{
    const QString weekly = m_folder->dataPath() + QLatin1String("/zezidudu.sdf");
    // The untouched copy from which the datafile is made again for each table, so that one table
    // at a time is missing.
    const QString whole = weekly + QLatin1String(".whole");
    ASSERT_TRUE(QFile::copy(weekly, whole));
    for (const char *table : {"Date", "Web Links", "Team Lookup", "Schedule & Results", "Conferences - Expanded"}) {
        SCOPED_TRACE(table);
        // QFile::copy does not overwrite an existing file, so the damaged datafile has to go
        // first.
        QFile::remove(weekly);
        ASSERT_TRUE(QFile::copy(whole, weekly));
        // Most of these names hold spaces or signs, so the name is put in double quotes in the
        // SQL.
        setWeekly(QStringLiteral("DROP TABLE \"%1\"").arg(QLatin1String(table)), {});
        MessageBox::clearShownMessages();
        frmMain *main = start(QStringLiteral("/e"));
        ASSERT_TRUE(main);
        EXPECT_TRUE(main->isVisible());
        QStringList unable;
        for (const auto &m : MessageBox::shownMessages())
            if (m.text.startsWith(QLatin1String("Unable to")))
                unable << m.text;
        // A missing table can trouble several readers in one start, but exactly one box may come
        // of it, and it has to name the table.
        ASSERT_EQ(unable.size(), 1) << unable.join(QLatin1String(" | ")).toStdString();
        EXPECT_TRUE(unable[0].contains(QLatin1String(table))) << "the box names the table: " << unable[0].toStdString();
        closeProgram();
    }
}

TEST_F(MainWindowLoadTest, AbsurdStoredSizesAndPlacesOpenTheMainWindowOnTheScreen)
{
    const QRect area = *platform::workArea();
    struct Case {
        // 2147483647 and -2147483648 are the ends of a 32-bit int. Adding a place to a size, or a
        // border to either, would overflow unless the values are limited first.
        const char *size, *place;
    } cases[] = {{"600000", "0"}, {"2147483647", "2147483647"}, {"2147483647", "-2147483648"}, {"600000", "600000"}};
    for (const Case &c : cases) {
        // Centring and the default size are switched off, so that the stored numbers are what the
        // start has to deal with.
        setSetting("Options", "CenterOnScreen", QStringLiteral("0"));
        setSetting("Options", "DefaultSize", QStringLiteral("0"));
        for (const char *key : {"MainWidth", "MainHeight"})
            setSetting("Windows", key, QLatin1String(c.size));
        for (const char *key : {"MainXPos", "MainYPos"})
            setSetting("Windows", key, QLatin1String(c.place));
        frmMain *main = start(QStringLiteral("/e"));
        ASSERT_TRUE(main);
        EXPECT_LE(main->width(), area.width()) << c.size;
        EXPECT_LE(main->height(), area.height()) << c.size;
        // The size is held to the work area, and of the frame only the top left corner is checked:
        // it has to lie on the screen.
        EXPECT_TRUE(area.contains(main->frameGeometry().topLeft())) << c.size << " at " << c.place;
        closeProgram();
    }
}

TEST_F(MainWindowLoadTest, LayoutIsRestoredAfterARestart)
{
    frmMain *main = start(QStringLiteral("/e"));
    ASSERT_TRUE(main);
    // Columns are counted from 1 here, in their design order; a column keeps its number when it is
    // moved.
    platform::ColumnHeaders headers = main->lsvMain->columnHeaders();
    headers.item(2).setWidth(900);
    // Column 5 moves to the front, which pushes column 1 from the first place to the second; both
    // are checked after the restart.
    headers.item(5).setPosition(1);
    main->dragSplitterTo(3000);
    // Read back after the drag and not taken as 3000, since the splitter may settle on a slightly
    // different width.
    const int frameWidth = main->layoutTwips().frameWidth;
    main->mnuViewSub_Click(0); // toolbar off
    main->mnuViewSub_Click(3); // Quick Links off
    Write_Setting(QStringLiteral("Options"), QStringLiteral("UseReadyrun"), 0);
    // The exit is what saves the layout, so it has to run before closeProgram(), which only
    // releases the window and the datafiles.
    EXPECT_THROW(Exit_Program(), platform::ProcessEnded);
    closeProgram();

    main = start(QStringLiteral("/e"));
    ASSERT_TRUE(main);
    // Fetched again from the new window; the earlier object came from the list of a window that
    // has been deleted.
    headers = main->lsvMain->columnHeaders();
    EXPECT_EQ(headers.item(2).width(), 900);
    EXPECT_EQ(headers.item(5).position(), 1);
    EXPECT_EQ(headers.item(1).position(), 2);
    EXPECT_EQ(main->layoutTwips().frameWidth, frameWidth);
    EXPECT_FALSE(main->picToolbar->isVisible());
    EXPECT_FALSE(main->mnuViewSub[0]->isChecked());
    EXPECT_FALSE(main->picQuickLinks->isVisible());
    EXPECT_FALSE(main->mnuViewSub[3]->isChecked());
    // The team list begins after the conference frame, one border and one pixel, the pixel turned
    // into twips: 15 of them at 96 DPI.
    EXPECT_EQ(main->layoutTwips().listLeft,
              frameWidth + g_BorderX + static_cast<int>(std::lround(platform::twipsPerPixelX())));
}

TEST_F(MainWindowLoadTest, WorkAreaArithmeticFollowsTheViewFlags)
{
    frmMain *main = start(QStringLiteral("/e"));
    ASSERT_TRUE(main);
    const int px = static_cast<int>(std::lround(platform::twipsPerPixelX()));
    struct Case {
        int toolbar, status, offset;
    } cases[] = {{0, 0, 60}, {0, 1, 270 + 53}, {1, 0, 360 + 150}, {1, 1, 360 + 270 + 143}};
    // The offsets add up part by part: 60 with both bars off, 263 more for the status bar (323),
    // 450 more for the toolbar (510), and with both 60 + 263 + 450 = 773.
    for (const Case &c : cases) {
        g_ShowToolbar = c.toolbar;
        g_ShowStatusBar = c.status;
        main->Apply_Toolbar_View();
        main->Apply_Status_Bar_View();
        const int h = main->outerHeightTwips();
        // All in twips: what remains of the outer height for the list after the borders, the
        // caption, the menu and the offset of the case.
        EXPECT_EQ(main->layoutTwips().listHeight, h - g_Border2Y - g_CaptionHeight - g_MenuHeight - c.offset)
            << c.toolbar << c.status;
        EXPECT_EQ(main->layoutTwips().treeHeight, main->layoutTwips().listHeight - 2347);
        // The frame is 437 taller than the tree, and the tree 2347 shorter than the list, so the
        // frame ends up 1910 shorter than the list.
        EXPECT_EQ(main->layoutTwips().frameHeight, main->layoutTwips().treeHeight + 437);
        EXPECT_EQ(setting("Options", "Toolbar"), QString::number(c.toolbar));
    }

    // The splitter hides the close button below 1415 twips and brings it back beyond.
    main->dragSplitterTo(1000);
    EXPECT_FALSE(main->layoutTwips().xCloseVisible);
    EXPECT_FALSE(main->picXCloseCont->isVisibleTo(main));
    main->dragSplitterTo(2500);
    EXPECT_TRUE(main->layoutTwips().xCloseVisible);
    // The button keeps a fixed distance from the frame's right edge: in a frame 2500 wide it
    // stands at 2140.
    EXPECT_EQ(main->layoutTwips().xCloseLeft, main->layoutTwips().frameWidth - 360);

    // Reset: conference list 2095 wide or as wide as its longest name, design widths, last column takes the
    // rest less 70, or what its caption needs.
    main->Column_Widths_Reset();
    const int fitted = std::max(2095, main->fittedConferenceListWidth());
    EXPECT_GT(fitted, 2095) << "names fit whole in the program's font";
    EXPECT_EQ(main->layoutTwips().frameWidth, fitted);
    EXPECT_EQ(setting("Columns", "ConferenceListWidth"), QString::number(fitted));
    // The same column under two counts: the column headers number it 14 from 1, Qt's header view
    // 13 from 0.
    const int last = main->lsvMain->columnHeaders().item(14).width();
    const int caption = platform::pixelsToTwipsX(main->lsvMain->header()->sectionSizeHint(13));
    // Columns are drawn in whole pixels, and the rounding of the others adds up in the last one,
    // which takes the rest. Hence the tolerance of 15 pixels, in twips.
    EXPECT_NEAR(last, std::max(caption, main->layoutTwips().listWidth - 9575 - 70), 15 * px);
    EXPECT_EQ(setting("Columns", "Col14Position"), QStringLiteral("14"));

    // Hiding the conference list asks first; No changes nothing.
    MessageBox::setNextAnswers({MessageBox::No});
    main->mnuViewSub_Click(2);
    EXPECT_EQ(g_ShowConferenceList, 1);
    EXPECT_TRUE(main->fraTreeView->isVisibleTo(main));
    // Yes is for the question, and the OK is ready for a box after it.
    MessageBox::setNextAnswers({MessageBox::Yes, MessageBox::OkButton});
    main->mnuViewSub_Click(2);
    EXPECT_EQ(g_ShowConferenceList, 0);
    EXPECT_FALSE(main->fraTreeView->isVisibleTo(main));
    EXPECT_EQ(main->layoutTwips().listLeft, 0);
    // The Quick Links item cannot be chosen while the conference list is hidden.
    EXPECT_FALSE(main->mnuViewSub[3]->isEnabled());
    EXPECT_EQ(setting("Options", "TreeView"), QStringLiteral("0"));
}

TEST_F(MainWindowLoadTest, ToolbarPictureButtonsCarryTheirWordsForTheOverflowMenu)
{
    // The toolbar's pictures, as the program folder holds them.
    for (const char *strip : {"tools16.png", "tools32.png"})
        QFile::copy(test::builtProgramDir() + QLatin1String("/System/") + QLatin1String(strip),
                    m_folder->path() + QLatin1String("/System/") + QLatin1String(strip));
    // The strips are copied in before the start, since the toolbar gets its pictures while the
    // program starts.
    frmMain *main = start(QStringLiteral("/e"));
    ASSERT_TRUE(main);
    // A narrowed window lists each button it cannot show by its words, not as a bare picture.
    for (QAction *a : main->tbrToolbar->actions()) {
        if (a->isSeparator())
            continue;
        EXPECT_FALSE(a->text().isEmpty()) << a->toolTip().toStdString();
        EXPECT_FALSE(a->icon().isNull()) << a->toolTip().toStdString();
        if (auto *button = qobject_cast<QToolButton *>(main->tbrToolbar->widgetForAction(a))) {
            EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly) << "on the toolbar itself a picture only";
        }
    }
    EXPECT_EQ(main->tbrToolbar->buttons().item(QStringLiteral("options")).action()->text(),
              QStringLiteral("Program Options"));
    // In an action's text a single ampersand marks the shortcut letter, so one that is to be seen
    // is written twice.
    EXPECT_EQ(main->tbrToolbar->buttons().item(QStringLiteral("graphs")).action()->text(),
              QStringLiteral("Conference Graphical Standings && Stats"))
        << "the menu shows one ampersand, as the tool tip does";
}

TEST_F(MainWindowLoadTest, TheWholeToolbarFitsBesideTheDateControlsAtTheFirstRunWidth)
{
    for (const char *strip : {"tools16.png", "tools32.png"})
        QFile::copy(test::builtProgramDir() + QLatin1String("/System/") + QLatin1String(strip),
                    m_folder->path() + QLatin1String("/System/") + QLatin1String(strip));
    frmMain *main = start(QStringLiteral("/e"));
    ASSERT_TRUE(main);
    // The first-run window is 14910 twips wide where the screen allows (a 1024-pixel screen does).
    const int firstRunWidth = vtx::platform::twipsToPixelsX(14910 - g_Border2X);
    // The width the date controls ask for, where a layout can tell it; otherwise the width they
    // have now.
    const int timeWidth = main->picTimeController->layout() ? main->picTimeController->layout()->sizeHint().width()
                                                            : main->picTimeController->width();
    const int room = firstRunWidth - main->picToolbarCont->x() - timeWidth - 8;
    // The width the toolbar asks for is compared, not the one it has, so the result does not
    // depend on the size the window opened at on this screen.
    EXPECT_LE(main->tbrToolbar->sizeHint().width(), room) << "no button goes to the overflow menu";
}

TEST_F(MainWindowLoadTest, ANarrowWindowPutsTheToolbarButtonsItCannotShowInTheOverflowMenu)
{
    for (const char *strip : {"tools16.png", "tools32.png"})
        QFile::copy(test::builtProgramDir() + QLatin1String("/System/") + QLatin1String(strip),
                    m_folder->path() + QLatin1String("/System/") + QLatin1String(strip));
    frmMain *main = start(QStringLiteral("/e"));
    ASSERT_TRUE(main);
    // As narrow as a laptop's screen leaves the window at larger text: the row of buttons does not fit.
    main->resize(640, main->height());
    QApplication::processEvents();
    // Makes sure the case is a real one: if the whole row fitted, the checks below would pass
    // without an overflow.
    ASSERT_GT(main->tbrToolbar->sizeHint().width(), main->width() - main->picTimeController->width());

    const QRect window = main->rect();
    // Both rectangles are in the window's own coordinates, so they can be compared with those of
    // the buttons further down.
    const QRect dates(main->picTimeController->mapTo(main, QPoint(0, 0)), main->picTimeController->size());
    EXPECT_TRUE(window.contains(dates)) << "the date controls lie in the window";
    QList<QAction *> shown;
    // This finds the overflow button too, which Qt names qt_toolbar_ext_button. It must keep clear
    // of the date controls like the others.
    for (QToolButton *button : main->tbrToolbar->findChildren<QToolButton *>()) {
        if (!button->isVisible())
            continue;
        const QRect place(button->mapTo(main, QPoint(0, 0)), button->size());
        const QString name = button->objectName() == QLatin1String("qt_toolbar_ext_button")
                                 ? QStringLiteral("the overflow")
                                 : button->toolTip();
        EXPECT_TRUE(window.contains(place)) << name.toStdString() << " lies past the window's edge";
        EXPECT_FALSE(place.intersects(dates)) << name.toStdString() << " lies under the date controls";
        // The actions seen on the row are noted here; below, each one not among them has to be in
        // the menu.
        if (button->defaultAction())
            shown << button->defaultAction();
    }
    // Every button the row leaves out is in its overflow menu, by its words.
    auto *more = main->tbrToolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->isVisible()) << "the overflow button is shown";
    ASSERT_NE(more->menu(), nullptr);
    const QList<QAction *> listed = more->menu()->actions();
    for (QAction *a : main->tbrToolbar->actions()) {
        if (!a->isSeparator() && a->isVisible() && !shown.contains(a)) {
            EXPECT_TRUE(listed.contains(a)) << a->text().toStdString() << " is neither on the row nor in the overflow";
        }
    }
}

// Sized narrower than its date controls and the toolbar's overflow button need, at any text size, the window
// snaps back to their width with a beep, as it does below 2000 twips: every date control stays in it.
TEST_F(MainWindowLoadTest, TheNarrowestWindowKeepsItsDateControlsWhole)
{
    frmMain *main = start(QStringLiteral("/e"));
    ASSERT_TRUE(main);
    // The test does not ask for a certain width after the snap, only that nothing is cut off at
    // whatever width the window settles on.
    for (const int width : {120, 300, 420}) {
        main->resize(width, main->height());
        QApplication::processEvents();
        const QRect window = main->rect();
        QStringList past;
        for (QWidget *control : main->picTimeController->findChildren<QWidget *>()) {
            // Popups are children of a control but windows of their own, with a place on the
            // screen and not in this window, so they are passed over.
            if (!control->isVisibleTo(main) || control->isWindow())
                continue;
            const QRect place(control->mapTo(main, QPoint(0, 0)), control->size());
            if (!window.contains(place))
                past << control->objectName() + QLatin1Char(' ') + control->toolTip();
        }
        auto *more = main->tbrToolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        // The overflow button is there only when the row does not fit, so it is checked only when
        // shown.
        if (more && more->isVisibleTo(main) && !window.contains(QRect(more->mapTo(main, QPoint(0, 0)), more->size())))
            past << QStringLiteral("the toolbar's overflow button");
        EXPECT_TRUE(past.isEmpty()) << "sized to " << width << " pixels, the window is " << main->width()
                                    << " wide and leaves past its edge: "
                                    << past.join(QLatin1String(", ")).toStdString();
    }
}

// A 1600 x 900 laptop screen with the desktop's text at 125%, which scales the program's pixels: the advice
// names the screen's own pixels, which are enough, and the desktop's larger text.
TEST_F(MainWindowLoadTest, TheDisplayAdviceReadsTheScreensOwnPixelsAndTheDesktopsTextSize)
{
    // 120 DPI is 125% of the usual 96. The rest runs only when the screen is as asked.
    if (!test::onScreenOfSize({1600, 900}, 120))
        return;
    setSetting("Alerts", "SysRecommendations", QStringLiteral("1"));
    MessageBox::setNextAnswers({MessageBox::Yes, MessageBox::No});
    frmMain *main = start(QStringLiteral("/e"));
    ASSERT_TRUE(main);
    QStringList titles;
    for (const auto &m : MessageBox::shownMessages())
        titles << m.title;
    EXPECT_TRUE(titles.contains(QStringLiteral("Display Properties Change Recommended")))
        << "the start advises against the larger text";

    MessageBox::clearShownMessages();
    MessageBox::setNextAnswers({MessageBox::Yes, MessageBox::No});
    main->Show_Display_Recommendations();
    const auto shown = MessageBox::shownMessages();
    ASSERT_GE(shown.size(), 1);
    const QString text = shown[0].text;
    // No asterisk on the resolution, which is enough, but one on the text size below: the larger
    // text alone brings the advice.
    EXPECT_TRUE(text.contains(QLatin1String("\tScreen Resolution:\t1600 x 900 pixels\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("\tDPI Setting:\tLarge (120 DPI) *\r\n"))) << text.toStdString();
}

// The laptop of the report: 1366 x 768 with the desktop's text at 162.5% (Xft.dpi 156), on X.
TEST_F(MainWindowLoadTest, TheDisplayAdviceOnAnXDesktopWithLargerTextNamesItsScreensOwnPixels)
{
    QString missing;
    // A false result has two meanings: with a reason in missing the test is skipped and says why,
    // without one there is nothing more to do here.
    if (!test::onXScreenOfSize({1366, 768}, 156, &missing)) {
        if (!missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        return;
    }
    frmMain *main = start(QStringLiteral("/e"));
    ASSERT_TRUE(main);
    MessageBox::setNextAnswers({MessageBox::Yes, MessageBox::No});
    main->Show_Display_Recommendations();
    const auto shown = MessageBox::shownMessages();
    ASSERT_GE(shown.size(), 1);
    const QString text = shown[0].text;
    EXPECT_TRUE(text.contains(QLatin1String("\tScreen Resolution:\t1366 x 768 pixels\r\n"))) << text.toStdString();
    // 156 DPI still reads "Large (120 DPI)", because the advice tells only small fonts from large
    // and does not give the measured figure.
    EXPECT_TRUE(text.contains(QLatin1String("\tDPI Setting:\tLarge (120 DPI) *\r\n"))) << text.toStdString();
}

// Where the team list is narrower than its columns, its last column keeps its caption whole and the list
// scrolls sideways to it: a conference list as wide as the longest names make it (a third of the work area),
// or a window as narrow as a laptop's screen leaves it at larger text.
TEST_F(MainWindowLoadTest, TheTeamListsLastColumnKeepsItsCaptionWholeWhereTheListIsNarrow)
{
    const struct {
        const char *what;
        int conferenceList; // twips, 0 for the first-run width
        int windowWidth;    // pixels, 0 for the first-run width
    } cases[] = {
        {"the conference list at its widest", Get_Work_Area_Width() / 3, 0},
        {"a narrow window", 0, 640},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Stored before the start, which restores it as the width of the conference list. The
        // window's width is changed only after the start, on the open window.
        if (c.conferenceList > 0)
            setSetting("Columns", "ConferenceListWidth", c.conferenceList);
        frmMain *main = start(QStringLiteral("/e"));
        ASSERT_TRUE(main);
        if (c.windowWidth > 0)
            main->resize(c.windowWidth, main->height());
        QApplication::processEvents();
        QHeaderView *h = main->lsvMain->header();
        const int last = h->count() - 1;
        // Confirms that the case is a narrow one: the other columns leave less room than the last
        // one needs for its caption.
        ASSERT_GT(h->length() - h->sectionSize(last), main->lsvMain->viewport()->width() - h->sectionSizeHint(last))
            << "the list has room for the column";
        EXPECT_GE(h->sectionSize(last), h->sectionSizeHint(last)) << "\"Next Opponent\" is cut";
        QScrollBar *across = main->lsvMain->horizontalScrollBar();
        EXPECT_TRUE(across->isVisible()) << "the list does not scroll to the column";
        // The scroll bar ends exactly where the last column's right edge meets the edge of the
        // view. The sum holds only because the list scrolls by pixels and not by whole columns.
        EXPECT_EQ(across->maximum(), h->length() - main->lsvMain->viewport()->width());
        closeProgram();
    }
}
