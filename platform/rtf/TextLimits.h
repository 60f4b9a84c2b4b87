#pragma once
// How much text the program takes in, however it comes: pasted or dropped (as rich text, HTML or plain
// text), imported from a file, or read back from the stored notes. Enough for any real document; beyond
// them no text can keep the program busy for long. The RTF reader keeps to them as it reads; HTML is
// checked before it is read.

#include <QString>
#include <QStringView>
#include <QtGlobal>

class QTextDocument;

namespace vtx::platform::rtf {

// Text that comes in at once, pasted, dropped or imported from a file: larger text is refused whole and the
// user is told.
constexpr qsizetype kMaxInputSize = 4 * 1024 * 1024;
// A whole document read back, such as notes that grew by many pastes: a larger one is refused whole. It is
// read into a document of its own, which is laid out only as far as it is shown.
constexpr qsizetype kMaxDocumentSize = 64 * 1024 * 1024;
// Text pasted or dropped at the caret is laid out whole at once, while the user waits: text with more table
// cells than this goes in as plain words.
constexpr int kMaxInsertCells = 20000;
// The editor lays out a paragraph whole, and checks its spelling whole, at each change to it: a longer
// paragraph that comes in, however, is broken into paragraphs of at most this many characters.
constexpr int kMaxParagraphLength = 10000;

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

// Breaks each paragraph from the one holding position `from` to the one holding `to` (-1: the last) that is
// longer than kMaxParagraphLength into paragraphs within it; the number of paragraphs broken. Called inside
// the edit that brought the text in, before the editor lays the paragraph out.
int breakLongParagraphs(QTextDocument *doc, int from = 0, int to = -1);
// The same for plain text, whose paragraphs end at a line break: the text is changed in place.
int breakLongParagraphs(QString &text);
// What the user is told when text that came in had its paragraphs broken.
QString brokenParagraphsText();

// Whether a document read from pasted or dropped text may be put in at the caret: its tables nested no
// deeper and no wider than the limits, with no more than kMaxInsertCells cells in all, and its lists no
// deeper.
bool fitsAtCaret(const QTextDocument &doc);

} // namespace vtx::platform::rtf
