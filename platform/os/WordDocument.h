#pragma once
// Word documents (.doc) made from rich text by the desktop's word processor, run without a window:
// LibreOffice Writer (AbiWord writes rich text under the .doc name, so it is no such word processor).

#include "platform/os/Process.h"

#include <QString>
#include <optional>

namespace vtx::platform::os {

// The word processor that can write a Word document, as found on the PATH; none when there is none.
std::optional<Command> wordDocumentWriter();

// Turns the rich-text file at `path` into a Word document under the same name; the file is replaced only
// by a finished document. False with the reason when there is no such word processor or it fails.
bool convertToWordDocument(const QString &path, QString *error = nullptr);

} // namespace vtx::platform::os
