#include "output/ExportWriters.h"

#include "output/XlsxFormats.h"
#include "platform/os/CNumbers.h"
#include "platform/os/WholeFile.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListModel.h"
#include "platform/ui/ListView.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>
#include <QTemporaryFile>
#include <QXmlStreamWriter>

#include <shapefil.h>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace vtx::output {

namespace {

// Right-aligned columns hold numbers, except those whose captions say they hold other things.
bool isNumericColumn(const platform::ColumnHeader &header)
{
    if (header.alignment() != platform::ColumnAlignment::Right)
        return false;
    const QString caption = header.text();
    static const QStringList whole = {QString(),
                                      QStringLiteral(" "),
                                      QStringLiteral("Period"),
                                      QStringLiteral("Change"),
                                      QStringLiteral("Place"),
                                      QStringLiteral("Class")};
    if (whole.contains(caption))
        return false;
    for (const char *part : {"% Full", "Date", "Time", "Height"})
        if (caption.contains(QLatin1String(part)))
            return false;
    return true;
}

QString headerName(const platform::ColumnHeader &header)
{
    const QString key = header.key();
    if (!key.isEmpty() && !key.contains(QLatin1String("Fine")) && !key.contains(QLatin1String("Widen")))
        return key;
    return header.text().trimmed().remove(QLatin1Char('*'));
}

QString cellText(const QString &text, const QString &toolTip)
{
    const QString t = text.trimmed();
    return t.isEmpty() && !toolTip.isEmpty() ? toolTip.trimmed() : t;
}

// The spreadsheets' column widths in characters: each column fitted to its longest text, header included,
// within reason.
QList<int> fittedWidths(const ExportData &data)
{
    QList<int> widths;
    for (int c = 0; c < data.columns.size(); ++c) {
        qsizetype longest = data.columns[c].name.size();
        for (const QStringList &row : data.rows)
            longest = std::max(longest, row.value(c).size());
        widths.append(int(std::min<qsizetype>(longest, 80)) + 2);
    }
    return widths;
}

// XML carries no control characters but tab and line breaks, and no broken surrogate pairs.
QString xmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += text[i];
            out += text[++i];
        } else if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u <= 0xFFFD)) {
            out += text[i];
        }
    }
    return out;
}

// Windows-1252 for 0x80 to 0x9F; 0 marks the five codes it leaves unused.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The text in Windows-1252; nullopt when a character has no place in it.
std::optional<QByteArray> toWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        const auto *hit = std::find(std::begin(kWindows1252High), std::end(kWindows1252High), u);
        if (hit == std::end(kWindows1252High))
            return std::nullopt;
        out.append(char(0x80 + (hit - std::begin(kWindows1252High))));
    }
    return out;
}

// A path beside the target for the new file, so that the final rename stays on one file system; empty,
// with the reason in `error`, when no file can be made there.
QString siblingTemporary(const QString &path, const QString &suffix, QString *error)
{
    const QFileInfo info(path);
    QTemporaryFile probe(info.absolutePath() + QLatin1String("/.") + info.completeBaseName() +
                         QLatin1String(".XXXXXX") + suffix);
    probe.setAutoRemove(false);
    if (!probe.open()) {
        *error = probe.errorString();
        return QString();
    }
    const QString name = probe.fileName();
    probe.close();
    return name;
}

bool replaceWith(const QString &temporary, const QString &path, QString *error)
{
    if (!mayReplace(path, error)) {
        QFile::remove(temporary);
        return false;
    }
    // The temporary file is private to its owner; the export gets the permissions of the file it replaces,
    // or those any new file of the user gets.
    struct stat old {};
    const QByteArray target = QFile::encodeName(path);
    mode_t mode = 0;
    if (::stat(target.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::chmod(QFile::encodeName(temporary).constData(), mode);
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        return false;
    }
    return true;
}

// The reason SQLite gives for a failure. It words a full disk as its own ("database or disk is full"); the
// box names it as the other kinds do, by the system's reason.
QString sqliteFailure(sqlite3 *db)
{
    const int code = sqlite3_extended_errcode(db) & 0xff;
    if (code == SQLITE_FULL)
        return qt_error_string(ENOSPC);
    const int osError = sqlite3_system_errno(db);
    if ((code == SQLITE_IOERR || code == SQLITE_CANTOPEN) && osError != 0)
        return qt_error_string(osError);
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// The dBASE library says only that a record failed, and nothing of a failure to write the last record and
// the header when it closes the table: its file calls are watched, and the system's reason for the first
// that failed is kept for the table being written on this thread.
thread_local int t_dbfFailure = 0;

const SAHooks &systemHooks()
{
    static const SAHooks hooks = [] {
        SAHooks h;
        SASetupDefaultHooks(&h);
        return h;
    }();
    return hooks;
}

void noteDbfFailure()
{
    if (t_dbfFailure == 0)
        t_dbfFailure = errno != 0 ? errno : EIO;
}

SAFile dbfOpen(const char *name, const char *access)
{
    errno = 0;
    SAFile file = systemHooks().FOpen(name, access);
    if (!file)
        noteDbfFailure();
    return file;
}

SAOffset dbfWrite(void *p, SAOffset size, SAOffset count, SAFile file)
{
    errno = 0;
    const SAOffset written = systemHooks().FWrite(p, size, count, file);
    if (written != count)
        noteDbfFailure();
    return written;
}

// Seeking writes what the file holds in its buffer.
SAOffset dbfSeek(SAFile file, SAOffset offset, int whence)
{
    errno = 0;
    const SAOffset result = systemHooks().FSeek(file, offset, whence);
    if (result != 0)
        noteDbfFailure();
    return result;
}

int dbfFlush(SAFile file)
{
    errno = 0;
    const int result = systemHooks().FFlush(file);
    if (result != 0)
        noteDbfFailure();
    return result;
}

int dbfClose(SAFile file)
{
    errno = 0;
    const int result = systemHooks().FClose(file);
    if (result != 0)
        noteDbfFailure();
    return result;
}

SAHooks watchedDbfHooks()
{
    SAHooks hooks = systemHooks();
    hooks.FOpen = dbfOpen;
    hooks.FWrite = dbfWrite;
    hooks.FSeek = dbfSeek;
    hooks.FFlush = dbfFlush;
    hooks.FClose = dbfClose;
    return hooks;
}

} // namespace

bool mayReplace(const QString &path, QString *error)
{
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &st) != 0)
        return true; // a new file
    // The file's own permission bits decide: a user who may write any file (or a rename of a new file
    // over it) must not replace a file that was made read-only.
    if ((st.st_mode & 0222) != 0 && ::access(name.constData(), W_OK) == 0)
        return true;
    *error = QStringLiteral("Existing file %1 is not writable").arg(path);
    return false;
}

bool mayWriteTo(const QString &path, QString *error)
{
    if (!mayReplace(path, error))
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0)
        return true;
    *error = QStringLiteral("Folder %1 is not writable: %2").arg(folder, QString::fromLocal8Bit(::strerror(errno)));
    return false;
}

ExportData listExportData(platform::ListView *list, bool forTable)
{
    ExportData data;
    platform::ColumnHeaders headers = list->columnHeaders();
    const int columns = headers.count();
    if (columns == 0)
        return data;
    const platform::ColumnHeader first = headers.item(1);
    const bool blankCaption = first.text().isEmpty() || first.text() == QLatin1String(" ");
    const bool skipFirst = blankCaption || (!forTable && first.width() == 0);
    const int from = skipFirst ? 2 : 1;
    for (int c = from; c <= columns; ++c) {
        const platform::ColumnHeader h = headers.item(c);
        data.columns.append({headerName(h), forTable && isNumericColumn(h)});
    }
    // Straight from the rows: a list of many thousand rows is read once, without item handles.
    const platform::ListModel *model = list->listModel();
    const int count = model->count();
    data.rows.reserve(count);
    for (int r = 0; r < count; ++r) {
        const platform::ListRow *row = model->rowAt(r);
        QStringList texts;
        texts.reserve(columns);
        for (int k = skipFirst ? 1 : 0; k < columns; ++k) {
            const platform::ListCell *cell = row->cellIf(k);
            texts.append(cell ? cellText(cell->text, cell->extra ? cell->extra->toolTip : QString()) : QString());
        }
        data.rows.append(std::move(texts));
    }
    return data;
}

namespace {

// Whether a field must be quoted: it holds the separator, a comma, a double quote or a line break.
bool needsQuotes(QStringView value, QChar separator)
{
    for (const QChar c : value)
        if (c == separator || c == u',' || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    return false;
}

// One field, quoted as asked, into a QString or a UTF-8 block writer.
template <typename Sink> void putField(Sink &out, QStringView value, QChar separator, Quoting quoting)
{
    if (quoting == Quoting::None || (quoting == Quoting::WhenNeeded && !needsQuotes(value, separator))) {
        out.append(value);
        return;
    }
    out.append(QChar(u'"'));
    qsizetype from = 0;
    for (qsizetype at; (at = value.indexOf(u'"', from)) >= 0; from = at + 1) {
        out.append(value.sliced(from, at + 1 - from));
        out.append(QChar(u'"'));
    }
    out.append(value.sliced(from));
    out.append(QChar(u'"'));
}

// UTF-8 gathered in one large buffer and written to the device whenever it fills: a long export makes
// neither an allocation per cell nor a write per line.
class Utf8BlockWriter {
public:
    explicit Utf8BlockWriter(QIODevice *device) : m_device(device) { m_buffer.resize(kBlock); }

    void append(QChar c)
    {
        if (c.unicode() >= 0x80) {
            append(QStringView(&c, 1));
            return;
        }
        if (m_used == m_buffer.size())
            flush();
        m_buffer[m_used++] = char(c.unicode());
    }
    void append(QStringView text)
    {
        const qsizetype need = m_encoder.requiredSpace(text.size());
        if (m_used + need > m_buffer.size()) {
            flush();
            if (need > m_buffer.size())
                m_buffer.resize(need);
        }
        char *end = m_encoder.appendToBuffer(m_buffer.data() + m_used, text);
        m_used = end - m_buffer.data();
    }
    // Plain ASCII with nothing to quote, the usual cell, copied as it is checked; false, with nothing
    // written, for a text that must take the long way.
    bool appendPlainAscii(QStringView text, char16_t separator)
    {
        if (m_used + text.size() > m_buffer.size()) {
            flush();
            if (text.size() > m_buffer.size())
                return false;
        }
        char *out = m_buffer.data() + m_used;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u >= 0x80 || u < 0x20 || u == u'"' || u == u',' || u == separator)
                return false;
            *out++ = char(u);
        }
        m_used = out - m_buffer.data();
        return true;
    }
    bool flush()
    {
        if (m_used > 0 && m_ok)
            m_ok = m_device->write(m_buffer.constData(), m_used) == m_used;
        m_used = 0;
        return m_ok;
    }

private:
    static constexpr qsizetype kBlock = qsizetype(1) << 20;
    QIODevice *m_device;
    QByteArray m_buffer;
    qsizetype m_used = 0;
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    bool m_ok = true;
};

void putField(Utf8BlockWriter &out, QStringView value, QChar separator, Quoting quoting)
{
    if (quoting == Quoting::All || !out.appendPlainAscii(value, separator.unicode()))
        putField<Utf8BlockWriter>(out, value, separator, quoting);
}

// The header from the columns' description, then the rows straight from the model, so that a long list
// is neither copied nor split into lists of cells on the way. Cells are trimmed; an empty cell gives its
// tip. Lines end with CR LF; none after the last row.
template <typename Sink> void putListRows(Sink &out, platform::ListView *list, QChar separator, Quoting quoting)
{
    platform::ColumnHeaders headers = list->columnHeaders();
    const int columns = headers.count();
    if (columns == 0)
        return;
    const platform::ColumnHeader first = headers.item(1);
    const bool skipFirst = first.text().isEmpty() || first.text() == QLatin1String(" ") || first.width() == 0;
    const int from = skipFirst ? 1 : 0;
    for (int k = from; k < columns; ++k) {
        if (k > from)
            out.append(separator);
        putField(out, QStringView(headerName(headers.item(k + 1))), separator, quoting);
    }
    const platform::ListModel *model = list->listModel();
    const int count = model->count();
    for (int r = 0; r < count; ++r) {
        const platform::ListRow *row = model->rowAt(r);
        out.append(QChar(u'\r'));
        out.append(QChar(u'\n'));
        for (int k = from; k < columns; ++k) {
            if (k > from)
                out.append(separator);
            const platform::ListCell *cell = row->cellIf(k);
            if (!cell)
                continue;
            const QString *text = &cell->text;
            if (text->isEmpty() && cell->extra)
                text = &cell->extra->toolTip;
            QStringView value(*text);
            if (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()))
                value = value.trimmed();
            putField(out, value, separator, quoting);
        }
    }
}

} // namespace

QString listDelimitedText(platform::ListView *list, QChar separator, Quoting quoting)
{
    QString out;
    out.reserve(qsizetype(list->listModel()->count() + 1) * list->columnHeaders().count() * 8);
    putListRows(out, list, separator, quoting);
    return out;
}

bool writeListText(const QString &path, platform::ListView *list, QChar separator, Quoting quoting,
                   const QString &lastLine, QString *error)
{
    if (!mayReplace(path, error))
        return false;
    QSaveFile file(path);
    // Our own blocks are large: the device's buffer would only copy them once more.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    Utf8BlockWriter out(&file);
    putListRows(out, list, separator, quoting);
    out.append(QStringView(u"\r\n"));
    out.append(QStringView(lastLine));
    out.append(QStringView(u"\r\n"));
    if (!out.flush() || !platform::os::commitWhole(file)) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

QString quoteField(const QString &value, QChar separator, Quoting quoting)
{
    QString out;
    putField(out, QStringView(value), separator, quoting);
    return out;
}

QString delimitedText(const ExportData &data, QChar separator, Quoting quoting)
{
    QString out;
    const int columns = int(data.columns.size());
    out.reserve((data.rows.size() + 1) * columns * 10);
    for (int i = 0; i < columns; ++i) {
        if (i > 0)
            out.append(separator);
        putField(out, QStringView(data.columns[i].name), separator, quoting);
    }
    for (const QStringList &row : data.rows) {
        out.append(QLatin1String("\r\n"));
        for (int i = 0; i < columns; ++i) {
            if (i > 0)
                out.append(separator);
            putField(out, i < row.size() ? QStringView(row[i]) : QStringView(), separator, quoting);
        }
    }
    return out;
}

std::optional<double> exportNumber(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QChar(0xBD), QLatin1String(".5"));
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    double v = t.toDouble(&ok);
    if (!ok)
        v = QString(t).remove(QLatin1Char(',')).toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

bool writeFileReplacing(const QString &path, const QByteArray &bytes, QString *error)
{
    if (!mayReplace(path, error))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !platform::os::writeAll(file, bytes) || !platform::os::commitWhole(file)) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool writeSqliteTable(const QString &path, const QString &table, const ExportData &data, QString *error)
{
    // The new table goes into a copy of the database, which replaces it once complete: the file's other
    // tables stay, and a failure changes nothing.
    if (!mayReplace(path, error))
        return false;
    const QString temporary = siblingTemporary(path, QStringLiteral(".sqlite"), error);
    if (temporary.isEmpty())
        return false;
    if (QFile::exists(path) && platform::os::copyWhole(path, temporary, error) != platform::os::CopyResult::Copied) {
        QFile::remove(temporary);
        return false;
    }
    sqlite3 *db = nullptr;
    auto fail = [&](const QString &what) {
        *error = what.isEmpty() && db ? sqliteFailure(db) : what;
        sqlite3_close(db);
        QFile::remove(temporary);
        return false;
    };
    if (sqlite3_open_v2(QFile::encodeName(temporary).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        return fail(QString());
    auto identifier = [](const QString &name) {
        return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    };
    QString create = QStringLiteral("CREATE TABLE ") + identifier(table) + QLatin1String(" (");
    QString insert = QStringLiteral("INSERT INTO ") + identifier(table) + QLatin1String(" VALUES (");
    for (int i = 0; i < data.columns.size(); ++i) {
        if (i > 0) {
            create += QLatin1String(", ");
            insert += QLatin1Char(',');
        }
        create += identifier(data.columns[i].name) +
                  (data.columns[i].number ? QLatin1String(" SINGLE") : QLatin1String(" TEXT"));
        insert += QLatin1Char('?');
    }
    create += QLatin1Char(')');
    insert += QLatin1Char(')');
    const QByteArray drop = (QStringLiteral("DROP TABLE IF EXISTS ") + identifier(table)).toUtf8();
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, drop.constData(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, create.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(QString());
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, insert.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        return fail(QString());
    for (const QStringList &row : data.rows) {
        for (int i = 0; i < data.columns.size(); ++i) {
            const QString value = row.value(i);
            if (data.columns[i].number) {
                if (const auto n = exportNumber(value))
                    sqlite3_bind_double(st, i + 1, *n);
                else
                    sqlite3_bind_null(st, i + 1);
            } else {
                const QByteArray utf8 = value.toUtf8();
                sqlite3_bind_text(st, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(st) != SQLITE_DONE) {
            sqlite3_finalize(st);
            return fail(QString());
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(QString());
    if (sqlite3_close(db) != SQLITE_OK) {
        db = nullptr;
        return fail(QStringLiteral("The database could not be closed."));
    }
    return replaceWith(temporary, path, error);
}

ListSheetFormats addListSheetFormats(lxw_workbook *wb)
{
    lxw_format *headLeft = workbook_add_format(wb);
    format_set_bold(headLeft);
    format_set_bottom(headLeft, LXW_BORDER_MEDIUM);
    format_set_align(headLeft, LXW_ALIGN_LEFT);
    lxw_format *headRight = workbook_add_format(wb);
    format_set_bold(headRight);
    format_set_bottom(headRight, LXW_BORDER_MEDIUM);
    format_set_align(headRight, LXW_ALIGN_RIGHT);
    lxw_format *creditFormat = workbook_add_format(wb);
    format_set_top(creditFormat, LXW_BORDER_MEDIUM);
    format_set_font_size(creditFormat, 11 * 0.8);
    lxw_format *topBorder = workbook_add_format(wb);
    format_set_top(topBorder, LXW_BORDER_MEDIUM);
    return {headLeft, headRight, creditFormat, topBorder};
}

bool writeXlsx(const QString &path, const ExportData &data, const QString &credit, QString *error)
{
    if (!mayReplace(path, error))
        return false;
    const QString temporary = siblingTemporary(path, QStringLiteral(".xlsx"), error);
    if (temporary.isEmpty())
        return false;
    // The library prints numbers and column widths with the C library, which follows the user's locale.
    const platform::CNumbers pointDecimals;
    lxw_workbook *wb = workbook_new(QFile::encodeName(temporary).constData());
    if (!wb) {
        *error = QStringLiteral("The workbook cannot be created.");
        QFile::remove(temporary);
        return false;
    }
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Sheet1");
    const ListSheetFormats formats = addListSheetFormats(wb);

    const int columns = int(data.columns.size());
    for (int c = 0; c < columns; ++c) {
        const QByteArray name = data.columns[c].name.toUtf8();
        worksheet_write_string(ws, 0, lxw_col_t(c), name.constData(),
                               data.columns[c].number ? formats.headRight : formats.headLeft);
    }
    // One buffer takes each text as UTF-8 in turn; the library copies what it keeps.
    QByteArray utf8;
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    const QString none;
    lxw_row_t r = 1;
    for (const QStringList &row : data.rows) {
        for (int c = 0; c < columns; ++c) {
            const QString &value = c < row.size() ? row[c] : none;
            const auto n = data.columns[c].number ? exportNumber(value) : std::nullopt;
            if (n && std::isfinite(*n)) {
                worksheet_write_number(ws, r, lxw_col_t(c), *n, nullptr);
            } else if ((n || !data.columns[c].number) && !value.isEmpty()) {
                const qsizetype need = encoder.requiredSpace(value.size()) + 1;
                if (utf8.size() < need)
                    utf8.resize(need);
                *encoder.appendToBuffer(utf8.data(), value) = '\0';
                worksheet_write_string(ws, r, lxw_col_t(c), utf8.constData(), nullptr);
            }
        }
        ++r;
    }
    // The credit line sits one row below the records, with a rule above the row.
    const lxw_row_t creditRow = r;
    for (int c = 0; c < columns; ++c)
        worksheet_write_blank(ws, creditRow, lxw_col_t(c), formats.topBorder);
    if (!credit.isEmpty())
        worksheet_write_string(ws, creditRow, 0, credit.toUtf8().constData(), formats.credit);
    const QList<int> widths = fittedWidths(data);
    for (int c = 0; c < columns; ++c)
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), widths[c], nullptr);
    if (columns > 0)
        worksheet_print_area(ws, 0, 0, creditRow, lxw_col_t(columns - 1));
    worksheet_center_horizontally(ws);
    // The library's failures to create, read or write a file leave the system's reason in errno.
    errno = 0;
    const lxw_error result = workbook_close(wb);
    const int osError = errno;
    if (result != LXW_NO_ERROR) {
        const bool ofAFile = result == LXW_ERROR_CREATING_XLSX_FILE || result == LXW_ERROR_CREATING_TMPFILE ||
                             result == LXW_ERROR_READING_TMPFILE || result == LXW_ERROR_ZIP_FILE_OPERATION;
        *error = ofAFile && osError != 0 ? qt_error_string(osError) : QString::fromUtf8(lxw_strerror(result));
        QFile::remove(temporary);
        return false;
    }
    return replaceWith(temporary, path, error);
}

bool writeXmlSpreadsheet(const QString &path, const ExportData &data, const QString &credit, QString *error)
{
    if (!mayReplace(path, error))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    const QString ss = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeProcessingInstruction(QStringLiteral("mso-application"), QStringLiteral("progid=\"Excel.Sheet\""));
    xml.writeNamespace(ss, QStringLiteral("ss"));
    xml.writeStartElement(QStringLiteral("Workbook"));
    xml.writeDefaultNamespace(ss);
    xml.writeStartElement(ss, QStringLiteral("Styles"));
    auto style = [&](const char *id, bool bold, const char *align, const char *border, double size) {
        xml.writeStartElement(ss, QStringLiteral("Style"));
        xml.writeAttribute(ss, QStringLiteral("ID"), QLatin1String(id));
        if (align) {
            xml.writeEmptyElement(ss, QStringLiteral("Alignment"));
            xml.writeAttribute(ss, QStringLiteral("Horizontal"), QLatin1String(align));
        }
        if (border) {
            xml.writeStartElement(ss, QStringLiteral("Borders"));
            xml.writeEmptyElement(ss, QStringLiteral("Border"));
            xml.writeAttribute(ss, QStringLiteral("Position"), QLatin1String(border));
            xml.writeAttribute(ss, QStringLiteral("LineStyle"), QStringLiteral("Continuous"));
            xml.writeAttribute(ss, QStringLiteral("Weight"), QStringLiteral("2"));
            xml.writeEndElement();
        }
        if (bold || size > 0) {
            xml.writeEmptyElement(ss, QStringLiteral("Font"));
            if (bold)
                xml.writeAttribute(ss, QStringLiteral("Bold"), QStringLiteral("1"));
            if (size > 0)
                xml.writeAttribute(ss, QStringLiteral("Size"), QString::number(size));
        }
        xml.writeEndElement();
    };
    style("hl", true, "Left", "Bottom", 0);
    style("hr", true, "Right", "Bottom", 0);
    style("credit", false, nullptr, "Top", 8);
    style("rule", false, nullptr, "Top", 0);
    xml.writeEndElement(); // Styles

    xml.writeStartElement(ss, QStringLiteral("Worksheet"));
    xml.writeAttribute(ss, QStringLiteral("Name"), QStringLiteral("Sheet1"));
    xml.writeStartElement(ss, QStringLiteral("Table"));
    // Widths in points, as the workbook's characters of seven pixels and its margin of five.
    for (const int characters : fittedWidths(data)) {
        xml.writeEmptyElement(ss, QStringLiteral("Column"));
        xml.writeAttribute(ss, QStringLiteral("Width"), QString::number((characters * 7 + 5) * 0.75));
    }
    auto cell = [&](const QString &value, bool number, const char *styleId) {
        xml.writeStartElement(ss, QStringLiteral("Cell"));
        if (styleId)
            xml.writeAttribute(ss, QStringLiteral("StyleID"), QLatin1String(styleId));
        const std::optional<double> n = number ? exportNumber(value) : std::nullopt;
        const bool finite = n && std::isfinite(*n);
        if (finite || (!value.isEmpty() && (n || !number))) {
            xml.writeStartElement(ss, QStringLiteral("Data"));
            xml.writeAttribute(ss, QStringLiteral("Type"), finite ? QStringLiteral("Number") : QStringLiteral("String"));
            xml.writeCharacters(finite ? QString::number(*n, 'g', 9) : xmlText(value));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    };
    xml.writeStartElement(ss, QStringLiteral("Row"));
    for (const ExportColumn &c : data.columns)
        cell(c.name, false, c.number ? "hr" : "hl");
    xml.writeEndElement();
    for (const QStringList &row : data.rows) {
        xml.writeStartElement(ss, QStringLiteral("Row"));
        for (int c = 0; c < data.columns.size(); ++c)
            cell(row.value(c), data.columns[c].number, nullptr);
        xml.writeEndElement();
    }
    xml.writeStartElement(ss, QStringLiteral("Row"));
    for (int c = 0; c < data.columns.size(); ++c)
        cell(c == 0 ? credit : QString(), false, c == 0 ? "credit" : "rule");
    xml.writeEndElement();
    xml.writeEndElement(); // Table
    xml.writeStartElement(QStringLiteral("urn:schemas-microsoft-com:office:excel"), QStringLiteral("WorksheetOptions"));
    xml.writeStartElement(QStringLiteral("urn:schemas-microsoft-com:office:excel"), QStringLiteral("PageSetup"));
    xml.writeEmptyElement(QStringLiteral("urn:schemas-microsoft-com:office:excel"), QStringLiteral("Layout"));
    xml.writeAttribute(QStringLiteral("urn:schemas-microsoft-com:office:excel"), QStringLiteral("CenterHorizontal"),
                       QStringLiteral("1"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement(); // Worksheet
    xml.writeEndElement(); // Workbook
    xml.writeEndDocument();
    if (xml.hasError() || !platform::os::commitWhole(file)) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool writeDbf(const QString &path, const ExportData &data, QString *error)
{
    // The code page file beside the table is replaced or removed with it.
    const QString cpg = path.left(path.size() - QFileInfo(path).suffix().size() - 1) + QLatin1String(".cpg");
    if (!mayReplace(path, error) || !mayReplace(cpg, error))
        return false;
    const QString temporary = siblingTemporary(path, QStringLiteral(".dbf"), error);
    if (temporary.isEmpty())
        return false;
    // dBASE III readers expect Windows-1252, named by its language driver (87) in the header; a list it
    // cannot carry goes out as UTF-8, which only a .cpg file beside the table names.
    bool ansi = true;
    for (const QStringList &row : data.rows) {
        for (int c = 0; ansi && c < data.columns.size(); ++c)
            ansi = data.columns[c].number || toWindows1252(row.value(c)).has_value();
        if (!ansi)
            break;
    }
    t_dbfFailure = 0;
    // The library prints numbers with the C library, which follows the user's locale.
    const platform::CNumbers pointDecimals;
    SAHooks hooks = watchedDbfHooks();
    DBFHandle dbf = DBFCreateLL(QFile::encodeName(temporary).constData(), ansi ? "LDID/87" : "UTF-8", &hooks);
    const QString temporaryCpg = temporary.left(temporary.size() - 4) + QLatin1String(".cpg");
    if (dbf) {
        const QDate today = QDate::currentDate();
        DBFSetLastModifiedDate(dbf, today.year() - 1900, today.month(), today.day());
    }
    auto fail = [&](const QString &what) {
        if (dbf)
            DBFClose(dbf);
        QFile::remove(temporary);
        QFile::remove(temporaryCpg);
        *error = what;
        return false;
    };
    if (!dbf)
        return fail(t_dbfFailure != 0 ? qt_error_string(t_dbfFailure) : QStringLiteral("The table cannot be created."));
    // dBASE field names are at most ten characters and must differ.
    QStringList names;
    for (const ExportColumn &c : data.columns) {
        QByteArray base = c.name.toLatin1().left(XBASE_FLDNAME_LEN_WRITE);
        if (base.isEmpty())
            base = "F";
        QByteArray name = base;
        for (int n = 2; names.contains(QString::fromLatin1(name), Qt::CaseInsensitive); ++n) {
            const QByteArray suffix = QByteArray::number(n);
            name = base.left(XBASE_FLDNAME_LEN_WRITE - suffix.size()) + suffix;
        }
        names.append(QString::fromLatin1(name));
        const int field = c.number ? DBFAddField(dbf, name.constData(), FTDouble, 19, 6)
                                   : DBFAddField(dbf, name.constData(), FTString, 254, 0);
        if (field < 0)
            return fail(QStringLiteral("The field %1 cannot be added.").arg(c.name));
    }
    int record = 0;
    for (const QStringList &row : data.rows) {
        for (int c = 0; c < data.columns.size(); ++c) {
            const QString value = row.value(c);
            bool ok = true;
            if (data.columns[c].number) {
                const auto n = exportNumber(value);
                ok = n ? DBFWriteDoubleAttribute(dbf, record, c, *n) : DBFWriteNULLAttribute(dbf, record, c);
            } else {
                // A field holds 254 bytes: a longer value is cut at a whole character.
                QByteArray bytes = ansi ? *toWindows1252(value) : value.toUtf8();
                if (bytes.size() > 254) {
                    // The cut moves back to the start of a character that would not fit whole.
                    qsizetype cut = 254;
                    while (!ansi && cut > 0 && (uchar(bytes[cut]) & 0xC0) == 0x80)
                        --cut;
                    bytes.truncate(cut);
                }
                ok = DBFWriteStringAttribute(dbf, record, c, bytes.constData());
            }
            if (!ok)
                return fail(t_dbfFailure != 0 ? qt_error_string(t_dbfFailure)
                                              : QStringLiteral("Record %1 cannot be written.").arg(record + 1));
        }
        ++record;
    }
    DBFClose(dbf);
    dbf = nullptr;
    if (t_dbfFailure != 0)
        return fail(qt_error_string(t_dbfFailure));
    if (QFile::exists(temporaryCpg)) {
        if (!replaceWith(temporaryCpg, cpg, error))
            return fail(*error);
    } else if (QFile::exists(cpg) && !QFile::remove(cpg)) {
        // The code page of the table this one replaces would make readers misread it.
        return fail(QStringLiteral("The code page file %1 cannot be replaced.").arg(QFileInfo(cpg).fileName()));
    }
    return replaceWith(temporary, path, error);
}

} // namespace vtx::output
