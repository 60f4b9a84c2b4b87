/*
 * Finds a program on this machine for a kind of desktop tool, and hands files and links to the
 * desktop's opener. A tool with a menu category is looked for first among the installed desktop
 * entries, which are parsed and filtered here; after that a built-in table of program names is
 * tried, ordered for the running desktop. Both ways end in a Command whose program was resolved to
 * an executable, or in nothing. The same ordered table supplies the names shown when a search
 * fails. Nothing is cached, so a call sees the environment and the installed programs as they are
 * at that moment.
 */
#include "platform/os/Desktop.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTextStream>
#include <algorithm>

namespace vtx::platform::os {

namespace {

// One row of the built-in table; whether the program is installed is tested later, by
// firstAvailable.
struct Candidate {
    const char *desktop; // XDG_CURRENT_DESKTOP name it belongs to, or nullptr for any
    const char *program;
    QStringList arguments;
    int tier = 0; // a later tier is only a fallback, whatever the desktop
};

QList<Candidate> textEditors()
{
    return {
        {"GNOME", "gnome-text-editor", {}},
        {"GNOME", "gedit", {}},
        {"KDE", "kwrite", {}},
        {"KDE", "kate", {}},
        {"XFCE", "mousepad", {}},
        {"X-Cinnamon", "xed", {}},
        {"MATE", "pluma", {}},
        {"LXQt", "featherpad", {}},
        {"LXDE", "leafpad", {}},
    };
}

// The order within a list matters: the sort in orderedCandidates is stable, so rows that tie keep
// the order written here.
QList<Candidate> candidates(DesktopTool tool)
{
    switch (tool) {
    case DesktopTool::FileManager:
        return {{"GNOME", "nautilus", {}},   {"KDE", "dolphin", {}},     {"XFCE", "thunar", {}},
                {"X-Cinnamon", "nemo", {}},  {"MATE", "caja", {}},       {"LXQt", "pcmanfm-qt", {}},
                {"LXDE", "pcmanfm", {}}};
    case DesktopTool::TextEditor:
        return textEditors();
    case DesktopTool::WordProcessor: {
        // A rich-text writer first; a plain editor is still nearer than nothing.
        QList<Candidate> list{{nullptr, "lowriter", {}},
                              {nullptr, "libreoffice", {QStringLiteral("--writer")}},
                              {nullptr, "abiword", {}},
                              {"KDE", "calligrawords", {}}};
        // Taken by value so that the copy's tier can be raised. Tier 1 puts the editors below the
        // four writers even when an editor belongs to the running desktop and no writer does.
        for (Candidate c : textEditors()) {
            c.tier = 1;
            list.append(c);
        }
        return list;
    }
    case DesktopTool::Calculator:
        return {{"GNOME", "gnome-calculator", {}},
                {"KDE", "kcalc", {}},
                {"XFCE", "galculator", {}},
                {"MATE", "mate-calc", {}},
                {nullptr, "qalculate-gtk", {}},
                {nullptr, "speedcrunch", {}},
                {nullptr, "xcalc", {}}};
    case DesktopTool::SettingsPanel:
        return {{"GNOME", "gnome-control-center", {}},  {"KDE", "systemsettings", {}},
                {"XFCE", "xfce4-settings-manager", {}}, {"X-Cinnamon", "cinnamon-settings", {}},
                {"MATE", "mate-control-center", {}},    {"LXQt", "lxqt-config", {}}};
    case DesktopTool::SoundSettings:
        return {{"GNOME", "gnome-control-center", {QStringLiteral("sound")}},
                {"KDE", "systemsettings", {QStringLiteral("kcm_pulseaudio")}},
                {"X-Cinnamon", "cinnamon-settings", {QStringLiteral("sound")}},
                {"MATE", "mate-volume-control", {}},
                {"LXQt", "pavucontrol-qt", {}},
                {nullptr, "pavucontrol", {}}};
    case DesktopTool::DisplaySettings:
        return {{"GNOME", "gnome-control-center", {QStringLiteral("display")}},
                {"KDE", "systemsettings", {QStringLiteral("kcm_kscreen")}},
                {"XFCE", "xfce4-display-settings", {}},
                {"X-Cinnamon", "cinnamon-settings", {QStringLiteral("display")}},
                {"MATE", "mate-display-properties", {}},
                {"LXQt", "lxqt-config-monitor", {}},
                {nullptr, "arandr", {}},
                {nullptr, "lxrandr", {}}};
    case DesktopTool::NetworkSettings:
        return {{"GNOME", "gnome-control-center", {QStringLiteral("network")}},
                {"KDE", "systemsettings", {QStringLiteral("kcm_networkmanagement")}},
                {"X-Cinnamon", "cinnamon-settings", {QStringLiteral("network")}},
                {nullptr, "nm-connection-editor", {}}};
    case DesktopTool::DateTimeSettings:
    case DesktopTool::TimeZoneSettings:
        // The desktops keep the clock and the zone on one page.
        return {{"GNOME", "gnome-control-center", {QStringLiteral("datetime")}},
                {"KDE", "systemsettings", {QStringLiteral("kcm_clock")}},
                {"X-Cinnamon", "cinnamon-settings", {QStringLiteral("calendar")}},
                {"MATE", "mate-time-admin", {}},
                {nullptr, "time-admin", {}}};
    case DesktopTool::SystemInformation:
        return {{"GNOME", "gnome-control-center", {QStringLiteral("info-overview")}},
                {"KDE", "kinfocenter", {}},
                {nullptr, "hardinfo", {}},
                {nullptr, "hardinfo2", {}}};
    }
    return {};
}

// A row without a desktop never counts as a match, so it ranks equal to a row of some other
// desktop and behind one of the running desktop.
bool onCurrentDesktop(const char *desktop, const QStringList &current)
{
    return desktop && current.contains(QLatin1String(desktop), Qt::CaseInsensitive);
}

// The tool's candidates, those of the running desktop first.
QList<Command> orderedCandidates(DesktopTool tool)
{
    QList<Candidate> list = candidates(tool);
    // The variable may hold several names: "ubuntu:GNOME" gives two, and a row for either one
    // matches. Unset, it gives an empty list, nothing matches, and the table's order stands.
    const QStringList current = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Tier decides first, then the desktop, then the table's order. For a word processor on KDE
    // this gives calligrawords, lowriter, libreoffice, abiword, and after them kwrite and kate
    // ahead of the other editors.
    std::stable_sort(list.begin(), list.end(), [&](const Candidate &a, const Candidate &b) {
        if (a.tier != b.tier)
            return a.tier < b.tier;
        return onCurrentDesktop(a.desktop, current) && !onCurrentDesktop(b.desktop, current);
    });
    QList<Command> commands;
    for (const Candidate &c : list)
        commands.append(Command{QString::fromLatin1(c.program), c.arguments});
    return commands;
}

// The freedesktop category an application of the tool declares in its desktop entry.
QString entryCategory(DesktopTool tool)
{
    switch (tool) {
    case DesktopTool::FileManager:
        return QStringLiteral("FileManager");
    case DesktopTool::TextEditor:
        return QStringLiteral("TextEditor");
    case DesktopTool::WordProcessor:
        return QStringLiteral("WordProcessor");
    case DesktopTool::Calculator:
        return QStringLiteral("Calculator");
    // The settings and information tools have no category here; the empty string makes
    // fromDesktopEntries give up at once, which leaves them to the table.
    default:
        return {};
    }
}

// The keys of a desktop entry's main group.
QHash<QString, QString> readDesktopEntry(const QString &path)
{
    // A file that cannot be opened gives an empty result, which the caller then drops because it
    // has no Type.
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    QTextStream in(&file);
    bool inMain = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as "[Desktop Action new-window]", can carry an Exec of their own.
            // Since insert replaces an earlier value, reading them would overwrite the
            // application's command.
            inMain = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // Split at the first equals sign, so "Exec=app --mode=edit" keeps "app --mode=edit" whole
        // as its value. A line with nothing before the sign is skipped, and a translated key such
        // as "Name[de]" is stored under that full name, apart from "Name".
        if (inMain && eq > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

// An entry's Exec line as a program and arguments: quotes and escapes undone, the field codes (%f, %U, ...)
// left out, since the add-in's own parameters take their place.
std::optional<Command> execCommand(const QString &exec)
{
    // For example, "/opt/My App/run" in quotes followed by --new %U splits into three words; %U is
    // dropped, the path becomes the program and --new is left as the only argument.
    QStringList words;
    QString word;
    // `any` records that the word had a quote, so that an empty pair of quotes still yields an
    // empty argument while a run of blanks yields none.
    bool quoted = false, any = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        // A backslash escapes the next character only inside quotes; outside them, or as the last
        // character, it is kept as it stands.
        if (quoted && c == QLatin1Char('\\') && i + 1 < exec.size()) {
            word += exec.at(++i);
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            any = true;
        } else if (!quoted && c.isSpace()) {
            if (any || !word.isEmpty())
                words.append(word);
            word.clear();
            any = false;
        } else {
            word += c;
        }
    }
    if (any || !word.isEmpty())
        words.append(word);
    QStringList arguments;
    for (const QString &w : words) {
        if (w.size() == 2 && w.at(0) == QLatin1Char('%'))
            continue;
        QString plain = w;
        arguments.append(plain.replace(QLatin1String("%%"), QLatin1String("%")));
    }
    // A missing Exec, or one of field codes alone, ends here, before takeFirst, which needs a list
    // that is not empty.
    if (arguments.isEmpty())
        return std::nullopt;
    const QString program = findProgram(arguments.takeFirst());
    if (program.isEmpty())
        return std::nullopt;
    return Command{program, arguments};
}

// Picks the first entry, by folder and then by file name, that has the tool's category, may be
// shown on this desktop and has an installed program. An entry that names the running desktop in
// OnlyShowIn beats an unrestricted one even when it comes later.
std::optional<Command> fromDesktopEntries(DesktopTool tool)
{
    const QString category = entryCategory(tool);
    if (category.isEmpty())
        return std::nullopt;
    const QStringList current = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // An absent key reads as an empty value and is never listed, so a missing NotShowIn excludes
    // nothing.
    const auto listed = [&](const QString &value) {
        for (const QString &d : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (current.contains(d, Qt::CaseInsensitive))
                return true;
        return false;
    };
    std::optional<Command> anyDesktop;
    QStringList seen; // an entry of the user's own hides the system's of the same name
    for (const QString &folder : desktopEntryFolders()) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name)) {
            if (seen.contains(name))
                continue;
            // Noted before the entry is read, so a user's copy that is rejected below, for
            // instance with Hidden=true, still masks the system's entry of that name.
            seen.append(name);
            const QHash<QString, QString> e = readDesktopEntry(dir.filePath(name));
            const auto yes = [&](const char *key) { return e.value(QLatin1String(key)) == QLatin1String("true"); };
            // Categories are compared as whole items: "Utility;TextEditor;" holds TextEditor,
            // while a longer name that merely contains it does not match. Terminal programs are
            // passed over because the returned Command opens no terminal for them.
            if (e.value(QStringLiteral("Type")) != QLatin1String("Application") || yes("Hidden") || yes("Terminal") ||
                !e.value(QStringLiteral("Categories")).split(QLatin1Char(';')).contains(category))
                continue;
            const QString onlyIn = e.value(QStringLiteral("OnlyShowIn"));
            if (listed(e.value(QStringLiteral("NotShowIn"))) || (!onlyIn.isEmpty() && !listed(onlyIn)))
                continue;
            const QString tryExec = e.value(QStringLiteral("TryExec"));
            if (!tryExec.isEmpty() && findProgram(tryExec).isEmpty())
                continue;
            const std::optional<Command> command = execCommand(e.value(QStringLiteral("Exec")));
            if (!command)
                continue;
            if (!onlyIn.isEmpty())
                return command; // made for the running desktop
            // Keeps the first unrestricted entry and goes on searching, since a later one may be
            // made for the running desktop.
            if (!anyDesktop)
                anyDesktop = command;
        }
    }
    return anyDesktop;
}

} // namespace

// The order is one of precedence: fromDesktopEntries ignores a file name it has already met in an
// earlier folder. A variable that is set but empty counts as unset, and the default is used.
QStringList desktopEntryFolders()
{
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QLatin1String("/.local/share");
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    QStringList folders{home + QLatin1String("/applications")};
    for (const QString &d : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.append(d + QLatin1String("/applications"));
    return folders;
}

// The table is consulted only when no entry fits, so an editor's entry wins over a table row even
// if that row belongs to the running desktop.
std::optional<Command> findDesktopTool(DesktopTool tool)
{
    if (auto command = fromDesktopEntries(tool))
        return command;
    return firstAvailable(orderedCandidates(tool));
}

// Lists the table's names, installed or not; programs found only through desktop entries are not
// part of it.
QStringList desktopToolPrograms(DesktopTool tool)
{
    QStringList names;
    for (const Command &c : orderedCandidates(tool))
        if (!names.contains(c.program))
            names.append(c.program);
    return names;
}

QString noDesktopToolText(DesktopTool tool)
{
    // Both values go in through one arg call, so a percent sign in the first cannot be taken for
    // the place marker of the second.
    return QStringLiteral("This desktop has no %1 (looked for: %2).")
        .arg(desktopToolName(tool), desktopToolPrograms(tool).join(QLatin1String(", ")));
}

QString desktopToolName(DesktopTool tool)
{
    switch (tool) {
    case DesktopTool::FileManager:
        return QStringLiteral("file manager");
    case DesktopTool::TextEditor:
        return QStringLiteral("text editor");
    case DesktopTool::WordProcessor:
        return QStringLiteral("word processor");
    case DesktopTool::Calculator:
        return QStringLiteral("calculator");
    case DesktopTool::SettingsPanel:
        return QStringLiteral("settings program");
    case DesktopTool::SoundSettings:
        return QStringLiteral("sound settings program");
    case DesktopTool::DisplaySettings:
        return QStringLiteral("display settings program");
    case DesktopTool::NetworkSettings:
        return QStringLiteral("network settings program");
    case DesktopTool::DateTimeSettings:
        return QStringLiteral("date and time settings program");
    case DesktopTool::TimeZoneSettings:
        return QStringLiteral("time zone settings program");
    case DesktopTool::SystemInformation:
        return QStringLiteral("system-information program");
    }
    // Reached only by a value outside the enumeration; without a default label the compiler can
    // warn when a new enumerator is left out.
    return {};
}

// Tests only that an opener is installed, not that it can handle the target. gio needs its "open"
// subcommand ahead of the target.
std::optional<Command> desktopOpenCommand(const QString &target)
{
    return firstAvailable({Command{QStringLiteral("xdg-open"), {target}},
                           Command{QStringLiteral("gio"), {QStringLiteral("open"), target}}});
}

// Failure arrives by one of two ways: a missing opener or a failed start returns false and fills
// `error`, while a bad end after a good start reaches `failedLater` once this has returned true.
bool openWithDesktop(const QString &target, QString *error, std::function<void(const QString &reason)> failedLater)
{
    const std::optional<Command> command = desktopOpenCommand(target);
    if (!command) {
        if (error)
            *error = QStringLiteral("This desktop has no program that opens files and links (looked for: xdg-open, "
                                    "gio), so '%1' was not opened.")
                         .arg(target);
        return false;
    }
    QString startError;
    const bool started = startWatched(
        *command,
        [target, failedLater = std::move(failedLater)](const QString &reason) {
            // Calling an empty std::function throws, and the parameter's default is empty.
            if (failedLater)
                failedLater(QStringLiteral("The desktop could not open '%1': %2.").arg(target, reason));
        },
        &startError);
    if (!started && error)
        *error = startError + QStringLiteral("  '%1' was not opened.").arg(target);
    return started;
}

QString defaultSchemeHandler(const QString &scheme)
{
    const QString mimeType = QStringLiteral("x-scheme-handler/") + scheme;
    // Any successful answer ends the search, an empty one included; gio is asked only when
    // xdg-mime is absent, fails or runs out of time.
    if (const auto out =
            runForOutput(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType}))
        return out->trimmed();
    // gio answers "Default application for 'x-scheme-handler/tel': foo.desktop" when one is set.
    if (const auto out = runForOutput(QStringLiteral("gio"), {QStringLiteral("mime"), mimeType})) {
        const QString first = out->section(QLatin1Char('\n'), 0, 0);
        // The English wording can be relied on because runForOutput runs the helper in the "C"
        // locale by default.
        if (first.startsWith(QLatin1String("Default application for"))) {
            // In the answer shown above, the last colon and blank stand before the entry's name,
            // and skipping those two characters leaves "foo.desktop".
            const int colon = first.lastIndexOf(QLatin1String(": "));
            if (colon >= 0)
                return first.mid(colon + 2).trimmed();
        }
    }
    return {};
}

} // namespace vtx::platform::os
