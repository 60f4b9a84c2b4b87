#include "platform/shell/Wallpaper.h"

#include "platform/os/Process.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QUrl>

namespace vtx::platform::shell {

namespace {

// The desktops whose wallpaper lives in a GSettings schema, and how that schema names the picture.
struct Desktop {
    QString schema;
    QString pictureKey;
    bool pictureAsUri;
    bool hasDarkPicture;
};

std::optional<Desktop> currentDesktop()
{
    const QStringList names = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &n : names) {
        const QString name = n.trimmed().toLower();
        if (name == QLatin1String("gnome") || name == QLatin1String("unity") || name == QLatin1String("budgie"))
            return Desktop{QStringLiteral("org.gnome.desktop.background"), QStringLiteral("picture-uri"), true, true};
        if (name == QLatin1String("x-cinnamon") || name == QLatin1String("cinnamon"))
            return Desktop{QStringLiteral("org.cinnamon.desktop.background"), QStringLiteral("picture-uri"), true,
                           false};
        if (name == QLatin1String("mate"))
            return Desktop{QStringLiteral("org.mate.background"), QStringLiteral("picture-filename"), false, false};
    }
    return std::nullopt;
}

// A text as a GSettings string value.
QString quoted(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// A GSettings string value as the tool prints it, back to its text.
QString unquoted(const QString &printed)
{
    if (printed.size() < 2 || printed.front() != printed.back() ||
        (printed.front() != QLatin1Char('\'') && printed.front() != QLatin1Char('"')))
        return printed;
    QString text;
    const QStringView inner = QStringView(printed).mid(1, printed.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] == QLatin1Char('\\') && i + 1 < inner.size())
            ++i;
        text += inner[i];
    }
    return text;
}

const QString kTool = QStringLiteral("gsettings");

bool writable(const Desktop &d, const QString &key)
{
    const auto answer = os::runForOutput(kTool, {QStringLiteral("writable"), d.schema, key});
    return answer && answer->trimmed() == QLatin1String("true");
}

bool set(const Desktop &d, const QString &key, const QString &value)
{
    const QString path = os::findProgram(kTool);
    if (path.isEmpty())
        return false;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(path, {QStringLiteral("set"), d.schema, key, quoted(value)});
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    // Without the desktop's settings service, or with no settings store at all, the tool takes the value
    // and still ends well; only a fresh read shows whether the desktop kept it.
    const QString said = QString::fromLocal8Bit(process.readAllStandardError());
    if (said.contains(QLatin1String("failed to commit")) || said.contains(QLatin1String("will not be saved")))
        return false;
    const auto kept = os::runForOutput(kTool, {QStringLiteral("get"), d.schema, key});
    return kept && unquoted(kept->trimmed()) == value;
}

// The desktop we can change, or false with the reason why there is none.
std::optional<Desktop> changeableDesktop(QString *reason)
{
    const auto desktop = currentDesktop();
    if (!desktop) {
        if (reason)
            *reason = QStringLiteral("This desktop has no wallpaper setting that the program can change.");
        return std::nullopt;
    }
    if (os::findProgram(kTool).isEmpty()) {
        if (reason)
            *reason = QStringLiteral("The desktop's settings tool (gsettings) is not installed.");
        return std::nullopt;
    }
    if (!writable(*desktop, desktop->pictureKey) || !writable(*desktop, QStringLiteral("picture-options"))) {
        if (reason)
            *reason = QStringLiteral("The desktop's wallpaper setting cannot be changed.");
        return std::nullopt;
    }
    return desktop;
}

bool refused(QString *reason)
{
    if (reason)
        *reason = QStringLiteral("The desktop did not keep the new wallpaper setting (is its settings service "
                                 "running?).");
    return false;
}

// ---- Xfce: the desktop keeps a backdrop for each monitor and workspace in its settings channel ----

bool onXfce()
{
    const QStringList names = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &n : names)
        if (n.trimmed().compare(QLatin1String("xfce"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

const QString kXfconf = QStringLiteral("xfconf-query");
const QString kXfceChannel = QStringLiteral("xfce4-desktop");
const QString kPictureEnd = QStringLiteral("/last-image");
const QString kStyleEnd = QStringLiteral("/image-style");
// The picture's style: 0 none, 1 centred.
const QString kNoPicture = QStringLiteral("0");
const QString kCentred = QStringLiteral("1");

// File names beyond ASCII pass the tool's own reading of its arguments.
std::optional<QString> xfconf(const QStringList &arguments)
{
    return os::runForOutput(kXfconf, QStringList{QStringLiteral("-c"), kXfceChannel} + arguments, 5000, "C.UTF-8");
}

// The backdrops the desktop keeps (each a monitor's on a workspace), as the folders of their settings; false
// when its settings service does not answer. A desktop that has never shown one gets one for each screen.
std::optional<QStringList> xfceBackdrops()
{
    const std::optional<QString> listed = xfconf({QStringLiteral("-l")});
    if (!listed)
        return std::nullopt;
    QStringList backdrops;
    for (const QString &line : listed->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString property = line.trimmed();
        if (property.startsWith(QLatin1String("/backdrop/")) &&
            (property.endsWith(kPictureEnd) || property.endsWith(kStyleEnd))) {
            const QString backdrop = property.left(property.lastIndexOf(QLatin1Char('/')));
            if (!backdrops.contains(backdrop))
                backdrops << backdrop;
        }
    }
    if (backdrops.isEmpty())
        for (const QScreen *screen : QGuiApplication::screens())
            backdrops << QStringLiteral("/backdrop/screen0/monitor%1/workspace0").arg(screen->name());
    return backdrops;
}

// Sets one setting, made where it is not there yet, and reads it back: a store that forgets is found out.
bool xfceSet(const QString &property, const QString &type, const QString &value)
{
    if (!xfconf({QStringLiteral("-p"), property, QStringLiteral("-n"), QStringLiteral("-t"), type, QStringLiteral("-s"),
                 value}))
        return false;
    std::optional<QString> kept = xfconf({QStringLiteral("-p"), property});
    if (kept && kept->endsWith(QLatin1Char('\n')))
        kept->chop(1);
    return kept && *kept == value;
}

std::optional<QStringList> changeableXfceBackdrops(QString *reason)
{
    if (os::findProgram(kXfconf).isEmpty()) {
        if (reason)
            *reason = QStringLiteral("The desktop's settings tool (xfconf-query) is not installed.");
        return std::nullopt;
    }
    std::optional<QStringList> backdrops = xfceBackdrops();
    if (!backdrops || backdrops->isEmpty()) {
        refused(reason);
        return std::nullopt;
    }
    return backdrops;
}

bool setXfceWallpaper(const QString &imagePath, QString *reason)
{
    const std::optional<QStringList> backdrops = changeableXfceBackdrops(reason);
    if (!backdrops)
        return false;
    for (const QString &backdrop : *backdrops)
        if (!xfceSet(backdrop + kStyleEnd, QStringLiteral("int"), kCentred) ||
            !xfceSet(backdrop + kPictureEnd, QStringLiteral("string"), imagePath))
            return refused(reason);
    return true;
}

bool clearXfceWallpaper(QString *reason)
{
    const std::optional<QStringList> backdrops = changeableXfceBackdrops(reason);
    if (!backdrops)
        return false;
    for (const QString &backdrop : *backdrops)
        if (!xfceSet(backdrop + kStyleEnd, QStringLiteral("int"), kNoPicture))
            return refused(reason);
    return true;
}

} // namespace

bool setDesktopWallpaper(const QString &imagePath, QString *reason)
{
    if (onXfce())
        return setXfceWallpaper(imagePath, reason);
    const auto desktop = changeableDesktop(reason);
    if (!desktop)
        return false;
    const QString picture =
        desktop->pictureAsUri ? QUrl::fromLocalFile(imagePath).toString(QUrl::FullyEncoded) : imagePath;
    if (!set(*desktop, QStringLiteral("picture-options"), QStringLiteral("centered")) ||
        !set(*desktop, desktop->pictureKey, picture))
        return refused(reason);
    // Newer GNOME shows a second picture in its dark style; both must change or the old one stays.
    if (desktop->hasDarkPicture && writable(*desktop, QStringLiteral("picture-uri-dark")) &&
        !set(*desktop, QStringLiteral("picture-uri-dark"), picture))
        return refused(reason);
    return true;
}

bool clearDesktopWallpaper(QString *reason)
{
    if (onXfce())
        return clearXfceWallpaper(reason);
    const auto desktop = changeableDesktop(reason);
    if (!desktop)
        return false;
    if (!set(*desktop, QStringLiteral("picture-options"), QStringLiteral("none")))
        return refused(reason);
    return true;
}

} // namespace vtx::platform::shell
