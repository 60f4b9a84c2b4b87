// The settings store and the first-run default table, against a real store in a temporary folder.
#include "core/Placement.h"
#include "core/ProgramFolder.h"
#include "core/Registry.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "platform/os/Desktop.h"
#include "platform/audio/SoundPlayer.h"
#include "support/StartupFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace vtx;
using namespace vtx::core;
using platform::MessageBox;

namespace {

// One row of the expected first-run table: the section and key handed to Read_Setting and the text
// it should give back. Values are held as strings even where they are numbers or flags, because
// the store keeps text and the tests compare text with text.
struct Default {
    QString section;
    QString key;
    QString value;
};

// The whole first-run table, in the order it is written.
std::vector<Default> expectedDefaults()
{
    // The table is built afresh on each call from the current globals and from the machine the
    // test runs on. Call it after SetUp has set the folders and the display font option, and with
    // the same values in force as when the defaults were written; otherwise paths and font names
    // differ.
    const QString one = QStringLiteral("1"), zero = QStringLiteral("0");
    const QString folder = programFolder();
    // Used for the header and body fonts only; the title font is a fixed Arial. SetUp leaves the
    // option at 0, so the settings tests that use this table expect Arial here.
    const QString font = g_UseSpecialDisplayFont != 0 ? QStringLiteral("Tahoma") : QStringLiteral("Arial");
    std::vector<Default> d;
    // Rows are appended in call order, so the sequence of calls below is the order of the table.
    const auto add = [&d](const char *section, const char *key, const QString &value) {
        d.push_back({QString::fromLatin1(section), QString::fromLatin1(key), value});
    };
    // Gives one value to a run of keys in the same section, keeping the order of the list. A key
    // whose value differs needs its own add call between two runs, as MarginBottom has after the
    // three other margins.
    const auto on = [&](const char *section, std::initializer_list<const char *> keys, const QString &value) {
        for (const char *k : keys)
            add(section, k, value);
    };
    // This row has to stay first: the test with the refusing store takes front() of the table and
    // expects the message to name MUNL with the value 0.
    add("Options", "MUNL", zero);
    add("Paths", "EXEPath", folder);
    add("Paths", "DataPath", folder + QLatin1String("/Data"));
    add("Paths", "LanguagePath", folder + QLatin1String("/Language"));
    add("General", "VersionMajor", QStringLiteral("15"));
    add("General", "VersionMinor", zero);
    add("General", "VersionBuild", zero);
    add("General", "MaintCount", one);
    add("General", "MaintFrequency", QStringLiteral("25"));
    add("Options", "UseReadyrun", one);
    add("Options", "UseSmartDoubleClick", one);
    add("Options", "SmartDoubleClickType", zero);
    // The stored option depends on whether Tahoma is found, while the font names above follow
    // g_UseSpecialDisplayFont. The two are independent here: with Tahoma present and the global at
    // 0, the table holds 1 for this option and Arial for the header and body fonts.
    add("Options", "UseSpecialDisplayFont", Has_Tahoma() ? one : zero);
    add("Options", "TeamPropertiesTab", one);
    on("Alerts",
       {"SysRecommendations", "NewProgram", "NewVersion", "NewProduct", "NewDatafile", "PreSeasonData", "NewWallpaper",
        "TimeZoneDateTimeVerfication", "AccessReminderCountdown", "AccessReminderTipoftheDay", "TollCall"},
       one);
    add("Conferences", "Custom", QStringLiteral("768"));
    add("Options", "CountdownTeam1ID", QStringLiteral("768"));
    add("Options", "CountdownTeam2Name", QStringLiteral("Pittsburgh"));
    add("Options", "CountdownMatchupNumber", one);
    add("Options", "QuickLinks", one);
    add("Conferences", "CustomConferenceID", zero);
    add("Conferences", "UserDefinedCustomConferenceName", QStringLiteral("Custom"));
    add("Conferences", "CurrentCustomConferenceName", QStringLiteral("Custom"));
    add("Conferences", "Startup", QStringLiteral("40"));
    add("Options", "TimeZoneID", QStringLiteral("60"));
    add("Options", "PollsLastGame", one);
    add("Options", "TeamDraftsAllYears", zero);
    add("Options", "AllAmericansAllYears", zero);
    add("Conferences", "Collapsed", zero);
    add("Options", "FavoriteTeam", QStringLiteral("768"));
    add("Options", "ShowMyTimes", zero);
    on("Options", {"HighlightFavoriteTeam", "HighlightFavoriteConference", "HighlightUseBold"}, one);
    // Kept as signed decimal text. The value lies only 13 above the lowest 32-bit integer,
    // -2147483648, so whatever reads it needs the whole signed range; the number conversion test
    // includes this same value.
    add("Options", "HighlightColor", QStringLiteral("-2147483635"));
    add("Options", "AlternateRowShading", zero);
    add("Options", "AlternateRowShadeColor", QStringLiteral("-2147483624"));
    add("Options", "ShadeConferenceGamesColor", QStringLiteral("65280"));
    add("Options", "ShadeConferenceGames", one);
    add("Options", "ShadeOpenDatesColor", one);
    add("Options", "ShadeOpenDates", zero);
    add("Options", "GraphicalFileOperations", zero);
    on("Options", {"FavoriteTeamsNextGameInSystemTray", "LoadTeamPropertiesTabsOnDemand", "StickyTabs"}, one);
    add("Options", "AutosaveUserNotes", zero);
    add("Options", "AutosaveUserNotesTimeout", QStringLiteral("10"));
    on("Options", {"TeamIcons", "AllConferencesSmallIcons"}, one);
    add("Options", "DoubleClickAction", zero);
    add("Options", "SortMethod", QStringLiteral("3"));
    add("Columns", "Number", QStringLiteral("14"));
    // One width for each of the 14 columns. The count has to agree with both loop limits below and
    // with the Number value above, so adding a column means changing all of them.
    const int widths[] = {2700, 450, 390, 670, 470, 390, 670, 570, 580, 670, 670, 645, 700, 1980};
    // Key names count from 1 while the array counts from 0: i = 0 gives Col1Width = 2700 and i =
    // 13 gives Col14Width = 1980.
    for (int i = 0; i < 14; ++i)
        d.push_back({QStringLiteral("Columns"), QStringLiteral("Col%1Width").arg(i + 1), QString::number(widths[i])});
    // Columns start in their natural order, each position equal to its own number, from
    // Col1Position = 1 to Col14Position = 14.
    for (int i = 0; i < 14; ++i)
        d.push_back({QStringLiteral("Columns"), QStringLiteral("Col%1Position").arg(i + 1), QString::number(i + 1)});
    add("Columns", "ConferenceListWidth", QStringLiteral("2095"));
    on("Options", {"DivisionIndicators", "ShowGridlines"}, one);
    add("Options", "SortIndicatorArrowsAlways", zero);
    on("Options", {"ShadeSortedColumn", "ShowTeamRankings", "StatisticsMode"}, one);
    on("Options", {"StatsPerGame", "NationalRank"}, zero);
    add("Options", "ViewHypotheticalMatchupSite", one);
    on("Options", {"GraphsStatsPerGame", "RosterLastFirst", "AllAmericansLastFirst", "AllAmericansIAOnly"}, zero);
    add("Options", "TipoftheDay", one);
    add("Options", "TipIndex", zero);
    add("Options", "PreferredDateTimeFormatIndex", QStringLiteral("4"));
    add("Options", "CountdownAtStartup", one);
    on("Options", {"DefaultPollsType", "DefaultStatsType", "DefaultNewsType", "DefaultScheduleType"}, zero);
    add("Internet", "DefaultTeamWebLinksType", QStringLiteral("9"));
    on("Internet", {"DefaultWeatherWebLinksType", "DefaultTicketsWebLinksType"}, zero);
    add("Internet", "DefaultNewsWebLinkType", one);
    on("Options", {"CenterOnScreen", "DefaultSize", "HomeGamesInUpperCase"}, one);
    add("Options", "ESPNGamePlanChannels", zero);
    on("Options", {"Toolbar", "StatusBar", "TreeView", "StatusBarDatafileDate", "StatusBarQuickHelp"}, one);
    add("Options", "SportsPageView", zero);
    on("Options", {"SportsPageData", "GraphsIn3D"}, one);
    add("Options", "GraphsOrder", zero);
    on("Options", {"GraphsGridVertical", "GraphsGridHorizontal"}, one);
    add("Options", "GraphsShowLegend", zero);
    add("Options", "StadiumMapType", one);
    add("Options", "StadiumMapZoomLevel", QStringLiteral("15"));
    add("Options", "StadiumDoubleClickActionType", zero);
    add("Monster", "ShowRank", zero);
    add("Add-In", "CurrentNumber", zero);
    // The desktop's file manager, on the home folder.
    const auto fileManager = platform::os::findDesktopTool(platform::os::DesktopTool::FileManager);
    // Depends on the desktop running the test. Where no file manager is found the expected value
    // is empty text, so the key is still checked and not skipped.
    add("Add-In", "CurrentProgram", fileManager ? fileManager->program : QString());
    // Quotes are added only when the home path holds a space: /home/fan stays as it is, while
    // /home/the fan becomes "/home/the fan" with the quotes as part of the stored value.
    add("Add-In", "Program0Params",
        QDir::homePath().contains(QLatin1Char(' ')) ? QLatin1Char('"') + QDir::homePath() + QLatin1Char('"')
                                                    : QDir::homePath());
    add("Add-In", "Program1Params", QString());
    // Quoted whatever the folder is called, unlike the home path above. With the folder from SetUp
    // the stored text is "/opt/varsitex football/readme.txt", quotes included.
    add("Add-In", "Program2Params", QLatin1Char('"') + folder + QLatin1String("/readme.txt\""));
    add("Add-In", "CurrentName", QStringLiteral("File Manager"));
    add("Add-In", "Program4Name", QStringLiteral("File Manager"));
    add("Add-In", "Program3Params", QString());
    add("Add-In", "Program4Params", QString());
    // The import and export paths come from the globals set in SetUp, giving /var/tmp/vx and
    // /home/fan/Documents/My Stats.
    add("Paths", "ImportPath", g_TempDir);
    add("Paths", "ExportPath", g_MyDocumentsDir + QLatin1String("/My Stats"));
    add("Options", "ExportFilterIndexLSV", QStringLiteral("6"));
    add("Options", "ExportFilterIndexFG", one);
    on("Options", {"ExportFilterIndexRTF", "ImportFilterIndexRTF", "ExportFilterIndexGraph"}, QStringLiteral("2"));
    add("Options", "FutureSchedulesOpenDatePlaceholders", zero);
    // The print layout.
    add("Printing", "DeviceName", QString());
    add("Printing", "PaperSize", one);
    add("Printing", "Orientation", zero);
    add("Printing", "OrientationChosen", zero);
    on("Printing", {"MarginLeft", "MarginRight", "MarginTop"}, QStringLiteral("0.50"));
    add("Printing", "MarginBottom", QStringLiteral("0.75"));
    add("Printing", "ShowMargins", zero);
    add("Printing", "ZoomMode", QStringLiteral("9"));
    add("Printing", "TableBorderMode", QStringLiteral("7"));
    add("Printing", "PageBorderMode", one);
    add("Printing", "Alignment", QStringLiteral("2"));
    add("Windows", "PrintWidth", QStringLiteral("7065"));
    add("Windows", "PrintHeight", QStringLiteral("8070"));
    add("Windows", "PrintXpos", QStringLiteral("-1"));
    add("Windows", "PrintYPos", QStringLiteral("-1"));
    add("Printing", "TitleFontName", QStringLiteral("Arial"));
    add("Printing", "TitleFontSize", QStringLiteral("16"));
    add("Printing", "TitleFontForeColor", zero);
    add("Printing", "TitleFontBackColor", QStringLiteral("16777215"));
    add("Printing", "TitleFontBold", one);
    on("Printing", {"TitleFontItalic", "TitleFontUnderline", "TitleFontStrikethrough"}, zero);
    add("Printing", "HeaderFontName", font);
    add("Printing", "HeaderFontSize", QStringLiteral("8"));
    add("Printing", "HeaderFontForeColor", zero);
    add("Printing", "HeaderFontBackColor", QStringLiteral("12632256"));
    add("Printing", "HeaderFontBold", one);
    on("Printing", {"HeaderFontItalic", "HeaderFontUnderline", "HeaderFontStrikethrough"}, zero);
    add("Printing", "BodyFontName", font);
    add("Printing", "BodyFontSize", QStringLiteral("8"));
    add("Printing", "BodyFontForeColor", zero);
    add("Printing", "BodyFontBackColor", QStringLiteral("16777215"));
    on("Printing", {"BodyFontBold", "BodyFontItalic", "BodyFontUnderline", "BodyFontStrikethrough"}, zero);
    // After the print layout.
    on("Options", {"DataToolsTypeRoster", "FindMatchWholeWord", "FindMatchCase"}, zero);
    add("Options", "RTFFontSize", QStringLiteral("9"));
    on("Options", {"WebToolbar", "WebStatusBar", "ShowWLT", "ShowTalbrookVoting"}, one);
    // Month and day carry no leading zero, so the fifth of March is stored as 3/5/ followed by the
    // four-digit year.
    add("General", "RegCreateDate", QDate::currentDate().toString(QStringLiteral("M/d/yyyy")));
    add("Sound", "Startup", zero);
    on("Sound",
       {"ColumnSort", "OptionButtonSelect", "CheckBoxCheck", "Type", "KickoffAnnounce", "ButtonPush", "Navigate",
        "WindowOpen", "WindowClose", "DropdownOpen", "DropdownClose"},
       one);
    add("Language", "DictionaryID", one);
    add("Language", "ThesaurusID", QStringLiteral("100"));
    on("Language", {"SpellCheckAsYouType", "AlwaysSuggestCorrections", "IgnoreNumbers", "IgnoreUpperCase"}, one);
    add("Language", "IgnoreMixedCase", zero);
    add("Options", "WAVFileFormatID", QStringLiteral("20"));
    add("AutoSpeak", "Head-to-HeadMatchup", one);
    // Depends on the sound hardware: a machine without an output device, as build servers often
    // are, expects 0 here.
    add("Sound", "UseSoundEffects", platform::audio::outputDeviceCount() > 0 ? one : zero);
    return d;
}

// Gives each test fixed folders and a known font option on top of the startup fixture, so that the
// expected table doesn't vary with where the program or the user's documents really are.
class SettingsTest : public test::StartupTest {
protected:
    // The base runs first so that the values assigned here are the ones in force when the test
    // body starts.
    void SetUp() override
    {
        StartupTest::SetUp();
        // The space in the folder name is carried into the Paths values and the readme parameter,
        // so those rows also cover a path with a blank in it.
        setProgramFolder(QStringLiteral("/opt/varsitex football"));
        g_TempDir = QStringLiteral("/var/tmp/vx");
        g_MyDocumentsDir = QStringLiteral("/home/fan/Documents");
        g_WindowsDir = QStringLiteral("/home/fan");
        g_UseSpecialDisplayFont = 0;
    }
    // Undone in reverse order: the program folder is cleared before the base fixture takes down
    // what it set up. The other globals are simply assigned again by the next SetUp.
    void TearDown() override
    {
        setProgramFolder(QString());
        StartupTest::TearDown();
    }
};

} // namespace

TEST_F(SettingsTest, NeverWrittenReadsMinusOneAndEveryDefaultReadsBack)
{
    // Before anything is written, a missing setting reads as the text -1, not as empty text. A
    // read that fails is a different case and gives empty text.
    EXPECT_EQ(Read_Setting(QStringLiteral("Sound"), QStringLiteral("UseSoundEffects")), QStringLiteral("-1"));
    // Cleared first so that the 40 checked below has to come from Initialize_Default_Settings,
    // which leaves the global equal to the Startup value it writes under Conferences.
    g_StartupConferenceID = 0;

    Initialize_Default_Settings();

    // Rows are looked up by section and key, so this loop checks the values and not the order of
    // writing. EXPECT lets it carry on after a mismatch, and the section\key text tells which row
    // failed.
    for (const Default &d : expectedDefaults())
        EXPECT_EQ(Read_Setting(d.section, d.key), d.value) << d.section.toStdString() << "\\" << d.key.toStdString();
    EXPECT_EQ(g_StartupConferenceID, 40);
    // Written as PrintXpos, read back under the print preview's spelling.
    EXPECT_EQ(Read_Setting(QStringLiteral("windows"), QStringLiteral("PrintXPos")), QStringLiteral("-1"));
    // Options exists by now, so this shows that a missing key in an existing section also reads as
    // -1.
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("NoSuchKey")), QStringLiteral("-1"));
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

// A directory is created at the path where the store file belongs, so the store can't be opened as
// a file. This makes the refusal without touching file permissions.
TEST_F(SettingsTest, DefaultsTheStoreRefusesAreSaidOnceNamingTheFirst)
{
    // A store that refuses every write says so once, naming the first value written; the rest fail alike.
    QDir().mkpath(platform::Registry::storeFile(platform::RootKey::CurrentUser));

    Initialize_Default_Settings();

    const auto shown = MessageBox::shownMessages();
    const std::vector<Default> expected = expectedDefaults();
    // Stops the test here on any other count, since shown[0] is read next and must exist.
    ASSERT_EQ(shown.size(), 1);
    // The first group takes the name between the last backslash and the closing bracket, the
    // second the value up to the full stop before the explanation. From "\2008\MUNL] = 0." they
    // give MUNL and 0. The dot option lets a value contain line breaks.
    static const QRegularExpression written(QStringLiteral("\\\\([^\\\\\\]]+)\\] = (.*)\\.\r\n\r\nPossible"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const auto m = written.match(shown[0].text);
    ASSERT_TRUE(m.hasMatch()) << shown[0].text.toStdString();
    EXPECT_EQ(m.captured(1), expected.front().key);
    EXPECT_EQ(m.captured(2), expected.front().value);
    // Once the store can be written, the next write is saved, and a refusal after it is said again.
    QDir().rmdir(platform::Registry::storeFile(platform::RootKey::CurrentUser));
    EXPECT_TRUE(Write_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"), 2));
    // Emptied so that the count at the end covers only refusals that come after the successful
    // write.
    MessageBox::clearShownMessages();
    // The successful write left a file at this path, and mkpath can't make a directory while a
    // file has that name, so the file goes first.
    QFile::remove(platform::Registry::storeFile(platform::RootKey::CurrentUser));
    QDir().mkpath(platform::Registry::storeFile(platform::RootKey::CurrentUser));
    // Both writes return false, yet together they show one message. A caller therefore has to go
    // by the return value, since a silent write may still have been refused.
    EXPECT_FALSE(Write_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"), 3));
    EXPECT_FALSE(Write_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"), 4));
    EXPECT_EQ(MessageBox::shownMessages().size(), 1);
}

TEST_F(SettingsTest, RefusedWriteAndUnreadableStoreShowTheirMessages)
{
    const QString store = platform::Registry::storeFile(platform::RootKey::CurrentUser);
    QDir().mkpath(store);

    Write_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"), 1);
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    const auto write = MessageBox::shownMessages().last();
    EXPECT_EQ(write.icon, MessageBox::Exclamation);
    EXPECT_EQ(write.title, QStringLiteral("Varsitex Football"));
    // The write and the read message end in the same text, and both give the CannotRead wording as
    // the reason, even for a refused write.
    const QString explanation =
        QLatin1String("\r\n\r\nPossible explanation:  '") +
        platform::Registry::errorText(platform::Registry::CannotRead) +
        QLatin1String("'.\r\n\r\nPlease check that the settings file ") + store +
        QLatin1String(" can be read and written.\r\n\r\n");
    // The key is named, not its section; the support text is empty while no datafile is open.
    EXPECT_EQ(write.text, QLatin1String("Unable to write the following setting to the settings file ") + store +
                              QLatin1String(":  [Software\\Tolvar Software\\Varsitex Football\\2008\\MUNL] = 1.") +
                              explanation);

    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("MUNL")), QString()) << "a failed read is empty";
    // The read message ends its bracket with the section, Options, where the write message ends it
    // with the key. It appears although a write refusal has already been shown, so the once-only
    // rule for writes doesn't silence reads.
    EXPECT_EQ(test::lastMessage(),
              QLatin1String("Unable to read the following setting from the settings file ") + store +
                  QLatin1String(":  [Software\\Tolvar Software\\Varsitex Football\\2008\\Options].") + explanation);
}

TEST_F(SettingsTest, PrintFontsFollowTheDisplayFontOption)
{
    // Tahoma comes first because SetUp leaves the option at 0. The second pass then has to replace
    // the stored Tahoma with Arial, which shows that the reset overwrites existing values and
    // doesn't just fill in missing ones.
    for (const auto &[option, font] : {std::pair{1, "Tahoma"}, std::pair{0, "Arial"}}) {
        g_UseSpecialDisplayFont = option;
        Reset_Print_Settings();
        EXPECT_EQ(Read_Setting(QStringLiteral("Printing"), QStringLiteral("HeaderFontName")), QLatin1String(font));
        EXPECT_EQ(Read_Setting(QStringLiteral("Printing"), QStringLiteral("BodyFontName")), QLatin1String(font));
        EXPECT_EQ(Read_Setting(QStringLiteral("Printing"), QStringLiteral("TitleFontName")), QStringLiteral("Arial"));
    }
}

TEST_F(SettingsTest, ValuesAreStoredAsTextAndReadAsNumbersLikeVal)
{
    // One round trip: the value given to Write_Setting, the text expected in the store, and the
    // whole number settingNumber should make of that text. Booleans become 1 and 0, not the words
    // true and false that QVariant would give. Numbers are taken from the front of the text, so
    // "12 px" gives 12 and "0.75" gives 0.
    struct Case {
        QVariant written;
        const char *stored;
        int number;
    } cases[] = {
        {QVariant(-1), "-1", -1},
        {QVariant(25), "25", 25},
        {QVariant(true), "1", 1},
        {QVariant(false), "0", 0},
        {QVariant(QStringLiteral("0.75")), "0.75", 0},
        {QVariant(QStringLiteral("12 px")), "12 px", 12},
        {QVariant(QStringLiteral("")), "", 0},
        {QVariant(-2147483635), "-2147483635", -2147483635},
    };
    for (const Case &c : cases) {
        Write_Setting(QStringLiteral("General"), QStringLiteral("Probe"), c.written);
        // Section and key are spelled in a different case from the write above, so getting the
        // value back also shows that lookups ignore case.
        const QString text = Read_Setting(QStringLiteral("general"), QStringLiteral("PROBE"));
        EXPECT_EQ(text, QLatin1String(c.stored));
        EXPECT_EQ(settingNumber(text), c.number) << c.stored;
    }
    // Text that doesn't start with a number gives 0 and not an error, so a caller can't tell it
    // from a stored zero.
    EXPECT_EQ(settingNumber(QStringLiteral("abc")), 0);
}

TEST_F(SettingsTest, RawRoutinesShowNothingAndGiveDefaultsOrCodes)
{
    const QString key = QStringLiteral("Software\\Microsoft\\Internet Explorer\\Settings");
    // Success is the return code 0. The test stops if this write fails, because the reads below
    // need the key to exist.
    ASSERT_EQ(
        Write_Registry_String(HKEY_CURRENT_USER, key, QStringLiteral("Anchor Color"), QStringLiteral("0,0,255  ")), 0);
    EXPECT_EQ(Read_Registry_Value(HKEY_CURRENT_USER, key, QStringLiteral("anchor color"), QString()).toString(),
              QStringLiteral("0,0,255"))
        << "trailing blanks dropped";
    EXPECT_EQ(Read_Registry_Value(HKEY_CURRENT_USER, key, QStringLiteral("Anchor Color Hover"), QStringLiteral("dflt")),
              QVariant(QStringLiteral("dflt")))
        << "the key exists without the value";
    // All 32 bits are set, which is 4294967295 unsigned but has to come back as the signed number
    // -1.
    platform::Registry::writeDword(platform::RootKey::CurrentUser, key, QStringLiteral("Count"), 0xFFFFFFFFu);
    EXPECT_EQ(Read_Registry_Value(HKEY_CURRENT_USER, key, QStringLiteral("Count"), 0).toInt(), -1);

    // A missing key is reported through the code NotFound. The call takes no root, and the next
    // one removes a value written under HKEY_CURRENT_USER, so deletion works on that root.
    EXPECT_EQ(Delete_Registry_Value(QStringLiteral("Software\\No\\Such\\Key"), QStringLiteral("x")),
              platform::Registry::NotFound);
    EXPECT_EQ(Delete_Registry_Value(key, QStringLiteral("Anchor Color")), 0);
    // A default different from the text stored earlier tells a real deletion from a value that is
    // still there.
    EXPECT_EQ(Read_Registry_Value(HKEY_CURRENT_USER, key, QStringLiteral("Anchor Color"), QStringLiteral("gone")),
              QVariant(QStringLiteral("gone")));
    // Even the failed deletion stayed silent. These routines leave it to the caller to act on the
    // code or the default, whereas Read_Setting and Write_Setting show messages themselves.
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}
