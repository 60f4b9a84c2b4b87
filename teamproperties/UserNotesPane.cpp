/*
 * Runs the editor for one team's free-form notes: a rich text box between a toolbar and a status
 * bar, with autosave and spelling as you type. The controls are wired once in the constructor, and
 * a later fill reads the settings and the stored notes, so toolbar buttons and date formats exist
 * only after that fill. Edits raise NotesChanged on the window, and a save turns the document into
 * RTF, merges it with what another copy stored meanwhile, and lowers the flag again. m_StoredNotes
 * holds the text last read or written and is the base of that merge. m_Filling marks changes made
 * by the pane itself, while m_LoadFailed and m_Unreadable block saves that would destroy notes the
 * user has not seen.
 */
#include "teamproperties/UserNotesPane.h"

#include "core/DateTimeFormat.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/Startup.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "frames/RichTextPane.h"
#include "output/Export.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/db/Database.h"
#include "platform/rtf/Rtf.h"
#include "platform/rtf/RtfTextEdit.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "teamproperties/PaneReads.h"
#include "teamproperties/UserNotesStore.h"
#include "teamproperties/frmTeamProperties.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace vtx::teamproperties {

namespace c = core;
namespace db = platform::db;
using platform::ButtonStyle;
using platform::MessageBox;
using platform::MousePointer;
using platform::setMousePointer;

namespace {

// One toolbar entry. The key is also what a click passes to tbrRTFToolbar_ButtonClick, so a button
// added here needs a branch there. The picture is a position in the imlRTFToolbarIcons list, and
// separators leave it at 0.
struct ButtonSpec {
    const char *key; // null for a separator
    ButtonStyle style;
    int picture;
    const char *toolTip;
};

// The editor's toolbar, left to right. The "ole" button (insert an object) is left out: the desktop has no
// object embedding to offer.
const ButtonSpec kButtons[] = {
    {"save", ButtonStyle::Default, 1, "Save"},
    {nullptr, ButtonStyle::Separator, 0, nullptr},
    {"import", ButtonStyle::Default, 20, "Import"},
    {"export", ButtonStyle::Default, 21, "Export"},
    {nullptr, ButtonStyle::Separator, 0, nullptr},
    {"print", ButtonStyle::Default, 2, "Print"},
    {"printpreview", ButtonStyle::Default, 22, "Print Preview"},
    {nullptr, ButtonStyle::Separator, 0, nullptr},
    {"spellcheck", ButtonStyle::Default, 24, "Spelling"},
    {"thesaurus", ButtonStyle::Default, 26, "Thesaurus"},
    {nullptr, ButtonStyle::Separator, 0, nullptr},
    {"find", ButtonStyle::Default, 23, "Find"},
    {nullptr, ButtonStyle::Separator, 0, nullptr},
    {"cut", ButtonStyle::Default, 3, "Cut"},
    {"copy", ButtonStyle::Default, 4, "Copy"},
    {"paste", ButtonStyle::Default, 5, "Paste"},
    {nullptr, ButtonStyle::Separator, 0, nullptr},
    {"bold", ButtonStyle::Check, 9, "Bold"},
    {"italic", ButtonStyle::Check, 10, "Italic"},
    {"underline", ButtonStyle::Check, 11, "Underline"},
    {nullptr, ButtonStyle::Separator, 0, nullptr},
    {"font", ButtonStyle::Default, 8, "Font"},
    {"growfont", ButtonStyle::Default, 12, "Grow Font"},
    {"shrinkfont", ButtonStyle::Default, 13, "Shrink Font"},
    {nullptr, ButtonStyle::Separator, 0, nullptr},
    {"left", ButtonStyle::ButtonGroup, 14, "Align Left"},
    {"center", ButtonStyle::ButtonGroup, 15, "Center"},
    {"right", ButtonStyle::ButtonGroup, 16, "Align Right"},
    {nullptr, ButtonStyle::Separator, 0, nullptr},
    {"bullet", ButtonStyle::Check, 17, "Bullets"},
    {nullptr, ButtonStyle::Separator, 0, nullptr},
    {"date-time", ButtonStyle::DropDown, 18, "Date and Time"},
    {nullptr, ButtonStyle::Separator, 0, nullptr},
    {"typewriter", ButtonStyle::Check, 30, "Typewriter Sound Effect"},
};

// One status bar panel. The key becomes both the label's object name and its key in m_Panels, and
// the double-click handling in eventFilter relies on the two being equal.
struct PanelSpec {
    const char *key;
    const char *text;
    const char *toolTip;
};

// Panels appear in this order. The AUTOSAVE text must keep the wording used in setAutosaveOn,
// because a double-click reads the current state back from that text.
const PanelSpec kPanels[] = {
    {"STATUS", "Type, import, paste, insert, or drag-and-drop your User Notes above", "Many Ways to Enter Data"},
    {"CAPS", "CAPS", "Keyboard Capitals Lock Status"},
    {"NUM", "NUM", "Keyboard Number Lock Status"},
    {"INS", "INS", "Keyboard Insert/Overwrite Status"},
    {"LANGUAGE", "", "Current Spell Check Dictionary"},
    {"AUTOSAVE", "Autosave OFF", "Autosave Status; Double-Click to Toggle"},
    {"DATE", "", "Current Computer Date"},
};

// Returns the setting as raw text; callers that need a number pass it through settingNumber.
QString setting(const char *section, const char *key)
{
    return c::Read_Setting(QLatin1String(section), QLatin1String(key));
}

// The first argument is the verb put after "Unable to", here "load" or "save", so both failures
// share one wording and name the same datafile path.
QString unableText(const char *what, const QString &description)
{
    return QLatin1String("Unable to ") + QLatin1String(what) + QLatin1String(" User Notes datafile ") +
           QDir::toNativeSeparators(userNotesPath()) + QLatin1Char('.') + c::g_CrLf2 + QLatin1String("ERROR = ") +
           description + c::g_CrLf2 + QLatin1String("Please check the file location and try again.");
}

} // namespace

// Leaves the pane empty: no team data is read until Fill_User_Notes runs.
UserNotesPane::UserNotesPane(frmTeamProperties *window, QWidget *host)
    : ListPane(window, host, QStringLiteral("picPane8")), m_Window(window)
{
    buildControls();
    // The window saves through this callback without knowing the pane's class. It holds a plain
    // pointer to the pane, so it may be called only while the pane lives.
    m_Window->m_SaveUserNotes = [this] { return Save_User_Notes(); };
}

UserNotesPane::~UserNotesPane() = default;

// Creates each widget, timer and menu once and connects them. The handlers are live from here on,
// so the ones for text changes check m_Filling or the window's TabFilled before they treat a
// change as the user's.
void UserNotesPane::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    picRTFToolbarCont = new QWidget(this);
    picRTFToolbarCont->setObjectName(QStringLiteral("picRTFToolbarCont"));
    auto *bar = new QHBoxLayout(picRTFToolbarCont);
    bar->setContentsMargins(0, 0, 0, 0);
    tbrRTFToolbar = new platform::ToolBar(picRTFToolbarCont);
    tbrRTFToolbar->setObjectName(QStringLiteral("tbrRTFToolbar"));
    c::Set_ImageList(tbrRTFToolbar, &c::mainImageLists().imlRTFToolbarIcons, 0);
    tbrRTFToolbar->keepButtonHeight(ButtonStyle::DropDown);
    bar->addWidget(tbrRTFToolbar);
    bar->addStretch(1);
    layout->addWidget(picRTFToolbarCont);

    m_Notes = new frames::RichTextPane(this);
    m_Notes->setReadOnly(false);
    // rtfNotes is the text box inside m_Notes, not a second one: what is edited through it is what
    // m_Notes prints and exports.
    rtfNotes = m_Notes->rtbText;
    rtfNotes->setObjectName(QStringLiteral("rtfNotes"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(false);
    // The document's default font governs text that carries no font of its own, so it is set along
    // with the widget's font.
    rtfNotes->document()->setDefaultFont(font);
    rtfNotes->setFont(font);
    // Lists are indented by the bullet indent.
    rtfNotes->document()->setIndentWidth(platform::twipsToPixelsX(300));
    layout->addWidget(m_Notes, 1);

    barStatusBar = new QStatusBar(this);
    barStatusBar->setObjectName(QStringLiteral("barStatusBar"));
    barStatusBar->setSizeGripEnabled(false);
    for (const PanelSpec &p : kPanels) {
        // A panel's text of any length is cut short with "..." where the bar ends.
        auto *panel = new platform::PlainLabel(QString::fromUtf8(p.text), barStatusBar);
        panel->setObjectName(QLatin1String(p.key));
        panel->setToolTip(QString::fromUtf8(p.toolTip));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
        // Labels have no double-click signal, so the panels report through eventFilter.
        panel->installEventFilter(this);
        // STATUS alone gets a stretch factor and may shrink to nothing: it takes the width the
        // other panels leave and gives way first when the window is narrow.
        const bool status = qstrcmp(p.key, "STATUS") == 0;
        if (status)
            panel->setMinimumWidth(0);
        barStatusBar->addPermanentWidget(panel, status ? 1 : 0);
        m_Panels.insert(QLatin1String(p.key), panel);
    }
    // The date is fixed when the controls are built, in month/day/year order whatever the system's
    // locale.
    m_Panels.value(QStringLiteral("DATE"))
        ->setText(QLocale(QLocale::English, QLocale::UnitedStates)
                      .toString(c::presentMoment().date(), QStringLiteral("M/d/yyyy")));
    layout->addWidget(barStatusBar);

    timAutosave = new QTimer(this);
    timAutosave->setObjectName(QStringLiteral("timAutosave"));
    // One tick a minute, so AutosaveCount counts minutes and can be compared directly with
    // AutosaveTimeout.
    timAutosave->setInterval(60000);
    platform::connectHandler(timAutosave, &QTimer::timeout, this, [this] { timAutosave_Timer(); });
    // The window's close stops the autosave: nothing is saved behind the user's answer.
    connect(m_Window, &QDialog::finished, timAutosave, &QTimer::stop);

    mnuSuggestPopup = new QMenu(this);
    mnuSuggestPopup->setObjectName(QStringLiteral("mnuSuggestPopup"));
    // Entry 0 accepts the word as it stands; the others start blank. Each handler captures its own
    // index by value, since the loop variable is gone by the time an entry is chosen.
    for (size_t i = 0; i < mnuSuggest.size(); ++i) {
        mnuSuggest[i] = mnuSuggestPopup->addAction(i == 0 ? QStringLiteral("(Accept Word)") : QString());
        platform::connectHandler(mnuSuggest[i], &QAction::triggered, this, [this, i] { mnuSuggest_Click(int(i)); });
    }
    mnuSuggestPopup->installEventFilter(this);
    mnuDateTimePopup = new QMenu(this);
    mnuDateTimePopup->setObjectName(QStringLiteral("mnuDateTimePopup"));
    // Only the first format entry is made here. buildDateTimeMenu adds the rest and connects them
    // all, this one included.
    mnuDateTimePopupSub[0] = mnuDateTimePopup->addAction(QString());

    // Keys arrive at the text box itself but mouse presses at its viewport, so both are watched.
    rtfNotes->installEventFilter(this);
    rtfNotes->viewport()->installEventFilter(this);
    platform::connectHandler(rtfNotes->document(), &QTextDocument::contentsChanged, this,
                             [this] { rtfNotes_Change(); });
    platform::connectHandler(rtfNotes, &QTextEdit::selectionChanged, this, [this] { Refresh_Notes_Toolbar(); });
    platform::connectHandler(rtfNotes, &QTextEdit::cursorPositionChanged, this, [this] { Refresh_Notes_Toolbar(); });
    // A word is checked once the blank or mark after it is typed.
    platform::connectHandler(rtfNotes->document(), &QTextDocument::contentsChange, this,
                             [this](int position, int removed, int added) {
                                 // One character added and none removed is taken as typing. A
                                 // paste of several characters, a deletion or a replaced selection
                                 // fails this test, as does text set by a fill or a spelling
                                 // correction.
                                 if (CheckAsYouType != 1 || m_Filling || m_Correcting || rtfNotes->isReadOnly() ||
                                     added != 1 || removed != 0)
                                     return;
                                 // The check runs once the edit is over; the cursor follows the mark through the edits
                                 // before it.
                                 QTextCursor mark(rtfNotes->document());
                                 mark.setPosition(position);
                                 QMetaObject::invokeMethod(
                                     this, [this, mark] { checkTypedWord(mark.position()); }, Qt::QueuedConnection);
                             });
    connect(tbrRTFToolbar, &platform::ToolBar::buttonClick, this,
            [this](platform::ToolButton b) { tbrRTFToolbar_ButtonClick(b.key()); });
    connect(tbrRTFToolbar, &platform::ToolBar::buttonDropDown, this, [this](platform::ToolButton b) {
        if (b.key() == QLatin1String("date-time"))
            showDateTimeMenu();
    });
}

// The text is built anew from TeamFullName at each call and compared with the editor's content,
// whole in holdsPlaceholder and as a beginning in Save_User_Notes. If the name changed while the
// invitation is showing, neither would recognise it any more.
QString UserNotesPane::placeholderText() const
{
    return QStringLiteral("[Type, import, paste, insert, or drag-and-drop your notes regarding ") +
           m_Window->TeamFullName + QStringLiteral(" into this built-in word processor]");
}

// A key without a panel is ignored, since the lookup then yields null.
void UserNotesPane::setStatusText(const QString &key, const QString &text)
{
    // A panel is a line of the status bar.
    if (QLabel *panel = m_Panels.value(key))
        platform::setLineText(panel, text);
}

// Clears the bar before filling it, so a repeated call does not double the buttons. It needs
// mnuDateTimePopup from buildControls.
void UserNotesPane::Build_Notes_Toolbar()
{
    c::Set_ImageList(tbrRTFToolbar, &c::mainImageLists().imlRTFToolbarIcons, 0);
    tbrRTFToolbar->buttons().clear();
    for (const ButtonSpec &b : kButtons) {
        if (!b.key) {
            tbrRTFToolbar->buttons().add(QString(), QString(), ButtonStyle::Separator);
            continue;
        }
        platform::ToolButton button = tbrRTFToolbar->buttons().add(QLatin1String(b.key), QString(), b.style, b.picture);
        button.setToolTipText(QLatin1String(b.toolTip));
    }
    // The thesaurus starts disabled. Shift+F7 asks this same button whether it is enabled, so the
    // key and the button stay in step.
    tbrRTFToolbar->buttons().item(QStringLiteral("thesaurus")).setEnabled(false);
    tbrRTFToolbar->buttons().item(QStringLiteral("date-time")).setDropDownMenu(mnuDateTimePopup);
}

// Must run once for each pane: a second call would append another set of entries and connect the
// first one twice, inserting the date twice per choice. The position of an entry is the ID of its
// format in the datafile.
void UserNotesPane::buildDateTimeMenu()
{
    for (size_t i = 1; i < mnuDateTimePopupSub.size(); ++i) {
        mnuDateTimePopupSub[i] = mnuDateTimePopup->addAction(QString());
    }
    for (size_t i = 0; i < mnuDateTimePopupSub.size(); ++i)
        platform::connectHandler(mnuDateTimePopupSub[i], &QAction::triggered, this, [this, i] {
            // The choice is stored first because Insert_Date_Time takes its format from this
            // setting, not from an argument. It also becomes the format of the toolbar button and
            // of Ctrl+D.
            c::Write_Setting(QStringLiteral("Options"), QStringLiteral("PreferredDateTimeFormatIndex"), int(i));
            Insert_Date_Time();
        });
}

// Prepares the pane for the window's team: toolbar and menu first, because later steps look
// buttons up by key, then the settings, then the notes.
void UserNotesPane::Fill_User_Notes()
{
    // While this is set, text put into the editor neither counts as the user's edit nor starts a
    // check of typed words.
    m_Filling = true;
    // Up to the opening of the notes, a step that fails is passed over.
    Build_Notes_Toolbar();
    buildDateTimeMenu();

    // The timer may start here, before the notes are read; the failure branch below stops it
    // again.
    setAutosaveOn(c::settingNumber(setting("Options", "AutosaveUserNotes")) > 0);
    AutosaveTimeout = c::settingNumber(setting("Options", "AutosaveUserNotesTimeout"));
    // Minutes are counted from the fill: a tab opened late still saves after the whole interval.
    AutosaveCount = 0;

    // The dictionary name is only for display, so a failed read or a missing row leaves the panel
    // blank and the fill goes on.
    skipFailedRead([&] {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_DICTIONARY_OR_THESAURUS_INFO_BY_ID"));
        q.setParameter(QStringLiteral("IDer"), c::settingNumber(setting("Language", "DictionaryID")));
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        if (!rs.eof())
            setStatusText(QStringLiteral("LANGUAGE"), rs.value(QStringLiteral("Name")).toString());
    });

    platform::ToolButton typewriter = tbrRTFToolbar->buttons().item(QStringLiteral("typewriter"));
    typewriter.setPressed(c::g_SoundType == 1);
    // With no sound output the button is disabled but still shows the stored choice.
    if (platform::audio::outputDeviceCount() <= 0)
        typewriter.setEnabled(false);

    // The flag is -1 for changed and 0 for unchanged, and the code tests for -1 exactly.
    m_Window->NotesChanged = 0;
    setUpSpeller();

    // The invitation is replaced whole by what is pasted or dropped on it.
    if (auto *edit = qobject_cast<platform::rtf::RtfTextEdit *>(rtfNotes))
        edit->setStandInText(placeholderText());
    try {
        // No value means the team has no notes stored, and the invitation is shown. The result is
        // kept before it is displayed, as the base against which a later save finds changes made
        // elsewhere.
        const std::optional<QString> stored = loadUserNotes(m_Window->TeamID);
        m_StoredNotes = stored;
        if (!stored)
            rtfNotes->setPlainText(placeholderText());
        else
            showStoredNotes(*stored);
    } catch (const db::DbError &e) {
        // Notes the user never saw must not be overwritten: nothing of this window saves them.
        m_LoadFailed = true;
        // An empty read-only box keeps the failure from looking like a team without notes.
        // Read-only also makes holdsPlaceholder false and stops Insert_Date_Time.
        rtfNotes->clear();
        rtfNotes->setReadOnly(true);
        tbrRTFToolbar->buttons().item(QStringLiteral("save")).setEnabled(false);
        tbrRTFToolbar->buttons().item(QStringLiteral("import")).setEnabled(false);
        setAutosaveOn(false);
        MessageBox::show(unableText("load", e.description()), MessageBox::Exclamation);
    }
    // The note opens at its start, as a note set whole does: only what shows is laid out at once.
    rtfNotes->moveCursor(QTextCursor::Start);
    // Cleared before m_Filling is released, because rtfNotes_Change takes a modified document as a
    // sign of the user's writing.
    rtfNotes->document()->setModified(false);
    m_Filling = false;
    Refresh_Notes_Toolbar();
}

// Puts stored text into the editor, both at the first load and after a merge. Callers hold
// m_Filling set around it: otherwise the text arriving here could count as an edit and lift the
// m_Unreadable block by itself.
void UserNotesPane::showStoredNotes(const QString &stored)
{
    // A paragraph stored longer than the editor takes is shown broken, as when it first came in.
    int broken = 0;
    bool whole = true;
    const QByteArray bytes = platform::rtf::toBytes(stored);
    if (!platform::rtf::isRtf(bytes)) {
        QString text = stored; // text kept without markup still reads
        broken = platform::rtf::breakLongParagraphs(text);
        rtfNotes->setPlainText(text);
    } else {
        bool reachedEnd = false;
        // Success of the reader alone is not enough. Markup that stops early can still read
        // without an error, so the end must have been reached too before the notes count as whole.
        whole = platform::rtf::readRtf(bytes, rtfNotes->document(), &reachedEnd, &broken) && reachedEnd;
    }
    if (!whole) {
        // What the editor shows is not the stored note: saving it would lose the rest, so nothing is saved
        // until the user changes the notes.
        m_Unreadable = true;
        tbrRTFToolbar->buttons().item(QStringLiteral("save")).setEnabled(false);
        MessageBox::show(QStringLiteral("The stored User Notes of ") + m_Window->TeamFullName +
                             QStringLiteral(" could not be read whole.") + c::g_CrLf2 +
                             QStringLiteral("They stay as stored in the User Notes datafile ") +
                             QDir::toNativeSeparators(userNotesPath()) +
                             QStringLiteral(" and are not saved over unless you change them here."),
                         MessageBox::Exclamation);
    }
    // Broken paragraphs are only reported. They do not block saving, since none of the words are
    // missing.
    if (broken > 0)
        MessageBox::show(platform::rtf::brokenParagraphsText(), MessageBox::Information);
}

// Turns a change of the document into the window's NotesChanged flag. It only raises the flag; a
// fill or a successful save lowers it. Changes are ignored until the window marks tab 8 as filled
// with -1, and so are signals from a document that is not modified.
void UserNotesPane::rtfNotes_Change()
{
    if (m_Filling || m_LoadFailed || m_Window->TabFilled[8] != -1 || !rtfNotes->document()->isModified())
        return;
    // The first real edit is the user's decision to go on with what is shown, as the warning
    // announced, so saving becomes possible again.
    if (m_Unreadable) {
        m_Unreadable = false;
        tbrRTFToolbar->buttons().item(QStringLiteral("save")).setEnabled(true);
    }
    m_Window->NotesChanged = -1;
}

// Returns true when nothing is left unsaved, including when there was nothing to write, and false
// when the notes stay only in the editor. On false, NotesChanged and m_StoredNotes keep their
// values, so a later attempt starts from the same state.
bool UserNotesPane::Save_User_Notes()
{
    if (m_LoadFailed || m_Unreadable)
        return false;
    setMousePointer(MousePointer::Hourglass);
    QLabel *status = m_Panels.value(QStringLiteral("STATUS"));
    const QString kept = status->text();
    // The repaint draws the message at once, since no events are handled while the save runs. The
    // old text is set back straight away but appears only with the next paint, after the save.
    status->setText(QStringLiteral("Saving Notes..."));
    status->repaint();
    status->setText(kept);

    // The invitation shown for a team without notes is not the user's writing, not even in front of words
    // put after it.
    const QTextDocument *mine = rtfNotes->document();
    std::unique_ptr<QTextDocument> withoutInvitation;
    if (rtfNotes->toPlainText().startsWith(placeholderText())) {
        // The invitation is cut from a copy, so the editor's text, caret and undo history stay as
        // they are. The copy's owner is declared outside this block because mine points into it
        // until the merge is over.
        withoutInvitation.reset(mine->clone());
        QTextCursor invitation(withoutInvitation.get());
        // A new cursor stands at 0, so moving it with the anchor kept selects exactly the
        // invitation's length. If "Good passer" follows the invitation, those two words are what
        // remains.
        invitation.setPosition(int(placeholderText().size()), QTextCursor::KeepAnchor);
        invitation.removeSelectedText();
        mine = withoutInvitation.get();
    }
    // Stays null unless there is something besides blanks; three spaces, for example, trim to
    // nothing and count as nothing written.
    QString rtf;
    if (!mine->toPlainText().trimmed().isEmpty())
        rtf = QString::fromLatin1(platform::rtf::writeRtf(*mine));
    const bool nothingWritten = rtf.isNull();
    // Another copy of the program may have saved this team's notes since this one read them: its words
    // are kept, and what was changed here since goes in with them (below a line that says so where both
    // changed the same part).
    const QString marker = QStringLiteral("[Notes saved here on ") +
                           QLocale::c().toString(c::presentMoment(), QStringLiteral("M/d/yyyy h:mm AP")) +
                           QStringLiteral("; the notes above were saved meanwhile by another copy of ") +
                           c::programTitle() + QStringLiteral("]");
    const QTextDocument none;
    bool belowMarker = false;
    // The merge has three sides: the text stored now, the text this pane last read or wrote, and
    // the editor's document. An empty document stands in when nothing was written, so leftover
    // blanks or the invitation do not get in. belowMarker reports whether the marker line was
    // needed.
    const auto merge = [&](const QString &theirs) -> std::optional<QString> {
        return mergeUserNotes(theirs, m_StoredNotes, nothingWritten ? none : *mine, marker, &belowMarker);
    };
    NotesSave outcome = NotesSave::Written;
    QString written;
    try {
        // An untouched invitation or empty box needs no write. If the user erased existing notes,
        // NotesChanged is -1 and the save goes ahead with the null text.
        if (nothingWritten && m_Window->NotesChanged != -1) {
            written = m_StoredNotes.value_or(QString());
        } else {
            outcome = saveUserNotes(m_Window->TeamID, rtf, m_StoredNotes, merge, &written);
        }
    } catch (const db::DbError &e) {
        // The pointer is restored before the message box opens, or the user would have to answer
        // it under an hourglass.
        setMousePointer(MousePointer::Default);
        MessageBox::show(unableText("save", e.description()), MessageBox::Exclamation);
        return false;
    }
    setMousePointer(MousePointer::Default);
    const QString changedElsewhere = QStringLiteral("The User Notes of ") + m_Window->TeamFullName +
                                     QStringLiteral(" were changed and saved by another copy of ") + c::programTitle() +
                                     QStringLiteral(" after they were opened here.");
    // Leaves before the base and the flags are updated, so the notes still count as changed.
    if (outcome == NotesSave::Refused) {
        MessageBox::show(changedElsewhere + c::g_CrLf2 +
                             QStringLiteral("Those notes cannot be read whole here, so yours are not saved over "
                                            "them and stay unsaved in this window: export them to a file to keep "
                                            "them, then open the notes again."),
                         MessageBox::Exclamation);
        return false;
    }
    // The text now in the datafile becomes the base of the next save. With the old base kept, this
    // pane's own save would look like a change made by another copy. A null text turns back into
    // no value, meaning no stored notes.
    m_StoredNotes = written.isNull() ? std::nullopt : std::optional<QString>(written);
    if (outcome == NotesSave::Merged) {
        // The merged text is already stored, so showing it must not count as a new edit.
        m_Filling = true;
        showStoredNotes(written);
        rtfNotes->moveCursor(QTextCursor::End);
        m_Filling = false;
        MessageBox::show(changedElsewhere + c::g_CrLf2 +
                             (belowMarker ? QStringLiteral("Nothing is lost: both are stored and shown here, "
                                                           "those notes first, then yours below the line\r\n") +
                                                marker
                              : nothingWritten ? QStringLiteral("Those notes are kept and now shown here.")
                                               : QStringLiteral("Nothing is lost: your changes are stored with "
                                                                "those notes and shown here.")),
                         MessageBox::Information);
        Refresh_Notes_Toolbar();
    }
    m_Window->NotesChanged = 0;
    rtfNotes->document()->setModified(false);
    return true;
}

// Counts minutes and saves when the interval is full. With a timeout of 10, ticks 1 to 9 return
// early, and the tenth sets the count back to 0 and saves if the notes changed. A timeout of 0 or
// less saves nothing.
void UserNotesPane::timAutosave_Timer()
{
    ++AutosaveCount;
    if (AutosaveTimeout <= 0 || AutosaveCount < AutosaveTimeout)
        return;
    // The count restarts even when nothing has changed, so an edit made just afterwards waits a
    // whole interval.
    AutosaveCount = 0;
    // Only changed notes are written: unchanged ones are stored already.
    if (m_Window->NotesChanged == -1)
        Save_User_Notes();
}

// The panel shows what the timer really does, not what was asked: after a failed load, a request
// to switch on still reads "Autosave OFF". The minutes counted so far are kept.
void UserNotesPane::setAutosaveOn(bool on)
{
    if (on && !m_LoadFailed)
        timAutosave->start();
    else
        timAutosave->stop();
    setStatusText(QStringLiteral("AUTOSAVE"),
                  timAutosave->isActive() ? QStringLiteral("Autosave ON") : QStringLiteral("Autosave OFF"));
}

void UserNotesPane::barStatusBar_PanelDblClick(const QString &key)
{
    if (key != QLatin1String("AUTOSAVE") || m_LoadFailed)
        return;
    c::Play_Sound(9);
    // The new state is the opposite of what the panel says. It is then written to the settings, so
    // that the next fill starts with the same choice.
    const bool on = m_Panels.value(key)->text() != QLatin1String("Autosave ON");
    setAutosaveOn(on);
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("AutosaveUserNotes"), on ? 1 : 0);
}

// A preview of 0 prints directly and -1 opens the preview, as the toolbar passes them; Ctrl+P
// prints directly.
void UserNotesPane::printNotes(int preview)
{
    const QString today = QLocale(QLocale::English, QLocale::UnitedStates)
                              .toString(c::presentMoment().date(), QStringLiteral("M/d/yyyy"));
    m_Notes->print(preview, m_Window->TeamFullName + QStringLiteral(" User Notes  (") + today + QLatin1Char(')'), 0);
}

// Runs the command belonging to a button's key. Most branches end by giving the focus back to the
// editor and bringing the buttons in line with the text; the two print commands return before
// that.
void UserNotesPane::tbrRTFToolbar_ButtonClick(const QString &key)
{
    c::Play_Sound(9);
    if (key == QLatin1String("save")) {
        Save_User_Notes();
    } else if (key == QLatin1String("import")) {
        // The revision number moves with changes to the document, so comparing it afterwards tells
        // an import that took place from one that was cancelled.
        const int revision = rtfNotes->document()->revision();
        // Only notes the user has are worth a warning before they are replaced.
        const bool nothingToReplace = holdsPlaceholder() || rtfNotes->document()->toPlainText().trimmed().isEmpty();
        output::Import_RTF(rtfNotes, QStringLiteral("Import User Notes"), nothingToReplace ? 0 : -1,
                           QStringLiteral("Importing will completely replace your current ") + m_Window->TeamFullName +
                               QStringLiteral(" User Notes"));
        // A text file replaces the notes as plain words, which the box does not count as an edit.
        if (rtfNotes->document()->revision() != revision) {
            rtfNotes->document()->setModified(true);
            // Called by hand because signals sent during the import may have found the document
            // still unmodified and been ignored. Now the flag is set, and NotesChanged goes up.
            rtfNotes_Change();
        }
    } else if (key == QLatin1String("export")) {
        const QString today = QLocale(QLocale::English, QLocale::UnitedStates)
                                  .toString(c::presentMoment().date(), QStringLiteral("MM-dd-yyyy"));
        m_Notes->setTitles(QStringLiteral("Export User Notes"), QString());
        m_Notes->exportTo(1,
                          QStringLiteral("User Notes - ") + m_Window->TeamFullName + QStringLiteral(" as of ") + today);
    } else if (key == QLatin1String("print") || key == QLatin1String("printpreview")) {
        printNotes(key == QLatin1String("print") ? 0 : -1);
        return;
    } else if (key == QLatin1String("spellcheck")) {
        Spell_Check_Notes();
    } else if (key == QLatin1String("thesaurus")) {
        Lookup_Thesaurus_Notes();
    } else if (key == QLatin1String("find")) {
        Find_In_Notes();
    } else if (key == QLatin1String("cut")) {
        rtfNotes->cut();
    } else if (key == QLatin1String("copy")) {
        rtfNotes->copy();
    } else if (key == QLatin1String("paste")) {
        // Selecting the invitation first lets the pasted text replace it instead of landing inside
        // it.
        selectPlaceholder();
        rtfNotes->paste();
    } else if (key == QLatin1String("bold") || key == QLatin1String("italic") || key == QLatin1String("underline")) {
        toggleCharAttribute(key);
    } else if (key == QLatin1String("bullet")) {
        toggleBullets();
    } else if (key == QLatin1String("font")) {
        Choose_Notes_Font();
    } else if (key == QLatin1String("growfont")) {
        Step_Font_Size(+1);
    } else if (key == QLatin1String("shrinkfont")) {
        Step_Font_Size(-1);
    } else if (key == QLatin1String("left")) {
        setAlignment(Qt::AlignLeft);
    } else if (key == QLatin1String("center")) {
        setAlignment(Qt::AlignHCenter);
    } else if (key == QLatin1String("right")) {
        setAlignment(Qt::AlignRight);
    } else if (key == QLatin1String("date-time")) {
        Insert_Date_Time();
    } else if (key == QLatin1String("typewriter")) {
        // The program-wide sound type and the window's own copy are set together, so they cannot
        // disagree.
        c::g_SoundType = tbrRTFToolbar->buttons().item(key).pressed() ? 1 : 0;
        m_Window->m_Typewriter = c::g_SoundType;
    }
    rtfNotes->setFocus();
    Refresh_Notes_Toolbar();
}

// Looks up the preferred format's code in the datafile and writes the present moment with it. A
// missing row and a failed read end the same way, in a beep with no change to the text.
void UserNotesPane::Insert_Date_Time()
{
    const int id = c::settingNumber(setting("Options", "PreferredDateTimeFormatIndex"));
    QString code;
    bool found = false;
    try {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_DATE_AND_TIME_FORMATTING_CODE"));
        q.setParameter(QStringLiteral("ID"), id);
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        if (!rs.eof()) {
            code = rs.value(QStringLiteral("Formatting Code")).toString();
            found = true;
        }
    } catch (const db::DbError &) {
    }
    if (!found || rtfNotes->isReadOnly()) {
        QApplication::beep();
        return;
    }
    // Written at the caret itself: the clipboard keeps what the user put there.
    rtfNotes->textCursor().insertText(c::formatDateTimeCode(c::presentMoment(), code));
    rtfNotes->setFocus();
}

// Gives each entry the present moment in its own format, so the menu shows what would be inserted.
// Texts are emptied first, so an entry whose format is missing, or all of them after a failed
// read, ends up empty and hidden.
void UserNotesPane::showDateTimeMenu()
{
    for (QAction *item : mnuDateTimePopupSub)
        if (item)
            platform::setMenuEntryText(item, QString());
    // Taken once, so that all entries show the same instant.
    const QDateTime now = c::presentMoment();
    try {
        db::Recordset rs = c::g_WeeklyDatafile.openRecordset(QStringLiteral("Date and Time Formats"));
        for (; !rs.eof(); rs.moveNext()) {
            const int id = rs.value(QStringLiteral("ID")).toInt();
            // The row's ID chooses the entry; an ID beyond the menu is skipped rather than written
            // outside the array.
            if (id >= 0 && id < int(mnuDateTimePopupSub.size()) && mnuDateTimePopupSub[size_t(id)])
                // A format's own words come from the datafile.
                platform::setMenuEntryText(
                    mnuDateTimePopupSub[size_t(id)],
                    c::formatDateTimeCode(now, rs.value(QStringLiteral("Formatting Code")).toString()));
        }
    } catch (const db::DbError &) {
    }
    for (QAction *item : mnuDateTimePopupSub)
        if (item)
            item->setVisible(!item->text().isEmpty());
    int preferred = c::settingNumber(setting("Options", "PreferredDateTimeFormatIndex"));
    // A stored choice outside the menu, such as -1, falls back to entry 0, which keeps the index
    // below within the array.
    if (preferred < 0 || preferred >= int(mnuDateTimePopupSub.size()))
        preferred = 0;
    mnuDateTimePopup->setDefaultAction(mnuDateTimePopupSub[size_t(preferred)]);
}

// One filter serves the suggestion menu, the editor, its viewport and the status panels. Returning
// true keeps the event from the watched object.
bool UserNotesPane::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (watched == mnuSuggestPopup && event->type() == QEvent::KeyPress)
            return suggestionMenuKey(static_cast<QKeyEvent *>(event));
        if (watched == rtfNotes && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
            auto *key = static_cast<QKeyEvent *>(event);
            // The keypad flag is dropped so that it does not spoil the exact comparisons with Ctrl
            // alone or with no modifier.
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            // These letters are the same ones that rtfNotes_KeyDown handles with Ctrl, and a key
            // added there belongs here too. Codes from 128 up, such as those of function keys,
            // become 0, which is not in the list, so they cannot be mistaken for a letter when
            // narrowed to a char.
            const bool ours = (mods == Qt::ControlModifier &&
                               QByteArrayLiteral("BDEFLPRSTU").contains(char(key->key() < 128 ? key->key() : 0))) ||
                              key->key() == Qt::Key_F7;
            // Qt sends this event ahead of the key press. Accepting it makes the key arrive as an
            // ordinary press, which then reaches the code below.
            if (event->type() == QEvent::ShortcutOverride) {
                // The window's own shortcuts do not take the editor's keys.
                if (ours)
                    event->accept();
                return false;
            }
            // A key that yields text, with or without Shift, would be written into the invitation,
            // so the invitation is selected first and the key replaces it.
            if (!key->text().isEmpty() && !(mods & (Qt::ControlModifier | Qt::AltModifier)))
                selectPlaceholder();
            else if (key->matches(QKeySequence::Paste))
                selectPlaceholder();
            return rtfNotes_KeyDown(key->key(), mods);
        }
        if (watched == rtfNotes->viewport() && event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // Delayed until the click has been handled, because the caret has not moved yet.
            QTimer::singleShot(0, this, [this] { Refresh_Notes_Toolbar(); });
            // The first click into the invitation takes all of it, so that the user types over it.
            if (selectPlaceholder()) {
                // The press is held back, since the editor would otherwise drop the new selection
                // to place the caret. The focus it would have taken must therefore be set here.
                rtfNotes->setFocus(Qt::MouseFocusReason);
                return true;
            }
        }
        // Comparing the map's key with the object name picks out the status panels among the
        // watched objects. The event still goes on to the base class.
        if (event->type() == QEvent::MouseButtonDblClick)
            if (auto *panel = qobject_cast<QLabel *>(watched); panel && m_Panels.key(panel) == panel->objectName())
                barStatusBar_PanelDblClick(panel->objectName());
        return ListPane::eventFilter(watched, event);
    });
}

// True only while the invitation stands alone and unedited; one added character makes it false.
bool UserNotesPane::holdsPlaceholder() const
{
    return !rtfNotes->isReadOnly() && rtfNotes->toPlainText() == placeholderText();
}

// Returns true only if it changed the selection. Once all is selected it returns false, so a
// second click goes through and places the caret in the invitation.
bool UserNotesPane::selectPlaceholder()
{
    if (!holdsPlaceholder())
        return false;
    const QTextCursor shown = rtfNotes->textCursor();
    // The character count includes the closing paragraph mark, which a selection does not cover:
    // 100 characters of text count as 101, and the full selection runs from 0 to 100.
    if (shown.selectionStart() == 0 && shown.selectionEnd() == rtfNotes->document()->characterCount() - 1)
        return false;
    rtfNotes->selectAll();
    return true;
}

// Returns true when the key is used up here and false when the editor should handle it.
// Combinations with Alt are left alone from the start.
bool UserNotesPane::rtfNotes_KeyDown(int key, Qt::KeyboardModifiers mods)
{
    if (mods & Qt::AltModifier)
        return false;
    if (key == Qt::Key_F7) {
        if (mods == Qt::NoModifier)
            Spell_Check_Notes();
        else if (mods == Qt::ShiftModifier && tbrRTFToolbar->buttons().item(QStringLiteral("thesaurus")).enabled())
            Lookup_Thesaurus_Notes();
        // F7 is used up with any other modifiers as well, even when neither tool was opened.
        return true;
    }
    if (mods == Qt::ControlModifier) {
        bool handled = true;
        switch (key) {
        case Qt::Key_B:
            toggleCharAttribute(QStringLiteral("bold"));
            break;
        case Qt::Key_D:
            Insert_Date_Time();
            break;
        case Qt::Key_E:
            setAlignment(Qt::AlignHCenter);
            break;
        case Qt::Key_F:
            Find_In_Notes();
            break;
        case Qt::Key_L:
            setAlignment(Qt::AlignLeft);
            break;
        case Qt::Key_P:
            printNotes(0);
            break;
        case Qt::Key_R:
            setAlignment(Qt::AlignRight);
            break;
        case Qt::Key_S:
            Save_User_Notes();
            break;
        case Qt::Key_T:
            toggleCharAttribute(QStringLiteral("italic"));
            break;
        case Qt::Key_U:
            toggleCharAttribute(QStringLiteral("underline"));
            break;
        default:
            // Other Ctrl keys, such as Ctrl+A, belong to the editor. It acts after this returns,
            // so the toolbar refresh below is put off until then.
            handled = false;
            break;
        }
        if (handled)
            Refresh_Notes_Toolbar();
        else
            QTimer::singleShot(0, this, [this] { Refresh_Notes_Toolbar(); });
        return handled;
    }
    // Keys that move, delete or switch rather than write make no typing sound. Ctrl combinations
    // have already returned above and are silent too.
    static const QList<int> silent = {Qt::Key_Tab,      Qt::Key_Shift,  Qt::Key_Control, Qt::Key_Left,  Qt::Key_Right,
                                      Qt::Key_Up,       Qt::Key_Down,   Qt::Key_End,     Qt::Key_Home,  Qt::Key_PageUp,
                                      Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_Escape,  Qt::Key_Delete};
    if (m_Window->TabsReady == 1 && !silent.contains(key))
        c::Play_Sound(7);
    // Plain Insert switches between inserting and overwriting, and the INS panel follows the
    // editor's real mode. With a modifier the key goes on to the editor.
    if (key == Qt::Key_Insert && mods == Qt::NoModifier) {
        rtfNotes->setOverwriteMode(!rtfNotes->overwriteMode());
        setStatusText(QStringLiteral("INS"), rtfNotes->overwriteMode() ? QStringLiteral("OVR") : QStringLiteral("INS"));
        return true;
    }
    return false;
}

} // namespace vtx::teamproperties
