#pragma once
// One team's final finishes in one poll or in every poll, year by year.

#include "frames/ReferenceWindow.h"

#include <array>

class QRadioButton;

namespace vtx::polls {

class frmTeamPolls : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmTeamPolls();

    platform::ListView *lsvMain = nullptr;
    std::array<QRadioButton *, 6> optPoll{};

    void Fill_Team_Poll_Finishes();

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override { Fill_Team_Poll_Finishes(); }
    QString documentTitle() const override;

private:
    int selectedPoll() const;
    QString m_TeamName;
    QString m_Caption;
};

} // namespace vtx::polls
