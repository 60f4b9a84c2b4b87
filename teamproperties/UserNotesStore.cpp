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

// Notes as stored (rich text, or plain text kept without markup) into a document; false when rich text
// cannot be read whole.
bool readNotes(const QString &stored, QTextDocument *doc)
{
    const QByteArray bytes = platform::rtf::toBytes(stored);
    if (!platform::rtf::isRtf(bytes)) {
        // As the notes show it: a paragraph too long broken, as the rich text reader breaks it.
        QString text = stored;
        platform::rtf::breakLongParagraphs(text);
        doc->setPlainText(text);
        return true;
    }
    bool whole = false;
    return platform::rtf::readRtf(bytes, doc, &whole) && whole;
}

// What turned one text into another: the part [from, wasEnd) of the first became [from, nowEnd) of the
// second. The part is widened to whole words, so that a word typed on is carried whole.
struct Change {
    int from = 0;
    int wasEnd = 0;
    int nowEnd = 0;
    bool isEmpty = true;
    bool empty() const { return isEmpty; }
};

bool wordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('\'') || c == QLatin1Char('-');
}

Change changeBetween(const QString &was, const QString &now)
{
    const qsizetype shorter = std::min(was.size(), now.size());
    qsizetype head = 0;
    while (head < shorter && was[head] == now[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && was[was.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    Change c;
    if (head == was.size() && head == now.size())
        return c;
    c.isEmpty = false;
    // Both texts agree outside the change, so a word cut by its edges is the same in both.
    const auto wordAt = [](const QString &text, qsizetype i) {
        return i >= 0 && i < text.size() && wordCharacter(text[i]);
    };
    if (wordAt(was, head - 1) && (wordAt(was, head) || wordAt(now, head)))
        while (head > 0 && wordCharacter(was[head - 1]))
            --head;
    if (wordAt(was, was.size() - tail) && (wordAt(was, was.size() - tail - 1) || wordAt(now, now.size() - tail - 1)))
        while (tail > 0 && wordCharacter(was[was.size() - tail]))
            --tail;
    c.from = int(head);
    c.wasEnd = int(was.size() - tail);
    c.nowEnd = int(now.size() - tail);
    return c;
}

QTextDocumentFragment changedPart(const QTextDocument &ours, const Change &changed)
{
    // A cursor only reads here.
    QTextCursor part(const_cast<QTextDocument *>(&ours));
    part.setPosition(changed.from);
    part.setPosition(changed.nowEnd, QTextCursor::KeepAnchor);
    return part.selection();
}

bool holdsFrameBound(QStringView text)
{
    // The raw text marks where a table or frame begins and ends with these two characters.
    return text.contains(QChar(0xfdd0)) || text.contains(QChar(0xfdd1));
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

std::optional<QString> mergeUserNotes(const QString &theirs, const std::optional<QString> &base,
                                      const QTextDocument &ours, const QString &marker, bool *belowMarker)
{
    if (belowMarker)
        *belowMarker = false;
    QTextDocument both;
    // Text that takes its font and its list indents from the notes window keeps them in the merged notes.
    both.setDefaultFont(ours.defaultFont());
    both.setIndentWidth(ours.indentWidth());
    if (!readNotes(theirs, &both))
        return std::nullopt;
    QTextDocument read;
    read.setDefaultFont(ours.defaultFont());
    read.setIndentWidth(ours.indentWidth());
    // Notes read in part are no common ground: all of this copy's text counts as its own.
    if (base && !readNotes(*base, &read))
        read.clear();

    // Positions in the raw text are the documents' own (frame bounds included), one character each.
    const QString was = read.toRawText();
    const QString mine = ours.toRawText();
    const QString now = both.toRawText();
    const Change changed = changeBetween(was, mine);
    if (changed.empty())
        return QString::fromLatin1(platform::rtf::writeRtf(both));
    const Change other = changeBetween(was, now);
    const QStringView replaced = QStringView(was).mid(changed.from, changed.wasEnd - changed.from);
    const QStringView inserted = QStringView(mine).mid(changed.from, changed.nowEnd - changed.from);

    // The other copy changed another part of the notes: this copy's change goes in where it was made. Words
    // this copy only added where the other's change ends (both typed on at the end) replace nothing of
    // theirs: they follow it, in the order the two were saved.
    const bool onlyAdded = changed.from == changed.wasEnd;
    const bool after = changed.from > other.wasEnd || (onlyAdded && changed.from == other.wasEnd);
    const bool apart = other.empty() || changed.wasEnd < other.from || after;
    if (apart && !holdsFrameBound(replaced) && !holdsFrameBound(inserted)) {
        const int at = after ? changed.from + (other.nowEnd - other.wasEnd) : changed.from;
        QTextCursor in(&both);
        in.setPosition(at);
        in.setPosition(at + int(replaced.size()), QTextCursor::KeepAnchor);
        QTextCursor start(&both);
        start.setPosition(at);
        if (in.currentFrame() == start.currentFrame() && in.currentTable() == start.currentTable()) {
            in.removeSelectedText();
            if (!inserted.isEmpty()) {
                // Words added right after words the other copy added there start a line of their own
                // instead of running into them.
                if (after && at > 0 && wordCharacter(now[at - 1]) && wordCharacter(inserted.front()))
                    in.insertBlock();
                in.insertFragment(changedPart(ours, changed));
            }
            return QString::fromLatin1(platform::rtf::writeRtf(both));
        }
    }

    // Both changed the same part: their notes stay whole, and the words this copy wrote there follow below
    // the marker, unless they are in their notes already.
    const QTextDocumentFragment piece = changedPart(ours, changed);
    const QString words = piece.toPlainText().simplified();
    if (!words.isEmpty() && !both.toPlainText().simplified().contains(words)) {
        QTextCursor end(&both);
        end.movePosition(QTextCursor::End);
        QTextCharFormat plain;
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        if (!both.toPlainText().trimmed().isEmpty())
            end.insertBlock(QTextBlockFormat(), plain);
        end.insertBlock(QTextBlockFormat(), bold);
        end.insertText(marker, bold);
        end.insertBlock(QTextBlockFormat(), plain);
        end.insertFragment(piece);
        if (belowMarker)
            *belowMarker = true;
    }
    return QString::fromLatin1(platform::rtf::writeRtf(both));
}

} // namespace vtx::teamproperties
