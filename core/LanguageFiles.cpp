/*
 * Picks the dictionary or thesaurus file and its locale, language number and title.
 * chooseLanguageFile first fills in the American English default, then replaces it only after
 * isBareFileName accepts the row's name and the file is found in g_LanguagePath, so each early
 * return hands out a complete result.
 */
#include "core/LanguageFiles.h"

#include "core/globals.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace vtx::core {

bool isBareFileName(const QString &name)
{
    // Two dots are refused anywhere, so "a..b" fails as well as "..", while a single dot inside a
    // name passes.
    if (name.isEmpty() || name.size() > 100 || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString languageFileLocale(const QString &fileName)
{
    static const QHash<QString, QString> locales = {{QStringLiteral("us"), QStringLiteral("en_US")},
                                                    {QStringLiteral("uk"), QStringLiteral("en_GB")},
                                                    {QStringLiteral("es"), QStringLiteral("es_ES")}};
    // Takes what follows the last underscore, "uk" in "dictionary_main_uk"; a name without one
    // counts whole. An unknown part gives an empty text, which chooseLanguageFile replaces.
    return locales.value(fileName.section(QLatin1Char('_'), -1).toLower());
}

LanguageFile chooseLanguageFile(bool thesaurus, const std::optional<LanguageFileRow> &row)
{
    const QString extension = thesaurus ? QStringLiteral(".the") : QStringLiteral(".dct");
    const QString kind = thesaurus ? QStringLiteral("Thesaurus: ") : QStringLiteral("Spelling: ");
    const QDir folder(g_LanguagePath);
    LanguageFile chosen;
    chosen.path = folder.filePath((thesaurus ? QStringLiteral("thesaurus_us") : QStringLiteral("dictionary_main_us")) +
                                  extension);
    chosen.locale = QStringLiteral("en_US");
    chosen.title = kind + QStringLiteral("American English");
    if (!row || !isBareFileName(row->fileName))
        return chosen;
    const QString path = folder.filePath(row->fileName + extension);
    // The file must be a plain file of the language folder itself, not reached through a link elsewhere.
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() ||
        QFileInfo(info.absolutePath()).canonicalFilePath() != QFileInfo(folder.absolutePath()).canonicalFilePath())
        return chosen;
    chosen.path = path;
    const QString base = row->baseLanguage.trimmed().toUpper();
    chosen.language = base == QLatin1String("EN") ? 1 : base == QLatin1String("ES") ? 2 : 0;
    // The name decides the locale before the base language does: a name ending in "_uk" with "ES"
    // gives en_GB and language 2.
    chosen.locale = languageFileLocale(row->fileName);
    if (chosen.locale.isEmpty())
        chosen.locale = chosen.language == 2 ? QStringLiteral("es_ES") : QStringLiteral("en_US");
    chosen.title = kind + row->name;
    return chosen;
}

} // namespace vtx::core
