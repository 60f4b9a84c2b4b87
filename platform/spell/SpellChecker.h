#pragma once
// Spelling through Hunspell and synonyms through MyThes, with the en_US dictionaries of the
// hunspell-en-us and mythes-en-us packages.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Hunspell;
class MyThes;

namespace vtx::platform::spell {

// The folder of a dictionary file, looked up in the data folders where the packages install them
// (".../hunspell", ".../mythes"); empty when the file is not installed.
QString findDictionaryFile(const QString &subfolder, const QString &fileName);

struct SpellOptions {
    bool ignoreNumbers = true;    // words with a digit in them are not checked
    bool ignoreUpperCase = true;  // WORDS IN CAPITALS are not checked
    bool ignoreMixedCase = false; // words with a capital after a small letter ("iPod") are not checked
    bool alwaysSuggest = true;    // the spelling window lists suggestions without being asked
};

struct WordRange {
    int start = 0;
    int length = 0;
    bool operator==(const WordRange &) const = default;
};

class SpellChecker {
public:
    explicit SpellChecker(const QString &language = QStringLiteral("en_US"));
    ~SpellChecker();
    SpellChecker(const SpellChecker &) = delete;
    SpellChecker &operator=(const SpellChecker &) = delete;

    bool isLoaded() const { return m_hunspell != nullptr; }
    void setOptions(const SpellOptions &options) { m_options = options; }
    const SpellOptions &options() const { return m_options; }

    // True for a correct word and for a word the options exclude from checking.
    bool isCorrect(const QString &word) const;
    QStringList suggestions(const QString &word) const;
    // Words accepted for the rest of this checker's life ("Ignore All").
    void ignoreAlways(const QString &word);
    // A word of the user's own dictionary: correct from now on.
    void addWord(const QString &word);

    // The next word at or after `from` that is not correct.
    std::optional<WordRange> nextMisspelling(const QString &text, int from) const;
    // The words of a text, as the checker splits them.
    static QList<WordRange> words(const QString &text);

private:
    bool excluded(const QString &word) const;
    std::string encode(const QString &s) const;
    QString decode(const std::string &s) const;

    // One loaded dictionary per language for the whole run: loading one takes far longer than a window.
    std::shared_ptr<Hunspell> m_hunspell;
    bool m_utf8 = true;
    SpellOptions m_options;
    QStringList m_ignored;
};

struct Meaning {
    QString definition; // part of speech and the leading synonym, e.g. "(adj) happy"
    QStringList synonyms;
};

class Thesaurus {
public:
    explicit Thesaurus(const QString &language = QStringLiteral("en_US"));
    ~Thesaurus();
    Thesaurus(const Thesaurus &) = delete;
    Thesaurus &operator=(const Thesaurus &) = delete;

    bool isLoaded() const { return m_thes != nullptr; }
    // The meanings of a word; a word in capitals or with a capital initial is also looked up in small letters.
    QList<Meaning> lookUp(const QString &word) const;

private:
    QList<Meaning> lookUpExact(const QString &word) const;

    std::shared_ptr<MyThes> m_thes;
    bool m_utf8 = true;
};

} // namespace vtx::platform::spell
