#pragma once
// Every game between a team and one of its opponents: this season's in a small upper list, earlier
// seasons' in the large lower one, and the series summed up under them. Rows with a box score open it.

#include "frames/ReferenceWindow.h"
#include "matchups/HistoricSeries.h"

#include <array>

class QComboBox;
class QLabel;

namespace vtx::frames {
class TeamPicker;
}

namespace vtx::matchups {

class frmHistoricMatchups : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmHistoricMatchups();

    frames::TeamPicker *pkrTeam = nullptr; // holds cboTeam(0)
    std::array<QComboBox *, 2> cboTeam{};
    std::array<QLabel *, 2> picTeam{};
    std::array<QLabel *, 2> lblTeamLbl{};
    std::array<QLabel *, 2> lblLSVLabel{};
    std::array<platform::ListView *, 2> lsvMain{};
    QLabel *picBoxScoreLegend = nullptr;
    QLabel *lblResultsFootnote = nullptr;
    QLabel *lblAllTimeRecordLbl = nullptr;
    QLabel *lblAllTimeRecord = nullptr;
    QLabel *lblAllTimeRecordPctg = nullptr;
    QLabel *lblAverageScoreLbl = nullptr;
    QLabel *lblAverageScore = nullptr;

    void Fill_Historic_Opponents();
    void Fill_Historic_Matchups();
    // The box score of the selected row of list n.
    void Show_Row_Box_Score(int n);
    SeriesSummary summary() const { return m_Series; }

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override;

private:
    void teamChanged();
    void opponentChanged();
    void sortClicked(int n);
    void resetLists();
    void placeLists(int thisSeasonGames);
    int fillPass(platform::ListView *list, bool thisSeason, int teamIcon, int opponentIcon, bool &completeBefore1985);
    QString abbreviation(const QString &team) const;
    void drawIcon(int n, int teamId, const QString &name);

    QString m_Caption;
    QString m_Team, m_Opponent;
    int m_BoxScores = 0;
    int m_ClickedList = 1;
    QString m_Placeholder;
    SeriesSummary m_Series;
};

} // namespace vtx::matchups
