#pragma once
// One school's head coaches season by season, newest first: co-coaches and split seasons on one row,
// the season's record and its notes (hiatus years, undefeated and perfect seasons).

#include "frames/ReferenceWindow.h"

#include <array>

class QLabel;

namespace vtx::history {

class frmTeamCoaches : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmTeamCoaches();

    platform::ListView *lsvMain = nullptr;
    // 0: the split-season key; 1: the data-coverage note.
    std::array<QLabel *, 2> lblFootnote{};

    void Fill_Team_Coaches();

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override;

private:
    QString m_Caption;
    int m_SchoolID = 0;
};

} // namespace vtx::history
