#pragma once
// Every window of the program with what it shows when the walks open it, and the program started and
// closed round them as a user starts and closes it.

#include "platform/ui/MessageBox.h"
#include "support/TestSupport.h"

#include <QFont>
#include <functional>
#include <memory>
#include <vector>

class QMessageBox;
class QWidget;

namespace vtx::test {

// What a window needs set before it opens for a sample team, game or date.
struct Sample {
    const char *window;
    const char *what;
    std::function<void()> setUp;
    // What the user does in the opened window before it is judged.
    std::function<void(QWidget *)> thenDo = {};
};

const std::vector<Sample> &samples();

// The events of a window's showing done, its views' delayed layouts among them.
void settle();

// The program started as a user first starts it, with every picture of the program folder.
// longTexts: its datafiles' texts made thousands of characters long; withSplash: as from the desktop's menu,
// its splash shown while it loads (else as the tests start it, without); beforeStart: what is done once its
// folder is made, before it starts (the settings it finds).
void startTheProgram(std::unique_ptr<ProgramFolder> &folder, bool longTexts = false, bool withSplash = false,
                     const std::function<void()> &beforeStart = {});
// The program closed, and the test program's clock and font as they were before it started.
void stopTheProgram(const QFont &desktopFont);

// A message box of `text` shown over the main window as the program shows one, given to `judge` once it is on
// the screen, then closed with its first button; whether one was shown. `beforeShow` runs just before it
// shows.
bool judgeMessageBoxOverMain(const QString &text, platform::MessageBox::Icon icon,
                             const std::function<void(QMessageBox *)> &judge,
                             const std::function<void()> &beforeShow = {});

// Each registered window of the samples once as its menu opens it over the main window, and with
// `tallestTab` Team Properties again on its tallest tab, given to `judge` once shown. `beforeShow` runs just
// before each shows.
void openEachWindow(QWidget *main, bool tallestTab, const std::function<void(QWidget *, const Sample &)> &judge,
                    const std::function<void()> &beforeShow = {});

// Team Properties of Cincinnati opened over the main window as its menu opens it, then each of its tabs shown
// as the user clicks it, given to `judge` with the tab's name once shown.
void showEachTeamPropertiesTab(QWidget *main, const std::function<void(QWidget *, const QString &)> &judge);

} // namespace vtx::test
