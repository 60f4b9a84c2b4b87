// The dictionary and thesaurus files named by the datafile: bare names inside the language folder only.
#include "core/LanguageFiles.h"

#include "core/globals.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vtx::core;

// Builds a language folder with one dictionary and one thesaurus, and a file outside it. A name
// that is not accepted gives the American English file, with its title and locale, though no such
// file exists here: the fallback does not depend on finding it.
TEST(LanguageFiles, TakesOnlyBareNamesOfFilesInTheLanguageFolder)
{
    QTemporaryDir root;
    const QString language = root.path() + QLatin1String("/Language");
    QDir().mkpath(language);
    vtx::test::writeFile(language + QLatin1String("/dictionary_main_uk.dct"), "x");
    vtx::test::writeFile(language + QLatin1String("/thesaurus_es.the"), "x");
    vtx::test::writeFile(root.path() + QLatin1String("/outside.dct"), "x");
    // The bare name "linked" has a file behind it, so only following the link shows that it leaves
    // the folder.
    QFile::link(root.path() + QLatin1String("/outside.dct"), language + QLatin1String("/linked.dct"));
    // The path is shared by the whole test program and is put back at the end for later tests.
    const QString saved = g_LanguagePath;
    g_LanguagePath = language;

    // `file` is the name as the datafile gives it, without extension; `path` is what must follow
    // the language folder. The language code is 1 in the English cases and 2 in the Spanish one.
    const struct {
        bool thesaurus;
        const char *file;
        const char *base;
        const char *path;
        const char *locale;
        int languageCode;
        const char *title;
    } cases[] = {
        {false, "dictionary_main_uk", "EN", "/dictionary_main_uk.dct", "en_GB", 1, "Spelling: Row Name"},
        {true, "thesaurus_es", "ES", "/thesaurus_es.the", "es_ES", 2, "Thesaurus: Row Name"},
        {false, "dictionary_main_xx", "EN", "/dictionary_main_us.dct", "en_US", 1, "Spelling: American English"},
        {false, "../outside", "EN", "/dictionary_main_us.dct", "en_US", 1, "Spelling: American English"},
        {false, "linked", "EN", "/dictionary_main_us.dct", "en_US", 1, "Spelling: American English"},
        {true, "/etc/passwd", "EN", "/thesaurus_us.the", "en_US", 1, "Thesaurus: American English"},
        {false, "..\\..\\outside", "EN", "/dictionary_main_us.dct", "en_US", 1, "Spelling: American English"},
    };
    for (const auto &c : cases) {
        const LanguageFile f = chooseLanguageFile(
            c.thesaurus, LanguageFileRow{QStringLiteral("Row Name"), QLatin1String(c.file), QLatin1String(c.base)});
        EXPECT_EQ(f.path, language + QLatin1String(c.path)) << c.file;
        EXPECT_EQ(f.locale, QLatin1String(c.locale)) << c.file;
        EXPECT_EQ(f.language, c.languageCode) << c.file;
        EXPECT_EQ(f.title, QLatin1String(c.title)) << c.file;
    }
    // No row in the datafile at all leads to the same fallback.
    const LanguageFile none = chooseLanguageFile(false, std::nullopt);
    EXPECT_EQ(none.path, language + QLatin1String("/dictionary_main_us.dct"));
    EXPECT_EQ(none.title, QStringLiteral("Spelling: American English"));
    g_LanguagePath = saved;
}
