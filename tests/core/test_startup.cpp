// Main and Exit_Program in this process: the values Main computes, first run against later runs, the
// second copy, the file type, the end-of-season reminder and the launcher at exit.
#include "core/Datafiles.h"
#include "core/Placement.h"
#include "core/ProgramFolder.h"
#include "core/Registry.h"
#include "core/Settings.h"
#include "core/ShellFolders.h"
#include "platform/app/FileTypeRegistration.h"
#include "platform/app/InstanceLock.h"
#include "platform/audio/SoundPlayer.h"
#include "support/StartupFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

using namespace vtx;
using namespace vtx::core;
using platform::MessageBox;

namespace {

// No default is passed, and a setting that was never written then reads as "-1". Checks for "-1"
// in these tests mean that nothing was stored.
QString setting(const char *section, const char *key)
{
    return Read_Setting(QString::fromLatin1(section), QString::fromLatin1(key));
}

class MainTest : public test::StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        m_folder = std::make_unique<test::ProgramFolder>(QStringList{test::startupFixture()});
    }
    // The base class is taken down while the program folder still exists, and the folder goes
    // last, the reverse of SetUp. Some tests call this pair by hand between their cases, so both
    // must bear repeated calls.
    void TearDown() override
    {
        StartupTest::TearDown();
        m_folder.reset();
    }
    // Main, as a run of the program with this command line.
    void runMain(const QString &commandLine = QString())
    {
        // The command line has to be in place before Main, which takes its switches from it.
        setCommandLine(commandLine);
        Main();
    }
    // Held by pointer so that a test can replace the folder with one of other content while it
    // runs.
    std::unique_ptr<test::ProgramFolder> m_folder;
};

} // namespace

TEST_F(MainTest, SeasonValuesFollowTheVersion)
{
    // In these rows the season is 1992 plus the major version and the title names the year after
    // it: 15 gives season 2007 and title 2008. The minor version adds a letter, none for 0, a for
    // 1 and b for 2.
    struct Case {
        int major, minor;
        const char *title, *versionTitle;
        int season, settingsYear;
        const char *nextYY, *label, *previousLabel, *nextLabel;
    } cases[] = {
        {15, 0, "Varsitex Football 2008", "Varsitex Football 2008", 2007, 2008, "08", "2007-08", "2006-07", "2008-09"},
        {15, 1, "Varsitex Football 2008", "Varsitex Football 2008a", 2007, 2008, "08", "2007-08", "2006-07", "2008-09"},
        {16, 2, "Varsitex Football 2009", "Varsitex Football 2009b", 2008, 2009, "09", "2008-09", "2007-08", "2009-10"},
    };
    for (const Case &c : cases) {
        // Main derives the titles, years and labels from the version, so it is set before each
        // run. The first two rows share the settings year 2008 and thus one settings area, while
        // version 16 moves on to 2009.
        setProgramVersion({c.major, c.minor, 0});
        runMain(QStringLiteral("/e"));
        EXPECT_EQ(g_ProgramTitle, QLatin1String(c.title));
        EXPECT_EQ(g_ProgramVersionTitle, QLatin1String(c.versionTitle));
        EXPECT_EQ(g_SeasonYear, c.season);
        EXPECT_EQ(g_SettingsYear, c.settingsYear);
        // The neighbouring years are counted from the season and not from the title year: for
        // version 15 they are 2006 and 2008.
        EXPECT_EQ(g_PreviousSeasonYear, c.season - 1);
        EXPECT_EQ(g_NextSeasonYear, c.season + 1);
        EXPECT_EQ(g_NextSeasonYY, QLatin1String(c.nextYY));
        EXPECT_EQ(g_SeasonLabel, QLatin1String(c.label));
        EXPECT_EQ(g_PreviousSeasonLabel, QLatin1String(c.previousLabel));
        EXPECT_EQ(g_NextSeasonLabel, QLatin1String(c.nextLabel));
        // A new edition has a settings area of its own, hence a first run.
        EXPECT_TRUE(settingsAreaKey().endsWith(QString::number(c.settingsYear)));
        EXPECT_EQ(setting("General", "VersionMajor"), QString::number(c.major));
    }
    EXPECT_EQ(g_CrLf2, QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(g_Quote, QStringLiteral("\""));
    EXPECT_EQ(g_SoundsDir, programFolder() + QLatin1String("/Sounds"));
    EXPECT_EQ(g_SystemFilesDir, programFolder() + QLatin1String("/System"));
}

TEST_F(MainTest, TemporaryFolderComesFromTmpThenTempThenTheSystem)
{
    // QDir::tempPath() does not depend on TMP or TEMP: on Unix it follows TMPDIR and otherwise
    // gives /tmp. It can therefore be the expected value while the loop changes the other two.
    struct Case {
        const char *tmp, *temp; // nullptr: unset
        QString expected;
    } cases[] = {
        {"/srv/tmp-a", "/srv/temp-b", QStringLiteral("/srv/tmp-a")},
        {"", "/srv/temp-b", QStringLiteral("/srv/temp-b")},
        {nullptr, "/srv/temp-b", QStringLiteral("/srv/temp-b")},
        {nullptr, nullptr, QDir::tempPath()},
        {"", "", QDir::tempPath()},
    };
    for (const Case &c : cases) {
        // A null QString unsets the variable, while fromLatin1("") sets it to an empty text. The
        // rows expect Main to pass over both in the same way.
        test::ScopedEnv tmp("TMP", c.tmp ? QString::fromLatin1(c.tmp) : QString());
        test::ScopedEnv temp("TEMP", c.temp ? QString::fromLatin1(c.temp) : QString());
        runMain(QStringLiteral("/e"));
        EXPECT_EQ(g_TempDir, c.expected) << (c.tmp ? c.tmp : "unset") << " " << (c.temp ? c.temp : "unset");
    }
    EXPECT_FALSE(g_WindowsDir.isEmpty());
    EXPECT_FALSE(g_MyDocumentsDir.isEmpty()) << "the documents folder falls back to the Windows folder";
}

TEST_F(MainTest, FirstRunLaterRunAndRebuild)
{
    // The default of the sound option depends on the machine, so the expected value is worked out
    // here: "1" with at least one output device and "0" with none.
    const QString devices = platform::audio::outputDeviceCount() > 0 ? QStringLiteral("1") : QStringLiteral("0");

    // First run: nothing stored, so every default is written, the folders are read again afterwards, and
    // the sound option follows the wave output devices.
    runMain(QStringLiteral("/e"));
    EXPECT_EQ(setting("Sound", "UseSoundEffects"), devices);
    EXPECT_EQ(setting("General", "RegCreateDate"), QDate::currentDate().toString(QStringLiteral("M/d/yyyy")));
    EXPECT_EQ(g_UseSoundEffects, devices.toInt());
    EXPECT_EQ(g_ImportPath, g_TempDir) << "never the text -1";
    EXPECT_EQ(g_ExportPath, g_MyDocumentsDir + QLatin1String("/My Stats"));
    EXPECT_EQ(g_StartupConferenceID, 40);
    // The sound switches read before the defaults existed: Startup off, Type on, the rest never written.
    EXPECT_EQ(g_SoundStartup, 0);
    EXPECT_EQ(g_SoundType, 1);
    // Main had read these two before it wrote the defaults, so they still hold the -1 of an absent
    // setting. The later runs below find the stored default 1.
    EXPECT_EQ(g_SoundColumnSort, -1);
    EXPECT_EQ(g_SoundDropdownClose, -1);

    struct Case {
        const char *what;
        const char *commandLine;
        bool dropRegCreateDate;
        bool defaultsWritten;
    } cases[] = {
        {"later run", "/e", false, false},
        {"rebuild", "/e /rebuild", false, true},
        {"rebuild is case-sensitive", "/e /REBUILD", false, false},
        {"settings from before RegCreateDate", "/e", true, true},
    };
    // The rows run in order on the settings left by the first run. Each writes the same two
    // choices again, so what an earlier rebuild reset does not matter.
    for (const Case &c : cases) {
        // The user's own choices, which a rebuild puts back to the defaults.
        Write_Setting(QStringLiteral("Options"), QStringLiteral("TipIndex"), 7);
        // The stored option is the opposite of the machine's default. With a device the default is
        // 1, so 0 is stored, and a g_UseSoundEffects of 0 after a rebuild shows that the option
        // was read before the defaults were written.
        Write_Setting(QStringLiteral("Sound"), QStringLiteral("UseSoundEffects"),
                      devices == QLatin1String("1") ? 0 : 1);
        if (c.dropRegCreateDate)
            Delete_Registry_Value(settingsAreaKey() + QLatin1String("\\General"), QStringLiteral("RegCreateDate"));
        runMain(QLatin1String(c.commandLine));
        // TipIndex shows whether the defaults were written: 7 survives an ordinary run, while a
        // rebuild or a missing RegCreateDate turns it into 0.
        EXPECT_EQ(setting("Options", "TipIndex"), c.defaultsWritten ? QStringLiteral("0") : QStringLiteral("7"))
            << c.what;
        // The option in force before a rebuild stays in force for this run.
        EXPECT_EQ(g_UseSoundEffects, devices == QLatin1String("1") ? 0 : 1) << c.what;
        // Unlike in the first run, the defaults are already stored when the switches are read, so
        // this one is now 1.
        EXPECT_EQ(g_SoundColumnSort, 1) << c.what;
        EXPECT_EQ(g_ImportPath, g_TempDir) << c.what;
    }
}

TEST_F(MainTest, DisplayFontFollowsTahoma)
{
    // Whether the font is installed depends on the machine, so the expected values are built from
    // the answer. Without it a stored "1" is corrected to "0" in the settings too, while a setting
    // that was never written stays unwritten.
    const bool tahoma = Has_Tahoma();
    struct Case {
        const char *stored; // nullptr: never written
        int expected;
        const char *storedAfter;
    } cases[] = {
        {nullptr, tahoma ? 1 : 0, nullptr},
        {"1", tahoma ? 1 : 0, tahoma ? "1" : "0"},
        {"0", 0, "0"},
    };
    for (const Case &c : cases) {
        // gtest has already called SetUp once, so the cycle starts with TearDown. Each row then
        // begins as a separate test would, and one SetUp is left for gtest's own TearDown.
        TearDown();
        SetUp();
        if (c.stored)
            Write_Setting(QStringLiteral("Options"), QStringLiteral("UseSpecialDisplayFont"), QLatin1String(c.stored));
        // Stop before the defaults: a stored RegCreateDate and UseSoundEffects make this a later run.
        Write_Setting(QStringLiteral("Sound"), QStringLiteral("UseSoundEffects"), 0);
        Write_Setting(QStringLiteral("General"), QStringLiteral("RegCreateDate"), QStringLiteral("1/1/2008"));
        runMain(QStringLiteral("/e"));
        EXPECT_EQ(g_UseSpecialDisplayFont, c.expected) << (c.stored ? c.stored : "never written");
        EXPECT_EQ(setting("Options", "UseSpecialDisplayFont"),
                  c.storedAfter ? QLatin1String(c.storedAfter) : QLatin1String("-1"));
    }
}

TEST_F(MainTest, ASecondCopyIsRefusedWithTheMessage)
{
    // Any lock that this process holds itself has to go first, or the tryLock below would fail.
    platform::releaseInstanceLock();
    // Another copy holds the lock.
    QLockFile other(platform::instanceLockPath(QStringLiteral("Varsitex Football 2008")));
    // A timeout of 0 tries once and does not wait.
    ASSERT_TRUE(other.tryLock(0));

    // In the tests the end of the program arrives as the exception ProcessEnded, so the refused
    // start can be examined from within the same process.
    EXPECT_THROW(runMain(), platform::ProcessEnded);
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    const auto shown = MessageBox::shownMessages().first();
    EXPECT_EQ(shown.icon, MessageBox::Information);
    EXPECT_EQ(shown.text, QStringLiteral("Another instance of Varsitex Football is already running.  Please check "
                                         "your taskbar."));
    EXPECT_EQ(shown.title, QStringLiteral("Varsitex Football Already Running"));
    EXPECT_EQ(setting("Sound", "UseSoundEffects"), QStringLiteral("-1")) << "the refused copy wrote nothing";

    // Once the other copy has ended, this one starts.
    other.unlock();
    EXPECT_NO_THROW(runMain(QStringLiteral("/e")));
}

TEST_F(MainTest, DatafileTypeIsRegisteredForTheDesktop)
{
    // A program folder whose path needs quoting of every kind a launcher reads back. ("%" is doubled as
    // the desktop entry format asks, but GLib's loader looks for the program before it undoubles it.)
    EXPECT_EQ(platform::desktopExecArgument(QStringLiteral("/opt/100% \"fan\"/vtxmain")),
              QStringLiteral("\"/opt/100%% \\\"fan\\\"/vtxmain\""));
    QTemporaryDir base;
    // The folder name holds a space, double quotes, a dollar sign, backticks and a backslash, each
    // of which is special inside a quoted argument of a desktop entry.
    const QString weird = base.path() + QLatin1String("/Var \"sitex\" $HOME `x` \\ 1");
    ASSERT_TRUE(QDir().mkpath(weird));
    // The program folder must be set before Register_File_Type, because the registered commands
    // and the icon are built from its path.
    setProgramFolder(weird);
    // In place of the real program a recorder is put here, which writes the arguments it was
    // started with to vtxmain.argv beside itself.
    test::writeArgvRecorder(weird + QLatin1String("/vtxmain"));

    Register_File_Type();

    const QString program = weird + QLatin1String("/vtxmain");
    // The registry values hold the program's path as it stands, without the escapes that the
    // desktop entry needs. An empty name means the key's default value.
    const struct {
        const char *key, *name;
        QString data;
    } values[] = {
        {".sdf", "Content Type", QStringLiteral("application/varsitexfootball")},
        {".sdf", "", QStringLiteral("Varsitex.Datafile")},
        {"Varsitex.Datafile", "", QStringLiteral("Varsitex Datafile")},
        {"Varsitex.Datafile\\DefaultIcon", "", program + QLatin1String(",3")},
        {"Varsitex.Datafile\\shell\\open\\command", "", QLatin1Char('"') + program + QLatin1String("\" %1")},
    };
    for (const auto &v : values)
        EXPECT_EQ(Read_Registry_Value(HKEY_CLASSES_ROOT, QString::fromLatin1(v.key), QString::fromLatin1(v.name),
                                      QStringLiteral("<missing>")),
                  QVariant(v.data))
            << v.key << " " << v.name;

    // The shared-mime-info package, read back as XML.
    QFile xml(platform::mimePackagePath(QStringLiteral("varsitex-football")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    QXmlStreamReader r(&xml);
    QString type, glob, ns;
    // The reader also reports its end after an error, so the loop stops on malformed XML, and only
    // hasError below tells the two endings apart.
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("mime-type")) {
            type = r.attributes().value(QLatin1String("type")).toString();
            // The namespace is checked along with the type, because elements outside it would not
            // count as shared-mime-info declarations even with the right names.
            ns = r.namespaceUri().toString();
        } else if (r.name() == QLatin1String("glob")) {
            glob = r.attributes().value(QLatin1String("pattern")).toString();
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    EXPECT_EQ(ns, QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    EXPECT_EQ(type, QStringLiteral("application/varsitexfootball"));
    EXPECT_EQ(glob, QStringLiteral("*.sdf"));

    // The desktop entry, launched by the desktop's own reader: the program must start from its exact path.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty()) {
        // GTEST_SKIP leaves the function at once, so the program folder is put back before it. The
        // temporary folder it names now is deleted on the way out.
        setProgramFolder(m_folder->path());
        GTEST_SKIP() << "no gio to launch the desktop entry with";
    }
    const QString datafile = base.path() + QLatin1String("/fb08rx05.sdf");
    test::writeFile(datafile, "x");
    QProcess launch;
    launch.start(gio,
                 {QStringLiteral("launch"), platform::desktopEntryPath(QStringLiteral("varsitex-football")), datafile});
    ASSERT_TRUE(launch.waitForFinished(30000));
    EXPECT_EQ(launch.exitCode(), 0) << launch.readAllStandardError().toStdString();
    // gio can finish before the program it launched has written its record, so the file is waited
    // for and not just looked up once.
    EXPECT_TRUE(test::waitUntil([&] { return QFile::exists(program + QLatin1String(".argv")); }));
    // The file comes after "--", so that its slashes are never taken for switches.
    const QStringList arguments = test::recordedArguments(program);
    EXPECT_EQ(arguments, (QStringList{QStringLiteral("--"), datafile}));
    // The recorded arguments go through the program's own conversion. A path under /tmp contains
    // "/t", which would look like a switch if the file name were kept in the command line.
    setCommandLine(commandLineFromArguments(arguments));
    EXPECT_FALSE(commandLineHas(QStringLiteral("/t")));
    setProgramFolder(m_folder->path());
}

// What stands before "--" is joined with single spaces and the rest is dropped. So "/c", "--" and
// a path give "/c", and a list that starts with "--" gives an empty command line.
TEST(CommandLine, SwitchesAreTheArgumentsBeforeTheFileTheDesktopPasses)
{
    struct Case {
        QStringList arguments;
        const char *commandLine;
    } cases[] = {
        {{}, ""},
        {{QStringLiteral("/e"), QStringLiteral("/rebuild")}, "/e /rebuild"},
        {{QStringLiteral("/c"), QStringLiteral("--"), QStringLiteral("/tmp/cfb/fb08rx05.sdf")}, "/c"},
        {{QStringLiteral("--"), QStringLiteral("/tmp/16/repair/x.sdf")}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(commandLineFromArguments(c.arguments), QLatin1String(c.commandLine));
}

namespace {

class ExitTest : public MainTest {
protected:
    // The fixture's datafiles with a season end `daysAgo` days before now.
    void openWithSeasonEnd(double daysAgo)
    {
        // The old folder is destroyed before the new one is built. A plain assignment would
        // construct the new one first, and the old one's destructor would then run after it.
        m_folder.reset();
        // Fractions of a day work because the days are turned into seconds first: 2 becomes
        // -172800 and 0.5 becomes -43200.
        const QDateTime end = QDateTime::currentDateTime().addSecs(qint64(-daysAgo * 86400));
        QByteArray csv = "Key,Value\nDATELASTDATAFILEANNOUNCE,11/20/2007\nTOLVAREMAIL,feedback@example.com\n";
        // For a negative value the key is left out altogether, so the datafile has no season end
        // and the date computed above goes unused.
        if (daysAgo >= 0)
            csv += "DATESEASONEND," + end.toString(QStringLiteral("M/d/yyyy h:mm AP")).toLatin1() + '\n';
        test::writeFile(m_overlay.path() + QLatin1String("/tables/weekly/Tolvar Registry.csv"), csv);
        // The overlay comes second in the list, so that its registry table is laid over the
        // fixture's own.
        m_folder = std::make_unique<test::ProgramFolder>(QStringList{test::startupFixture(), m_overlay.path()});
        runMain(QStringLiteral("/e"));
        // Main runs first because it sets up the program's globals. The data path then has to name
        // the new folder before Open_Datafiles reads from it.
        g_DataPath = m_folder->dataPath();
        Open_Datafiles();
    }
    // Exit_Program does not return: in the tests it ends by throwing ProcessEnded, so a normal
    // return would fail here.
    void exitProgram() { EXPECT_THROW(Exit_Program(), platform::ProcessEnded); }
    QTemporaryDir m_overlay;
};

} // namespace

TEST_F(ExitTest, EndOfSeasonReminder)
{
    // The reminder needs a season end at least a day past and the setting at 1. Half a day is too
    // early, and without a date there is nothing to compare. Only the answer No changes the
    // setting, to 0.
    struct Case {
        const char *what;
        double daysAgo; // below 0: no season end in the datafile
        const char *newProgram;
        MessageBox::Button answer;
        bool shown;
        const char *newProgramAfter;
    } cases[] = {
        {"past by two days, answered No", 2, "1", MessageBox::No, true, "0"},
        {"past by two days, answered Yes", 2, "1", MessageBox::Yes, true, "1"},
        {"past by less than a day", 0.5, "1", MessageBox::No, false, "1"},
        {"switched off", 2, "0", MessageBox::Yes, false, "0"},
        {"no season end in the datafile", -1, "1", MessageBox::No, false, "1"},
    };
    for (const Case &c : cases) {
        openWithSeasonEnd(c.daysAgo);
        // This is written after openWithSeasonEnd, since Main runs in there and may write the
        // defaults over it.
        Write_Setting(QStringLiteral("Alerts"), QStringLiteral("NewProgram"), QLatin1String(c.newProgram));
        // The record is emptied after the start, so that only boxes shown during the exit are
        // counted.
        MessageBox::clearShownMessages();
        MessageBox::setNextAnswers({c.answer});
        exitProgram();
        const auto shown = MessageBox::shownMessages();
        EXPECT_EQ(shown.size(), c.shown ? 1 : 0) << c.what;
        EXPECT_EQ(setting("Alerts", "NewProgram"), QLatin1String(c.newProgramAfter)) << c.what;
        // A missing box has already been reported by the size check, and the guard keeps shown[0]
        // from reaching into an empty list.
        if (c.shown && !shown.isEmpty()) {
            EXPECT_EQ(shown[0].title, QStringLiteral("Thank You for Your Support of Varsitex Football"));
            EXPECT_EQ(shown[0].buttons, MessageBox::YesNo);
            // The text is put together from this run's values: the year comes from the program
            // title, while the date and the contact come from the registry table written above,
            // where 11/20/2007 turns into November 20, 2007.
            EXPECT_EQ(shown[0].text,
                      QStringLiteral("We at Tolvar Software hope you have enjoyed Varsitex Football 2008 as much as we "
                                     "have enjoyed bringing it to you.\r\n\r\nIf you have not already downloaded the "
                                     "final, post-bowl Weekly Statistics Datafile, it should be available "
                                     "approximately November 20, 2007 for FREE download from our website.  Also, if "
                                     "you are not already on our e-mailing list as a registered user or otherwise, "
                                     "please take a moment to e-mail us [feedback@example.com] with your name and "
                                     "e-mail address in order to stay informed of upcoming Tolvar Software "
                                     "products.\r\n\r\n\nWould you like to see this reminder message again in the "
                                     "future?"));
        }
        // The cycle is repeated by hand for the next case. After the last one it leaves a single
        // SetUp for gtest to undo.
        TearDown();
        SetUp();
    }
}

TEST_F(ExitTest, LauncherStartsAtExitOnlyWhenTheOptionIsOne)
{
    // The launcher in the program folder notes each start with the case it was started in.
    struct Case {
        // Only the exact value 1 starts the launcher: 2 does not, and neither does a setting that
        // was never written.
        const char *useReadyrun; // nullptr: never written
        bool started;
    } cases[] = {{"0", false}, {nullptr, false}, {"2", false}, {"1", true}};
    QString runs;
    for (const Case &c : cases) {
        openWithSeasonEnd(-1);
        runs = programFolder() + QLatin1String("/vtxquick.runs");
        // The script can only be written now, because openWithSeasonEnd has just built a new
        // program folder. It appends to its own path plus ".runs", which is the file named above.
        test::writeScript(programFolder() + QLatin1String("/vtxquick"),
                          "#!/bin/sh\necho \"$VTX_EXIT_CASE\" >> \"$0.runs\"\n");
        if (c.useReadyrun)
            Write_Setting(QStringLiteral("Options"), QStringLiteral("UseReadyrun"), QLatin1String(c.useReadyrun));
        else
            Delete_Registry_Value(settingsAreaKey() + QLatin1String("\\Options"), QStringLiteral("UseReadyrun"));
        // The launcher inherits this variable and echoes it, so it has to be set before the exit
        // and still be in place while the launcher is started.
        test::ScopedEnv tag("VTX_EXIT_CASE", QLatin1String(c.useReadyrun ? c.useReadyrun : "never"));
        exitProgram();
        if (c.started) {
            // The shell makes the file before its echo writes the line: wait for the line itself.
            QByteArray noted;
            // A file without a final newline counts as unfinished and is read again on the next
            // try.
            test::waitUntil([&] {
                QFile f(runs);
                noted = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                return noted.endsWith('\n');
            });
            // One line and no more: the launcher was started exactly once, and by the case with
            // the value 1.
            EXPECT_EQ(noted, QByteArray("1\n"));
        } else {
            // Any start would have been noted in this folder, which the next case replaces.
            EXPECT_FALSE(QFile::exists(runs)) << (c.useReadyrun ? c.useReadyrun : "never");
        }
        TearDown();
        SetUp();
    }
}

TEST_F(ExitTest, ExitSavesTheMainWindowValuesAndDeletesThisRunsTemporaryFiles)
{
    openWithSeasonEnd(-1);
    // The three values are set after Main, which would otherwise load its own over them, so what
    // is stored afterwards can only come from the exit.
    g_StatsPerGame = 1;
    g_NationalRank = 0;
    g_CountdownAtStartup = 0;
    // The file must be made through makeTempFile to count as this run's own, since the cleanup at
    // exit leaves other files alone.
    const QString temp = makeTempFile(QStringLiteral("VCS"));
    ASSERT_FALSE(temp.isEmpty());
    ASSERT_TRUE(QFile::exists(temp));

    exitProgram();

    EXPECT_EQ(setting("Options", "StatsPerGame"), QStringLiteral("1"));
    EXPECT_EQ(setting("Options", "NationalRank"), QStringLiteral("0"));
    EXPECT_EQ(setting("Options", "CountdownAtStartup"), QStringLiteral("0"));
    // Without a main window there is no toolbar or placement to save.
    EXPECT_EQ(setting("Options", "StatisticsMode"), QStringLiteral("1"));
    // "-1" shows that no position was ever stored, while StatisticsMode above has the value 1
    // without a toolbar to take it from.
    EXPECT_EQ(setting("Windows", "MainXPos"), QStringLiteral("-1"));
    EXPECT_FALSE(QFile::exists(temp));
}
