#pragma once
// One school's current assistant coaches, coordinators in bold, with the head coach in the caption, his
// telephone and the staff FAX under the list, and dialling where the datafile allows it.

#include "frames/ReferenceWindow.h"

#include <array>

class QLabel;

namespace vtx::history {

class frmTeamCoachingStaff : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmTeamCoachingStaff();

    platform::ListView *lsvMain = nullptr;
    QLabel *lblVoiceLbl = nullptr;
    QLabel *lblVoice = nullptr;
    QLabel *lblFacsimileLbl = nullptr;
    QLabel *lblFacsimile = nullptr;
    // 0: the selected assistant; 1: the head coach.
    std::array<platform::ToolBar *, 2> tbrDial{};

    void Fill_Coaching_Staff();

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override { Fill_Coaching_Staff(); }

private:
    void updateAssistantDial();
    void dial(int index);

    QString m_Caption;
    bool m_DialAssistants = false;
    bool m_DialHeadCoach = false;
    QString m_VoiceNumber;
};

} // namespace vtx::history
