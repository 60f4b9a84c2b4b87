/*
 * Holds a settings dialog's controls, its saved state and its load and save steps in one class.
 * The build functions create the controls page by page, the load functions give them values, and
 * the apply and save functions carry them back. The builders have to run before anything that
 * touches a control, since most control pointers start without a value. Failed writes are
 * remembered in a flag, and the caller learns of them from the result of Apply_Options.
 */
#pragma once
// The options dialog: seven tabs of settings with OK, Cancel and Apply. Opening reads every setting into
// the controls; Apply writes them all back and refreshes the main window.

#include <QDialog>
#include <QString>
#include <array>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStackedLayout;
class QTabBar;
class QTimer;

namespace vtx::platform {
class ToolBar;
}

namespace vtx::mainwindow {

class frmMain;

// The controls are public so that tests can reach them by member. Those the builders make are
// owned through Qt's parent tree once a layout or page takes them, so the class must not delete
// them itself.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget *parent = nullptr);
    ~frmOptions() override;

    void Form_Load();
    // False when a setting could not be written; the dialog then stays open with the user's entries.
    bool Apply_Options();
    void Enable_Apply_Button();
    void cmdDlgButton_Click(int index);

    // Language and Sound, Custom Conference.
    void Load_Language_Options();
    void Save_Language_Options();
    void Fill_Custom_Team_Lists();
    bool Save_Custom_Conference();
    void Update_Highlight_Controls();
    void Draw_AddIn_Icon(int number);

    // Control handlers the tests drive as a user would.
    void tabOptions_Click();
    void cmdGetPath_Click(int which); // 0 data, 1 import, 2 export
    void cmdMoveTeam_Click(int k);
    void lstCustom_Click(int k);
    void cmdProxy_Click();
    void cmdResetColumnWidths_Click();
    void cmdResetPrintLayoutOptions_Click();
    void cmdEditMyTimeZone_Click();
    void cmdGetAddIn_Click();
    void cmdPreview_Click();
    void cmdUpdate_Click();
    void tbrURL_ButtonClick(int index);
    void timTZ_Timer();

    int m_Ready = 0;
    int m_StartupConferenceID = 0;
    int m_StartupAtOpen = 0;
    int m_ConferenceView = 0;
    int m_CollapsedAtOpen = 0;
    QString m_DataPathAtOpen;
    int m_SharedAtOpen = 0;
    int m_TimeZoneEdited = 0;
    int m_ArrowKey = 0;
    qint32 m_HighlightColor = 0;

    // This pointer and the other bare ones below have no initial value, so even a null check on
    // them means nothing until they have been assigned.
    QTabBar *tabOptions;
    // The braces start the array slots at null, unlike the bare pointers.
    std::array<QWidget *, 7> picSettings{};
    // One page shown at a time, the dialog sized for the largest.
    QStackedLayout *m_pages = nullptr;
    std::array<QPushButton *, 3> cmdDlgButton{};
    QTimer *timTZ;

    // General.
    QComboBox *cbxConference;
    QComboBox *cboSortMethod;
    QCheckBox *chkWelcome;
    // In these pairs the index is the choice: 0 centers the window, 1 restores its last position.
    std::array<QRadioButton *, 2> optDisplay{};
    // 0 is the default size, 1 the last used size.
    std::array<QRadioButton *, 2> optSize{};
    // 0 shows divisions, 1 hides them.
    std::array<QRadioButton *, 2> optScope{};
    // Slot numbers follow neither page nor screen order: 10 startup, 1 conference view, 7 map
    // zoom, 4 folders, 2 team properties, 3 highlighting, 6 sound, 5 spelling, 8 add-in program, 9
    // add-in parameters. The page builders put nothing in slot 0, so a loop over the array has to
    // allow for null.
    std::array<QGroupBox *, 11> fra3D{};
    QComboBox *cboMapZoomLevel;
    QLabel *picFolderIcon;
    QLabel *lblDataDir;
    QLabel *lblDataPath;
    QPushButton *cmdGetDataPath;
    QCheckBox *chkMultiuser;
    QLabel *lblImportPath;
    QPushButton *cmdGetImportPath;
    QLabel *lblExportPath;
    QPushButton *cmdGetExportPath;
    QCheckBox *chkReadyrun;
    QCheckBox *chkSmartDoubleClick;
    QComboBox *cboSmartDoubleClickType;

    // Display.
    QCheckBox *chkUseSpecialDisplayFont;
    QCheckBox *chkESPNGamePlanChannels;
    QCheckBox *chkDivisionIndicators;
    QCheckBox *chkHomeGamesToggle;
    QCheckBox *chkAllConferencesSmallIcons;
    QCheckBox *chkLSVGridlines;
    QCheckBox *chkShadeSortedColumn;
    QCheckBox *chkLSVSortArrowsAlways;
    QCheckBox *chkOpenDates;
    QCheckBox *chkShowTeamRankings;
    QPushButton *cmdResetColumnWidths;
    QPushButton *cmdResetPrintLayoutOptions;
    // 0 loads the tabs together, 1 loads them on demand.
    std::array<QRadioButton *, 2> optPreLoadTabs{};
    QCheckBox *chkStickyTabs;
    QCheckBox *chkAutoSave;
    QLineEdit *txtMinutes;
    QScrollBar *scrMinutes;
    QLabel *lblMinutes;
    QWidget *picMinCont;
    QLabel *picDateTimeIcon;
    // 0 is U.S. Eastern time, 1 the computer's own zone.
    std::array<QRadioButton *, 2> optMyTimes{};
    QLabel *lblMyTimeZone;
    QPushButton *cmdEditMyTimeZone;
    QLabel *lblTZWarning;
    QCheckBox *chkHighlightConference;
    QCheckBox *chkHighlightTeam;
    QCheckBox *chkHighlightBold;
    QLabel *lblHighlightColor;
    QLabel *picHighlightColor;
    QPushButton *cmdProxy;
    QComboBox *cboHighlightTeam;
    QLabel *picFavoriteTeam;
    QCheckBox *chkSysTrayIcon;
    QCheckBox *chkStatusBarHelp;
    QCheckBox *chkStatusBarDataDate;

    // Language and Sound.
    QCheckBox *chkUseSound;
    QLabel *picSoundIcon;
    QLabel *lblSoundMsg;
    QLabel *lblSoundEditNote;
    // The index is the position in the caption table in buildSound, so the two must be changed
    // together.
    std::array<QCheckBox *, 11> chkSoundFX{};
    QPushButton *cmdEditSounds;
    QCheckBox *chkSpellCheckAsYouType;
    QCheckBox *chkAlwaysSuggestCorrections;
    QCheckBox *chkIgnoreNumbers;
    QCheckBox *chkIgnoreUppercase;
    QCheckBox *chkIgnoreMixedCase;
    QComboBox *cboDictionary;
    // Slot 0 is the caption beside the combo box, slot 1 the wrapped line below it.
    std::array<QLabel *, 2> lblDictionaryLbl{};
    QComboBox *cboThesaurus;
    std::array<QLabel *, 2> lblThesaurusLbl{};

    // Custom Conference.
    QComboBox *cboCustomConferences;
    QLabel *lblCustomConferencesName;
    QLineEdit *txtCustomConferencesName;
    std::array<QLabel *, 2> lblTeams{};
    // List 0 holds the available teams, list 1 the chosen ones; button 0 adds and button 1
    // removes, so a button's index is that of its source list.
    std::array<QListWidget *, 2> lstCustom{};
    std::array<QPushButton *, 2> cmdMoveTeam{};

    // Communications.
    QComboBox *cboTeamPages;
    QComboBox *cboWeatherPages;
    QComboBox *cboNewsHeadlines;
    QLabel *lblHeadlines;
    QComboBox *cboTicketPages;
    // One bar per link row: 0 team, 1 weather, 2 headlines, 3 tickets.
    std::array<platform::ToolBar *, 4> tbrURL{};
    QLabel *picInternetIcon;
    QLabel *picTAPIIcon;
    QLabel *picMAPIIcon;
    QPushButton *cmdINET;
    QPushButton *cmdTAPI;
    QPushButton *cmdMAPI;
    QGroupBox *fra3DINET;
    QGroupBox *fra3DTAPI;
    QGroupBox *fra3DMAPI;

    // Add-In.
    QLabel *picIcon;
    // Slots 0 to 3 are the fixed kinds of program and slot 4 the custom one.
    std::array<QRadioButton *, 5> optAddIn{};
    QLabel *lblAddInProgram;
    QPushButton *cmdGetAddIn;
    QLabel *lblTooltip;
    QLineEdit *txtTooltip;
    QLineEdit *txtParams;
    QPushButton *cmdPreview;

    // Historic Datafile Update.
    std::array<QLabel *, 7> lblUpdateExplanation{};
    QLabel *lblHistoricDatafileVersion;
    QLabel *lblURL;
    QPushButton *cmdUpdate;

protected:
    // QDialog routes accept, reject and the window's close button through done, so this one
    // override sees them all.
    void done(int result) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // buildUpdate installs the dialog as event filter on the labels of its page, which is how
    // their mouse events arrive here.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Each builder expects a page without a layout and installs one on it, so call it once per
    // page: Qt refuses a second layout on the same widget.
    void buildGeneral(QWidget *page);
    void buildDisplay(QWidget *page);
    void buildSound(QWidget *page);
    void buildCustom(QWidget *page);
    void buildCommunications(QWidget *page);
    void buildAddIn(QWidget *page);
    void buildUpdate(QWidget *page);
    void wireGeneralDisplay();
    void wireSoundCustom();
    void wireCommAddIn();

    void loadGeneralStartup();
    void loadFolders();
    void loadDisplay();
    void loadHighlight();
    void loadSound();
    void loadCustomConference();
    void loadCommunications();
    void loadAddIn();
    void loadUpdate();
    void applyGeneralDisplay();
    void saveSound();
    void saveCommunications();
    void saveAddIn();

    void optScope_Click(int index);
    void optMyTimes_Click(int index);
    void optAddIn_Click(int index);
    void chkUseSound_Click();
    void chkSoundFX_Click();
    void chkHighlightTeam_Click();
    void chkUseSpecialDisplayFont_Click();
    void cboCustomConferences_Click();
    void cboHighlightTeam_Click();
    void languageCombo_Click(QComboBox *combo, QLabel *description);
    void txtMinutes_Change();
    void scrMinutes_Change();
    void setFolderLabel(QLabel *label, const QString &folder);
    void drawPageIcon(QLabel *box, int image);
    void sound(int event);
    // Settings written through here are counted, so that Apply knows whether every one was stored.
    void write(const QString &section, const QString &key, const QVariant &value);
    frmMain *mainForm() const;

    bool m_closing = false;
    bool m_writeFailed = false;
    bool m_exitAfterApply = false;
};

} // namespace vtx::mainwindow
