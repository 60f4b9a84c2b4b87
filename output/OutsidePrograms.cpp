#include "output/OutsidePrograms.h"

#include "core/Format.h"
#include "core/MainWindowServices.h"
#include "core/Settings.h"
#include "platform/os/Desktop.h"
#include "platform/os/LocalChannel.h"
#include "platform/os/Process.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace vtx::output {

using core::Read_Setting;
using platform::MessageBox;
using platform::os::Command;
using platform::os::DesktopTool;

namespace {

const QLatin1String kCrLf2("\r\n\r\n");

// The add-in programs a Windows desktop always has, by the file names the settings store them under. Only
// the ".exe" names count: a bare "write" is a program of this system's own.
std::optional<DesktopTool> windowsProgramTool(const QString &program)
{
    const QString name = program.trimmed().toLower();
    if (name == QLatin1String("write.exe") || name == QLatin1String("wordpad.exe"))
        return DesktopTool::WordProcessor;
    if (name == QLatin1String("notepad.exe"))
        return DesktopTool::TextEditor;
    if (name == QLatin1String("calc.exe"))
        return DesktopTool::Calculator;
    return std::nullopt;
}

bool isExplorer(const QString &program)
{
    return program.trimmed().compare(QLatin1String("explorer.exe"), Qt::CaseInsensitive) == 0;
}

// What Explorer's parameters ask to show: its own switches ("/n,/e,C:\") come first and are dropped; a
// drive-letter path has no place here, so the user's home folder stands in for it.
QString explorerTarget(const QString &parameters)
{
    static const QRegularExpression explorerSwitch(QStringLiteral("^/(n|e|root|select)\\s*(,|$)"),
                                                   QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:([\\\\/]|$)"));
    QString rest = parameters.trimmed();
    for (auto m = explorerSwitch.match(rest); m.hasMatch(); m = explorerSwitch.match(rest))
        rest = rest.mid(m.capturedLength()).trimmed();
    if (rest.size() >= 2 && rest.startsWith(QLatin1Char('"')) && rest.endsWith(QLatin1Char('"')))
        rest = rest.mid(1, rest.size() - 2);
    if (rest.isEmpty() || driveLetter.match(rest).hasMatch())
        return QDir::homePath();
    return rest;
}

// The file manager on the folder the parameters name (the home folder when they name none); a web address
// goes to the desktop's opener, which hands it to the browser.
std::optional<Command> fileManagerCommand(const QString &parameters, QString *error)
{
    const QString target = explorerTarget(parameters);
    const bool address = QUrl(target).scheme().size() > 1 && !QFileInfo::exists(target);
    if (!address) {
        if (auto command = platform::os::findDesktopTool(DesktopTool::FileManager)) {
            command->arguments.append(target);
            return command;
        }
    }
    if (auto command = platform::os::desktopOpenCommand(target))
        return command;
    *error = address ? QStringLiteral(
                           "This desktop has no program that opens folders and links (looked for: xdg-open, gio).")
                     : platform::os::noDesktopToolText(DesktopTool::FileManager);
    return std::nullopt;
}

std::optional<Command> toolCommand(DesktopTool tool, const QString &parameters, QString *error)
{
    if (tool == DesktopTool::FileManager)
        return fileManagerCommand(parameters, error);
    auto command = platform::os::findDesktopTool(tool);
    if (!command) {
        *error = platform::os::noDesktopToolText(tool);
        return std::nullopt;
    }
    command->arguments += platform::os::splitArguments(parameters);
    return command;
}

// What starting the add-in means on this desktop; nullopt with the reason when it cannot start.
std::optional<Command> addInCommand(const QString &program, const QString &parameters, QString *error)
{
    if (isExplorer(program))
        return fileManagerCommand(parameters, error);
    if (const auto tool = windowsProgramTool(program))
        return toolCommand(*tool, parameters, error);
    const QString path = platform::os::findProgram(program);
    if (!path.isEmpty())
        return Command{path, platform::os::splitArguments(parameters)};
    // A shortcut or document chosen as the add-in opens with the program the desktop keeps for it.
    if (QFileInfo(program).isFile()) {
        if (auto command = platform::os::desktopOpenCommand(QFileInfo(program).absoluteFilePath()))
            return command;
    }
    *error = QStringLiteral("The program '%1' was not found.").arg(program);
    return std::nullopt;
}

void showAddInFailure(const QString &program, const QString &description)
{
    MessageBox::show(QLatin1String("Unable to run add-in program (") + program + QLatin1String(") at this time.") +
                         kCrLf2 + QLatin1String("ERROR = ") + description + kCrLf2 +
                         QLatin1String("Please check Add-In settings under Tools > Options and try again."),
                     MessageBox::Exclamation);
}

DesktopTool settingsPanelTool(int applet)
{
    switch (applet) {
    case 0:
        return DesktopTool::SoundSettings;
    case 13:
        return DesktopTool::DisplaySettings;
    case 23:
        return DesktopTool::NetworkSettings;
    case 33:
        return DesktopTool::DateTimeSettings;
    case 43:
        return DesktopTool::TimeZoneSettings;
    default:
        return DesktopTool::SettingsPanel;
    }
}

bool isTollFree(const QString &number)
{
    static const QStringList areaCodes = {QStringLiteral("800"), QStringLiteral("888"), QStringLiteral("877"),
                                          QStringLiteral("866"), QStringLiteral("855")};
    return areaCodes.contains(number.left(3));
}

// The dial string as a telephone dials it: digits and dialling signs, without the blanks, dashes, dots and
// parentheses that only lay it out. Empty when it holds anything else, so that no other text reaches the
// tel: link.
QString dialableDigits(const QString &dial)
{
    QString digits;
    bool anyDigit = false;
    for (const QChar c : dial) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += c;
            anyDigit = true;
        } else if (c == QLatin1Char('*') || c == QLatin1Char('#') || (c == QLatin1Char('+') && digits.isEmpty())) {
            digits += c;
        } else if (!QStringLiteral(" -.()").contains(c)) {
            return {};
        }
    }
    return anyDigit ? digits : QString();
}

enum class DialResult { Placed, NoCallManager, Invalid, Unknown };

QString dialFailureReason(DialResult result);
void showDialFailure(const QString &number, DialResult result);

DialResult requestCall(const QString &dial, const QString &number)
{
    const QString digits = dialableDigits(dial);
    if (digits.isEmpty())
        return DialResult::Invalid;
    if (platform::os::defaultSchemeHandler(QStringLiteral("tel")).isEmpty())
        return DialResult::NoCallManager;
    const QString url = QLatin1String("tel:") + QString::fromLatin1(QUrl::toPercentEncoding(digits, "+*"));
    const auto command = platform::os::desktopOpenCommand(url);
    if (!command)
        return DialResult::NoCallManager;
    // The desktop's opener finds no program for the call only as it ends.
    return platform::os::startWatched(*command,
                                      [number](const QString &) { showDialFailure(number, DialResult::NoCallManager); })
               ? DialResult::Placed
               : DialResult::Unknown;
}

QString dialFailureReason(DialResult result)
{
    switch (result) {
    case DialResult::NoCallManager:
        return QStringLiteral("a call-manager is unavailable.");
    case DialResult::Invalid:
        return QStringLiteral("the phone number is invalid.");
    default:
        return QStringLiteral("of an unknown problem.");
    }
}

void showDialFailure(const QString &number, DialResult result)
{
    MessageBox::show(QLatin1String("Unable to dial ") + telephoneLayout(number) + QLatin1String(" because ") +
                         dialFailureReason(result),
                     MessageBox::Exclamation);
}

bool isDesktopOpener(const QString &program)
{
    const QString name = QFileInfo(program).fileName();
    return name == QLatin1String("xdg-open") || name == QLatin1String("gio");
}

} // namespace

void Close_Window_By_Title(const QString &title)
{
    platform::os::postCloseRequest(title);
}

QString addInCaption()
{
    return QLatin1String("&Add-In: ") +
           core::Escape_Ampersands(Read_Setting(QStringLiteral("Add-In"), QStringLiteral("CurrentName")));
}

void Set_AddIn_Caption()
{
    core::mainWindow().setAddInMenuCaption(addInCaption());
}

void Run_AddIn(std::optional<int> number, std::optional<QString> parameters)
{
    const QLatin1String section("Add-In");
    if (!number) {
        const QString stored = Read_Setting(section, QStringLiteral("CurrentNumber"));
        bool ok = false;
        number = stored.trimmed().toInt(&ok);
        if (!ok) {
            showAddInFailure(QString(), QStringLiteral("The stored add-in number '%1' is not a number.").arg(stored));
            return;
        }
    }
    if (!parameters) {
        const QString stored = Read_Setting(section, QStringLiteral("Program%1Params").arg(*number));
        parameters = stored == QLatin1String("-1") ? QString() : stored;
    }

    // The first four are the desktop's own tools, named plainly.
    static const DesktopTool desktopAddIns[] = {DesktopTool::FileManager, DesktopTool::WordProcessor,
                                                DesktopTool::TextEditor, DesktopTool::Calculator};
    QString program = core::desktopAddInName(*number);
    QString error;
    std::optional<Command> command;
    if (!program.isEmpty()) {
        command = toolCommand(desktopAddIns[*number], *parameters, &error);
    } else {
        if (*number == 4)
            program = Read_Setting(section, QStringLiteral("CurrentProgram"));
        // No program chosen: nothing to open and nothing to report.
        if (program == QLatin1String("-1") || program.trimmed().isEmpty())
            return;
        command = addInCommand(program, *parameters, &error);
    }
    if (!command) {
        showAddInFailure(program, error);
        return;
    }
    // A folder, link or document handed to the desktop's opener fails only as the opener ends.
    bool started = false;
    if (isDesktopOpener(command->program)) {
        const QString target = command->arguments.value(command->arguments.size() - 1);
        started = platform::os::startWatched(
            *command,
            [program, target](const QString &reason) {
                showAddInFailure(program, QStringLiteral("The desktop could not open '%1': %2.").arg(target, reason));
            },
            &error);
    } else {
        started = platform::os::startProgram(*command, &error);
    }
    if (!started)
        showAddInFailure(program, error);
}

bool Run_Control_Panel(int applet)
{
    const DesktopTool tool = settingsPanelTool(applet);
    QString error;
    const std::optional<Command> command = platform::os::findDesktopTool(tool);
    if (!command) {
        MessageBox::show(platform::os::noDesktopToolText(tool), MessageBox::Information);
        return false;
    }
    const bool started = platform::os::startProgram(*command, &error);
    if (!started)
        MessageBox::show(QLatin1String("Unable to open the desktop's ") + platform::os::desktopToolName(tool) +
                             QLatin1String(" (") +
                             (QStringList{command->program} + command->arguments).join(QLatin1Char(' ')) +
                             QLatin1String(") at this time.") + kCrLf2 + QLatin1String("ERROR = ") + error,
                         MessageBox::Exclamation);
    return started;
}

void Dial_Phone(const QString &number)
{
    if (number.isEmpty())
        return;
    const QString dial = isTollFree(number) ? QLatin1Char('1') + number : number;

    if (Read_Setting(QStringLiteral("Alerts"), QStringLiteral("TollCall")) == QLatin1String("1")) {
        const QString warning =
            QLatin1String("Please note that the number your computer modem is about to dial") + kCrLf2 +
            QLatin1Char('\t') + telephoneLayout(number) + kCrLf2 +
            QLatin1String("may be a toll call from your calling area for which you may incur per-minute charges on "
                          "your phone bill.  Also, be aware that if you are using dial-up Internet access, placing "
                          "this call may cause any current dial-up Internet connection to be dropped.") +
            kCrLf2 +
            QLatin1String("NOTES:  To configure your modem to dial voice calls such as this, be sure (1) to plug an "
                          "analog phone into the 'Phone' (output) jack of your modem and (2) to properly configure "
                          "both your modem's port and area code dialing rules in the telephone program your "
                          "desktop opens for calls (chosen in the desktop's Default Applications settings).") +
            kCrLf2 + QLatin1String("Are you sure you would like to proceed with placing this call?");
        if (MessageBox::show(warning, MessageBox::Information, MessageBox::YesNo,
                             QStringLiteral("Potential Charges Incurred in Placing This Call"), 2) != MessageBox::Yes)
            return;
        if (MessageBox::show(QStringLiteral("Would you like to see the warning about potential toll calls again in "
                                            "the future when you use your modem to place phone calls (Recommended)?"),
                             MessageBox::Information, MessageBox::YesNo) == MessageBox::No)
            core::Write_Setting(QStringLiteral("Alerts"), QStringLiteral("TollCall"), QStringLiteral("0"));
    }

    const DialResult result = requestCall(dial, number);
    if (result != DialResult::Placed)
        showDialFailure(number, result);
}

QString telephoneLayout(const QString &number)
{
    const QString mask = QStringLiteral("(@@@) @@@-@@@@");
    QString out;
    int next = number.size() - 1;
    for (int i = mask.size() - 1; i >= 0; --i) {
        if (mask.at(i) == QLatin1Char('@'))
            out.prepend(next >= 0 ? number.at(next--) : QLatin1Char(' '));
        else
            out.prepend(mask.at(i));
    }
    // Characters beyond the mask's places stand in front of it.
    return number.left(next + 1) + out;
}

} // namespace vtx::output
