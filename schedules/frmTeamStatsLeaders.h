#pragma once
// The returning-leaders window: the statistical categories in which a team's leading player returns for
// the coming season, with the player and the value.

#include "frames/ListWindow.h"

class QLabel;

namespace vtx::schedules {

class frmTeamStatsLeaders : public frames::ListWindow {
    Q_OBJECT
public:
    frmTeamStatsLeaders();

    platform::ListView *lsvMain = nullptr;
    QLabel *lblFootnote = nullptr;

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Add_Toolbar_Buttons(platform::ToolBar *toolbar) override;
    void Fill_Lists() override { Fill_Leaders(); }
    void Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key) override;

private:
    void Fill_Leaders();
    QString m_Caption;
};

} // namespace vtx::schedules
