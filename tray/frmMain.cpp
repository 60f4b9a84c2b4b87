/*
 * Runs the launcher that waits in the system tray and starts the main program on request.
 * Form_Load must run first: it takes the instance lock, opens the close-request channel, builds
 * the tray icon and menu, writes the log-on entry and then calls warmUp. After that, signals drive
 * everything: tray events lead to Run_Main_Program or to the question asked before closing, while
 * a request on the channel goes straight to closeLauncher. Both ways of closing end in finished().
 */
#include "tray/frmMain.h"

#include "core/Datafiles.h"
#include "core/LauncherEntry.h"
#include "core/Placement.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "platform/app/InstanceLock.h"
#include "platform/os/LocalChannel.h"
#include "platform/os/Process.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "tray/frmSysTray.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTimer>

namespace vtx::tray {

using platform::MessageBox;

namespace {

// One year ahead of g_SeasonYear, which adds 1992 to the same major version: major 7 gives season
// 1999 and settings year 2000.
int settingsYear()
{
    return core::programVersion().major + 1993;
}

} // namespace

frmMain::frmMain()
{
    // Never shown: it only stands for the launcher on the desktop.
    setAttribute(Qt::WA_DontShowOnScreen);
}

frmMain::~frmMain() = default;

QString frmMain::Read_Registry_Special(const QString &section, const QString &entry) const
{
    return core::Read_Setting(section, entry);
}

// Returns true once the launcher is waiting. A refused lock returns false silently, while a failed
// later step returns false after a message box.
bool frmMain::Form_Load()
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    // The lock comes before the channel, the settings and the log-on entry, so a refused start
    // leaves all of them untouched and only has to restore the pointer.
    if (!platform::acquireInstanceLock(core::launcherTitle())) {
        platform::setMousePointer(platform::MousePointer::Default);
        return false;
    }
    core::g_SeasonYear = core::programVersion().major + 1992;
    core::g_SettingsYear = settingsYear();

    // Until the log-on entry is written every failing step ends the launcher with the reason.
    QString error;
    setWindowTitle(core::launcherTitle());
    m_channel = new platform::os::LocalChannelServer(core::launcherTitle(), this);
    // Connected before listen(), so no request can arrive without a receiver.
    connect(m_channel, &platform::os::LocalChannelServer::closeRequested, this, &frmMain::closeLauncher);
    if (!m_channel->listen())
        error = QStringLiteral("The launcher cannot wait for the main program's close request at '%1'.")
                    .arg(platform::os::localChannelPath(core::launcherTitle()));

    // A desktop without a tray is not an error: m_frmSysTray stays null and start-up goes on, so
    // later code has to test the pointer.
    if (error.isEmpty() && frmSysTray::isAvailable()) {
        const QIcon icon = core::Load_Res_Icon(100);
        m_frmSysTray = std::make_unique<frmSysTray>(icon, core::programTitle());
        // The keys "run" and "close" are what m_frmSysTray_MenuClick compares, so they must change
        // together with it; the visible text is free to change.
        m_frmSysTray->AddMenuItem(QLatin1String("&Run Varsitex Football ") + QString::number(settingsYear()),
                                  QStringLiteral("run"), true);
        m_frmSysTray->AddMenuItem(QStringLiteral("-"), QString(), false);
        m_frmSysTray->AddMenuItem(QLatin1String("&Close  (") + core::launcherTitle() + QLatin1Char(')'),
                                  QStringLiteral("close"), false);
        m_frmSysTray->setToolTip(core::launcherTitle());
        // The launcher's own icon is drawn for the screen's colours: the 16-colour one on a low-colour screen.
        const QIcon shown = core::Get_Color_Depth() < 5 ? core::Load_Res_Icon(100) : core::Load_Res_Icon(1);
        // A null picture leaves the icon passed to the constructor in place.
        if (!shown.isNull())
            m_frmSysTray->setIconHandle(shown);
        connect(m_frmSysTray.get(), &frmSysTray::SysTrayDoubleClick, this,
                &frmMain::m_frmSysTray_SysTrayDoubleClick);
        connect(m_frmSysTray.get(), &frmSysTray::SysTrayMouseUp, this, &frmMain::m_frmSysTray_SysTrayMouseUp);
        connect(m_frmSysTray.get(), &frmSysTray::MenuClick, this, &frmMain::m_frmSysTray_MenuClick);
    }

    // Skipped after a channel failure, so error keeps its first reason. Each successful start
    // switches the log-on start back on, even if the user answered No when last closing.
    if (error.isEmpty()) {
        core::Write_Setting(QStringLiteral("Options"), QStringLiteral("UseReadyrun"), QStringLiteral("1"));
        core::Write_Launcher_Logon_Entry(true, &error);
    }
    if (!error.isEmpty()) {
        platform::setMousePointer(platform::MousePointer::Default);
        MessageBox::show(QLatin1String("Unable to run ") + core::launcherTitle() + QLatin1String(" at this time:") +
                             QLatin1String("\r\n\r\n     ") + error,
                         MessageBox::Critical);
        // The lock is released last, so a launcher that obtains it next does not run into this
        // one's channel.
        m_frmSysTray.reset();
        delete m_channel;
        m_channel = nullptr;
        platform::releaseInstanceLock();
        return false;
    }

    warmUp();
    platform::setMousePointer(platform::MousePointer::Default);

    if (!m_frmSysTray) {
        // Said once the launcher waits, so that a close request can still end it while the box is up.
        QTimer::singleShot(0, this, [] {
            MessageBox::show(core::launcherTitle() +
                             QLatin1String(" is running, but this desktop shows no system tray, so it waits without "
                                           "an icon.") +
                             core::g_CrLf2 +
                             QLatin1String("Start Varsitex Football from your desktop's menu; it closes this "
                                           "launcher when it starts."),
                             MessageBox::Information);
        });
    }
    return true;
}

// Reads files whose contents are then discarded, so that the system may still hold them in its
// cache later. Only m_workspace and m_ownFile outlive the call, and closeLauncher gives them up.
void frmMain::warmUp()
{
    // Every step may fail; a missing or unreadable file is passed over.
    QString dataFolder = Read_Registry_Special(QStringLiteral("Paths"), QStringLiteral("DataPath"));
    // Both "-1" and an empty string count as no stored folder.
    if (dataFolder == QLatin1String("-1") || dataFolder.isEmpty())
        dataFolder = core::defaultDataFolder();
    try {
        m_workspace = std::make_unique<platform::db::Workspace>(core::launcherTitle());
    } catch (const platform::db::DbError &) {
        // Without a workspace no database can be opened; the pictures further down are skipped as
        // well.
        return;
    }
    const QString connect = core::datafileConnect();
    // The flag in each pair decides whether the connect string is passed. The try block sits
    // inside the loop, so one failing file does not stop the next.
    for (const auto &[file, protectedFile] : {std::pair{"vtxnote.sdf", false}, std::pair{"vtxmain.sdf", true},
                                              std::pair{"zezidudu.sdf", true}}) {
        try {
            platform::db::Database db = m_workspace->openDatabase(
                dataFolder + QLatin1Char('/') + QLatin1String(file), false, true, protectedFile ? connect : QString());
            db.close();
        } catch (const platform::db::DbError &) {
        }
    }
    const QString own = core::programFolder() + QLatin1String("/vtxquick.dat");
    try {
        if (!QFile::exists(own))
            m_workspace->createDatabase(own).close();
        // Kept open, unlike the data files above. If creating or opening fails, m_ownFile stays
        // unopened, which is why closeLauncher checks isOpen().
        m_ownFile = m_workspace->openDatabase(own, true, true);
    } catch (const platform::db::DbError &) {
    }
    const bool high = core::Get_Color_Depth() > 15;
    const QStringList strips{QStringLiteral("vtxmisc"), QStringLiteral("misc"), QStringLiteral("vtxgraf"),
                             QStringLiteral("rtftools"), QStringLiteral("smltools"), QStringLiteral("checks"),
                             QStringLiteral("countdwn"), QStringLiteral("xclose")};
    QStringList depthStrips{QStringLiteral("48"), QStringLiteral("org"), QStringLiteral("about"),
                            QStringLiteral("brow"), QStringLiteral("brow%1h"), QStringLiteral("webani"),
                            QStringLiteral("tools"), QStringLiteral("task"), QStringLiteral("vtxts"),
                            QStringLiteral("vtxtl"), QStringLiteral("spl")};
    QStringList all = strips;
    // The depth goes in at %1 if the name has one, otherwise at the end: at 24 bits "org" becomes
    // "org32" and "brow%1h" becomes "brow32h"; at 8 bits they become "org16" and "brow16h".
    for (const QString &s : depthStrips)
        all << (s.contains(QLatin1String("%1")) ? s.arg(high ? 32 : 16) : s + (high ? QLatin1String("32") : QLatin1String("16")));
    for (const QString &name : all) {
        // The constructor loads the file at once; a missing one gives a null image instead of an
        // exception.
        QImage picture(core::systemFilesFolder() + QLatin1Char('/') + name + QLatin1String(".png"));
        Q_UNUSED(picture);
    }
}

void frmMain::m_frmSysTray_SysTrayDoubleClick(int button)
{
    Q_UNUSED(button);
    Run_Main_Program();
}

void frmMain::m_frmSysTray_SysTrayMouseUp(int button)
{
    if (button == 2 && m_frmSysTray)
        m_frmSysTray->ShowMenu();
}

void frmMain::m_frmSysTray_MenuClick(int index, const QString &key)
{
    Q_UNUSED(index);
    if (key == QLatin1String("run")) {
        Run_Main_Program();
    } else if (key == QLatin1String("close")) {
        const auto answer =
            MessageBox::show(QLatin1String("Would you like to run ") + core::launcherTitle() +
                                 QLatin1String(" next time you log in?"),
                             MessageBox::Question, MessageBox::YesNo);
        // Anything but Yes counts as No. The answer only settles the next log-on; the launcher
        // closes either way.
        const bool again = answer == MessageBox::Yes;
        core::Write_Setting(QStringLiteral("Options"), QStringLiteral("UseReadyrun"),
                            again ? QStringLiteral("1") : QStringLiteral("0"));
        core::Write_Launcher_Logon_Entry(again);
        closeLauncher();
    }
}

// Starting the main program does not close the launcher, which stays until a close request or the
// menu ends it. After a failure the user can therefore try again.
void frmMain::Run_Main_Program()
{
    QString error;
    // The main program gets the launcher's own arguments, one by one.
    if (!platform::os::startProgram(core::programFolder() + QLatin1String("/vtxmain"),
                                    QCoreApplication::arguments().mid(1), &error)) {
        MessageBox::show(QLatin1String("Unable to run Varsitex Football ") + QString::number(settingsYear()) +
                             QLatin1String(" at this time.") + core::g_CrLf2 + QLatin1String("     ") + error +
                             core::g_CrLf2 + QLatin1String("Please make sure that the file 'vtxmain' exists in the folder '") +
                             core::programFolder() + QLatin1String("' and try again."),
                         MessageBox::Exclamation);
    }
}

void frmMain::closeLauncher()
{
    m_frmSysTray.reset();
    // The file is closed before the workspace that opened it is destroyed.
    if (m_ownFile.isOpen())
        m_ownFile.close();
    m_workspace.reset();
    emit finished();
}

} // namespace vtx::tray
