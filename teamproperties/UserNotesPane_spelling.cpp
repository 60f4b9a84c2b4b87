// The notes editor's spelling: the dictionary and thesaurus of the language options, spelling as you type
// with automatic corrections and the suggestion menu, the spelling and thesaurus windows, and find.
#include "teamproperties/UserNotesPane.h"

#include "core/LanguageFiles.h"
#include "core/MainWindowServices.h"
#include "core/Settings.h"
#include "core/Spelling.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/spell/SpellHighlighter.h"
#include "platform/ui/MessageBox.h"
#include "teamproperties/frmTeamProperties.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace vtx::teamproperties {

namespace c = core;
namespace db = platform::db;
using platform::MessageBox;

namespace {

// A Language switch that was never written counts as its first-run default.
bool languageOn(const char *key, bool firstRunDefault)
{
    const QString value = c::Read_Setting(QStringLiteral("Language"), QLatin1String(key));
    return value == QLatin1String("-1") ? firstRunDefault : c::settingNumber(value) != 0;
}

std::optional<c::LanguageFileRow> languageRow(int id)
{
    std::optional<c::LanguageFileRow> row;
    try {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_DICTIONARY_OR_THESAURUS_INFO_BY_ID"));
        q.setParameter(QStringLiteral("IDer"), id);
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        if (!rs.eof())
            row = c::LanguageFileRow{rs.value(QStringLiteral("Name")).toString(),
                                     rs.value(QStringLiteral("filename")).toString(),
                                     rs.value(QStringLiteral("Base Language")).toString()};
    } catch (const db::DbError &) {
    }
    return row;
}

bool isWordChar(QChar ch)
{
    return ch.isLetterOrNumber() || ch.isMark() || ch == QLatin1Char('\'') || ch == QChar(0x2019);
}

} // namespace

void UserNotesPane::setUpSpeller()
{
    // Every speller and thesaurus setting is applied with failures passed over: the defaults stay.
    if (const auto font = c::mainWindow().teamListFont()) {
        vssSpellCheck.setFont(*font);
        vstThesaurus.setFont(*font);
    }
    CheckAsYouType = languageOn("SpellCheckAsYouType", true) ? 1 : 0;
    vssSpellCheck.setOptions(c::languageSpellOptions());

    const c::LanguageFile dictionary = c::chooseLanguageFile(false, languageRow(c::g_DictionaryID));
    if (!vssSpellCheck.setLanguage(dictionary.locale))
        vssSpellCheck.setLanguage(QStringLiteral("en_US"));
    vssSpellCheck.setDialogTitle(dictionary.title);
    const c::LanguageFile thesaurus = c::chooseLanguageFile(true, languageRow(c::g_ThesaurusID));
    if (!vstThesaurus.setLanguage(thesaurus.locale))
        vstThesaurus.setLanguage(QStringLiteral("en_US"));
    vstThesaurus.setDialogTitle(thesaurus.title);
    vssSpellCheck.loadUserDictionary(QDir(c::g_LanguagePath).filePath(QStringLiteral("dictionary_user.dct")));
    vssSpellCheck.setCheckEndHandler([this](bool cancelled) { spellCheckEnded(cancelled); });

    m_AutoCorrect.clear();
    if (CheckAsYouType == 1) {
        try {
            // Read-only, in the order they were entered: no look-up of the table's kind and key first.
            db::Recordset rs = c::g_WeeklyDatafile.openSql(
                QStringLiteral("SELECT \"String\", \"Replacement\" FROM \"AutoCorrect\" ORDER BY rowid"), {},
                db::RecordsetType::ForwardOnly);
            for (; !rs.eof(); rs.moveNext()) {
                const QString wrong = rs.value(QStringLiteral("String")).toString();
                if (!wrong.isEmpty())
                    m_AutoCorrect.emplace_back(wrong, rs.value(QStringLiteral("Replacement")).toString());
            }
        } catch (const db::DbError &) {
        }
    }
    if (!m_SpellMarks) {
        m_SpellMarks = new platform::spell::SpellHighlighter(rtfNotes->document(), &vssSpellCheck);
        m_SpellMarks->setViewer(rtfNotes);
    }
    m_SpellMarks->setActive(CheckAsYouType == 1);
}

void UserNotesPane::checkTypedWord(int separatorPosition)
{
    QTextDocument *doc = rtfNotes->document();
    if (separatorPosition <= 0 || separatorPosition >= doc->characterCount() - 1 ||
        isWordChar(doc->characterAt(separatorPosition)))
        return;
    const QTextBlock block = doc->findBlock(separatorPosition - 1);
    if (!block.isValid() || block.position() > separatorPosition - 1)
        return;
    const QString before = block.text().left(separatorPosition - block.position());

    // The automatic corrections first, a whole word or phrase ending where the typing stopped.
    for (const auto &[wrong, right] : m_AutoCorrect) {
        if (!before.endsWith(wrong, Qt::CaseInsensitive))
            continue;
        const int startInBlock = int(before.size() - wrong.size());
        if (startInBlock > 0 && isWordChar(before.at(startInBlock - 1)))
            continue;
        QString replacement = right;
        if (!replacement.isEmpty() && before.at(startInBlock).isUpper())
            replacement[0] = replacement[0].toUpper();
        QTextCursor cursor(doc);
        cursor.setPosition(block.position() + startInBlock);
        cursor.setPosition(separatorPosition, QTextCursor::KeepAnchor);
        m_Correcting = true;
        cursor.insertText(replacement);
        m_Correcting = false;
        return;
    }

    int start = separatorPosition;
    while (start > block.position() && isWordChar(doc->characterAt(start - 1)))
        --start;
    // Apostrophes at the ends are quotation marks, not part of the word.
    while (start < separatorPosition && !doc->characterAt(start).isLetterOrNumber())
        ++start;
    int end = separatorPosition;
    while (end > start && !doc->characterAt(end - 1).isLetterOrNumber())
        --end;
    if (end <= start)
        return;
    QTextCursor word(doc);
    word.setPosition(start);
    word.setPosition(end, QTextCursor::KeepAnchor);
    if (!vssSpellCheck.checker().isCorrect(word.selectedText()))
        misspelledWhileTyping(start, end - start);
}

void UserNotesPane::misspelledWhileTyping(int start, int length)
{
    QTextCursor word(rtfNotes->document());
    word.setPosition(start);
    word.setPosition(start + length, QTextCursor::KeepAnchor);
    const QString text = word.selectedText();
    const QStringList suggestions = vssSpellCheck.checker().suggestions(text);
    if (suggestions.isEmpty())
        return; // the word stays marked
    auto replace = [&](const QString &with) {
        // The correction keeps the look of the word it replaces.
        QTextCursor look(rtfNotes->document());
        look.setPosition(start + 1);
        m_Correcting = true;
        word.insertText(with, look.charFormat());
        m_Correcting = false;
    };
    if (suggestions.size() == 1) {
        replace(suggestions.first());
        return;
    }
    mnuSuggest[0]->setText(text + QStringLiteral("  (not in dictionary)"));
    for (size_t i = 1; i < mnuSuggest.size(); ++i) {
        const bool has = int(i) <= suggestions.size();
        mnuSuggest[i]->setText(has ? suggestions.at(int(i) - 1) : QString());
        mnuSuggest[i]->setVisible(has);
    }
    // The menu waits beside the word without holding up the typing: the choice is made when it comes, on
    // the word as the typing since has moved it.
    m_SuggestedWord = word;
    m_SuggestedText = text;
    QTextCursor at(rtfNotes->document());
    at.setPosition(start + length);
    mnuSuggestPopup->popup(rtfNotes->viewport()->mapToGlobal(rtfNotes->cursorRect(at).bottomLeft()));
}

void UserNotesPane::mnuSuggest_Click(int index)
{
    QTextCursor word = m_SuggestedWord;
    m_SuggestedWord = QTextCursor();
    // Item 0 accepts the word as it is; a word changed meanwhile is the user's own.
    if (index < 1 || word.isNull() || word.selectedText() != m_SuggestedText)
        return;
    // The correction keeps the look of the word it replaces.
    QTextCursor look(rtfNotes->document());
    look.setPosition(word.selectionStart() + 1);
    m_Correcting = true;
    word.insertText(mnuSuggest[size_t(index)]->text(), look.charFormat());
    m_Correcting = false;
}

bool UserNotesPane::suggestionMenuKey(QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
        return false;
    default:
        break;
    }
    // Any other key goes on into the note as typed; the word stays as it is.
    mnuSuggestPopup->close();
    QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(rtfNotes, &typed);
    return true;
}

void UserNotesPane::spellCheckEnded(bool cancelled)
{
    // A check of a single word ends without a word.
    if (!rtfNotes->toPlainText().contains(QLatin1Char(' ')))
        return;
    MessageBox::show(cancelled ? QStringLiteral("The spelling check was cancelled.")
                               : QStringLiteral("The spelling check is complete."),
                     MessageBox::Information);
}

void UserNotesPane::Spell_Check_Notes()
{
    if (rtfNotes->isReadOnly())
        return;
    c::Spell_Check(rtfNotes, &vssSpellCheck);
    if (m_SpellMarks)
        m_SpellMarks->recheck();
}

void UserNotesPane::Lookup_Thesaurus_Notes()
{
    if (rtfNotes->isReadOnly())
        return;
    c::Lookup_Thesaurus(rtfNotes, &vstThesaurus);
}

void UserNotesPane::Find_In_Notes()
{
    const QString selected = rtfNotes->textCursor().selectedText();
    if (selected.size() >= 64)
        c::Show_Find(rtfNotes);
    else
        c::Show_Find(rtfNotes, selected);
}

} // namespace vtx::teamproperties
