#pragma once
// The program's module-level variables, grouped by the module that owns them. Windows receive their
// parameters through these, set by the caller just before a show.

#include <QDateTime>
#include <QString>

#include <memory>

class QTextEdit;

namespace vtx::platform::db {
class Database;
class Workspace;
} // namespace vtx::platform::db

namespace vtx::core {

// Each module adds its own block below, under a comment naming the module.

// Start-up and exit (modGlobal): set by Main, read by every window.
inline QString g_CrLf2;              // the paragraph break of every message box
inline QString g_Quote;              // the double-quote character
inline QString g_SoundsDir;          // the program folder's Sounds folder
inline QString g_ProgramTitle;       // "Varsitex Football 2008"
inline QString g_ProgramVersionTitle; // g_ProgramTitle and the minor-version letter, if any
inline int g_SeasonYear = 0;
inline int g_SettingsYear = 0;
inline int g_PreviousSeasonYear = 0;
inline int g_NextSeasonYear = 0;
inline QString g_NextSeasonYY;        // "08": part of the import file names
inline QString g_SeasonLabel;         // "2007-08"
inline QString g_PreviousSeasonLabel; // "2006-07"
inline QString g_NextSeasonLabel;     // "2008-09"
inline int g_RefillInProgress = 0; // -1 while the team list is refilled after a weekly import
inline QString g_ImportPath;          // Paths\ImportPath; empty while the setting does not exist
inline QString g_ExportPath;          // Paths\ExportPath; empty while the setting does not exist
inline QString g_WindowsDir;
inline QString g_SystemDir;
inline QString g_TempDir;
inline QString g_MyDocumentsDir;
inline int g_ColorDepth = 32;         // bits per pixel; 4 with "/16"
inline QString g_SystemFilesDir;      // the program folder's System folder (picture strips)
inline int g_UseSpecialDisplayFont = 0;
inline int g_UseSoundEffects = 0;     // 1 when sounds are on
// The switches of the sound events: 1 on; 0 and -1 (never written) off.
inline int g_SoundStartup = 0;
inline int g_SoundColumnSort = 0;
inline int g_SoundOptionButtonSelect = 0;
inline int g_SoundCheckBoxCheck = 0;
inline int g_SoundType = 0;
inline int g_SoundButtonPush = 0;
inline int g_SoundKickoffAnnounce = 0;
inline int g_SoundNavigate = 0;
inline int g_SoundWindowOpen = 0;
inline int g_SoundWindowClose = 0;
inline int g_SoundDropdownOpen = 0;
inline int g_SoundDropdownClose = 0;
inline QDateTime g_LastSystemDate;    // the real date the day-turnover timer saw last
inline int g_StartupConferenceID = 0;
// Read by the main window's load routine and saved back by Exit_Program.
inline int g_StatsPerGame = 0;
inline int g_NationalRank = 0;
inline int g_CountdownAtStartup = 0;

// Datafiles (modGlobal): open from the main window's load until the program ends.
extern std::unique_ptr<platform::db::Workspace> g_Workspace;
extern platform::db::Database g_HistoricDatafile; // vtxmain.sdf
extern platform::db::Database g_WeeklyDatafile;   // zezidudu.sdf
inline QString g_DataPath;                        // the datafile folder, Paths\DataPath
inline QString g_DatafileDate;                    // the weekly datafile's date, "mmmm d, yyyy"
inline QString g_StatsDate;                       // DATENCAASTATS, "mmmm d, yyyy"

// Window placement and screen metrics (modGlobal): twips, filled by Read_System_Metrics.
inline int g_BorderX = 30;
inline int g_BorderY = 30;
inline int g_Border2X = 60;
inline int g_Border2Y = 60;
inline int g_CaptionHeight = 0;
inline int g_MenuHeight = 0;
inline int g_VScrollWidth = 0;

// Game times and the program date.
inline int g_ShowMyTimes = 0;  // -1 shows kick-offs in the user's zone, 0 in US Eastern time
inline QDateTime g_VarsitexDate; // the program date, a wall-clock value on the user's clock

// The selected game, set by the windows before they ask about it or open the matchup window.
inline int g_MatchupTeamID = 0;
inline int g_MatchupOpponentID = 0;
inline QString g_MatchupGameDate; // Eastern "m/d/yyyy h:mm AM/PM"; "" no game; "0" a game with a box score
inline int g_FavoriteTeamID = 0; // Options\FavoriteTeam, read by the main window

// Status bar, progress, sounds and the shared window openers (modGlobal).
inline int g_StatusBarQuickHelp = 0;     // Options\StatusBarQuickHelp: 1 shows help texts in status panel 1
inline int g_ShowStatusBar = 0;          // Options\StatusBar: 1 while the status bar and its progress bar show
inline int g_ProgressShown = 0;          // 1 while the progress bar is placed and visible
inline int g_HypotheticalMatchup = 0;    // 1 when the matchup to show comes from the hypothetical-matchup window
inline int g_PropertiesTeamID = 0;       // the team frmTeamProperties shows
inline int g_ReloadPropertiesTeamID = 0; // the team frmTeamProperties reopens for; 0 when it closed for good
inline int g_LoadTabsOnDemand = 0;       // Options\LoadTeamPropertiesTabsOnDemand
inline int g_ViewerIconID = 0;           // icon resource of the document viewer frmBoxScore
inline int g_ViewerDocKind = 0;          // 0 rich text in its own fonts, 1 lyrics, 2 box score
inline QTextEdit *g_FindTarget = nullptr; // the rich-text box frmFind searches

// List views, toolbars, picture strips and links (modGlobal). Colours are 0x00BBGGRR, or 0x80000000 plus
// a desktop colour index.
inline qint32 g_SortedColumnShade = 0x00F7F7F7;        // the band behind the sorted column
inline int g_ShadeSortedColumn = 1;                    // Options\ShadeSortedColumn: 1 shades the sorted column
inline int g_SortIndicatorArrowsAlways = 0;            // Options\SortIndicatorArrowsAlways: 1 arrows in any width
inline int g_ShowGridlines = 0;                        // Options\ShowGridlines: -1 grid lines on
inline int g_HighlightFavoriteTeam = 1;                // Options\HighlightFavoriteTeam
inline int g_HighlightUseBold = 1;                     // Options\HighlightUseBold
inline qint32 g_HighlightColor = qint32(0x8000000Du);  // Options\HighlightColor, the desktop's highlight colour
inline qint32 g_LinkColor = qint32(0x8000000Du);       // hyperlink labels
inline qint32 g_LinkHoverColor = qint32(0x8000000Du);  // a hyperlink label under the mouse
inline int g_HandCursorOn = 0;                         // the last state Set_Hand_Cursor applied, any window

// Main window (frmMain): read by its load routine from the settings, used by the windows that follow.
inline int g_MainLoaded = 0;            // 1 once the main window is shown and its menus are built
inline int g_ShowToolbar = 1;           // Options\Toolbar
inline int g_ShowConferenceList = 1;    // Options\TreeView
inline int g_ShowQuickLinks = 1;        // Options\QuickLinks
inline int g_CenterOnScreen = 1;        // Options\CenterOnScreen
inline int g_DefaultSize = 1;           // Options\DefaultSize
inline int g_TeamWebLinksType = 9;      // Internet\DefaultTeamWebLinksType
inline int g_WeatherWebLinksType = 0;   // Internet\DefaultWeatherWebLinksType
inline int g_TicketsWebLinksType = 0;   // Internet\DefaultTicketsWebLinksType
inline int g_NewsWebLinkType = 1;       // Internet\DefaultNewsWebLinkType
inline int g_CustomConferenceID = 0;    // Conferences\CustomConferenceID
inline QString g_CustomConferenceTeams; // Conferences\Custom, team ids
inline int g_CurrentConferenceID = 0;   // the conference the team list shows
inline int g_DivisionIndicators = 1;
inline int g_ConferencesCollapsed = 0;
inline int g_TrayNextGame = 1;
inline int g_HighlightFavoriteConference = 1;
inline int g_ShowTeamRankings = 1;
inline int g_TimeZoneID = 60;
inline int g_TeamIcons = 1;
inline int g_AllConferencesSmallIcons = 1;
inline int g_HomeGamesInUpperCase = 1;
inline int g_StatisticsMode = 1;        // non-zero: overall statistics, 0 conference statistics
inline int g_SortMethod = 3;            // the team list's sort column less one
inline int g_SmartDoubleClick = 1;
inline int g_SmartDoubleClickType = 0;
inline int g_GamePlanChannels = 0;
inline int g_DictionaryID = 1;
inline int g_ThesaurusID = 100;
inline int g_WAVFileFormatID = 20;
inline int g_WordVersion = -1;          // -1: not asked yet
inline int g_ExcelVersion = -1;
inline QString g_LanguagePath;          // Paths\LanguagePath

// Conference tree, pickers, custom conference and the team list (modGlobal); the settings they mirror
// are in the main window's block above.
inline QString g_CurrentConferenceName;      // the current conference's "Medium Name"
inline int g_CurrentTeamID = 0;              // the selected row of the team list
inline int g_NextOpponentID = 0;             // its next opponent; 0 none or not Division I-A
inline int g_TicketsTeamID = 0;
inline int g_WebLinksTeamID = 0;
inline int g_LeftColumnTeamID = 0;           // side-by-side statistics
inline int g_RightColumnTeamID = 0;
inline QString g_HistoricMatchupPair;        // "<opponent>|<team>||" for the historic results of a pair

// Menus, request timer and the windows they open (frmMain's menus; the windows read these in their load).
inline int g_PopupRequest = -1;          // the request timPopupFire serves
inline int g_VsConferencesTeamID = 0;    // frmTeamVsConferences
inline int g_WeatherTeamID = 0;          // the weather popup's team
inline QString g_HeadlinesURL;           // the news headlines address; nothing reads it yet
inline int g_StatMonsterHistoric = 0;    // 1: the Stat Monster windows in historic mode
inline int g_CoachesAlumniMode = 0;      // frmCoaches: 0 all head coaches
inline int g_BowlsDefunctMode = 0;       // frmBowls: 1 defunct bowls
inline int g_SelectedBowlID = 0;
inline QString g_FilterTeamName;         // one school for the filtered windows; "" all
inline int g_AllAmericansType = 0;       // frmAllAmericans: 0 consensus, 1 academic
inline int g_HOFFromTeam = 0;            // frmHallofFame: -1 one-team mode
inline int g_NFLHOFFromTeam = 0;         // frmNFLHallofFame: -1 one-team mode
inline int g_PollstersPollID = 0;        // frmPollsters
inline int g_PollstersYear = 0;
inline int g_BCSYear = 0;                // frmBCS: 0 the current season
inline int g_YearThatWasYear = 0;        // frmTheYearThatWas: 0 the newest season
inline int g_SelectedAwardID = 0;        // frmAwards
inline int g_SelectedAwardYear = 0;
inline int g_OptionsTab = 0;             // the tab frmOptions opens on

} // namespace vtx::core
