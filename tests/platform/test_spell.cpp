// Spelling and synonyms with the installed en_US dictionaries.
#include "platform/spell/SpellChecker.h"

#include <gtest/gtest.h>

using namespace vtx::platform::spell;

namespace {

// Runs word checks, suggestions, a walk through a text and synonym look-ups on real dictionaries,
// so they must be installed on the machine. Three of the spelling tests share one checker, built
// when checker() is first called, and whatever one of them sets on it stays for the next. The
// walking test makes its own, because it adds an ignored word.
SpellChecker &checker()
{
    static SpellChecker c;
    return c;
}

} // namespace

TEST(SpellChecker, findsTheInstalledDictionary)
{
    EXPECT_FALSE(findDictionaryFile(QStringLiteral("hunspell"), QStringLiteral("en_US.dic")).isEmpty());
    EXPECT_TRUE(checker().isLoaded());
    EXPECT_TRUE(findDictionaryFile(QStringLiteral("hunspell"), QStringLiteral("xx_NOPE.dic")).isEmpty());
}

TEST(SpellChecker, honoursTheLanguageOptions)
{
    struct Case {
        const char *word;
        SpellOptions options;
        bool correct;
    };
    // The first three flags let through words with digits, words all in capitals and words with
    // capitals inside; each later set turns on one of them. The fourth is the same in every row.
    const SpellOptions plain{false, false, false, true};
    const SpellOptions numbers{true, false, false, true};
    const SpellOptions upper{false, true, false, true};
    const SpellOptions mixed{false, false, true, true};
    // Nonsense words show that the option, not the dictionary, accepts them. "Zqxw" stays wrong
    // under both capital options, since a single leading capital is neither case.
    const Case cases[] = {
        {"football", plain, true}, {"quarterback", plain, true}, {"don't", plain, true},  {"team\u2019s", plain, true},
        {"fotball", plain, false}, {"quarterbak", plain, false}, {"zqx77", plain, false}, {"zqx77", numbers, true},
        {"ZQXW", plain, false},    {"ZQXW", upper, true},        {"Zqxw", upper, false},  {"zqXw", plain, false},
        {"zqXw", mixed, true},     {"Zqxw", mixed, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        SpellChecker &s = checker();
        s.setOptions(c.options);
        EXPECT_EQ(s.isCorrect(QString::fromUtf8(c.word)), c.correct);
    }
    // The last row leaves its options on the shared checker.
    checker().setOptions({});
}

TEST(SpellChecker, suggestsTheRealWord)
{
    EXPECT_TRUE(checker().suggestions(QStringLiteral("recieve")).contains(QStringLiteral("receive")));
    EXPECT_TRUE(checker().suggestions(QStringLiteral("quarterbak")).contains(QStringLiteral("quarterback")));
}

TEST(SpellChecker, walksTheMisspellingsOfAText)
{
    SpellChecker s;
    const QString text = QStringLiteral("The quarterbak thrw the ball, the quarterbak ran.");
    std::optional<WordRange> first = s.nextMisspelling(text, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(text.mid(first->start, first->length), QStringLiteral("quarterbak"));
    // Resumes just past the first word, at 4 + 10 = 14; starting at 4 again would find the same
    // word.
    std::optional<WordRange> second = s.nextMisspelling(text, first->start + first->length);
    ASSERT_TRUE(second);
    EXPECT_EQ(text.mid(second->start, second->length), QStringLiteral("thrw"));

    // The only misspelling left after "thrw" is the second "quarterbak", so the next search must
    // come back empty.
    s.ignoreAlways(QStringLiteral("quarterbak"));
    std::optional<WordRange> after = s.nextMisspelling(text, second->start + second->length);
    EXPECT_FALSE(after) << "an ignored word is not reported again";
    EXPECT_FALSE(s.nextMisspelling(QStringLiteral("All words here are fine."), 0));
}

TEST(Thesaurus, returnsSynonymsOfARealWord)
{
    static Thesaurus t;
    ASSERT_TRUE(t.isLoaded());
    for (const QString &word : {QStringLiteral("happy"), QStringLiteral("Happy")}) {
        SCOPED_TRACE(word.toStdString());
        const QList<Meaning> meanings = t.lookUp(word);
        ASSERT_FALSE(meanings.isEmpty());
        // Pools all meanings, as "glad" may stand under any of them.
        QStringList all;
        for (const Meaning &m : meanings)
            all << m.synonyms;
        EXPECT_TRUE(all.contains(QStringLiteral("glad"))) << all.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(meanings.first().definition.startsWith(QLatin1Char('(')));
    }
    EXPECT_TRUE(t.lookUp(QStringLiteral("qzxwvvq")).isEmpty());
}
