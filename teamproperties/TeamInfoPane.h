#pragma once
// The Team Info tab of Team Properties: a read-only sheet of the team as it enters the season (names,
// colours, all-time record), its last completed season (records, bowl, final polls, computer rankings),
// returning players, the coaching staff and the stadium, with links to the bowl, the records against the
// conferences, the assistant coaches and the team's offensive statistics.

#include "frames/ListPane.h"

#include <QVariant>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace vtx::frames {
class WebLinkToolbar;
}

namespace vtx::teamproperties {

class frmTeamProperties;

// A record's share of games won, ties as halves, in "#.000" (".000" without games).
QString gamesPercentage(const QVariant &wins, const QVariant &losses, const QVariant &ties);
// "n season(s)" for n of 1 or more, else `firstText`.
QString tenureText(const QVariant &seasons, const QString &firstText);
// The average of the computer ranks present (a system without a rank is left out); "--" with none.
QString averageComputerRank(const std::vector<QVariant> &ranks);

class TeamInfoPane : public frames::ListPane {
    Q_OBJECT
public:
    TeamInfoPane(frmTeamProperties *window, QWidget *host);

    void Fill_Pane() override { Fill_Team_Info(); }
    void Fill_Team_Info();

    // ---- the sheet ----
    std::array<QGroupBox *, 4> fraTeamDyna{};
    QGroupBox *fraLettermen = nullptr; // fra3D(14)
    std::array<QLabel *, 2> lblConference{}, lblNickname{}, lblSchoolColors{}, lblFirstYearofFootball{},
        lblAllTimeRecord{};
    QPushButton *cmdVsConferences = nullptr;
    QLabel *lblConfRec = nullptr, *lblConfPctg = nullptr, *lblOverallRec = nullptr, *lblOverallPctg = nullptr;
    QPushButton *cmdHistoricStats = nullptr;
    QLabel *picBowlLogo = nullptr, *lblBowlName = nullptr;
    std::array<QLabel *, 2> lblBowlWinner{}, lblBowlLoser{};
    QLabel *lblAP = nullptr, *lblUSAToday = nullptr, *lblTolvar = nullptr;
    std::array<QLabel *, 5> lblRanking{};
    QLabel *lblOffenseLbl = nullptr, *lblOffense = nullptr, *lblDefenseLbl = nullptr, *lblDefense = nullptr,
           *lblTotalReturners = nullptr;
    std::array<QLabel *, 3> lblSpecificPlayers{};
    QLabel *lblLettermenRet = nullptr, *lblLettermenLost = nullptr, *lblLettermenPctgRet = nullptr,
           *lbl5thYearLbl = nullptr, *lbl5thYear = nullptr, *lbl5thYearPctg = nullptr;
    QLabel *lblCoachNameLbl = nullptr, *lblCoachName = nullptr, *lblCoachAM = nullptr, *lblTeamRecord = nullptr,
           *lblTeamPctg = nullptr, *lblTeamTenure = nullptr, *lblCoachOverallRecord = nullptr,
           *lblCoachOverallPctg = nullptr, *lblOverallTenure = nullptr, *lblOther1AJobs = nullptr,
           *lblOtherSchools = nullptr;
    std::array<QLabel *, 2> lblCoordinatorLbl{}, lblCoordinator{}, lblCoordinatorTenure{}; // offensive, defensive
    QLabel *lblSchemesLbl = nullptr, *lblSchemes = nullptr, *lblNote = nullptr;
    QPushButton *cmdAssistantCoaches = nullptr;
    QLabel *lblStadium = nullptr, *lblBuilt = nullptr, *lblCapacity = nullptr, *lblSurface = nullptr,
           *lblOnOffCampus = nullptr, *lblAttendanceLbl = nullptr;
    std::array<QLabel *, 2> lblAttendance{};
    frames::WebLinkToolbar *tbrTeamURL = nullptr;    // tbrURL(1)
    frames::WebLinkToolbar *tbrStadiumURL = nullptr; // tbrURL(2)

    QWidget *exportTarget(platform::ToolBar *) const override { return nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The fill's steps; each shows its placeholders when its data is missing.
    void fillTeam(const QVariantMap &info);
    void fillReturners(const QVariantMap &info);
    void fillHeadCoach();
    void fillCoordinators(int side);
    void fillStadium();
    void fillSeason();
    void fillBowl();
    void bowlClick();

    frmTeamProperties *m_Window;
    bool m_BowlShown = false;
};

} // namespace vtx::teamproperties
