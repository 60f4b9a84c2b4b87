// The reload timer: Team Properties closes to show another team, and this reopens it for that team.

#include "mainwindow/frmMain.h"

#include "core/WindowOpeners.h"
#include "core/globals.h"

#include <QTimer>

namespace vtx::mainwindow {

void frmMain::setReloadTimerEnabled(bool enabled)
{
    if (!timReloadTeamProperties) {
        timReloadTeamProperties = new QTimer(this);
        timReloadTeamProperties->setObjectName(QStringLiteral("timReloadTeamProperties"));
        timReloadTeamProperties->setInterval(10);
        connect(timReloadTeamProperties, &QTimer::timeout, this, &frmMain::timReloadTeamProperties_Timer);
    }
    if (enabled)
        timReloadTeamProperties->start();
    else
        timReloadTeamProperties->stop();
}

void frmMain::timReloadTeamProperties_Timer()
{
    // No second tick while the window it opens is open; that window's close starts it again or not.
    timReloadTeamProperties->stop();
    if (core::g_ReloadPropertiesTeamID == 0)
        return;
    const int keptProperties = core::g_PropertiesTeamID;
    const int keptCurrent = core::g_CurrentTeamID;
    core::g_PropertiesTeamID = core::g_ReloadPropertiesTeamID;
    core::g_CurrentTeamID = core::g_ReloadPropertiesTeamID;
    core::Show_Team_Properties();
    core::g_PropertiesTeamID = keptProperties;
    core::g_CurrentTeamID = keptCurrent;
}

} // namespace vtx::mainwindow
