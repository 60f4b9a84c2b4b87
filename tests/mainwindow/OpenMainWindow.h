#pragma once
// The main window as start-up leaves it: the conference tree, one conference's teams in the list and,
// when asked, the menus the datafile fills; and the window of a whole start of the program, closed again.

#include "core/globals.h"
#include "mainwindow/frmMain.h"
#include "platform/db/Database.h"

#include <QApplication>
#include <memory>

namespace vtx::test {

inline std::unique_ptr<mainwindow::frmMain> openMainWindow(int conference, bool dataDrivenMenus)
{
    auto window = std::make_unique<mainwindow::frmMain>();
    window->Fill_Conference_Tree();
    core::g_CurrentConferenceID = conference;
    window->Fill_Records(0);
    if (dataDrivenMenus)
        window->Set_Data_Driven_Menus();
    return window;
}

// The main window a start of the program made; nullptr when none is open.
inline mainwindow::frmMain *mainWindowWidget()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<mainwindow::frmMain *>(w))
            return m;
    return nullptr;
}

// What ending the process would release, so that the next start can run in this process.
inline void closeProgram()
{
    delete mainWindowWidget();
    core::g_HistoricDatafile.close();
    core::g_WeeklyDatafile.close();
    core::g_Workspace.reset();
    core::g_MainLoaded = 0;
}

} // namespace vtx::test
