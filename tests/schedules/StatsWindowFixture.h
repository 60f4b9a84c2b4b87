/*
 * Gives the statistics window tests a fixed season and favourite team on top of the open
 * datafiles, so that their results don't depend on globals left by an earlier test. The values are
 * set after the base class has done its own setup.
 */
#pragma once
// The statistics windows over the built sample datafiles: a settings store of its own, message boxes
// answered without a user, the 2007 season's years.

#include "core/Datafiles.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vtx::test {

class StatsWindowTest : public OpenDatafilesTest {
protected:
    void SetUp() override
    {
        // Stops here if the datafiles could not be opened.
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        core::g_SeasonYear = 2007;
        core::g_PreviousSeasonYear = 2006;
        core::g_StatsDate = QStringLiteral("November 11, 2007");
        core::g_FavoriteTeamID = 0;
        core::g_StatMonsterHistoric = 0;
    }
    void TearDown() override
    {
        // Reset before the base closes down, so no choice stays behind.
        core::g_StatMonsterHistoric = 0;
        OpenDatafilesTest::TearDown();
    }

    static QStringList column(platform::ListView *list, int k) { return columnTexts(list, k); }
    static void clickHeader(platform::ListView *list, int column) { clickColumnHeader(list, column); }
    // Fails only when a cell is strictly less than the one before, so equal neighbours, one cell
    // or none count as ordered.
    template <class Less> static bool ordered(const QStringList &cells, Less less)
    {
        for (int i = 1; i < cells.size(); ++i)
            if (less(cells[i], cells[i - 1]))
                return false;
        return true;
    }
};

} // namespace vtx::test
