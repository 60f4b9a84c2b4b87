// The main window's load routine, its start-up alerts and its answers to changes of the display and the
// desktop's settings.
#include "mainwindow/frmMain.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/ListViews.h"
#include "core/Maintenance.h"
#include "core/Placement.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/StatusBar.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/ReadScope.h"
#include "mainwindow/DatafileValues.h"
#include "mainwindow/StartupAlerts.h"
#include "mainwindow/WindowPieces.h"
#include "output/OutsidePrograms.h"
#include "platform/app/ProgramEnd.h"
#include "platform/db/Database.h"
#include "platform/db/DateText.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStatusBar>
#include <QTreeWidget>

namespace vtx::mainwindow {

using core::Read_Setting;
using core::settingNumber;
using core::Write_Setting;
using platform::MessageBox;

namespace {

// Brings the main window up in a fixed sequence and answers later changes of the display.
// Form_Load creates the database workspace, runs repair or compaction, opens the datafiles, copies
// the settings into core globals, fills the conference tree, sizes and places the window, fills
// the team list and shows it. Alerts, countdown and tip follow once g_MainLoaded is 1. The steps
// share those globals, so moving one usually means checking what it reads and what reads it. The
// alerts are switched by settings that the user's answers write back, and displayChanged uses the
// same display advice as the start.
const QStringList kDatafiles = {QStringLiteral("vtxmain.sdf"), QStringLiteral("zezidudu.sdf"),
                                QStringLiteral("vtxnote.sdf")};

// A setting read into a module variable; a value that cannot be read leaves the variable as it was.
void readInto(int &variable, const char *section, const char *key)
{
    // An empty text counts as a missing setting, so the value a global starts with serves as its
    // default.
    const QString text = setting(section, key);
    if (!text.isEmpty())
        variable = settingNumber(text);
}

QDateTime datafileKeyDate(const char *key) { return platform::db::parseDateText(datafileValue(key)); }

// Takes the date from the table's first row. An empty table and a failed read both give an invalid
// QDateTime, so the caller has one case to deal with instead of an exception.
QDateTime weeklyDatafileDate()
{
    try {
        auto rs = core::g_WeeklyDatafile.openRecordset(QStringLiteral("Date"), platform::db::RecordsetType::Table);
        return rs.eof() ? QDateTime() : rs.value(QStringLiteral("Date")).toDateTime();
    } catch (const platform::db::DbError &) {
        return QDateTime();
    }
}

// Whether the datafile still offers a stored default link: a visible row of that type and id; for the
// ticket merchants, a field for that id in their table.
bool webLinkTypeValid(const QString &type, int id)
{
    try {
        if (type == QLatin1String("TICKETS")) {
            auto rs = core::g_WeeklyDatafile.openRecordset(QStringLiteral("Ticket Merchants"),
                                                          platform::db::RecordsetType::Table);
            // Ticket merchants are fields of one table and not rows of link types, so the id is
            // held against the field count. The 0 that the caller falls back to passes for a table
            // of any size.
            return id >= 0 && rs.fieldCount() >= id;
        }
        auto q = core::g_WeeklyDatafile.queryDef(QStringLiteral("GET_WEBLINKS_TOOLTIP_TEXT"));
        q.setParameter(QStringLiteral("LinkType"), type);
        q.setParameter(QStringLiteral("LinkID"), id);
        auto rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
        // No row means the type is gone. A row whose Visible field is null counts as visible; only
        // a stored false hides it.
        return !rs.eof() && (rs.isNull(QStringLiteral("Visible")) || rs.value(QStringLiteral("Visible")).toBool());
    } catch (const platform::db::DbError &) {
        // A datafile that cannot answer keeps the user's choice.
        return true;
    }
}

DisplayFacts currentDisplay()
{
    DisplayFacts facts;
    const QSize screen = platform::screenPixels();
    facts.widthPixels = screen.width();
    facts.heightPixels = screen.height();
    facts.colorDepth = core::g_ColorDepth;
    facts.smallFonts = core::Is_Small_Fonts();
    return facts;
}

} // namespace

// The numbered steps depend on one another: files are worked on before they are opened, settings
// are read before the parts they steer are built, and the window is shown when its layout and list
// are ready.
void frmMain::Form_Load()
{
    // Stays 0 until the last line, so it also covers the alerts and the tip. g_MainLoaded turns 1
    // earlier, before those appear.
    m_LoadComplete = 0;

    // 1. Icon and link colours.
    // A window without an icon of its own (About, Tip of the Day, the countdown) shows the program's.
    QApplication::setWindowIcon(core::Load_Res_Icon(1));
    // Without a splash the window has no icon of its own and shows the program's, set just above.
    if (QWidget *splash = core::splashWindow())
        setWindowIcon(splash->windowIcon());
    core::Read_Link_Colors();

    // 2. Folders.
    core::g_DataPath = setting("Paths", "DataPath");
    core::g_LanguagePath = setting("Paths", "LanguagePath");

    // 3. The workspace; the one step whose failure ends the program.
    try {
        // Created before the repair, the compaction and the opening of the datafiles, so that a
        // failure here ends the start with no file touched by them.
        core::g_Workspace = std::make_unique<platform::db::Workspace>(core::programTitle());
    } catch (const platform::db::DbError &e) {
        MessageBox::show(QLatin1String("An error occurred while trying to load ") + core::g_ProgramTitle +
                             QLatin1String(".") + core::g_CrLf2 + QLatin1String("[") + QString::number(e.number()) +
                             QLatin1String("]  ") + e.description() + core::g_CrLf2 + QLatin1String("Now exiting ") +
                             core::g_ProgramTitle + QLatin1String("."),
                         MessageBox::Critical);
        // The steps below count on the workspace, so the start must not run on past this point.
        platform::endProcess(0);
    }

    // 4, 5. Repair and compaction on request, before anything holds the files.
    if (core::commandLineHas(QStringLiteral("/repair")))
        for (const QString &file : kDatafiles) {
            // Repair comes before compaction for each file, so that the compaction works on a
            // repaired one. With both switches given, the files are compacted a second time by the
            // loop below.
            core::Repair_Datafile(file);
            core::Compact_Datafile(file);
        }
    if (core::commandLineHas(QStringLiteral("/c")))
        for (const QString &file : kDatafiles)
            core::Compact_Datafile(file);

    // 6. The start counter and the periodic maintenance offer. A period of 0 or less never asks, so that
    // the count always advances.
    {
        // A count that is missing or not a number reads as 0, and counting starts afresh.
        const qint64 count = Read_Setting(QStringLiteral("General"), QStringLiteral("MaintCount")).toLongLong();
        const int period = settingNumber(setting("General", "MaintFrequency"));
        // The question is asked only when the maintenance is due, since the second half of the
        // condition is not evaluated otherwise. It stands before Open_Datafiles because compaction
        // needs the files closed.
        if (maintenanceDue(count, period) &&
            MessageBox::show(maintenanceQuestion(), MessageBox::Question, MessageBox::YesNo, core::programTitle(),
                             2) == MessageBox::Yes)
            for (const QString &file : kDatafiles)
                core::Compact_Datafile(file);
        // Written whatever the answer was. After a No the question therefore waits until the count
        // makes it due again, and does not return at each start.
        Write_Setting(QStringLiteral("General"), QStringLiteral("MaintCount"), count + 1);
    }

    // 7. Datafiles, screen measures, pictures.
    core::Open_Datafiles();
    core::Read_System_Metrics();
    core::Load_Main_ImageLists(false);
    // The image lists must be loaded before they are handed to the toolbars, and the toolbar needs
    // its pictures before Build_Main_Toolbar adds the buttons.
    core::Set_ImageList(tbrToolbar, &core::mainImageLists().imlToolbarIcons, 0);
    core::Set_ImageList(tbrXClose, &core::mainImageLists().imlXClose, 0);

    // 8, 9. The datafile's date and the default web-link types. A table they cannot read is said once,
    // as the team list says its own, and the start goes on.
    readDateAndWebLinkTypes();

    // 10. Toolbar.
    Build_Main_Toolbar();

    // 11 to 16. Settings into their module variables.
    readMainSettings();

    // 17. Conference tree and the saved column layout.
    Fill_Conference_Tree();
    // Comes after the tree is filled, since the width of the conference list may be measured from
    // its names, and before the window gets its size.
    Restore_Column_Layout();

    // 18. Size.
    if (core::g_DefaultSize != 0) {
        // g_DefaultSize was read in readMainSettings. With it set, the saved size is not looked
        // at.
        Apply_Default_Size();
    } else {
        const int w = settingNumber(setting("Windows", "MainWidth"));
        const int h = settingNumber(setting("Windows", "MainHeight"));
        // A missing or non-positive width or height leaves the window at the size it has, and so
        // does a pair for which fitToWorkArea returns nothing.
        if (w > 0 && h > 0) {
            if (const auto size = core::fitToWorkArea(w, h))
                platform::resizeWindowTwips(this, size->width(), size->height());
        }
    }

    // 19. Quick Links.
    readInto(core::g_ShowQuickLinks, "Options", "QuickLinks");
    // readMainSettings has already applied the conference list's view, with the Quick Links flag
    // as it was before this setting was read. The menu item and the panel are therefore set again
    // here from the stored value.
    mnuViewSub[3]->setChecked(core::g_ShowQuickLinks == 1);
    mnuViewSub[3]->setEnabled(core::g_ShowConferenceList == 1);
    picQuickLinks->setVisible(core::g_ShowConferenceList == 1 && core::g_ShowQuickLinks == 1);

    // 20. The BCS poll is offered only where the datafile allows it.
    if (datafileValue("ALLOWBCS") == QLatin1String("0") && setting("Options", "DefaultPollsType") == QLatin1String("1"))
        Write_Setting(QStringLiteral("Options"), QStringLiteral("DefaultPollsType"), QStringLiteral("0"));

    // 20, 23 to 25. The menus the datafile decides: BCS, Pollsters, web links, captions.
    Set_Data_Driven_Menus();

    // 21. Layout and placement.
    Size_Main_Form();
    // Follows Size_Main_Form, which may have enlarged a window that was too small; the placing
    // below tests the final outer size.
    placeWindow();

    // 22. Team list.
    core::Compute_Shade_Color();
    // The list is filled while the window is still hidden, so it appears complete. The shade
    // colour is computed first so that the rows can use it.
    Fill_Records(0);
    core::Apply_Display_Font(this, core::g_UseSpecialDisplayFont);

    // 25. Show.
    show();
    core::g_WordVersion = -1;
    core::g_ExcelVersion = -1;
    readInto(core::g_SmartDoubleClick, "Options", "UseSmartDoubleClick");
    readInto(core::g_SmartDoubleClickType, "Options", "SmartDoubleClickType");
    readInto(core::g_GamePlanChannels, "Options", "ESPNGamePlanChannels");
    // A failure here costs the menu's update and nothing else; the remaining settings are still
    // read and the start goes on.
    try {
        core::Enable_Notes_Menu();
    } catch (const platform::db::DbError &) {
    }
    readInto(core::g_DictionaryID, "Language", "DictionaryID");
    readInto(core::g_ThesaurusID, "Language", "ThesaurusID");
    readInto(core::g_WAVFileFormatID, "Options", "WAVFileFormatID");
    output::Set_AddIn_Caption();
    core::Show_Status_Text(QStringLiteral("Ready"));

    // 26. The splash goes; the window counts as loaded.
    if (QWidget *splash = core::splashWindow()) {
        // Deleted at once: a later start must not find a splash that is only waiting to go.
        splash->close();
        delete splash;
    }
    // From here on the view toggles run Size_Main_Form themselves. Set any earlier, they would lay
    // out a window whose settings were still being read.
    core::g_MainLoaded = 1;
    core::Load_Main_ImageLists(true);

    // 27. A running launcher is asked to close through its own channel.
    output::Close_Window_By_Title(core::programTitle() + QLatin1String(" Readyrun"));

    // 28 to 32. Alerts, countdown and the tip.
    showStartupAlerts();
    // These follow the splash's removal, so that no message box has to compete with it, and each
    // decides from the settings whether it has anything to show.
    showCountdownAtStart();
    showNewerDatafileAlert();
    showNewVersionAlert();
    showTipOfTheDay();

    // 33.
    platform::setMousePointer(platform::MousePointer::Default);
    m_LoadComplete = 1;
}

void frmMain::readDateAndWebLinkTypes()
{
    // Held to the end of the method, so one scope covers the date and the link types that follow.
    frames::ReadScope reads(this);
    // 8. The datafile's date.
    try {
        // A failure is caught here and not passed on, so the web-link types are still read after
        // it.
        core::Read_Datafile_Date();
    } catch (const platform::db::DbError &) {
    }

    // 9. Default web-link types; one the datafile no longer offers falls back to the datafile's own.
    readInto(core::g_TeamWebLinksType, "Internet", "DefaultTeamWebLinksType");
    // The replacement is written back, so the next start finds a type the datafile offers. A reset
    // value that is not a number becomes 0 through toInt.
    if (!webLinkTypeValid(QStringLiteral("TEAM"), core::g_TeamWebLinksType)) {
        core::g_TeamWebLinksType = datafileValue("RESETWEBLINKSIDTEAM").toInt();
        Write_Setting(QStringLiteral("Internet"), QStringLiteral("DefaultTeamWebLinksType"), core::g_TeamWebLinksType);
    }
    readInto(core::g_WeatherWebLinksType, "Internet", "DefaultWeatherWebLinksType");
    if (!webLinkTypeValid(QStringLiteral("WEATHER"), core::g_WeatherWebLinksType)) {
        core::g_WeatherWebLinksType = datafileValue("RESETWEBLINKSIDWEATHER").toInt();
        Write_Setting(QStringLiteral("Internet"), QStringLiteral("DefaultWeatherWebLinksType"),
                      core::g_WeatherWebLinksType);
    }
    readInto(core::g_TicketsWebLinksType, "Internet", "DefaultTicketsWebLinksType");
    if (!webLinkTypeValid(QStringLiteral("TICKETS"), core::g_TicketsWebLinksType)) {
        // Ticket links have no reset value read from the datafile, so they go back to 0.
        core::g_TicketsWebLinksType = 0;
        Write_Setting(QStringLiteral("Internet"), QStringLiteral("DefaultTicketsWebLinksType"), 0);
    }
    // Taken as stored: the news type is not checked against the datafile as the three before it
    // are.
    readInto(core::g_NewsWebLinkType, "Internet", "DefaultNewsWebLinkType");
}

// Needs the toolbar's buttons to exist, because some settings press them straight away. A setting
// that is missing keeps its global's starting value wherever readInto is used; the ones read
// through setting() directly have their own rules.
void frmMain::readMainSettings()
{
    // 11. Custom conference.
    readInto(core::g_CustomConferenceID, "Conferences", "CustomConferenceID");
    // Assigned directly, so an empty setting clears the list of teams, where readInto would have
    // left the old value.
    core::g_CustomConferenceTeams = setting("Conferences", "Custom");

    // 12.
    readInto(core::g_DivisionIndicators, "Options", "DivisionIndicators");
    readInto(core::g_ConferencesCollapsed, "Conferences", "Collapsed");
    readInto(core::g_CenterOnScreen, "Options", "CenterOnScreen");
    readInto(core::g_DefaultSize, "Options", "DefaultSize");
    readInto(core::g_LoadTabsOnDemand, "Options", "LoadTeamPropertiesTabsOnDemand");
    readInto(core::g_StatsPerGame, "Options", "StatsPerGame");
    readInto(core::g_TrayNextGame, "Options", "FavoriteTeamsNextGameInSystemTray");
    // Turned into -1 or 0 whatever number is stored: a 1 or a 7 both become -1. An ordinary
    // readInto would keep the 7, and a comparison with -1 would fail.
    core::g_ShowGridlines = settingNumber(setting("Options", "ShowGridlines")) != 0 ? -1 : 0;
    readInto(core::g_SortIndicatorArrowsAlways, "Options", "SortIndicatorArrowsAlways");
    readInto(core::g_ShadeSortedColumn, "Options", "ShadeSortedColumn");
    readInto(core::g_ShowTeamRankings, "Options", "ShowTeamRankings");
    readInto(core::g_TimeZoneID, "Options", "TimeZoneID");
    core::g_ShowMyTimes = settingNumber(setting("Options", "ShowMyTimes")) != 0 ? -1 : 0;
    readInto(core::g_TeamIcons, "Options", "TeamIcons");
    readInto(core::g_AllConferencesSmallIcons, "Options", "AllConferencesSmallIcons");
    readInto(core::g_NationalRank, "Options", "NationalRank");
    tbrToolbar->buttons().item(QStringLiteral("per-game")).setPressed(core::g_StatsPerGame != 0);
    tbrToolbar->buttons().item(QStringLiteral("nationalrank")).setPressed(core::g_NationalRank != 0);

    // 13. Ranks sort best first; points and yards for sort highest first.
    platform::ColumnHeaders headers = lsvMain->columnHeaders();
    // Columns 9 and 11 sort ascending in either mode, while 8 and 10 follow the national rank
    // switch. With ranks off, columns 8 to 11 get DESC, ASC, DESC, ASC; with ranks on, ASC for the
    // four of them.
    for (int i = 8; i <= 11; ++i)
        headers.item(i).setTag(core::g_NationalRank != 0 || i == 9 || i == 11 ? QStringLiteral("ASC|ASC")
                                                                             : QStringLiteral("DESC|DESC"));

    // 14. View flags, each applied at once.
    readInto(core::g_HomeGamesInUpperCase, "Options", "HomeGamesInUpperCase");
    readInto(core::g_ShowToolbar, "Options", "Toolbar");
    // Each view is applied right after its flag is read. As long as g_MainLoaded is not 1 this
    // sets the visibility and the menu's check mark and writes the setting back, but leaves the
    // layout to Form_Load.
    Apply_Toolbar_View();
    readInto(core::g_ShowStatusBar, "Options", "StatusBar");
    Apply_Status_Bar_View();
    readInto(core::g_ShowConferenceList, "Options", "TreeView");
    Apply_Conference_List_View();
    readInto(core::g_StatusBarQuickHelp, "Options", "StatusBarQuickHelp");
    // Shown unless the setting is exactly "0", so a settings file without this entry shows the
    // date.
    m_panel2->setVisible(setting("Options", "StatusBarDatafileDate") != QLatin1String("0"));

    // 15. Statistics mode and highlights.
    readInto(core::g_StatisticsMode, "Options", "StatisticsMode");
    tbrToolbar->buttons()
        .item(core::g_StatisticsMode != 0 ? QStringLiteral("overallstats") : QStringLiteral("conferencestats"))
        .setPressed(true);
    // National ranks are offered only where they act: overall figures per game.
    Enable_National_Rank_Commands();
    readInto(core::g_SortMethod, "Options", "SortMethod");
    readInto(core::g_FavoriteTeamID, "Options", "FavoriteTeam");
    readInto(core::g_HighlightFavoriteTeam, "Options", "HighlightFavoriteTeam");
    readInto(core::g_HighlightFavoriteConference, "Options", "HighlightFavoriteConference");
    readInto(core::g_HighlightUseBold, "Options", "HighlightUseBold");
    {
        // An empty text or -1 leaves the highlight colour as it was. The number is read as 64 bits
        // and then narrowed, because a colour may be written unsigned: 4278190335 becomes
        // -16776961, the same 32 bits, where toInt would fail and give 0.
        const QString colour = setting("Options", "HighlightColor");
        if (!colour.isEmpty() && colour != QLatin1String("-1"))
            core::g_HighlightColor = static_cast<qint32>(colour.toLongLong());
    }

    // 16. Start conference.
    readInto(core::g_StartupConferenceID, "Conferences", "Startup");
    // Set before the conference tree and the team list are filled, as both come later in Form_Load
    // and should start from this conference.
    core::g_CurrentConferenceID = core::g_StartupConferenceID;
}

// Either centres the window or puts it where it was saved. It runs before show(), and in both
// cases asks through placeAgainWhenShown for the placing to be looked at again once the window is
// up.
void frmMain::placeWindow()
{
    if (core::g_CenterOnScreen != 0) {
        core::Center_In_Work_Area(this);
        core::placeAgainWhenShown(this, true);
        return;
    }
    // Any number a settings file holds: the sums must not overflow.
    const qint64 xs = settingNumber(setting("Windows", "MainXPos"));
    const qint64 ys = settingNumber(setting("Windows", "MainYPos"));
    const int areaW = core::Get_Work_Area_Width();
    const int areaH = core::Get_Work_Area_Height();
    const int w = outerWidthTwips();
    const int h = outerHeightTwips();
    // The saved place is used only if the whole window fits the work area there; otherwise both
    // coordinates are dropped and the window is centred. In an area 20000 twips wide, a window of
    // 12000 saved at 9000 would end at 21000, so it goes to 4000. One that ends exactly on the
    // edge stays. The max keeps the corner of an oversized window inside.
    if (xs + w > areaW || xs < 0 || ys + h > areaH || ys < 0)
        platform::moveWindowTwips(this, std::max(0, (areaW - w) / 2), std::max(0, (areaH - h) / 2));
    else
        platform::moveWindowTwips(this, int(xs), int(ys), true);
    core::placeAgainWhenShown(this, false);
}

void frmMain::showStartupAlerts()
{
    // An alert is on only for exactly "1"; a missing setting counts as off.
    const auto alertOn = [](const char *key) { return setting("Alerts", key) == QLatin1String("1"); };

    // The setting is tested first, so the display is not measured for an alert that is switched
    // off.
    if (alertOn("SysRecommendations") && displayNeedsAdvice(currentDisplay()))
        Show_Display_Recommendations();

    if (alertOn("PreSeasonData")) {
        const auto answer = MessageBox::show(preSeasonReminder(datafileValue("TOLVARURL")), MessageBox::Information,
                                             MessageBox::YesNo,
                                             QLatin1String("Welcome to ") + core::g_ProgramTitle);
        // No switches the reminder off for later starts; Yes leaves the setting alone, so it comes
        // again.
        if (answer == MessageBox::No)
            Write_Setting(QStringLiteral("Alerts"), QStringLiteral("PreSeasonData"), QStringLiteral("0"));
    }

    // The key must be spelled the same here and in the write below. If just one of them were
    // changed, a No would be stored under another name and the question would return at each
    // start.
    if (alertOn("TimeZoneDateTimeVerfication")) {
        const auto answer = MessageBox::show(clockCheck(QDateTime::currentDateTime(), core::Get_Time_Zone_Name(0, 0, -1)),
                                             MessageBox::Information, MessageBox::YesNo,
                                             QStringLiteral("Clock and Time Zone Settings Verification"), 2);
        if (answer == MessageBox::No)
            Write_Setting(QStringLiteral("Alerts"), QStringLiteral("TimeZoneDateTimeVerfication"),
                          QStringLiteral("0"));
    }
}

void frmMain::showCountdownAtStart()
{
    readInto(core::g_CountdownAtStartup, "Options", "CountdownAtStartup");
    // Also called when the countdown is off: with no window to close, that only releases the
    // toolbar button and clears the menu item.
    setCountdownShown(core::g_CountdownAtStartup == 1);
}

void frmMain::showNewerDatafileAlert()
{
    if (setting("Alerts", "NewDatafile") != QLatin1String("1"))
        return;
    // Taken once, so the test and the wording of the message rest on the same moment even if
    // midnight passes between them.
    const QDateTime now = QDateTime::currentDateTime();
    if (!newerDatafileDue(weeklyDatafileDate(), datafileKeyDate("DATELASTDATAFILE"),
                          datafileKeyDate("DATEFIRSTDATAFILE"), datafileKeyDate("DATEDATAFILEBREAKSTART"), now))
        return;
    const auto answer = MessageBox::show(newerDatafileAlert(now.date(), datafileValue("TOLVARURL")),
                                         MessageBox::Information, MessageBox::YesNo,
                                         QStringLiteral("Newer Weekly Statistics Datafile Available"));
    // Both answers are written: Yes keeps the alert on for the next start, No turns it off until
    // the setting is changed.
    Write_Setting(QStringLiteral("Alerts"), QStringLiteral("NewDatafile"),
                  answer == MessageBox::Yes ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmMain::showNewVersionAlert()
{
    // Returns before the datafile's date is looked up, so a switched-off alert costs no read. The
    // rest follows the same pattern as the datafile alert above.
    if (setting("Alerts", "NewVersion") != QLatin1String("1"))
        return;
    const QDateTime now = QDateTime::currentDateTime();
    if (!newVersionDue(datafileKeyDate("DATENEWVERSIONDUE"), now))
        return;
    const auto answer = MessageBox::show(newVersionAlert(now.date(), datafileValue("TOLVARURL")),
                                         MessageBox::Information, MessageBox::YesNo,
                                         QStringLiteral("New Version Available"));
    Write_Setting(QStringLiteral("Alerts"), QStringLiteral("NewVersion"),
                  answer == MessageBox::Yes ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmMain::showTipOfTheDay()
{
    // The /t switch shows the tip even when the setting is off; neither is needed if the other
    // holds.
    if (setting("Options", "TipoftheDay") != QLatin1String("1") && !core::commandLineHas(QStringLiteral("/t")))
        return;
    QWidget *tip = core::createWindow(QStringLiteral("frmTipoftheDay"));
    if (!tip)
        return;
    if (auto *welcome = tip->findChild<QLabel *>(QStringLiteral("lblWelcome")))
        welcome->setText(QLatin1String("Welcome to ") + core::programTitle());
    // A modal dialog has been closed by the time showModal returns, while show() returns at once
    // with the window still open. The visibility test below relies on this difference.
    if (auto *dialog = qobject_cast<QDialog *>(tip))
        platform::showModal(dialog);
    else
        tip->show();
    // Frees a tip that is already closed. One still on the screen must not be deleted here, or it
    // would vanish as soon as it appeared.
    if (!tip->isVisible())
        tip->deleteLater();
}

// Sets the tree's font first, whatever the user then answers, and asks two separate questions:
// whether to keep this advice, and whether to leave for the display settings now.
void frmMain::Show_Display_Recommendations()
{
    const DisplayFacts facts = currentDisplay();
    // The conference tree's font follows the screen size.
    QFont font = tvMain->font();
    // Both measures must reach the limit: 1024 by 768 gets the 8-point font, while 1280 by 720
    // falls short in height and gets the 7-point one.
    if (facts.widthPixels >= 1024 && facts.heightPixels >= 768) {
        font.setFamily(core::g_UseSpecialDisplayFont == 1 ? QStringLiteral("Tahoma") : QStringLiteral("MS Sans Serif"));
        font.setPointSize(8);
    } else {
        font.setFamily(QStringLiteral("Small Fonts"));
        font.setPointSize(7);
    }
    tvMain->setFont(font);

    // No stops the advice for later starts and display changes, as both test this setting. The
    // second question is asked all the same.
    if (MessageBox::show(displayRecommendations(facts), MessageBox::Question, MessageBox::YesNo,
                         QStringLiteral("Display Properties Change Recommended")) == MessageBox::No)
        Write_Setting(QStringLiteral("Alerts"), QStringLiteral("SysRecommendations"), QStringLiteral("0"));

    if (MessageBox::show(QLatin1String("Would you now like to exit ") + core::programTitle() +
                             QLatin1String(" and jump to the Display Properties screen to make these recommended "
                                           "changes?"),
                         MessageBox::Question, MessageBox::YesNo, core::programTitle(), 2) == MessageBox::Yes) {
        // The control panel is started first, because nothing after endProcess would run.
        output::Run_Control_Panel(13);
        platform::endProcess(0);
    }
}

void frmMain::displayChanged()
{
    // Lets events that are already waiting be handled before the screen is measured, so that the
    // figures belong to the new display. The second call does the same before a message box blocks
    // this method.
    QApplication::processEvents();
    core::Read_System_Metrics();
    if (setting("Alerts", "SysRecommendations") == QLatin1String("1") && displayNeedsAdvice(currentDisplay())) {
        QApplication::processEvents();
        Show_Display_Recommendations();
    }
}

void frmMain::workAreaChanged()
{
    core::Read_System_Metrics();
    // Sizing comes before centring, since the centre depends on the size. A window with neither
    // option set keeps its own size and place when the work area changes.
    if (core::g_DefaultSize == 1)
        Apply_Default_Size();
    if (core::g_CenterOnScreen == 1)
        core::Center_In_Work_Area(this);
}

void frmMain::systemColorsChanged() { core::Compute_Shade_Color(); }

} // namespace vtx::mainwindow
