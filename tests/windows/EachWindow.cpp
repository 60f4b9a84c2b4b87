// The parts the walks over every window share: a message box over the main window, each window as its menu
// opens it, and Team Properties' tabs shown in turn.
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "windows/WindowSamples.h"
#include "windows/XDesktops.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace vtx::test {

bool judgeMessageBoxOverMain(const QString &text, platform::MessageBox::Icon icon,
                             const std::function<void(QMessageBox *)> &judge, const std::function<void()> &beforeShow)
{
    bool shown = false;
    QTimer::singleShot(0, [&] {
        QMessageBox *box = nullptr;
        waitOnScreen([&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *open = qobject_cast<QMessageBox *>(w); open && open->isVisible())
                    box = open;
            return box != nullptr;
        });
        if (!box) {
            // Said, and the box asked for closed whatever it shows: left open, it would wait for a click.
            ADD_FAILURE() << "no message box over the main window within 30 s";
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        shown = true;
        judge(box);
        box->buttons().first()->click();
    });
    if (beforeShow)
        beforeShow();
    platform::MessageBox::setUnattended(false);
    platform::MessageBox::show(text, icon);
    platform::MessageBox::setUnattended(true);
    return shown;
}

void openEachWindow(QWidget *main, bool tallestTab, const std::function<void(QWidget *, const Sample &)> &judge,
                    const std::function<void()> &beforeShow)
{
    std::set<QString> opened;
    for (const Sample &s : samples()) {
        const QString name = QLatin1String(s.window);
        // Team Properties again on the tab whose page is the tallest, where asked.
        const bool again = tallestTab && QLatin1String(s.what).endsWith(QLatin1String("User Notes tab"));
        if (!core::isWindowRegistered(name) || (!opened.insert(name).second && !again))
            continue;
        s.setUp();
        main->activateWindow();
        std::unique_ptr<QWidget> window(core::createWindow(name));
        ASSERT_NE(window, nullptr) << s.window;
        if (beforeShow)
            beforeShow();
        window->show();
        judge(window.get(), s);
    }
}

void showEachTeamPropertiesTab(QWidget *main, const std::function<void(QWidget *, const QString &)> &judge)
{
    // A team the other walks' samples do not open.
    constexpr int cincinnati = 140;
    core::g_PropertiesTeamID = cincinnati;
    core::g_CurrentTeamID = cincinnati;
    main->activateWindow();
    std::unique_ptr<QWidget> window(core::createWindow(QStringLiteral("frmTeamProperties")));
    ASSERT_NE(window, nullptr);
    window->show();
    auto *tabs = window->findChild<QTabBar *>(QStringLiteral("tabProperties"));
    ASSERT_NE(tabs, nullptr);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        judge(window.get(), tabs->tabText(tab).remove(QLatin1Char('&')).trimmed());
    }
}

} // namespace vtx::test
