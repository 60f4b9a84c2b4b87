#pragma once
// Every window of the program with what it shows when the walks open it, and the program started and
// closed round them as a user starts and closes it.

#include "support/TestSupport.h"

#include <QFont>
#include <functional>
#include <memory>
#include <vector>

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
// longTexts: its datafiles' texts made thousands of characters long.
void startTheProgram(std::unique_ptr<ProgramFolder> &folder, bool longTexts = false);
// The program closed, and the test program's clock and font as they were before it started.
void stopTheProgram(const QFont &desktopFont);

} // namespace vtx::test
