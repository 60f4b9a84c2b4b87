#pragma once
// The main window as start-up leaves it: the conference tree, one conference's teams in the list and,
// when asked, the menus the datafile fills.

#include "core/globals.h"
#include "mainwindow/frmMain.h"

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

} // namespace vtx::test
