/*
 * Runs the spelling and thesaurus windows on a text box and leaves its selection in a sensible
 * place afterwards. Both routines do nothing without a box or a control, and set the hourglass,
 * which each later way out has to set back.
 */
#include "core/Spelling.h"

#include "core/MainWindowServices.h"
#include "core/Settings.h"
#include "platform/spell/SpellingControls.h"
#include "platform/ui/MousePointer.h"

#include <QTextCursor>
#include <QTextEdit>

namespace vtx::core {

using platform::MousePointer;
using platform::setMousePointer;

namespace {

// Only "1" turns a switch on; "-1" marks a key never written and takes the caller's default.
bool languageSwitch(const char *key, bool firstRunDefault)
{
    const QString value = Read_Setting(QStringLiteral("Language"), QLatin1String(key));
    if (value == QLatin1String("-1"))
        return firstRunDefault;
    return value == QLatin1String("1");
}

} // namespace

platform::spell::SpellOptions languageSpellOptions()
{
    platform::spell::SpellOptions o;
    o.ignoreNumbers = languageSwitch("IgnoreNumbers", true);
    o.ignoreUpperCase = languageSwitch("IgnoreUpperCase", true);
    o.ignoreMixedCase = languageSwitch("IgnoreMixedCase", false);
    o.alwaysSuggest = languageSwitch("AlwaysSuggestCorrections", true);
    return o;
}

void Spell_Check(QTextEdit *box, platform::spell::SpellingControl *speller)
{
    if (!box || !speller)
        return;
    setMousePointer(MousePointer::Hourglass);
    // Positions are noted as numbers because the check may change the text under the selection.
    const QTextCursor before = box->textCursor();
    const int start = before.selectionStart();
    const int length = before.selectionEnd() - start;
    if (const auto font = mainWindow().teamListFont())
        speller->setFont(*font);
    speller->setOptions(languageSpellOptions());
    speller->checkWindow(box);
    // Changed words may have shortened the text.
    QTextCursor after(box->document());
    // The character count includes the closing paragraph mark, so the last valid position is one
    // less. A selection from 40 to 50 in a text shortened to 45 characters comes back as 40 to 45.
    const int end = after.document()->characterCount() - 1;
    after.setPosition(qMin(start, end));
    after.setPosition(qMin(start + length, end), QTextCursor::KeepAnchor);
    box->setTextCursor(after);
    setMousePointer(MousePointer::Default);
}

int Lookup_Thesaurus(QTextEdit *box, platform::spell::ThesaurusControl *thesaurus)
{
    if (!box || !thesaurus)
        return 0;
    setMousePointer(MousePointer::Hourglass);
    QTextCursor cursor = box->textCursor();
    const int start = cursor.selectionStart();
    if (const auto font = mainWindow().teamListFont())
        thesaurus->setFont(*font);
    if (!cursor.hasSelection()) {
        setMousePointer(MousePointer::Default);
        return start;
    }
    // A word selected by double-click often takes the blank or the punctuation after it along.
    int end = cursor.selectionEnd();
    QString word = cursor.selectedText();
    // Word and end shrink together: "rush, " selected from 10 to 16 becomes "rush" from 10 to 14.
    // A selection of punctuation alone ends up empty.
    while (!word.isEmpty() && QStringLiteral(" ,.:;").contains(word.back())) {
        word.chop(1);
        --end;
    }
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);

    const QString result = thesaurus->lookUp(word);
    if (!result.isEmpty()) {
        QTextCursor look(box->document());
        // A cursor reports the format of the character before it, so start + 1 gives that of the
        // word's first letter, and the synonym keeps its look.
        look.setPosition(start + 1);
        cursor.insertText(result, cursor.hasSelection() ? look.charFormat() : cursor.charFormat());
        box->setTextCursor(cursor);
    }
    setMousePointer(MousePointer::Default);
    return start;
}

} // namespace vtx::core
