#pragma once
// The Pro Football Hall of Fame: every member or those of one school, with their colleges, pro career
// years and induction; the selected member's pro teams in a panel under the list.

#include "history/HallOfFameWindow.h"

#include <array>

class QGroupBox;
class QLabel;

namespace vtx::history {

class frmNFLHallofFame : public HallOfFameWindow {
    Q_OBJECT
public:
    frmNFLHallofFame();

    QGroupBox *fraNFLCareer = nullptr;
    QLabel *lblNFLCareer = nullptr;
    platform::ToolBar *tbrNFL = nullptr;
    // 0 and 1: the notes; 2: the link to the former franchise names.
    std::array<QLabel *, 3> lblFootnotes{};

    // "Team 1  (tenure),   Team 2  (tenure)": the member's pro teams.
    static QString careerText(platform::db::Recordset &rs);

    void Fill_NFL_Hall_Of_Fame();

protected:
    void Load_Window() override;
    void Fill_Members() override { Fill_NFL_Hall_Of_Fame(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCareer(bool focused);
};

} // namespace vtx::history
