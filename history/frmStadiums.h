#pragma once
// Every team's home stadium with its facts, the origin of its name, the school's average home attendance
// season by season as a chart, and its home opponents of the chosen season. A double-click opens the
// stadium's page or a map of its area.

#include "frames/ReferenceWindow.h"

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace vtx::platform {
class Chart;
}

namespace vtx::history {

class frmStadiums : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmStadiums();

    platform::ListView *lsvMain = nullptr;
    platform::ListView *lsvHomeGames = nullptr;
    platform::Chart *cfxChart = nullptr;
    std::array<QLabel *, 3> lblFootnoteN{}; // lblFootnote(0) to (2)
    QLabel *lblWebLink = nullptr;
    std::array<QRadioButton *, 2> optDoubleClickAction{};
    QGroupBox *fraDerivation = nullptr;
    QLabel *lblNakesakeLbl = nullptr;
    QLabel *lblNakesake = nullptr;
    QLabel *lblDerivation = nullptr;
    std::array<QLabel *, 5> lblDerivationProvider{};
    QLabel *lblAttendance = nullptr;
    QLabel *lblGraphFootnote = nullptr;
    QLabel *lblCurrentYearIndicator = nullptr;
    QLabel *lblHomeGames = nullptr;

    int firstSeason() const { return m_First; }
    int seasonIndex() const { return m_Season; }
    int teamId() const { return m_TeamID; }

    void Fill_Stadiums();
    void Fill_Attendance_Chart();
    void Fill_Home_Opponents();
    // A row chosen: its stadium address, name origin, chart and home opponents.
    void selectTeam(const platform::ListItem &item);
    // A double-click on bar `point` of the chart.
    void chooseSeason(int point);
    // The double-click or Enter on a team.
    void openStadium();

protected:
    QString caption() const override { return QStringLiteral("NCAA Division I FBS Football Stadiums"); }
    void Load_Window() override;
    void Fill_Lists() override;
    void Add_Window_Buttons(platform::ToolBar *toolbar) override;
    void ownButtonClick(const QString &key) override;
    void Save_Settings() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Fill_Namesake();
    void refreshMapToolTip();
    void mapDropDown(const platform::ToolButton &button);
    QString addressOf(int teamId) const;

    int m_First = 0, m_Last = 0, m_Season = 0;
    int m_TeamID = 0;
    bool m_Maps = false;
    QColor m_Color1, m_Color2;
};

} // namespace vtx::history
