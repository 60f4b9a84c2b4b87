#pragma once
// One team's record against today's members of every conference, its last game against each, the games
// against everyone else ("[Other]") and its all-time record ("TOTALS"). A fixed table.

#include "history/ConferenceRecordsWindow.h"

namespace vtx::history {

class frmTeamVsConferences : public ConferenceRecordsWindow {
    Q_OBJECT
public:
    frmTeamVsConferences();

    void Fill_Records();

protected:
    QString documentTitle() const override;
    void Load_Window() override;
    void Fill_Lists() override { Fill_Records(); }
    void Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key) override;

private:
    int m_Team = 0;
    QString m_Action;
};

} // namespace vtx::history
