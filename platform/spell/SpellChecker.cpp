/*
 * Splits text into words and checks them with Hunspell, and looks up synonyms with MyThes,
 * converting between QString and the byte encoding of each dictionary. A search for misspellings
 * cuts the text into ranges, passes over words the options or the ignore list exempt, and puts the
 * rest to Hunspell. Loaded dictionaries are shared by later objects of the same language, while
 * options and ignored words stay with each checker. Where the dictionary files are not found,
 * words pass as correct and lookups come back empty.
 */
#include "platform/spell/SpellChecker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <vector>

#include <hunspell/hunspell.hxx>
#include <mythes.hxx>

namespace vtx::platform::spell {

namespace {

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

// Gives the file's full path: "hunspell" and "en_US.dic" are sought as "hunspell/en_US.dic".
QString findDictionaryFile(const QString &subfolder, const QString &fileName)
{
    const QString relative = subfolder + QLatin1Char('/') + fileName;
    QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
    // The packages install below /usr/share even when a desktop narrows the data folders.
    if (found.isEmpty() && QFileInfo::exists(QLatin1String("/usr/share/") + relative))
        found = QLatin1String("/usr/share/") + relative;
    return found;
}

SpellChecker::SpellChecker(const QString &language)
{
    const QString aff = findDictionaryFile(QStringLiteral("hunspell"), language + QLatin1String(".aff"));
    const QString dic = findDictionaryFile(QStringLiteral("hunspell"), language + QLatin1String(".dic"));
    if (aff.isEmpty() || dic.isEmpty())
        return;
    // The map finds a dictionary by its .dic path and the vector keeps it alive: without the
    // vector the weak pointer would expire with the last checker, and the next one would load the
    // files again.
    static QHash<QString, std::weak_ptr<Hunspell>> loaded;
    static std::vector<std::shared_ptr<Hunspell>> kept;
    m_hunspell = loaded.value(dic).lock();
    if (!m_hunspell) {
        m_hunspell =
            std::make_shared<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
        loaded.insert(dic, m_hunspell);
        kept.push_back(m_hunspell);
    }
    m_utf8 =
        QString::fromStdString(m_hunspell->get_dict_encoding()).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) ==
        0;
}

SpellChecker::~SpellChecker() = default;

std::string SpellChecker::encode(const QString &s) const
{
    // Typographic apostrophes are spelled like plain ones.
    QString plain = s;
    plain.replace(QChar(0x2019), QLatin1Char('\''));
    return m_utf8 ? plain.toStdString() : plain.toLatin1().toStdString();
}

QString SpellChecker::decode(const std::string &s) const
{
    return m_utf8 ? QString::fromStdString(s) : QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

bool SpellChecker::excluded(const QString &word) const
{
    bool digit = false, upper = false, lower = false, upperAfterLower = false;
    for (const QChar c : word) {
        if (c.isDigit())
            digit = true;
        else if (c.isUpper()) {
            // Only a capital after a small letter makes mixed case: "iPod" and "McDonald" have
            // one, "Paris" does not.
            upperAfterLower = upperAfterLower || lower;
            upper = true;
        } else if (c.isLower())
            lower = true;
    }
    if (m_options.ignoreNumbers && digit)
        return true;
    if (m_options.ignoreUpperCase && upper && !lower)
        return true;
    if (m_options.ignoreMixedCase && upperAfterLower)
        return true;
    return m_ignored.contains(word, Qt::CaseSensitive);
}

bool SpellChecker::isCorrect(const QString &word) const
{
    if (!m_hunspell || word.isEmpty() || excluded(word))
        return true;
    return m_hunspell->spell(encode(word));
}

QStringList SpellChecker::suggestions(const QString &word) const
{
    QStringList out;
    if (!m_hunspell || word.isEmpty())
        return out;
    for (const std::string &s : m_hunspell->suggest(encode(word)))
        out << decode(s);
    return out;
}

void SpellChecker::ignoreAlways(const QString &word)
{
    if (!m_ignored.contains(word))
        m_ignored << word;
}

// The word goes into the Hunspell object in memory, which checkers of the same dictionary share,
// so they accept it too.
void SpellChecker::addWord(const QString &word)
{
    if (m_hunspell && !word.trimmed().isEmpty())
        m_hunspell->add(encode(word.trimmed()));
}

// An apostrophe stays in a word only when a letter follows it: "don't 'tis" gives {0, 5} and {7,
// 3}, without the quote before "tis".
QList<WordRange> SpellChecker::words(const QString &text)
{
    QList<WordRange> out;
    const int n = static_cast<int>(text.size());
    int i = 0;
    while (i < n) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < n) {
            if (isWordChar(text[i]))
                ++i;
            else if (isApostrophe(text[i]) && i + 1 < n && text[i + 1].isLetter() && i > start)
                ++i; // "don't", "team's"
            else
                break;
        }
        out.append({start, i - start});
    }
    return out;
}

// The text is split from its beginning, not from `from`, so that the tail of a cut word is not
// taken for a word: in "helo wrld" from 2, "helo" is passed over and "wrld" at 5 is checked.
std::optional<WordRange> SpellChecker::nextMisspelling(const QString &text, int from) const
{
    for (const WordRange &w : words(text)) {
        if (w.start < from)
            continue; // before the start, or cut by it and so already seen
        if (!isCorrect(text.mid(w.start, w.length)))
            return w;
    }
    return std::nullopt;
}

Thesaurus::Thesaurus(const QString &language)
{
    const QString idx =
        findDictionaryFile(QStringLiteral("mythes"), QLatin1String("th_") + language + QLatin1String("_v2.idx"));
    const QString dat =
        findDictionaryFile(QStringLiteral("mythes"), QLatin1String("th_") + language + QLatin1String("_v2.dat"));
    if (idx.isEmpty() || dat.isEmpty())
        return;
    // Strong pointers here keep each thesaurus loaded for the rest of the run.
    static QHash<QString, std::shared_ptr<MyThes>> loaded;
    m_thes = loaded.value(dat);
    if (!m_thes) {
        m_thes = std::make_shared<MyThes>(QFile::encodeName(idx).constData(), QFile::encodeName(dat).constData());
        loaded.insert(dat, m_thes);
    }
    const char *enc = m_thes->get_th_encoding();
    m_utf8 = !enc || qstricmp(enc, "UTF-8") == 0;
}

Thesaurus::~Thesaurus() = default;

// Needs a loaded thesaurus; lookUp makes sure of that before it calls.
QList<Meaning> Thesaurus::lookUpExact(const QString &word) const
{
    QList<Meaning> out;
    const QByteArray key = m_utf8 ? word.toUtf8() : word.toLatin1();
    mentry *entries = nullptr;
    // The length counts bytes of the encoded key, not characters: "café" is 5 in UTF-8.
    const int count = m_thes->Lookup(key.constData(), static_cast<int>(key.size()), &entries);
    auto text = [this](const char *s) { return m_utf8 ? QString::fromUtf8(s) : QString::fromLatin1(s); };
    for (int i = 0; i < count; ++i) {
        Meaning m;
        m.definition = entries[i].defn ? text(entries[i].defn) : QString();
        for (int j = 0; j < entries[i].count; ++j)
            if (entries[i].psyns[j])
                m.synonyms << text(entries[i].psyns[j]);
        out << m;
    }
    // MyThes allocated the entries and must free them, with the count Lookup gave; their texts are
    // already copied into QStrings.
    if (entries)
        m_thes->CleanUpAfterLookup(&entries, count);
    return out;
}

QList<Meaning> Thesaurus::lookUp(const QString &word) const
{
    const QString w = word.trimmed();
    if (!m_thes || w.isEmpty())
        return {};
    QList<Meaning> out = lookUpExact(w);
    // The second try comes only when the word as written finds nothing, and is skipped where small
    // letters would give the same key.
    if (out.isEmpty() && w != w.toLower())
        out = lookUpExact(w.toLower());
    return out;
}

} // namespace vtx::platform::spell
