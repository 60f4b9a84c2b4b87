// The rich-text pane: exported to RTF and read back, copied as rich text, and the key box that its check
// box shows and hides.
#include "frames/RichTextPane.h"

#include "core/globals.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/FileDialogs.h"
#include "support/OpenDatafiles.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace vtx;
using frames::RichTextPane;

namespace {

// The first colour-table entry is empty, since a semicolon follows \colortbl at once, so \cf1
// picks the entry after it: red 200, green 0, blue 0. Each line ends in \par, yet the tests expect
// no blank line after "attempts", so reading has to drop the paragraph that the last \par opens.
const QByteArray kNotes = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red200\\green0\\blue0;}"
                          "\\f0\\fs20 {\\b Rushing}\\par {\\cf1 Att} = attempts\\par}";

class RichTextPaneTest : public test::OpenDatafilesTest {
protected:
    // A fatal failure inside the base SetUp returns only from that function; the wrapper makes
    // this one stop too, before the export path is set. Each test gets its own temporary
    // directory, removed together with the fixture.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        core::g_ExportPath = m_out.path();
    }
    QTemporaryDir m_out;
};

} // namespace

TEST_F(RichTextPaneTest, ExportedRtfReadsBackWithItsFormats)
{
    RichTextPane pane;
    ASSERT_TRUE(pane.setRtf(kNotes));
    pane.setTitles(QStringLiteral("Export User Notes"), QStringLiteral("Key to Abbreviations"));
    const QString file = m_out.filePath(QStringLiteral("key.rtf"));
    // The answer is queued before the button is pressed, because the export asks for its file
    // while toolbarAction is still running.
    platform::setNextFileDialogAnswers({platform::FileDialogAnswer{file, 2}});
    ASSERT_TRUE(pane.toolbarAction(QStringLiteral("export")));
    EXPECT_EQ(platform::fileDialogRequests().last().title, QStringLiteral("Export User Notes"));

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    ASSERT_TRUE(platform::rtf::isRtf(written));
    QTextDocument back;
    ASSERT_TRUE(platform::rtf::readRtf(written, &back));
    EXPECT_EQ(back.toPlainText(), QStringLiteral("Rushing\nAtt = attempts"));
    // The first begin() is the first block and the second its first fragment. A fragment is a run
    // of one format, so this reads "Rushing" alone, and the same step on the second block reads
    // the coloured "Att" without the words after it.
    EXPECT_TRUE(back.begin().begin().fragment().charFormat().font().bold());
    const QTextBlock second = back.begin().next();
    EXPECT_EQ(second.begin().fragment().charFormat().foreground().color(), QColor(200, 0, 0));

    // As plain text the same words.
    const QString text = m_out.filePath(QStringLiteral("key.txt"));
    platform::setNextFileDialogAnswers({platform::FileDialogAnswer{text, 3}});
    pane.exportTo(1);
    QFile t(text);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    // The file is opened without the text flag, so the bytes are compared as written: CR LF
    // between the two lines and none after the last.
    EXPECT_EQ(t.readAll(), QByteArray("Rushing\r\nAtt = attempts"));
}

TEST_F(RichTextPaneTest, CopyPutsRichTextAndPlainTextOnTheClipboard)
{
    RichTextPane pane;
    pane.setRtf(kNotes);
    ASSERT_TRUE(pane.toolbarAction(QStringLiteral("copy")));
    // The clipboard owns this object, so it is not deleted here, and it is valid only until the
    // clipboard's contents change.
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->text(), QStringLiteral("Rushing\nAtt = attempts"));
    QTextDocument back;
    ASSERT_TRUE(platform::rtf::readRtf(copied->data(QStringLiteral("text/rtf")), &back));
    EXPECT_EQ(back.toPlainText(), QStringLiteral("Rushing\nAtt = attempts"));
    // A key the pane does not handle returns false, so a caller can tell that nothing was done.
    EXPECT_FALSE(pane.toolbarAction(QStringLiteral("wallpaper")));
}

TEST_F(RichTextPaneTest, TheCheckBoxShowsAndHidesTheKeyFromTheDatafile)
{
    // The window is the parent of the pane and is given as the check box's parent too, so neither
    // is deleted by hand.
    QWidget window;
    auto *key = new RichTextPane(&window);
    key->showDatafileDocument(QStringLiteral("TEAMSTATMONSTER_KEY"));
    EXPECT_FALSE(key->rtbText->toPlainText().trimmed().isEmpty());
    EXPECT_TRUE(key->isReadOnly());
    QCheckBox *chkKey =
        key->addShowSwitch(QStringLiteral("&Show key"), QStringLiteral("Click ON to Show Key to Abbreviations"), &window);
    // A child of a hidden window is never visible, so the window is shown first. Only then does a
    // hidden pane prove that the switch starts off, and only then can checking the box make the
    // pane visible.
    window.show();
    EXPECT_FALSE(key->isVisible());
    // The spy is created after the switch is set up, so the two signals it counts come from the
    // two setChecked calls: true first, then false.
    QSignalSpy shown(key, &RichTextPane::shownChanged);
    chkKey->setChecked(true);
    EXPECT_TRUE(key->isVisible());
    chkKey->setChecked(false);
    EXPECT_FALSE(key->isVisible());
    ASSERT_EQ(shown.count(), 2);
    EXPECT_TRUE(shown.at(0).at(0).toBool());
    EXPECT_FALSE(shown.at(1).at(0).toBool());

    // A key the datafile does not hold leaves the box empty.
    key->showDatafileDocument(QStringLiteral("NO_SUCH_KEY"));
    EXPECT_TRUE(key->rtbText->toPlainText().isEmpty());
}

// Each new text replaces the pane's whole document, rich or plain, and opens at its first line.
TEST_F(RichTextPaneTest, ANewTextReplacesTheLastAndOpensAtItsStart)
{
    const QByteArray other = "{\\rtf1\\ansi\\f0 Passing\\par}";
    const struct {
        QByteArray first, second;
        QString shown;
        bool secondIsRich;
    } cases[] = {
        {kNotes, other, QStringLiteral("Passing"), true},
        {kNotes, "plain words", QStringLiteral("plain words"), false},
        {"plain words", kNotes, QStringLiteral("Rushing\nAtt = attempts"), true},
    };
    for (const auto &c : cases) {
        // A fresh pane for each case, so the only earlier text is the case's own first one.
        RichTextPane pane;
        pane.setRtf(c.first);
        // The result tells whether the text was read as RTF. False is no failure to show it: plain
        // words still become the pane's text.
        EXPECT_EQ(pane.setRtf(c.second), c.secondIsRich);
        EXPECT_EQ(pane.rtbText->toPlainText(), c.shown);
        EXPECT_EQ(pane.rtbText->textCursor().position(), 0);
        // Plain words take none of the last text's formats.
        if (!c.secondIsRich) {
            // In this case bold "Rushing" stood at the start before, so a character format kept
            // from it would make "plain words" bold.
            EXPECT_FALSE(pane.rtbText->document()->begin().begin().fragment().charFormat().font().bold());
        }
    }
}
