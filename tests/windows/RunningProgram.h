#pragma once
// The program started as the user starts it, every window registered, on datafiles of the test's own folder
// (which a test may change first), on the sample season's Saturday; closed and its clock put back after.

#include "core/Startup.h"
#include "core/globals.h"
#include "mainwindow/OpenMainWindow.h"
#include "platform/ui/MessageBox.h"
#include "support/StartupFixture.h"
#include "support/TestSupport.h"
#include "windows/EveryWindow.h"

#include <QStringList>

#include <memory>

namespace vtx::test {

// The datafile messages (those that name an error) asked for since the count was cleared.
inline QStringList errorBoxes()
{
    QStringList texts;
    for (const auto &shown : platform::MessageBox::shownMessages())
        if (shown.text.contains(QLatin1String("ERROR = ")))
            texts << shown.text;
    return texts;
}

class RunningProgramTest : public StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        registerEveryWindow();
        m_folder = std::make_unique<ProgramFolder>();
        changeDatafiles(m_folder->dataPath());
        if (HasFatalFailure())
            return;
        // A window the start-up shows modally (an alert about the datafiles) closes at once.
        platform::closeModalsAtOnce();
        core::setCommandLine(QStringLiteral("/e"));
        core::Main();
        ASSERT_NE(mainWindowWidget(), nullptr);
        setProgramDay(wall(2007, 11, 10));
    }
    void TearDown() override
    {
        platform::setModalHandler({});
        closeProgram();
        core::setPresentMoment(QDateTime());
        StartupTest::TearDown();
        m_folder.reset();
    }
    // The datafiles in `dataPath` as the test wants them before the program starts.
    virtual void changeDatafiles(const QString &dataPath) { Q_UNUSED(dataPath); }

    std::unique_ptr<ProgramFolder> m_folder;
};

} // namespace vtx::test
