#pragma once
// The user's settings: text values by section and key in the per-user settings area, shared with the
// tray launcher; and the first-run default table.

#include <QString>
#include <QVariant>

namespace vtx::core {

// The stored text; "-1" when never written; "" after the failure message when the store cannot be read.
QString Read_Setting(const QString &section, const QString &key);
// Stores the value's text (a bool as "1" or "0"); returns false when the store refuses, after the failure message
// with the system's reason: once for each act of the user's that meets the failure, not once for every setting.
bool Write_Setting(const QString &section, const QString &key, const QVariant &value);
// Writes the whole default table, ending with Sound\UseSoundEffects, whose presence marks a finished
// first run.
void Initialize_Default_Settings();
// The add-ins 0 to 3, the desktop's own tools, by the plain names the Add-In tab and the Tools menu show:
// "File Manager", "Word Processor", "Text Editor", "Calculator"; empty for any other number.
QString desktopAddInName(int number);
// The print-layout defaults; also the options dialog's reset.
void Reset_Print_Settings();

// A settings file that cannot be read at start-up is set aside, said once: the run starts from an empty
// store in memory (so on the first-run defaults) and the file stays untouched. True when it was.
bool setAsideUnreadableSettings();
// From the end of start-up, the first setting saved replaces a set-aside file whole.
void letSettingsReplaceTheSetAsideFile();

// The settings area below the current-user root: "Software\<root>\Varsitex Football\<settings year>".
QString settingsAreaKey();
// A setting's text read as a number the way Val reads it: the leading whole number, 0 when there is none
// ("-1" gives -1, "" gives 0, "12 px" gives 12).
int settingNumber(const QString &text);

} // namespace vtx::core
