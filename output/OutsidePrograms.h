#pragma once
// Programs outside this one: closing the tray launcher, the user's add-in program, the desktop's settings
// panels, telephone calls through the desktop's tel: handler; and the program's own system information.

#include <QString>
#include <optional>

namespace vtx::output {

// Asks the program whose window carries exactly `title` to close; nothing happens when none does.
void Close_Window_By_Title(const QString &title);

// The Tools menu's add-in item: "&Add-In: " and the current add-in name, its ampersands doubled.
void Set_AddIn_Caption();
QString addInCaption();

// Starts add-in program `number` (Add-In\CurrentNumber when missing) with `parameters` (its stored
// parameters when missing). Failures are shown in a warning box.
void Run_AddIn(std::optional<int> number = std::nullopt, std::optional<QString> parameters = std::nullopt);

// Settings panels by their applet numbers: 0 sounds, 13 display, 23 Internet connections,
// 33 date and time, 43 time zone; any other number the desktop's settings program. True when the
// program started; a desktop without one, or a program that cannot start, is said and gives false.
bool Run_Control_Panel(int applet);

// The program's own system information window (output/SystemInfo.cpp), modal, its facts copyable.
void Run_System_Info();

// Places a call to `number` (digits, as Phone_Letters_To_Digits leaves them).
void Dial_Phone(const QString &number);

// A number in the telephone layout "(@@@) @@@-@@@@", filled from the right: "4126488300" gives
// "(412) 648-8300"; a shorter number leaves blanks at the left, a longer one puts its extra characters first.
QString telephoneLayout(const QString &number);

} // namespace vtx::output
