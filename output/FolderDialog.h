#pragma once
// The folder picker of the options dialog.

#include <QString>

class QWidget;

namespace vtx::output {

// Lets the user choose a folder, starting at the desktop; "" when cancelled.
QString Browse_For_Folder(QWidget *owner, const QString &title);

} // namespace vtx::output
