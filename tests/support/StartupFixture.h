#pragma once
// A clean start for tests of start-up, settings and datafiles: a settings store of its own, message
// boxes answered without a user, the end of the process turned into an exception, and the datafiles
// and start-up values put back afterwards.

#include "core/Startup.h"
#include "core/WaitMessage.h"
#include "core/globals.h"
#include "platform/app/ProgramEnd.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace vtx::test {

inline QString startupFixture()
{
    return sourceDir() + QLatin1String("/tests/data/startup");
}

// The text of the latest message box, "" when none was asked for.
inline QString lastMessage()
{
    const auto shown = platform::MessageBox::shownMessages();
    return shown.isEmpty() ? QString() : shown.last().text;
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_settings = std::make_unique<QTemporaryDir>();
        platform::Registry::setStoreFolder(m_settings->path());
        platform::setEndProcessHandler([](int code) { throw platform::ProcessEnded{code}; });
        platform::MessageBox::setUnattended(true);
        platform::MessageBox::setNextAnswers({});
        platform::MessageBox::clearShownMessages();
        core::setCommandLine(QString());
        core::setProgramVersion({});
    }

    void TearDown() override
    {
        core::Show_Wait_Message(0);
        core::g_HistoricDatafile.close();
        core::g_WeeklyDatafile.close();
        core::g_Workspace.reset();
        core::g_DataPath.clear();
        // Start-up points the pictures at this test's program folder, which goes with it.
        core::g_SystemFilesDir.clear();
        platform::MessageBox::setNextAnswers({});
        platform::setEndProcessHandler({});
        platform::Registry::setStoreFolder(QString());
        core::setCommandLine(QString());
        core::setProgramVersion({});
    }

    QString settingsFolder() const { return m_settings->path(); }

private:
    std::unique_ptr<QTemporaryDir> m_settings; // made afresh by each SetUp
};

} // namespace vtx::test
