/*
 * Keeps one pointer it does not own; mainWindow() checks it afresh on each call.
 */
#include "core/MainWindowServices.h"

namespace vtx::core {

namespace {
MainWindowServices *g_window = nullptr;
} // namespace

MainWindowServices &mainWindow()
{
    static MainWindowStandIn none;
    return g_window ? *g_window : none;
}

void setMainWindow(MainWindowServices *window) { g_window = window; }

} // namespace vtx::core
