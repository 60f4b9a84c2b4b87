// vtxquick: the tray launcher.
#include "core/Startup.h"
#include "core/globals.h"
#include "platform/ui/DropsAsCopies.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramFont.h"
#include "platform/ui/ProgramStyle.h"
#include "tray/frmMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    vtx::platform::applyProgramStyle();
    vtx::platform::applyProgramFont();
    vtx::platform::takeDropsFromElsewhereAsCopies();
    // It has no window to close: it ends when asked to or from its menu.
    QApplication::setQuitOnLastWindowClosed(false);
    vtx::core::g_CrLf2 = QStringLiteral("\r\n\r\n");
    vtx::core::g_Quote = QStringLiteral("\"");
    vtx::platform::MessageBox::setDefaultTitle(vtx::core::programTitle() + QLatin1String(" Readyrun"));
    vtx::tray::frmMain launcher;
    QObject::connect(&launcher, &vtx::tray::frmMain::finished, &app, &QApplication::quit);
    if (!launcher.Form_Load())
        return 0;
    return QApplication::exec();
}
