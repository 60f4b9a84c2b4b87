#pragma once
// Program start-up and exit: Main computes what every window uses, writes the first-run defaults and
// loads the main window; Exit_Program saves, cleans up, restarts the launcher when asked and ends.

#include "core/TestHooks.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace vtx::core {

// Refuses a second copy, sets the season years, labels, folders, sound and display-font values, shows
// the splash unless "/e", writes the defaults on a first run or with "/rebuild", and loads frmMain.
void Main();
// Saves what the main window leaves behind, deletes the temporary files, starts vtxquick when
// Options\UseReadyrun is 1, and ends the process.
[[noreturn]] void Exit_Program();
// Registers the datafile type: its class keys, and the desktop's file type and entry.
void Register_File_Type();

// The splash window that Main showed, for the main window's load to take its icon and close it;
// nullptr when there is none.
QWidget *splashWindow();

// "Varsitex Football": the program title without the edition year.
QString programTitle();

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};
ProgramVersion programVersion(); // tests try other versions (setProgramVersion, core/TestHooks.h)

// The command line after the program name (set by setCommandLine, core/TestHooks.h); switches are found
// anywhere in it, case included.
QString commandLine();
// The command line of the program's arguments (without the program name): those before a "--", after
// which the desktop puts the file it was asked to open.
QString commandLineFromArguments(const QStringList &arguments);
bool commandLineHas(const QString &switchText);

} // namespace vtx::core
