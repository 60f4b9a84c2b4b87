#pragma once
// The historic and weekly datafiles: opening them (exclusive unless shared), linking three weekly tables
// into the historic one, the weekly datafile's key/value table and its date.

#include <QString>

namespace vtx::platform::db {
class Database;
}

namespace vtx::core {

// Opens g_HistoricDatafile and g_WeeklyDatafile from g_DataPath through g_Workspace and links the
// weekly tables; a datafile that cannot be opened ends the program with a message.
void Open_Datafiles();
// Links "Conferences - Expanded", "Team Lookup" and "Schedule & Results" of the weekly datafile in
// g_DataPath into g_HistoricDatafile.
void Link_Datafile_Tables();
// Creates or refreshes one link; shows a message and returns when that fails.
void Link_Table(const QString &datafilePath, const platform::db::Database &database, const QString &tableName);
// Whether a datafile failure is that of a table whose link failed at the last linking: that box was shown,
// and the main window's reads that then fail on the table are not said again.
bool Is_Said_Link_Failure(const QString &description);
// The key/value table's "Value" for the key; "" for a missing key or a Null value, and "" when the weekly
// datafile is not open or cannot answer (said once per opening when it is open but its table fails).
// Once the table failed in a window's load, the load's other readers get "" without asking again.
QString Read_Datafile_Registry(const QString &key);
// How many reads of the key/value table reached the datafile since the program started.
int datafileRegistryReads();
// Sets g_DatafileDate, status panel 2 ("Data current as of ...") and g_StatsDate. Throws
// platform::db::DbError when the weekly datafile is not open or its "Date" table cannot be read.
void Read_Datafile_Date();

} // namespace vtx::core
