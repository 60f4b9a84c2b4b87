#pragma once
// The record of one conference's members against the members of every other conference, with the last
// meeting between the two, all as the conferences stand today. A fixed table.

#include "history/ConferenceRecordsWindow.h"

namespace vtx::history {

class frmConferenceVsConferences : public ConferenceRecordsWindow {
    Q_OBJECT
public:
    frmConferenceVsConferences();

    void Fill_Records();

protected:
    QString loadingText() const override
    {
        return QLatin1String("Loading ") + caption() + QLatin1String("... [Lengthy Tabulation]");
    }
    void Load_Window() override;
    void Fill_Lists() override { Fill_Records(); }

private:
    int m_Conference = 0;
};

} // namespace vtx::history
