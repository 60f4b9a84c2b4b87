#pragma once
// Every window of the program registered by name, as the program registers them at start-up.

#include "history/RegisterWindows.h"
#include "mainwindow/RegisterWindows.h"
#include "matchups/RegisterWindows.h"
#include "output/RegisterWindows.h"
#include "polls/RegisterWindows.h"
#include "schedules/RegisterWindows.h"
#include "teamproperties/RegisterWindows.h"

namespace vtx::test {

inline void registerEveryWindow()
{
    mainwindow::registerWindows();
    schedules::registerWindows();
    teamproperties::registerWindows();
    output::registerWindows();
    matchups::registerWindows();
    history::registerWindows();
    polls::registerWindows();
}

} // namespace vtx::test
