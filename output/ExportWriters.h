#pragma once
// The file writers behind the exports, on plain rows of text: delimited text, an SQLite table, an Excel
// workbook, an XML spreadsheet and a dBASE table. Each writes to a temporary file beside the target and
// renames it over the target only when complete, so that a failure leaves the old file as it was.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vtx::platform {
class ListView;
}

namespace vtx::output {

struct ExportColumn {
    QString name;        // header text and field name
    bool number = false; // a numeric field: values are read as numbers, empty when they are none
};

struct ExportData {
    QList<ExportColumn> columns;
    QList<QStringList> rows; // one text per column
};

// What a list exports. `forTable` follows the table kinds' rule for the first column (left out only when
// its caption is blank) and gives numeric columns; otherwise a zero-width first column is left out too.
ExportData listExportData(platform::ListView *list, bool forTable);

// Delimited text: `quote` wraps every field; otherwise `quoteWhenNeeded` wraps the fields that hold the
// separator, a comma, a double quote or a line break, with inner quotes doubled (RFC 4180). Lines end with
// CR LF; no line break after the last row.
enum class Quoting { None, WhenNeeded, All };
QString quoteField(const QString &value, QChar separator, Quoting quoting);
QString delimitedText(const ExportData &data, QChar separator, Quoting quoting);
// The same for a list (the text kinds' columns), read straight from its rows.
QString listDelimitedText(platform::ListView *list, QChar separator, Quoting quoting);

// The same written straight to `path` as UTF-8, followed by a line break, `lastLine` and a line break;
// the file is replaced only once complete.
bool writeListText(const QString &path, platform::ListView *list, QChar separator, Quoting quoting,
                   const QString &lastLine, QString *error);

// A list value as a number: "½" counts as .5; nullopt when the text is no number.
std::optional<double> exportNumber(const QString &text);

// Whether an export may replace the file at `path`: true for a new file; false, with "Existing file …
// is not writable" in `error`, for a file that is not writable by its permission bits, whoever runs the
// program. Every writer of an export checks it first; a replaced file keeps its permissions.
bool mayReplace(const QString &path, QString *error);
// The same, and for a new file whether its folder takes one (it exists and is writable, not on a read-only
// disk): for an export that works long before it writes.
bool mayWriteTo(const QString &path, QString *error);

// Writers; false with a description of the failure in `error`.
bool writeFileReplacing(const QString &path, const QByteArray &bytes, QString *error);
bool writeSqliteTable(const QString &path, const QString &table, const ExportData &data, QString *error);
// `credit` goes below the records (none when empty).
bool writeXlsx(const QString &path, const ExportData &data, const QString &credit, QString *error);
bool writeXmlSpreadsheet(const QString &path, const ExportData &data, const QString &credit, QString *error);
bool writeDbf(const QString &path, const ExportData &data, QString *error);

} // namespace vtx::output
