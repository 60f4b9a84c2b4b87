#pragma once
// The datafile the roster queries run on: the weekly one when the datafile key ROSTERFROMVARIABLEDB holds
// a number other than 0, else the historic one.

#include "core/Datafiles.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

namespace vtx::teamproperties {

inline const platform::db::Database &rosterDatafile()
{
    return core::settingNumber(core::Read_Datafile_Registry(QStringLiteral("ROSTERFROMVARIABLEDB"))) != 0
               ? core::g_WeeklyDatafile
               : core::g_HistoricDatafile;
}

} // namespace vtx::teamproperties

namespace vtx::teamproperties {

// The number of teams the season's rankings are out of: the teams of the weekly datafile.
inline int rankedTeamCount()
{
    try {
        platform::db::Recordset rs = core::g_WeeklyDatafile.openRecordset(QStringLiteral("GET_ALL_TEAMS"));
        rs.moveLast();
        return rs.recordCount();
    } catch (const platform::db::DbError &) {
        return 0;
    }
}

} // namespace vtx::teamproperties
