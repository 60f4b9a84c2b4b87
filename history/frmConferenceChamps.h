#pragma once
// Every season's champion or co-champions of one conference, current or defunct, with the champion's
// conference record and the marks for co-champions, title-game winners and divisions.

#include "frames/ReferenceWindow.h"

namespace vtx::frames {
class ConferencePicker;
}

namespace vtx::history {

class frmConferenceChamps : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmConferenceChamps();

    platform::ListView *lsvMain = nullptr;
    frames::ConferencePicker *cbxConference = nullptr;

    void Fill_Conference_Champions();

protected:
    QString caption() const override { return m_Caption; }
    QString loadingText() const override { return QStringLiteral("Loading historic conference champions..."); }
    QString documentTitle() const override;
    void Load_Window() override;
    void Fill_Lists() override { Fill_Conference_Champions(); }

private:
    QString m_Caption;
};

} // namespace vtx::history
