// The notes editor's spelling and thesaurus routines with the installed dictionaries and the settings
// of section Language.
#include "core/MainWindowServices.h"
#include "core/Settings.h"
#include "core/Spelling.h"
#include "platform/registry/Registry.h"
#include "platform/spell/SpellingControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace vtx::core;
using namespace vtx::platform;

namespace {

// Every test has a settings store of its own, which starts empty, so settings that a test does not
// write are in the state of a first run.
class SpellingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Registry::setStoreFolder(m_store.path());
        MessageBox::clearShownMessages();
        // "The spelling check is complete." is answered unseen.
        MessageBox::setUnattended(true);
    }
    void TearDown() override
    {
        // The handlers set by the tests refer to local variables of the test body, so none of them
        // may be called once the test is over.
        closeModalsAtOnce();
        Registry::setStoreFolder(QString());
        setMousePointer(MousePointer::Default);
    }

    // The first setPosition also moves the anchor and the second, with KeepAnchor, only the
    // cursor. Equal values for start and end therefore give a bare cursor without a selection.
    static void select(QTextEdit &box, int start, int end)
    {
        QTextCursor c(box.document());
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        box.setTextCursor(c);
    }

    QTemporaryDir m_store;
};

// Every word the spelling window stops at is ignored.
QStringList wordsAskedAbout(QTextEdit &box)
{
    QStringList asked;
    setModalHandler([&](QDialog *d) {
        // The word is read before the click, because the click moves the window on to the next
        // one. The limit of 20 keeps a window that never finishes from hanging the test.
        for (int i = 0; i < 20 && d->result() != QDialog::Accepted; ++i) {
            asked << d->findChild<QLineEdit *>(QStringLiteral("notInDictionary"))->text();
            d->findChild<QPushButton *>(QStringLiteral("ignore"))->click();
        }
        return d->result();
    });
    spell::SpellingControl speller;
    Spell_Check(&box, &speller);
    return asked;
}

} // namespace

TEST_F(SpellingTest, spellCheckHonoursTheLanguageSettings)
{
    QTextEdit box;
    // Each word tests one rule: ZQXW is all capitals, zqx77 has digits and zqXw has mixed case.
    // fotball is a plain misspelling, which every row must ask about.
    box.setPlainText(QStringLiteral("ZQXW and zqx77 and zqXw and fotball"));
    const struct {
        const char *numbers, *upper, *mixed;
        QStringList asked;
    } cases[] = {
        // Never written: the first-run defaults (numbers and capitals ignored, mixed case checked).
        {nullptr, nullptr, nullptr, {QStringLiteral("zqXw"), QStringLiteral("fotball")}},
        {"0",
         "0",
         "0",
         {QStringLiteral("ZQXW"), QStringLiteral("zqx77"), QStringLiteral("zqXw"), QStringLiteral("fotball")}},
        {"1", "1", "1", {QStringLiteral("fotball")}},
        {"0", "1", "0", {QStringLiteral("zqx77"), QStringLiteral("zqXw"), QStringLiteral("fotball")}},
    };
    // The rows share one store, so the row with nullptr has to stay first: after any other row the
    // settings would be written and the defaults no longer seen.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.asked.join(QLatin1Char(' ')).toStdString());
        if (c.numbers) {
            Write_Setting(QStringLiteral("Language"), QStringLiteral("IgnoreNumbers"), QString::fromLatin1(c.numbers));
            Write_Setting(QStringLiteral("Language"), QStringLiteral("IgnoreUpperCase"), QString::fromLatin1(c.upper));
            Write_Setting(QStringLiteral("Language"), QStringLiteral("IgnoreMixedCase"), QString::fromLatin1(c.mixed));
        }
        EXPECT_EQ(wordsAskedAbout(box), c.asked);
    }
}

TEST_F(SpellingTest, spellCheckPutsTheSelectionBackAndTheNormalPointer)
{
    QTextEdit box;
    box.setPlainText(QStringLiteral("The quarterbak ran far."));
    // Characters 15 to 18 are the word "ran", which lies behind the misspelling.
    select(box, 15, 18);
    setModalHandler([](QDialog *d) {
        EXPECT_EQ(mousePointer(), MousePointer::Default) << "the spelling window is worked with the normal pointer";
        d->findChild<QLineEdit *>(QStringLiteral("changeTo"))->setText(QStringLiteral("quarterback"));
        d->findChild<QPushButton *>(QStringLiteral("change"))->click();
        return d->result();
    });
    spell::SpellingControl speller;
    Spell_Check(&box, &speller);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("The quarterback ran far."));
    // The selection comes back by position, not by text. The correction adds one letter, so "ran"
    // now lies at 16 to 19 and the restored 15 to 18 covers " ra".
    EXPECT_EQ(box.textCursor().selectionStart(), 15);
    EXPECT_EQ(box.textCursor().selectionEnd(), 18);
    EXPECT_EQ(mousePointer(), MousePointer::Default);
}

TEST_F(SpellingTest, thesaurusLooksUpTheSelectionWithoutTrailingPunctuation)
{
    // The selections include what follows the word: 8 to 15 in the first row is "happy, " with
    // comma and space, and 6 to 14 in the third is "happy: ;". Only the word itself is looked up
    // and replaced, so the rest stays in the text.
    const struct {
        const char *text;
        int start, end;
        const char *lookedUp;
        const char *after;
    } cases[] = {
        {"We were happy, really.", 8, 15, "happy", "We were glad, really."},
        {"We were happy.", 8, 14, "happy", "We were glad."},
        {"Quite happy: ; yes", 6, 14, "happy", "Quite glad: ; yes"},
        {"A happy team", 2, 7, "happy", "A glad team"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        QTextEdit box;
        box.setPlainText(QString::fromLatin1(c.text));
        select(box, c.start, c.end);
        QString lookedUp;
        setModalHandler([&](QDialog *d) {
            lookedUp = d->findChild<QLineEdit *>(QStringLiteral("lookedUp"))->text();
            d->findChild<QLineEdit *>(QStringLiteral("replaceWith"))->setText(QStringLiteral("glad"));
            d->findChild<QPushButton *>(QStringLiteral("replace"))->click();
            return d->result();
        });
        spell::ThesaurusControl thesaurus;
        // The result is the start of the selection, which the replacement does not move.
        EXPECT_EQ(Lookup_Thesaurus(&box, &thesaurus), c.start);
        EXPECT_EQ(lookedUp, QString::fromLatin1(c.lookedUp));
        EXPECT_EQ(box.toPlainText(), QString::fromLatin1(c.after));
        EXPECT_EQ(mousePointer(), MousePointer::Default);
    }
}

TEST_F(SpellingTest, thesaurusLeavesTheTextWhenCancelledOrNothingIsSelected)
{
    QTextEdit box;
    box.setPlainText(QStringLiteral("A happy team"));
    // The counter tells a cancelled window from one that never opened, since the text is unchanged
    // in both cases.
    int shown = 0;
    setModalHandler([&](QDialog *d) {
        ++shown;
        d->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
        return d->result();
    });
    spell::ThesaurusControl thesaurus;
    select(box, 2, 7);
    EXPECT_EQ(Lookup_Thesaurus(&box, &thesaurus), 2);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("A happy team"));
    EXPECT_EQ(shown, 1);

    // The cursor stands inside "happy" with nothing selected. The word around it is not looked up:
    // the call just returns the cursor's position, 4.
    select(box, 4, 4);
    EXPECT_EQ(Lookup_Thesaurus(&box, &thesaurus), 4);
    EXPECT_EQ(shown, 1) << "no window without a selection";
    EXPECT_EQ(mousePointer(), MousePointer::Default);
}
