#pragma once
// The Save dialog of the exports: filters written as "Text (*.txt)|*.txt|...", the chosen filter's
// 1-based index, asking before a file is replaced. Tests queue answers instead of showing it.

#include "platform/ui/FileDialogs.h"

#include <QList>
#include <QString>
#include <optional>

namespace vtx::output {

using SaveDialogRequest = platform::FileDialogRequest;
using SaveDialogAnswer = platform::FileDialogAnswer;

// The file chosen, or nothing when the user cancelled.
std::optional<SaveDialogAnswer> Show_Save_Dialog(const SaveDialogRequest &request);

// The folder a Save dialog of an export starts in: g_ExportPath, else Paths\ExportPath, else the system
// folder (the exports' own rule).
QString exportStartFolder();

// A file name made from outside text (team names, titles): "/" becomes "-", and characters that file
// systems refuse or that would leave the folder are replaced, so the name stays one file in one folder.
QString cleanFileName(const QString &name);

// Tests: the next dialogs take these answers in turn without showing (nullopt cancels); the requests
// they were given are recorded.
void setNextSaveDialogAnswers(const QList<std::optional<SaveDialogAnswer>> &answers);
QList<SaveDialogRequest> saveDialogRequests();

} // namespace vtx::output
