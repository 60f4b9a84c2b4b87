// Opening the historic and weekly datafiles, their links, the key/value table and the datafile date,
// on datafiles built from a small fixture.
#include "core/Datafiles.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "support/OrdinaryUser.h"
#include "support/StartupFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

using namespace vtx;
using namespace vtx::core;
using namespace vtx::platform::db;
using platform::MessageBox;

namespace {

// The weekly tables that must be reachable through the historic datafile. The link tests loop over
// this list.
const char *const kLinked[] = {"Conferences - Expanded", "Team Lookup", "Schedule & Results"};

// A test calls openFixture and then Open_Datafiles as two steps, so that it can remove, damage or
// reconfigure files in between. Tests that loop over cases call TearDown and SetUp themselves to
// start each case afresh.
class DatafilesTest : public test::StartupTest {
protected:
    // Builds a new program folder and points g_DataPath at it, but opens nothing. A second call
    // replaces the previous folder, which deletes the old ProgramFolder object, so the datafiles
    // in it should be closed by then.
    void openFixture(const QStringList &overlays = {})
    {
        m_folder = std::make_unique<test::ProgramFolder>(QStringList{test::startupFixture()} + overlays);
        g_DataPath = m_folder->dataPath();
    }
    void TearDown() override
    {
        // The base class tears down while the program folder still exists; the folder is released
        // only afterwards.
        StartupTest::TearDown();
        m_folder.reset();
    }
    // A key/value table of our own, laid over the fixture's.
    QString registryOverlay(const QByteArray &csv)
    {
        // The path follows the fixture's own layout, so this file takes the place of the fixture's
        // table of the same name. Each call overwrites the file of the call before it, which is
        // why the overlay is only passed to openFixture by the cases that need it.
        test::writeFile(m_overlay.path() + QLatin1String("/tables/weekly/Tolvar Registry.csv"), csv);
        return m_overlay.path();
    }
    QString linkedFile(const QString &table) const
    {
        // The link's target is the DATABASE part of its connect string. A table that is not there
        // gives an empty string, which cannot equal an expected path.
        const auto def = g_HistoricDatafile.tableDef(table);
        return def ? parseConnect(def->connect).value(QStringLiteral("DATABASE")) : QString();
    }

    std::unique_ptr<test::ProgramFolder> m_folder;
    QTemporaryDir m_overlay;
};

// Counts rows by a query on the historic datafile, so a right answer shows that the link really
// reaches the weekly file and not merely that its definition exists. The names hold spaces and an
// ampersand, hence the quoting.
int rowsThroughHistoric(const QString &table)
{
    Recordset rs =
        g_HistoricDatafile.openSql(QStringLiteral("SELECT count(*) AS n FROM %1").arg(quoteIdentifier(table)));
    return rs.value(QStringLiteral("n")).toInt();
}

} // namespace

TEST_F(DatafilesTest, OpensBothAndLinksTheThreeWeeklyTablesIntoTheHistoricOne)
{
    openFixture();
    Open_Datafiles();

    ASSERT_TRUE(g_HistoricDatafile.isOpen());
    ASSERT_TRUE(g_WeeklyDatafile.isOpen());
    const QString weekly = QDir(g_DataPath).filePath(QStringLiteral("zezidudu.sdf"));
    for (const char *table : kLinked) {
        const auto def = g_HistoricDatafile.tableDef(QString::fromLatin1(table));
        ASSERT_TRUE(def) << table;
        EXPECT_EQ(def->attributes, AttachedTable) << table;
        EXPECT_EQ(linkedFile(QString::fromLatin1(table)), QFileInfo(weekly).absoluteFilePath());
        EXPECT_FALSE(def->connect.contains(test::testPassword())) << "a link never shows the password";
    }
    EXPECT_EQ(rowsThroughHistoric(QStringLiteral("Team Lookup")), 2);
    EXPECT_EQ(rowsThroughHistoric(QStringLiteral("Schedule & Results")), 1);
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());

    // Linking again (after an import) refreshes what is there and adds nothing.
    Link_Datafile_Tables();
    // The count is still 1 and no message was shown, so linking over existing links is neither
    // refused nor doubled. A link that fails would have been reported through a message.
    EXPECT_EQ(rowsThroughHistoric(QStringLiteral("Conferences - Expanded")), 1);
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

// With MUNL "0" the datafiles are held exclusively and a second opener is refused. With "1", or
// with the setting never written, they are shared.
TEST_F(DatafilesTest, SharingFollowsTheShareOption)
{
    struct Case {
        const char *munl; // nullptr: never written
        bool secondOpenerRefused;
    } cases[] = {{"0", true}, {"1", false}, {nullptr, false}};
    for (const Case &c : cases) {
        openFixture();
        if (c.munl)
            Write_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"), QString::fromLatin1(c.munl));
        Open_Datafiles();

        // A second workspace in the same process plays the other program; it opens each file while
        // the first workspace still holds it.
        Workspace other(QStringLiteral("another program"));
        for (const char *file : {"vtxmain.sdf", "zezidudu.sdf"}) {
            bool refused = false;
            try {
                other.openDatabase(QDir(g_DataPath).filePath(QString::fromLatin1(file)), false, true,
                                   datafileConnect());
            } catch (const DbError &e) {
                // Only the in-use error counts as a refusal, so a missing file or a wrong password
                // cannot pass for exclusive use.
                refused = e.number() == err::FileInUse;
            }
            EXPECT_EQ(refused, c.secondOpenerRefused) << "MUNL " << (c.munl ? c.munl : "never written") << " " << file;
        }
        // GoogleTest runs SetUp and TearDown once around the whole test, not around each case.
        // Without this pair the last case would still find the MUNL written by an earlier one. The
        // final SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(DatafilesTest, LinksFollowTheCurrentDataFolder)
{
    openFixture();
    // Kept because g_DataPath is about to change and the old folder is still needed for the copy
    // and the removal.
    const QString first = g_DataPath;
    Open_Datafiles();
    g_HistoricDatafile.close();
    g_WeeklyDatafile.close();

    // The folder moved: the next start links the files where they are now.
    QTemporaryDir moved;
    for (const char *file : {"vtxmain.sdf", "zezidudu.sdf", "vtxnote.sdf"})
        ASSERT_TRUE(
            QFile::copy(QDir(first).filePath(QString::fromLatin1(file)), moved.filePath(QString::fromLatin1(file))));
    // With the old weekly file gone, a link still pointing there could not deliver the two rows
    // counted below.
    QFile::remove(QDir(first).filePath(QStringLiteral("zezidudu.sdf")));
    g_DataPath = moved.path();
    Open_Datafiles();
    for (const char *table : kLinked)
        EXPECT_EQ(linkedFile(QString::fromLatin1(table)),
                  QFileInfo(moved.filePath(QStringLiteral("zezidudu.sdf"))).absoluteFilePath());
    EXPECT_EQ(rowsThroughHistoric(QStringLiteral("Team Lookup")), 2);

    // Linking again from another folder while open replaces the links instead of keeping the old file.
    QTemporaryDir other;
    // Only the weekly file is copied this time. The historic datafile stays open in its earlier
    // folder, and just the links move to wherever g_DataPath points.
    ASSERT_TRUE(
        QFile::copy(moved.filePath(QStringLiteral("zezidudu.sdf")), other.filePath(QStringLiteral("zezidudu.sdf"))));
    g_DataPath = other.path();
    Link_Datafile_Tables();
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << test::lastMessage().toStdString();
    for (const char *table : kLinked)
        EXPECT_EQ(linkedFile(QString::fromLatin1(table)),
                  QFileInfo(other.filePath(QStringLiteral("zezidudu.sdf"))).absoluteFilePath());
}

TEST_F(DatafilesTest, ALinkThatCannotBeMadeIsReportedAndTheRestGoOn)
{
    // The table is dropped in a block of its own, so that the workspace and its database are gone
    // before Open_Datafiles opens the same file.
    openFixture();
    {
        Workspace ws(QStringLiteral("publisher"));
        Database weekly =
            ws.openDatabase(QDir(g_DataPath).filePath(QStringLiteral("zezidudu.sdf")), true, false, datafileConnect());
        weekly.deleteTableDef(QStringLiteral("Conferences - Expanded"));
    }
    Open_Datafiles();

    // Exactly one message for one missing table: the other two links are still tried, and the row
    // counts below show that they work.
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    const auto shown = MessageBox::shownMessages().first();
    EXPECT_EQ(shown.icon, MessageBox::Information);
    EXPECT_EQ(shown.text, QStringLiteral("Unable to link a table at this time.\r\n\r\nERROR = The engine cannot find "
                                         "the input table or query 'Conferences - Expanded'.\r\n\r\nPlease check that "
                                         "your datafiles are all in the same folder and try again."));
    // A failed link leaves no table definition behind in the historic datafile.
    EXPECT_FALSE(g_HistoricDatafile.tableDef(QStringLiteral("Conferences - Expanded")));
    EXPECT_EQ(rowsThroughHistoric(QStringLiteral("Team Lookup")), 2);
    EXPECT_EQ(rowsThroughHistoric(QStringLiteral("Schedule & Results")), 1);
}

// Each case spoils one thing between openFixture and Open_Datafiles, then checks the single
// critical message piece by piece: its start with the engine's error, the closing sentence, and
// that no password appears in it.
TEST_F(DatafilesTest, ADatafileThatCannotBeOpenedEndsTheProgramNamingTheError)
{
    struct Case {
        const char *what;
        const char *removed;       // a datafile taken away
        const char *otherPassword; // the configuration holding another password
        const char *error;
        // The default lets the first three cases leave this member out.
        const char *emptied = nullptr; // a datafile cut to 0 bytes
    } cases[] = {
        {"no historic datafile", "vtxmain.sdf", nullptr, "Could not find file"},
        {"no weekly datafile", "zezidudu.sdf", nullptr, "Could not find file"},
        {"another password", nullptr, "Zz9#Zz9#", "Not a valid password."},
        {"an empty weekly datafile", nullptr, nullptr, "Cannot open database 'zezidudu.sdf'", "zezidudu.sdf"},
        {"an empty historic datafile", nullptr, nullptr, "Cannot open database 'vtxmain.sdf'", "vtxmain.sdf"},
    };
    for (const Case &c : cases) {
        openFixture();
        if (c.removed)
            QFile::remove(QDir(g_DataPath).filePath(QString::fromLatin1(c.removed)));
        if (c.emptied)
            test::writeFile(QDir(g_DataPath).filePath(QString::fromLatin1(c.emptied)), QByteArray());
        // The configuration changes after the datafiles were built, so the program now reads a
        // password that does not fit them.
        if (c.otherPassword)
            test::writeFile(programFolder() + QLatin1String("/System/datafile.conf"),
                            QByteArray("password=") + c.otherPassword + '\n');

        // Ending the program arrives here as a ProcessEnded exception, which lets the test look at
        // the message and carry on with the next case.
        bool ended = false;
        try {
            Open_Datafiles();
        } catch (const platform::ProcessEnded &) {
            ended = true;
        }
        EXPECT_TRUE(ended) << c.what;
        ASSERT_EQ(MessageBox::shownMessages().size(), 1) << c.what;
        const auto shown = MessageBox::shownMessages().first();
        EXPECT_EQ(shown.icon, MessageBox::Critical);
        EXPECT_EQ(shown.title, QStringLiteral("Varsitex Football"));
        EXPECT_TRUE(shown.text.startsWith(
            QStringLiteral("Unable to open Varsitex Football datafiles at this time.\r\n\r\nERROR = ") +
            QLatin1String(c.error)))
            << shown.text.toStdString();
        // A missing file must be named in the message, so that the user knows which of the two to
        // look for.
        if (c.removed) {
            EXPECT_TRUE(shown.text.contains(QLatin1String(c.removed))) << c.what;
        }
        EXPECT_TRUE(shown.text.endsWith(
            QStringLiteral("\r\n\r\nPlease check your datafiles and try again.  Now exiting Varsitex Football.")));
        EXPECT_FALSE(shown.text.contains(test::testPassword())) << "the password is never shown";
        // The password that was tried and refused must stay out of the text as well, not only the
        // right one.
        if (c.otherPassword) {
            EXPECT_FALSE(shown.text.contains(QLatin1String(c.otherPassword)));
        }
        if (c.emptied) {
            EXPECT_EQ(QFileInfo(QDir(g_DataPath).filePath(QString::fromLatin1(c.emptied))).size(), 0)
                << "nothing is written into it";
        }
        // Starts the next case with fresh state; the message count above relies on an empty list.
        TearDown();
        SetUp();
    }
}

// Permission bits do not hold back the superuser, so as root the test starts itself again under
// another user and judges that run by its output. The child is no longer root, skips this block
// and runs the real check below, so it cannot start a further child.
TEST_F(DatafilesTest, AReadOnlyDataFolderIsNamedAsTheCause)
{
    if (::geteuid() == 0) {
        // The superuser writes into any folder: the case runs again in a child as an ordinary user.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child must not be pointed at the superuser's home folder.
        env.remove(QStringLiteral("HOME"));
        const test::ChildRun run = test::runTestAsUser(
            QStringLiteral("DatafilesTest.AReadOnlyDataFolderIsNamedAsTheCause"), test::kNobody, test::kNobody, env);
        // A build folder closed to other users says nothing about the code under test, so this
        // skips and does not fail.
        if (run.state == test::ChildRun::CannotReachProgram)
            GTEST_SKIP() << "an ordinary user cannot reach the test program in this folder";
        ASSERT_NE(run.state, test::ChildRun::CannotSwitchUser) << run.output.toStdString();
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        // The exit code alone is not enough: a run whose filter matches nothing, or whose test is
        // skipped, can also end with 0.
        EXPECT_TRUE(run.output.contains(QLatin1String("[  PASSED  ] 1 test"))) << run.output.toStdString();
        return;
    }
    openFixture();
    // Read and execute without write: the datafiles can still be found and read, but nothing can
    // be created beside them.
    QFile::setPermissions(g_DataPath, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Asks for exclusive use, the setting under which another opener is told the file is in use.
    // The message must name the folder's permission as the cause and not that.
    Write_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"), QStringLiteral("0"));
    EXPECT_THROW(Open_Datafiles(), platform::ProcessEnded);
    // Write permission comes back before the checks, so the temporary folder can be deleted
    // whatever they find.
    QFile::setPermissions(g_DataPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString text = test::lastMessage();
    EXPECT_TRUE(text.contains(QLatin1String("folder cannot be written (Permission denied)"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("already in use"))) << text.toStdString();
}

// The last key is full of quotes and SQL. It must be looked up as plain text and simply not found;
// the record count at the end shows that the Date table is still there with its row.
TEST_F(DatafilesTest, KeyValueTableReadsMissingKeysAndNullsAsEmpty)
{
    openFixture();
    Open_Datafiles();
    struct Case {
        const char *key;
        const char *value;
    } cases[] = {
        {"DATENCAASTATS", "11/11/2007"},
        {"supporttext", "Call the support line."}, // keys compare without case, as the table's text does
        {"NOSUCHKEY", ""},
        {"NULLVALUE", ""},
        {"EMPTYVALUE", ""},
        {"'; DROP TABLE \"Date\"; --", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Read_Datafile_Registry(QString::fromLatin1(c.key)), QString::fromLatin1(c.value)) << c.key;
    // Needs its own check because a null QString equals an empty one, so the loop above could not
    // tell them apart.
    EXPECT_FALSE(Read_Datafile_Registry(QStringLiteral("NULLVALUE")).isNull());
    EXPECT_EQ(g_WeeklyDatafile.openRecordset(QStringLiteral("Date")).recordCount(), 1);
}

// A value that can be read as a date is rewritten in long form: 2007-10-28 becomes "October 28,
// 2007". Text that is no date is passed on unchanged, and a missing key gives an empty string.
TEST_F(DatafilesTest, DatafileDateAndStatisticsDate)
{
    struct Case {
        QByteArray registry; // empty: the fixture's own table
        const char *statsDate;
    } cases[] = {
        {{}, "November 11, 2007"},
        {"Key,Value\nDATENCAASTATS,November 4 2007 garbage\n", "November 4 2007 garbage"},
        {"Key,Value\nDATENCAASTATS,2007-10-28\n", "October 28, 2007"},
        {"Key,Value\nOTHER,1\n", ""},
    };
    for (const Case &c : cases) {
        openFixture(c.registry.isEmpty() ? QStringList() : QStringList{registryOverlay(c.registry)});
        Open_Datafiles();
        // Both globals start with a wrong value, so one that is never assigned shows up. The last
        // case depends on this, as its expected result is empty.
        g_DatafileDate = g_StatsDate = QStringLiteral("stale");
        Read_Datafile_Date();
        EXPECT_EQ(g_DatafileDate, QStringLiteral("November 12, 2007"));
        EXPECT_EQ(g_StatsDate, QString::fromLatin1(c.statsDate));
        TearDown();
        SetUp();
    }
}

// No fixture is opened here. The two readers differ: the key/value reader returns an empty string,
// while the date reader throws and must do so before it changes g_DatafileDate.
TEST_F(DatafilesTest, ReadersFailQuietlyWhileTheDatafilesAreClosed)
{
    EXPECT_EQ(Read_Datafile_Registry(QStringLiteral("DATENCAASTATS")), QString());
    g_DatafileDate = QStringLiteral("kept");
    EXPECT_THROW(Read_Datafile_Date(), DbError);
    EXPECT_EQ(g_DatafileDate, QStringLiteral("kept"));
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << "the settings messages read the support text before";
}

// Three key look-ups and the date reader all meet the missing table, yet together they may show
// one message only.
TEST_F(DatafilesTest, AWeeklyDatafileWithoutItsKeyValueTableReadsEmptyAndSaysSoOnce)
{
    openFixture();
    {
        Workspace ws(QStringLiteral("publisher"));
        Database weekly =
            ws.openDatabase(QDir(g_DataPath).filePath(QStringLiteral("zezidudu.sdf")), true, false, datafileConnect());
        weekly.deleteTableDef(QStringLiteral("Tolvar Registry"));
    }
    Open_Datafiles();
    for (const char *key : {"DATENCAASTATS", "SUPPORTTEXT", "TOLVAREMAIL"})
        EXPECT_EQ(Read_Datafile_Registry(QLatin1String(key)), QString()) << key;
    g_StatsDate = QStringLiteral("stale");
    Read_Datafile_Date();
    // The datafile date does not come from the key/value table, so it is still read.
    EXPECT_EQ(g_DatafileDate, QStringLiteral("November 12, 2007"));
    EXPECT_EQ(g_StatsDate, QString());

    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    const auto shown = MessageBox::shownMessages().first();
    EXPECT_EQ(shown.icon, MessageBox::Exclamation);
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral(
        "Unable to read the values of the weekly statistics datafile at this time.\r\n\r\nERROR = ")))
        << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains(QLatin1String("Tolvar Registry"))) << shown.text.toStdString();

    // Opened again, the datafiles say it again, once.
    g_HistoricDatafile.close();
    g_WeeklyDatafile.close();
    Open_Datafiles();
    Read_Datafile_Registry(QStringLiteral("DATENCAASTATS"));
    Read_Datafile_Registry(QStringLiteral("DATENCAASTATS"));
    // The list is not cleared in between, so 2 is one message for each opening, although the
    // second opening read twice.
    EXPECT_EQ(MessageBox::shownMessages().size(), 2);
}

// A good read makes the next failure count as new, without the datafiles being opened again.
TEST_F(DatafilesTest, AKeyValueTableThatFailsAgainAfterAGoodReadIsSaidAgain)
{
    openFixture();
    Open_Datafiles();
    // Renaming the table inside the open datafile makes the reads fail while the connection stays
    // as it is, and can be undone.
    const auto hide = [] {
        g_WeeklyDatafile.execute(QStringLiteral("ALTER TABLE \"Tolvar Registry\" RENAME TO \"Tolvar Registry (gone)\""));
    };
    hide();
    EXPECT_EQ(Read_Datafile_Registry(QStringLiteral("SUPPORTTEXT")), QString());
    EXPECT_EQ(Read_Datafile_Registry(QStringLiteral("TOLVAREMAIL")), QString());
    EXPECT_EQ(MessageBox::shownMessages().size(), 1);

    g_WeeklyDatafile.execute(QStringLiteral("ALTER TABLE \"Tolvar Registry (gone)\" RENAME TO \"Tolvar Registry\""));
    EXPECT_FALSE(Read_Datafile_Registry(QStringLiteral("SUPPORTTEXT")).isEmpty());
    hide();
    Read_Datafile_Registry(QStringLiteral("SUPPORTTEXT"));
    Read_Datafile_Registry(QStringLiteral("SUPPORTTEXT"));
    // One message from each of the two hidden spells, with two failed reads in each.
    EXPECT_EQ(MessageBox::shownMessages().size(), 2);
}

TEST_F(DatafilesTest, SettingsFailuresEndWithTheDatafilesSupportText)
{
    openFixture();
    Open_Datafiles();
    const QString store = platform::Registry::storeFile(platform::RootKey::CurrentUser);
    // A folder takes the place of the settings file, so it can be neither read nor written as a
    // file. The file has to go first, since mkpath cannot make a folder under a name that a file
    // holds.
    QFile::remove(store);
    QDir().mkpath(store);

    // The failed write builds its message with the SUPPORTTEXT value, which is why the datafiles
    // must be open beforehand: closed, they would give an empty text.
    Write_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"), 1);
    EXPECT_TRUE(test::lastMessage().endsWith(QStringLiteral("can be read and written.\r\n\r\nCall the support line.")))
        << test::lastMessage().toStdString();
}
