#pragma once
// One school's national titles, one row per title, with the selectors, record and coach of each and
// the co-champion of a shared title as a tool tip.

#include "frames/ReferenceWindow.h"

#include <array>

class QLabel;

namespace vtx::history {

class frmTeamNationalChampions : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmTeamNationalChampions();

    platform::ListView *lsvMain = nullptr;
    QLabel *lblNoteLbl = nullptr;
    std::array<QLabel *, 2> lblNote{};

    void Fill_Team_National_Champions();

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override { Fill_Team_National_Champions(); }

private:
    QString m_Team;
    bool m_Loaded = false;
    QString m_Caption;
};

} // namespace vtx::history
