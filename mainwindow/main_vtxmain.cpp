// vtxmain: the main program.
#include "core/Startup.h"
#include "mainwindow/RegisterWindows.h"
#include "history/RegisterWindows.h"
#include "matchups/RegisterWindows.h"
#include "output/RegisterWindows.h"
#include "output/WebLinks.h"
#include "polls/RegisterWindows.h"
#include "platform/app/FileTypeRegistration.h"
#include "platform/ui/DropsAsCopies.h"
#include "platform/ui/ProgramFont.h"
#include "platform/ui/ProgramStyle.h"
#include "schedules/RegisterWindows.h"
#include "teamproperties/RegisterWindows.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    vtx::platform::applyProgramStyle();
    vtx::platform::applyProgramFont();
    vtx::platform::takeDropsFromElsewhereAsCopies();
    // Read after QApplication has taken out the options Qt handles itself; mid(1) drops the
    // program name, so "prog a b" passes on "a" and "b".
    vtx::core::setCommandLine(vtx::core::commandLineFromArguments(QApplication::arguments().mid(1)));
    vtx::platform::setRefreshDesktopDatabases(true);
    // The modules register their windows before Main() runs, so a window that startup opens is
    // already known by then.
    vtx::mainwindow::registerWindows();
    vtx::schedules::registerWindows();
    vtx::teamproperties::registerWindows();
    vtx::output::registerWindows();
    vtx::output::installWebLinks();
    vtx::output::installDesktopOpener();
    vtx::matchups::registerWindows();
    vtx::polls::registerWindows();
    vtx::history::registerWindows();
    // Startup runs before the event loop; exec() then blocks until the application quits, and its
    // result becomes the exit code.
    vtx::core::Main();
    return QApplication::exec();
}
