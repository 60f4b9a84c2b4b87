// Spelling as you type in a text box: which words are checked when, and the marks drawn under those the
// speller does not know.
#include "platform/spell/SpellHighlighter.h"
#include "platform/spell/SpellingControls.h"
#include "support/TestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace vtx::platform;
using namespace vtx::platform::spell;

namespace {

bool marked(const SpellHighlighter *marks, const QTextBlock &b)
{
    return !marks->misspelt(b).isEmpty();
}

// The words of the ranges, as the document holds them.
QStringList wordsAt(const QTextDocument *doc, const QList<WordRange> &ranges)
{
    QStringList words;
    for (const WordRange &r : ranges) {
        QTextCursor c(const_cast<QTextDocument *>(doc));
        c.setPosition(r.start);
        c.setPosition(r.start + r.length, QTextCursor::KeepAnchor);
        words << c.selectedText();
    }
    return words;
}

// The words the box draws marked when it repaints all it shows.
QStringList drawnMarks(const SpellHighlighter *marks, QTextEdit &box)
{
    box.viewport()->repaint();
    return wordsAt(box.document(), marks->drawn());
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
    SpellHighlighter *marks =
        showChecked(box, speller, QStringLiteral("Paragraph %1 of the notes has a mispeled word.\n"), 2000);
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
    const QStringList shown = drawnMarks(marks, box);
    EXPECT_TRUE(shown.contains(QStringLiteral("mispeled"))) << "the marks in view are drawn";
    EXPECT_LT(shown.size(), 100) << "only the part in view is drawn";
    EXPECT_FALSE(shown.contains(QStringLiteral("wrd")));
    EXPECT_TRUE(doc->firstBlock().layout()->formats().isEmpty()) << "the marks leave the text's layout alone";

    // Scrolled to the end, the marks there are drawn.
    box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_TRUE(drawnMarks(marks, box).contains(QStringLiteral("wrd")));
    ASSERT_TRUE(vtx::test::waitUntil([&] { return !marks->checkPending(); }, 60000));
    for (int n : {1, 1000, 1999})
        EXPECT_TRUE(marked(marks, doc->findBlockByNumber(n))) << n;

    // Switched off, the marks go; on again, they come back in the background.
    marks->setActive(false);
    EXPECT_FALSE(marked(marks, doc->findBlockByNumber(1000)));
    EXPECT_TRUE(drawnMarks(marks, box).isEmpty());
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
    EXPECT_TRUE(drawnMarks(marks, box).isEmpty());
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

    const QList<WordRange> drawn = marks->drawn();
    EXPECT_GT(drawn.size(), 0);
    EXPECT_LE(drawn.size(), (shownTo - shownFrom) / 5 + 2)
        << "marks drawn for " << drawn.size() << " words, " << (shownTo - shownFrom) / 5 << " words shown";
    const auto outOfView = std::count_if(drawn.cbegin(), drawn.cend(), [&](const WordRange &w) {
        return w.start + w.length < shownFrom || w.start > shownTo;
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

    const int checked = int(marks->misspelt(block).size());
    EXPECT_GT(checked, 0);
    EXPECT_LT(checked, wordsEach) << checked << " words of the paragraph checked after a key";
    EXPECT_TRUE(wordsAt(doc, marks->drawn()).contains(QStringLiteral("wxyz"))) << "the word typed is marked";

    box.verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    box.viewport()->repaint();
    QCoreApplication::processEvents();
    const QList<WordRange> drawn = marks->drawn();
    ASSERT_FALSE(drawn.isEmpty()) << "the start's words are marked once in view";
    EXPECT_EQ(drawn.first().start, 0);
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

namespace {

// Made-up surnames, as a list of players pasted in: none of them the speller knows.
QStringList unknownNames(const SpellChecker &checker)
{
    QStringList names;
    for (const char *a : {"Kov", "Zub", "Trem", "Quel", "Barsh"})
        for (const char *b : {"ar", "odz", "uv", "enk"})
            for (const char *c : {"ski", "owicz", "ueth", "imba"})
                if (const QString name = QLatin1String(a) + QLatin1String(b) + QLatin1String(c);
                    !checker.isCorrect(name))
                    names << name;
    return names;
}

// One paragraph of at most `characters` characters, nearly as many: the names in turn, a known word after
// every seventh.
QString namesParagraph(const QStringList &names, int characters)
{
    QString text = names.first();
    for (int i = 1;; ++i) {
        const QString more =
            (i % 7 == 0 ? QStringLiteral(" quarterback ") : QStringLiteral(" ")) + names[i % names.size()];
        if (text.size() + more.size() > characters)
            return text;
        text += more;
    }
}

// The words of the text the speller does not know, as positions in it.
QList<WordRange> unknownIn(const SpellChecker &checker, const QString &text)
{
    QList<WordRange> unknown;
    for (const WordRange &w : SpellChecker::words(text))
        if (!checker.isCorrect(text.mid(w.start, w.length)))
            unknown << w;
    return unknown;
}

// Where the box shows the text (from, to) of one line, in its viewport; empty when it is not all in view or
// runs over two lines.
QRect shownAt(const QTextEdit &box, int from, int to)
{
    QTextCursor c(box.document());
    c.setPosition(from);
    const QRect start = box.cursorRect(c);
    c.setPosition(to);
    const QRect end = box.cursorRect(c);
    const QRect word(start.topLeft(), QPoint(end.left(), start.bottom()));
    return start.top() == end.top() && box.viewport()->rect().contains(word) ? word : QRect();
}

// The red pixels of the shot in the area.
int redIn(const QImage &shot, const QRect &area)
{
    int red = 0;
    const QRect in = area & shot.rect();
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) {
            const QColor p = shot.pixelColor(x, y);
            red += p.red() > 160 && p.red() - p.green() > 60 && p.red() - p.blue() > 60 ? 1 : 0;
        }
    return red;
}

// The same under the words at `shown`: in the lower half of their line.
int redUnder(const QImage &shot, const QRect &shown)
{
    return redIn(shot, QRect(QPoint(shown.left() + 1, shown.center().y()), shown.bottomRight() - QPoint(1, 0)));
}

} // namespace

// One paragraph of 10,000 characters of names the speller does not know, its end in view: every name shown
// has the red wave under it and no known word has. The marks are the box's own drawing, not selections given
// to the editor (which merges those of a paragraph into one outline at every paint, the caret's blink
// included): a repaint of a line goes over the marks of that line only, one of the caret over those under
// it. The text, its layout and its history are left alone.
TEST(SpellHighlighter, aParagraphOfUnknownNamesIsMarkedAndARepaintGoesOverTheMarksThereOnly)
{
    SpellingControl speller;
    if (!speller.checker().isLoaded())
        GTEST_SKIP() << "no en_US dictionary installed";
    const QStringList names = unknownNames(speller.checker());
    ASSERT_GE(names.size(), 40);
    QTextEdit box;
    SpellHighlighter *marks = showChecked(box, speller, namesParagraph(names, 10000));
    QTextDocument *doc = box.document();
    const QTextBlock block = doc->firstBlock();
    ASSERT_EQ(doc->blockCount(), 1);
    ASSERT_LE(block.length() - 1, 10000);
    box.moveCursor(QTextCursor::End);
    box.ensureCursorVisible();
    ASSERT_TRUE(vtx::test::waitUntil([&] { return !marks->checkPending(); }, 60000));
    QCoreApplication::processEvents();

    EXPECT_TRUE(box.extraSelections().isEmpty())
        << box.extraSelections().size() << " marks given to the editor, which goes over them all at every paint";

    const QImage shot = box.viewport()->grab().toImage();
    const QString text = block.text();
    int namesShown = 0, knownShown = 0;
    for (const WordRange &w : SpellChecker::words(text)) {
        const QRect shown = shownAt(box, w.start, w.start + w.length);
        if (shown.isEmpty())
            continue;
        const QString word = text.mid(w.start, w.length);
        if (names.contains(word)) {
            ++namesShown;
            EXPECT_GT(redUnder(shot, shown), 0) << word.toStdString() << " at " << w.start << " shows no mark";
        } else {
            ++knownShown;
            EXPECT_EQ(redUnder(shot, shown), 0) << word.toStdString() << " at " << w.start << " is marked";
        }
    }
    EXPECT_GT(namesShown, 50);
    EXPECT_GT(knownShown, 5);

    // A line repainted: its marks alone; the caret: those it touches.
    const QRect caret = box.cursorRect();
    box.viewport()->repaint(QRect(0, caret.top(), box.viewport()->width(), caret.height()));
    const QList<WordRange> line = marks->drawn();
    EXPECT_GT(line.size(), 0);
    EXPECT_LE(line.size(), 12) << "a repaint of one line went over " << line.size() << " marks";
    for (const WordRange &w : line) {
        QTextCursor at(doc);
        at.setPosition(w.start);
        EXPECT_EQ(box.cursorRect(at).top(), caret.top()) << "a mark drawn at " << w.start << " is off the line";
    }
    box.viewport()->repaint(caret);
    EXPECT_LE(marks->drawn().size(), 1) << "a repaint of the caret went over " << marks->drawn().size() << " marks";

    EXPECT_TRUE(block.layout()->formats().isEmpty());
    EXPECT_FALSE(doc->isUndoAvailable()) << "the marks are no edit";
    EXPECT_EQ(doc->toPlainText(), text);
}

// The mark is the wave the text's own spelling underline draws, in its place under each misspelt word,
// whatever its font: the box against one whose misspelt words carry that underline in their format.
TEST(SpellHighlighter, theMarkIsTheTextsOwnSpellingUnderline)
{
    SpellingControl speller;
    if (!speller.checker().isLoaded())
        GTEST_SKIP() << "no en_US dictionary installed";
    const QString html =
        QStringLiteral("<p>The Kovarski brothers and Zubodzak block for Tremuvueth on the lefft side.</p>"
                       "<p style='font-size:20pt'><b>Quelenkimba</b> runs, <i>Barsharski</i> catches</p>"
                       "<p style='font-size:7pt'>smal print of Nyodzak</p>");
    QTextEdit box;
    SpellHighlighter *marks = showChecked(box, speller, QString());
    box.setHtml(html);
    QTextEdit underlined;
    underlined.resize(box.size());
    underlined.show();
    underlined.setHtml(html);
    QTextCharFormat spelling;
    spelling.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    spelling.setUnderlineColor(Qt::red);
    int misspelt = 0;
    for (QTextBlock b = underlined.document()->begin(); b.isValid(); b = b.next())
        for (const WordRange &w : unknownIn(speller.checker(), b.text())) {
            QTextCursor word(underlined.document());
            word.setPosition(b.position() + w.start);
            word.setPosition(b.position() + w.start + w.length, QTextCursor::KeepAnchor);
            word.mergeCharFormat(spelling);
            ++misspelt;
        }
    ASSERT_EQ(misspelt, 8);
    ASSERT_TRUE(vtx::test::waitUntil([&] { return !marks->checkPending(); }, 60000));
    QCoreApplication::processEvents();

    const QImage ours = box.viewport()->grab().toImage();
    const QImage theirs = underlined.viewport()->grab().toImage();
    ASSERT_EQ(ours.size(), theirs.size());
    int differ = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
            differ += ours.pixel(x, y) != theirs.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(marks->drawn().size(), misspelt);
    EXPECT_GT(redIn(ours, ours.rect()), 0);
}

// A key in a paragraph has the speller read the words it touches only, the other marks moving with the text:
// after each edit, of the user's or of undo, the marks are those a check of the whole text finds, and of a
// paragraph made longer than a paste leaves one, those of its lines in view.
TEST(SpellHighlighter, marksAfterAnEditAreThoseOfTheWholeText)
{
    SpellingControl speller;
    if (!speller.checker().isLoaded())
        GTEST_SKIP() << "no en_US dictionary installed";
    const SpellChecker &checker = speller.checker();
    const QStringList names = unknownNames(checker);
    QTextEdit box;
    SpellHighlighter *marks =
        showChecked(box, speller, namesParagraph(names, 3000) + QLatin1Char('\n') + namesParagraph(names, 9990));
    QTextDocument *doc = box.document();
    ASSERT_TRUE(vtx::test::waitUntil([&] { return !marks->checkPending(); }, 60000));
    box.setFocus();
    const auto at = [&](int position) {
        box.setTextCursor(QTextCursor(doc));
        box.moveCursor(QTextCursor::Start);
        QTextCursor c(doc);
        c.setPosition(position);
        box.setTextCursor(c);
    };
    const int second = doc->findBlockByNumber(1).position();
    const struct {
        const char *edit;
        std::function<void()> make;
    } edits[] = {
        {"a letter typed after a name", [&] { at(second - 1), QTest::keyClicks(&box, QStringLiteral("x")); }},
        {"a known word typed after it", [&] { QTest::keyClicks(&box, QStringLiteral(" kicker")); }},
        {"a letter typed into a known word",
         [&] {
             at(doc->toPlainText().indexOf(QStringLiteral("quarterback")) + 4),
                 QTest::keyClicks(&box, QStringLiteral("z"));
         }},
        {"and taken back", [&] { QTest::keyClick(&box, Qt::Key_Backspace); }},
        {"two words joined",
         [&] { at(doc->toPlainText().indexOf(QLatin1Char(' ')) + 1), QTest::keyClick(&box, Qt::Key_Backspace); }},
        {"a name split", [&] { at(names.first().size() + 4), QTest::keyClicks(&box, QStringLiteral(" ")); }},
        {"undone", [&] { doc->undo(); }},
        {"three words replaced",
         [&] {
             QTextCursor c(doc);
             c.setPosition(40);
             c.setPosition(70, QTextCursor::KeepAnchor);
             box.setTextCursor(c);
             QTest::keyClicks(&box, QStringLiteral("team"));
         }},
        {"the second paragraph joined to the first", [&] { at(second), QTest::keyClick(&box, Qt::Key_Backspace); }},
        {"undone", [&] { doc->undo(); }},
        {"a paragraph made long by typing at its end",
         [&] { box.moveCursor(QTextCursor::End), QTest::keyClicks(&box, QStringLiteral(" Zubarski quarterbak")); }},
        {"a word typed into its middle",
         [&] { at(doc->characterCount() - 5000), QTest::keyClicks(&box, QStringLiteral("Trem ")); }},
    };
    for (const auto &e : edits) {
        e.make();
        box.ensureCursorVisible();
        QCoreApplication::processEvents();
        box.viewport()->repaint();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            QList<WordRange> expected = unknownIn(checker, b.text());
            QList<WordRange> found = marks->misspelt(b);
            if (b.length() - 1 > 10000) {
                // Of a long paragraph, the words shown.
                const auto shown = [&](const WordRange &w) {
                    return shownAt(box, b.position() + w.start, b.position() + w.start + w.length).isValid();
                };
                expected.removeIf([&](const WordRange &w) { return !shown(w); });
                found.removeIf([&](const WordRange &w) { return !shown(w); });
                EXPECT_FALSE(expected.isEmpty()) << e.edit;
            }
            // The first mark that differs, as its place and word.
            const auto word = [&](const QList<WordRange> &ranges, qsizetype i) {
                return i < ranges.size() ? QStringLiteral("%1 %2")
                                               .arg(ranges[i].start)
                                               .arg(b.text().mid(ranges[i].start, ranges[i].length))
                                         : QStringLiteral("none");
            };
            const auto differ = std::mismatch(found.cbegin(), found.cend(), expected.cbegin(), expected.cend());
            const qsizetype i = differ.first - found.cbegin();
            EXPECT_EQ(word(found, i).toStdString(), word(expected, i).toStdString())
                << e.edit << ", paragraph " << b.blockNumber() << ": " << found.size() << " marks, " << expected.size()
                << " words unknown";
        }
    }
}

// What the check in the background finds, or takes away once a word is accepted, shows without anything
// else repainting the box: the last paint drew the marks as they are.
TEST(SpellHighlighter, marksTheCheckChangesAreDrawnOfThemselves)
{
    SpellingControl speller;
    if (!speller.checker().isLoaded())
        GTEST_SKIP() << "no en_US dictionary installed";
    QTextEdit box;
    SpellHighlighter *marks = showChecked(box, speller, QStringLiteral("Typed first."));
    QCoreApplication::processEvents();
    // A paste long enough to be checked in the background, after the box has shown it.
    QTextCursor(box.document()).insertText(QStringLiteral("Line has a mispeled word.\n").repeated(300));
    ASSERT_TRUE(marks->checkPending());
    ASSERT_TRUE(vtx::test::waitUntil([&] { return !marks->checkPending(); }, 60000));
    QCoreApplication::processEvents();
    const QStringList drawn = wordsAt(box.document(), marks->drawn());
    EXPECT_GE(drawn.size(), 5);
    EXPECT_EQ(drawn, QStringList(drawn.size(), QStringLiteral("mispeled")));

    speller.checker().ignoreAlways(QStringLiteral("mispeled"));
    marks->recheck();
    ASSERT_TRUE(vtx::test::waitUntil([&] { return !marks->checkPending(); }, 60000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(marks->drawn().isEmpty()) << marks->drawn().size() << " marks left drawn";
}
