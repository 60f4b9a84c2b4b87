/*
 * Registers a file type by writing a MIME package and then a desktop entry into the user's data
 * folder, and supplies the quoting, escaping and whole-file writing this needs. Text for an Exec
 * key passes through desktopExecArgument first and desktopStringValue second; the other order
 * would break the quoting. The desktop's database tools run only once both files are in place and
 * the refresh flag is on.
 */
#include "platform/app/FileTypeRegistration.h"
#include "platform/os/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace vtx::platform {

namespace {

bool g_refresh = false;

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &content, QString *error)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QStringLiteral("Cannot create the folder of %1.").arg(path);
        return false;
    }
    QSaveFile f(path);
    // A short write counts as a failure like any other. Until the commit the content sits in a
    // temporary file, which QSaveFile discards on a failed return, so an existing file at the path
    // stays as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size() || !os::commitWhole(f)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

// A desktop entry's string values take \s \n \t \r \\ as escapes.
QString desktopStringValue(const QString &value)
{
    QString out;
    // A single pass over the input, so the backslashes added here are not escaped again.
    for (QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out;
}

namespace {

void runTool(const QString &name, const QString &folder)
{
    // A desktop without the tool is passed over silently. The tool runs detached: nothing waits
    // for it or learns its result.
    const QString tool = QStandardPaths::findExecutable(name);
    if (!tool.isEmpty())
        QProcess::startDetached(tool, {folder});
}

} // namespace

QString mimePackagePath(const QString &id)
{
    return dataHome() + QLatin1String("/mime/packages/") + id + QLatin1String(".xml");
}

QString desktopEntryPath(const QString &id)
{
    return dataHome() + QLatin1String("/applications/") + id + QLatin1String(".desktop");
}

QString desktopExecArgument(const QString &argument)
{
    // The Exec quoting rule first, then "%" for field codes; the string escapes are applied to the whole
    // value when it is written.
    QString quoted = QStringLiteral("\"");
    // For example a$b% becomes "a\$b%%", the outer quotes included.
    for (QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

bool registerFileType(const FileTypeRegistration &r, QString *error)
{
    QByteArray xml;
    // The writer escapes markup characters in the type, comment and pattern, so they can be passed
    // as they are.
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("mime-info"));
    w.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    w.writeStartElement(QStringLiteral("mime-type"));
    w.writeAttribute(QStringLiteral("type"), r.mimeType);
    w.writeTextElement(QStringLiteral("comment"), r.comment);
    w.writeEmptyElement(QStringLiteral("glob"));
    w.writeAttribute(QStringLiteral("pattern"), r.globPattern);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    // If this fails, no desktop entry is written. If the entry fails later, the package stays
    // behind, and calling again replaces it.
    if (!writeFileAtomically(mimePackagePath(r.id), xml, error))
        return false;

    // The file goes after "--", where the program stops looking for its switches: a path full of
    // slashes would otherwise be read for switches such as "/c".
    const QString exec = desktopExecArgument(r.program) + QLatin1String(" -- %f");
    // The "%f" was added outside the quoting, so its percent sign stays single and works as a
    // field code. The MIME type goes in unescaped, unlike the other values.
    const QString entry = QLatin1String("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=") +
                          desktopStringValue(r.applicationName) + QLatin1String("\nComment=") +
                          desktopStringValue(r.comment) + QLatin1String("\nExec=") + desktopStringValue(exec) +
                          QLatin1String("\nMimeType=") + r.mimeType +
                          QLatin1String(";\nTerminal=false\nNoDisplay=true\n");
    if (!writeFileAtomically(desktopEntryPath(r.id), entry.toUtf8(), error))
        return false;

    // Starting the tools does not affect the result: true means only that both files were written.
    if (g_refresh) {
        runTool(QStringLiteral("update-mime-database"), dataHome() + QLatin1String("/mime"));
        runTool(QStringLiteral("update-desktop-database"), dataHome() + QLatin1String("/applications"));
    }
    return true;
}

void setRefreshDesktopDatabases(bool on)
{
    g_refresh = on;
}

} // namespace vtx::platform
