// The spelling and thesaurus windows, worked through the modal-show hook as a user would.
#include "platform/spell/SpellingControls.h"
#include "support/TestSupport.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace vtx::platform;
using namespace vtx::platform::spell;

namespace {

// Works the spelling and thesaurus dialogs with no person at the screen. Each test installs a
// handler with setModalHandler() before it calls checkWindow() or lookUp(); the handler receives
// the dialog, finds widgets by object name through child(), fills fields, presses buttons and
// hands back the dialog's result. What the handler saw is kept in captured variables or m_asked,
// and the test then compares that, the returned value, the text box and the messages MessageBox
// has collected.
template <typename T> T *child(QDialog *d, const char *name)
{
    T *w = d->findChild<T *>(QLatin1String(name));
    EXPECT_TRUE(w) << name;
    return w;
}

// A missing button has already been reported as a failure by child(), so here the press is just
// skipped.
void click(QDialog *d, const char *name)
{
    if (auto *b = child<QPushButton>(d, name))
        b->click();
}

QStringList items(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

class SpellingWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The messages are kept outside the fixture, and tests check for none or exactly one, so
        // each must start from an empty list.
        MessageBox::clearShownMessages();
        MessageBox::setUnattended(true);
    }
    // Handlers may capture the fixture or a test's locals, so none may stay in use once the test
    // is over.
    void TearDown() override { closeModalsAtOnce(); }

    // What the spelling window asked about, in order.
    QStringList m_asked;
};

} // namespace

TEST_F(SpellingWindowTest, changesIgnoresAndChangesAllAsTheUserSays)
{
    QTextEdit box;
    box.setPlainText(QStringLiteral("The quarterbak thrw the balll. Then the quarterbak ran."));
    // The misspelled word is bold; its correction must stay bold.
    QTextCursor bold(box.document());
    // "The " takes positions 0 to 3 and the misspelled word ten letters, so 4 to 14 selects
    // exactly that word.
    bold.setPosition(4);
    bold.setPosition(14, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    bold.mergeCharFormat(f);

    setModalHandler([this](QDialog *d) {
        // One call of the handler deals with all the words, as the dialog moves on to the next
        // after each button. The loop ends when the dialog accepts itself; the limit of ten turns
        // a dialog that never finishes into a failed check instead of a hang.
        for (int step = 0; step < 10 && d->result() != QDialog::Accepted; ++step) {
            const QString word = child<QLineEdit>(d, "notInDictionary")->text();
            m_asked << word;
            if (word == QLatin1String("quarterbak")) {
                EXPECT_TRUE(items(child<QListWidget>(d, "suggestions")).contains(QStringLiteral("quarterback")));
                // The replacement must be in the field before the button is pressed, since the
                // press applies it.
                child<QLineEdit>(d, "changeTo")->setText(QStringLiteral("quarterback"));
                click(d, "changeAll");
            } else if (word == QLatin1String("thrw")) {
                child<QLineEdit>(d, "changeTo")->setText(QStringLiteral("threw"));
                click(d, "change");
            } else {
                // "balll" ends up here and must still be in the text at the end.
                click(d, "ignore");
            }
        }
        return d->result();
    });
    SpellingControl speller;
    EXPECT_TRUE(speller.checkWindow(&box));

    EXPECT_EQ(m_asked, (QStringList{QStringLiteral("quarterbak"), QStringLiteral("thrw"), QStringLiteral("balll")}))
        << "a word changed with Change All is not asked about again";
    EXPECT_EQ(box.toPlainText(), QStringLiteral("The quarterback threw the balll. Then the quarterback ran."));
    QTextCursor look(box.document());
    // A cursor's format is that of the character before it, so 5 reads the first letter of the
    // corrected word; 4 would read the space, which was never bold.
    look.setPosition(5);
    EXPECT_EQ(look.charFormat().fontWeight(), QFont::Bold);
    ASSERT_FALSE(MessageBox::shownMessages().isEmpty());
    EXPECT_EQ(MessageBox::shownMessages().last().text, QStringLiteral("The spelling check is complete."));
}

// The text holds two misspellings; only the first is asked about, checkWindow() returns false and
// no completion message follows.
TEST_F(SpellingWindowTest, cancelLeavesTheRestAndSaysNothing)
{
    QTextEdit box;
    const QString text = QStringLiteral("Fotball and baskettball.");
    box.setPlainText(text);
    setModalHandler([this](QDialog *d) {
        m_asked << child<QLineEdit>(d, "notInDictionary")->text();
        click(d, "cancel");
        return d->result();
    });
    SpellingControl speller;
    EXPECT_FALSE(speller.checkWindow(&box));
    EXPECT_EQ(m_asked, QStringList{QStringLiteral("Fotball")});
    EXPECT_EQ(box.toPlainText(), text);
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

TEST_F(SpellingWindowTest, suggestionsWaitForTheSuggestButtonUnlessAlwaysSuggested)
{
    // With suggestions always on, the list is filled from the start and the button is disabled, so
    // the click does nothing and the second reading matches the first. With them off, the list
    // lacks "receive" until the click.
    for (bool always : {true, false}) {
        SCOPED_TRACE(always);
        QTextEdit box;
        box.setPlainText(QStringLiteral("recieve"));
        QStringList before, after;
        bool suggestEnabled = false;
        setModalHandler([&](QDialog *d) {
            auto *list = child<QListWidget>(d, "suggestions");
            before = items(list);
            suggestEnabled = child<QPushButton>(d, "suggest")->isEnabled();
            click(d, "suggest");
            after = items(list);
            click(d, "cancel");
            return d->result();
        });
        SpellingControl speller;
        SpellOptions o;
        o.alwaysSuggest = always;
        speller.setOptions(o);
        speller.checkWindow(&box);
        EXPECT_EQ(before.contains(QStringLiteral("receive")), always);
        EXPECT_EQ(suggestEnabled, !always);
        EXPECT_TRUE(after.contains(QStringLiteral("receive")));
    }
}

TEST_F(SpellingWindowTest, cleanTextOnlySaysTheCheckIsComplete)
{
    QTextEdit box;
    box.setPlainText(QStringLiteral("The team won the game."));
    int shown = 0;
    // Only counts: a text without mistakes must bring up the closing message and no dialog.
    setModalHandler([&](QDialog *d) {
        ++shown;
        return int(d->result());
    });
    SpellingControl speller;
    EXPECT_TRUE(speller.checkWindow(&box));
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
}

TEST_F(SpellingWindowTest, thesaurusGivesTheChosenSynonymOrNothingWhenCancelled)
{
    ThesaurusControl thesaurus;
    QStringList meanings;
    setModalHandler([&](QDialog *d) {
        EXPECT_EQ(child<QLineEdit>(d, "lookedUp")->text(), QStringLiteral("happy"));
        auto *meaningList = child<QListWidget>(d, "meanings");
        meanings = items(meaningList);
        auto *synonyms = child<QListWidget>(d, "synonyms");
        for (int m = 0; m < meaningList->count(); ++m) {
            // Choosing a meaning fills the synonym list, so the search for "glad" has to come
            // after it, once for each meaning until one has it.
            meaningList->setCurrentRow(m);
            const QList<QListWidgetItem *> glad = synonyms->findItems(QStringLiteral("glad"), Qt::MatchExactly);
            if (!glad.isEmpty()) {
                synonyms->setCurrentItem(glad.first());
                break;
            }
        }
        // Selecting the synonym alone must have copied it into this field, as the handler never
        // types there.
        EXPECT_EQ(child<QLineEdit>(d, "replaceWith")->text(), QStringLiteral("glad"));
        click(d, "replace");
        return d->result();
    });
    EXPECT_EQ(thesaurus.lookUp(QStringLiteral("happy")), QStringLiteral("glad"));
    EXPECT_EQ(thesaurus.resultText(), QStringLiteral("glad"));
    EXPECT_FALSE(meanings.isEmpty());

    // The same control is used again after a successful look-up, so a cancel must also clear the
    // "glad" it held.
    setModalHandler([](QDialog *d) {
        click(d, "cancel");
        return d->result();
    });
    EXPECT_EQ(thesaurus.lookUp(QStringLiteral("happy")), QString());
    EXPECT_EQ(thesaurus.resultText(), QString());
}

TEST_F(SpellingWindowTest, thesaurusLooksUpASynonymAndSaysWhenItKnowsNoWord)
{
    ThesaurusControl thesaurus;
    // Both start at the opposite of what is expected, so a handler that never ran would fail the
    // checks.
    bool noneShownForNonsense = false, noneShownForWord = true;
    setModalHandler([&](QDialog *d) {
        auto *none = d->findChild<QWidget *>(QStringLiteral("noneFound"));
        // isHidden() tells whether the widget itself was hidden; isVisible() would also be false
        // if the dialog were not on screen.
        noneShownForNonsense = !none->isHidden();
        // Looks up a second word inside the same dialog, which must then drop the notice and list
        // meanings.
        child<QLineEdit>(d, "lookedUp")->setText(QStringLiteral("fast"));
        click(d, "lookUp");
        noneShownForWord = !none->isHidden();
        EXPECT_FALSE(items(child<QListWidget>(d, "meanings")).isEmpty());
        // No synonym is picked here, so the dialog must have one ready by itself, and it must not
        // be the word first asked for.
        click(d, "replace");
        return d->result();
    });
    const QString chosen = thesaurus.lookUp(QStringLiteral("qzxwvvq"));
    EXPECT_TRUE(noneShownForNonsense);
    EXPECT_FALSE(noneShownForWord);
    EXPECT_FALSE(chosen.isEmpty());
    EXPECT_NE(chosen, QStringLiteral("qzxwvvq"));
}

// A synonym the list shows with its note ("speech (generic term)", "quick (similar term)") replaces the
// word with the synonym alone.
TEST_F(SpellingWindowTest, thesaurusReplacesWithTheSynonymWithoutItsNote)
{
    ThesaurusControl thesaurus;
    for (const char *word : {"fast", "talk"}) {
        SCOPED_TRACE(word);
        // Declared inside the loop because both searches below run only while it is empty; a value
        // left from "fast" would skip the search for "talk".
        QString noted;
        setModalHandler([&](QDialog *d) {
            auto *meaningList = child<QListWidget>(d, "meanings");
            auto *synonyms = child<QListWidget>(d, "synonyms");
            // Stops at the first synonym with a note, leaving that row selected for the replace
            // button.
            for (int m = 0; m < meaningList->count() && noted.isEmpty(); ++m) {
                meaningList->setCurrentRow(m);
                for (int i = 0; i < synonyms->count() && noted.isEmpty(); ++i)
                    if (synonyms->item(i)->text().endsWith(QLatin1String(" term)"))) {
                        noted = synonyms->item(i)->text();
                        synonyms->setCurrentRow(i);
                    }
            }
            click(d, "replace");
            return d->result();
        });
        const QString chosen = thesaurus.lookUp(QLatin1String(word));
        ASSERT_FALSE(noted.isEmpty()) << "a synonym with a note in the list";
        // The expected word is cut at the space before the bracket: in "quick (similar term)" that
        // is index 5, leaving "quick".
        EXPECT_EQ(chosen.toStdString(), noted.left(noted.indexOf(QLatin1String(" ("))).toStdString());
    }
}
