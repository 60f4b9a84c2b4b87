// The options dialog over the sample datafiles and a settings store of its own, beside a real main window:
// what it loads, what Apply writes and changes in the running program, and what Cancel leaves alone.
#include "mainwindow/RegisterWindows.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/frmOptions.h"

#include "core/Conferences.h"
#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/LauncherEntry.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "platform/app/ProgramEnd.h"
#include "platform/db/Database.h"
#include "platform/os/Desktop.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/TestSupport.h"

#include "OpenMainWindow.h"
#include "StoredSettings.h"
#include "tray/frmSysTray.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::mainwindow::frmMain;
using vtx::mainwindow::frmOptions;
using vtx::platform::MessageBox;
using vtx::test::setSetting;
using vtx::test::setting;

namespace {

// Every test starts from its own temporary settings store, config folder and program folder, with
// a main window already built; the dialog exists only once open() is called. The g_ variables, the
// message box answers and the registry folder belong to the whole process, so what a test changes
// there must be set again in SetUp or undone in TearDown.
class OptionsTest : public ::testing::Test {
protected:
    // The order counts: the store is redirected before a setting is touched, the datafiles are
    // opened from the folder just set, and the main window is built last, over open datafiles and
    // known globals.
    void SetUp() override
    {
        // Must come first: otherwise the defaults written below would land in whatever store was
        // set before.
        vtx::platform::Registry::setStoreFolder(m_settings.path());
        MessageBox::setUnattended(true);
        // Answers queued by an earlier test and the messages it caused would otherwise be taken
        // for this test's own.
        MessageBox::setNextAnswers({});
        MessageBox::clearShownMessages();
        Initialize_Default_Settings();
        // The folder is given both as stored setting and as global, so that dialog and running
        // program agree at the start.
        setSetting("Paths", "DataPath", m_folder.dataPath());
        g_DataPath = m_folder.dataPath();
        Open_Datafiles();
        // A failure here ends SetUp and skips the test body, but TearDown still runs, with m_main
        // still null.
        ASSERT_TRUE(g_WeeklyDatafile.isOpen());
        // A fixed zone and a fixed date keep the results the same on any computer and on any day.
        setUserTimeZone(QTimeZone(QByteArrayLiteral("America/New_York")));
        g_VarsitexDate = QDateTime(QDate(2007, 11, 10), QTime(10, 0), Qt::UTC);
        g_ShowMyTimes = 0;
        g_ConferencesCollapsed = 0;
        g_CustomConferenceID = 0;
        g_TrayNextGame = 0;
        g_OptionsTab = 0;
        m_main = vtx::test::openMainWindow(40, false);
    }

    // The test body's locals are gone by now, and some handlers refer to them, so the modal and
    // end-of-program behaviour is reset before a window is destroyed.
    void TearDown() override
    {
        vtx::platform::closeModalsAtOnce();
        // One test installs a handler that throws; left in place, it would throw into whichever
        // later test ends the program.
        vtx::platform::setEndProcessHandler({});
        // The windows go before the datafiles they were built over are closed, in the reverse of
        // the order they were made.
        m_dialog.reset();
        m_main.reset();
        g_WeeklyDatafile.close();
        g_HistoricDatafile.close();
        g_Workspace.reset();
        resetUserTimeZone();
        vtx::platform::Registry::setStoreFolder(QString());
    }

    // Form_Load reads the settings, so a test must store its values before calling this. A second
    // call builds the new dialog before the old one is destroyed, and loads it afterwards. The
    // fixture keeps ownership; the returned pointer is dead after the next open() or reset.
    frmOptions *open()
    {
        m_dialog = std::make_unique<frmOptions>();
        m_dialog->Form_Load();
        m_dialog->show();
        return m_dialog.get();
    }
    // Controls are reached as a user reaches them: on their own tab.
    void showPageOf(QWidget *control)
    {
        // Page i belongs to tab i. A control that lies on none of the seven pages leaves the
        // current tab as it is.
        for (int i = 0; i < 7; ++i)
            if (m_dialog->picSettings[i]->isAncestorOf(control))
                m_dialog->tabOptions->setCurrentIndex(i);
    }
    // Looks the box up by its object name and gives null when there is none; tests that click the
    // result directly count on the name being right.
    QCheckBox *check(const char *name) const { return m_dialog->findChild<QCheckBox *>(QLatin1String(name)); }

    QTemporaryDir m_settings;
    QTemporaryDir m_config;
    // Has to stay below m_config, because members are initialised in the order of declaration and
    // this one reads that folder's path.
    vtx::test::ScopedEnv m_xdg{"XDG_CONFIG_HOME", m_config.path()};
    vtx::test::ProgramFolder m_folder;
    std::unique_ptr<frmMain> m_main;
    std::unique_ptr<frmOptions> m_dialog;
};

// The check boxes that carry one setting each, with the variable that mirrors it (if any).
struct CheckSetting {
    // The object name, as check() looks it up.
    const char *control;
    const char *section;
    const char *key;
    // Null where the test compares only the stored value.
    int *variable;
};
// A row belongs here only if a checked box means a stored 1 and an unchecked one a stored 0,
// because the test below expects exactly that in both directions. If a variable is given, it must
// take the same 0 or 1 at Apply.
const CheckSetting kChecks[] = {
    {"chkWelcome", "Options", "TipoftheDay", nullptr},
    {"chkMultiuser", "Options", "MUNL", nullptr},
    {"chkReadyrun", "Options", "UseReadyrun", nullptr},
    {"chkSmartDoubleClick", "Options", "UseSmartDoubleClick", &g_SmartDoubleClick},
    {"chkDivisionIndicators", "Options", "DivisionIndicators", &g_DivisionIndicators},
    {"chkESPNGamePlanChannels", "Options", "ESPNGamePlanChannels", &g_GamePlanChannels},
    {"chkHomeGamesToggle", "Options", "HomeGamesInUpperCase", nullptr},
    {"chkAllConferencesSmallIcons", "Options", "AllConferencesSmallIcons", &g_AllConferencesSmallIcons},
    {"chkLSVGridlines", "Options", "ShowGridlines", nullptr},
    {"chkShadeSortedColumn", "Options", "ShadeSortedColumn", nullptr},
    {"chkLSVSortArrowsAlways", "Options", "SortIndicatorArrowsAlways", nullptr},
    {"chkOpenDates", "Options", "FutureSchedulesOpenDatePlaceholders", nullptr},
    {"chkShowTeamRankings", "Options", "ShowTeamRankings", &g_ShowTeamRankings},
    {"chkStickyTabs", "Options", "StickyTabs", nullptr},
    {"chkAutoSave", "Options", "AutosaveUserNotes", nullptr},
    {"chkHighlightConference", "Options", "HighlightFavoriteConference", &g_HighlightFavoriteConference},
    {"chkHighlightTeam", "Options", "HighlightFavoriteTeam", &g_HighlightFavoriteTeam},
    {"chkHighlightBold", "Options", "HighlightUseBold", &g_HighlightUseBold},
    {"chkSysTrayIcon", "Options", "FavoriteTeamsNextGameInSystemTray", &g_TrayNextGame},
    {"chkStatusBarHelp", "Options", "StatusBarQuickHelp", nullptr},
    {"chkStatusBarDataDate", "Options", "StatusBarDatafileDate", nullptr},
    {"chkSpellCheckAsYouType", "Language", "SpellCheckAsYouType", nullptr},
    {"chkAlwaysSuggestCorrections", "Language", "AlwaysSuggestCorrections", nullptr},
    {"chkIgnoreNumbers", "Language", "IgnoreNumbers", nullptr},
    {"chkIgnoreUppercase", "Language", "IgnoreUpperCase", nullptr},
    {"chkIgnoreMixedCase", "Language", "IgnoreMixedCase", nullptr},
    {"chkSoundFX4", "Sound", "Type", nullptr},
    {"chkSoundFX6", "Sound", "Navigate", nullptr},
};

// Two passes, one from 0 and one from 1, so a box that ignores its setting cannot pass by luck.
// From a stored 0 the box must load unchecked, is clicked on, and Apply must write 1; from a
// stored 1 it is the reverse.
TEST_F(OptionsTest, LoadShowsEveryStoredCheckSettingAndApplyWritesEachBack)
{
    for (int stored : {0, 1}) {
        // Setting and variable get the same value, so the expected state holds whichever of the
        // two the dialog loads from.
        for (const CheckSetting &c : kChecks) {
            setSetting(c.section, c.key, stored);
            if (c.variable)
                *c.variable = stored;
        }
        open();
        for (const CheckSetting &c : kChecks) {
            QCheckBox *box = check(c.control);
            ASSERT_NE(box, nullptr) << c.control;
            showPageOf(box);
            EXPECT_EQ(box->isChecked(), stored == 1) << c.control;
            // A click on a disabled box does nothing, and a box may be disabled by the state of
            // another; without this its row would not be toggled.
            box->setEnabled(true);
            box->click();
        }
        // In cmdDlgButton, 0 is OK, 1 is Cancel and 2 is Apply. Apply is enabled by a change and
        // disabled again once everything has been written.
        EXPECT_TRUE(m_dialog->cmdDlgButton[2]->isEnabled());
        EXPECT_TRUE(m_dialog->Apply_Options());
        EXPECT_FALSE(m_dialog->cmdDlgButton[2]->isEnabled());
        for (const CheckSetting &c : kChecks) {
            EXPECT_EQ(setting(c.section, c.key), QString::number(1 - stored)) << c.control;
            if (c.variable) {
                EXPECT_EQ(*c.variable, 1 - stored) << c.control;
            }
        }
        // The next pass must load its values into a fresh dialog, not find this one's state.
        m_dialog.reset();
    }
}

TEST_F(OptionsTest, ChoicesLoadAndApplyWithTheirVariables)
{
    setSetting("Options", "SortMethod", 5);
    setSetting("Options", "ShowMyTimes", 0);
    setSetting("Options", "AutosaveUserNotesTimeout", 25);
    // The favourite team and the startup conference are handed over as globals, the three choices
    // above as stored settings.
    g_FavoriteTeamID = 725;
    g_StartupConferenceID = 91;
    open();
    EXPECT_EQ(m_dialog->cboSortMethod->currentText(), QStringLiteral("Overall Losses"));
    EXPECT_EQ(m_dialog->txtMinutes->text(), QStringLiteral("25"));
    EXPECT_EQ(m_dialog->cboHighlightTeam->currentData().toInt(), 725);
    EXPECT_EQ(comboItemTag(m_dialog->cbxConference, m_dialog->cbxConference->currentIndex()), 91);
    // Filling the controls while loading must not count as a change by the user.
    EXPECT_FALSE(m_dialog->cmdDlgButton[2]->isEnabled());

    m_dialog->cboSortMethod->setCurrentIndex(0);
    m_dialog->tabOptions->setCurrentIndex(1);
    m_dialog->optMyTimes[1]->click();
    m_dialog->txtMinutes->setText(QStringLiteral("0")); // beeps and becomes 10
    m_dialog->cboHighlightTeam->setCurrentIndex(0);
    m_dialog->tabOptions->setCurrentIndex(0);
    m_dialog->optScope[1]->click(); // 91 becomes its conference
    ASSERT_TRUE(m_dialog->Apply_Options());

    EXPECT_EQ(setting("Options", "SortMethod"), QStringLiteral("0"));
    EXPECT_EQ(setting("Options", "ShowMyTimes"), QStringLiteral("1"));
    // The stored value and the variable differ on purpose here: 1 in the settings is -1 in the
    // running program.
    EXPECT_EQ(g_ShowMyTimes, -1);
    EXPECT_EQ(setting("Options", "AutosaveUserNotesTimeout"), QStringLiteral("10"));
    // Startup was division 91; collapsing leaves only whole conferences, so 90 is stored, just as
    // 52 becomes 50 in the collapse test below.
    EXPECT_EQ(setting("Conferences", "Startup"), QStringLiteral("90"));
    EXPECT_EQ(setting("Conferences", "Collapsed"), QStringLiteral("1"));
    EXPECT_EQ(g_FavoriteTeamID, m_dialog->cboHighlightTeam->itemData(0).toInt());
}

TEST_F(OptionsTest, CancelChangesNoSettingAndLeavesTheCurrentConference)
{
    // 52 is a division that an Apply with collapsed conferences would turn into 50, so finding 52
    // at the end shows that Cancel did not go that way.
    g_CurrentConferenceID = 52;
    g_StartupConferenceID = 40;
    open();
    check("chkWelcome")->click();
    m_dialog->optScope[1]->click();
    // Proves that the click took effect; otherwise the checks after Cancel would pass with nothing
    // to cancel.
    ASSERT_TRUE(m_dialog->optScope[1]->isChecked());
    m_dialog->cboSortMethod->setCurrentIndex(0);
    m_dialog->cmdDlgButton[1]->click();
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
    // This test stores nothing itself: 1 here and 3 for SortMethod are the values written by
    // Initialize_Default_Settings.
    EXPECT_EQ(setting("Options", "TipoftheDay"), QStringLiteral("1"));
    EXPECT_EQ(setting("Options", "SortMethod"), QStringLiteral("3"));
    EXPECT_EQ(setting("Conferences", "Collapsed"), QStringLiteral("0"));
    EXPECT_EQ(g_ConferencesCollapsed, 0);
    EXPECT_EQ(g_CurrentConferenceID, 52);
}

// Apply must change the running program at once, not only the settings: a division cannot stay the
// current conference while conferences are collapsed.
TEST_F(OptionsTest, ApplyCollapsedTurnsAShownDivisionIntoItsConference)
{
    g_CurrentConferenceID = 52;
    open();
    m_dialog->optScope[1]->click();
    ASSERT_TRUE(m_dialog->optScope[1]->isChecked());
    m_dialog->Apply_Options();
    EXPECT_EQ(g_CurrentConferenceID, 50);
    EXPECT_EQ(g_ConferencesCollapsed, 1);
}

TEST_F(OptionsTest, AShareChangeReopensTheDatafilesAndAToggleBackDoesNot)
{
    open();
    // The connection's handle shows whether the datafile was reopened: the same pointer means it
    // was left alone.
    sqlite3 *before = g_WeeklyDatafile.handle();
    // Two clicks bring the box back to its loaded state, so Apply has to compare with that state
    // rather than count clicks.
    check("chkMultiuser")->click();
    check("chkMultiuser")->click();
    m_dialog->Apply_Options();
    EXPECT_EQ(g_WeeklyDatafile.handle(), before);

    check("chkMultiuser")->click();
    m_dialog->Apply_Options();
    EXPECT_EQ(setting("Options", "MUNL"), QStringLiteral("1"));
    ASSERT_TRUE(g_WeeklyDatafile.isOpen());
    ASSERT_TRUE(g_HistoricDatafile.isOpen());
    EXPECT_NE(g_WeeklyDatafile.handle(), before);
    // The datafile folder can be changed only while sharing is on.
    EXPECT_TRUE(m_dialog->cmdDlgButton[0]->isEnabled());
    EXPECT_TRUE(m_dialog->findChild<QPushButton *>(QStringLiteral("cmdGetDataPath"))->isEnabled());
}

TEST_F(OptionsTest, AHandMadeCustomConferenceFillsTheTeamList)
{
    // A stored list with a stray entry: only whole numbers ever reach the datafile, as bound values.
    setSetting("Conferences", "Custom", QStringLiteral("721,725) OR (1=1,726,"));
    g_CustomConferenceID = 0;
    // Has to follow setSetting: the conference is built from the stored list, which was written
    // after SetUp.
    Build_Custom_Conference();
    open();
    // Split at its commas, the stored text gives 721, "725) OR (1=1", 726 and an empty end. Only
    // 721 and 726 are whole numbers, hence two teams.
    EXPECT_EQ(m_dialog->lstCustom[1]->count(), 2);
    const int available = m_dialog->lstCustom[0]->count();
    EXPECT_GT(available, 100);

    m_dialog->lstCustom[0]->item(0)->setSelected(true);
    // The team's number is read before the move, which takes the item out of this list.
    const int added = m_dialog->lstCustom[0]->item(0)->data(Qt::UserRole).toInt();
    // The argument is the list moved from: 0 takes selected teams from the available ones to the
    // custom ones, 1 takes them back.
    m_dialog->cmdMoveTeam_Click(0);
    EXPECT_EQ(m_dialog->lstCustom[1]->count(), 3);
    ASSERT_TRUE(m_dialog->Apply_Options());
    // Empty parts are skipped so that a comma at the end of the stored list does not count as a
    // team.
    const QStringList ids = setting("Conferences", "Custom").split(QLatin1Char(','), Qt::SkipEmptyParts);
    EXPECT_EQ(ids.size(), 3);
    EXPECT_TRUE(ids.contains(QString::number(added)));

    // The list is filled again with conference 1 current: three rows show that Apply brought the
    // new list to the datafile as well as to the settings.
    g_CurrentConferenceID = 1;
    m_main->Fill_Records(0);
    EXPECT_EQ(m_main->lsvMain->listItems().count(), 3);
}

TEST_F(OptionsTest, RemovingTheLastCustomTeamIsRefused)
{
    setSetting("Conferences", "Custom", QStringLiteral("721"));
    Build_Custom_Conference();
    open();
    ASSERT_EQ(m_dialog->lstCustom[1]->count(), 1);
    m_dialog->lstCustom[1]->item(0)->setSelected(true);
    // Moving 721 back would leave the conference empty, so the team stays where it is and a
    // message gives the reason.
    m_dialog->cmdMoveTeam_Click(1);
    EXPECT_EQ(m_dialog->lstCustom[1]->count(), 1);
    EXPECT_TRUE(MessageBox::shownMessages().last().text.startsWith(
        QStringLiteral("The Custom Conference must contain at least one team.")));
}

TEST_F(OptionsTest, TheLauncherEntryIsWrittenAndParked)
{
    // Starts from 0 so that the first click turns the box on. Turning it off again must leave the
    // logon entry parked, a state distinct from enabled, while the setting goes back to 0.
    setSetting("Options", "UseReadyrun", 0);
    open();
    check("chkReadyrun")->click();
    m_dialog->Apply_Options();
    EXPECT_EQ(launcherLogonEntryState(), LauncherEntryState::Enabled);
    check("chkReadyrun")->click();
    m_dialog->Apply_Options();
    EXPECT_EQ(launcherLogonEntryState(), LauncherEntryState::Parked);
    EXPECT_EQ(setting("Options", "UseReadyrun"), QStringLiteral("0"));
}

TEST_F(OptionsTest, ASettingThatCannotBeWrittenKeepsTheDialogOpen)
{
    open();
    check("chkWelcome")->click();
    // A store below a plain file can be written by nobody, root included.
    vtx::test::writeFile(m_settings.path() + QLatin1String("/blocked"), "x");
    vtx::platform::Registry::setStoreFolder(m_settings.path() + QLatin1String("/blocked/store"));
    // Only the messages caused by the click on OK are to be counted below.
    MessageBox::clearShownMessages();
    // OK normally closes the dialog. When the write fails it stays open with the user's change
    // still in the box and Apply still enabled, so that nothing typed is lost and another try is
    // possible.
    m_dialog->cmdDlgButton[0]->click();
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_FALSE(check("chkWelcome")->isChecked());
    EXPECT_TRUE(m_dialog->cmdDlgButton[2]->isEnabled());
    // Told once, however many settings follow (the store here cannot be read either).
    int writeFailures = 0;
    // Other messages may appear too, so only those that begin as a write failure are counted.
    for (const auto &m : MessageBox::shownMessages())
        writeFailures += m.text.startsWith(QStringLiteral("Unable to write the following setting")) ? 1 : 0;
    EXPECT_EQ(writeFailures, 1);
    // The usable store comes back before the dialog and the main window are taken down.
    vtx::platform::Registry::setStoreFolder(m_settings.path());
}

TEST_F(OptionsTest, StickyTabsReopenOnTheTabLeftAndToolsOptionsOpensTheDialog)
{
    // The Tools menu opens the dialog through the window registry, so the windows must be
    // registered before the menu item is triggered.
    vtx::mainwindow::registerWindows();
    setSetting("Options", "StickyTabs", 1);
    open();
    m_dialog->tabOptions->setCurrentIndex(4);
    EXPECT_TRUE(m_dialog->picSettings[4]->isVisible());
    m_dialog->cmdDlgButton[1]->click();
    // The variable is one higher than the tab's index: tab 4 is kept as 5. It is kept even though
    // the dialog was left with Cancel.
    EXPECT_EQ(g_OptionsTab, 5);

    QString shownTab;
    // The handler runs in place of the modal loop. It copies the tab's caption while the dialog
    // exists, then returns so that the menu command can finish.
    vtx::platform::setModalHandler([&](QDialog *dialog) {
        if (auto *options = qobject_cast<frmOptions *>(dialog))
            shownTab = options->tabOptions->tabText(options->tabOptions->currentIndex());
        return 0;
    });
    m_main->menuItem(QStringLiteral("mnuToolsSub"), 7)->trigger();
    // The handler writes to shownTab, a local of this test, so it must not stay in use after the
    // test ends.
    vtx::platform::closeModalsAtOnce();
    EXPECT_EQ(shownTab, QStringLiteral("Communications"));
    unregisterWindow(QStringLiteral("frmOptions"));
}

// The folder picker answers with a folder, as a user choosing one would.
void answerFolderPickerWith(const QString &folder)
{
    // The folder is captured by value because the handler goes on being used after this function
    // has returned. A dialog that is not a file picker is refused.
    vtx::platform::setModalHandler([folder](QDialog *dialog) {
        auto *picker = qobject_cast<QFileDialog *>(dialog);
        if (!picker)
            return int(QDialog::Rejected);
        // Set before the folder and the selection, which are then made and read back in Qt's own
        // dialog rather than the desktop's.
        picker->setOption(QFileDialog::DontUseNativeDialog);
        picker->setDirectory(folder);
        picker->selectFile(folder);
        return int(QDialog::Accepted);
    });
}

TEST_F(OptionsTest, ADataFolderChangeKeptEndsTheProgramAndOneRefusedGoesBack)
{
    setSetting("Options", "UseReadyrun", 0);
    // The datafile folder can be changed only while sharing is on.
    setSetting("Options", "MUNL", 1);
    QTemporaryDir other;
    open();
    m_dialog->tabOptions->setCurrentIndex(0);
    answerFolderPickerWith(other.path());
    MessageBox::setNextAnswers({MessageBox::Yes}); // the caution
    m_dialog->cmdGetPath_Click(0);
    // The picked folder waits in the label's tag property; the stored path changes only at Apply,
    // after a further question.
    EXPECT_EQ(m_dialog->lblDataPath->property("tag").toString(), other.path());

    // No: the old folder comes back, everything else is applied.
    check("chkWelcome")->click();
    MessageBox::setNextAnswers({MessageBox::No});
    ASSERT_TRUE(m_dialog->Apply_Options());
    EXPECT_EQ(m_dialog->lblDataPath->property("tag").toString(), m_folder.dataPath());
    EXPECT_EQ(setting("Paths", "DataPath"), m_folder.dataPath());
    EXPECT_EQ(setting("Options", "TipoftheDay"), QStringLiteral("0"));

    // Yes: the folder is stored and the program ends.
    m_dialog->cmdGetPath_Click(0);
    // Throwing stands in for the real end of the process: control leaves Apply_Options at that
    // point as it would in the program, but the test can go on to check the store.
    vtx::platform::setEndProcessHandler([](int code) { throw vtx::platform::ProcessEnded{code}; });
    MessageBox::setNextAnswers({MessageBox::Yes});
    EXPECT_THROW(m_dialog->Apply_Options(), vtx::platform::ProcessEnded);
    // The new folder must already be stored when the program ends, since nothing after that call
    // runs.
    EXPECT_EQ(setting("Paths", "DataPath"), other.path());
}

// A window title shows no access key: the folder pickers are titled as they read.
TEST_F(OptionsTest, FolderPickersAreTitledWithoutAccessKeys)
{
    open();
    m_dialog->tabOptions->setCurrentIndex(0);
    QStringList titles;
    // Each picker is refused after its title has been noted, so no path changes.
    vtx::platform::setModalHandler([&titles](QDialog *dialog) {
        titles << dialog->windowTitle();
        return int(QDialog::Rejected);
    });
    m_dialog->cmdGetImportPath->click();
    m_dialog->cmdGetExportPath->click();
    MessageBox::setNextAnswers({MessageBox::Yes}); // the caution
    // Called directly because a click would do nothing while the button is disabled, as it is with
    // sharing off.
    m_dialog->cmdGetPath_Click(0);
    EXPECT_EQ(titles.join(QLatin1Char('|')).toStdString(),
              "Select default import folder|Select default export folder:|Select datafile folder:");
}

TEST_F(OptionsTest, AddInParametersAreKeptAsTypedEvenAfterCancel)
{
    open();
    m_dialog->tabOptions->setCurrentIndex(5);
    m_dialog->optAddIn[2]->click();
    m_dialog->txtParams->setText(QStringLiteral("\"notes file.txt\""));
    m_dialog->cmdDlgButton[1]->click();
    EXPECT_EQ(setting("Add-In", "Program2Params"), QStringLiteral("\"notes file.txt\""));
    // Cancel drops the choice of add-in but not the parameters: the number is still 0 although the
    // second add-in was clicked.
    EXPECT_EQ(setting("Add-In", "CurrentNumber"), QStringLiteral("0"));

    // A second dialog, loaded afresh, replaces the cancelled one.
    open();
    m_dialog->tabOptions->setCurrentIndex(5);
    m_dialog->optAddIn[4]->click();
    m_dialog->txtTooltip->setText(QStringLiteral("Scores & More"));
    ASSERT_TRUE(m_dialog->Apply_Options());
    EXPECT_EQ(setting("Add-In", "CurrentNumber"), QStringLiteral("4"));
    EXPECT_EQ(setting("Add-In", "CurrentName"), QStringLiteral("Scores & More"));
    // The name is stored with a single ampersand and doubled only for the button's tip, where a
    // single one could be read as an access key.
    EXPECT_EQ(m_main->tbrToolbar->buttons().item(QStringLiteral("add-in")).toolTipText(),
              QStringLiteral("Add-In: Scores && More"));
}

TEST_F(OptionsTest, OnlyANewHighlightColourEnablesApplyAndIsWritten)
{
    open();
    m_dialog->tabOptions->setCurrentIndex(1);
    // Plays the user who picks a colour and accepts; any other dialog is simply accepted.
    vtx::platform::setModalHandler([](QDialog *dialog) {
        if (auto *colours = qobject_cast<QColorDialog *>(dialog))
            colours->setCurrentColor(QColor(0x11, 0x22, 0x33));
        return int(QDialog::Accepted);
    });
    m_dialog->cmdProxy_Click();
    EXPECT_TRUE(m_dialog->cmdDlgButton[2]->isEnabled());
    m_dialog->cmdDlgButton[2]->click();
    // Red is the lowest byte: red 0x11, green 0x22 and blue 0x33 make 0x332211, stored as the
    // decimal text 3351057.
    EXPECT_EQ(setting("Options", "HighlightColor"), QString::number(0x332211));
    EXPECT_EQ(g_HighlightColor, 0x332211);
}

TEST_F(OptionsTest, TheTrayIconFollowsTheOptionOnApply)
{
    g_TrayNextGame = 1;
    // Filling the list with the option on is what brings up the icon; the dialog is opened
    // afterwards, so its box loads checked and unchecking it is a change.
    m_main->Fill_Records(0);
    ASSERT_NE(m_main->systemTrayIcon(), nullptr);
    open();
    check("chkSysTrayIcon")->setChecked(false);
    m_dialog->Apply_Options();
    // Apply alone must remove the icon and, below, bring it back: the test does not fill the list
    // again in between.
    EXPECT_EQ(m_main->systemTrayIcon(), nullptr);
    check("chkSysTrayIcon")->setChecked(true);
    m_dialog->Apply_Options();
    EXPECT_NE(m_main->systemTrayIcon(), nullptr);
}

TEST_F(OptionsTest, AStoredTicketTypeOfOneShowsOfficialAndIsWrittenBackAsZero)
{
    setSetting("Internet", "DefaultTicketsWebLinksType", 1);
    open();
    EXPECT_EQ(m_dialog->cboTicketPages->currentText(), QStringLiteral("Official"));
    // Nothing was touched, yet Apply writes the value of the entry shown, so the stored 1 becomes
    // Official's 0.
    m_dialog->Apply_Options();
    EXPECT_EQ(setting("Internet", "DefaultTicketsWebLinksType"), QStringLiteral("0"));
}

// The time-zone button's settings program may change the zone the times follow, so once it ran, Cancel
// applies; when the desktop has no such program, nothing changed and Cancel cancels.
TEST_F(OptionsTest, CancelAppliesOnlyWhenTheTimeZoneProgramReallyRan)
{
    const struct {
        bool programPresent;
        const char *showMyTimes; // after Cancel
    } cases[] = {{false, "0"}, {true, "1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.programPresent ? "with a time-zone program" : "without one");
        QTemporaryDir bin;
        // With only an empty temporary folder in PATH, the time-zone program is found just when
        // this test puts one there, whatever the computer has installed.
        vtx::test::ScopedEnv path{"PATH", bin.path()};
        const QString program =
            vtx::platform::os::desktopToolPrograms(vtx::platform::os::DesktopTool::TimeZoneSettings).value(0);
        // The file written below takes this name, so an empty one would make both cases
        // meaningless.
        ASSERT_FALSE(program.isEmpty());
        if (c.programPresent)
            vtx::test::writeArgvRecorder(bin.filePath(program));
        setSetting("Options", "ShowMyTimes", 0);
        g_ShowMyTimes = 0;
        MessageBox::clearShownMessages();
        open();
        m_dialog->tabOptions->setCurrentIndex(1);
        // Leaves a change pending, so that the stored value shows what Cancel did: still 0 when it
        // cancelled, 1 when it applied.
        m_dialog->optMyTimes[1]->click();
        m_dialog->cmdEditMyTimeZone->click();
        EXPECT_EQ(MessageBox::shownMessages().size(), c.programPresent ? 0 : 1) << "a missing program is said";
        m_dialog->cmdDlgButton[1]->click();
        EXPECT_EQ(setting("Options", "ShowMyTimes"), QLatin1String(c.showMyTimes));
        if (c.programPresent) {
            // The program runs as a process of its own and may write its file late; waiting also
            // keeps the folder from being removed under it.
            EXPECT_TRUE(vtx::test::waitUntil([&] { return QFile::exists(bin.filePath(program) + ".argv"); }));
        }
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab step through the tabs from any control, however the desktop delivers
// Shift+Tab (as Backtab or as Tab with Shift).
TEST_F(OptionsTest, CtrlTabAndCtrlShiftTabStepThroughTheTabs)
{
    open();
    m_dialog->activateWindow();
    // Key presses are meant for the active window, so the test waits until the desktop has made
    // the dialog active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    m_dialog->tabOptions->setCurrentIndex(2);
    QTest::keyClick(m_dialog.get(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(m_dialog->tabOptions->currentIndex(), 3);
    for (Qt::Key key : {Qt::Key_Backtab, Qt::Key_Tab}) {
        QTest::keyClick(m_dialog.get(), key, Qt::ControlModifier | Qt::ShiftModifier);
        // From tab 3, Backtab goes to 2, and Tab with Shift then goes on to 1.
        EXPECT_EQ(m_dialog->tabOptions->currentIndex(), key == Qt::Key_Backtab ? 2 : 1);
    }
}

TEST_F(OptionsTest, TheHistoricUpdateIsOfferedOnlyForANewerVersion)
{
    const auto latest = [](const char *version) {
        g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Latest Historic Datafile Version\" SET "
                                                "\"Latest Historic Datafile Version\" = ") +
                                 QLatin1String(version));
    };
    // Set before open(), because the dialog compares the versions as it loads. The installed
    // datafile is 2008.0, so 2008.1 enables the button.
    latest("2008.1");
    open();
    m_dialog->tabOptions->setCurrentIndex(6);
    EXPECT_EQ(m_dialog->lblHistoricDatafileVersion->text(), QStringLiteral("2008.0"));
    EXPECT_TRUE(m_dialog->cmdUpdate->isEnabled());
    m_dialog.reset();

    latest("2008.0");
    open();
    m_dialog->tabOptions->setCurrentIndex(6);
    // An equal version is not a newer one: 2008.0 against 2008.0 leaves nothing to offer.
    EXPECT_FALSE(m_dialog->cmdUpdate->isEnabled());
}

} // namespace

// Every caption, tip and note of the dialog names the desktop's own places, not another system's.
TEST_F(OptionsTest, EveryTextNamesTheDesktopsOwnPlaces)
{
    open();
    QStringList texts;
    // The search goes through all levels, so controls on tabs not shown are included. Tips are
    // taken from every widget, captions from buttons, group boxes and labels.
    for (QWidget *w : m_dialog->findChildren<QWidget *>()) {
        texts << w->toolTip();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            texts << b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            texts << g->title();
        else if (auto *l = qobject_cast<QLabel *>(w))
            texts << l->text();
    }
    for (const QString &text : texts)
        for (const char *elsewhere : {"Messaging Properties", "Control Panel", "Start / Settings"})
            EXPECT_FALSE(text.contains(QLatin1String(elsewhere))) << text.toStdString();
    EXPECT_EQ(m_dialog->cmdMAPI->text(), QStringLiteral("Mail &Program..."));
}

// The dialog opens at the size of its largest tab: clicking through the tabs never moves OK and Cancel.
TEST_F(OptionsTest, EveryTabFitsTheSizeTheDialogOpensAt)
{
    open();
    // The size is measured only after the window is on screen and its pending layout work is done.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    QApplication::processEvents();
    const QSize opened = m_dialog->size();
    // Taken relative to the dialog, so that a move of the whole window by the desktop does not
    // count.
    const QPoint ok = m_dialog->cmdDlgButton[0]->mapTo(m_dialog.get(), QPoint(0, 0));
    for (int i = 0; i < 7; ++i) {
        m_dialog->tabOptions->setCurrentIndex(i);
        // A size change caused by the new tab may wait in the event queue; without this step it
        // would go unnoticed.
        QApplication::processEvents();
        EXPECT_EQ(m_dialog->size(), opened) << qPrintable(m_dialog->tabOptions->tabText(i));
        EXPECT_EQ(m_dialog->cmdDlgButton[0]->mapTo(m_dialog.get(), QPoint(0, 0)), ok)
            << qPrintable(m_dialog->tabOptions->tabText(i));
    }
}
