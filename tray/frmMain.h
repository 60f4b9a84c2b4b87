#pragma once
// The launcher's hidden window: it waits in the notification area, warms the main program's files up once,
// and starts the main program from its icon. The main program asks it to close over a local channel named
// by its title.

#include "platform/db/Database.h"

#include <QWidget>
#include <memory>

namespace vtx::platform::os {
class LocalChannelServer;
}

namespace vtx::tray {

class frmSysTray;

class frmMain : public QWidget {
    Q_OBJECT
public:
    frmMain();
    ~frmMain() override;

    // The start; false when another launcher runs or the start failed (the program then ends).
    bool Form_Load();

    // The main program's setting, or "-1" when it was never written or cannot be read.
    QString Read_Registry_Special(const QString &section, const QString &entry) const;

    // Tray events, public for tests.
    void m_frmSysTray_SysTrayDoubleClick(int button);
    void m_frmSysTray_SysTrayMouseUp(int button);
    void m_frmSysTray_MenuClick(int index, const QString &key);

    frmSysTray *trayIcon() const { return m_frmSysTray.get(); }
    bool holdsOwnFile() const { return m_ownFile.isOpen(); }

signals:
    // The launcher is done: the tray icon is gone and every file closed.
    void finished();

private:
    void Run_Main_Program();
    void warmUp();
    void closeLauncher();

    std::unique_ptr<frmSysTray> m_frmSysTray;
    std::unique_ptr<platform::db::Workspace> m_workspace;
    platform::db::Database m_ownFile;
    platform::os::LocalChannelServer *m_channel = nullptr;
};

} // namespace vtx::tray
