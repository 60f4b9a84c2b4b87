#pragma once
// Rich text on the clipboard, readable by word processors and by programs that take plain text only.

#include <QString>

namespace vtx::output {

// Puts the RTF on the clipboard as "text/rtf" and "application/rtf" in seven bits (characters beyond
// ASCII as RTF's own \uN escapes), with its plain text beside it (the text of the RTF when the caller
// gives none).
void Copy_RTF_To_Clipboard(const QString &rtf, const QString &plainText = QString());

} // namespace vtx::output
