#pragma once
// The Statistics tab of Team Properties: the team's national ranks in offensive and defensive categories
// with their average ranks, and the team against its year-to-date opponents. The datafile's tables name
// the statistics and the program's own queries that hold them; a row added to a table adds a line.

#include "frames/ListPane.h"

#include <array>

class QLabel;

namespace vtx::teamproperties {

class frmTeamProperties;

// The sign and text of a team value against its opponents' value.
struct Differential {
    QString text;
    bool negative = false;
};
// "NA" when either value is 10000 or more; else the sign of the row and |a - b| in "0.0".
Differential statisticDifferential(double team, double opponents, const QString &signIfPos, const QString &signIfNeg);
// The average of the ranks given (0 marks a rank not yet known and is left out); "NA" without any.
QString averageRank(const std::vector<int> &ranks);

class StatisticsPane : public frames::ListPane {
    Q_OBJECT
public:
    StatisticsPane(frmTeamProperties *window, QWidget *host);

    void Fill_Pane() override;

    std::array<platform::ListView *, 2> lsvStats{};
    platform::ListView *lsvOtherStats = nullptr;
    std::array<platform::ToolBar *, 3> tbrStatsComparison{};
    std::array<QLabel *, 3> lblAvgRank{};
    QLabel *lblFootnote = nullptr;
    QLabel *lblSignFootnote = nullptr;

    QWidget *exportTarget(platform::ToolBar *toolbar) const override;
    QString documentTitle() const override;

protected:
    void Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key) override;

private:
    void Fill_Ranks(bool *statsMissing);
    void Fill_Comparison();

    frmTeamProperties *m_Window;
    int m_ToolbarIndex = 0;
    std::array<QString, 3> m_AverageTexts;
};

} // namespace vtx::teamproperties
