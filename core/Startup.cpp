/*
 * Brings the program up and takes it down. Main takes the instance lock, fills the globals that
 * windows use, shows the splash, writes defaults where they are missing and creates the main
 * window last, when those values are ready. Exit_Program shows the season reminder, hides the
 * window, deletes temporary files, saves settings and ends the process. A setting never written
 * reads as "-1", and many decisions here turn on that value.
 */
#include "core/Startup.h"

#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/MainWindowServices.h"
#include "core/Placement.h"
#include "core/ProgramFolder.h"
#include "core/Registry.h"
#include "core/Settings.h"
#include "core/ShellFolders.h"
#include "core/SoundEvents.h"
#include "core/WaitMessage.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "platform/app/FileTypeRegistration.h"
#include "platform/app/InstanceLock.h"
#include "platform/app/ProgramEnd.h"
#include "platform/app/SpecialFolders.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/db/Database.h"
#include "platform/db/DateText.h"
#include "platform/os/Process.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/WindowManager.h"

#include <QLocale>
#include <QPointer>
#include <QWidget>

#ifndef VTX_VERSION_REVISION
#define VTX_VERSION_REVISION 0
#endif

namespace vtx::core {

using platform::MessageBox;

namespace {

// Empty means that the version compiled in counts.
std::optional<ProgramVersion> &versionOverride()
{
    static std::optional<ProgramVersion> v;
    return v;
}

QString &commandLineText()
{
    static QString text;
    return text;
}

// The pointer clears itself when the widget is destroyed, so splashWindow gives nullptr once the
// splash is gone.
QPointer<QWidget> &splash()
{
    static QPointer<QWidget> w;
    return w;
}

// Keeps the leading zero: 2005 gives "05" and 2000 gives "00".
QString yearDigits(int year)
{
    return QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
}

// Reads the two folders and gives the export folder its icon file. A setting never written reads "-1",
// which names no folder: the variable stays empty until the defaults exist.
void readImportExportFolders()
{
    const QString importPath = Read_Setting(QStringLiteral("Paths"), QStringLiteral("ImportPath"));
    const QString exportPath = Read_Setting(QStringLiteral("Paths"), QStringLiteral("ExportPath"));
    g_ImportPath = importPath == QLatin1String("-1") ? QString() : importPath;
    g_ExportPath = exportPath == QLatin1String("-1") ? QString() : exportPath;
    // The icon is written into g_ExportPath, so this has to follow the assignment above. An icon
    // file already there is left alone.
    if (!g_ExportPath.isEmpty() && !File_Exists(exportFolderIconFile()))
        Write_Export_Folder_Icon();
}

int soundSwitch(const char *key)
{
    return settingNumber(Read_Setting(QStringLiteral("Sound"), QString::fromLatin1(key)));
}

void writeDefaults(const QString &waitText)
{
    Show_Wait_Message(-1, waitText + g_CrLf2 + QLatin1String("One moment please..."));
    Initialize_Default_Settings();
    // The scheme's many keys in one replacement of the store; their results are not checked.
    const bool batched = platform::Registry::beginBatch(HKEY_CURRENT_USER) == platform::Registry::Success;
    Register_Sound_Events();
    if (batched)
        platform::Registry::commitBatch(HKEY_CURRENT_USER);
    Register_File_Type();
    Show_Wait_Message(0);
}

// The month is in English whatever the system's language, as in "January 10, 2004". Text that is
// not a date comes back unchanged, so the reminder can still show it.
QString longDateOrText(const QString &text)
{
    const QDateTime d = platform::db::parseDateText(text);
    return d.isValid()
               ? QLocale(QLocale::English, QLocale::UnitedStates).toString(d.date(), QStringLiteral("MMMM d, yyyy"))
               : text;
}

// The end-of-season reminder; a datafile that cannot answer skips it.
void remindAtSeasonEnd()
{
    try {
        const QDateTime end = platform::db::parseDateText(Read_Datafile_Registry(QStringLiteral("DATESEASONEND")));
        if (!end.isValid())
            return;
        // The datafile's dates are wall-clock values on the user's clock.
        const QDateTime seasonEnd(end.date(), end.time());
        // Leaves a full day after the season's end: with an end of 10 January at 0:00, the
        // reminder stays away until 11 January at 0:00 has passed.
        if (seasonEnd >= QDateTime::currentDateTime().addDays(-1))
            return;
        // Only "1" lets the reminder appear, so a setting never written skips it too.
        if (Read_Setting(QStringLiteral("Alerts"), QStringLiteral("NewProgram")) != QLatin1String("1"))
            return;
        const QString announce = longDateOrText(Read_Datafile_Registry(QStringLiteral("DATELASTDATAFILEANNOUNCE")));
        const QString email = Read_Datafile_Registry(QStringLiteral("TOLVAREMAIL"));
        const QString text =
            QLatin1String("We at Tolvar Software hope you have enjoyed ") + g_ProgramTitle +
            QLatin1String(" as much as we have enjoyed bringing it to you.") + g_CrLf2 +
            QLatin1String("If you have not already downloaded the final, post-bowl Weekly Statistics Datafile, it "
                          "should be available approximately ") +
            announce +
            QLatin1String(" for FREE download from our website.  Also, if you are not already on our e-mailing list "
                          "as a registered user or otherwise, please take a moment to e-mail us [") +
            email +
            QLatin1String("] with your name and e-mail address in order to stay informed of upcoming Tolvar Software "
                          "products.") +
            QLatin1String("\r\n\r\n\n") +
            QLatin1String("Would you like to see this reminder message again in the future?");
        const auto answer = MessageBox::show(text, MessageBox::Information, MessageBox::YesNo,
                                             QLatin1String("Thank You for Your Support of ") + programTitle());
        // Any answer but Yes stores "0", which the test above finds at the next exit.
        Write_Setting(QStringLiteral("Alerts"), QStringLiteral("NewProgram"),
                      answer == MessageBox::Yes ? QStringLiteral("1") : QStringLiteral("0"));
    } catch (const platform::db::DbError &) {
    }
}

} // namespace

QString programTitle()
{
    return QStringLiteral("Varsitex Football");
}

ProgramVersion programVersion()
{
    if (versionOverride())
        return *versionOverride();
    return ProgramVersion{VTX_VERSION_MAJOR, VTX_VERSION_MINOR, VTX_VERSION_REVISION};
}

void setProgramVersion(const ProgramVersion &version)
{
    // Version 0.0.0 stands for "no override" and brings the compiled version back.
    if (version.major == 0 && version.minor == 0 && version.revision == 0)
        versionOverride().reset();
    else
        versionOverride() = version;
}

QString commandLine()
{
    return commandLineText();
}

void setCommandLine(const QString &text)
{
    commandLineText() = text;
}

// For "/e", "--" and "/data/east.sdf" this gives just "/e". Cutting there matters because
// commandLineHas looks for plain substrings: the file's path contains "/e" as well and would count
// as the switch.
QString commandLineFromArguments(const QStringList &arguments)
{
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    return (end < 0 ? arguments : arguments.mid(0, end)).join(QLatin1Char(' '));
}

bool commandLineHas(const QString &switchText)
{
    return commandLineText().contains(switchText, Qt::CaseSensitive);
}

QWidget *splashWindow()
{
    return splash().data();
}

void Main()
{
    platform::keepWindowPlacesTrue();
    platform::keepSizeHintsSound();
    const ProgramVersion version = programVersion();

    // The lock's name carries the edition year, so only copies of the same edition exclude each
    // other; major version 10 locks "Varsitex Football 2003". It is taken before the settings are
    // touched, so a second copy leaves them as they are. The box gets its own title because the
    // default title is set further down.
    if (!platform::acquireInstanceLock(programTitle() + QLatin1Char(' ') + QString::number(version.major + 1993))) {
        MessageBox::show(QLatin1String("Another instance of ") + programTitle() +
                             QLatin1String(" is already running.  Please check your taskbar."),
                         MessageBox::Information, MessageBox::Ok, programTitle() + QLatin1String(" Already Running"));
        platform::endProcess(0);
    }

    g_CrLf2 = QStringLiteral("\r\n\r\n");
    g_Quote = QStringLiteral("\"");
    g_SoundsDir = soundFilesFolder();
    g_ProgramTitle = programTitle() + QLatin1Char(' ') + QString::number(version.major + 1993);
    g_ProgramVersionTitle = g_ProgramTitle;
    // Minor versions become letters from "a" on: 10.2 gives "Varsitex Football 2003b", while 10.0
    // has no letter.
    if (version.minor > 0)
        g_ProgramVersionTitle += QChar(96 + version.minor);
    MessageBox::setDefaultTitle(programTitle());
    // Comes before the first setting is read; the matching call is the last step of Main.
    setAsideUnreadableSettings();

    // The season begins the year before the edition year in the title. Major version 10 gives
    // season 2002, settings year 2003 and the labels "2002-03", "2001-02" for the previous season
    // and "2003-04" for the next.
    g_SeasonYear = version.major + 1992;
    g_SettingsYear = g_SeasonYear + 1;
    g_PreviousSeasonYear = g_SeasonYear - 1;
    g_NextSeasonYear = g_SeasonYear + 1;
    g_NextSeasonYY = yearDigits(g_SeasonYear + 1);
    g_SeasonLabel = QString::number(g_SeasonYear) + QLatin1Char('-') + yearDigits(g_SeasonYear + 1);
    g_PreviousSeasonLabel = QString::number(g_SeasonYear - 1) + QLatin1Char('-') + yearDigits(g_SeasonYear);
    g_NextSeasonLabel = QString::number(g_SeasonYear + 1) + QLatin1Char('-') + yearDigits(g_SeasonYear + 2);

    // On a first run both folders are still empty here, which is why they are read again once the
    // defaults are written.
    readImportExportFolders();

    g_WindowsDir = Get_Windows_Directory();
    g_SystemDir = Get_System_Directory();
    // TMP wins over TEMP, and the platform's folder serves when neither is set. makeTempFile puts
    // its files into g_TempDir, so this must be settled before one is made.
    g_TempDir = qEnvironmentVariable("TMP");
    if (g_TempDir.isEmpty())
        g_TempDir = qEnvironmentVariable("TEMP");
    if (g_TempDir.isEmpty())
        g_TempDir = platform::systemTempFolder();
    g_MyDocumentsDir = Get_Special_Folder(5);
    g_ColorDepth = Get_Color_Depth(commandLine());
    g_SystemFilesDir = systemFilesFolder();

    // The sound option in force for this run: a first run follows the wave output devices.
    QString startupSound = Read_Setting(QStringLiteral("Sound"), QStringLiteral("UseSoundEffects"));
    // The choice stays in this variable. Storing it now would hide the "-1" by which the first run
    // is recognised further down.
    if (startupSound == QLatin1String("-1"))
        startupSound = platform::audio::outputDeviceCount() > 0 ? QStringLiteral("1") : QStringLiteral("0");

    // Sounds stay off during start-up, apart from the start-up sound, until the end of the
    // settings work below.
    g_UseSoundEffects = 0;

    const QString displayFont = Read_Setting(QStringLiteral("Options"), QStringLiteral("UseSpecialDisplayFont"));
    const bool tahoma = Has_Tahoma();
    // A choice never made follows the font and is not stored here. A stored choice is overruled
    // when the font is missing, and the 0 is written back, so the option stays off even if the
    // font is installed later.
    if (displayFont == QLatin1String("-1")) {
        g_UseSpecialDisplayFont = tahoma ? 1 : 0;
    } else if (!tahoma) {
        g_UseSpecialDisplayFont = 0;
        Write_Setting(QStringLiteral("Options"), QStringLiteral("UseSpecialDisplayFont"), QStringLiteral("0"));
    } else {
        g_UseSpecialDisplayFont = settingNumber(displayFont);
    }

    g_SoundStartup = soundSwitch("Startup");
    // Of the switches never written, start-up becomes 0 and typing becomes 1; the others keep -1,
    // which Play_Sound treats as off.
    if (g_SoundStartup == -1)
        g_SoundStartup = 0;
    g_SoundColumnSort = soundSwitch("ColumnSort");
    g_SoundOptionButtonSelect = soundSwitch("OptionButtonSelect");
    g_SoundCheckBoxCheck = soundSwitch("CheckBoxCheck");
    g_SoundType = soundSwitch("Type");
    if (g_SoundType == -1)
        g_SoundType = 1;
    g_SoundButtonPush = soundSwitch("ButtonPush");
    g_SoundKickoffAnnounce = soundSwitch("KickoffAnnounce");
    g_SoundNavigate = soundSwitch("Navigate");
    g_SoundWindowOpen = soundSwitch("WindowOpen");
    g_SoundWindowClose = soundSwitch("WindowClose");
    g_SoundDropdownOpen = soundSwitch("DropdownOpen");
    g_SoundDropdownClose = soundSwitch("DropdownClose");

    // "/e" leaves out both the start-up sound and the splash.
    if (!commandLineHas(QStringLiteral("/e"))) {
        // Play_Sound tests this global, so it holds the real option for this one call and then
        // goes back to 0.
        g_UseSoundEffects = settingNumber(startupSound);
        if (g_UseSoundEffects == 1)
            Play_Sound(0, 0);
        g_UseSoundEffects = 0;
        if (!splash())
            splash() = createWindow(QStringLiteral("frmSplash"));
        if (splash()) {
            splash()->show();
            // Paints at once, since the work that follows keeps the event loop from doing it.
            splash()->repaint();
        }
    }

    // The day the timer that follows the calendar compares its every reading with.
    g_VarsitexDate = presentMoment();
    g_LastSystemDate = g_VarsitexDate;

    // Read before any defaults are written, because the value decides which case applies. "-1" is
    // a first run, which takes the option worked out above; otherwise a missing RegCreateDate or
    // "/rebuild" writes the defaults again, and this earlier value still sets the sound.
    const QString soundNow = Read_Setting(QStringLiteral("Sound"), QStringLiteral("UseSoundEffects"));
    if (soundNow == QLatin1String("-1")) {
        writeDefaults(QStringLiteral("Initializing program's default settings for first run."));
        g_UseSoundEffects = settingNumber(startupSound);
        // Picks up the folders that the defaults may have set, and gives the export folder its
        // icon if it had none.
        readImportExportFolders();
    } else {
        if (Read_Setting(QStringLiteral("General"), QStringLiteral("RegCreateDate")) == QLatin1String("-1") ||
            commandLineHas(QStringLiteral("/rebuild"))) {
            writeDefaults(QStringLiteral("Initializing program default settings."));
            readImportExportFolders();
        }
        // A rebuild keeps the sound option that was in force for the rest of this run.
        g_UseSoundEffects = settingNumber(soundNow);
    }

    // The main window lives until the process ends.
    createWindow(QStringLiteral("frmMain"));
    letSettingsReplaceTheSetAsideFile();
}

void Exit_Program()
{
    platform::setMousePointer(platform::MousePointer::Hourglass);

    // Asked while the main window is still on screen; it also needs the datafile to be readable.
    remindAtSeasonEnd();

    mainWindow().hideMainWindow();
    Delete_Temp_Files();

    Write_Setting(QStringLiteral("Options"), QStringLiteral("StatsPerGame"), g_StatsPerGame);
    Write_Setting(QStringLiteral("Options"), QStringLiteral("NationalRank"), g_NationalRank);
    // Without an answer from the toolbar the stored mode stays as it was. The same holds for the
    // window's place below, so an unknown position never replaces a good one.
    if (const std::optional<bool> overall = mainWindow().isToolbarButtonPressed(QStringLiteral("overallstats")))
        Write_Setting(QStringLiteral("Options"), QStringLiteral("StatisticsMode"), *overall ? 1 : 0);

    if (const std::optional<QRect> place = mainWindow().placementTwips()) {
        Write_Setting(QStringLiteral("Windows"), QStringLiteral("MainXPos"), place->x());
        Write_Setting(QStringLiteral("Windows"), QStringLiteral("MainYPos"), place->y());
        Write_Setting(QStringLiteral("Windows"), QStringLiteral("MainWidth"), place->width());
        Write_Setting(QStringLiteral("Windows"), QStringLiteral("MainHeight"), place->height());
    }
    // The window is hidden but must still exist, because its columns are read here.
    mainWindow().Column_Widths_Save();
    Write_Setting(QStringLiteral("Options"), QStringLiteral("CountdownAtStartup"), g_CountdownAtStartup);

    platform::setMousePointer(platform::MousePointer::Default);

    // Started after the last setting is written, so that the launcher finds the final values, and
    // before endProcess, which does not return. A setting never written starts nothing.
    if (settingNumber(Read_Setting(QStringLiteral("Options"), QStringLiteral("UseReadyrun"))) == 1)
        platform::os::startProgram(programFolder() + QLatin1String("/vtxquick"), {});

    platform::endProcess(0);
}

// The class keys form a chain: ".sdf" names the class "Varsitex.Datafile", and that class holds
// the icon and the open command. The desktop then gets the same type in its own form, so the
// extension, MIME type and program must agree in both halves.
void Register_File_Type()
{
    const QString program = programFolder() + QLatin1String("/vtxmain");
    Write_Registry_String(HKEY_CLASSES_ROOT, QStringLiteral(".sdf"), QStringLiteral("Content Type"),
                          QStringLiteral("application/varsitexfootball"));
    Write_Registry_String(HKEY_CLASSES_ROOT, QStringLiteral(".sdf"), QString(), QStringLiteral("Varsitex.Datafile"));
    Write_Registry_String(HKEY_CLASSES_ROOT, QStringLiteral("Varsitex.Datafile"), QString(),
                          QStringLiteral("Varsitex Datafile"));
    Write_Registry_String(HKEY_CLASSES_ROOT, QStringLiteral("Varsitex.Datafile\\DefaultIcon"), QString(),
                          program + QLatin1String(",3"));
    Write_Registry_String(HKEY_CLASSES_ROOT, QStringLiteral("Varsitex.Datafile\\shell\\open\\command"), QString(),
                          QLatin1Char('"') + program + QLatin1String("\" %1"));

    platform::FileTypeRegistration desktop;
    desktop.id = QStringLiteral("varsitex-football");
    desktop.mimeType = QStringLiteral("application/varsitexfootball");
    desktop.comment = QStringLiteral("Varsitex Datafile");
    desktop.globPattern = QStringLiteral("*.sdf");
    desktop.applicationName = programTitle();
    desktop.program = program;
    platform::registerFileType(desktop);
}

} // namespace vtx::core
