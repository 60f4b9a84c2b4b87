// The spelling and thesaurus windows, worked through the modal-show hook as a user would.
#include "platform/spell/SpellHighlighter.h"
#include "platform/spell/SpellingControls.h"
#include "support/TestSupport.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>

using namespace vtx::platform;
using namespace vtx::platform::spell;

namespace {

template <typename T> T *child(QDialog *d, const char *name)
{
    T *w = d->findChild<T *>(QLatin1String(name));
    EXPECT_TRUE(w) << name;
    return w;
}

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
        MessageBox::clearShownMessages();
        MessageBox::setUnattended(true);
    }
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
    bold.setPosition(4);
    bold.setPosition(14, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    bold.mergeCharFormat(f);

    setModalHandler([this](QDialog *d) {
        for (int step = 0; step < 10 && d->result() != QDialog::Accepted; ++step) {
            const QString word = child<QLineEdit>(d, "notInDictionary")->text();
            m_asked << word;
            if (word == QLatin1String("quarterbak")) {
                EXPECT_TRUE(items(child<QListWidget>(d, "suggestions")).contains(QStringLiteral("quarterback")));
                child<QLineEdit>(d, "changeTo")->setText(QStringLiteral("quarterback"));
                click(d, "changeAll");
            } else if (word == QLatin1String("thrw")) {
                child<QLineEdit>(d, "changeTo")->setText(QStringLiteral("threw"));
                click(d, "change");
            } else {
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
    look.setPosition(5);
    EXPECT_EQ(look.charFormat().fontWeight(), QFont::Bold);
    ASSERT_FALSE(MessageBox::shownMessages().isEmpty());
    EXPECT_EQ(MessageBox::shownMessages().last().text, QStringLiteral("The spelling check is complete."));
}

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
            meaningList->setCurrentRow(m);
            const QList<QListWidgetItem *> glad = synonyms->findItems(QStringLiteral("glad"), Qt::MatchExactly);
            if (!glad.isEmpty()) {
                synonyms->setCurrentItem(glad.first());
                break;
            }
        }
        EXPECT_EQ(child<QLineEdit>(d, "replaceWith")->text(), QStringLiteral("glad"));
        click(d, "replace");
        return d->result();
    });
    EXPECT_EQ(thesaurus.lookUp(QStringLiteral("happy")), QStringLiteral("glad"));
    EXPECT_EQ(thesaurus.resultText(), QStringLiteral("glad"));
    EXPECT_FALSE(meanings.isEmpty());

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
    bool noneShownForNonsense = false, noneShownForWord = true;
    setModalHandler([&](QDialog *d) {
        auto *none = d->findChild<QWidget *>(QStringLiteral("noneFound"));
        noneShownForNonsense = !none->isHidden();
        child<QLineEdit>(d, "lookedUp")->setText(QStringLiteral("fast"));
        click(d, "lookUp");
        noneShownForWord = !none->isHidden();
        EXPECT_FALSE(items(child<QListWidget>(d, "meanings")).isEmpty());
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
        QString noted;
        setModalHandler([&](QDialog *d) {
            auto *meaningList = child<QListWidget>(d, "meanings");
            auto *synonyms = child<QListWidget>(d, "synonyms");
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
        EXPECT_EQ(chosen.toStdString(), noted.left(noted.indexOf(QLatin1String(" ("))).toStdString());
    }
}

namespace {

bool marked(const SpellHighlighter *marks, const QTextBlock &b)
{
    return !marks->misspelt(b).isEmpty();
}

// The words the editor draws underlined.
QStringList drawnMarks(const QTextEdit &box)
{
    QStringList words;
    for (const QTextEdit::ExtraSelection &s : box.extraSelections())
        if (s.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            words << s.cursor.selectedText();
    return words;
}

// A shown 400x300 box checked by `speller`, holding the text.
SpellHighlighter *showChecked(QTextEdit &box, SpellingControl &speller, const QString &text)
{
    box.resize(400, 300);
    box.show();
    auto *marks = new SpellHighlighter(box.document(), &speller);
    marks->setViewer(&box);
    box.setPlainText(text);
    return marks;
}

// The same holding `lines` paragraphs made from `form` and their number.
SpellHighlighter *showChecked(QTextEdit &box, SpellingControl &speller, const QString &form, int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i)
        text += form.arg(i);
    return showChecked(box, speller, text);
}

} // namespace

// A long text set at once is not checked in one go: the part in view first, the rest in the background;
// a word typed meanwhile is checked at once.
TEST(SpellHighlighter, checksALongTextInTheBackgroundWhatIsInViewFirst)
{
    SpellingControl speller;
    if (!speller.checker().isLoaded())
        GTEST_SKIP() << "no en_US dictionary installed";
    QTextEdit box;
    SpellHighlighter *marks = showChecked(box, speller, QStringLiteral("Paragraph %1 of the notes has a mispeled word.\n"), 2000);
    QTextDocument *doc = box.document();
    EXPECT_TRUE(marks->checkPending());
    EXPECT_FALSE(marked(marks, doc->firstBlock())) << "nothing is checked while the text is set";

    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("Typed wrd "));
    EXPECT_TRUE(marked(marks, doc->lastBlock())) << "typing is checked as it comes";

    QCoreApplication::processEvents();
    EXPECT_TRUE(marked(marks, doc->firstBlock())) << "the paragraphs in view come first";
    QCoreApplication::processEvents();
    const QStringList shown = drawnMarks(box);
    EXPECT_TRUE(shown.contains(QStringLiteral("mispeled"))) << "the marks in view are drawn";
    EXPECT_LT(shown.size(), 100) << "only the part in view is drawn";
    EXPECT_FALSE(shown.contains(QStringLiteral("wrd")));
    EXPECT_TRUE(doc->firstBlock().layout()->formats().isEmpty()) << "the marks leave the text's layout alone";

    // Scrolled to the end, the marks there are drawn.
    box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_TRUE(drawnMarks(box).contains(QStringLiteral("wrd")));
    ASSERT_TRUE(vtx::test::waitUntil([&] { return !marks->checkPending(); }, 60000));
    for (int n : {1, 1000, 1999})
        EXPECT_TRUE(marked(marks, doc->findBlockByNumber(n))) << n;

    // Switched off, the marks go; on again, they come back in the background.
    marks->setActive(false);
    EXPECT_FALSE(marked(marks, doc->findBlockByNumber(1000)));
    EXPECT_TRUE(drawnMarks(box).isEmpty());
    marks->setActive(true);
    ASSERT_TRUE(vtx::test::waitUntil([&] { return !marks->checkPending(); }, 60000));
    EXPECT_TRUE(marked(marks, doc->findBlockByNumber(1000)));
}


// Marks stay on their words: a large paste into a checked paragraph moves them, and words the speller
// is told to accept lose theirs once the text is checked again.
TEST(SpellHighlighter, marksFollowALargePasteAndGoWhenTheWordIsAccepted)
{
    SpellingControl speller;
    if (!speller.checker().isLoaded())
        GTEST_SKIP() << "no en_US dictionary installed";
    QTextEdit box;
    SpellHighlighter *marks = showChecked(box, speller, QStringLiteral("Paragraph %1 has a mispeled word.\n"), 300);
    QTextDocument *doc = box.document();
    ASSERT_TRUE(vtx::test::waitUntil([&] { return !marks->checkPending(); }, 60000));

    auto markedWords = [&](int blockNumber) {
        const QTextBlock b = doc->findBlockByNumber(blockNumber);
        QStringList words;
        for (const WordRange &w : marks->misspelt(b))
            words << b.text().mid(w.start, w.length);
        return words;
    };
    const QString paste = QStringLiteral("Pasted text of good words. ").repeated(200);
    ASSERT_GE(paste.size(), SpellHighlighter::kBackgroundChange);
    QTextCursor at(doc->findBlockByNumber(200));
    at.insertText(paste);
    ASSERT_TRUE(vtx::test::waitUntil([&] { return !marks->checkPending(); }, 60000));
    EXPECT_EQ(markedWords(200), QStringList{QStringLiteral("mispeled")});
    EXPECT_EQ(markedWords(150), QStringList{QStringLiteral("mispeled")});

    speller.checker().ignoreAlways(QStringLiteral("mispeled"));
    marks->recheck();
    ASSERT_TRUE(vtx::test::waitUntil([&] { return !marks->checkPending(); }, 60000));
    for (int n : {0, 200, 299})
        EXPECT_TRUE(markedWords(n).isEmpty()) << n;
    QCoreApplication::processEvents();
    EXPECT_TRUE(drawnMarks(box).isEmpty());
}

// One long paragraph of unknown words, its end in view: the marks drawn at each repaint are those of the
// lines shown, not of the whole paragraph, and each lies on a line in view.
TEST(SpellHighlighter, marksOfALongParagraphAreThoseOfTheLinesShown)
{
    SpellingControl speller;
    if (!speller.checker().isLoaded())
        GTEST_SKIP() << "no en_US dictionary installed";
    QTextEdit box;
    SpellHighlighter *marks = showChecked(box, speller, QStringLiteral("abcd ").repeated(24000));
    QTextDocument *doc = box.document();
    ASSERT_EQ(doc->blockCount(), 1);
    box.moveCursor(QTextCursor::End);
    box.ensureCursorVisible();
    ASSERT_TRUE(vtx::test::waitUntil([&] { return !marks->checkPending(); }, 60000));
    QCoreApplication::processEvents();
    box.viewport()->repaint();
    QCoreApplication::processEvents();
    ASSERT_FALSE(marks->misspelt(doc->firstBlock()).isEmpty()) << "the words in view are unknown";

    // The text of the lines in view.
    const QTextBlock block = doc->firstBlock();
    const QTextLayout *layout = block.layout();
    const double top = doc->documentLayout()->blockBoundingRect(block).top();
    const QRectF view = QRectF(box.viewport()->rect()).translated(0, box.verticalScrollBar()->value());
    int shownFrom = -1, shownTo = -1;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (top + line.y() + line.height() < view.top() || top + line.y() > view.bottom())
            continue;
        if (shownFrom < 0)
            shownFrom = line.textStart();
        shownTo = line.textStart() + line.textLength();
    }
    ASSERT_GE(shownFrom, 0);
    ASSERT_GT(shownTo, doc->characterCount() - 100) << "the end is in view";

    const QList<QTextEdit::ExtraSelection> drawn = box.extraSelections();
    EXPECT_GT(drawn.size(), 0);
    EXPECT_LE(drawn.size(), (shownTo - shownFrom) / 5 + 2)
        << "marks drawn for " << drawn.size() << " words, " << (shownTo - shownFrom) / 5 << " words shown";
    const auto outOfView = std::count_if(drawn.cbegin(), drawn.cend(), [&](const QTextEdit::ExtraSelection &s) {
        return s.cursor.selectionEnd() < shownFrom || s.cursor.selectionStart() > shownTo;
    });
    EXPECT_EQ(outOfView, 0);
}

// A paragraph the user makes long by joining paragraphs with BackSpace, its end in view: typing in it has the
// speller read the words of the lines in view, not the whole paragraph, and the marks there are drawn; scrolled
// to its start, the words there are checked and drawn.
TEST(SpellHighlighter, aParagraphMadeLongIsCheckedInTheLinesInView)
{
    SpellingControl speller;
    if (!speller.checker().isLoaded())
        GTEST_SKIP() << "no en_US dictionary installed";
    QTextEdit box;
    const int paragraphs = 15;
    const int wordsEach = 2000;
    SpellHighlighter *marks = showChecked(
        box, speller, (QStringLiteral("abcd ").repeated(wordsEach) + QLatin1Char('\n')).repeated(paragraphs));
    QTextDocument *doc = box.document();
    ASSERT_TRUE(vtx::test::waitUntil([&] { return !marks->checkPending(); }, 60000));
    box.setFocus();
    while (doc->blockCount() > 2) {
        QTextCursor start(doc->findBlockByNumber(1));
        box.setTextCursor(start);
        QTest::keyClick(&box, Qt::Key_Backspace);
    }
    const QTextBlock block = doc->firstBlock();
    ASSERT_GT(block.length(), (paragraphs - 1) * wordsEach * 5);
    box.moveCursor(QTextCursor::End);
    box.moveCursor(QTextCursor::PreviousBlock);
    box.moveCursor(QTextCursor::EndOfBlock);
    QTest::keyClicks(&box, QStringLiteral(" wxyz"));
    QCoreApplication::processEvents();
    box.viewport()->repaint();
    QCoreApplication::processEvents();

    const auto wordsOf = [&](const QList<QTextEdit::ExtraSelection> &drawn) {
        QStringList words;
        for (const QTextEdit::ExtraSelection &s : drawn)
            words << s.cursor.selectedText();
        return words;
    };
    const int checked = int(marks->misspelt(block).size());
    EXPECT_GT(checked, 0);
    EXPECT_LT(checked, wordsEach) << checked << " words of the paragraph checked after a key";
    EXPECT_TRUE(wordsOf(box.extraSelections()).contains(QStringLiteral("wxyz"))) << "the word typed is marked";

    box.verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    box.viewport()->repaint();
    QCoreApplication::processEvents();
    const QList<QTextEdit::ExtraSelection> drawn = box.extraSelections();
    ASSERT_FALSE(drawn.isEmpty()) << "the start's words are marked once in view";
    EXPECT_EQ(drawn.first().cursor.selectionStart(), 0);
    EXPECT_LT(marks->misspelt(block).size(), wordsEach);
}

// Long paragraphs waiting for their check in the background: each slice of the check takes a bounded amount
// of text, so that a key typed meanwhile waits for little. One slice is run here, by one pass of the events.
TEST(SpellHighlighter, aSliceOfTheBackgroundCheckTakesABoundedAmountOfText)
{
    SpellingControl speller;
    if (!speller.checker().isLoaded())
        GTEST_SKIP() << "no en_US dictionary installed";
    QTextEdit box;
    const int paragraphs = 40;
    const QString paragraph = QStringLiteral("abcd ").repeated(2000);
    SpellHighlighter *marks = showChecked(box, speller, (paragraph + QLatin1Char('\n')).repeated(paragraphs));
    QTextDocument *doc = box.document();
    // What the box shows is checked first.
    ASSERT_TRUE(vtx::test::waitUntil([&] { return marked(marks, doc->firstBlock()); }, 60000));
    const auto checked = [&] {
        int n = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            n += marked(marks, b) ? 1 : 0;
        return n;
    };
    const int before = checked();
    QCoreApplication::processEvents();
    const int slice = checked() - before;
    EXPECT_GE(slice, 1) << "each slice checks something";
    EXPECT_LE(slice, 4) << slice << " paragraphs of " << paragraph.size() << " characters checked in one slice";
    ASSERT_TRUE(vtx::test::waitUntil([&] { return !marks->checkPending(); }, 60000));
    EXPECT_EQ(checked(), paragraphs);
}
