#pragma once
// The voters of one human poll (AP, USA Today or Harris) for this season or an earlier year.

#include "frames/ReferenceWindow.h"

namespace vtx::polls {

class frmPollsters : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmPollsters();

    platform::ListView *lsvMain = nullptr;

    void Fill_Poll_Voters();

    // The poll's title for a year, as the caption names it.
    static QString pollTitle(int pollId, int year);

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override { Fill_Poll_Voters(); }
    void Year_Changed() override;
    // Only hides the window: it keeps no position of its own.
    bool Form_QueryUnload() override;

private:
    int m_PollID = 0;
    QString m_Caption;
};

} // namespace vtx::polls
