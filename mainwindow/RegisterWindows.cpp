#include "mainwindow/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmFind.h"
#include "mainwindow/frmMessage.h"
#include "mainwindow/frmOptions.h"
#include "mainwindow/frmSplash.h"
#include "mainwindow/frmTipoftheDay.h"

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
    core::registerWindow(QStringLiteral("frmSplash"), [] { return static_cast<QWidget *>(new frmSplash); });
    core::registerWindow(QStringLiteral("frmAbout"), [] { return static_cast<QWidget *>(new frmAbout); });
    core::registerWindow(QStringLiteral("frmTipoftheDay"), [] { return static_cast<QWidget *>(new frmTipoftheDay); });
    core::registerWindow(QStringLiteral("frmFind"), [] { return static_cast<QWidget *>(new frmFind); });
}

} // namespace vtx::mainwindow
