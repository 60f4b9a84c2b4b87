#pragma once
// Any two teams at a chosen site: the first team hosting, visiting or both at a neutral site. A pair that
// really meets this season at that site lists its dates and opens the matchup of the actual game.

#include "frames/ReferenceWindow.h"

#include <QLine>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace vtx::frames {
class TeamPicker;
}

namespace vtx::matchups {

// The bracket drawn from the two team lists to the scheduled-game label: a line from each list, the
// upright joining them, and the line from its middle to the label.
class BracketLines : public QWidget {
public:
    BracketLines(const std::array<QComboBox *, 2> &teams, QWidget *parent);
    // The four lines, in this widget's coordinates: from list 0, from list 1, the upright, to the label.
    std::array<QLine, 4> lines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<QComboBox *, 2> m_teams;
};

class frmHypotheticalMatchup : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmHypotheticalMatchup();

    frames::TeamPicker *pkrTeams = nullptr; // holds cboTeam(0) and cboTeam(1)
    std::array<QComboBox *, 2> cboTeam{};
    std::array<QLabel *, 2> lblTeam{};
    std::array<QLabel *, 2> picTeam{};
    QComboBox *cboWhere = nullptr;
    BracketLines *linLine = nullptr;
    QLabel *lblScheduled = nullptr;
    QPushButton *cmdHeadtoHead = nullptr;

    // The scheduled game of the pair at the chosen site: its display time and its Eastern time as text.
    QString m_ScheduledTime, m_ScheduledET;

    void Label_Matchup_Sides();
    void View_Matchup();

protected:
    QString caption() const override { return QStringLiteral("Hypothetical Matchups"); }
    void Load_Window() override;
    void Fill_Lists() override {}
    void Save_Settings() override;
    void Clear_Module_Variables() override;

private:
    void teamChanged(int n);
};

} // namespace vtx::matchups
