/*
 * Wraps the core registry read so that a database error comes back as an empty string, and as 0
 * when numeric.
 */
#include "mainwindow/DatafileValues.h"

#include "core/Datafiles.h"
#include "platform/db/Database.h"

namespace vtx::mainwindow {

QString datafileValue(const char *key)
{
    try {
        return core::Read_Datafile_Registry(QLatin1String(key));
    } catch (const platform::db::DbError &) {
        return QString();
    }
}

int datafileNumber(const char *key)
{
    return datafileValue(key).trimmed().toInt();
}

} // namespace vtx::mainwindow
