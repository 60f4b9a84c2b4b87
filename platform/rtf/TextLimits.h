#pragma once
// How much rich text the program takes in, however it comes: read from an RTF file or the stored notes,
// pasted or dropped as rich text or as HTML. Enough for any real document; beyond them no text can keep
// the program busy for long. The RTF reader keeps to them as it reads; HTML is checked before it is read.

#include <QStringView>
#include <QtGlobal>

class QTextDocument;

namespace vtx::platform::rtf {

// A file or stored notes larger than this are refused whole. They are read into a document of their own,
// which is laid out only as far as it is shown.
constexpr qsizetype kMaxInputSize = 64 * 1024 * 1024;
// Text pasted or dropped at the caret is laid out whole at once, while the user waits: larger text, or text
// with more table cells than this, is not put in as it is.
constexpr qsizetype kMaxInsertSize = 4 * 1024 * 1024;
constexpr int kMaxInsertCells = 20000;

// Groups (or elements) inside one another: deeper ones are read with the state of the deepest kept one.
constexpr int kMaxDepth = 200;
// Tables inside tables: the editor's layout of nested tables doubles its time with each level.
constexpr int kMaxTableDepth = 8;
// Columns of a table, and so the columns one cell can span (Word's own limit).
constexpr int kMaxColumns = 63;
// The deepest list level (Word's nine levels, from 0).
constexpr int kMaxListLevel = 8;

// Whether HTML stays within those limits as the editor would read it: elements, tables and lists nested
// no deeper, no table row wider and no cell spanning more columns than a table may have, no more table
// cells than may be put in at once. Each character is looked at once, whatever the text.
bool htmlWithinLimits(QStringView html);

// Whether a document read from pasted or dropped text may be put in at the caret: its tables nested no
// deeper and no wider than the limits, with no more than kMaxInsertCells cells in all, and its lists no
// deeper.
bool fitsAtCaret(const QTextDocument &doc);

} // namespace vtx::platform::rtf
