#pragma once
// The record of one conference's members against the members of every other conference, with the last
// meeting between the two, all as the conferences stand today. A fixed table.

#include "frames/ReferenceWindow.h"

namespace vtx::history {

class frmConferenceVsConferences : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmConferenceVsConferences();

    platform::ListView *lsvMain = nullptr;

    void Fill_Records();

protected:
    QString caption() const override { return m_Caption; }
    QString loadingText() const override
    {
        return QLatin1String("Loading ") + m_Caption + QLatin1String("... [Lengthy Tabulation]");
    }
    void Load_Window() override;
    void Fill_Lists() override { Fill_Records(); }

private:
    int m_Conference = 0;
    QString m_Caption;
};

} // namespace vtx::history
