#include "teamproperties/UserNotesStore.h"

#include "core/Settings.h"
#include "core/Startup.h"
#include "core/StoredQueries.h"
#include "core/globals.h"
#include "platform/db/Database.h"

#include <QDir>

namespace vtx::teamproperties {

namespace db = platform::db;

namespace {

db::Database openNotes()
{
    if (!core::g_Workspace)
        core::g_Workspace = std::make_unique<db::Workspace>(core::programTitle());
    // A never-written value counts as shared, as for the other datafiles.
    const bool shared =
        core::settingNumber(core::Read_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"))) != 0;
    return core::g_Workspace->openDatabase(userNotesPath(), !shared, false, QString(), &core::notesQueries());
}

db::Recordset openTeamRow(const db::Database &notes, int teamId)
{
    db::QueryDef q = notes.queryDef(QStringLiteral("GET_USER_NOTES"));
    q.setParameter(QStringLiteral("teamid"), teamId);
    return q.openRecordset(db::RecordsetType::Dynaset);
}

} // namespace

QString userNotesPath()
{
    return QDir(core::g_DataPath).filePath(QStringLiteral("vtxnote.sdf"));
}

std::optional<QString> loadUserNotes(int teamId)
{
    db::Database notes = openNotes();
    db::Recordset rs = openTeamRow(notes, teamId);
    std::optional<QString> out;
    if (!rs.eof()) {
        const QVariant v = rs.value(QStringLiteral("User Notes"));
        if (!v.isNull())
            out = v.toString();
    }
    rs.close();
    notes.close();
    return out;
}

void saveUserNotes(int teamId, const QString &rtf)
{
    db::Database notes = openNotes();
    db::Workspace &ws = *core::g_Workspace;
    ws.beginTrans();
    try {
        db::Recordset rs = openTeamRow(notes, teamId);
        if (rs.eof()) {
            rs.addNew();
            rs.setValue(QStringLiteral("ID"), teamId);
        } else {
            rs.edit();
        }
        rs.setValue(QStringLiteral("User Notes"), rtf.isNull() ? QVariant() : QVariant(rtf));
        rs.update();
        rs.close();
        ws.commitTrans();
    } catch (const db::DbError &) {
        ws.rollback();
        notes.close();
        throw;
    }
    notes.close();
}

} // namespace vtx::teamproperties
