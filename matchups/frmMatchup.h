#pragma once
// The head-to-head matchup: two teams side by side for one game, with the banner, the betting line, the
// last meeting, the final score of a played game and the weighted prediction. Everything is filled once
// at load from g_MatchupTeamID, g_MatchupOpponentID, g_MatchupGameDate and g_HypotheticalMatchup.

#include "frames/ListWindow.h"
#include "frames/WebLinkToolbar.h"
#include "matchups/MatchupLogic.h"
#include "platform/ui/ImageList.h"

#include <QDateTime>
#include <QDialog>
#include <QVariantMap>

#include <array>
#include <map>

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace vtx::platform {
class ToolBar;
class ToolButton;
} // namespace vtx::platform

namespace vtx::matchups {

// A white column box that prints the final score large and faint behind the statistics.
class ScoreBox : public QWidget {
public:
    explicit ScoreBox(QWidget *parent);
    void setScore(const QString &points, const QString &overtimeLine);
    QString points() const { return m_points; }
    QString overtimeLine() const { return m_overtime; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_points, m_overtime;
};

// The oval drawn round the winner's name.
class OvalShape : public QWidget {
public:
    explicit OvalShape(QWidget *parent);
    void setBorderColor(const QColor &colour);
    QColor borderColor() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

// A window of its own toolbars on the frame: the frame runs its load and close, the window builds its
// controls and fills them.
class frmMatchup : public frames::ListWindow {
    Q_OBJECT
public:
    explicit frmMatchup(QWidget *parent = nullptr);
    ~frmMatchup() override;

    // Banner
    QWidget *picBanner = nullptr;
    QLabel *lblSchoolNames = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *lblTime = nullptr;
    QLabel *lblSurface = nullptr;
    platform::ToolBar *tbrTV = nullptr;
    platform::ToolBar *tbrRadio = nullptr;
    platform::ToolBar *tbrTools = nullptr;
    // Columns
    std::array<QLabel *, 2> picTeamIcon{};
    std::array<QLabel *, 2> lblHeaderBG{};
    std::array<QLabel *, 2> lblHeader{};
    OvalShape *shpCircleWinner = nullptr;
    std::array<ScoreBox *, 2> pic3D{};
    // The value labels of each column by their index (lblTeam1 left, lblTeam2 right).
    std::array<std::map<int, QLabel *>, 2> lblTeam;
    std::array<QLabel *, 2> picPrediction{};
    std::map<int, QLabel *> lblAxis;
    QLabel *lblRatingDescription = nullptr;
    QLabel *lblDisclaim3 = nullptr;
    QWidget *picSurety = nullptr;
    QSlider *sliSurety = nullptr;
    // Right panel
    QLabel *lblWinnerFootnote = nullptr;
    std::array<QPushButton *, 3> cmdButton{};
    std::array<QGroupBox *, 2> fraLine{};
    QLabel *lblLine = nullptr;
    QLabel *picVegasTeamIconWinner = nullptr;
    QLabel *lblVegasLine = nullptr;
    QLabel *lblOverUnder = nullptr;
    QLabel *lblVegasOverUnder = nullptr;
    QLabel *lblEffectiveScoreLbl = nullptr;
    std::array<QLabel *, 2> lblEffectiveScore{};
    platform::ToolBar *tbrOdds = nullptr;
    QLabel *lblProbability = nullptr;
    QLabel *picTeamIconWinner = nullptr;
    QLabel *lblVarsitexPctg = nullptr;
    QLabel *lblInjuriesLbl = nullptr;
    platform::ToolBar *tbrInjuries = nullptr;
    // Links
    std::array<frames::WebLinkToolbar *, 5> tbrURL{};
    std::array<platform::ToolBar *, 1> tbrDial{};
    std::array<platform::ToolBar *, 2> tbrAudio{};
    std::array<platform::ToolBar *, 2> tbrTeamLine{};
    std::array<QLabel *, 3> lblLastMeeting{};
    QLabel *lblFootnote = nullptr;
    QLabel *picPrint = nullptr; // the window's picture that print and preview take
    platform::ImageList imlChecks;

    // Fields kept while the window is open.
    QString m_LeftTeamName, m_RightTeamName;
    QString m_SiteWord; // "at" or "vs."
    QString m_SiteCode; // "H", "A", "N" or "" without a game row
    float m_LeftPoints = 0;
    float m_RightPoints = 0;
    Prediction m_Prediction;
    QString m_Favorite; // the betting favourite: a team name, "YY" even, "" no line

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override;
    void Save_Settings() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Kind { Scheduled, HypotheticalWithDate, HypotheticalNoDate };

    void buildControls();
    void buildColumn(int column);
    QLabel *valueLabel(int column, int index, int left, int top, int width, Qt::Alignment align);
    // Load steps
    void Read_Rows();
    void Place_Teams();
    void Fill_Headers();
    void Fill_Banner();
    void Fill_TV_Radio();
    void Fill_Date_Time();
    void Fill_Links();
    void Fill_Footnotes();
    // Comparison and prediction
    void Fill_Comparison();
    void Fill_Location_Records();
    void Fill_Common_Opponents();
    void Fill_Favorite_Underdog();
    void Fill_Prediction();
    void highlight(int column, const std::vector<int> &labels);
    void award(Side side, float points, const std::vector<int> &labels);
    // Line, last meeting and final score
    void Fill_Vegas();
    void Reset_Effective_Score();
    void Fill_Last_Meeting();
    void Fill_Final_Score();
    // Actions
    void toolsClick(const platform::ToolButton &button);
    void Print_Window(int preview);
    void mapClick();
    void mapDropDown(const platform::ToolButton &button);
    void refreshMapToolTip();
    // The game this window shows, put back into the matchup variables before an action uses them.
    void restoreGame();
    void calendarClick();
public:
    // The default file name of the game as a calendar event: the plain team names and the date.
    QString calendarFileName() const;

private:
    void openTag(const QString &address);
    void teamLineClick(int column);

    Kind m_Kind = Kind::Scheduled;
    int m_Team1 = 0, m_Team2 = 0;
    int m_HypotheticalSite = 0;
    QString m_GameDate;
    std::array<QVariantMap, 2> m_Records; // by team 1 and team 2
    QVariantMap m_Game;                   // team 1's row of the game; empty when none
    bool m_Team1Left = true;
    std::array<int, 2> m_ColumnId{}; // team ids by column
    std::array<QVariantMap, 2> m_ColumnRecords;
    int m_AutoSpeak = 0;
    QString m_Caption = QStringLiteral("Head-to-Head Matchup");
};

} // namespace vtx::matchups
