#pragma once
// The spelling dictionary and the thesaurus the notes editor uses, chosen from a row of the weekly
// datafile's dictionary list. A file name from the datafile is taken only as a bare name inside the
// language folder; anything else falls back to American English.

#include <QString>
#include <optional>

namespace vtx::core {

struct LanguageFileRow {
    QString name;         // "Name"
    QString fileName;     // "filename", without extension
    QString baseLanguage; // "Base Language": "EN", "ES" or other
};

struct LanguageFile {
    QString path;   // in the language folder
    QString locale; // the system dictionary the words come from ("en_US")
    int language = 1; // 0 other, 1 English, 2 Spanish
    QString title;    // the dialog's title
};

// True for a plain file name: no folder part, no "..", no drive, no control characters.
bool isBareFileName(const QString &name);
// The system dictionary of a language file by its name's last part ("..._us" American, "..._uk" British,
// "..._es" Spanish); empty when the name says none.
QString languageFileLocale(const QString &fileName);
// The dictionary (".dct") or thesaurus (".the") of a row, or the American English default when there is
// no row, its file name is not bare, or its file is not in g_LanguagePath.
LanguageFile chooseLanguageFile(bool thesaurus, const std::optional<LanguageFileRow> &row);

} // namespace vtx::core
