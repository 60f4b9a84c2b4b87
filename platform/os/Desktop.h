#pragma once
// The desktop's own tools that stand in for the system programs a Windows desktop always has: the
// settings panels, a text editor, a calculator, the system-information program, and the opener that hands
// a file, folder or URL to the program the user chose for it.

#include "platform/os/Process.h"

#include <QString>
#include <optional>

namespace vtx::platform::os {

enum class DesktopTool {
    FileManager,
    TextEditor,
    WordProcessor,
    Calculator,
    SettingsPanel,
    SoundSettings,
    DisplaySettings,
    NetworkSettings,
    DateTimeSettings,
    TimeZoneSettings,
    SystemInformation,
};

// The file manager, text editor, word processor and calculator are found through the desktop entries
// installed for them (by their category, those shown on the running desktop first); every tool then through
// its known programs on the PATH, those of the running desktop first. The command's arguments come from the
// entry, without its field codes.
std::optional<Command> findDesktopTool(DesktopTool tool);
// The desktop entries' folders, as the freedesktop base folders give them (the user's own first).
QStringList desktopEntryFolders();
// What the tool is, for messages: "text editor", "display settings program".
QString desktopToolName(DesktopTool tool);
// The programs looked for, in the order tried on the running desktop.
QStringList desktopToolPrograms(DesktopTool tool);
// Says plainly that the desktop has none: "This desktop has no calculator (looked for: ...)."
QString noDesktopToolText(DesktopTool tool);

// The desktop's opener (xdg-open, or gio) with the target as its last argument.
std::optional<Command> desktopOpenCommand(const QString &target);
// Hands a file, folder or URL to the desktop's opener; false with the reason when there is none or it
// cannot start. When the opener ends in failure later (no program for the target), `failedLater` is
// called with the reason. Both reasons name the target.
bool openWithDesktop(const QString &target, QString *error = nullptr,
                     std::function<void(const QString &reason)> failedLater = {});

// The desktop entry that handles URLs of `scheme` ("tel"), as the desktop's mime tools report it; empty
// when none is set or the tools are missing.
QString defaultSchemeHandler(const QString &scheme);

} // namespace vtx::platform::os
