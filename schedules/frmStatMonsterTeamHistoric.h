#pragma once
// The category champions window: for one team statistic, the Division I-A team that led the nation in
// every season since 1937, charted and listed, the record seasons marked.

#include "schedules/CategoryHistoryWindow.h"

namespace vtx::schedules {

class frmStatMonsterTeamHistoric : public CategoryHistoryWindow {
    Q_OBJECT
public:
    frmStatMonsterTeamHistoric();

protected:
    void Read_Categories() override;
    QString lastYear() const override;
    void Fill_Category() override { Fill_Category_Champions(); }

private:
    void Fill_Category_Champions();
};

} // namespace vtx::schedules
