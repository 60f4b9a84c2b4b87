#pragma once
// The sample datafiles open as the program opens them, in a temporary program folder with a settings
// store of its own and message boxes answered without a user; everything is closed again at the end.

#include "core/Datafiles.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vtx::test {

class OpenDatafilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Registry::setStoreFolder(m_settings.path());
        platform::MessageBox::setUnattended(true);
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

} // namespace vtx::test
