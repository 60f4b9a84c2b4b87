#pragma once
// One school's award winners, and its players who finished in the top 10 of the top player award's vote
// without winning it; a double-click opens the award (and that year's vote).

#include "frames/ReferenceWindow.h"

#include <array>

namespace vtx::history {

class frmTeamAwardWinners : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmTeamAwardWinners();

    // 0: the winners; 1: the finishers.
    std::array<platform::ListView *, 2> lsvMain{};
    std::array<platform::ToolBar *, 2> tbrExportCopy{};

    void Fill_Team_Award_Winners();
    void Fill_Talbrook_Runnerups();
    // The awards window at the selected row's award (and, from the finishers, at its year's vote).
    void Open_Award(int list);

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override;
    void Add_Window_Buttons(platform::ToolBar *toolbar) override;
    QWidget *exportTarget(platform::ToolBar *toolbar) const override;
    QString documentTitle() const override;
    void Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key) override;

private:
    void emptyList(int list);

    QString m_Caption;
    int m_ActiveList = 0;
    QVBoxLayout *m_Sections[2] = {};
};

} // namespace vtx::history
