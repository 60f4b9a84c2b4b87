// The User Notes tab on the sample datafiles: notes written, saved and read back through Team Properties
// as the program opens it, with the notes datafile locked, missing a row, or its writer killed mid-save.

#include "teamproperties/RegisterWindows.h"
#include "teamproperties/UserNotesPane.h"
#include "teamproperties/UserNotesStore.h"
#include "teamproperties/frmTeamProperties.h"

#include "core/Datafiles.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/StoredQueries.h"
#include "core/TestHooks.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "output/PrintFontDialog.h"
#include "platform/db/Database.h"
#include "platform/rtf/Rtf.h"
#include "platform/spell/SpellHighlighter.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolButtonMixed.h"
#include "support/TeamPropertiesTest.h"
#include "support/TestSupport.h"
#include "windows/LabelChecks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QTimer>
#include <array>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::platform::MessageBox;
using vtx::teamproperties::frmTeamProperties;
using vtx::teamproperties::UserNotesPane;
namespace tp = vtx::teamproperties;
namespace db = vtx::platform::db;

namespace {

using vtx::test::kWestVirginia;

// The notes file held open by another copy of the program, exclusively, for as long as this lives.
class OtherCopyHoldsNotes {
public:
    OtherCopyHoldsNotes() : m_ws(QStringLiteral("other copy"))
    {
        m_db = m_ws.openDatabase(tp::userNotesPath(), true, false, QString(), &notesQueries());
    }

private:
    db::Workspace m_ws;
    db::Database m_db;
};

// Another copy of the program, on its own connection to the shared notes file, saving a team's notes.
void otherCopySaves(int team, const QString &rtf)
{
    db::Workspace ws(QStringLiteral("other copy"));
    db::Database notes = ws.openDatabase(tp::userNotesPath(), false, false, QString(), &notesQueries());
    db::QueryDef q = notes.queryDef(QStringLiteral("GET_USER_NOTES"));
    q.setParameter(QStringLiteral("teamid"), team);
    db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
    ASSERT_FALSE(rs.eof());
    rs.edit();
    rs.setValue(QStringLiteral("User Notes"), rtf);
    rs.update();
}

void select(QTextEdit *box, int start, int end)
{
    QTextCursor c(box->document());
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
}

QString storedText(int team)
{
    const std::optional<QString> stored = tp::loadUserNotes(team);
    return stored ? vtx::platform::rtf::plainText(vtx::platform::rtf::toBytes(*stored)).trimmed() : QString();
}

class UserNotesTest : public vtx::test::TeamPropertiesTest<> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TeamPropertiesTest::SetUp());
        g_ShowTeamRankings = 0;
        g_ReloadPropertiesTeamID = 0;
        g_CurrentTeamID = kWestVirginia;
        g_DictionaryID = 1;
        g_ThesaurusID = 100;
        // The window opens on its User Notes tab.
        Write_Setting(QStringLiteral("Options"), QStringLiteral("StickyTabs"), QStringLiteral("1"));
        Write_Setting(QStringLiteral("Options"), QStringLiteral("TeamPropertiesTab"), QStringLiteral("9"));
        // Spelling as you type only where a test asks for it: its menu waits for a choice.
        Write_Setting(QStringLiteral("Language"), QStringLiteral("SpellCheckAsYouType"), QStringLiteral("0"));
        vtx::platform::setModalHandler([this](QDialog *dialog) {
            if (auto *w = qobject_cast<frmTeamProperties *>(dialog)) {
                w->show();
                w->activateWindow();
                (void)QTest::qWaitForWindowActive(w);
                if (onShow)
                    onShow(w, static_cast<UserNotesPane *>(w->m_Panes[8]));
                if (w->isVisible()) {
                    MessageBox::setNextAnswers({MessageBox::No});
                    w->close();
                }
                return 0;
            }
            return onDialog ? onDialog(dialog) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        vtx::platform::closeModalsAtOnce();
        TeamPropertiesTest::TearDown();
    }

    void open(std::function<void(frmTeamProperties *, UserNotesPane *)> steps, int team = kWestVirginia)
    {
        onShow = std::move(steps);
        g_PropertiesTeamID = team;
        Show_Team_Properties();
    }

    static void type(UserNotesPane *p, const QString &text)
    {
        p->rtfNotes->setFocus();
        QTest::keyClicks(p->rtfNotes, text);
        QCoreApplication::processEvents();
    }
    static void replaceAll(UserNotesPane *p, const QString &text)
    {
        p->rtfNotes->selectAll();
        type(p, text);
    }
    static vtx::platform::ToolButton button(UserNotesPane *p, const char *key)
    {
        return p->tbrRTFToolbar->buttons().item(QLatin1String(key));
    }
    static void click(UserNotesPane *p, const char *key) { button(p, key).action()->trigger(); }

    std::function<void(frmTeamProperties *, UserNotesPane *)> onShow;
    std::function<int(QDialog *)> onDialog;
};

TEST_F(UserNotesTest, WrittenNotesComeBackWithTheirFormattingAndThePlaceholderIsNeverStored)
{
    open([&](frmTeamProperties *w, UserNotesPane *p) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(w->selectedTab(), 9);
        EXPECT_EQ(p->rtfNotes->toPlainText(),
                  QStringLiteral("[Type, import, paste, insert, or drag-and-drop your notes regarding West Virginia "
                                 "into this built-in word processor]"));
        EXPECT_EQ(w->NotesChanged, 0);
        click(p, "save"); // the invitation is not the user's writing
        EXPECT_FALSE(tp::loadUserNotes(kWestVirginia).has_value());
        MessageBox::clearShownMessages();
        w->close();
        EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << "nothing typed, nothing asked";
    });

    open([&](frmTeamProperties *w, UserNotesPane *p) {
        replaceAll(p, QStringLiteral("Strong run game. Watch the quarterback."));
        EXPECT_EQ(w->NotesChanged, -1);
        select(p->rtfNotes, 0, 6);
        click(p, "bold");
        QTest::keyClick(p->rtfNotes, Qt::Key_E, Qt::ControlModifier); // centre
        MessageBox::setNextAnswers({MessageBox::Yes});
        w->close();
        EXPECT_EQ(MessageBox::shownMessages().last().text, QStringLiteral("Save changes to User Notes?"));
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(storedText(kWestVirginia), QStringLiteral("Strong run game. Watch the quarterback."));

    open([&](frmTeamProperties *w, UserNotesPane *p) {
        EXPECT_EQ(p->rtfNotes->toPlainText(), QStringLiteral("Strong run game. Watch the quarterback."));
        QTextCursor c(p->rtfNotes->document());
        c.setPosition(3);
        EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
        c.setPosition(10);
        EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
        EXPECT_TRUE(c.blockFormat().alignment() & Qt::AlignHCenter);
        EXPECT_EQ(w->NotesChanged, 0);
    });
}

// A new note's invitation is typed over, not typed after: the first click or key in a note that holds only
// the invitation selects it, and text pasted or dropped anywhere on it takes its place. It is never stored,
// not even in front of words put after it.
TEST_F(UserNotesTest, TheInvitationOfANewNoteIsTypedOverAndNeverStored)
{
    const struct {
        const char *how;
        std::function<void(UserNotesPane *)> act;
        const char *stored; // null: the date put in
    } cases[] = {
        {"a click into it, then typing",
         [](UserNotesPane *p) {
             QTest::mouseClick(p->rtfNotes->viewport(), Qt::LeftButton, {}, QPoint(40, 8));
             QTest::keyClicks(p->rtfNotes, QStringLiteral("Hello there"));
         },
         "Hello there"},
        {"typing at once",
         [](UserNotesPane *p) {
             p->rtfNotes->setFocus();
             QTest::keyClicks(p->rtfNotes, QStringLiteral("Hello there"));
         },
         "Hello there"},
        {"text dropped on it",
         [](UserNotesPane *p) {
             QMimeData data;
             data.setText(QStringLiteral("zqxwv"));
             const QPoint at = p->rtfNotes->viewport()->rect().center();
             QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(p->rtfNotes->viewport(), &enter);
             QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(p->rtfNotes->viewport(), &move);
             QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(p->rtfNotes->viewport(), &dropped);
         },
         "zqxwv"},
        {"text pasted by the box's own paste (its context menu's)",
         [](UserNotesPane *p) {
             QApplication::clipboard()->setText(QStringLiteral("zqxwv"));
             p->rtfNotes->paste();
         },
         "zqxwv"},
        {"the date put in after it",
         [](UserNotesPane *p) {
             p->rtfNotes->moveCursor(QTextCursor::End);
             QTest::keyClick(p->rtfNotes, Qt::Key_D, Qt::ControlModifier);
         },
         nullptr},
    };
    Write_Setting(QStringLiteral("Options"), QStringLiteral("PreferredDateTimeFormatIndex"), QStringLiteral("4"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        tp::saveUserNotes(kWestVirginia, QString());
        open([&](frmTeamProperties *w, UserNotesPane *p) {
            ASSERT_EQ(p->rtfNotes->toPlainText(), p->placeholderText());
            c.act(p);
            QCoreApplication::processEvents();
            // What the words replace is gone from sight too.
            if (c.stored) {
                EXPECT_EQ(p->rtfNotes->toPlainText().toStdString(), c.stored);
            }
            QTest::keyClick(p->rtfNotes, Qt::Key_S, Qt::ControlModifier);
            EXPECT_EQ(w->NotesChanged, 0);
            const QString stored = storedText(kWestVirginia);
            EXPECT_FALSE(stored.contains(QStringLiteral("[Type, import"))) << stored.toStdString();
            if (c.stored)
                EXPECT_EQ(stored.toStdString(), c.stored);
            else
                EXPECT_FALSE(stored.isEmpty());
        });
    }
}

TEST_F(UserNotesTest, AutosaveWritesOnlyChangedNotesOnceTheMinutesHavePassedSinceTheFill)
{
    Write_Setting(QStringLiteral("Options"), QStringLiteral("AutosaveUserNotes"), QStringLiteral("1"));
    Write_Setting(QStringLiteral("Options"), QStringLiteral("AutosaveUserNotesTimeout"), QStringLiteral("2"));
    open([&](frmTeamProperties *w, UserNotesPane *p) {
        EXPECT_TRUE(p->timAutosave->isActive());
        EXPECT_EQ(p->timAutosave->interval(), 60000);
        EXPECT_EQ(p->m_Panels.value(QStringLiteral("AUTOSAVE"))->text(), QStringLiteral("Autosave ON"));
        // Unchanged: the invitation is never stored, however many minutes pass.
        for (int i = 0; i < 4; ++i)
            p->timAutosave_Timer();
        EXPECT_FALSE(tp::loadUserNotes(kWestVirginia).has_value());

        replaceAll(p, QStringLiteral("Bowl bound"));
        p->timAutosave_Timer();
        p->timAutosave_Timer();
        EXPECT_EQ(storedText(kWestVirginia), QStringLiteral("Bowl bound"));
        EXPECT_EQ(w->NotesChanged, 0);

        // Written elsewhere meanwhile: an autosave of unchanged notes must not replace it.
        tp::saveUserNotes(kWestVirginia, QStringLiteral("{\\rtf1 Other words}"));
        p->timAutosave_Timer();
        p->timAutosave_Timer();
        EXPECT_EQ(storedText(kWestVirginia), QStringLiteral("Other words"));
    });

    // The tab opened late (the window had been open for more minutes than the timeout): counting starts at
    // the fill, so the save still comes.
    Write_Setting(QStringLiteral("Options"), QStringLiteral("TeamPropertiesTab"), QStringLiteral("1"));
    open([&](frmTeamProperties *w, UserNotesPane *) {
        w->selectTab(9);
        auto *p = static_cast<UserNotesPane *>(w->m_Panes[8]);
        EXPECT_EQ(p->AutosaveCount, 0);
        replaceAll(p, QStringLiteral("Late tab"));
        p->timAutosave_Timer();
        p->timAutosave_Timer();
        EXPECT_EQ(storedText(kWestVirginia), QStringLiteral("Late tab"));
    });
}

TEST_F(UserNotesTest, DoubleClickingTheAutosavePanelSwitchesItAndWritesTheSetting)
{
    open([&](frmTeamProperties *, UserNotesPane *p) {
        QLabel *panel = p->m_Panels.value(QStringLiteral("AUTOSAVE"));
        EXPECT_EQ(panel->text(), QStringLiteral("Autosave OFF"));
        QTest::mouseDClick(panel, Qt::LeftButton);
        EXPECT_EQ(panel->text(), QStringLiteral("Autosave ON"));
        EXPECT_TRUE(p->timAutosave->isActive());
        EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("AutosaveUserNotes")), QStringLiteral("1"));
        QTest::mouseDClick(panel, Qt::LeftButton);
        EXPECT_EQ(panel->text(), QStringLiteral("Autosave OFF"));
        EXPECT_FALSE(p->timAutosave->isActive());
        EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("AutosaveUserNotes")), QStringLiteral("0"));
        QTest::mouseDClick(p->m_Panels.value(QStringLiteral("LANGUAGE")), Qt::LeftButton);
        EXPECT_EQ(panel->text(), QStringLiteral("Autosave OFF")) << "other panels do nothing";
    });
}

TEST_F(UserNotesTest, ATeamWithoutARowInTheNotesFileSavesItsNotes)
{
    {
        db::Workspace ws(QStringLiteral("setup"));
        db::Database notes = ws.openDatabase(tp::userNotesPath(), true, false);
        notes.execute(QStringLiteral("DELETE FROM \"User Notes\" WHERE \"ID\" = ?"), {kWestVirginia});
    }
    open([&](frmTeamProperties *w, UserNotesPane *p) {
        EXPECT_FALSE(p->rtfNotes->isReadOnly());
        replaceAll(p, QStringLiteral("First notes"));
        QTest::keyClick(p->rtfNotes, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(w->NotesChanged, 0);
    });
    EXPECT_EQ(storedText(kWestVirginia), QStringLiteral("First notes"));
}

TEST_F(UserNotesTest, NotesThatCouldNotBeLoadedAreNeverOverwritten)
{
    tp::saveUserNotes(kWestVirginia, QStringLiteral("{\\rtf1 Keep these words}"));
    Write_Setting(QStringLiteral("Options"), QStringLiteral("AutosaveUserNotes"), QStringLiteral("1"));
    Write_Setting(QStringLiteral("Options"), QStringLiteral("AutosaveUserNotesTimeout"), QStringLiteral("1"));
    {
        OtherCopyHoldsNotes other;
        open([&](frmTeamProperties *w, UserNotesPane *p) {
            ASSERT_FALSE(MessageBox::shownMessages().isEmpty());
            EXPECT_TRUE(MessageBox::shownMessages().last().text.startsWith(
                QStringLiteral("Unable to load User Notes datafile ")));
            EXPECT_TRUE(p->loadFailed());
            EXPECT_TRUE(p->rtfNotes->toPlainText().isEmpty());
            EXPECT_TRUE(p->rtfNotes->isReadOnly());
            EXPECT_FALSE(button(p, "save").enabled());
            EXPECT_FALSE(p->timAutosave->isActive());
            type(p, QStringLiteral("typed anyway"));
            p->rtfNotes->insertPlainText(QStringLiteral("x")); // even a change made in code
            EXPECT_FALSE(p->Save_User_Notes());
            p->timAutosave_Timer();
            EXPECT_EQ(w->NotesChanged, 0);
        });
    }
    EXPECT_EQ(storedText(kWestVirginia), QStringLiteral("Keep these words"));
}

// With the datafiles shared, two copies of the program open one team's notes; the other copy saves first.
// This copy's save never replaces those words in silence: both are stored, theirs first, this copy's below
// a marked line, and the user is told; the merged notes are what this copy saves over next time. Notes
// of the other copy that cannot be read whole are not saved over at all, and this copy's stay unsaved.
TEST_F(UserNotesTest, NotesSavedByAnotherCopyMeanwhileAreKeptWithThisCopysAndTheUserIsTold)
{
    Write_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"), QStringLiteral("1"));
    const struct {
        const char *stored; // when this copy opens the notes
        const char *theirs; // what the other copy saves meanwhile
        const char *kept;   // the other copy's words after this copy's save
        bool merged, saved;
        bool marked; // both replaced the same words: this copy's follow below a marked line
    } cases[] = {
        {"{\\rtf1 Opened here}", "{\\rtf1 Their scouting report}", "Their scouting report", true, true, true},
        // Both wrote the first notes: words added at one place, one after the other.
        {nullptr, "{\\rtf1 Their first notes}", "Their first notes", true, true, false},
        {"{\\rtf1 Opened here}", "Plain words of theirs", "Plain words of theirs", true, true, true},
        {"{\\rtf1 Opened here}", "{\\rtf1 Cut short words of theirs", "Cut short words of theirs", false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.theirs);
        if (c.stored)
            tp::saveUserNotes(kWestVirginia, QLatin1String(c.stored));
        else
            tp::saveUserNotes(kWestVirginia, QString());
        open([&](frmTeamProperties *w, UserNotesPane *p) {
            replaceAll(p, QStringLiteral("My own words"));
            otherCopySaves(kWestVirginia, QLatin1String(c.theirs));
            MessageBox::clearShownMessages();
            EXPECT_EQ(p->Save_User_Notes(), c.saved);
            ASSERT_EQ(MessageBox::shownMessages().size(), 1);
            EXPECT_TRUE(MessageBox::shownMessages()[0].text.startsWith(
                QStringLiteral("The User Notes of West Virginia were changed and saved by another copy of ")))
                << MessageBox::shownMessages()[0].text.toStdString();
            const QString stored = storedText(kWestVirginia);
            if (c.merged) {
                EXPECT_TRUE(stored.startsWith(QLatin1String(c.kept))) << stored.toStdString();
                if (c.marked) {
                    EXPECT_TRUE(stored.contains(QStringLiteral("\n[Notes saved here on "))) << stored.toStdString();
                    EXPECT_TRUE(stored.endsWith(QStringLiteral("]\nMy own words"))) << stored.toStdString();
                } else {
                    EXPECT_EQ(stored, QLatin1String(c.kept) + QStringLiteral("\nMy own words"));
                }
                EXPECT_EQ(p->rtfNotes->toPlainText().trimmed(), stored) << "the user sees what is stored";
                EXPECT_EQ(w->NotesChanged, 0);

                // Saved again without another copy in between: this copy's notes as they are, no word.
                MessageBox::clearShownMessages();
                replaceAll(p, QStringLiteral("Tidied up"));
                EXPECT_TRUE(p->Save_User_Notes());
                EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
                EXPECT_EQ(storedText(kWestVirginia), QStringLiteral("Tidied up"));
            } else {
                EXPECT_EQ(tp::loadUserNotes(kWestVirginia), std::optional<QString>(QLatin1String(c.theirs)));
                EXPECT_EQ(p->rtfNotes->toPlainText(), QStringLiteral("My own words"));
                EXPECT_EQ(w->NotesChanged, -1);
            }
        });
    }
}

// Another copy changed one part of the notes and this copy another: this copy's change goes in where it was
// made, with no marked line, and neither copy's words are stored twice.
TEST_F(UserNotesTest, ChangesOfTwoCopiesToDifferentPartsOfTheNotesGoInInPlace)
{
    Write_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"), QStringLiteral("1"));
    tp::saveUserNotes(kWestVirginia, QStringLiteral("{\\rtf1 First line\\par Middle line\\par Last line}"));
    open([&](frmTeamProperties *w, UserNotesPane *p) {
        p->rtfNotes->moveCursor(QTextCursor::End);
        type(p, QStringLiteral(" typed here"));
        otherCopySaves(kWestVirginia,
                       QStringLiteral("{\\rtf1 Their line\\par First line\\par Middle line\\par Last line}"));
        MessageBox::clearShownMessages();
        EXPECT_TRUE(p->Save_User_Notes());
        EXPECT_EQ(storedText(kWestVirginia),
                  QStringLiteral("Their line\nFirst line\nMiddle line\nLast line typed here"));
        EXPECT_EQ(p->rtfNotes->toPlainText().trimmed(), storedText(kWestVirginia));
        ASSERT_EQ(MessageBox::shownMessages().size(), 1);
        EXPECT_TRUE(MessageBox::shownMessages()[0].text.endsWith(
            QStringLiteral("Nothing is lost: your changes are stored with those notes and shown here.")))
            << MessageBox::shownMessages()[0].text.toStdString();
        EXPECT_EQ(w->NotesChanged, 0);
    });
}

// Two copies read the same notes and each changed them; the other saved first. Words both only added at one
// place (typed on at the end, each on a line of its own at the end, or after a word the other changed) are
// no conflict: theirs come first, then this copy's, with no marked line. Both changing the same words is
// one, and keeps the marked line.
TEST(UserNotesMerge, WordsBothAddedAtOnePlaceFollowEachOtherInSaveOrder)
{
    const struct {
        const char *base, *theirs, *ours;
        const char *merged;
        bool marked;
    } cases[] = {
        {"Scouting notes", "Scouting notes copy2", "Scouting notes copy1", "Scouting notes copy2 copy1", false},
        {"Scouting notes", "Scouting notes\\par Their line", "Scouting notes\\par My line",
         "Scouting notes\nTheir line\nMy line", false},
        {"Scouting notes", "Scouting reports", "Scouting notes copy1", "Scouting reports copy1", false},
        {"Scouting notes", "Scouting reports", "Scouting memos", "Scouting reports\n\n[saved meanwhile]\nmemos", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ours);
        const auto rtf = [](const char *text) { return QStringLiteral("{\\rtf1 %1}").arg(QLatin1String(text)); };
        QTextDocument ours;
        ASSERT_TRUE(vtx::platform::rtf::readRtf(vtx::platform::rtf::toBytes(rtf(c.ours)), &ours));
        bool marked = false;
        const std::optional<QString> merged =
            tp::mergeUserNotes(rtf(c.theirs), rtf(c.base), ours, QStringLiteral("[saved meanwhile]"), &marked);
        ASSERT_TRUE(merged.has_value());
        EXPECT_EQ(vtx::platform::rtf::plainText(vtx::platform::rtf::toBytes(*merged)).trimmed().toStdString(),
                  c.merged);
        EXPECT_EQ(marked, c.marked);
    }
}

// What is pasted into the notes comes back whole when they are opened again: a table inside a table cell
// keeps its words, and a list under a list keeps its level and numbers.
TEST_F(UserNotesTest, PastedTablesInTablesAndListsInListsComeBackWhole)
{
    const auto shown = [](const QTextEdit *box) {
        QString out = box->toPlainText() + QLatin1Char('\n');
        for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
            if (const QTextList *list = b.textList())
                out += QStringLiteral("%1 %2 %3\n").arg(list->format().indent()).arg(list->itemText(b), b.text());
        return out;
    };
    QString before;
    open([&](frmTeamProperties *w, UserNotesPane *p) {
        p->rtfNotes->selectAll();
        auto *pasted = new QMimeData;
        pasted->setHtml(QStringLiteral(
            "<table><tr><td>outer1</td><td><table><tr><td>innerone</td><td>innertwo</td></tr></table></td></tr>"
            "</table><ol><li>first<ol><li>first under</li><li>second under</li></ol></li><li>second</li></ol>"));
        pasted->setText(QStringLiteral("outer1 innerone innertwo first first under second under second"));
        QApplication::clipboard()->setMimeData(pasted);
        p->rtfNotes->setFocus();
        QTest::keyClick(p->rtfNotes, Qt::Key_V, Qt::ControlModifier);
        before = shown(p->rtfNotes);
        ASSERT_TRUE(before.contains(QStringLiteral("innertwo"))) << before.toStdString();
        ASSERT_TRUE(before.contains(QStringLiteral("2 2. second under"))) << before.toStdString();
        EXPECT_EQ(w->NotesChanged, -1);
        click(p, "save");
    });
    open([&](frmTeamProperties *, UserNotesPane *p) {
        EXPECT_EQ(shown(p->rtfNotes).toStdString(), before.toStdString());
        EXPECT_FALSE(p->unreadable());
        // The tables keep the widths they were pasted with: the nested one fits its cell, and nothing runs
        // past the editor's edge.
        QCoreApplication::processEvents();
        EXPECT_EQ(p->rtfNotes->horizontalScrollBar()->maximum(), 0);
        QTextCursor inner = p->rtfNotes->document()->find(QStringLiteral("innertwo"));
        ASSERT_FALSE(inner.isNull());
        for (const QTextLength &width : inner.currentTable()->format().columnWidthConstraints())
            EXPECT_EQ(width.type(), QTextLength::VariableLength);
    });
}

// Rich text as word processors put it on the clipboard (RTF alone, under either name) goes in with Ctrl+V and
// the Paste button, formatting and table kept, and comes back whole after a save; saving straight after each
// paste, again and again, is safe.
TEST_F(UserNotesTest, RichTextPastedFromAWordProcessorGoesInWithItsFormatting)
{
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Plain \\b bold words\\b0  and "
                           "\\i slanted\\i0\\par\\trowd\\cellx2000\\cellx4000 cellone\\cell celltwo\\cell\\row"
                           " After the table\\par}";
    for (const char *type : {"text/rtf", "application/rtf"}) {
        SCOPED_TRACE(type);
        tp::saveUserNotes(kWestVirginia, QString());
        open([&](frmTeamProperties *w, UserNotesPane *p) {
            for (int paste = 0; paste < 8; ++paste) {
                auto *data = new QMimeData;
                data->setData(QLatin1String(type), rtf);
                QApplication::clipboard()->setMimeData(data);
                p->Refresh_Notes_Toolbar();
                EXPECT_TRUE(button(p, "paste").enabled());
                p->rtfNotes->setFocus();
                if (paste % 2)
                    click(p, "paste");
                else
                    QTest::keyClick(p->rtfNotes, Qt::Key_V, Qt::ControlModifier);
                EXPECT_EQ(w->NotesChanged, -1);
                QTest::keyClick(p->rtfNotes, Qt::Key_S, Qt::ControlModifier);
                EXPECT_EQ(w->NotesChanged, 0);
            }
            const QString shown = p->rtfNotes->toPlainText();
            EXPECT_EQ(shown.count(QStringLiteral("bold words")), 8) << shown.toStdString();
            EXPECT_FALSE(shown.contains(QStringLiteral("[Type, import")));
            QTextCursor bold = p->rtfNotes->document()->find(QStringLiteral("bold words"));
            ASSERT_FALSE(bold.isNull());
            EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold);
            QTextCursor slanted = p->rtfNotes->document()->find(QStringLiteral("slanted"));
            ASSERT_FALSE(slanted.isNull());
            EXPECT_TRUE(slanted.charFormat().fontItalic());
            QTextCursor cell = p->rtfNotes->document()->find(QStringLiteral("celltwo"));
            ASSERT_FALSE(cell.isNull());
            EXPECT_NE(cell.currentTable(), nullptr);
        });
        const QString stored = storedText(kWestVirginia);
        EXPECT_EQ(stored.count(QStringLiteral("celltwo")), 8) << stored.toStdString();
    }
}

// Two copies of the program save one team's notes: in the merged notes, this copy's words below the marked
// line are as large as the other copy's above it, both written in the same notes window.
TEST_F(UserNotesTest, AMergedNoteKeepsEachTextsSize)
{
    Write_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"), QStringLiteral("1"));
    tp::saveUserNotes(kWestVirginia, QStringLiteral("{\\rtf1 Opened here}"));
    // A desktop whose own font is small beside the notes' font.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(QFont(desktopFont.family(), 7));
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(desktopFont); });
    open([&](frmTeamProperties *, UserNotesPane *p) {
        replaceAll(p, QStringLiteral("Their scouting report"));
        const QString theirs = QString::fromLatin1(vtx::platform::rtf::writeRtf(*p->rtfNotes->document()));
        replaceAll(p, QStringLiteral("My own words"));
        otherCopySaves(kWestVirginia, theirs);
        EXPECT_TRUE(p->Save_User_Notes());
        const auto fontOf = [&](const QString &text) {
            QTextCursor c = p->rtfNotes->document()->find(text);
            EXPECT_FALSE(c.isNull()) << text.toStdString();
            return c.charFormat().font();
        };
        const QFont theirFont = fontOf(QStringLiteral("scouting"));
        const QFont ourFont = fontOf(QStringLiteral("own"));
        EXPECT_EQ(ourFont.pointSizeF(), theirFont.pointSizeF());
        EXPECT_EQ(ourFont.family().toStdString(), theirFont.family().toStdString());
    });
}

// A stored note the reader cannot read whole (cut short, or damaged so that the rest is lost) is said so,
// and nothing saves over it (the button, the keys, the autosave, closing) until the user changes it.
TEST_F(UserNotesTest, ANoteThatCannotBeReadWholeIsSaidSoAndKeptUntilTheUserTypes)
{
    Write_Setting(QStringLiteral("Options"), QStringLiteral("AutosaveUserNotes"), QStringLiteral("1"));
    Write_Setting(QStringLiteral("Options"), QStringLiteral("AutosaveUserNotesTimeout"), QStringLiteral("1"));
    const struct {
        const char *stored;
        const char *shown;
    } cases[] = {
        {"{\\rtf1 Keep these words", "Keep these words"},
        {"{\\rtf1{\\*\\damaged Keep these words and these", ""},
        {"{\\rtf1 Half a table\\par\\trowd\\cellx900\\intbl a\\cell\\bin999999 ", "Half a table\na"},
    };
    for (const auto &c : cases) {
        const QString stored = QString::fromLatin1(c.stored);
        tp::saveUserNotes(kWestVirginia, stored);
        MessageBox::clearShownMessages();
        open([&](frmTeamProperties *w, UserNotesPane *p) {
            ASSERT_EQ(MessageBox::shownMessages().size(), 1) << c.stored;
            EXPECT_TRUE(MessageBox::shownMessages()[0].text.startsWith(
                QStringLiteral("The stored User Notes of West Virginia could not be read whole.")))
                << MessageBox::shownMessages()[0].text.toStdString();
            EXPECT_TRUE(p->unreadable());
            EXPECT_EQ(p->rtfNotes->toPlainText().trimmed(), QLatin1String(c.shown));
            EXPECT_FALSE(p->rtfNotes->isReadOnly()) << "the user may still write";
            EXPECT_FALSE(button(p, "save").enabled());
            EXPECT_FALSE(p->Save_User_Notes());
            QTest::keyClick(p->rtfNotes, Qt::Key_S, Qt::ControlModifier);
            p->timAutosave_Timer();
            p->timAutosave_Timer();
            EXPECT_EQ(w->NotesChanged, 0);
            MessageBox::clearShownMessages();
            w->close();
            EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << "nothing changed, nothing asked";
        });
        EXPECT_EQ(tp::loadUserNotes(kWestVirginia), std::optional<QString>(stored)) << c.stored;
    }

    // Once the user types, the notes are the user's again and are saved.
    open([&](frmTeamProperties *w, UserNotesPane *p) {
        EXPECT_TRUE(p->unreadable());
        replaceAll(p, QStringLiteral("Written anew"));
        EXPECT_FALSE(p->unreadable());
        EXPECT_TRUE(button(p, "save").enabled());
        EXPECT_EQ(w->NotesChanged, -1);
        QTest::keyClick(p->rtfNotes, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(w->NotesChanged, 0);
    });
    EXPECT_EQ(storedText(kWestVirginia), QStringLiteral("Written anew"));
}

// A long note opens with its spelling checked in the background, to its end.
TEST_F(UserNotesTest, ALongNoteIsSpelledInTheBackgroundToItsEnd)
{
    Write_Setting(QStringLiteral("Language"), QStringLiteral("SpellCheckAsYouType"), QStringLiteral("1"));
    QString rtf = QStringLiteral("{\\rtf1 ");
    for (int i = 0; i < 3000; ++i)
        rtf += QStringLiteral("Paragraph %1 of the notes has a mispeled word.\\par ").arg(i);
    rtf += QLatin1Char('}');
    tp::saveUserNotes(kWestVirginia, rtf);
    open([&](frmTeamProperties *w, UserNotesPane *p) {
        if (!p->vssSpellCheck.checker().isLoaded())
            GTEST_SKIP() << "no en_US dictionary installed";
        QTextDocument *doc = p->rtfNotes->document();
        EXPECT_EQ(doc->blockCount(), 3000);
        // It opens at its start, as a short note does.
        EXPECT_EQ(p->rtfNotes->textCursor().position(), 0);
        EXPECT_EQ(p->rtfNotes->verticalScrollBar()->value(), 0);
        ASSERT_TRUE(vtx::test::waitUntil([&] { return !p->m_SpellMarks->checkPending(); }, 60000));
        for (const QTextBlock &b : {doc->firstBlock(), doc->findBlockByNumber(1500), doc->lastBlock()}) {
            const QList<vtx::platform::spell::WordRange> words = p->m_SpellMarks->misspelt(b);
            ASSERT_EQ(words.size(), 1) << b.blockNumber();
            EXPECT_EQ(b.text().mid(words[0].start, words[0].length), QStringLiteral("mispeled"));
        }
        EXPECT_EQ(w->NotesChanged, 0) << "the marks are no change";
    });
}

TEST_F(UserNotesTest, ASaveThatFailsAtClosingKeepsTheWindowOpenOnTheNotes)
{
    open([&](frmTeamProperties *w, UserNotesPane *p) {
        replaceAll(p, QStringLiteral("Do not lose me"));
        {
            OtherCopyHoldsNotes other;
            MessageBox::setNextAnswers({MessageBox::Yes});
            w->selectTab(1);
            w->close();
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->selectedTab(), 9);
            EXPECT_TRUE(MessageBox::shownMessages().last().text.startsWith(
                QStringLiteral("Unable to save User Notes datafile ")));
            EXPECT_EQ(w->NotesChanged, -1);
        }
        MessageBox::setNextAnswers({MessageBox::Yes});
        w->close();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(storedText(kWestVirginia), QStringLiteral("Do not lose me"));
}

TEST_F(UserNotesTest, ImportedNotesCountAsChangedAndExportReadsBackAsRichText)
{
    QTemporaryDir files;
    const QString text = files.path() + QStringLiteral("/scouting.txt");
    const QString rtf = files.path() + QStringLiteral("/User Notes.rtf");
    vtx::test::writeFile(text, "Imported line one\nline two\n");
    open([&](frmTeamProperties *w, UserNotesPane *p) {
        // A team without notes shows only the invitation: there is nothing to replace, and no warning.
        ASSERT_TRUE(p->holdsPlaceholder());
        MessageBox::clearShownMessages();
        vtx::platform::setNextFileDialogAnswers({vtx::platform::FileDialogAnswer{text, 1}});
        click(p, "import");
        EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << MessageBox::shownMessages().last().text.toStdString();
        EXPECT_EQ(p->rtfNotes->toPlainText().trimmed(), QStringLiteral("Imported line one\nline two"));
        EXPECT_EQ(w->NotesChanged, -1);

        // Notes of the user's own are replaced only after the warning.
        vtx::platform::setNextFileDialogAnswers({vtx::platform::FileDialogAnswer{text, 1}});
        MessageBox::setNextAnswers({MessageBox::Yes});
        click(p, "import");
        ASSERT_FALSE(MessageBox::shownMessages().isEmpty());
        EXPECT_EQ(MessageBox::shownMessages().last().title, QStringLiteral("Confirm Replacement"));
        EXPECT_TRUE(MessageBox::shownMessages().last().text.startsWith(
            QStringLiteral("WARNING:  Importing will completely replace your current West Virginia User Notes.")));
        EXPECT_TRUE(p->rtfNotes->toPlainText().startsWith(QStringLiteral("Imported line one")));
        EXPECT_EQ(w->NotesChanged, -1);

        vtx::platform::setNextFileDialogAnswers({vtx::platform::FileDialogAnswer{rtf, 2}});
        click(p, "export");
        EXPECT_EQ(vtx::platform::fileDialogRequests().last().title, QStringLiteral("Export User Notes"));
        QFile f(rtf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(vtx::platform::rtf::plainText(f.readAll()).trimmed(), QStringLiteral("Imported line one\nline two"));
    });
}

TEST_F(UserNotesTest, ToolbarShowsMixedStatesAndFontSizesStayWithinTheirLimits)
{
    open([&](frmTeamProperties *, UserNotesPane *p) {
        replaceAll(p, QStringLiteral("alpha beta"));
        select(p->rtfNotes, 0, 5);
        click(p, "bold");
        select(p->rtfNotes, 0, 10);
        EXPECT_TRUE(vtx::platform::mixedState(button(p, "bold")));
        EXPECT_FALSE(vtx::platform::mixedState(button(p, "italic")));
        EXPECT_FALSE(button(p, "thesaurus").enabled()) << "two words";
        select(p->rtfNotes, 6, 10);
        EXPECT_FALSE(button(p, "bold").pressed());
        EXPECT_TRUE(button(p, "thesaurus").enabled());
        select(p->rtfNotes, 0, 5);
        EXPECT_TRUE(button(p, "bold").pressed());
        click(p, "bold"); // all bold: the attribute goes
        EXPECT_FALSE(button(p, "bold").pressed());

        const struct {
            double from;
            int direction;
            double to;
        } steps[] = {{10, +1, 12}, {127, +1, 128}, {128, +1, 128}, {5, -1, 4}, {4, -1, 4}, {12, -1, 10}};
        for (const auto &s : steps) {
            select(p->rtfNotes, 6, 10);
            QTextCharFormat f;
            f.setFontPointSize(s.from);
            p->rtfNotes->mergeCurrentCharFormat(f);
            p->Step_Font_Size(s.direction);
            QTextCursor c(p->rtfNotes->document());
            c.setPosition(8);
            EXPECT_DOUBLE_EQ(c.charFormat().fontPointSize(), s.to) << s.from << " " << s.direction;
        }
        select(p->rtfNotes, 0, 10); // two sizes
        EXPECT_FALSE(button(p, "growfont").enabled());

        select(p->rtfNotes, 0, 10);
        click(p, "bullet");
        EXPECT_NE(p->rtfNotes->document()->firstBlock().textList(), nullptr);
        EXPECT_TRUE(button(p, "bullet").pressed());
        click(p, "right");
        EXPECT_TRUE(button(p, "right").pressed());
        EXPECT_FALSE(button(p, "left").pressed());
    });
}

TEST_F(UserNotesTest, TheFontDialogAppliesTheChosenColourBlackIncluded)
{
    onDialog = [](QDialog *d) {
        auto *font = qobject_cast<vtx::output::PrintFontDialog *>(d);
        EXPECT_NE(font, nullptr);
        if (!font)
            return int(QDialog::Rejected);
        font->setColor(Qt::black);
        font->accept();
        return int(QDialog::Accepted);
    };
    open([&](frmTeamProperties *, UserNotesPane *p) {
        replaceAll(p, QStringLiteral("red words"));
        select(p->rtfNotes, 0, 9);
        QTextCharFormat red;
        red.setForeground(QColor(Qt::red));
        p->rtfNotes->mergeCurrentCharFormat(red);
        click(p, "font");
        QTextCursor c(p->rtfNotes->document());
        c.setPosition(2);
        EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::black));
        EXPECT_FALSE(c.charFormat().hasProperty(QTextFormat::FontPointSize) && c.charFormat().fontPointSize() != 9.75)
            << "an untouched size keeps its fraction";
    });
}

TEST_F(UserNotesTest, TheDateGoesInAtTheCaretAndTheClipboardKeepsItsText)
{
    setPresentMoment(vtx::test::wall(2007, 11, 10, 15, 5));
    open([&](frmTeamProperties *, UserNotesPane *p) {
        replaceAll(p, QStringLiteral("Seen on "));
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        const struct {
            const char *index;
            const char *inserted;
        } formats[] = {
            {"4", "2007-11-10"}, {"21", "Saturday, November 10, 2007  3:05 PM"}, {"24", "Week of November 10, 2007"}};
        for (const auto &f : formats) {
            Write_Setting(QStringLiteral("Options"), QStringLiteral("PreferredDateTimeFormatIndex"),
                          QLatin1String(f.index));
            const QString before = p->rtfNotes->toPlainText();
            QTest::keyClick(p->rtfNotes, Qt::Key_D, Qt::ControlModifier);
            EXPECT_EQ(p->rtfNotes->toPlainText(), before + QLatin1String(f.inserted));
        }
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
        // No such format: nothing goes in.
        Write_Setting(QStringLiteral("Options"), QStringLiteral("PreferredDateTimeFormatIndex"), QStringLiteral("30"));
        const QString before = p->rtfNotes->toPlainText();
        p->Insert_Date_Time();
        EXPECT_EQ(p->rtfNotes->toPlainText(), before);
        // The format menu marks item 0 then, and a chosen item is remembered and inserted.
        emit p->tbrRTFToolbar->buttonDropDown(button(p, "date-time"));
        EXPECT_EQ(p->mnuDateTimePopup->defaultAction(), p->mnuDateTimePopupSub[0]);
        EXPECT_EQ(p->mnuDateTimePopupSub[4]->text(), QStringLiteral("2007-11-10"));
        p->mnuDateTimePopupSub[13]->trigger();
        EXPECT_TRUE(p->rtfNotes->toPlainText().endsWith(QStringLiteral("Saturday")));
        EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("PreferredDateTimeFormatIndex")),
                  QStringLiteral("13"));
    });
    setPresentMoment(QDateTime());
}

// A date format's own words come from the datafile: its entry in the format menu shows them as typed on one line,
// cut at a readable width with "...", whole in the entry's status text, and the date goes in whole.
TEST_F(UserNotesTest, AFormatsWordsShowAsTypedInItsMenuEntry)
{
    setPresentMoment(vtx::test::wall(2007, 11, 10, 15, 5));
    const QString longWord = QString(300, QLatin1Char('W'));
    const struct {
        int id;
        QString code;
        QString entry;  // as the entry shows it
        QString status; // the entry's status text
        QString inserted;
    } cases[] = {
        {5, QStringLiteral("\"Texas A&M\" yyyy"), QStringLiteral("Texas A&M 2007"), {}, QStringLiteral("Texas A&M 2007")},
        {6, QStringLiteral("\"&Kickoff\nday\" yyyy"), QStringLiteral("&Kickoff day 2007"), {},
         QStringLiteral("&Kickoff\nday 2007")},
        {7, QStringLiteral("\"") + longWord + QStringLiteral("\" yyyy"), QString(49, QLatin1Char('W')) + QChar(0x2026),
         longWord + QStringLiteral(" 2007"), longWord + QStringLiteral(" 2007")},
    };
    for (const auto &c : cases)
        g_WeeklyDatafile.execute(
            QStringLiteral("UPDATE \"Date and Time Formats\" SET \"Formatting Code\" = ? WHERE \"ID\" = ?"),
            {c.code, c.id});
    open([&](frmTeamProperties *, UserNotesPane *p) {
        emit p->tbrRTFToolbar->buttonDropDown(button(p, "date-time"));
        for (const auto &c : cases) {
            QAction *entry = p->mnuDateTimePopupSub[size_t(c.id)];
            int keys = 0;
            bool lost = false;
            EXPECT_EQ(vtx::test::shownWithAccessKey(entry->text(), &keys, &lost), c.entry) << c.id;
            EXPECT_TRUE(keys == 0 && !lost) << c.id << ": the entry takes an ampersand for an access key";
            EXPECT_EQ(entry->statusTip(), c.status) << c.id;
            replaceAll(p, QString());
            entry->trigger();
            EXPECT_EQ(p->rtfNotes->toPlainText(), c.inserted) << c.id;
        }
    });
    setPresentMoment(QDateTime());
}

TEST_F(UserNotesTest, SpellingAsYouTypeMarksAMisspeltWordAndOffersSuggestions)
{
    Write_Setting(QStringLiteral("Language"), QStringLiteral("SpellCheckAsYouType"), QStringLiteral("1"));
    open([&](frmTeamProperties *, UserNotesPane *p) {
        if (!p->vssSpellCheck.checker().isLoaded())
            GTEST_SKIP() << "no en_US dictionary installed";
        EXPECT_EQ(p->CheckAsYouType, 1);
        replaceAll(p, QString());
        QStringList offered;
        // The suggestion menu: read its items and leave it without a choice.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *a : menu->actions())
                    if (a->isVisible())
                        offered << a->text();
                menu->close();
            }
        });
        watch.start(10);
        type(p, QStringLiteral("The quarterbak "));
        ASSERT_TRUE(vtx::test::waitUntil([&] { return !offered.isEmpty(); }));
        watch.stop();
        ASSERT_GE(offered.size(), 3);
        EXPECT_LE(offered.size(), 6) << "at most five suggestions";
        EXPECT_EQ(offered[0], QStringLiteral("quarterbak  (not in dictionary)"));
        EXPECT_TRUE(offered.contains(QStringLiteral("quarterback")));
        EXPECT_EQ(p->rtfNotes->toPlainText(), QStringLiteral("The quarterbak ")) << "no choice, no change";

        // The word stays marked; the correct one is not.
        QCoreApplication::processEvents();
        const QTextBlock block = p->rtfNotes->document()->firstBlock();
        bool markedWord = false, markedThe = false;
        for (const vtx::platform::spell::WordRange &w : p->m_SpellMarks->misspelt(block)) {
            markedWord = markedWord || (w.start <= 4 && w.start + w.length >= 14);
            markedThe = markedThe || w.start < 3;
        }
        EXPECT_TRUE(markedWord);
        EXPECT_FALSE(markedThe);
        p->rtfNotes->viewport()->repaint();
        QStringList drawn;
        for (const vtx::platform::spell::WordRange &w : p->m_SpellMarks->drawn())
            drawn << block.text().mid(w.start - block.position(), w.length);
        EXPECT_EQ(drawn, QStringList{QStringLiteral("quarterbak")}) << "the mark is drawn in the editor";

        // A word of the automatic corrections is put right as it is typed.
        type(p, QStringLiteral("will recieve "));
        ASSERT_TRUE(
            vtx::test::waitUntil([&] { return p->rtfNotes->toPlainText().contains(QStringLiteral("receive")); }));
        EXPECT_EQ(p->rtfNotes->toPlainText(), QStringLiteral("The quarterbak will receive "));
    });
}

// Spelling as you type never takes the user's words. Keys typed at a steady pace go to the window, which
// hands them to whatever holds the keyboard: while the suggestion menu is up, that is the menu. The arrow
// keys, Enter and Escape work it; any other key closes it and goes on into the note as typed.
TEST_F(UserNotesTest, TypingGoesOnIntoTheNoteWhileTheSuggestionMenuIsUp)
{
    Write_Setting(QStringLiteral("Language"), QStringLiteral("SpellCheckAsYouType"), QStringLiteral("1"));
    open([&](frmTeamProperties *w, UserNotesPane *p) {
        if (!p->vssSpellCheck.checker().isLoaded())
            GTEST_SKIP() << "no en_US dictionary installed";
        QStringList menus; // the misspelt word of each menu shown, with its number of suggestions
        QObject listening; // ends the watch with this scope, however the test leaves it
        QObject::connect(p->mnuSuggestPopup, &QMenu::aboutToShow, &listening, [&] {
            int suggestions = 0;
            for (size_t i = 1; i < p->mnuSuggest.size(); ++i)
                suggestions += p->mnuSuggest[i]->isVisible() ? 1 : 0;
            menus << p->mnuSuggest[0]->text() + QStringLiteral(" / %1").arg(suggestions);
        });
        // Sends the keys one at a time with the program running between them; `whileMenuUp` is pressed
        // once the menu shows. A menu still up when all is typed is clicked away.
        const auto typeSteadily = [&](const QString &text, const QList<Qt::Key> &whileMenuUp = {}) {
            int next = 0;
            QList<Qt::Key> menuKeys = whileMenuUp;
            bool done = false;
            // Two clocks: a menu that holds up the program inside one key's delivery stops that clock
            // only, and the other types on.
            QTimer keys, otherKeys;
            const auto step = [&] {
                QWidget *popup = QApplication::activePopupWidget();
                if (popup && !menuKeys.isEmpty()) {
                    QTest::keyClick(w->windowHandle(), menuKeys.takeFirst());
                } else if (next < text.size()) {
                    const QChar ch = text.at(next++);
                    QTest::keyClick(w->windowHandle(), ch.toLatin1());
                } else if (popup) {
                    popup->close();
                } else {
                    done = true;
                }
            };
            QObject::connect(&keys, &QTimer::timeout, step);
            QObject::connect(&otherKeys, &QTimer::timeout, step);
            keys.start(5);
            otherKeys.start(7);
            EXPECT_TRUE(vtx::test::waitUntil([&] { return done; }, 20000));
        };
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        p->rtfNotes->setFocus();
        p->rtfNotes->selectAll();
        typeSteadily(QStringLiteral("The Wolverins plya Iowa next."));
        EXPECT_EQ(p->rtfNotes->toPlainText().toStdString(), "The Wolverins plya Iowa next.");
        ASSERT_EQ(menus.size(), 2) << menus.join(QLatin1String(", ")).toStdString();
        EXPECT_TRUE(menus[0].startsWith(QStringLiteral("Wolverins  (not in dictionary)"))) << menus[0].toStdString();
        EXPECT_TRUE(menus[1].startsWith(QStringLiteral("plya  (not in dictionary)"))) << menus[1].toStdString();

        // The keys still work the menu: down past the word itself to the first suggestion, and Enter.
        p->rtfNotes->selectAll();
        const QString first = p->vssSpellCheck.checker().suggestions(QStringLiteral("plya")).value(0);
        typeSteadily(QStringLiteral("We plya "), {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
        EXPECT_EQ(p->rtfNotes->toPlainText(), QStringLiteral("We ") + first + QLatin1Char(' '));
        // Escape leaves the word as it was.
        p->rtfNotes->selectAll();
        typeSteadily(QStringLiteral("We plya "), {Qt::Key_Down, Qt::Key_Escape});
        EXPECT_EQ(p->rtfNotes->toPlainText(), QStringLiteral("We plya "));
    });
}

TEST_F(UserNotesTest, TheSpellingWindowSaysWhenATextCheckEnds)
{
    onDialog = [](QDialog *d) {
        d->reject();
        return int(QDialog::Rejected);
    };
    open([&](frmTeamProperties *, UserNotesPane *p) {
        if (!p->vssSpellCheck.checker().isLoaded())
            GTEST_SKIP() << "no en_US dictionary installed";
        p->rtfNotes->setPlainText(QStringLiteral("Fotball and more"));
        MessageBox::clearShownMessages();
        QTest::keyClick(p->rtfNotes, Qt::Key_F7);
        ASSERT_FALSE(MessageBox::shownMessages().isEmpty());
        EXPECT_EQ(MessageBox::shownMessages().last().text, QStringLiteral("The spelling check was cancelled."));
    });
}

// ---- a writer killed in the middle of its saves ----

const char *const kChildDataEnv = "VTX_NOTES_WRITER_DATA";

QString bigNote(QChar letter)
{
    return QStringLiteral("{\\rtf1 ") + QString(400000, letter) + QLatin1Char('}');
}

// Run only as the child of the test below: saves two large notes in turn until it is killed.
TEST(UserNotesWriter, DISABLED_SavesUntilKilled)
{
    const QString data = qEnvironmentVariable(kChildDataEnv);
    ASSERT_FALSE(data.isEmpty());
    QTemporaryDir settings;
    vtx::platform::Registry::setStoreFolder(settings.path());
    g_DataPath = data;
    for (int i = 0;; ++i) {
        tp::saveUserNotes(kWestVirginia, bigNote(i % 2 ? QLatin1Char('b') : QLatin1Char('a')));
        std::printf("saved %d\n", i);
        std::fflush(stdout);
    }
}

TEST_F(UserNotesTest, AWriterKilledMidSaveLeavesTheOldOrTheNewNotesWhole)
{
    for (int round = 0; round < 3; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kChildDataEnv), g_DataPath);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=UserNotesWriter.DISABLED_SavesUntilKilled")});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray out;
        // Killed at a different point of a save each round: after a few saves, then at once.
        ASSERT_TRUE(vtx::test::waitUntil(
            [&] {
                child.waitForReadyRead(50);
                out += child.readAllStandardOutput();
                return out.count("saved") >= 2 + round;
            },
            60000))
            << out.constData();
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();

        const std::optional<QString> stored = tp::loadUserNotes(kWestVirginia);
        ASSERT_TRUE(stored.has_value());
        EXPECT_TRUE(*stored == bigNote(QLatin1Char('a')) || *stored == bigNote(QLatin1Char('b')))
            << "round " << round << ": " << stored->size() << " characters";
    }
}

// ---- three copies of the program saving one team's notes at the same instant ----

const char *const kCopyFolderEnv = "VTX_NOTES_COPY_FOLDER";
const char *const kCopyWordsEnv = "VTX_NOTES_COPY_WORDS";

// Run only as a child of the test below: a copy of the program on the shared datafiles that, each time it
// is told, reads the team's notes as a window's fill does, then saves its own words over them.
TEST(UserNotesCopy, DISABLED_SavesWhenTold)
{
    const QString folder = qEnvironmentVariable(kCopyFolderEnv);
    const QString words = qEnvironmentVariable(kCopyWordsEnv);
    ASSERT_FALSE(folder.isEmpty());
    QTemporaryDir settings;
    vtx::platform::Registry::setStoreFolder(settings.path());
    vtx::core::setProgramFolder(folder);
    g_DataPath = folder + QLatin1String("/Data");
    Write_Setting(QStringLiteral("Options"), QStringLiteral("MUNL"), QStringLiteral("1"));
    Open_Datafiles();
    ASSERT_TRUE(g_WeeklyDatafile.isOpen());
    char line[64];
    std::optional<QString> read;
    while (std::fgets(line, sizeof line, stdin)) {
        if (qstrncmp(line, "read", 4) == 0) {
            read = tp::loadUserNotes(kWestVirginia);
            std::printf("> read\n");
        } else {
            // The words typed at the end of the notes as read, after any word of the line ("save round3").
            QTextDocument mine;
            if (read)
                vtx::platform::rtf::readRtf(vtx::platform::rtf::toBytes(*read), &mine);
            QTextCursor end(&mine);
            end.movePosition(QTextCursor::End);
            const QString suffix = QString::fromLatin1(line + 4).trimmed();
            end.insertText((mine.isEmpty() ? QString() : QStringLiteral(" ")) + words + suffix);
            const QString rtf = QString::fromLatin1(vtx::platform::rtf::writeRtf(mine));
            try {
                tp::saveUserNotes(
                    kWestVirginia, rtf, read,
                    [&](const QString &theirs) {
                        return tp::mergeUserNotes(theirs, read, mine, QStringLiteral("[saved meanwhile]"));
                    },
                    nullptr);
                std::printf("> saved\n");
            } catch (const db::DbError &e) {
                std::printf("> failed: %s\n", qPrintable(e.description()));
            }
        }
        std::fflush(stdout);
    }
}

// Three copies of the program over this test's datafiles, each typing `words(i)` (i from 1) when told to save.
class ThreeCopies {
public:
    explicit ThreeCopies(const std::function<QString(int)> &words)
    {
        const QString folder = QFileInfo(g_DataPath).absolutePath();
        for (size_t i = 0; i < m_copies.size(); ++i) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QLatin1String(kCopyFolderEnv), folder);
            env.insert(QLatin1String(kCopyWordsEnv), words(int(i) + 1));
            m_copies[i].setProcessEnvironment(env);
            m_copies[i].start(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--gtest_also_run_disabled_tests"),
                               QStringLiteral("--gtest_filter=UserNotesCopy.DISABLED_SavesWhenTold")});
            EXPECT_TRUE(m_copies[i].waitForStarted());
        }
    }
    ~ThreeCopies()
    {
        for (QProcess &copy : m_copies) {
            copy.closeWriteChannel();
            copy.waitForFinished();
        }
    }

    // Every copy is told `command` and answers it with one line that starts with "> ".
    std::array<QByteArray, 3> tellAll(const QByteArray &command)
    {
        std::array<QByteArray, 3> answers;
        for (QProcess &copy : m_copies)
            copy.write(command);
        for (size_t i = 0; i < m_copies.size(); ++i) {
            m_copies[i].waitForBytesWritten();
            EXPECT_TRUE(vtx::test::waitUntil(
                [&] {
                    m_copies[i].waitForReadyRead(20);
                    answers[i] += m_copies[i].readAllStandardOutput();
                    const qsizetype at = answers[i].indexOf("> ");
                    return at >= 0 && answers[i].indexOf('\n', at) >= 0;
                },
                60000))
                << answers[i].constData() << m_copies[i].readAllStandardError().constData();
        }
        return answers;
    }

private:
    std::array<QProcess, 3> m_copies;
};

// With the datafiles shared, three copies read one team's notes and then save at the same instant, again
// and again: each save waits its turn, none fails, and the stored notes hold the words of all three.
TEST_F(UserNotesTest, ThreeCopiesSavingOneTeamsNotesAtOnceAllSucceed)
{
    ThreeCopies copies([](int i) { return QStringLiteral("Words of copy %1").arg(i); });
    int failed = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        tp::saveUserNotes(kWestVirginia, QString());
        copies.tellAll("read\n");
        for (const QByteArray &answer : copies.tellAll("save\n")) {
            EXPECT_TRUE(answer.contains("> saved")) << answer.constData();
            failed += answer.contains("> saved") ? 0 : 1;
        }
        const QString stored = storedText(kWestVirginia);
        for (int copy = 1; copy <= 3; ++copy)
            EXPECT_TRUE(stored.contains(QStringLiteral("Words of copy %1").arg(copy))) << stored.toStdString();
    }
    EXPECT_EQ(failed, 0);
}

// Three copies read one team's notes, each types one word at their end and all save at the same instant,
// ten times over without the notes being emptied: each merge adds only the word its copy typed, after the
// words saved before it, so the notes hold every word once, unmarked, and grow with the words typed, not
// with the rounds.
TEST_F(UserNotesTest, NotesSavedByThreeCopiesRoundAfterRoundHoldEachTypedWordOnce)
{
    tp::saveUserNotes(kWestVirginia, QStringLiteral("{\\rtf1 Scouting notes}"));
    const int rounds = 10;
    {
        ThreeCopies copies([](int i) { return QStringLiteral("copy%1").arg(i); });
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE(round);
            copies.tellAll("read\n");
            for (const QByteArray &answer : copies.tellAll("save round" + QByteArray::number(round) + '\n'))
                EXPECT_TRUE(answer.contains("> saved")) << answer.constData();
        }
    }
    const QString stored = storedText(kWestVirginia);
    const QStringList words = stored.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    EXPECT_EQ(words.count(QStringLiteral("Scouting")), 1) << stored.toStdString();
    for (int copy = 1; copy <= 3; ++copy)
        for (int round = 0; round < rounds; ++round) {
            const QString word = QStringLiteral("copy%1round%2").arg(copy).arg(round);
            EXPECT_EQ(words.count(word), 1) << word.toStdString() << "\n" << stored.toStdString();
        }
    // The words typed and nothing more: words added at one place by two copies are no conflict to mark.
    EXPECT_FALSE(stored.contains(QStringLiteral("[saved meanwhile]"))) << stored.toStdString();
    const qsizetype typed =
        QStringLiteral("Scouting notes").size() + 3 * rounds * QStringLiteral(" copy1round0").size();
    EXPECT_LE(stored.size(), typed) << stored.toStdString();
    EXPECT_LE(tp::loadUserNotes(kWestVirginia)->size(), 8 * typed);
}

} // namespace
