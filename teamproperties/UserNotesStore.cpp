#include "teamproperties/UserNotesStore.h"

#include "core/Settings.h"
#include "core/Startup.h"
#include "core/StoredQueries.h"
#include "core/globals.h"
#include "platform/db/Database.h"

#include "platform/rtf/Rtf.h"

#include <QDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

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
    saveUserNotes(teamId, rtf, std::nullopt, {}, nullptr);
}

NotesSave saveUserNotes(int teamId, const QString &rtf, const std::optional<QString> &expected,
                        const std::function<std::optional<QString>(const QString &theirs)> &merge, QString *written)
{
    db::Database notes = openNotes();
    db::Workspace &ws = *core::g_Workspace;
    ws.beginTrans();
    NotesSave outcome = NotesSave::Written;
    try {
        db::Recordset rs = openTeamRow(notes, teamId);
        QString text = rtf;
        if (rs.eof()) {
            rs.addNew();
            rs.setValue(QStringLiteral("ID"), teamId);
        } else {
            // Read inside the transaction, so that no other save comes between this look and the write.
            const QVariant stored = rs.value(QStringLiteral("User Notes"));
            const std::optional<QString> current =
                stored.isNull() ? std::nullopt : std::optional<QString>(stored.toString());
            if (merge && current && current != expected && *current != rtf) {
                const std::optional<QString> both = merge(*current);
                if (!both) {
                    rs.close();
                    ws.rollback();
                    notes.close();
                    return NotesSave::Refused;
                }
                text = *both;
                outcome = NotesSave::Merged;
            }
            rs.edit();
        }
        rs.setValue(QStringLiteral("User Notes"), text.isNull() ? QVariant() : QVariant(text));
        rs.update();
        rs.close();
        ws.commitTrans();
        if (written)
            *written = text;
    } catch (const db::DbError &) {
        ws.rollback();
        notes.close();
        throw;
    }
    notes.close();
    return outcome;
}

std::optional<QString> mergeUserNotes(const QString &theirs, const QTextDocument &ours, const QString &marker)
{
    QTextDocument both;
    // Text that takes its font and its list indents from the notes window keeps them in the merged notes.
    both.setDefaultFont(ours.defaultFont());
    both.setIndentWidth(ours.indentWidth());
    const QByteArray bytes = platform::rtf::toBytes(theirs);
    if (platform::rtf::isRtf(bytes)) {
        bool whole = false;
        if (!platform::rtf::readRtf(bytes, &both, &whole) || !whole)
            return std::nullopt;
    } else {
        both.setPlainText(theirs); // text kept without markup
    }
    if (!ours.toPlainText().trimmed().isEmpty()) {
        QTextCursor end(&both);
        end.movePosition(QTextCursor::End);
        QTextCharFormat plain;
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        end.insertBlock(QTextBlockFormat(), plain);
        end.insertBlock(QTextBlockFormat(), bold);
        end.insertText(marker, bold);
        end.insertBlock(QTextBlockFormat(), plain);
        end.insertFragment(QTextDocumentFragment(&ours));
    }
    return QString::fromLatin1(platform::rtf::writeRtf(both));
}

} // namespace vtx::teamproperties
