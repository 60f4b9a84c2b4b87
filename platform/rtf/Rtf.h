#pragma once
// RTF to and from QTextDocument, for the documents the program keeps, exchanges and exports: fonts, sizes,
// colours, bold, italic, underline, strike-through, highlight, alignment, indents and spacing, bullets and
// numbered lists, tabs and line breaks, simple tables, the code page of 8-bit text and \uN escapes.
//
// The reader takes any bytes: input that is not RTF, is cut short or is hostile never crashes or hangs it,
// and what it builds is bounded by the input (nesting, table and table sizes are capped).

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace vtx::platform::rtf {

// Inputs larger than this are refused whole.
constexpr qsizetype kMaxInputSize = 64 * 1024 * 1024;

// Replaces the document's contents with the RTF's. False when the bytes are not RTF (they do not begin
// with "{\rtf") or are too large; the document is then left empty.
bool readRtf(const QByteArray &rtf, QTextDocument *doc);

// The document as RTF: 7-bit text, characters beyond ASCII as \uN with a "?" for readers without
// Unicode.
QByteArray writeRtf(const QTextDocument &doc);

// Whether the text looks like RTF (it begins with "{\rtf", after blanks).
bool isRtf(const QByteArray &bytes);

// The readable text of an RTF document, paragraphs ending in "\n" as QTextDocument::toPlainText gives.
QString plainText(const QByteArray &rtf);

// RTF text held in a QString (as the datafile and the notes keep it) as the bytes the reader takes:
// characters beyond Latin-1 become \uN.
QByteArray toBytes(const QString &rtf);

} // namespace vtx::platform::rtf
