#pragma once
// RTF to and from QTextDocument, for the documents the program keeps, exchanges and exports: fonts, sizes,
// colours, bold, italic, underline, strike-through, highlight, alignment, indents and spacing, bullets and
// numbered lists, tabs and line breaks, tables, pictures, the code page of 8-bit text and \uN escapes.
// Tables keep each cell's borders (per edge: style, width and colour) and shading, the header rows that
// repeat on every page, the column widths and the table's alignment. A table inside a table cell is kept as a
// nested table, and a list inside a list keeps its level and its own numbers.
//
// The reader takes any bytes: input that is not RTF, is cut short or is hostile never crashes or hangs it,
// and what it builds is bounded by the input and keeps to the limits of TextLimits.h.

#include "platform/rtf/TextLimits.h"

#include <QByteArray>
#include <QString>

class QPageLayout;
class QTextDocument;

namespace vtx::platform::rtf {

// Replaces the document's contents with the RTF's, in one edit of the document. False when the bytes are
// not RTF (they do not begin with "{\rtf") or are larger than kMaxDocumentSize; the document is then left
// empty. `whole` tells whether the reading reached the document's closing brace (false for RTF cut short or
// damaged so that the rest of it is lost). A paragraph longer than kMaxParagraphLength is broken into
// shorter ones; `broken` tells how many were.
bool readRtf(const QByteArray &rtf, QTextDocument *doc, bool *whole = nullptr, int *broken = nullptr);

// The document as RTF: 7-bit text, characters beyond ASCII as \uN with a "?" for readers without
// Unicode.
QByteArray writeRtf(const QTextDocument &doc);
// The same with the paper size, orientation and margins of the page it is to be printed on.
QByteArray writeRtf(const QTextDocument &doc, const QPageLayout &page);

// Whether the text looks like RTF (it begins with "{\rtf", after blanks).
bool isRtf(const QByteArray &bytes);

// The readable text of an RTF document: paragraphs and table rows parted by "\n", table cells by tabs.
QString plainText(const QByteArray &rtf);

// RTF text held in a QString (as the datafile and the notes keep it) as the bytes the reader takes:
// characters beyond Latin-1 become \uN.
QByteArray toBytes(const QString &rtf);
// RTF text whose characters are the document's own (not 8-bit bytes) in seven bits: every character
// beyond ASCII becomes \uN, so that no reader has to guess a code page.
QByteArray toSevenBit(const QString &rtf);

} // namespace vtx::platform::rtf
