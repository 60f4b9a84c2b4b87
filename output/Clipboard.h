#pragma once
// Rich text on the clipboard, readable by word processors and by programs that take plain text only.

#include <QByteArray>
#include <QString>

namespace vtx::output {

// Puts the RTF on the clipboard as "text/rtf" and "application/rtf", with its plain text beside it
// (the text of the RTF when the caller gives none).
void Copy_RTF_To_Clipboard(const QString &rtf, const QString &plainText = QString());

// The RTF as the bytes the clipboard carries: characters beyond ASCII become RTF's own \uN escapes, so
// no reader has to guess a code page.
QByteArray rtfBytes(const QString &rtf);
// The readable text of an RTF document: paragraphs, tabs and characters, without the font, colour and
// other tables.
QString rtfPlainText(const QString &rtf);

} // namespace vtx::output
