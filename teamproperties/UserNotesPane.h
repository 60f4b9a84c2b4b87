#pragma once
// The User Notes tab of Team Properties: a small word processor in which the user keeps free notes on the
// team shown, stored as rich text in the user-notes datafile. Around the editor: a formatting toolbar, a
// status bar with the autosave switch, spelling as you type with a suggestion menu and automatic
// corrections, the spelling and thesaurus windows, and the autosave timer. It is the only tab that writes.

#include "frames/ListPane.h"
#include "platform/spell/SpellingControls.h"

#include <QHash>
#include <QString>
#include <QTextCursor>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QStatusBar;
class QTextEdit;
class QTimer;

namespace vtx::frames {
class RichTextPane;
}
namespace vtx::platform {
class ToolBar;
class ToolButton;
namespace spell {
class SpellHighlighter;
}
} // namespace vtx::platform

namespace vtx::teamproperties {

class frmTeamProperties;

class UserNotesPane : public frames::ListPane {
    Q_OBJECT
public:
    UserNotesPane(frmTeamProperties *window, QWidget *host);
    ~UserNotesPane() override;

    void Fill_Pane() override { Fill_User_Notes(); }
    void Fill_User_Notes();
    // False when nothing was stored (the failure was reported, or the notes could not be loaded).
    bool Save_User_Notes();
    void Refresh_Notes_Toolbar();
    void Insert_Date_Time();
    void Choose_Notes_Font();
    void Step_Font_Size(int direction);
    void Toggle_Bold();
    void Toggle_Italic();
    void Toggle_Underline();
    void Find_In_Notes();
    // One tick of the autosave timer (a minute).
    void timAutosave_Timer();
    // A double-click on a status bar panel, by its key.
    void barStatusBar_PanelDblClick(const QString &key);
    void tbrRTFToolbar_ButtonClick(const QString &key);

    // The text shown for a team without notes; never stored.
    QString placeholderText() const;
    // Whether the editor holds the invitation alone.
    bool holdsPlaceholder() const;
    // Whether the notes could not be loaded: the editor is then read-only and nothing is saved.
    bool loadFailed() const { return m_LoadFailed; }
    // Whether the stored notes could not be read whole and the user has not changed them since: nothing
    // is saved meanwhile.
    bool unreadable() const { return m_Unreadable; }

    // ---- window state of this tab ----
    int AutosaveCount = 0;
    int AutosaveTimeout = 0;
    int CheckAsYouType = 0;

    // ---- controls ----
    frames::RichTextPane *m_Notes = nullptr; // holds rtfNotes
    QTextEdit *rtfNotes = nullptr;
    QWidget *picRTFToolbarCont = nullptr;
    platform::ToolBar *tbrRTFToolbar = nullptr;
    QStatusBar *barStatusBar = nullptr;
    QHash<QString, QLabel *> m_Panels; // the status bar's panels by key
    QTimer *timAutosave = nullptr;
    QMenu *mnuSuggestPopup = nullptr;
    std::array<QAction *, 6> mnuSuggest{};
    QMenu *mnuDateTimePopup = nullptr;
    std::array<QAction *, 25> mnuDateTimePopupSub{};
    platform::spell::SpellingControl vssSpellCheck;
    platform::spell::ThesaurusControl vstThesaurus;
    platform::spell::SpellHighlighter *m_SpellMarks = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void Build_Notes_Toolbar();
    void buildDateTimeMenu();
    void showDateTimeMenu();
    void setAutosaveOn(bool on);
    void showStoredNotes(const QString &stored);
    void rtfNotes_Change();
    // Selects the whole invitation, when the editor holds it alone and not yet selected, so that what the
    // user types or pastes replaces it; true when it did.
    bool selectPlaceholder();
    bool rtfNotes_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void printNotes(int preview);
    void setStatusText(const QString &key, const QString &text);

    // Spelling (UserNotesPane_spelling.cpp).
    void setUpSpeller();
    void checkTypedWord(int separatorPosition);
    void misspelledWhileTyping(int start, int length);
    void mnuSuggest_Click(int index);
    // A key pressed while the suggestion menu is up: true when it went on into the note instead.
    bool suggestionMenuKey(QKeyEvent *key);
    void spellCheckEnded(bool cancelled);
    void Spell_Check_Notes();
    void Lookup_Thesaurus_Notes();

    // Formatting (UserNotesPane_format.cpp).
    void toggleCharAttribute(const QString &key);
    void toggleBullets();
    void setAlignment(Qt::Alignment alignment);

    frmTeamProperties *m_Window;
    bool m_LoadFailed = false;
    bool m_Unreadable = false;
    // The notes as this copy read or last stored them: another copy's save since shows as a difference.
    std::optional<QString> m_StoredNotes;
    bool m_Filling = false;
    bool m_Correcting = false;
    // The misspelt word the suggestion menu was opened for, followed through the typing since.
    QTextCursor m_SuggestedWord;
    QString m_SuggestedText;
    std::vector<std::pair<QString, QString>> m_AutoCorrect;
};

} // namespace vtx::teamproperties
