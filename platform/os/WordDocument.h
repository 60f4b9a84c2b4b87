#pragma once
// Word documents (.doc) made from rich text by the desktop's word processor, run without a window:
// LibreOffice Writer (AbiWord writes rich text under the .doc name, so it is no such word processor).

#include "platform/os/Process.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace vtx::platform::os {

// The word processor that can write a Word document, as found on the PATH; none when there is none.
std::optional<Command> wordDocumentWriter();

// The Word document the word processor makes of the rich text, in a folder of its own: no file of the user's
// is touched. While it works a wait window with Cancel shows and the program's windows stay responsive.
// nullopt with the reason when there is no such word processor, it fails or the user cancels
// (`cancelled` then true).
std::optional<QByteArray> wordDocumentFromRtf(const QByteArray &rtf, QString *error = nullptr,
                                              bool *cancelled = nullptr);

} // namespace vtx::platform::os
