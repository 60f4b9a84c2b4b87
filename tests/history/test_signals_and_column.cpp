// The officials' signals and the weekly column on the sample datafiles: stepping through the signals,
// their other uses, the dance that stops when the window closes, and the column's issues page by page
// with a section copied as rich text.

#include "history/frmKickwire.h"
#include "history/frmOfficialSignals.h"

#include "core/globals.h"
#include "frames/ListWindow.h"
#include "frames/RichTextPane.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace vtx::core;
using vtx::history::frmKickwire;
using vtx::history::frmOfficialSignals;
using vtx::platform::MessageBox;

namespace {

// The windows under test belong to a unique_ptr inside each test body, so they are destroyed
// before the fixture's tear-down starts. The two helpers hold no state of their own; a test opens
// its window through one and reads the state of a toolbar button through the other.
class SignalsAndColumnTest : public vtx::test::OpenDatafilesTest {
protected:
    // W stands only in the return type, so a caller has to name it, as in open<frmKickwire>(). The
    // unique_ptr takes over the raw pointer that create hands back.
    template <class W> static std::unique_ptr<W> open()
    {
        return std::unique_ptr<W>(vtx::frames::ListWindow::create<W>());
    }
    // The key has to be looked up on the bar that holds it: in these tests movefirst and
    // moveprevious are on bar 0, movenext and movelast on bar 1.
    static bool enabled(vtx::platform::ToolBar *bar, const char *key)
    {
        return bar->buttons().item(QLatin1String(key)).enabled();
    }
};

TEST_F(SignalsAndColumnTest, SignalsStepFromFirstToLastWithTheirOtherUses)
{
    auto w = open<frmOfficialSignals>();
    EXPECT_EQ(w->windowTitle(), "Officials' Signals");
    // An ASSERT, because the steps below count on this length: the last signal is index 55.
    ASSERT_EQ(w->cboSignals->count(), 56);
    EXPECT_EQ(w->cboSignals->currentText(), "Touchdown");
    EXPECT_FALSE(enabled(w->tbrSignalController[0], "movefirst"));
    EXPECT_FALSE(enabled(w->tbrSignalController[0], "moveprevious"));
    EXPECT_TRUE(enabled(w->tbrSignalController[1], "movenext"));
    // Touchdown's picture also means a field goal and a good try.
    EXPECT_EQ(w->fra3D[0]->title(), "Other uses for signal  (2)");
    // Each other use takes a line of its own, and the last one ends with a line break too. The
    // marks are written as UTF-8 escapes, so fromUtf8 is needed to turn each pair of bytes into
    // one character.
    EXPECT_EQ(w->lblOtherUses->text(), QString::fromUtf8("\xC2\xB0 Field Goal\n\xC2\xB0 Point After Touchdown Good\n"));
    EXPECT_TRUE(w->lblFootnote->text().startsWith(QString::fromUtf8("\xC2\xB9 NCAA Football Rules")));

    // Three steps from index 0 lead to index 3, a signal without other uses. Its frame then loses
    // the count from the title and is disabled, rather than showing "(0)".
    w->navigate("movenext");
    w->navigate("movenext");
    w->navigate("movenext");
    EXPECT_EQ(w->cboSignals->currentText(), "Safety");
    EXPECT_EQ(w->fra3D[0]->title(), "Other uses for signal");
    EXPECT_FALSE(w->fra3D[0]->isEnabled());
    w->navigate("movelast");
    EXPECT_EQ(w->currentIndex(), 55);
    EXPECT_FALSE(enabled(w->tbrSignalController[1], "movenext"));
    EXPECT_FALSE(enabled(w->tbrSignalController[1], "movelast"));
    EXPECT_TRUE(enabled(w->tbrSignalController[0], "moveprevious"));
}

TEST_F(SignalsAndColumnTest, TheDanceAsksAfterFiveDoubleClicksAndEndsWithTheWindow)
{
    auto w = open<frmOfficialSignals>();
    for (int i = 0; i < 4; ++i)
        w->pictureDoubleClicked();
    // Messages are recorded outside the window, so the record is emptied before anything is
    // counted in this test.
    MessageBox::clearShownMessages();
    // A double-click only adds to the count; the question comes with the next navigation. This
    // step moves on to index 1 and leaves the count at four, so the single double-click below
    // makes five.
    w->navigate("movenext");
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << "four double-clicks change nothing";

    // No: back to the first signal, and the count starts again.
    w->pictureDoubleClicked();
    // The answer has to be queued before navigate, because the question is asked and answered
    // inside that call.
    MessageBox::setNextAnswers({MessageBox::No});
    w->navigate("movenext");
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    EXPECT_EQ(MessageBox::shownMessages().at(0).text, "Shall we dance?");
    // The window stood at index 1, so index 0 shows that No goes back to the start instead of
    // taking the step asked for.
    EXPECT_EQ(w->currentIndex(), 0);
    // Had the count not started again, this would be the sixth double-click and the question would
    // come a second time. The record stays at one message because the count is only one.
    w->pictureDoubleClicked();
    w->navigate("movenext");
    EXPECT_EQ(MessageBox::shownMessages().size(), 1);

    // Yes: the dance runs between the window's own events; closing the window mid-dance ends it.
    for (int i = 0; i < 5; ++i)
        w->pictureDoubleClicked();
    // The double-click left from the step above still counts, so the five new ones bring the total
    // to six: the question needs at least five, not exactly five.
    MessageBox::setNextAnswers({MessageBox::Yes});
    w->navigate("movenext");
    ASSERT_TRUE(w->dancing());
    EXPECT_TRUE(w->fra3D[0]->isHidden());
    // The dance is driven by a timer, which fires only while events are processed. Without these
    // rounds the picture could not move on from the first.
    for (int i = 0; i < 60; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(w->dancing());
    EXPECT_GT(w->shownPicture(), 1);
    // A QPointer turns null when its object is destroyed. That lets the test tell two steps apart:
    // close() stops the timer while the window still exists, and reset() then destroys the timer
    // along with the window. A plain pointer would dangle at the second check.
    QPointer<QTimer> timer = w->timDance;
    w->close();
    EXPECT_FALSE(timer->isActive());
    w.reset();
    EXPECT_TRUE(timer.isNull());
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(); // nothing left to run on the closed window
}

// The dance shows only the pictures: the window keeps its size while the other uses and the buttons are away.
TEST_F(SignalsAndColumnTest, TheWindowKeepsItsSizeThroughTheDance)
{
    auto w = open<frmOfficialSignals>();
    w->show();
    QApplication::processEvents();
    // Taken after the window is shown and its events are processed, so that the first layout can't
    // pass for a change made by the dance.
    const QSize size = w->size();
    for (int i = 0; i < 5; ++i)
        w->pictureDoubleClicked();
    MessageBox::setNextAnswers({MessageBox::Yes});
    w->navigate("movenext");
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(w->dancing());
    EXPECT_EQ(vtx::test::sizeText(w->size()), vtx::test::sizeText(size)) << "while it dances";
    // Here the dance is left to finish by itself. The loop has no limit of its own, so a dance
    // that never ended would hang the test.
    while (w->dancing())
        QApplication::processEvents();
    // One more round lets layout work that was posted when the dance ended take effect before the
    // size is read.
    QApplication::processEvents();
    EXPECT_EQ(vtx::test::sizeText(w->size()), vtx::test::sizeText(size)) << "once the dance is over";
}

// The pictures show the signals they name: every signal its own picture, and the touchdown official with
// both hands raised above his head (dark pixels over the cap on either side of it).
TEST_F(SignalsAndColumnTest, EachSignalHasItsOwnPoseAndTheTouchdownHasBothHandsUp)
{
    // The program folder's pictures.
    const QString system = g_SystemFilesDir;
    // The folder is changed before the window opens, since the pictures are loaded from it, and
    // put back straight afterwards. As that happens ahead of the first ASSERT, a failure can't
    // leave the global changed for the tests that follow.
    g_SystemFilesDir = vtx::test::builtProgramDir() + QLatin1String("/System");
    auto w = open<frmOfficialSignals>();
    g_SystemFilesDir = system;
    ASSERT_EQ(w->imlOfficialSignals.count(), 47);
    std::vector<QImage> pictures;
    // The image list counts from 1 and the vector from 0, so picture 1 is pictures[0] and picture
    // 26 is pictures[25]. One common format gives every image an alpha channel to compare.
    for (int i = 1; i <= 47; ++i)
        pictures.push_back(w->imlOfficialSignals.picture(i).toImage().convertToFormat(QImage::Format_ARGB32));
    // Counts the pixels whose four channel differences add up to more than 120. Opaque black
    // against opaque white gives 3 x 255 = 765 and counts; grey 100 against grey 130 gives 90 and
    // does not. The second image is read at the first one's coordinates, so both need the same
    // size.
    const auto differingPixels = [](const QImage &a, const QImage &b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                // The sum is worked out before the comparison, so each pixel adds 0 or 1 to n, not
                // its difference.
                n += std::abs(p.alpha() - q.alpha()) + std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                         std::abs(p.blue() - q.blue()) >
                     120;
            }
        return n;
    };
    // Starting j after i compares each pair once: 47 x 46 / 2 = 1081 pairs. The message adds 1 to
    // give the image list's numbers.
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(differingPixels(pictures[i], pictures[j]), 40) << "signals " << i + 1 << " and " << j + 1;

    // Above the head's top, ink stands only where a hand is raised.
    const auto raisedHands = [](const QImage &picture) {
        const int w = picture.width(), centre = w / 2;
        int headTop = 0;
        // Goes down the middle column to the first pixel that is at least half opaque. If there
        // were none, headTop would be the full height and the whole picture would be searched.
        while (headTop < picture.height() && qAlpha(picture.pixel(centre, headTop)) < 128)
            ++headTop;
        bool left = false, right = false;
        for (int y = 0; y < headTop; ++y)
            for (int x = 0; x < w; ++x) {
                const QColor c = picture.pixelColor(x, y);
                // Only dark, mostly opaque pixels count as ink; a light or see-through one says
                // nothing about a hand.
                if (c.alpha() < 128 || c.lightness() > 80)
                    continue;
                // The middle band is left out so that nothing near the head counts as a hand. In a
                // picture 100 pixels wide, x from 0 to 41 is left, 59 and above is right, and 42
                // to 58 is ignored.
                left = left || x < w * 0.42;
                right = right || x > w * 0.58;
            }
        return std::pair(left, right);
    };
    EXPECT_EQ(raisedHands(pictures[0]), std::pair(true, true)) << "touchdown";
    EXPECT_EQ(raisedHands(pictures[25]), std::pair(false, false)) << "unsportsmanlike conduct: arms out to the sides";
    EXPECT_EQ(raisedHands(pictures[2]), std::pair(false, false)) << "first down: an arm pointing ahead";
}

TEST_F(SignalsAndColumnTest, ColumnOpensOnTheNewestIssueAndCopiesASection)
{
    auto w = open<frmKickwire>();
    ASSERT_EQ(w->cboPubDate->count(), 11);
    // The list runs from newest to oldest, so index 0 is the current issue and index 10 the
    // earliest one.
    EXPECT_EQ(w->cboPubDate->itemText(0), "November 12, 2007");
    EXPECT_EQ(w->cboPubDate->itemText(10), "September 3, 2007");
    EXPECT_EQ(w->windowTitle(), "Kickwire - Week of Monday, November 12, 2007");
    EXPECT_EQ(w->lblLeftHeaderTitle->text(), "Game of the Week");
    EXPECT_EQ(w->rtfHeadline->rtbText->toPlainText(), "Georgia 48, Florida 28");
    EXPECT_FALSE(w->rtfScores->rtbText->toPlainText().isEmpty());
    // The week's story is told in a few paragraphs, not a line or two.
    EXPECT_GE(w->rtfMainStory->rtbText->toPlainText().split('\n', Qt::SkipEmptyParts).size(), 5)
        << w->rtfMainStory->rtbText->toPlainText().toStdString();
    EXPECT_TRUE(w->lblCopyright->text().contains("2007"));

    // Choosing a date is all it takes to refill the page; the title, headline and sections below
    // are read with no further call.
    w->cboPubDate->setCurrentIndex(10);
    EXPECT_EQ(w->windowTitle(), "Kickwire - Week of Monday, September 3, 2007  [Back Issue]");
    EXPECT_EQ(w->rtfHeadline->rtbText->toPlainText(), "BYU 63, Arizona State 22");
    EXPECT_EQ(w->sectionTitle(1), "Kickwire - College Football News & Commentary\n(September 3, 2007)" + g_CrLf2 +
                                      "BYU 63, Arizona State 22");

    // Emptied first, so that what is found afterwards can only come from this copy.
    QApplication::clipboard()->clear();
    w->sectionClick(2, "copy");
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->hasFormat("text/rtf"));
    // Section 2 is the games pane. Both texts are trimmed, because only their content has to
    // agree, not the blank space at the ends.
    EXPECT_EQ(copied->text().trimmed(), w->rtfGames->rtbText->toPlainText().trimmed());
}

TEST_F(SignalsAndColumnTest, ColumnSectionsOpenAtTheirFirstLines)
{
    auto w = open<frmKickwire>();
    // The panes need a real layout before the scroll position means anything: a box that has
    // nothing to scroll reads 0 whatever was done to it.
    w->show();
    QApplication::processEvents();
    for (int issue : {0, 10}) {
        // The window already stands at index 0, so the first round checks the page as it opened
        // and the second one checks a refill.
        w->cboPubDate->setCurrentIndex(issue);
        QApplication::processEvents();
        for (vtx::frames::RichTextPane *pane : {w->rtfScores, w->rtfMainStory, w->rtfGames}) {
            EXPECT_EQ(pane->rtbText->verticalScrollBar()->value(), 0) << issue;
            EXPECT_EQ(pane->rtbText->textCursor().position(), 0) << issue;
        }
    }
}

TEST_F(SignalsAndColumnTest, ColumnsWrapInsideTheirBoxesAndScrollBars)
{
    auto w = open<frmKickwire>();
    w->show();
    QApplication::processEvents();
    // The list comes back to issue 0 at the end, so a width left over from another issue would
    // show.
    for (int issue : {0, 10, 3, 0}) {
        w->cboPubDate->setCurrentIndex(issue);
        QApplication::processEvents();
        for (vtx::frames::RichTextPane *pane : {w->rtfScores, w->rtfMainStory, w->rtfGames}) {
            QTextEdit *box = pane->rtbText;
            // isVisibleTo asks whether the bar would be seen whenever its box is, which leaves the
            // state of the outer windows out of the answer.
            const bool scrolls = box->verticalScrollBar()->isVisibleTo(box);
            SCOPED_TRACE(testing::Message() << "issue " << issue << " pane " << pane->width() << " scrolls " << scrolls);
            EXPECT_EQ(box->lineWrapMode(), QTextEdit::FixedPixelWidth);
            // The text wraps at the pane's width less a margin of 260 twips, and less the scroll
            // bar too when there is one. At 96 dots per inch a pixel is 15 twips, so the margin is
            // about 17 pixels, and a pane of 300 wraps near 283 without a bar.
            EXPECT_EQ(box->lineWrapColumnOrWidth(), pane->width() - vtx::platform::twipsToPixelsX(260) -
                                                        (scrolls ? vtx::platform::twipsToPixelsX(g_VScrollWidth) : 0));
        }
    }
}

} // namespace

// The "Football" flag stands on its dark red shadow: 45 twips of it at the right, 75 below, none at the
// flag's own top-left.
TEST_F(SignalsAndColumnTest, ColumnFlagHasItsShadow)
{
    auto w = open<frmKickwire>();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QLabel *flag = nullptr;
    // The flag is found by its text, since the test has no member to reach it by. If several
    // labels matched, the last would be taken.
    for (QLabel *label : w->findChildren<QLabel *>())
        if (label->text() == QLatin1String("Football"))
            flag = label;
    ASSERT_NE(flag, nullptr);
    // The flag's box as it draws, wherever the window scrolls it on a screen narrower than the page.
    const QImage shown = flag->parentWidget()->grab().toImage();
    // geometry() is in the parent's coordinates, and the image was grabbed from the parent, so the
    // flag's rectangle can index the image directly.
    const QRect r = flag->geometry();
    const int dx = vtx::platform::twipsToPixelsX(45), dy = vtx::platform::twipsToPixelsY(75);
    const QColor darkRed(128, 0, 0);
    // QRect::right() is the last column inside the flag, so adding dx reaches the outermost column
    // of the shadow. At 96 dots per inch 45 twips are 3 pixels: a flag ending at column 109 has
    // its shadow in columns 110 to 112.
    EXPECT_EQ(shown.pixelColor(r.right() + dx, r.center().y()), darkRed) << "no shadow at the right";
    EXPECT_EQ(shown.pixelColor(r.center().x(), r.bottom() + dy), darkRed) << "no shadow below";
    EXPECT_EQ(shown.pixelColor(r.right() + dx, r.bottom() + dy), darkRed);
    // Below the flag the shadow starts dx further right than the flag does, so the spot under the
    // left edge has to be bare.
    EXPECT_NE(shown.pixelColor(r.left(), r.bottom() + dy), darkRed) << "the shadow is offset, not a frame";
    EXPECT_EQ(shown.pixelColor(r.left() + 2, r.top() + 2), QColor(Qt::red));
}
