/*
 * Keeps the user's settings as text in the current user's registry store, under a key that depends
 * on the program version. Writes pass through Write_Setting, which turns the value into text and
 * reports a refusal; reads pass through Read_Setting, which tells a missing value from an
 * unreadable store. The first-run defaults use the same write path, but gathered into a batch that
 * is committed once at the end, with pendingWrites noting what went in. At start-up an unreadable
 * store is set aside before settings are used, and writes are let through to the file again later.
 */
#include "core/Settings.h"

#include "core/Datafiles.h"
#include "core/Placement.h"
#include "core/ProgramFolder.h"
#include "core/Startup.h"
#include "core/globals.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/db/Database.h"
#include "platform/os/Desktop.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/UserActs.h"

#include <QDate>
#include <QDir>
#include <limits>
#include <optional>

namespace vtx::core {

using platform::MessageBox;
using platform::Registry;
using platform::RootKey;

namespace {

const QLatin1String kSettingsRoot("Software\\Tolvar Software");

// Turns a value into the text that is stored. Numbers and strings end up alike: 768 and "768" are
// both stored as 768.
QString settingText(const QVariant &value)
{
    // An invalid or null value is stored as empty text, which Read_Setting can tell from a setting
    // never written.
    if (!value.isValid() || value.isNull())
        return QString(QLatin1String(""));
    // QVariant would spell a bool as "true" or "false", and settingNumber would read either of
    // those as 0.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return value.toString();
}

// The support paragraph of the failure messages: empty while the weekly datafile is not open.
QString supportText()
{
    if (!g_WeeklyDatafile.isOpen())
        return {};
    // The paragraph is only an addition to a message about another failure, so a database error
    // here drops the paragraph and lets that message appear.
    try {
        return Read_Datafile_Registry(QStringLiteral("SUPPORTTEXT"));
    } catch (const platform::db::DbError &) {
        return {};
    }
}

// The writes of the defaults while they are gathered into one replacement of the store, so that the first
// can be named if the replacement fails.
struct PendingWrite {
    // The key alone, without its section; a failure message built from it shows the settings area
    // followed directly by the key.
    QString key;
    QString text;
};
// Null except while Initialize_Default_Settings has a batch open. It then points at a local list
// of that function, so it must be null again before the function returns.
QList<PendingWrite> *pendingWrites = nullptr;

// Builds and shows the message shared by read and write failures. The opening bracket is added
// here, but the closing one must come with the where text: callers pass the key path followed by
// "]." or by "] = " and the value.
void showStoreFailure(const QString &opening, const QString &where, long error)
{
    const QString crlf2 = QStringLiteral("\r\n\r\n");
    const QString file = Registry::storeFile(RootKey::CurrentUser);
    const QString text = opening + file + QLatin1String(":  [") + where + crlf2 +
                         QLatin1String("Possible explanation:  '") +
                         Registry::failureText(RootKey::CurrentUser, error) + QLatin1String("'.") + crlf2 +
                         QLatin1String("Please check that the settings file ") + file +
                         QLatin1String(" can be read and written.") + crlf2 + supportText();
    MessageBox::show(text, MessageBox::Exclamation, MessageBox::Ok, programTitle());
}

} // namespace

bool setAsideUnreadableSettings()
{
    // Only a damaged or unreadable store is set aside. Any other result, an error code included,
    // leaves the store as it is and returns false.
    const long error = Registry::check(RootKey::CurrentUser);
    if (error != Registry::Corrupt && error != Registry::CannotRead)
        return false;
    // Done before the message is shown, so the store is already set aside while the box waits for
    // the user.
    Registry::setAside(RootKey::CurrentUser);
    const QString crlf2 = QStringLiteral("\r\n\r\n");
    MessageBox::show(QLatin1String("Unable to read your settings from ") + Registry::storeFile(RootKey::CurrentUser) +
                         QLatin1Char('.') + crlf2 + QLatin1String("Possible explanation:  '") +
                         Registry::errorText(error) + QLatin1String("'.") + crlf2 + programTitle() +
                         QLatin1String(" will run on its default settings.  The file is kept as it is until a "
                                       "setting is next saved, which replaces it."),
                     MessageBox::Exclamation, MessageBox::Ok, programTitle());
    return true;
}

void letSettingsReplaceTheSetAsideFile()
{
    Registry::letWritesThrough(RootKey::CurrentUser);
}

QString settingsAreaKey()
{
    // The last part is the major version plus 1993, so version 10 uses the key 2003. A new major
    // version therefore has an area of its own, where Read_Setting finds nothing until the
    // defaults are written.
    return kSettingsRoot + QLatin1Char('\\') + programTitle() + QLatin1Char('\\') +
           QString::number(programVersion().major + 1993);
}

// Reads an optional sign and the digits after it, and stops at the first other character. A sign
// with no digit directly after it gives 0, as does text that starts with a letter.
int settingNumber(const QString &text)
{
    const QString s = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        negative = s[i++] == QLatin1Char('-');
    qint64 n = 0;
    // The limit on n stops the loop long before a qint64 could overflow. Fourteen nines stop after
    // twelve digits, at 999999999999, which is already beyond the int range and is cut to
    // 2147483647 below.
    for (; i < s.size() && s[i].isDigit() && n < 100000000000LL; ++i)
        n = n * 10 + s[i].digitValue();
    n = negative ? -n : n;
    // Text beyond the int range gives the nearest limit instead of wrapping round to an unrelated
    // number.
    return int(qBound(qint64(std::numeric_limits<int>::min()), n, qint64(std::numeric_limits<int>::max())));
}

QString Read_Setting(const QString &section, const QString &key)
{
    // Filled in by the read, and looked at only when no value came back, to choose between the
    // quiet "-1" and the failure message.
    long error = Registry::Success;
    const std::optional<QVariant> v =
        Registry::readValue(RootKey::CurrentUser, settingsAreaKey() + QLatin1Char('\\') + section, key, &error);
    if (v) {
        // A 32-bit number is read as signed, so a stored 4294967295 comes back as "-1" and not as
        // ten digits.
        if (v->typeId() == QMetaType::UInt)
            return QString::number(qint32(v->toUInt()));
        return v->toString();
    }
    // A missing setting is normal and shows nothing. Callers cannot tell it from a setting whose
    // stored text is "-1".
    if (error == Registry::NotFound)
        return QStringLiteral("-1");
    showStoreFailure(QStringLiteral("Unable to read the following setting from the settings file "),
                     settingsAreaKey() + QLatin1Char('\\') + section + QLatin1String("]."), error);
    return QString(QLatin1String(""));
}

namespace {
// Whether a store that refuses a write says so now: the first failure after writes went through is said, and
// then once for each act of the user's that meets it (the dozens of settings one act saves are said once), so that
// every action that cannot be saved gives its reason.
bool tellWriteFailure(bool storeWasFailing)
{
    // Shared by single writes and the batch commit, so one act that meets both kinds of failure is
    // told once. It starts empty, which equals no act, so the very first failure is told.
    static std::optional<quint64> toldAt;
    const quint64 act = platform::userActs();
    // If 30 settings fail in act 7 after good writes, the first finds the store not yet failing,
    // is told and notes 7. The other 29 find it failing in the same act and stay silent. A failure
    // in act 8 is told again. After a write that went through, a new failure is told even within
    // the same act.
    if (storeWasFailing && toldAt == act)
        return false;
    toldAt = act;
    return true;
}

void showWriteFailure(const QString &key, const QString &text, long error)
{
    showStoreFailure(QStringLiteral("Unable to write the following setting to the settings file "),
                     settingsAreaKey() + QLatin1Char('\\') + key + QLatin1String("] = ") + text + QLatin1Char('.'),
                     error);
}
} // namespace

bool Write_Setting(const QString &section, const QString &key, const QVariant &value)
{
    const QString text = settingText(value);
    // Asked before the write, because the write itself can change the answer: tellWriteFailure
    // needs to know whether earlier writes were already failing.
    const bool failing = Registry::writesFailing(RootKey::CurrentUser);
    const long error =
        Registry::writeString(RootKey::CurrentUser, settingsAreaKey() + QLatin1Char('\\') + section, key, text);
    if (error != Registry::Success) {
        if (tellWriteFailure(failing))
            showWriteFailure(key, text, error);
        return false;
    }
    // Only accepted writes are noted. During a batch, acceptance does not mean the value has
    // reached the store; the commit decides that.
    if (pendingWrites)
        pendingWrites->append({key, text});
    return true;
}

void Initialize_Default_Settings()
{
    // Drops the result of Write_Setting, which has already shown any refusal, so one setting that
    // fails does not stop the rest.
    const auto w = [](const char *section, const char *key, const QVariant &value) {
        Write_Setting(QString::fromLatin1(section), QString::fromLatin1(key), value);
    };
    const QString one = QStringLiteral("1"), zero = QStringLiteral("0");
    const ProgramVersion version = programVersion();

    // One replacement of the store instead of one per value: an interrupted first run leaves none of
    // them, so it is a first run again. A store that cannot be opened for it reports each write below.
    QList<PendingWrite> pending;
    const bool batched = Registry::beginBatch(RootKey::CurrentUser) == Registry::Success;
    // Without a batch the pointer stays null, each write goes to the store by itself, and the
    // commit at the end is skipped.
    if (batched)
        pendingWrites = &pending;

    w("Options", "MUNL", zero);
    // These paths are fixed from the program folder of this moment. An override through
    // setProgramFolder has to be in place before this runs, or the executable's folder is what
    // gets saved.
    w("Paths", "EXEPath", programFolder());
    w("Paths", "DataPath", defaultDataFolder());
    w("Paths", "LanguagePath", programFolder() + QLatin1String("/Language"));

    w("General", "VersionMajor", version.major);
    w("General", "VersionMinor", version.minor);
    w("General", "VersionBuild", version.revision);
    w("General", "MaintCount", 1);
    w("General", "MaintFrequency", 25);

    w("Options", "UseReadyrun", one);
    w("Options", "UseSmartDoubleClick", one);
    w("Options", "SmartDoubleClickType", zero);
    w("Options", "UseSpecialDisplayFont", Has_Tahoma() ? one : zero);
    w("Options", "TeamPropertiesTab", one);

    for (const char *alert : {"SysRecommendations", "NewProgram", "NewVersion", "NewProduct", "NewDatafile",
                              "PreSeasonData", "NewWallpaper", "TimeZoneDateTimeVerfication", "AccessReminderCountdown",
                              "AccessReminderTipoftheDay", "TollCall"})
        w("Alerts", alert, one);

    w("Conferences", "Custom", QStringLiteral("768"));

    w("Options", "CountdownTeam1ID", 768);
    w("Options", "CountdownTeam2Name", QStringLiteral("Pittsburgh"));
    w("Options", "CountdownMatchupNumber", one);
    w("Options", "QuickLinks", one);

    w("Conferences", "CustomConferenceID", zero);
    w("Conferences", "UserDefinedCustomConferenceName", QStringLiteral("Custom"));
    w("Conferences", "CurrentCustomConferenceName", QStringLiteral("Custom"));
    // The running program's copy is set together with the stored value. The two 40s must stay
    // equal, or this first run would use another conference than the next one reads.
    g_StartupConferenceID = 40;
    w("Conferences", "Startup", 40);

    w("Options", "TimeZoneID", QStringLiteral("60"));
    w("Options", "PollsLastGame", one);
    w("Options", "TeamDraftsAllYears", zero);
    w("Options", "AllAmericansAllYears", zero);

    w("Conferences", "Collapsed", zero);

    w("Options", "FavoriteTeam", QStringLiteral("768"));
    w("Options", "ShowMyTimes", zero);
    w("Options", "HighlightFavoriteTeam", one);
    w("Options", "HighlightFavoriteConference", one);
    w("Options", "HighlightUseBold", one);
    // The colours are stored as signed decimal text. This one is close to the lowest int but still
    // inside the range, so settingNumber returns it unchanged.
    w("Options", "HighlightColor", -2147483635);
    w("Options", "AlternateRowShading", zero);
    w("Options", "AlternateRowShadeColor", -2147483624);
    w("Options", "ShadeConferenceGamesColor", 65280);
    w("Options", "ShadeConferenceGames", one);
    w("Options", "ShadeOpenDatesColor", one);
    w("Options", "ShadeOpenDates", zero);
    w("Options", "GraphicalFileOperations", zero);
    w("Options", "FavoriteTeamsNextGameInSystemTray", one);
    w("Options", "LoadTeamPropertiesTabsOnDemand", one);
    w("Options", "StickyTabs", one);
    w("Options", "AutosaveUserNotes", zero);
    w("Options", "AutosaveUserNotesTimeout", QStringLiteral("10"));
    w("Options", "TeamIcons", one);
    w("Options", "AllConferencesSmallIcons", one);
    w("Options", "DoubleClickAction", zero);
    w("Options", "SortMethod", QStringLiteral("3"));

    // The number of columns. It has to agree with the size of the widths table and with the bounds
    // of both loops below.
    w("Columns", "Number", 14);
    // One width per column in column order: widths[0], 2700, is stored as Col1Width and
    // widths[13], 1980, as Col14Width.
    static const int widths[14] = {2700, 450, 390, 670, 470, 390, 670, 570, 580, 670, 670, 645, 700, 1980};
    for (int i = 0; i < 14; ++i)
        Write_Setting(QStringLiteral("Columns"), QStringLiteral("Col%1Width").arg(i + 1), widths[i]);
    // Positions count from 1, so each column starts in its own place: Col1Position is 1 and
    // Col14Position is 14.
    for (int i = 0; i < 14; ++i)
        Write_Setting(QStringLiteral("Columns"), QStringLiteral("Col%1Position").arg(i + 1), i + 1);
    w("Columns", "ConferenceListWidth", 2095);

    w("Options", "DivisionIndicators", one);
    w("Options", "ShowGridlines", one);
    w("Options", "SortIndicatorArrowsAlways", zero);
    w("Options", "ShadeSortedColumn", one);
    w("Options", "ShowTeamRankings", one);
    w("Options", "StatisticsMode", one);
    w("Options", "StatsPerGame", zero);
    w("Options", "NationalRank", zero);
    w("Options", "ViewHypotheticalMatchupSite", one);
    w("Options", "GraphsStatsPerGame", zero);
    w("Options", "RosterLastFirst", zero);
    w("Options", "AllAmericansLastFirst", zero);
    w("Options", "AllAmericansIAOnly", zero);
    w("Options", "TipoftheDay", one);
    w("Options", "TipIndex", zero);
    w("Options", "PreferredDateTimeFormatIndex", QStringLiteral("4"));
    w("Options", "CountdownAtStartup", one);
    w("Options", "DefaultPollsType", zero);
    w("Options", "DefaultStatsType", zero);
    w("Options", "DefaultNewsType", zero);
    w("Options", "DefaultScheduleType", zero);

    w("Internet", "DefaultTeamWebLinksType", QStringLiteral("9"));
    w("Internet", "DefaultWeatherWebLinksType", zero);
    w("Internet", "DefaultTicketsWebLinksType", zero);
    w("Internet", "DefaultNewsWebLinkType", one);

    w("Options", "CenterOnScreen", one);
    w("Options", "DefaultSize", one);
    w("Options", "HomeGamesInUpperCase", one);
    w("Options", "ESPNGamePlanChannels", zero);
    w("Options", "Toolbar", one);
    w("Options", "StatusBar", one);
    w("Options", "TreeView", one);
    w("Options", "StatusBarDatafileDate", one);
    w("Options", "StatusBarQuickHelp", one);
    w("Options", "SportsPageView", zero);
    w("Options", "SportsPageData", one);
    w("Options", "GraphsIn3D", one);
    w("Options", "GraphsOrder", zero);
    w("Options", "GraphsGridVertical", one);
    w("Options", "GraphsGridHorizontal", one);
    w("Options", "GraphsShowLegend", zero);
    w("Options", "StadiumMapType", one);
    w("Options", "StadiumMapZoomLevel", QStringLiteral("15"));
    w("Options", "StadiumDoubleClickActionType", zero);

    w("Monster", "ShowRank", zero);

    w("Add-In", "CurrentNumber", zero);
    // The file manager on the home folder stands for the desktop's own explorer of the whole disk; the
    // custom program starts as the same file manager, found through its desktop entry.
    const auto fileManager = platform::os::findDesktopTool(platform::os::DesktopTool::FileManager);
    // Left empty when no file manager is found on this desktop.
    w("Add-In", "CurrentProgram", fileManager ? fileManager->program : QString(QLatin1String("")));
    // Quoted only when the path has a blank in it, so that it stays one argument: /home/a b
    // becomes "/home/a b", while /home/ab is stored as it is.
    w("Add-In", "Program0Params", QDir::homePath().contains(QLatin1Char(' '))
                                      ? QLatin1Char('"') + QDir::homePath() + QLatin1Char('"')
                                      : QDir::homePath());
    w("Add-In", "Program1Params", QString(QLatin1String("")));
    w("Add-In", "Program2Params", QLatin1Char('"') + programFolder() + QLatin1String("/readme.txt\""));
    // CurrentNumber is stored as 0 above, so the current name has to be that of add-in 0, "File
    // Manager".
    w("Add-In", "CurrentName", desktopAddInName(0));
    w("Add-In", "Program4Name", desktopAddInName(0));
    w("Add-In", "Program3Params", QString(QLatin1String("")));
    w("Add-In", "Program4Params", QString(QLatin1String("")));

    // Both paths come from globals, which must be filled before this function is called; an empty
    // documents folder would give the export path "/My Stats".
    w("Paths", "ImportPath", g_TempDir);
    w("Paths", "ExportPath", g_MyDocumentsDir + QLatin1String("/My Stats"));

    w("Options", "ExportFilterIndexLSV", QStringLiteral("6"));
    w("Options", "ExportFilterIndexFG", one);
    w("Options", "ExportFilterIndexRTF", QStringLiteral("2"));
    w("Options", "ImportFilterIndexRTF", QStringLiteral("2"));
    w("Options", "ExportFilterIndexGraph", QStringLiteral("2"));
    w("Options", "FutureSchedulesOpenDatePlaceholders", zero);

    // Called while the batch is still open, so the print defaults join it and are saved or lost
    // together with the rest.
    Reset_Print_Settings();

    w("Options", "DataToolsTypeRoster", zero);
    w("Options", "FindMatchWholeWord", zero);
    w("Options", "FindMatchCase", zero);
    w("Options", "RTFFontSize", QStringLiteral("9"));
    w("Options", "WebToolbar", one);
    w("Options", "WebStatusBar", one);
    w("Options", "ShowWLT", one);
    w("Options", "ShowTalbrookVoting", one);

    w("General", "RegCreateDate", QDate::currentDate().toString(QStringLiteral("M/d/yyyy")));

    w("Sound", "Startup", zero);
    for (const char *sound : {"ColumnSort", "OptionButtonSelect", "CheckBoxCheck", "Type", "KickoffAnnounce",
                              "ButtonPush", "Navigate", "WindowOpen", "WindowClose", "DropdownOpen", "DropdownClose"})
        w("Sound", sound, one);

    w("Language", "DictionaryID", one);
    w("Language", "ThesaurusID", QStringLiteral("100"));
    w("Language", "SpellCheckAsYouType", one);
    w("Language", "AlwaysSuggestCorrections", one);
    w("Language", "IgnoreNumbers", one);
    w("Language", "IgnoreUpperCase", one);
    w("Language", "IgnoreMixedCase", zero);

    w("Options", "WAVFileFormatID", QStringLiteral("20"));

    w("AutoSpeak", "Head-to-HeadMatchup", one);

    // Last: its presence marks a finished first run.
    w("Sound", "UseSoundEffects", platform::audio::outputDeviceCount() > 0 ? one : zero);

    // Closes the batch. The values noted in pending reach the store here in one step, so a failure
    // concerns the whole table and not a single setting.
    if (batched) {
        // Cleared before the commit and before the local list goes away; a later Write_Setting
        // would otherwise append to a list that no longer exists.
        pendingWrites = nullptr;
        const bool failing = Registry::writesFailing(RootKey::CurrentUser);
        const long error = Registry::commitBatch(RootKey::CurrentUser);
        // One message stands for the whole table and names the first noted write, normally MUNL
        // with the text 0. With nothing noted there is no setting to name, so nothing is shown
        // here.
        if (error != Registry::Success && !pending.isEmpty() && tellWriteFailure(failing))
            showWriteFailure(pending.first().key, pending.first().text, error);
    }
}

// Writes the print defaults one by one through Write_Setting. Called by itself, each value goes to
// the store separately; called from Initialize_Default_Settings, they become part of its batch.
void Reset_Print_Settings()
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    const auto p = [](const char *key, const QVariant &value) {
        Write_Setting(QStringLiteral("Printing"), QString::fromLatin1(key), value);
    };
    const QString one = QStringLiteral("1"), zero = QStringLiteral("0");

    p("DeviceName", QString(QLatin1String("")));
    p("PaperSize", one);
    p("Orientation", zero);
    p("OrientationChosen", zero); // each document its own way until Page Setup turns the page
    // Kept as text with decimals. settingNumber stops at the point and would read 0.75 as 0, so
    // the margins need a decimal conversion when they are read.
    p("MarginLeft", QStringLiteral("0.50"));
    p("MarginRight", QStringLiteral("0.50"));
    p("MarginTop", QStringLiteral("0.50"));
    p("MarginBottom", QStringLiteral("0.75"));
    p("ShowMargins", zero);
    p("ZoomMode", QStringLiteral("9"));
    p("TableBorderMode", QStringLiteral("7"));
    p("PageBorderMode", one);
    p("Alignment", QStringLiteral("2"));

    Write_Setting(QStringLiteral("Windows"), QStringLiteral("PrintWidth"), QStringLiteral("7065"));
    Write_Setting(QStringLiteral("Windows"), QStringLiteral("PrintHeight"), QStringLiteral("8070"));
    // Read_Setting also answers "-1" for a value never written, so a reset position reads the same
    // as one that was never saved.
    Write_Setting(QStringLiteral("Windows"), QStringLiteral("PrintXpos"), QStringLiteral("-1"));
    Write_Setting(QStringLiteral("Windows"), QStringLiteral("PrintYPos"), QStringLiteral("-1"));

    // The title, header and body fonts: name, size, colours, bold; never italic, underlined or struck through.
    const QString font = g_UseSpecialDisplayFont != 0 ? QStringLiteral("Tahoma") : QStringLiteral("Arial");
    struct PrintFont {
        const char *part;
        QString name, size;
        int backColor;
        bool bold;
    };
    // Each part gives eight settings, 24 in all. The part name is the front of the key, so Title
    // and FontName make TitleFontName; renaming a part here would leave its old settings behind
    // unread.
    for (const PrintFont &f : {PrintFont{"Title", QStringLiteral("Arial"), QStringLiteral("16"), 16777215, true},
                               PrintFont{"Header", font, QStringLiteral("8"), 12632256, true},
                               PrintFont{"Body", font, QStringLiteral("8"), 16777215, false}}) {
        const auto key = [&f](const char *what) { return QString::fromLatin1(f.part) + QLatin1String(what); };
        Write_Setting(QStringLiteral("Printing"), key("FontName"), f.name);
        Write_Setting(QStringLiteral("Printing"), key("FontSize"), f.size);
        Write_Setting(QStringLiteral("Printing"), key("FontForeColor"), 0);
        Write_Setting(QStringLiteral("Printing"), key("FontBackColor"), f.backColor);
        Write_Setting(QStringLiteral("Printing"), key("FontBold"), f.bold ? one : zero);
        for (const char *style : {"FontItalic", "FontUnderline", "FontStrikethrough"})
            Write_Setting(QStringLiteral("Printing"), key(style), zero);
    }

    // Sets the default pointer, not the one found on entry, so a caller's own hourglass ends here
    // too.
    platform::setMousePointer(platform::MousePointer::Default);
}

QString desktopAddInName(int number)
{
    static const char *const names[] = {"File Manager", "Word Processor", "Text Editor", "Calculator"};
    // The bound 4 matches the length of the table and has to change with it. The order matters as
    // well, since the index is the add-in number.
    return number >= 0 && number < 4 ? QLatin1String(names[number]) : QString();
}

} // namespace vtx::core
