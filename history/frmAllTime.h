#pragma once
// All-time team records of one conference or of every team, as the datafile holds them.

#include "frames/ReferenceWindow.h"

namespace vtx::frames {
class ConferencePicker;
}

namespace vtx::history {

class frmAllTime : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmAllTime();

    platform::ListView *lsvMain = nullptr;
    frames::ConferencePicker *cbxConference = nullptr;

    void Fill_All_Time_Records();

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override { Fill_All_Time_Records(); }

private:
    QString m_Caption = QStringLiteral("All-Time Team Records");
};

} // namespace vtx::history
