#pragma once
// The shared routines that open the windows other windows ask for: the head-to-head matchup, Team
// Properties, box scores, the documents the datafile carries, and Find. The windows are opened by name
// through the window registry and shown through the one modal show; an opener whose window is not
// registered does nothing.

#include <QString>

#include <functional>

class QTextEdit;

namespace vtx::core {

// Switches the main window's request timer off, so that a pending request cannot open a second window.
void Stop_Popup_Timer();

// frmMatchup for g_MatchupTeamID, g_MatchupOpponentID and g_MatchupGameDate, under the hourglass; a pair
// without two teams is refused with a word.
void Show_Matchup();
// frmTeamProperties for g_PropertiesTeamID; the hourglass, or with tabs filled in the background
// (g_LoadTabsOnDemand 0) the arrow with hourglass.
void Show_Team_Properties();

// The selected game's box score: in the browser when the datafile key SHOWBOXSCOREHTML is "1", else in
// the document viewer.
void Show_Box_Score();
// Opens the "Box Score" address of the selected game (GET_GAME_BOX_SCORE) in the browser, or says that
// there is none. Datafile failures are thrown as platform::db::DbError for the caller to skip.
void Show_Box_Score_Web();

// The documents of the datafile's key/value table in the viewer frmBoxScore.
void Show_Notes();
void Show_Whats_New();
void Show_Ratings_Description();
void Show_NFL_Former_Names();
// Any document of the key/value table in the viewer, with its caption and icon.
void Show_Datafile_Document(const QString &caption, const QString &key, int iconId);

// The document viewer frmBoxScore with a caption, a footnote and a plain or rich text, modally (the caller
// sets g_ViewerIconID and g_ViewerDocKind). Nothing when the viewer is not there.
void Show_Document_Viewer(const QString &caption, const QString &footnote, const QString &text, bool isRtf);

// Enables the notes item (5) of the Data menu's mnuDataSubGlance exactly when VARSITEXNOTES is not empty.
void Enable_Notes_Menu();

// frmFind over the box; a search text given (not null) goes into its txtFind.
void Show_Find(QTextEdit *box, const QString &searchText = QString());

// The named window, made now and shown modally; nothing when no window of that name is registered.
// The callers set the module variables the window reads in its load routine before they ask.
void Show_Window(const QString &name);
// Opens a web or mail address through the browser routine the output library installed.
void openInBrowser(const QString &address);

// Routines of the output library that the openers hand over to; it installs them when the program
// starts. Until then these steps do nothing.
void setBoxScoreViewer(std::function<void()> showBoxScoreViewer);     // Show_Box_Score_Viewer
void setBrowserLauncher(std::function<void(const QString &)> launch); // Launch_Browser

} // namespace vtx::core
