#include "mainwindow/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/frmMessage.h"
#include "mainwindow/frmOptions.h"

namespace vtx::mainwindow {

void registerWindows()
{
    core::registerWindow(QStringLiteral("frmMain"), [] {
        auto *w = new frmMain;
        w->Form_Load();
        return static_cast<QWidget *>(w);
    });
    core::registerWindow(QStringLiteral("frmOptions"), [] {
        auto *w = new frmOptions;
        w->Form_Load();
        return static_cast<QWidget *>(w);
    });
    core::registerWindow(QStringLiteral("frmMessage"), [] { return static_cast<QWidget *>(new frmMessage); });
}

} // namespace vtx::mainwindow
