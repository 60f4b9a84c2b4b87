// No text a user reads names a Windows program or place: every string literal of the program's sources
// (captions, tool tips, messages, the sample datafiles' texts) is searched for the names of Windows places.
// Settings keys and datafile table names that only the program reads, and file formats named by their
// makers, are the only exceptions.

#include "support/TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The literals of a line of C++ source, escapes left as written.
QStringList literals(const QString &line)
{
    QStringList found;
    qsizetype i = 0;
    while ((i = line.indexOf(QLatin1Char('"'), i)) >= 0) {
        // A character literal '"' is no string.
        if (i > 0 && line.at(i - 1) == QLatin1Char('\'')) {
            ++i;
            continue;
        }
        QString text;
        qsizetype j = i + 1;
        for (; j < line.size() && line.at(j) != QLatin1Char('"'); ++j) {
            if (line.at(j) == QLatin1Char('\\') && j + 1 < line.size())
                text += line.at(j++);
            text += line.at(j);
        }
        found << text;
        i = j + 1;
    }
    return found;
}

// The Windows places a text may name, as a user would read them.
const QRegularExpression &windowsPlace()
{
    static const QRegularExpression re(
        QStringLiteral("\\bWindows\\b|\\bMicrosoft\\b|\\bRegistry\\b|Control Panel|\\bExplorer\\b|Start [Mm]enu"));
    return re;
}

// What names a Windows word without naming a Windows place to the user.
bool isExcepted(const QString &text)
{
    // Settings sections and keys, and a datafile table, which only the program reads.
    if (text == QLatin1String("Windows") || text.startsWith(QLatin1String("AppEvents\\")) ||
        text == QLatin1String("Tolvar Registry"))
        return true;
    // File formats by their makers' names.
    QString rest = text;
    for (const char *format : {"Windows Bitmap", "Microsoft Word", "Microsoft Excel"})
        rest.remove(QLatin1String(format));
    return !windowsPlace().match(rest).hasMatch();
}

} // namespace

TEST(UserTexts, NoTextNamesAWindowsProgramOrPlace)
{
    const QStringList folders = {"core",    "frames",         "history", "mainwindow", "matchups",     "output",
                                 "platform", "polls",         "schedules", "teamproperties", "tray", "tools/sample"};
    QStringList leaks;
    int files = 0;
    for (const QString &folder : folders) {
        QDirIterator it(vtx::test::sourceDir() + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(path);
            ++files;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (qsizetype n = 0; n < lines.size(); ++n) {
                const QString code = lines[n].trimmed();
                if (code.startsWith(QLatin1String("//")) || code.startsWith(QLatin1String("#include")))
                    continue;
                for (const QString &text : literals(lines[n]))
                    if (windowsPlace().match(text).hasMatch() && !isExcepted(text))
                        leaks << QStringLiteral("%1:%2: %3").arg(folder + path.section(folder, -1)).arg(n + 1).arg(text);
            }
        }
    }
    EXPECT_GT(files, 100) << "the sources were not found";
    EXPECT_TRUE(leaks.isEmpty()) << qPrintable(leaks.join(QLatin1Char('\n')));
}

TEST(UserTexts, TheSearchFindsAWindowsPlaceAndLetsKeysAndFileFormatsBe)
{
    const struct {
        const char *line;
        bool leak;
    } cases[] = {
        {R"x(label("NOTE:  Changing this setting affects all Windows applications");)x", true},
        {R"x(QStringLiteral("Run Microsoft System Information (tm)"))x", true},
        {R"x(x = QStringLiteral("From the Start menu, select ") + y + QStringLiteral("Control Panel");)x", true},
        {R"x(tip("Uses Windows Explorer's \"Start Navigation\" sound");)x", true},
        {R"x(Write_Setting(QStringLiteral("Windows"), QStringLiteral("MainXPos"), x);)x", false},
        {R"x(filters << QStringLiteral("Microsoft Word (*.doc)") << QStringLiteral("Windows Bitmap (*.bmp)");)x", false},
        {R"x(Read_Datafile_Registry(QStringLiteral("ALLOWMAPS"));)x", false},
        {R"x(if (c == '"') return QStringLiteral("explorer.exe");)x", false},
    };
    for (const auto &c : cases) {
        bool leak = false;
        for (const QString &text : literals(QString::fromUtf8(c.line)))
            leak = leak || (windowsPlace().match(text).hasMatch() && !isExcepted(text));
        EXPECT_EQ(leak, c.leak) << c.line;
    }
}
