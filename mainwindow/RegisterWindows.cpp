/*
 * Registers a maker for each window under its name; nothing is built until a maker is called. The
 * main window is built directly, while the others go through madeReading, which runs the
 * construction inside the frame's read guard and can hand back null.
 */
#include "mainwindow/RegisterWindows.h"

#include "core/WindowRegistry.h"
#include "frames/ReadScope.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmFind.h"
#include "mainwindow/frmMessage.h"
#include "mainwindow/frmOptions.h"
#include "mainwindow/frmSplash.h"
#include "mainwindow/frmTipoftheDay.h"

#include <functional>
#include <memory>

namespace vtx::mainwindow {

namespace {

// A window made under the frame's read guard: a datafile that fails while it loads is said once, and a
// load that cannot finish gives no window.
QWidget *madeReading(const std::function<QWidget *()> &make)
{
    // Stays null when make throws, because the assignment is reached only after a full
    // construction.
    QWidget *made = nullptr;
    frames::guardRead(nullptr, [&] { made = make(); });
    return made;
}

// For windows that need no Form_Load call after their constructor.
template <class W> QWidget *made()
{
    return madeReading([] { return static_cast<QWidget *>(new W); });
}

} // namespace

void registerWindows()
{
    core::registerWindow(QStringLiteral("frmMain"), [] {
        auto *w = new frmMain;
        w->Form_Load();
        return static_cast<QWidget *>(w);
    });
    core::registerWindow(QStringLiteral("frmOptions"), [] {
        return madeReading([] {
            // Form_Load may throw, so the unique_ptr owns the dialog until it has finished;
            // release then passes it to the caller.
            auto w = std::make_unique<frmOptions>();
            w->Form_Load();
            return static_cast<QWidget *>(w.release());
        });
    });
    core::registerWindow(QStringLiteral("frmMessage"), [] { return made<frmMessage>(); });
    core::registerWindow(QStringLiteral("frmSplash"), [] { return made<frmSplash>(); });
    core::registerWindow(QStringLiteral("frmAbout"), [] { return made<frmAbout>(); });
    core::registerWindow(QStringLiteral("frmTipoftheDay"), [] { return made<frmTipoftheDay>(); });
    core::registerWindow(QStringLiteral("frmFind"), [] { return made<frmFind>(); });
}

} // namespace vtx::mainwindow
