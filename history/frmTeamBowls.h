#pragma once
// One school's bowl games: winners, scores, attendance and notes, the award winners of the chosen game,
// and the school's bowl record. A double-click opens the bowl's details.

#include "frames/ReferenceWindow.h"

class QLabel;

namespace vtx::history {

class BowlAwardPanel;

class frmTeamBowls : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmTeamBowls();

    platform::ListView *lsvMain = nullptr;
    BowlAwardPanel *fraMVPs = nullptr;
    QLabel *lblMVPs = nullptr;
    QLabel *lblSummary = nullptr;

    void Fill_Team_Bowls();
    // The chosen row's bowl in the details window (double-click, Enter).
    void openBowl();

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override { Fill_Team_Bowls(); }

private:
    QString m_Team;
    QString m_Caption;
    bool m_Loaded = false;
};

} // namespace vtx::history
