// The Language and Sound, Custom Conference, Communications, Add-In and Historic Datafile Update tabs of
// the options dialog.
#include "mainwindow/frmOptions.h"

#include "core/Conferences.h"
#include "core/Controls.h"
#include "core/DatafileImport.h"
#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/ImageLists.h"
#include "core/LanguageFiles.h"
#include "core/Lookups.h"
#include "core/MainWindowServices.h"
#include "core/Settings.h"
#include "core/ShellFolders.h"
#include "core/SoundEvents.h"
#include "core/Startup.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "mainwindow/WindowPieces.h"
#include "mainwindow/frmMain.h"
#include "output/OutsidePrograms.h"
#include "output/WebLinks.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/db/Database.h"
#include "platform/db/InList.h"
#include "platform/spell/SpellChecker.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace vtx::mainwindow {

namespace c = vtx::core;
using platform::MessageBox;
using platform::db::DbError;
using platform::db::Recordset;
using platform::db::RecordsetType;

namespace {

// The section names are shared by the load and save methods below, so a value is read back from
// the same section it was written to.
const QString kSound = QStringLiteral("Sound");
const QString kLanguage = QStringLiteral("Language");
const QString kAddIn = QStringLiteral("Add-In");
const QString kInternet = QStringLiteral("Internet");

// Reads one stored value as text. Callers turn it into a number with settingNumber and make their
// own range checks.
QString moreSetting(const QString &section, const char *key)
{
    return c::Read_Setting(section, QLatin1String(key));
}

// The sound switches in their order on the page, with their keys.
struct SoundSwitch {
    const char *key;
    // Points at the live global, so loading and saving can run over the table instead of naming
    // each variable.
    int *variable;
};
// An entry's position is also the index of its checkbox in chkSoundFX. Reordering the table would
// pair boxes with the wrong switches and would also break the fixed indices in chkSoundFX_Click.
const SoundSwitch kSwitches[11] = {
    {"Startup", &c::g_SoundStartup},
    {"ColumnSort", &c::g_SoundColumnSort},
    {"OptionButtonSelect", &c::g_SoundOptionButtonSelect},
    {"CheckBoxCheck", &c::g_SoundCheckBoxCheck},
    {"Type", &c::g_SoundType},
    {"KickoffAnnounce", &c::g_SoundKickoffAnnounce},
    {"Navigate", &c::g_SoundNavigate},
    {"ButtonPush", &c::g_SoundButtonPush},
    {"WindowOpen", &c::g_SoundWindowOpen},
    {"WindowClose", &c::g_SoundWindowClose},
    {"DropdownOpen", &c::g_SoundDropdownOpen},
};

// The desktop's own icons for the programs that stand in for the Windows accessories.
const char *const kAddInThemeIcons[] = {"system-file-manager", "x-office-document", "accessories-text-editor",
                                        "accessories-calculator"};

// A dictionary or thesaurus is present when its file lies in the language folder, or when the
// system's spelling packages hold the language it names ("..._us" American, "..._uk" British, "..._es"
// Spanish).
bool languageFilePresent(const QString &fileName, bool thesaurus)
{
    // The program's own folder is tried first, with ".the" for a thesaurus and ".dct" for a
    // dictionary. The system packages are searched only when that file is absent.
    const QString own =
        c::g_LanguagePath + QLatin1Char('/') + fileName + (thesaurus ? QLatin1String(".the") : QLatin1String(".dct"));
    if (c::File_Exists(own))
        return true;
    // An empty locale means the name maps to no known language, so there is nothing to look for
    // among the system packages.
    const QString locale = c::languageFileLocale(fileName);
    if (locale.isEmpty())
        return false;
    // The names follow the packages' own patterns. For a locale of en_US, a thesaurus is sought as
    // "th_en_US_v2.idx" under mythes and a dictionary as "en_US.dic" under hunspell. An empty path
    // from the search means not present.
    return thesaurus ? !platform::spell::findDictionaryFile(QStringLiteral("mythes"),
                                                            QStringLiteral("th_") + locale + QStringLiteral("_v2.idx"))
                            .isEmpty()
                     : !platform::spell::findDictionaryFile(QStringLiteral("hunspell"), locale + QStringLiteral(".dic"))
                            .isEmpty();
}

// The teams of the list (whole-number ids) or, with `outside`, every other team; each id is a bound
// parameter.
Recordset customTeams(const QList<int> &ids, bool outside)
{
    // The helper yields the placeholder marks and the matching values together. Only the marks go
    // into the SQL text, while the ids travel separately as parameters.
    const platform::db::InList in = platform::db::inList(ids);
    const QString sql =
        QStringLiteral("SELECT \"Varsitex Full Name\", \"ID\", \"Icon ID\" FROM \"Team Lookup\" "
                       "WHERE \"ID\" %1 (%2) ORDER BY \"Varsitex Full Name\"")
            .arg(outside ? QStringLiteral("NOT IN") : QStringLiteral("IN"), in.marks);
    // A database error is not handled here. It passes to Fill_Custom_Team_Lists, which catches it
    // for each list separately.
    return c::g_WeeklyDatafile.openSql(sql, in.params, RecordsetType::ForwardOnly);
}

} // namespace

// Connects the sound, language and custom conference controls. Signals such as toggled and
// currentIndexChanged also fire when code changes a control, which is why several handlers test
// m_Ready and the loaders block signals while filling combos.
void frmOptions::wireSoundCustom()
{
    platform::connectHandler(chkUseSound, &QCheckBox::toggled, this, &frmOptions::chkUseSound_Click);
    for (QCheckBox *box : chkSoundFX)
        platform::connectHandler(box, &QCheckBox::toggled, this, &frmOptions::chkSoundFX_Click);
    platform::connectHandler(cmdEditSounds, &QPushButton::clicked, this, [] {
        c::Play_Sound(9);
        output::Run_Control_Panel(0);
    });
    // Suggesting corrections depends on checking while typing, so its box is enabled only while
    // this one is on. Load_Language_Options sets up the same state when the page is loaded.
    platform::connectHandler(chkSpellCheckAsYouType, &QCheckBox::toggled, this, [this](bool on) {
        Enable_Apply_Button();
        sound(6);
        chkAlwaysSuggestCorrections->setEnabled(on);
    });
    for (QCheckBox *box : {chkAlwaysSuggestCorrections, chkIgnoreNumbers, chkIgnoreUppercase, chkIgnoreMixedCase})
        platform::connectHandler(box, &QCheckBox::toggled, this, [this] {
            Enable_Apply_Button();
            sound(6);
        });
    // Both language combos share one handler. Each passes itself and the label that shows its
    // description.
    platform::connectHandler(cboDictionary, &QComboBox::currentIndexChanged, this,
                             [this] { languageCombo_Click(cboDictionary, lblDictionaryLbl[1]); });
    platform::connectHandler(cboThesaurus, &QComboBox::currentIndexChanged, this,
                             [this] { languageCombo_Click(cboThesaurus, lblThesaurusLbl[1]); });

    platform::connectHandler(cboCustomConferences, &QComboBox::currentIndexChanged, this,
                             &frmOptions::cboCustomConferences_Click);
    platform::connectHandler(txtCustomConferencesName, &QLineEdit::textChanged, this, &frmOptions::Enable_Apply_Button);
    // Index 0 is the list of teams outside the conference and index 1 the list of teams in it.
    // Button k moves teams out of list k into the other one, and a double click on a row does the
    // same.
    for (int k = 0; k < 2; ++k) {
        platform::connectHandler(cmdMoveTeam[k], &QPushButton::clicked, this, [this, k] { cmdMoveTeam_Click(k); });
        // The selection also changes when code clears or refills a list. The focus test lets
        // through only changes in the list the user is working in, so the two lists do not undo
        // each other's selection.
        platform::connectHandler(lstCustom[k], &QListWidget::itemSelectionChanged, this, [this, k] {
            if (lstCustom[k]->hasFocus())
                lstCustom_Click(k);
        });
        platform::connectHandler(lstCustom[k], &QListWidget::itemDoubleClicked, this,
                                 [this, k] { cmdMoveTeam_Click(k); });
    }
}

// Fills the sound page from the settings and refreshes the globals on the way. Without an output
// device the main switch is greyed, though its stored value is still shown.
void frmOptions::loadSound()
{
    const bool device = platform::audio::outputDeviceCount() > 0;
    chkUseSound->setChecked(c::g_UseSoundEffects == 1);
    chkUseSound->setEnabled(device);
    cmdEditSounds->setToolTip(QStringLiteral("Sample and/or Edit ") + c::programTitle() +
                              QStringLiteral(" Sounds in the Desktop's Sound Settings"));
    for (QLabel *l : {lblSoundMsg, lblSoundEditNote})
        l->setText(l->text().replace(QLatin1String("[APP NAME]"), c::programTitle()));
    // Every global is read before the first box is set. Setting a box can run chkSoundFX_Click,
    // which copies several boxes back into the globals unless m_Ready keeps it out.
    for (const SoundSwitch &s : kSwitches)
        *s.variable = c::settingNumber(moreSetting(kSound, s.key));
    // Closing a dropdown has no checkbox of its own. It follows the opening switch here, in
    // chkSoundFX_Click and in saveSound.
    c::g_SoundDropdownClose = c::g_SoundDropdownOpen;
    for (int i = 0; i < 11; ++i)
        chkSoundFX[i]->setChecked(*kSwitches[i].variable == 1);
    const bool on = c::g_UseSoundEffects != 0;
    for (QCheckBox *box : chkSoundFX)
        box->setEnabled(on);
    cmdEditSounds->setEnabled(on);
}

// Applies the main sound switch at once, without waiting for the options to be saved, and greys
// the controls that depend on it.
void frmOptions::chkUseSound_Click()
{
    Enable_Apply_Button();
    // The flag is raised for a moment so that the click sound is requested with sounds on, even
    // when the user has just turned them off. The real state of the box is stored straight
    // afterwards.
    c::g_UseSoundEffects = 1;
    if (m_Ready == 1 && c::g_SoundCheckBoxCheck == 1)
        c::Play_Sound(6);
    c::g_UseSoundEffects = checkValue(chkUseSound);
    const bool on = chkUseSound->isChecked();
    for (QCheckBox *box : chkSoundFX)
        box->setEnabled(on);
    for (QWidget *w : {static_cast<QWidget *>(cmdEditSounds), static_cast<QWidget *>(lblSoundMsg),
                       static_cast<QWidget *>(lblSoundEditNote)})
        w->setEnabled(on);
}

void frmOptions::chkSoundFX_Click()
{
    // While the dialog is not ready the boxes are being set by code. Copying them into the globals
    // then could overwrite values with boxes that are not filled yet.
    if (m_Ready != 1)
        return;
    Enable_Apply_Button();
    // Played before the globals change, so this click still goes by the previous settings.
    sound(6);
    // The dialog's own feedback sounds follow at once.
    c::g_SoundOptionButtonSelect = checkValue(chkSoundFX[2]);
    // The indices are positions in kSwitches: 2, 3, 7, 8, 9 and 10. The remaining switches, such
    // as Startup and Type, take effect only in saveSound.
    c::g_SoundCheckBoxCheck = checkValue(chkSoundFX[3]);
    c::g_SoundButtonPush = checkValue(chkSoundFX[7]);
    c::g_SoundWindowOpen = checkValue(chkSoundFX[8]);
    c::g_SoundWindowClose = checkValue(chkSoundFX[9]);
    c::g_SoundDropdownOpen = checkValue(chkSoundFX[10]);
    c::g_SoundDropdownClose = c::g_SoundDropdownOpen;
}

// Copies all the boxes into the globals first and then writes the globals, so the running program
// and the stored settings agree afterwards.
void frmOptions::saveSound()
{
    c::g_UseSoundEffects = checkValue(chkUseSound);
    write(kSound, QStringLiteral("UseSoundEffects"), c::g_UseSoundEffects);
    for (int i = 0; i < 11; ++i)
        *kSwitches[i].variable = checkValue(chkSoundFX[i]);
    c::g_SoundDropdownClose = c::g_SoundDropdownOpen;
    for (const char *key : {"Startup", "ColumnSort", "OptionButtonSelect", "CheckBoxCheck", "ButtonPush", "Type",
                            "KickoffAnnounce", "Navigate", "WindowOpen", "WindowClose", "DropdownOpen"}) {
        // Each key is looked up by name, so the order of writing does not depend on the order of
        // the table. A key spelled differently here and in kSwitches would be skipped without any
        // message.
        for (const SoundSwitch &s : kSwitches)
            if (qstrcmp(s.key, key) == 0)
                write(kSound, QLatin1String(key), *s.variable);
    }
    write(kSound, QStringLiteral("DropdownClose"), c::g_SoundDropdownClose);
}

// Fills the language page. The combos offer only languages whose files are really present, so they
// may hold fewer entries than the datafile lists.
void frmOptions::Load_Language_Options()
{
    chkSpellCheckAsYouType->setChecked(c::settingNumber(moreSetting(kLanguage, "SpellCheckAsYouType")) == 1);
    chkAlwaysSuggestCorrections->setChecked(c::settingNumber(moreSetting(kLanguage, "AlwaysSuggestCorrections")) == 1);
    chkIgnoreNumbers->setChecked(c::settingNumber(moreSetting(kLanguage, "IgnoreNumbers")) == 1);
    chkIgnoreUppercase->setChecked(c::settingNumber(moreSetting(kLanguage, "IgnoreUpperCase")) == 1);
    chkIgnoreMixedCase->setChecked(c::settingNumber(moreSetting(kLanguage, "IgnoreMixedCase")) == 1);
    chkAlwaysSuggestCorrections->setEnabled(chkSpellCheckAsYouType->isChecked());

    // Describes one combo, so that dictionary and thesaurus go through the same loop and differ
    // only in query type, stored id and kind of file.
    struct List {
        QComboBox *combo;
        QLabel *description;
        const char *typer;
        int selected;
        bool thesaurus;
    };
    const List lists[] = {{cboDictionary, lblDictionaryLbl[1], "Dictionary", c::g_DictionaryID, false},
                          {cboThesaurus, lblThesaurusLbl[1], "Thesaurus", c::g_ThesaurusID, true}};
    for (const List &l : lists) {
        // Each list has its own try block. A failed query for the dictionaries does not keep the
        // thesauruses from loading.
        try {
            auto q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_DICTIONARY_OR_THESAURUS_LIST"));
            q.setParameter(QStringLiteral("typer"), QLatin1String(l.typer));
            Recordset rs = q.openRecordset(RecordsetType::ForwardOnly);
            // Position 0 is the fallback when the stored id is not in the list, for instance
            // because its file is no longer there.
            int select = 0;
            // Without the blocker, adding the first item would already run languageCombo_Click,
            // before the right entry is chosen.
            const QSignalBlocker quiet(l.combo);
            for (; !rs.eof(); rs.moveNext()) {
                if (!languageFilePresent(rs.value(QStringLiteral("filename")).toString(), l.thesaurus))
                    continue;
                const int id = rs.value(QStringLiteral("ID")).toInt();
                // The position is taken from the combo and not from the row number, because rows
                // without a file are skipped. With three rows, the first missing and the third
                // selected, the third ends up at position 1.
                if (id == l.selected)
                    select = l.combo->count();
                l.combo->addItem(rs.value(QStringLiteral("Name")).toString(), id);
            }
            l.combo->setCurrentIndex(-1);
            if (l.combo->count())
                l.combo->setCurrentIndex(select);
        } catch (const DbError &) {
        }
        // The combo's signals were blocked, so the description is filled by calling the handler
        // directly. With an empty combo this clears the label.
        languageCombo_Click(l.combo, l.description);
    }
}

// Shows the description of the chosen language, looked up by the id kept as the item's data. If
// the query finds no row or fails, the label keeps its earlier text.
void frmOptions::languageCombo_Click(QComboBox *combo, QLabel *description)
{
    if (combo->currentIndex() < 0) {
        description->clear();
        return;
    }
    if (combo == cboDictionary)
        sound(13);
    try {
        auto q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_DICTIONARY_OR_THESAURUS_INFO_BY_ID"));
        q.setParameter(QStringLiteral("IDer"), combo->currentData().toInt());
        Recordset rs = q.openRecordset(RecordsetType::ForwardOnly);
        if (!rs.eof()) {
            // English formatting groups the digits whatever the system locale is. A count of 98000
            // replaces "[X]" in the description as "98,000".
            const QString count =
                QLocale(QLocale::English).toString(rs.value(QStringLiteral("Word Count")).toLongLong());
            description->setText(
                rs.value(QStringLiteral("Description")).toString().replace(QLatin1String("[X]"), count));
        }
    } catch (const DbError &) {
    }
    Enable_Apply_Button();
}

// Writes the checkboxes and the two chosen ids. The key names must match those in
// Load_Language_Options, including "IgnoreUpperCase", which is spelled differently from its
// checkbox.
void frmOptions::Save_Language_Options()
{
    write(kLanguage, QStringLiteral("SpellCheckAsYouType"), checkValue(chkSpellCheckAsYouType));
    write(kLanguage, QStringLiteral("AlwaysSuggestCorrections"), checkValue(chkAlwaysSuggestCorrections));
    write(kLanguage, QStringLiteral("IgnoreNumbers"), checkValue(chkIgnoreNumbers));
    write(kLanguage, QStringLiteral("IgnoreUpperCase"), checkValue(chkIgnoreUppercase));
    write(kLanguage, QStringLiteral("IgnoreMixedCase"), checkValue(chkIgnoreMixedCase));
    // An empty combo has no id to store. The earlier choice is then left alone and applies again
    // once the files are back.
    if (cboDictionary->currentIndex() >= 0) {
        c::g_DictionaryID = cboDictionary->currentData().toInt();
        write(kLanguage, QStringLiteral("DictionaryID"), c::g_DictionaryID);
    }
    if (cboThesaurus->currentIndex() >= 0) {
        c::g_ThesaurusID = cboThesaurus->currentData().toInt();
        write(kLanguage, QStringLiteral("ThesaurusID"), c::g_ThesaurusID);
    }
}

// Fills the conference combo, selects the stored entry and then runs the click handler by hand,
// because signals are blocked here. That handler builds the conference and fills the team lists
// again.
void frmOptions::loadCustomConference()
{
    Fill_Custom_Team_Lists();
    const QSignalBlocker quiet(cboCustomConferences);
    // The user's own conference must be the first entry. The code below treats position 0 as the
    // one conference that can be edited.
    cboCustomConferences->addItem(QStringLiteral("[User-Defined]"), 0);
    try {
        Recordset rs =
            c::g_WeeklyDatafile.openRecordset(QStringLiteral("GET_CUSTOM_CONFERENCES"), RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext())
            cboCustomConferences->addItem(rs.value(QStringLiteral("Name")).toString(),
                                          rs.value(QStringLiteral("ID")).toInt());
    } catch (const DbError &) {
    }
    // The stored number is used as a position in the combo, not as the id kept in the item's data.
    // A value outside the list falls back to 0: with 5 entries, a stored 7 selects the
    // user-defined conference.
    const int position = c::g_CustomConferenceID >= 0 && c::g_CustomConferenceID < cboCustomConferences->count()
                             ? c::g_CustomConferenceID
                             : 0;
    cboCustomConferences->setCurrentIndex(position);
    cboCustomConferences_Click();
}

// Rebuilds both lists from the current conference's team ids. Selections and moves that have not
// been saved are lost.
void frmOptions::Fill_Custom_Team_Lists()
{
    const QList<int> ids = c::customConferenceTeamIds();
    for (int k = 0; k < 2; ++k) {
        lstCustom[k]->clear();
        // A database error leaves this list empty or partly filled, and the loop still goes on to
        // the other one.
        try {
            Recordset rs = customTeams(ids, k == 0);
            for (; !rs.eof(); rs.moveNext()) {
                auto *item = new QListWidgetItem(rs.value(QStringLiteral("Varsitex Full Name")).toString());
                item->setData(Qt::UserRole, rs.value(QStringLiteral("ID")).toInt());
                lstCustom[k]->addItem(item);
            }
        } catch (const DbError &) {
        }
    }
}

// Switches to another conference. The order matters: the user's own teams are saved while the
// lists still show them, then the new position is stored, and only then are the lists rebuilt.
void frmOptions::cboCustomConferences_Click()
{
    if (m_Ready == 1) {
        sound(13);
        platform::setMousePointer(platform::MousePointer::Hourglass);
    }
    // g_CustomConferenceID still holds the conference being left, while the combo already shows
    // the new one. Zero here means that the user-defined lists are about to be replaced and must
    // be kept first.
    if (c::g_CustomConferenceID == 0 && m_Ready == 1) {
        Save_Custom_Conference();
        if (!txtCustomConferencesName->text().isEmpty())
            write(QStringLiteral("Conferences"), QStringLiteral("UserDefinedCustomConferenceName"),
                  txtCustomConferencesName->text());
    }
    const int position = qMax(0, cboCustomConferences->currentIndex());
    c::g_CustomConferenceID = position;
    {
        // The name field's textChanged signal enables the Apply button. Blocking it keeps this
        // change by code from being taken for typing.
        const QSignalBlocker quiet(txtCustomConferencesName);
        txtCustomConferencesName->setText(
            position == 0 ? moreSetting(QStringLiteral("Conferences"), "UserDefinedCustomConferenceName")
                          : cboCustomConferences->currentText());
    }
    // The supplied conferences are for viewing only, so the name and the list of other teams are
    // greyed. The list of member teams stays readable in either case.
    for (QWidget *w :
         {static_cast<QWidget *>(txtCustomConferencesName), static_cast<QWidget *>(lblCustomConferencesName),
          static_cast<QWidget *>(lblTeams[0]), static_cast<QWidget *>(lstCustom[0])})
        w->setEnabled(position == 0);
    for (int k = 0; k < 2; ++k)
        cmdMoveTeam[k]->setEnabled(position == 0 && !lstCustom[k]->selectedItems().isEmpty());
    // This must come after the new position is stored and before the lists are refilled, since the
    // refill asks for the conference's team ids again.
    c::Build_Custom_Conference();
    Fill_Custom_Team_Lists();
    Enable_Apply_Button();
    if (m_Ready == 1)
        platform::setMousePointer(platform::MousePointer::Default);
}

// Turns the member list into a comma-separated string of ids, stores it and returns true in every
// case. It is called both when the user-defined conference is left and when options are saved.
bool frmOptions::Save_Custom_Conference()
{
    QString list;
    // Each id is put in front of the text so far, so the result runs in reverse order and ends in
    // a comma. Teams 12, 5 and 9 give "12,", then "5,12,", then "9,5,12,".
    for (int i = 0; i < lstCustom[1]->count(); ++i)
        list = QString::number(lstCustom[1]->item(i)->data(Qt::UserRole).toInt()) + QLatin1Char(',') + list;
    // A conference without teams is not stored. The user is told, and the default team 768 becomes
    // its only member; if its name cannot be read, the message appears without it.
    if (list.isEmpty()) {
        QString school;
        try {
            school = c::Get_School_Name(768);
        } catch (const DbError &) {
        }
        MessageBox::show(QStringLiteral("Custom Conference must contain at least one team.  Now setting Custom "
                                        "Conference to contain default favorite team, ") +
                             school + QLatin1Char('.'),
                         MessageBox::Information);
        list = QStringLiteral("768");
    }
    // Only the user-defined conference has a stored team list. Without this test, a supplied
    // conference on show would overwrite the user's own teams.
    if (c::g_CustomConferenceID == 0)
        write(QStringLiteral("Conferences"), QStringLiteral("Custom"), list);
    c::g_CustomConferenceTeams = list;
    // The combo's position is written here and not the global, because cboCustomConferences_Click
    // calls this method before it updates the global.
    write(QStringLiteral("Conferences"), QStringLiteral("CustomConferenceID"),
          qMax(0, cboCustomConferences->currentIndex()));
    return true;
}

// Allows a move in one direction at a time. Both buttons are switched off first, then the one for
// the list with a selection is enabled and made the default, so that Enter triggers it.
void frmOptions::lstCustom_Click(int k)
{
    for (QPushButton *b : cmdMoveTeam)
        b->setEnabled(false);
    if (cboCustomConferences->currentIndex() == 0 && !lstCustom[k]->selectedItems().isEmpty()) {
        cmdMoveTeam[k]->setEnabled(true);
        cmdMoveTeam[k]->setDefault(true);
    }
    // Clearing the other list would otherwise report a selection change of its own.
    const QSignalBlocker quiet(lstCustom[1 - k]);
    lstCustom[1 - k]->clearSelection();
}

void frmOptions::cmdMoveTeam_Click(int k)
{
    // A double click reaches this method even while the buttons are disabled, so the rule that
    // only the user-defined conference can be changed is checked here too.
    if (cboCustomConferences->currentIndex() != 0)
        return;
    c::Play_Sound(9);
    Enable_Apply_Button();
    // The last remaining member cannot be taken out. The message names it, and nothing is moved.
    if (k == 1 && lstCustom[1]->count() == 1) {
        MessageBox::show(
            QStringLiteral("The Custom Conference must contain at least one team.  Please add another team "
                           "before attempting to remove ") +
                lstCustom[1]->item(0)->text() + QLatin1Char('.'),
            MessageBox::Exclamation);
        return;
    }
    // The selection is copied before anything moves, because taking items out changes it during
    // the loop.
    const QList<QListWidgetItem *> moving = lstCustom[k]->selectedItems();
    for (QListWidgetItem *item : moving) {
        // takeItem gives up the list's ownership of the item, and addItem hands it to the other
        // list. The same object moves across, with the team id in its user data intact.
        QListWidgetItem *taken = lstCustom[k]->takeItem(lstCustom[k]->row(item));
        taken->setSelected(false);
        lstCustom[1 - k]->addItem(taken);
    }
    if (lstCustom[k]->count() == 0 || lstCustom[k]->selectedItems().isEmpty())
        cmdMoveTeam[k]->setEnabled(false);
}

// Connects the controls of the communications, add-in and update pages.
void frmOptions::wireCommAddIn()
{
    for (QComboBox *combo : {cboTeamPages, cboWeatherPages, cboTicketPages, cboNewsHeadlines})
        platform::connectHandler(combo, &QComboBox::currentIndexChanged, this, [this] {
            sound(13);
            Enable_Apply_Button();
        });
    for (int i = 0; i < 4; ++i)
        connect(tbrURL[i], &platform::ToolBar::buttonClick, this, [this, i] { tbrURL_ButtonClick(i); });
    platform::connectHandler(cmdINET, &QPushButton::clicked, this, [this] {
        c::Play_Sound(9);
        Enable_Apply_Button();
        output::Run_Control_Panel(23);
    });
    platform::connectHandler(cmdTAPI, &QPushButton::clicked, this, [this] {
        c::Play_Sound(9);
        Enable_Apply_Button();
        output::Run_Control_Panel(-1);
    });
    platform::connectHandler(cmdMAPI, &QPushButton::clicked, this, [this] {
        c::Play_Sound(9);
        Enable_Apply_Button();
        output::Run_Control_Panel(-1);
    });

    // A change of choice toggles two radio buttons, one off and one on. Only the one turned on is
    // handled, so optAddIn_Click runs once per change.
    for (int i = 0; i < 5; ++i)
        platform::connectHandler(optAddIn[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optAddIn_Click(i);
        });
    platform::connectHandler(txtParams, &QLineEdit::textChanged, this, [this](const QString &text) {
        Enable_Apply_Button();
        // Each program's parameters are kept as they are typed.
        c::Write_Setting(kAddIn, QStringLiteral("Program%1Params").arg(txtParams->property("tag").toInt()), text);
    });
    platform::connectHandler(txtTooltip, &QLineEdit::textChanged, this, &frmOptions::Enable_Apply_Button);
    platform::connectHandler(cmdGetAddIn, &QPushButton::clicked, this, &frmOptions::cmdGetAddIn_Click);
    platform::connectHandler(cmdPreview, &QPushButton::clicked, this, &frmOptions::cmdPreview_Click);
    platform::connectHandler(cmdUpdate, &QPushButton::clicked, this, &frmOptions::cmdUpdate_Click);
}

// Fills the four link combos and the settings panel buttons. Stored forms differ: team and weather
// links are kept by id, news by position and tickets by a shifted position.
void frmOptions::loadCommunications()
{
    // Fills one combo with the active links of a type and selects the stored id. With skipDash,
    // rows whose text is just "-" are left out.
    const auto fillLinks = [](QComboBox *combo, const char *typer, bool skipDash, int stored) {
        const QSignalBlocker quiet(combo);
        try {
            auto q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_WEBLINKS_BY_TYPE_ACTIVE_ONLY"));
            q.setParameter(QStringLiteral("typer"), QLatin1String(typer));
            Recordset rs = q.openRecordset(RecordsetType::ForwardOnly);
            int select = -1;
            for (; !rs.eof(); rs.moveNext()) {
                const QString text = rs.value(QStringLiteral("Text")).toString();
                if (skipDash && text == QLatin1String("-"))
                    continue;
                const int id = rs.value(QStringLiteral("ID")).toInt();
                // The first match wins. The combo's count before the item is added is the position
                // it will get, which stays right when dash rows are skipped.
                if (select < 0 && id == stored)
                    select = combo->count();
                combo->addItem(c::Strip_Ampersand(text), id);
            }
            // An unknown stored id leaves select at -1, which becomes the first entry. An empty
            // combo gets no selection at all.
            combo->setCurrentIndex(combo->count() ? qMax(0, select) : -1);
        } catch (const DbError &) {
        }
    };
    fillLinks(cboTeamPages, "TEAM", true, c::settingNumber(moreSetting(kInternet, "DefaultTeamWebLinksType")));
    fillLinks(cboWeatherPages, "WEATHER", false,
              c::settingNumber(moreSetting(kInternet, "DefaultWeatherWebLinksType")));

    {
        const QSignalBlocker quiet(cboTicketPages);
        cboTicketPages->addItem(QStringLiteral("Official"));
        try {
            Recordset rs = c::g_WeeklyDatafile.openRecordset(QStringLiteral("Ticket Merchants"), RecordsetType::Table);
            // Each column after the first is taken as one merchant, named by its heading. A column
            // called "Example URL" appears as "Example (tm)".
            for (int f = 1; f < rs.fieldCount(); ++f)
                cboTicketPages->addItem(rs.fieldName(f).remove(QLatin1String(" URL")) + QStringLiteral(" (tm)"));
        } catch (const DbError &) {
        }
        bool valid = false;
        try {
            valid = output::Is_WebLink_Type_Valid(QStringLiteral("TICKETS"), c::g_TicketsWebLinksType);
        } catch (const DbError &) {
        }
        // A stored type that is no longer valid is reset to 0 in the global and in the settings at
        // once, not only when the options are saved.
        if (valid) {
            // Stored 0 is "Official"; merchants are stored as their position + 1.
            const int t = c::settingNumber(moreSetting(kInternet, "DefaultTicketsWebLinksType"));
            // Undoes the shift made when saving. A stored 3 selects position 2 if the combo has at
            // least three entries; 0, 1 or a number too large selects "Official".
            cboTicketPages->setCurrentIndex(t > 1 && t - 1 < cboTicketPages->count() ? t - 1 : 0);
        } else {
            c::g_TicketsWebLinksType = 0;
            write(kInternet, QStringLiteral("DefaultTicketsWebLinksType"), 0);
            cboTicketPages->setCurrentIndex(0);
        }
    }

    {
        QString allow;
        try {
            allow = c::Read_Datafile_Registry(QStringLiteral("ALLOWINTERNALWEBBROWSER"));
        } catch (const DbError &) {
        }
        // The news controls are hidden when the datafile does not allow the internal browser. The
        // combo is still filled below, because saveCommunications reads its position either way.
        if (c::settingNumber(allow) == 0) {
            cboNewsHeadlines->hide();
            lblHeadlines->hide();
            tbrURL[2]->hide();
        }
        const QSignalBlocker quiet(cboNewsHeadlines);
        try {
            auto q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_WEBLINKS_BY_TYPE"));
            q.setParameter(QStringLiteral("typer"), QStringLiteral("NEWS"));
            Recordset rs = q.openRecordset(RecordsetType::ForwardOnly);
            for (; !rs.eof(); rs.moveNext())
                cboNewsHeadlines->addItem(c::Strip_Ampersand(rs.value(QStringLiteral("Text")).toString()));
        } catch (const DbError &) {
        }
        // News is stored as a position, so a shorter list can leave the number out of range. It is
        // then reset to 0, both in memory and in the settings.
        if (c::g_NewsWebLinkType < 0 || c::g_NewsWebLinkType >= cboNewsHeadlines->count()) {
            c::g_NewsWebLinkType = 0;
            write(kInternet, QStringLiteral("DefaultNewsWebLinkType"), 0);
        }
        cboNewsHeadlines->setCurrentIndex(cboNewsHeadlines->count() ? c::g_NewsWebLinkType : -1);
    }

    // The desktop's settings panels stand in for the control-panel applets; the modem one only where the
    // datafile's applet file is there.
    const auto applet = [](const char *key) {
        try {
            return c::g_SystemDir + QLatin1Char('/') + c::Read_Datafile_Registry(QLatin1String(key));
        } catch (const DbError &) {
            return QString();
        }
    };
    // Two datafile entries may name the modem applet. The second is tried only when the first
    // one's file does not exist, and the frame is enabled only if the final path does.
    QString tapi = applet("TAPI.CPL");
    if (!c::File_Exists(tapi))
        tapi = applet("NT_TAPI.CPL");
    cmdTAPI->setProperty("tag", tapi);
    fra3DTAPI->setEnabled(c::File_Exists(tapi));
    cmdMAPI->setProperty("tag", applet("MAPI.CPL"));
    cmdINET->setProperty("tag", applet("INET.CPL"));

    const char *tips[] = {"Sample Team WebLink", "Sample Weather WebLink", "Sample News Headlines WebLink",
                          "Sample Tickets WebLink"};
    // The order of the tips must match the cases in tbrURL_ButtonClick: team, weather, news,
    // tickets.
    for (int i = 0; i < 4; ++i)
        c::Add_WebLink_Button(this, i, 0, QLatin1String(tips[i]));
}

// Opens a sample of the link currently chosen in a combo, before it has been saved. Team 768
// serves as the sample team where a team is needed.
void frmOptions::tbrURL_ButtonClick(int index)
{
    c::Play_Sound(9);
    try {
        switch (index) {
        case 0:
            output::Open_Team_WebLink(768, cboTeamPages->currentData().toInt());
            break;
        case 1:
            output::Open_Weather_WebLink(768, cboWeatherPages->currentData().toInt());
            break;
        case 2: {
            const int before = c::g_NewsWebLinkType;
            auto q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_DEFAULT_NEWS_HEADLINES_URL"));
            q.setParameter(QStringLiteral("IDer"), qMax(0, cboNewsHeadlines->currentIndex()));
            Recordset rs = q.openRecordset(RecordsetType::ForwardOnly);
            int restore = before;
            // No address exists for the chosen position, so entry 0 is looked up in its place and
            // also stored as the new default. If that is missing too, the address is left empty.
            if (rs.eof()) {
                c::g_NewsWebLinkType = 0;
                restore = 0;
                c::Write_Setting(kInternet, QStringLiteral("DefaultNewsWebLinkType"), 0);
                q.setParameter(QStringLiteral("IDer"), 0);
                rs = q.openRecordset(RecordsetType::ForwardOnly);
            }
            c::g_HeadlinesURL = rs.eof() ? QString() : rs.value(QStringLiteral("url")).toString();
            // News is not opened directly. The address and the request are left in globals, and
            // the main window's popup timer is switched on to act on them.
            c::g_PopupRequest = 512;
            c::mainWindow().setPopupTimerEnabled(true);
            c::g_NewsWebLinkType = restore;
            break;
        }
        case 3: {
            // Open_Tickets_WebLink is called without arguments, so the choice is passed through
            // globals. Their values are kept here and put back after the call, since a sample must
            // not change the real settings.
            const int type = c::g_TicketsWebLinksType, team = c::g_TicketsTeamID;
            const int entry = cboTicketPages->currentIndex();
            c::g_TicketsWebLinksType = entry <= 0 ? 0 : entry + 1;
            c::g_TicketsTeamID = 768;
            output::Open_Tickets_WebLink();
            c::g_TicketsWebLinksType = type;
            c::g_TicketsTeamID = team;
            break;
        }
        default:
            break;
        }
    } catch (const DbError &) {
    }
}

// Stores the chosen links in the globals and the settings. An empty team or weather combo leaves
// its old value, while an empty news or ticket combo stores 0.
void frmOptions::saveCommunications()
{
    if (cboTeamPages->currentIndex() >= 0) {
        c::g_TeamWebLinksType = cboTeamPages->currentData().toInt();
        write(kInternet, QStringLiteral("DefaultTeamWebLinksType"), c::g_TeamWebLinksType);
    }
    if (cboWeatherPages->currentIndex() >= 0) {
        c::g_WeatherWebLinksType = cboWeatherPages->currentData().toInt();
        write(kInternet, QStringLiteral("DefaultWeatherWebLinksType"), c::g_WeatherWebLinksType);
    }
    c::g_NewsWebLinkType = qMax(0, cboNewsHeadlines->currentIndex());
    write(kInternet, QStringLiteral("DefaultNewsWebLinkType"), c::g_NewsWebLinkType);
    const int ticket = cboTicketPages->currentIndex();
    // Position 0 is stored as 0 and any later position as one more than itself, so position 2
    // becomes 3. The value 1 is never written, and loadCommunications relies on the same shift.
    c::g_TicketsWebLinksType = ticket <= 0 ? 0 : ticket + 1;
    write(kInternet, QStringLiteral("DefaultTicketsWebLinksType"), c::g_TicketsWebLinksType);
}

// Restores the add-in page. The label shows a shortened path, and its tag property holds the full
// one, which is what the icon code and saveAddIn use.
void frmOptions::loadAddIn()
{
    const QString program = moreSetting(kAddIn, "CurrentProgram");
    lblAddInProgram->setProperty("tag", program);
    lblAddInProgram->setText(c::Shorten_Path(program) + QLatin1Char(' '));
    int n = c::settingNumber(moreSetting(kAddIn, "CurrentNumber"));
    // Programs 0 to 3 are the built-in choices and 4 is the user's own. Any other stored number
    // falls back to 0.
    if (n < 0 || n > 4)
        n = 0;
    txtTooltip->setText(moreSetting(kAddIn, "Program4Name"));
    // Checking the button can run optAddIn_Click, which draws the icon. The label's tag therefore
    // has to be set before this point.
    optAddIn[n]->setChecked(true);
    if (n != 4) {
        cmdGetAddIn->setEnabled(false);
        lblAddInProgram->setEnabled(false);
    }
}

// Shows the settings of program n. Its number is kept as a tag on the parameter field and the
// preview button, so that later typing and previews apply to the right program.
void frmOptions::optAddIn_Click(int n)
{
    Enable_Apply_Button();
    sound(5);
    txtParams->setProperty("tag", n);
    cmdPreview->setProperty("tag", n);
    {
        // Loading the stored parameters is not an edit. Blocking the field's signal also prevents
        // them from being written straight back, and m_Ready gets its earlier value again
        // afterwards.
        const int ready = m_Ready;
        m_Ready = 0;
        const QSignalBlocker quiet(txtParams);
        const QString params = moreSetting(kAddIn, QStringLiteral("Program%1Params").arg(n).toLatin1().constData());
        // A stored "-1" stands for no parameters and is shown as an empty field.
        txtParams->setText(params == QLatin1String("-1") ? QString() : params);
        m_Ready = ready;
    }
    for (QWidget *w : {static_cast<QWidget *>(cmdGetAddIn), static_cast<QWidget *>(lblAddInProgram),
                       static_cast<QWidget *>(txtTooltip), static_cast<QWidget *>(lblTooltip)})
        w->setEnabled(n == 4);
    Draw_AddIn_Icon(n);
}

// Draws the icon for a program number: a theme icon for 0 to 3, otherwise the icon of the file in
// the label's tag. If neither yields an icon, a stock picture is used.
void frmOptions::Draw_AddIn_Icon(int number)
{
    picIcon->clear();
    QIcon icon;
    if (number >= 0 && number < 4) {
        icon = QIcon::fromTheme(QLatin1String(kAddInThemeIcons[number]));
    } else {
        const QString file = lblAddInProgram->property("tag").toString();
        if (QFileInfo(file).exists())
            icon = QFileIconProvider().icon(QFileInfo(file));
    }
    if (!icon.isNull())
        picIcon->setPixmap(icon.pixmap(32, 32));
    else
        picIcon->setPixmap(c::mainImageLists().imlMisc32.picture(9));
}

void frmOptions::cmdGetAddIn_Click()
{
    c::Play_Sound(9);
    Enable_Apply_Button();
    QFileDialog dialog(this, QStringLiteral("Select Add-In Program"), c::g_WindowsDir,
                       QStringLiteral("Programs and Internet Shortcuts (*.exe *.com *.bat *.pif *.lnk *.url *.desktop "
                                      "*.sh);;All Files (*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancelling leaves the previous program, its label and its icon as they were.
    if (platform::showModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().first();
    lblAddInProgram->setText(c::Shorten_Path(file) + QLatin1Char(' '));
    // The tag must be set before the icon is drawn, because Draw_AddIn_Icon takes the path from
    // there.
    lblAddInProgram->setProperty("tag", file);
    Draw_AddIn_Icon(4);
}

void frmOptions::cmdPreview_Click()
{
    c::Play_Sound(9);
    Enable_Apply_Button();
    // The options are applied before the program is started, so the preview runs with what is now
    // on the page and not with the last saved choice.
    Apply_Options();
    output::Run_AddIn(cmdPreview->property("tag").toInt(), txtParams->text());
}

void frmOptions::saveAddIn()
{
    // Program 0 is stored if no button is checked.
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if (optAddIn[i]->isChecked()) {
            n = i;
            break;
        }
    write(kAddIn, QStringLiteral("CurrentNumber"), n);
    // The built-in programs have fixed names, and only program 4 uses the typed one. The typed
    // name is still written to Program4Name below, so it survives while another program is
    // selected.
    const QString name = n < 4 ? c::desktopAddInName(n) : txtTooltip->text();
    write(kAddIn, QStringLiteral("CurrentName"), name);
    write(kAddIn, QStringLiteral("Program4Name"), txtTooltip->text());
    // The main window may not exist, in which case only the settings are written. Otherwise its
    // toolbar button shows the new name at once.
    if (frmMain *main = mainForm())
        main->tbrToolbar->buttons()
            .item(QStringLiteral("add-in"))
            .setToolTipText(QStringLiteral("Add-In: ") + c::Escape_Ampersands(name));
    write(kAddIn, QStringLiteral("CurrentProgram"), lblAddInProgram->property("tag").toString());
}

// Shows the historic datafile's version and decides whether an update is offered. It may run again
// after an import: by then the placeholders are gone from the labels, and the replacement changes
// nothing.
void frmOptions::loadUpdate()
{
    for (int i : {0, 6})
        lblUpdateExplanation[i]->setText(
            lblUpdateExplanation[i]->text().replace(QLatin1String("[APP NAME]"), c::programTitle()));
    try {
        lblURL->setText(c::Read_Datafile_Registry(QStringLiteral("TOLVARURL")));
    } catch (const DbError &) {
    }
    // Zero stands for a version that could not be read. An unreadable latest version thus keeps
    // the button disabled, while an unreadable version in use lets any positive latest version
    // enable it.
    double inUse = 0, latest = 0;
    try {
        Recordset rs = c::g_HistoricDatafile.openRecordset(QStringLiteral("Version"), RecordsetType::Table);
        if (!rs.eof())
            inUse = rs.value(QStringLiteral("Version")).toDouble();
    } catch (const DbError &) {
    }
    try {
        Recordset rs =
            c::g_WeeklyDatafile.openRecordset(QStringLiteral("Latest Historic Datafile Version"), RecordsetType::Table);
        if (!rs.eof())
            latest = rs.value(QStringLiteral("Latest Historic Datafile Version")).toDouble();
    } catch (const DbError &) {
    }
    lblHistoricDatafileVersion->setText(QString::number(inUse, 'f', 1));
    // The comparison uses the full values and not the one-decimal text. Versions 2.01 and 2.04
    // both display as 2.0, yet the second still counts as newer.
    cmdUpdate->setEnabled(latest > inUse);
}

void frmOptions::cmdUpdate_Click()
{
    c::Play_Sound(9);
    // A successful import shows the new version and leaves nothing newer to import.
    if (c::Import_Datafile(0))
        loadUpdate();
}

} // namespace vtx::mainwindow
