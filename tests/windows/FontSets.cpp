/*
 * Defines the font sets and turns one of them into a fontconfig file that shows a program only
 * that set's folders. The larger sets take over the families of the smaller ones, so a change to
 * the DejaVu list reaches all of them. For each family fc-list is asked where its files lie; if
 * any family is not found, nothing is written and the caller gets an empty path. Otherwise the
 * file is put together in a fixed order: the machine's rules, a reset of the font folders, the
 * set's own folders, an optional sans-serif preference and a private cache.
 */
#include "windows/FontSets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

namespace vtx::test {

// Built on the first call and kept for the whole run, so the returned reference stays valid; the
// other sets work the same way.
const FontSet &dejaVuFonts()
{
    static const FontSet set{"DejaVu",
                             "fonts-dejavu-core and fonts-dejavu-extra",
                             {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Condensed")},
                             {}};
    return set;
}

const FontSet &liberationFonts()
{
    // Five families: the two of DejaVu, then the three added here.
    static const FontSet set{"DejaVuAndLiberation", "fonts-liberation2",
                             dejaVuFonts().families + QStringList{QStringLiteral("Liberation Sans"),
                                                                  QStringLiteral("Liberation Serif"),
                                                                  QStringLiteral("Liberation Mono")},
                             {}};
    return set;
}

const FontSet &urwFonts()
{
    static const FontSet set{"DejaVuAndURW", "fonts-urw-base35",
                             dejaVuFonts().families + QStringList{QStringLiteral("Nimbus Sans"),
                                                                  QStringLiteral("Nimbus Roman"),
                                                                  QStringLiteral("Nimbus Mono PS")},
                             {}};
    return set;
}

const FontSet &cjkFallbackFonts()
{
    static const FontSet set{"DejaVuLiberationAndDroid", "fonts-droid-fallback",
                             liberationFonts().families + QStringList{QStringLiteral("Droid Sans Fallback")},
                             {}};
    return set;
}

const FontSet &notoFonts()
{
    // The only set with its last field filled, which makes writeFontConfig add the sans-serif
    // preference.
    static const FontSet set{"DejaVuLiberationAndNoto", "fonts-noto-core",
                             liberationFonts().families + QStringList{QStringLiteral("Noto Sans")},
                             QStringLiteral("Noto Sans")};
    return set;
}

namespace {

// The folders of a family's installed files, as the machine's fontconfig lists them.
QStringList familyFolders(const QString &family)
{
    QProcess list;
    // The doubled backslash hands fc-list a backslash and an "n", which it prints as a line break
    // after each file.
    list.start(QStringLiteral("fc-list"), {QStringLiteral("--format=%{file}\\n"), family});
    // A missing fc-list, a run of over 60 seconds or an error code gives the same empty list as a
    // family that is not installed.
    if (!list.waitForFinished(60000) || list.exitCode() != 0)
        return {};
    // A family's files often share a folder, so a set keeps each folder once; its order is not
    // fixed.
    QSet<QString> folders;
    for (const QString &file : QString::fromLocal8Bit(list.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!file.isEmpty())
            folders.insert(QFileInfo(file).absolutePath());
    return folders.values();
}

// Paths and names go into XML, where a bare "&" or "<" would break the file: "/a&b" is written as
// "/a&amp;b".
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

QString writeFontConfig(const FontSet &set, const QString &folder, QString *missing)
{
    QStringList folders;
    QStringList absent;
    for (const QString &family : set.families) {
        const QStringList found = familyFolders(family);
        if (found.isEmpty())
            absent << family;
        // Two families may lie in the same folder, which is then listed once.
        for (const QString &f : found)
            if (!folders.contains(f))
                folders << f;
    }
    // Judged after the loop, so that the message names all the absent families and not just the
    // first. The caller may pass null for it.
    if (!absent.isEmpty()) {
        if (missing)
            *missing = QStringLiteral("%1 not installed (%2)")
                           .arg(absent.join(QLatin1String(", ")), QLatin1String(set.packages));
        return {};
    }
    // The machine's rules first, then its font folders set aside for the set's own.
    QString machine = qEnvironmentVariable("FONTCONFIG_FILE");
    // An unset or relative path falls back to the system's usual file.
    if (machine.isEmpty() || !QFileInfo(machine).isAbsolute())
        machine = QStringLiteral("/etc/fonts/fonts.conf");
    // The reset drops the folders gathered so far, so it must stand after the include and before
    // the set's own folders; placed after those, it would drop them too.
    QString config =
        QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                       "<fontconfig>\n  <include ignore_missing=\"yes\">%1</include>\n  <reset-dirs/>\n")
            .arg(escaped(machine));
    for (const QString &f : folders)
        config += QStringLiteral("  <dir>%1</dir>\n").arg(escaped(f));
    if (!set.sansSerif.isEmpty())
        config += QStringLiteral("  <alias binding=\"strong\">\n    <family>sans-serif</family>\n"
                                 "    <prefer><family>%1</family></prefer>\n  </alias>\n")
                      .arg(escaped(set.sansSerif));
    // Also creates the folder itself if need be, which the file opened below relies on.
    QDir(folder).mkpath(QStringLiteral("fontcache"));
    config +=
        QStringLiteral("  <cachedir>%1</cachedir>\n</fontconfig>\n").arg(escaped(folder + QLatin1String("/fontcache")));
    QFile file(folder + QLatin1String("/fonts.conf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0)
        return {};
    return file.fileName();
}

} // namespace vtx::test
