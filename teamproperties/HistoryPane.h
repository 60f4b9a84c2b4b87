#pragma once
// The History tab of Team Properties: one past season of the team at a time (its games with scores,
// lines, over/unders, sites and box-score links; its coaches, conference, attendance, records and final
// polls), a year browser from the team's first season with results, a winning-percentage chart of every
// season and a toolbar of the team's history windows.

#include "frames/ListPane.h"

#include <QColor>
#include <array>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace vtx::platform {
class Chart;
class ToolBar;
} // namespace vtx::platform

namespace vtx::teamproperties {

class frmTeamProperties;

class HistoryPane : public frames::ListPane {
    Q_OBJECT
public:
    HistoryPane(frmTeamProperties *window, QWidget *host);

    // The pane's one fill, when its tab is first shown.
    void Fill_Pane() override;
    // The shown season again: after a year change or a column click.
    void Fill_Season();
    // A double-click on the results (box score), on the chart (bar n), and the link and button clicks.
    void lsvResults_DblClick(int index);
    void cfxChart_DblClick(int point);
    void lblSeason_Click();
    void cmdYearSummary_Click();
    void cmdHistoricStats_Click();
    void tbrMisc_ButtonClick(int index);

    int shownYear() const { return m_ShownYear; }
    int firstYear() const { return m_FirstYear; }

    std::array<platform::ListView *, 2> lsvResults{};
    std::array<QLabel *, 2> lblSeason{};
    QGroupBox *fraCoach = nullptr;
    QLabel *lblCoach = nullptr;
    QGroupBox *fraRecords = nullptr;
    std::array<QLabel *, 4> lblRecordLbl{};
    std::array<QLabel *, 4> lblRecord{};
    std::array<QLabel *, 4> lblPctg{};
    std::array<QLabel *, 3> lblStatLbl{}; // "PF/G:", "PA/G:", "Margin:"
    QLabel *lblPFPG = nullptr;
    QLabel *lblPAPG = nullptr;
    QLabel *lblMarginPG = nullptr;
    QGroupBox *fraPolls = nullptr;
    std::array<QLabel *, 4> lblPollLbl{};
    std::array<QLabel *, 4> lblPoll{};
    QLabel *lblYearConferenceName = nullptr;
    QLabel *lblYearAttendance = nullptr;
    std::array<QLabel *, 3> lblResultsFootnote{};
    QPushButton *cmdYearSummary = nullptr;
    QPushButton *cmdHistoricStats = nullptr;

    platform::Chart *cfxChart = nullptr;
    QLabel *lblTrend = nullptr;
    std::array<QLabel *, 2> lblTrendFootnote{};
    std::array<platform::ToolBar *, 10> tbrMisc{};
    std::array<QLabel *, 10> lblMisc{};

protected:
    bool ready() const override;
    void Year_Changed() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void buildChartAndToolbar(QWidget *parent);
    // Range, header labels, conference and attendance of the shown year; false for a team without results.
    bool Year_Setup();
    void makeChart();
    void Fill_Chart();
    void Color_Chart_Bars();
    void Fill_Misc_Toolbar();
    void openHistoryWindow(const QString &name);
    void hallOfFameDropDown();
    void showNoHistory();
    void fitColumns();
    // A header click on either list: both lists take its column and direction, then the season refills.
    std::function<void()> sortBoth(int clicked);

    frmTeamProperties *m_Window;
    int m_FirstYear = 0;
    int m_NewestYear = 0;
    int m_ShownYear = 0;
    int m_LastFilledYear = 0;
    int m_EarliestYearSummary = 0;
    int m_AllowLines = 0;
    int m_AllowOverUnders = 0;
    int m_ChartPoints = 0;
    bool m_Filled = false;
    bool m_HasResults = false;
    bool m_ChartChangingYear = false;
    QString m_SiteLegend;
    QColor m_MarkedBarColour;
    QHBoxLayout *m_yearRow = nullptr;
    QWidget *m_chartSpace = nullptr;
};

} // namespace vtx::teamproperties
