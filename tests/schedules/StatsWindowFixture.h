#pragma once
// The statistics windows over the built sample datafiles: a settings store of its own, message boxes
// answered without a user, the 2007 season's years.

#include "core/Datafiles.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vtx::test {

class StatsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Registry::setStoreFolder(m_settings.path());
        platform::MessageBox::setUnattended(true);
        platform::MessageBox::setNextAnswers({});
        platform::MessageBox::clearShownMessages();
        core::g_DataPath = m_folder.dataPath();
        core::Open_Datafiles();
        ASSERT_TRUE(core::g_WeeklyDatafile.isOpen());
        core::g_SeasonYear = 2007;
        core::g_PreviousSeasonYear = 2006;
        core::g_StatsDate = QStringLiteral("November 11, 2007");
        core::g_FavoriteTeamID = 0;
        core::g_StatMonsterHistoric = 0;
    }
    void TearDown() override
    {
        core::g_HistoricDatafile.close();
        core::g_WeeklyDatafile.close();
        core::g_Workspace.reset();
        core::g_StatMonsterHistoric = 0;
        platform::Registry::setStoreFolder(QString());
    }

    static QStringList column(platform::ListView *list, int k)
    {
        QStringList out;
        for (const auto &item : list->listItems())
            out << (k == 0 ? item.text() : item.subItem(k));
        return out;
    }
    static void clickHeader(platform::ListView *list, int column)
    {
        emit list->columnClick(list->columnHeaders().item(column));
    }
    template <class Less> static bool ordered(const QStringList &cells, Less less)
    {
        for (int i = 1; i < cells.size(); ++i)
            if (less(cells[i], cells[i - 1]))
                return false;
        return true;
    }

    ProgramFolder m_folder;
    QTemporaryDir m_settings;
};

} // namespace vtx::test
