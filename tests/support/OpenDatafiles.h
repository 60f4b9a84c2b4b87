#pragma once
// The sample datafiles (or datafiles built from other sources) open as the program opens them, in a
// temporary program folder with a settings store of its own and message boxes answered without a user;
// everything is closed again at the end. Fixtures derive and call SetUp and TearDown first and last.

#include "core/Datafiles.h"
#include "core/TestHooks.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace vtx::test {

class OpenDatafilesTest : public ::testing::Test {
protected:
    explicit OpenDatafilesTest(const QStringList &sources = {}) : m_folder(sources) {}

    void SetUp() override
    {
        platform::Registry::setStoreFolder(m_settings.path());
        platform::MessageBox::setUnattended(true);
        platform::MessageBox::setNextAnswers({});
        platform::MessageBox::clearShownMessages();
        core::g_CrLf2 = QStringLiteral("\r\n\r\n");
        core::g_Quote = QStringLiteral("\"");
        core::g_DataPath = m_folder.dataPath();
        core::Open_Datafiles();
        ASSERT_TRUE(core::g_WeeklyDatafile.isOpen());
    }
    void TearDown() override
    {
        core::g_WeeklyDatafile.close();
        core::g_HistoricDatafile.close();
        core::g_Workspace.reset();
        platform::Registry::setStoreFolder(QString());
    }

    QTemporaryDir m_settings;
    ProgramFolder m_folder;
};

// The same for a user in US Eastern time; the zone and the clock are put back at the end.
class EasternUserTest : public OpenDatafilesTest {
protected:
    using OpenDatafilesTest::OpenDatafilesTest;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        core::setUserTimeZone(QTimeZone(QByteArrayLiteral("America/New_York")));
    }
    void TearDown() override
    {
        core::resetUserTimeZone();
        core::setPresentMoment(QDateTime());
        OpenDatafilesTest::TearDown();
    }

    // The clock and the program's date both at this wall-clock time.
    static void setToday(const QDateTime &wall)
    {
        setProgramDay(wall);
    }
};

} // namespace vtx::test
