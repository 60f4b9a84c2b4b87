#pragma once
// The shell's folders and the few file chores of start-up and exit. They live in core because start-up
// and exit need them; the output windows use them too.

#include <QString>

namespace vtx::core {

QString Get_Windows_Directory();
QString Get_System_Directory();
// A special folder by its shell number (5 the user's documents); g_WindowsDir when there is none.
QString Get_Special_Folder(long id);
// Whether a file matches the path, hidden files included.
bool File_Exists(const QString &path);

// Deletes the file, into the desktop's trash when toRecycleBin is -1, for good otherwise. Gives 0 on
// success; any other result has shown a warning box.
int Shell_Delete_File(const QString &path, int toRecycleBin);
// Copies the file, replacing the target; a target that is a folder receives the file under its own
// name. Gives 0 on success; any other result has shown a warning box. Nothing to undo here.
int Shell_Copy_File(const QString &source, const QString &target, int allowUndo);

// A new empty file "~VX????.<extension>" in g_TempDir, readable by this user only, that
// Delete_Temp_Files removes at exit; empty when none can be made.
QString makeTempFile(const QString &extension);
// Deletes the temporary files this run made (makeTempFile) and still owns; failures are ignored.
// A shared temporary folder may hold files of the same name that belong to others: those stay.
void Delete_Temp_Files();

// The export folder's icon file: a hidden desktop entry that folder views read for the folder's icon.
QString exportFolderIconFile();
// Writes it into g_ExportPath; failures (a folder that does not exist) are ignored.
void Write_Export_Folder_Icon();

} // namespace vtx::core
