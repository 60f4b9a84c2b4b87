// The General and Display tabs of the options dialog: loading, events and the main part of Apply.
#include "mainwindow/frmOptions.h"

#include "core/Conferences.h"
#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/LauncherEntry.h"
#include "core/Lookups.h"
#include "core/Placement.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/Startup.h"
#include "core/StatusBar.h"
#include "core/StoredQueries.h"
#include "core/globals.h"
#include "mainwindow/WindowPieces.h"
#include "mainwindow/frmMain.h"
#include "output/FolderDialog.h"
#include "output/OutsidePrograms.h"
#include "output/WebLinks.h"
#include "platform/db/Database.h"
#include "platform/db/SkipFailedRead.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"
#include "tray/frmSysTray.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>

namespace vtx::mainwindow {

namespace c = vtx::core;
using platform::MessageBox;
using platform::db::DbError;
using platform::db::RecordsetType;

namespace {

// A check box from a setting or a variable: 1 checks it, anything else (0, -1 never written) clears it.
void setCheck(QCheckBox *box, int value)
{
    box->setChecked(value == 1);
}
// Settings are stored as text, so this overload converts with settingNumber and leaves the
// decision to the int version. Both loaders can therefore pass a raw setting or a global variable
// to the same name.
void setCheck(QCheckBox *box, const QString &value)
{
    setCheck(box, c::settingNumber(value));
}
void setSwatch(QLabel *box, qint32 colour)
{
    // palette() hands out a const reference, so the colour is changed in a copy and the copy is
    // set back on the label. Only the Window role changes; the other roles keep what they had.
    QPalette p = box->palette();
    p.setColor(QPalette::Window, platform::colorFromValue(colour));
    box->setPalette(p);
}

// A folder is usable when the process can make it its current directory.
bool usableFolder(const QString &folder)
{
    // The test has a side effect: a folder that passes becomes the current directory of the whole
    // process. After loadFolders the process therefore stands in the last stored folder that
    // passed, and relative paths resolve from there.
    return !folder.isEmpty() && QDir::setCurrent(folder);
}

} // namespace

// Connects the controls of both tabs to their handlers. The toggled, currentIndexChanged,
// textChanged and valueChanged signals also fire when code changes a control, not just on user
// input, so a loader that sets a value after this call runs the same handlers. Methods that must
// not react to their own changes use QSignalBlocker or test m_Ready.
void frmOptions::wireGeneralDisplay()
{
    // Check boxes whose click only enables Apply and plays the check-box sound.
    for (QCheckBox *box : {chkWelcome, chkReadyrun, chkESPNGamePlanChannels, chkDivisionIndicators, chkHomeGamesToggle,
                           chkAllConferencesSmallIcons, chkLSVGridlines, chkShadeSortedColumn, chkLSVSortArrowsAlways,
                           chkOpenDates, chkShowTeamRankings, chkStickyTabs, chkHighlightBold, chkSysTrayIcon}) {
        platform::connectHandler(box, &QCheckBox::toggled, this, [this] {
            Enable_Apply_Button();
            sound(6);
        });
    }
    for (auto *group : {&optDisplay, &optSize, &optPreLoadTabs}) {
        for (QRadioButton *b : *group) {
            // Choosing another radio button emits toggled twice, once for the button going off and
            // once for the one going on. Ignoring the off signal gives one sound and one call of
            // Enable_Apply_Button per choice.
            platform::connectHandler(b, &QRadioButton::toggled, this, [this](bool on) {
                if (!on)
                    return;
                Enable_Apply_Button();
                sound(5);
            });
        }
    }
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value because the loop variable is gone by the time the signal
        // arrives. As above, just the button that goes on reports, so optScope_Click sees the new
        // view once.
        platform::connectHandler(optScope[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optScope_Click(i);
        });
        platform::connectHandler(optMyTimes[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optMyTimes_Click(i);
        });
    }
    platform::connectHandler(cbxConference, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Qt reports index -1 when a combo box is cleared or loses its selection; there is no item
        // tag to read then, and the remembered conference must stay as it is.
        if (index < 0)
            return;
        // The choice is kept by conference ID and not by list position, because optScope_Click
        // refills the list for another view and the same conference may then stand at another
        // index.
        m_StartupConferenceID = c::comboItemTag(cbxConference, index);
        sound(13);
        Enable_Apply_Button();
    });
    for (QComboBox *combo : {cboSortMethod, cboSmartDoubleClickType}) {
        platform::connectHandler(combo, &QComboBox::currentIndexChanged, this, [this] {
            sound(13);
            Enable_Apply_Button();
        });
    }
    platform::connectHandler(chkMultiuser, &QCheckBox::toggled, this, [this](bool on) {
        Enable_Apply_Button();
        // The datafile folder can be changed only while the datafiles are shared.
        for (QWidget *w : {static_cast<QWidget *>(cmdGetDataPath), static_cast<QWidget *>(lblDataDir),
                           static_cast<QWidget *>(lblDataPath)})
            w->setEnabled(on);
        sound(6);
    });
    // The type list is usable just while the feature is on. loadGeneralStartup sets the same
    // enabled state itself, so the two agree even if the check box does not change during loading
    // and no signal is sent.
    platform::connectHandler(chkSmartDoubleClick, &QCheckBox::toggled, this, [this](bool on) {
        Enable_Apply_Button();
        cboSmartDoubleClickType->setEnabled(on);
        sound(6);
    });
    // The number passed selects the label, the dialog title and the extra warning in
    // cmdGetPath_Click: 0 is the datafile folder, 1 the import folder and 2 the export folder.
    platform::connectHandler(cmdGetDataPath, &QPushButton::clicked, this, [this] { cmdGetPath_Click(0); });
    platform::connectHandler(cmdGetImportPath, &QPushButton::clicked, this, [this] { cmdGetPath_Click(1); });
    platform::connectHandler(cmdGetExportPath, &QPushButton::clicked, this, [this] { cmdGetPath_Click(2); });

    platform::connectHandler(chkUseSpecialDisplayFont, &QCheckBox::toggled, this,
                             &frmOptions::chkUseSpecialDisplayFont_Click);
    platform::connectHandler(chkAutoSave, &QCheckBox::toggled, this, [this](bool on) {
        Enable_Apply_Button();
        sound(6);
        // The casts give the braced list a single element type. Without them the label and the
        // line edit would have different pointer types and the range could not be deduced.
        for (QWidget *w : {static_cast<QWidget *>(lblMinutes), static_cast<QWidget *>(txtMinutes), picMinCont})
            w->setEnabled(on);
    });
    platform::connectHandler(txtMinutes, &QLineEdit::textChanged, this, &frmOptions::txtMinutes_Change);
    platform::connectHandler(scrMinutes, &QScrollBar::valueChanged, this, &frmOptions::scrMinutes_Change);
    // Opening a drop-down list clicks.
    for (QComboBox *combo : {cbxConference, cboSortMethod, cboSmartDoubleClickType, cboHighlightTeam, cboDictionary,
                             cboCustomConferences, cboTeamPages, cboWeatherPages, cboTicketPages, cboNewsHeadlines}) {
        // The list of a combo box lives in a popup window of its own, so the filter has to sit on
        // the window of the view; one on the combo box itself would not see the popup being shown.
        // The dropDown property marks these windows apart from the ordinary widgets that share the
        // same event filter below.
        combo->view()->window()->installEventFilter(this);
        combo->view()->window()->setProperty("dropDown", true);
    }
    // Double-clicks on these do what their buttons do; the text boxes select all and click as keys go down.
    for (QWidget *w : {static_cast<QWidget *>(txtMinutes), static_cast<QWidget *>(lblDataPath),
                       static_cast<QWidget *>(lblImportPath), static_cast<QWidget *>(lblExportPath),
                       static_cast<QWidget *>(picHighlightColor), static_cast<QWidget *>(lblMyTimeZone),
                       static_cast<QWidget *>(lblAddInProgram), static_cast<QWidget *>(txtTooltip),
                       static_cast<QWidget *>(txtParams), static_cast<QWidget *>(txtCustomConferencesName)})
        w->installEventFilter(this);
    platform::connectHandler(cmdEditMyTimeZone, &QPushButton::clicked, this, &frmOptions::cmdEditMyTimeZone_Click);
    platform::connectHandler(chkHighlightTeam, &QCheckBox::toggled, this, &frmOptions::chkHighlightTeam_Click);
    platform::connectHandler(chkHighlightConference, &QCheckBox::toggled, this, [this] {
        Enable_Apply_Button();
        Update_Highlight_Controls();
        sound(6);
    });
    platform::connectHandler(cmdProxy, &QPushButton::clicked, this, &frmOptions::cmdProxy_Click);
    platform::connectHandler(cboHighlightTeam, &QComboBox::currentIndexChanged, this,
                             &frmOptions::cboHighlightTeam_Click);
    platform::connectHandler(cmdResetColumnWidths, &QPushButton::clicked, this,
                             &frmOptions::cmdResetColumnWidths_Click);
    platform::connectHandler(cmdResetPrintLayoutOptions, &QPushButton::clicked, this,
                             &frmOptions::cmdResetPrintLayoutOptions_Click);
}

void frmOptions::loadGeneralStartup()
{
    // A stored 1 picks the first button of the pair, and whatever else isOne rejects picks the
    // second. applyGeneralDisplay writes the values back the same way round.
    optSize[isOne(setting("Options", "DefaultSize")) ? 0 : 1]->setChecked(true);
    optDisplay[isOne(setting("Options", "CenterOnScreen")) ? 0 : 1]->setChecked(true);
    // Set before the matching radio button is checked. If that runs optScope_Click, the old and
    // new views are equal, so the startup conference is not rounded to its group merely by opening
    // the dialog.
    m_ConferenceView = c::g_ConferencesCollapsed == 1 ? 1 : 0;
    m_CollapsedAtOpen = c::g_ConferencesCollapsed;
    optScope[m_ConferenceView]->setChecked(true);

    static const char *const sortMethods[] = {
        "Name",           "Conference Wins", "Conference Losses", "Conference Record", "Overall Wins",
        "Overall Losses", "Overall Record",  "Points For",        "Points Against",    "Yards For",
        "Yards Against",  "Rating",          "Next Game Date",    "Next Opponent"};
    for (const char *m : sortMethods)
        cboSortMethod->addItem(QLatin1String(m));
    const int sort = c::settingNumber(setting("Options", "SortMethod"));
    // The index in the list is the stored value, so the order of the names above must not change,
    // or existing settings would mean another sort. With 14 names the valid range is 0 to 13; a
    // stored 14 or -1 clears the selection that Qt makes by itself when the first item enters an
    // empty list.
    cboSortMethod->setCurrentIndex(sort >= 0 && sort < cboSortMethod->count() ? sort : -1);

    QString allowMaps;
    // A failed read leaves allowMaps empty, which is handled like a datafile that does not allow
    // maps: the zoom group is hidden and its list stays empty. applyGeneralDisplay checks for the
    // hidden group before it writes a zoom level.
    try {
        allowMaps = c::Read_Datafile_Registry(QStringLiteral("ALLOWMAPS"));
    } catch (const DbError &) {
    }
    if (allowMaps.trimmed() != QLatin1String("1")) {
        fra3D[7]->hide();
    } else {
        // The item data holds the level and the text is just for display, so 99 can stand for the
        // maximum available. The order gives level n the index 20 - n for 0 to 19: level 19 is at
        // 1, level 15 at 5 and level 0 at 20.
        cboMapZoomLevel->addItem(QStringLiteral("Max. Avail."), 99);
        cboMapZoomLevel->addItem(QStringLiteral("19  (Max.)"), 19);
        for (int level = 18; level >= 1; --level)
            cboMapZoomLevel->addItem(QString::number(level), level);
        cboMapZoomLevel->addItem(QStringLiteral("0  (Min.)"), 0);
        const QString stored = setting("Options", "StadiumMapZoomLevel").trimmed();
        const int level = c::settingNumber(stored);
        int select = -1;
        // The text -1 means that no level is chosen. Otherwise 99 takes entry 0 directly, and the
        // loop looks through the rest from entry 1 and stops at the first match. A stored 15 gives
        // select = 5; a number not in the list, such as 42, leaves -1 and an empty selection.
        if (stored != QLatin1String("-1")) {
            if (level == 99)
                select = 0;
            for (int i = 1; select < 0 && i < cboMapZoomLevel->count(); ++i)
                if (cboMapZoomLevel->itemData(i).toInt() == level)
                    select = i;
        }
        cboMapZoomLevel->setCurrentIndex(select);
    }

    setCheck(chkMultiuser, setting("Options", "MUNL"));
    for (QWidget *w : {static_cast<QWidget *>(cmdGetDataPath), static_cast<QWidget *>(lblDataDir),
                       static_cast<QWidget *>(lblDataPath)})
        w->setEnabled(chkMultiuser->isChecked());
    // Remembered so that applyGeneralDisplay can tell whether sharing really changed; the
    // datafiles are closed and reopened just in that case.
    m_SharedAtOpen = checkValue(chkMultiuser);
    setCheck(chkReadyrun, setting("Options", "UseReadyrun"));
    setCheck(chkSmartDoubleClick, c::g_SmartDoubleClick);
    cboSmartDoubleClickType->setEnabled(chkSmartDoubleClick->isChecked());
    for (const char *t : {"Head-to-Head Matchup", "Opponent Properties", "Side-by-Side Stats", "Historic Games"})
        cboSmartDoubleClickType->addItem(QLatin1String(t));
    // Four types were added, so 0 to 3 are valid. Any other value falls back to the first entry,
    // unlike the sort method, where an invalid value leaves nothing selected.
    cboSmartDoubleClickType->setCurrentIndex(
        c::g_SmartDoubleClickType >= 0 && c::g_SmartDoubleClickType < 4 ? c::g_SmartDoubleClickType : 0);
}

void frmOptions::loadDisplay()
{
    setCheck(chkDivisionIndicators, c::g_DivisionIndicators);
    // Without Tahoma the box cannot be changed by the user, but it still shows the current value
    // of the variable, and applyGeneralDisplay writes that value back.
    chkUseSpecialDisplayFont->setEnabled(c::Has_Tahoma());
    setCheck(chkUseSpecialDisplayFont, c::g_UseSpecialDisplayFont);
    c::Show_Progress(80);
    optPreLoadTabs[c::g_LoadTabsOnDemand == 0 ? 0 : 1]->setChecked(true);
    setCheck(chkStickyTabs, setting("Options", "StickyTabs"));
    setCheck(chkAutoSave, setting("Options", "AutosaveUserNotes"));
    for (QWidget *w : {static_cast<QWidget *>(lblMinutes), static_cast<QWidget *>(txtMinutes), picMinCont})
        w->setEnabled(chkAutoSave->isChecked());
    // The timeout must lie between 1 and 99 minutes. A stored 0 or 150 becomes 10, the same
    // default that txtMinutes_Change uses for an unusable entry.
    int minutes = c::settingNumber(setting("Options", "AutosaveUserNotesTimeout"));
    if (minutes < 1 || minutes > 99)
        minutes = 10;
    // The text box and the scroll bar show the same number and are both set here. Afterwards
    // txtMinutes_Change and scrMinutes_Change keep them equal, and the scroll bar supplies the
    // value that is saved.
    txtMinutes->setText(QString::number(minutes));
    scrMinutes->setValue(minutes);
    setCheck(chkAllConferencesSmallIcons, c::g_AllConferencesSmallIcons);
    // Called directly so that the time zone label has its text from the start and does not depend
    // on a timer tick.
    timTZ_Timer();

    setCheck(chkWelcome, setting("Options", "TipoftheDay"));
    setCheck(chkLSVGridlines, setting("Options", "ShowGridlines"));
    setCheck(chkOpenDates, setting("Options", "FutureSchedulesOpenDatePlaceholders"));
    setCheck(chkLSVSortArrowsAlways, setting("Options", "SortIndicatorArrowsAlways"));
    setCheck(chkShadeSortedColumn, setting("Options", "ShadeSortedColumn"));
    setCheck(chkShowTeamRankings, c::g_ShowTeamRankings);
    QString poll;
    // The poll name serves just the tooltip. If the read fails the name stays empty, the tooltip
    // shows empty brackets, and loading goes on.
    try {
        poll = c::Read_Datafile_Registry(QStringLiteral("TEAMPOLLRANKINGPOLLDISPLAYNAME"));
    } catch (const DbError &) {
    }
    chkShowTeamRankings->setToolTip(QStringLiteral("Show Teams' Current Poll Rankings (") + poll +
                                    QStringLiteral(") on Various Current Season Screens"));
    // The setting stores 1 for my times, while the variable g_ShowMyTimes uses -1 for the same
    // choice. The value is therefore taken from the setting and reduced to a valid index, 0 or 1.
    const int myTimes = c::settingNumber(setting("Options", "ShowMyTimes")) == 1 ? 1 : 0;
    optMyTimes[myTimes]->setChecked(true);
    setCheck(chkHomeGamesToggle, setting("Options", "HomeGamesInUpperCase"));
    setCheck(chkESPNGamePlanChannels, c::g_GamePlanChannels);
    setCheck(chkStatusBarDataDate, setting("Options", "StatusBarDatafileDate"));
    setCheck(chkStatusBarHelp, setting("Options", "StatusBarQuickHelp"));
}

void frmOptions::loadFolders()
{
    // From here on a failing step is skipped.
    struct Folder {
        QLabel *label;
        const char *key;
        QString fallback;
    };
    const Folder folders[] = {{lblDataPath, "DataPath", c::programFolder() + QLatin1String("/Data")},
                              {lblImportPath, "ImportPath", c::g_WindowsDir},
                              {lblExportPath, "ExportPath", c::g_WindowsDir}};
    for (const Folder &f : folders) {
        const QString stored = setting("Paths", f.key);
        // The stored text is kept as it was read, before the check for a usable folder.
        // applyGeneralDisplay compares the label's folder with it and also returns to it when the
        // user declines the change.
        if (f.label == lblDataPath)
            m_DataPathAtOpen = stored;
        // The fallback goes into the label and not into the settings; it is the program's Data
        // folder for the datafiles and the Windows folder for import and export. For these two
        // paths applyGeneralDisplay later saves what the label holds.
        setFolderLabel(f.label, usableFolder(stored) ? stored : f.fallback);
    }
}

void frmOptions::loadHighlight()
{
    setCheck(chkHighlightTeam, c::g_HighlightFavoriteTeam);
    setCheck(chkHighlightConference, c::g_HighlightFavoriteConference);
    setCheck(chkHighlightBold, c::g_HighlightUseBold);
    // Assigned after the check boxes, because checking chkHighlightTeam can run
    // chkHighlightTeam_Click, which sets m_HighlightColor itself. The colour also goes into the
    // tag of the swatch, where both that handler and applyGeneralDisplay read it.
    m_HighlightColor = c::g_HighlightColor;
    picHighlightColor->setProperty("tag", QString::number(c::g_HighlightColor));
    Update_Highlight_Controls();
    setCheck(chkSysTrayIcon, c::g_TrayNextGame);
    // The tag records whether the tray display was on when the dialog loaded. The box itself may
    // be changed before Apply, so it could no longer answer that question.
    chkSysTrayIcon->setProperty("tag", QString::number(c::g_TrayNextGame == 1 ? 1 : 0));

    try {
        auto rs = c::g_WeeklyDatafile.openRecordset(QStringLiteral("GET_ALL_TEAMS"), RecordsetType::Dynaset);
        int select = 0;
        for (; !rs.eof(); rs.moveNext()) {
            const int id = rs.value(QStringLiteral("ID")).toInt();
            // The count before addItem is the index this team is about to get, so the favourite is
            // found in the same pass that fills the list. If the favourite team is not in the
            // recordset, select stays 0 and the first team is shown; an empty list gets -1.
            if (id == c::g_FavoriteTeamID)
                select = cboHighlightTeam->count();
            cboHighlightTeam->addItem(rs.value(QStringLiteral("Varsitex Full Name")).toString(), id);
        }
        cboHighlightTeam->setCurrentIndex(cboHighlightTeam->count() ? select : -1);
    } catch (const DbError &) {
    }
}

void frmOptions::optScope_Click(int index)
{
    Enable_Apply_Button();
    sound(5);
    // A conference ID that is not a multiple of ten is rounded down to one when the view changes
    // from 0 to 1, so 23 becomes 20. This must come before m_ConferenceView is updated, as the old
    // view is part of the test. Going back to view 0 does not restore the 23.
    if (m_ConferenceView == 0 && index == 1 && m_StartupConferenceID % 10 != 0)
        m_StartupConferenceID = m_StartupConferenceID / 10 * 10;
    m_ConferenceView = index;
    const int keep = m_StartupConferenceID;
    // Refilling clears and selects entries, and without the blocker those changes would run the
    // combo handler, which overwrites m_StartupConferenceID and plays a sound. The ID is passed in
    // as the entry to keep and is set again afterwards, so the choice survives even where the
    // refilled list selects something else.
    const QSignalBlocker quiet(cbxConference);
    c::Fill_Conference_Combo(cbxConference, m_ConferenceView, keep, -1, -1);
    m_StartupConferenceID = keep;
}

void frmOptions::optMyTimes_Click(int index)
{
    sound(5);
    Enable_Apply_Button();
    QPalette p = lblTZWarning->palette();
    // The warning is red while my times are chosen; otherwise it takes the dialog's own text
    // colour, so it follows the current colour scheme and no fixed colour has to be restored.
    p.setColor(QPalette::WindowText, index == 1 ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    lblTZWarning->setPalette(p);
    for (QWidget *w : {static_cast<QWidget *>(lblMyTimeZone), static_cast<QWidget *>(cmdEditMyTimeZone),
                       static_cast<QWidget *>(lblTZWarning)})
        w->setEnabled(index == 1);
}

void frmOptions::cmdGetPath_Click(int which)
{
    c::Play_Sound(9);
    // Just the datafile folder asks first, since a wrong one can stop the program from working. A
    // refusal returns before the Apply button is touched, so nothing counts as changed.
    if (which == 0) {
        const auto answer = MessageBox::show(
            QStringLiteral("WARNING: Change the Datafiles Folder with extreme caution.  Changing to a folder that does "
                           "not contain valid ") +
                c::g_ProgramTitle + QStringLiteral(" datafiles can cause the program to quit functioning entirely.") +
                c::g_CrLf2 + QStringLiteral("Are you sure you wish to continue?"),
            MessageBox::Exclamation, MessageBox::YesNo, QStringLiteral("Caution"));
        if (answer != MessageBox::Yes)
            return;
    }
    Enable_Apply_Button();
    static const char *const titles[] = {"Select data&file folder:", "Select default &import folder",
                                         "Select default e&xport folder:"};
    QLabel *labels[] = {lblDataPath, lblImportPath, lblExportPath};
    const QString folder = output::Browse_For_Folder(this, QLatin1String(titles[which]));
    // An empty result means that no folder was chosen, and the label keeps its current one. The
    // new folder is held in the label alone until applyGeneralDisplay saves it.
    if (!folder.isEmpty())
        setFolderLabel(labels[which], folder);
}

void frmOptions::chkUseSpecialDisplayFont_Click()
{
    // While the dialog loads its values, or while applyGeneralDisplay has set m_Ready to 0, a
    // change of this box must not restyle the windows.
    if (m_Ready != 1)
        return;
    Enable_Apply_Button();
    sound(6);
    c::g_UseSpecialDisplayFont = 1;
    const int on = checkValue(chkUseSpecialDisplayFont);
    // The font is shown at once on this dialog and, if there is one, on the main window, as a
    // preview before Apply. The setting itself is written in applyGeneralDisplay.
    c::Apply_Display_Font(this, on);
    if (QWidget *main = mainForm())
        c::Apply_Display_Font(main, on);
}

void frmOptions::txtMinutes_Change()
{
    // toInt gives 0 for an empty or non-numeric text, so clearing the box beeps and puts 10 in it.
    // The blocker keeps that replacement from calling this method a second time.
    int minutes = txtMinutes->text().toInt();
    if (minutes == 0) {
        QApplication::beep();
        const QSignalBlocker quiet(txtMinutes);
        txtMinutes->setText(QStringLiteral("10"));
        minutes = 10;
    }
    // Without the blocker the scroll bar would run scrMinutes_Change, which plays a sound and
    // writes the text box again while the user is typing in it. Qt limits the value to the range
    // of the scroll bar.
    const QSignalBlocker quiet(scrMinutes);
    scrMinutes->setValue(minutes);
    Enable_Apply_Button();
}

void frmOptions::scrMinutes_Change()
{
    sound(9);
    // The counterpart of txtMinutes_Change: the text follows the scroll bar with its signals
    // blocked, so the two handlers do not call each other in turn.
    const QSignalBlocker quiet(txtMinutes);
    txtMinutes->setText(QString::number(scrMinutes->value()));
    Enable_Apply_Button();
}

void frmOptions::cmdEditMyTimeZone_Click()
{
    c::Play_Sound(9);
    // Only a settings program that really ran can have changed the zone that Cancel must follow.
    if (output::Run_Control_Panel(43))
        m_TimeZoneEdited = -1;
    Enable_Apply_Button();
}

void frmOptions::timTZ_Timer()
{
    lblMyTimeZone->setText(c::Get_Time_Zone_Name(0, -1, -1) + QLatin1Char(' '));
}

void frmOptions::Update_Highlight_Controls()
{
    const bool on = chkHighlightTeam->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(chkHighlightBold), static_cast<QWidget *>(picHighlightColor),
                       static_cast<QWidget *>(lblHighlightColor), static_cast<QWidget *>(cmdProxy)})
        w->setEnabled(on);
    // When highlighting is off the swatch takes the button colour and looks empty.
    // m_HighlightColor is left alone, so switching the box on again brings the same colour back.
    setSwatch(picHighlightColor, on ? m_HighlightColor : platform::systemColorValue(platform::syscolor::ButtonFace));
}

void frmOptions::chkHighlightTeam_Click()
{
    // The order matters: the stored colour is read first and the tag then replaces it. Since
    // loadHighlight fills the tag as well, the setting counts just while the tag is still empty.
    m_HighlightColor = c::settingNumber(setting("Options", "HighlightColor"));
    // A colour picked in this opening counts over the stored one.
    const QString tag = picHighlightColor->property("tag").toString();
    if (!tag.isEmpty())
        m_HighlightColor = c::settingNumber(tag);
    Enable_Apply_Button();
    Update_Highlight_Controls();
    sound(6);
}

void frmOptions::cmdProxy_Click()
{
    c::Play_Sound(9);
    QColorDialog dialog(platform::colorFromValue(m_HighlightColor), this);
    // Closing the colour dialog without accepting leaves the member, the tag and the swatch as
    // they were, and Apply is not enabled.
    if (platform::showModal(&dialog) != QDialog::Accepted)
        return;
    const QColor chosen = dialog.currentColor();
    if (!chosen.isValid())
        return;
    m_HighlightColor = platform::colorValue(chosen);
    // The member and the tag must change together: Update_Highlight_Controls paints from the
    // member, while applyGeneralDisplay saves the colour from the tag.
    picHighlightColor->setProperty("tag", QString::number(m_HighlightColor));
    setSwatch(picHighlightColor, m_HighlightColor);
    Enable_Apply_Button();
}

void frmOptions::cboHighlightTeam_Click()
{
    sound(13);
    // Cleared before the lookup so that a failed read leaves an empty picture and not the icon of
    // the team selected before. The tooltip is set after the try block and so names the new team
    // in either case.
    picFavoriteTeam->clear();
    const int index = cboHighlightTeam->currentIndex();
    if (index >= 0) {
        try {
            picFavoriteTeam->setPixmap(c::mainImageLists().imlTeamIcons.picture(
                c::Get_Icon_Number(cboHighlightTeam->itemData(index).toInt())));
        } catch (const DbError &) {
        }
        picFavoriteTeam->setToolTip(cboHighlightTeam->itemText(index));
    }
    Enable_Apply_Button();
}

void frmOptions::cmdResetColumnWidths_Click()
{
    // This reset takes effect at once after the question and does not wait for Apply, so
    // Enable_Apply_Button is not called. The button is then disabled, as a second reset straight
    // away would have nothing more to do.
    c::Play_Sound(9);
    if (MessageBox::show(QStringLiteral("This process will reset to their default values all main screen layouts "
                                        "settings such as window size, column widths, column ordering, etc.") +
                             c::g_CrLf2 + QStringLiteral("Do you wish to continue?"),
                         MessageBox::Question, MessageBox::YesNo) != MessageBox::Yes)
        return;
    platform::setMousePointer(platform::MousePointer::Hourglass);
    if (frmMain *main = mainForm())
        main->Column_Widths_Reset();
    cmdResetColumnWidths->setEnabled(false);
    platform::setMousePointer(platform::MousePointer::Default);
}

void frmOptions::cmdResetPrintLayoutOptions_Click()
{
    // Works like the column reset: it asks, acts immediately and disables its button. Cancelling
    // the dialog later does not bring the old print settings back.
    c::Play_Sound(9);
    if (MessageBox::show(QStringLiteral("This process will reset all print layout options to their default values.") +
                             c::g_CrLf2 + QStringLiteral("Do you wish to continue?"),
                         MessageBox::Question, MessageBox::YesNo) != MessageBox::Yes)
        return;
    platform::setMousePointer(platform::MousePointer::Hourglass);
    c::Reset_Print_Settings();
    cmdResetPrintLayoutOptions->setEnabled(false);
    platform::setMousePointer(platform::MousePointer::Default);
}

// Apply, from the window placement to the caption of the main window; each step that fails is skipped.
void frmOptions::applyGeneralDisplay()
{
    // May be null, so the uses of it below are guarded. The settings are still written when there
    // is no main form.
    frmMain *main = mainForm();

    c::g_CenterOnScreen = optDisplay[0]->isChecked() ? 1 : 0;
    write(kOptions, QStringLiteral("CenterOnScreen"), c::g_CenterOnScreen);
    c::g_DefaultSize = optSize[0]->isChecked() ? 1 : 0;
    write(kOptions, QStringLiteral("DefaultSize"), c::g_DefaultSize);

    // With nothing selected there is no ID to save, and both the variable and the stored startup
    // conference keep their values.
    if (cbxConference->currentIndex() >= 0) {
        c::g_StartupConferenceID = c::comboItemTag(cbxConference, cbxConference->currentIndex());
        write(QStringLiteral("Conferences"), QStringLiteral("Startup"), c::g_StartupConferenceID);
    }
    {
        // The custom conference's entry shows the name just written.
        const int ready = m_Ready;
        // The refill is started by code and not by the user, so m_Ready is 0 meanwhile and then
        // returns to its previous value instead of a fixed 1. Passing the current view back to
        // optScope_Click means that old and new view are equal, so the ID just saved is not
        // rounded.
        m_Ready = 0;
        m_StartupConferenceID = c::g_StartupConferenceID;
        optScope_Click(m_ConferenceView);
        m_Ready = ready;
    }

    c::g_ConferencesCollapsed = optScope[1]->isChecked() ? 1 : 0;
    // The conference on show needs the same rounding as the startup conference: with the collapsed
    // view on, 47 becomes 40. An ID of 1 or less is left as it is.
    if (c::g_ConferencesCollapsed == 1 && c::g_CurrentConferenceID > 1 && c::g_CurrentConferenceID % 10 != 0)
        c::g_CurrentConferenceID = c::g_CurrentConferenceID / 10 * 10;
    write(QStringLiteral("Conferences"), QStringLiteral("Collapsed"), c::g_ConferencesCollapsed);

    // isHidden reports whether the group itself was hidden, as loadGeneralStartup does when maps
    // are not allowed. isVisible would also be false when just another tab is in front, and the
    // chosen level would then not be saved. An empty selection writes nothing.
    if (!fra3D[7]->isHidden() && cboMapZoomLevel->currentIndex() >= 0)
        write(kOptions, QStringLiteral("StadiumMapZoomLevel"), cboMapZoomLevel->currentData().toInt());

    c::g_HighlightUseBold = checkValue(chkHighlightBold);
    write(kOptions, QStringLiteral("HighlightUseBold"), c::g_HighlightUseBold);
    c::g_HighlightColor = c::settingNumber(picHighlightColor->property("tag").toString());
    write(kOptions, QStringLiteral("HighlightColor"), c::g_HighlightColor);
    c::g_HighlightFavoriteConference = checkValue(chkHighlightConference);
    write(kOptions, QStringLiteral("HighlightFavoriteConference"), c::g_HighlightFavoriteConference);
    c::g_TrayNextGame = checkValue(chkSysTrayIcon);
    write(kOptions, QStringLiteral("FavoriteTeamsNextGameInSystemTray"), c::g_TrayNextGame);
    // Tests the state from loading and not the box: a tray form that existed before is released
    // whether the option stays on or was just switched off.
    if (main && chkSysTrayIcon->property("tag").toString() == QLatin1String("1"))
        main->m_frmSysTray.reset();

    // Placed after the view and highlight variables are set, so a tree built from them shows the
    // new choices. A failed read costs just the refill, and the remaining settings are still
    // saved.
    platform::db::skipFailedRead([&] {
        if (main)
            main->Fill_Conference_Tree();
        else
            c::Fill_Conference_Tree(c::mainWindow().conferenceTree());
    });

    // The list index is the stored value. No selection writes -1, which loadGeneralStartup shows
    // as no selection again.
    write(kOptions, QStringLiteral("SortMethod"), cboSortMethod->currentIndex());

    // The full path comes from the tag of the label. Yes stores it and sets m_exitAfterApply,
    // while this method still runs to its end so that the other settings are saved before the
    // program closes. No puts the earlier folder back in the label, so a second Apply does not ask
    // again.
    const QString dataPath = lblDataPath->property("tag").toString();
    if (dataPath != m_DataPathAtOpen) {
        const auto answer = MessageBox::show(
            QStringLiteral("The datafile folder for ") + c::programTitle() + QStringLiteral(" has been changed to ") +
                dataPath + QStringLiteral(".") + c::g_CrLf2 +
                QStringLiteral("Do you wish keep this change?  If you answer 'Yes' ") + c::programTitle() +
                QStringLiteral(" will close and the change will take effect when you next run the program."),
            MessageBox::Question, MessageBox::YesNo);
        if (answer == MessageBox::Yes) {
            write(QStringLiteral("Paths"), QStringLiteral("DataPath"), dataPath);
            m_exitAfterApply = true;
        } else {
            setFolderLabel(lblDataPath, m_DataPathAtOpen);
        }
    }

    c::g_ImportPath = lblImportPath->property("tag").toString();
    write(QStringLiteral("Paths"), QStringLiteral("ImportPath"), c::g_ImportPath);
    c::g_ExportPath = lblExportPath->property("tag").toString();
    write(QStringLiteral("Paths"), QStringLiteral("ExportPath"), c::g_ExportPath);

    // Written before the files are reopened, because the call of Open_Datafiles passes nothing
    // about the new mode. Both files are closed first, and m_SharedAtOpen is then brought up to
    // date so that another Apply without a change does not reopen them.
    write(kOptions, QStringLiteral("MUNL"), checkValue(chkMultiuser));
    if (checkValue(chkMultiuser) != m_SharedAtOpen) {
        c::g_HistoricDatafile.close();
        c::g_WeeklyDatafile.close();
        c::Open_Datafiles();
        m_SharedAtOpen = checkValue(chkMultiuser);
    }

    write(kOptions, QStringLiteral("UseReadyrun"), checkValue(chkReadyrun));
    // A failure is recorded in m_writeFailed and reported, but does not end Apply; the settings
    // after it are still written.
    if (!c::Write_Launcher_Logon_Entry(chkReadyrun->isChecked())) {
        m_writeFailed = true;
        MessageBox::show(QStringLiteral("Unable to write the log-on entry of ") + c::launcherTitle() +
                             QStringLiteral("."),
                         MessageBox::Exclamation);
    }

    c::g_SmartDoubleClick = checkValue(chkSmartDoubleClick);
    write(kOptions, QStringLiteral("UseSmartDoubleClick"), c::g_SmartDoubleClick);
    c::g_SmartDoubleClickType = cboSmartDoubleClickType->currentIndex();
    write(kOptions, QStringLiteral("SmartDoubleClickType"), c::g_SmartDoubleClickType);

    // In memory the choice is -1 or 0, in the settings 1 or 0. loadDisplay tests for 1, so writing
    // the variable unchanged would lose the choice at the next opening. g_ShowGridlines further
    // down is kept in the same two forms.
    c::g_ShowMyTimes = optMyTimes[1]->isChecked() ? -1 : 0;
    write(kOptions, QStringLiteral("ShowMyTimes"), c::g_ShowMyTimes == -1 ? 1 : 0);

    c::g_LoadTabsOnDemand = optPreLoadTabs[0]->isChecked() ? 0 : 1;
    write(kOptions, QStringLiteral("LoadTeamPropertiesTabsOnDemand"), c::g_LoadTabsOnDemand);
    write(kOptions, QStringLiteral("StickyTabs"), checkValue(chkStickyTabs));
    write(kOptions, QStringLiteral("AutosaveUserNotes"), checkValue(chkAutoSave));
    // Taken from the scroll bar because its value is a number within its range, whereas the text
    // box could hold other text.
    write(kOptions, QStringLiteral("AutosaveUserNotesTimeout"), scrMinutes->value());

    c::g_AllConferencesSmallIcons = checkValue(chkAllConferencesSmallIcons);
    write(kOptions, QStringLiteral("AllConferencesSmallIcons"), c::g_AllConferencesSmallIcons);
    c::g_UseSpecialDisplayFont = checkValue(chkUseSpecialDisplayFont);
    write(kOptions, QStringLiteral("UseSpecialDisplayFont"), c::g_UseSpecialDisplayFont);
    c::g_DivisionIndicators = checkValue(chkDivisionIndicators);
    write(kOptions, QStringLiteral("DivisionIndicators"), c::g_DivisionIndicators);
    write(kOptions, QStringLiteral("TipoftheDay"), checkValue(chkWelcome));
    write(kOptions, QStringLiteral("FutureSchedulesOpenDatePlaceholders"), checkValue(chkOpenDates));
    c::g_ShowGridlines = chkLSVGridlines->isChecked() ? -1 : 0;
    write(kOptions, QStringLiteral("ShowGridlines"), checkValue(chkLSVGridlines));
    c::g_SortIndicatorArrowsAlways = checkValue(chkLSVSortArrowsAlways);
    write(kOptions, QStringLiteral("SortIndicatorArrowsAlways"), c::g_SortIndicatorArrowsAlways);
    c::g_ShadeSortedColumn = checkValue(chkShadeSortedColumn);
    write(kOptions, QStringLiteral("ShadeSortedColumn"), c::g_ShadeSortedColumn);
    c::g_ShowTeamRankings = checkValue(chkShowTeamRankings);
    write(kOptions, QStringLiteral("ShowTeamRankings"), c::g_ShowTeamRankings);
    c::g_HomeGamesInUpperCase = checkValue(chkHomeGamesToggle);
    write(kOptions, QStringLiteral("HomeGamesInUpperCase"), c::g_HomeGamesInUpperCase);
    c::g_GamePlanChannels = checkValue(chkESPNGamePlanChannels);
    write(kOptions, QStringLiteral("ESPNGamePlanChannels"), c::g_GamePlanChannels);
    write(kOptions, QStringLiteral("StatusBarQuickHelp"), checkValue(chkStatusBarHelp));
    write(kOptions, QStringLiteral("StatusBarDatafileDate"), checkValue(chkStatusBarDataDate));
    c::g_StatusBarQuickHelp = checkValue(chkStatusBarHelp);
    if (main)
        main->setStatusPanelVisible(2, chkStatusBarDataDate->isChecked());

    saveSound();

    c::g_HighlightFavoriteTeam = checkValue(chkHighlightTeam);
    write(kOptions, QStringLiteral("HighlightFavoriteTeam"), c::g_HighlightFavoriteTeam);
    // With no team selected, for example when the team list could not be filled, the previous
    // favourite stays both in memory and in the settings.
    if (cboHighlightTeam->currentIndex() >= 0) {
        c::g_FavoriteTeamID = cboHighlightTeam->currentData().toInt();
        write(kOptions, QStringLiteral("FavoriteTeam"), c::g_FavoriteTeamID);
    }

    platform::db::skipFailedRead([&] { saveCommunications(); });
    saveAddIn();

    platform::db::skipFailedRead([&] {
        if (main) {
            // The helper puts its tooltip on a QWidget, but the toolbar button is reached through
            // an item object with its own setToolTipText. A temporary widget that is not shown
            // takes the text, which is then copied to the www button.
            QWidget probe;
            output::Set_Team_WebLink_ToolTip(&probe, QStringLiteral("Team WebLink"));
            main->tbrToolbar->buttons().item(QStringLiteral("www")).setToolTipText(probe.toolTip());
        }
    });
    output::Set_AddIn_Caption();
    // The title is rebuilt from the current conference name and the program title, separated by a
    // dash, as the last step of Apply.
    if (main)
        platform::setWindowTitleText(main, c::g_CurrentConferenceName + QStringLiteral(" - ") + c::g_ProgramTitle);
}

} // namespace vtx::mainwindow
