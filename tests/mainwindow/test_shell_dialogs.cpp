// The shell dialogs over the sample datafiles: the tips cycle and remember where they are, an empty tips
// table shows none, Find wraps once and says when it is done, About shows the maker's data and its vCard.

#include "mainwindow/frmAbout.h"
#include "mainwindow/frmFind.h"
#include "mainwindow/frmSplash.h"
#include "mainwindow/frmTipoftheDay.h"

#include "core/Datafiles.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "support/OpenDatafiles.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace vtx::core;
using namespace vtx::mainwindow;
using vtx::platform::MessageBox;

namespace {

class ShellDialogsTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        OpenDatafilesTest::SetUp();
        g_ProgramTitle = QStringLiteral("Varsitex Football 2008");
        // The tests below write options, so each one begins again from the defaults.
        Initialize_Default_Settings();
    }
    void TearDown() override
    {
        // The Find tests point this global at a text box on their own stack, which is already
        // destroyed when TearDown runs. Clearing it keeps later code from following a dangling
        // pointer.
        g_FindTarget = nullptr;
        OpenDatafilesTest::TearDown();
    }
    // The number is read from the table rather than written into the tests, so they go on working
    // when tips are added.
    int tipCount()
    {
        return g_WeeklyDatafile.openSql(QStringLiteral("SELECT COUNT(*) FROM \"Tip of the Day\"")).value(0).toInt();
    }
};

TEST_F(ShellDialogsTest, TipsCycleAndTheNextOneIsRemembered)
{
    const int tips = tipCount();
    // With three tips or more, tip 2 is not the last, so the first click below cannot already
    // wrap.
    ASSERT_GT(tips, 2);
    Write_Setting(QStringLiteral("Options"), QStringLiteral("TipIndex"), tips + 5);
    {
        frmTipoftheDay tip;
        EXPECT_EQ(tip.tipIndex(), 1) << "past the last tip the first is shown";
        EXPECT_TRUE(tip.lblTipText[1]->text().startsWith(QLatin1String("This copy of Varsitex Football 2008")))
            << "placeholders are filled";
        EXPECT_TRUE(tip.lblTipText[1]->text().contains(QLatin1String("\r\n\r\n        Replace")));
        tip.cmdButton[4]->click();
        EXPECT_EQ(tip.lblTipText[1]->text(), "New in Varsitex Football 2008!") << "tip 2 is a new feature";
        EXPECT_FALSE(tip.lblTipText[2]->text().isEmpty());
        // Tip 2 is showing, so tips - 2 more clicks reach the end: with 10 tips, i runs from 2 to
        // 9 and the eight clicks stop at tip 10.
        for (int i = 2; i < tips; ++i)
            tip.cmdButton[4]->click();
        EXPECT_EQ(tip.tipIndex(), tips);
        tip.cmdButton[4]->click();
        EXPECT_EQ(tip.tipIndex(), 1) << "after the last tip the first comes again";
        tip.chkShowTips->setChecked(false);
        // Closing with the check box off is what saves the option as 0 and brings the reminder
        // checked below.
        tip.cmdButton[5]->click();
    }
    // The cycle ended on tip 1, and that index replaces the out-of-range one written at the start.
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("TipIndex")), "1");
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("TipoftheDay")), "0");
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    EXPECT_TRUE(MessageBox::shownMessages().at(0).text.contains(QLatin1String("Help / Tip of the Day")));
    {
        // This form opens with the option already off, so closing it must add no second message to
        // the count.
        frmTipoftheDay again;
        again.cmdButton[5]->click();
    }
    EXPECT_EQ(MessageBox::shownMessages().size(), 1) << "the reminder is shown once";
}

TEST_F(ShellDialogsTest, AnEmptyTipsTableShowsNoTip)
{
    // The table stays but has no rows, so the stored index 3 points at nothing. Both opening the
    // form and stepping on must cope with a count of zero.
    g_WeeklyDatafile.execute(QStringLiteral("DELETE FROM \"Tip of the Day\""));
    Write_Setting(QStringLiteral("Options"), QStringLiteral("TipIndex"), 3);
    frmTipoftheDay tip;
    EXPECT_TRUE(tip.lblTipText[1]->text().isEmpty());
    tip.cmdButton[4]->click();
    EXPECT_TRUE(tip.lblTipText[1]->text().isEmpty());
}

TEST_F(ShellDialogsTest, FindWrapsOnceAndSaysWhenItIsDone)
{
    QTextEdit box;
    // Positions count from 0: "two" starts at 4 and "Two" at 14.
    box.setPlainText(QStringLiteral("one two three Two"));
    g_FindTarget = &box;
    // textCursor() returns a copy, so the moved cursor has to be set back. setPosition without
    // KeepAnchor also drops any selection, which gives each search a plain starting point.
    auto selectAt = [&](int position) {
        QTextCursor c = box.textCursor();
        c.setPosition(position);
        box.setTextCursor(c);
    };
    auto selected = [&] { return box.textCursor().selectedText(); };

    {
        frmFind find;
        EXPECT_FALSE(find.cmdButton[0]->isEnabled()) << "an empty box cannot be searched";
        find.txtFind->setText(QStringLiteral("two"));
        EXPECT_TRUE(find.cmdButton[0]->isEnabled());
        find.chkMatchCase->setChecked(true);
        // Position 13 is the blank before "Two". With case matched, that word does not count, so
        // the search runs off the end, wraps and finds "two" at 4, all in one click.
        selectAt(13);
        find.cmdButton[0]->click();
        EXPECT_EQ(selected(), "two") << "found after the wrap on the first click";
        EXPECT_EQ(box.textCursor().selectionStart(), 4);
        MessageBox::clearShownMessages();
        // The wrap is already used up, so this click ends the pass with a message instead of
        // finding the same word again.
        find.cmdButton[0]->click();
        ASSERT_EQ(MessageBox::shownMessages().size(), 1);
        // The wording depends on how the pass ended: after a wrap the name carries the year, as
        // here, while the pass without a wrap further down gives it without.
        EXPECT_EQ(MessageBox::shownMessages().at(0).text, "Varsitex Football 2008 has finished searching the document.");
        find.reject();
    }
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("FindMatchCase")), "1");
    {
        // A new form shows that the match-case choice came from the saved setting and not from the
        // old object.
        frmFind find;
        EXPECT_TRUE(find.chkMatchCase->isChecked()) << "the options are remembered";
        find.chkMatchCase->setChecked(false);
        find.txtFind->setText(QStringLiteral("two"));
        // Without case both words match, so from 0 the clicks give 4, then 14, then the end of the
        // text.
        selectAt(0);
        find.cmdButton[0]->click();
        EXPECT_EQ(box.textCursor().selectionStart(), 4);
        find.cmdButton[0]->click();
        EXPECT_EQ(selected(), "Two") << "without case";
        MessageBox::clearShownMessages();
        find.cmdButton[0]->click();
        ASSERT_EQ(MessageBox::shownMessages().size(), 1) << "from the start, done without a wrap";
        EXPECT_EQ(MessageBox::shownMessages().at(0).text, "Varsitex Football has finished searching the document.");

        find.chkWholeWord->setChecked(true);
        // "tw" occurs only inside longer words. The position is back at 0, so the pass covers the
        // whole text without a wrap and one click both finds nothing and says so.
        find.txtFind->setText(QStringLiteral("tw"));
        selectAt(0);
        MessageBox::clearShownMessages();
        find.cmdButton[0]->click();
        EXPECT_TRUE(selected().isEmpty()) << "a part of a word is no whole word";
        EXPECT_EQ(MessageBox::shownMessages().size(), 1) << "a new word starts its own pass here: done at once";
        find.reject();
    }
}

TEST_F(ShellDialogsTest, FindLooksForANewWordInTheWholeDocument)
{
    QTextEdit box;
    box.setPlainText(QStringLiteral("Kickoffs move back from the 35.\nThe game clock starts on the snap."));
    g_FindTarget = &box;
    QTextCursor c = box.textCursor();
    // Characters 19 to 22 are "from", and the end position 23 is exclusive, so the word is
    // selected before the search begins, as if it had just been found.
    c.setPosition(19);
    c.setPosition(23, QTextCursor::KeepAnchor);
    box.setTextCursor(c);

    frmFind find;
    find.txtFind->setText(QStringLiteral("from"));
    find.cmdButton[0]->click();
    EXPECT_EQ(box.textCursor().selectionStart(), 19) << "the only match, found again after the wrap";
    MessageBox::clearShownMessages();
    // The search for "from" has already wrapped. Changing the word must start a new pass, or
    // "clock" on the second line could be answered with the finished message.
    find.txtFind->setText(QStringLiteral("clock"));
    find.cmdButton[0]->click();
    EXPECT_EQ(box.textCursor().selectedText(), "clock");
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
    find.reject();
}

TEST_F(ShellDialogsTest, AboutShowsTheMakerAndExportsItsCard)
{
    QTemporaryDir dir;
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), "About Varsitex Football");
    EXPECT_EQ(about.lblPhone[1]->text(), Read_Datafile_Registry(QStringLiteral("TOLVARTOLLFREEPHONE")) +
                                             QLatin1String("  or  ") +
                                             Read_Datafile_Registry(QStringLiteral("TOLVARPHONE")));
    EXPECT_EQ(about.lblURL->text(), Read_Datafile_Registry(QStringLiteral("TOLVARURL")));
    const QString card = dir.path() + QLatin1String("/Tolvar Software.vcf");
    // The answer is queued before the click, so the save dialog returns this path without a user
    // and the card lands in the temporary folder.
    vtx::platform::setNextFileDialogAnswers({vtx::platform::FileDialogAnswer{card, 1}});
    about.tbrVCard_Click();
    QFile f(card);
    // The file is opened without text mode, so the CR LF line ends that the vCard format asks for
    // can be checked as written.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("ORG:Tolvar Software\r\n"));
    EXPECT_TRUE(text.contains("URL;WORK:http://")) << text.constData();

    // The first double-click starts the animation, and one timer tick puts the second half of the
    // sentence on top, with a line break between the halves. The second double-click stops it and
    // puts the sentence back on one line.
    about.lblMessage_DblClick();
    about.timAnimation_Timer();
    EXPECT_EQ(about.lblMessage->text(), "duplex printing\nPlease support");
    about.lblMessage_DblClick();
    EXPECT_EQ(about.lblMessage->text(), "Please support duplex printing");
}

TEST_F(ShellDialogsTest, SplashShowsItsPicture)
{
    // The picture strips have to be in the test's program folder before the form is built. The
    // result of the copy is not checked here; the pixmap check below covers it.
    for (const char *strip : {"spl16.png", "spl32.png"})
        QFile::copy(vtx::test::builtProgramDir() + QLatin1String("/System/") + QLatin1String(strip),
                    m_folder.path() + QLatin1String("/System/") + QLatin1String(strip));
    frmSplash splash;
    ASSERT_NE(splash.imgSplash, nullptr);
    EXPECT_FALSE(splash.imgSplash->pixmap().isNull());
}

} // namespace
