#pragma once
// The Open and Save dialogs. Filters are written as "Name (*.a)|*.a|Name (*.b)|*.b" with a 1-based index.
// Tests queue answers instead of showing a dialog; the requests are recorded.

#include <QList>
#include <QString>
#include <optional>

namespace vtx::platform {

struct FileDialogRequest {
    enum Kind { Open, Save } kind = Save;
    QString title;
    QString filter;
    int filterIndex = 1;
    QString fileName; // default name, without folder
    QString folder;   // start folder
};

struct FileDialogAnswer {
    QString path;
    int filterIndex = 1;
};

// The file chosen, or nothing when the user cancelled; the dialog is shown through the one modal show. A
// Save dialog asks before replacing a file; a name whose extension is one of the kinds offered answers
// that kind, whichever was chosen, and a name without an extension gets the chosen kind's (asking again
// when that names an existing file); an Open dialog takes only an existing file.
std::optional<FileDialogAnswer> showFileDialog(const FileDialogRequest &request);

// Tests.
void setNextFileDialogAnswers(const QList<std::optional<FileDialogAnswer>> &answers);
QList<FileDialogRequest> fileDialogRequests();

} // namespace vtx::platform
