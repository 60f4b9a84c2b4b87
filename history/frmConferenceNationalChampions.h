#pragma once
// The national titles won by today's members of one conference, one row per title, with the method,
// record and coach of each and the co-champion of a shared title as a tool tip.

#include "frames/ReferenceWindow.h"

#include <array>

class QLabel;

namespace vtx::history {

class frmConferenceNationalChampions : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmConferenceNationalChampions();

    platform::ListView *lsvMain = nullptr;
    QLabel *lblNoteLbl = nullptr;
    std::array<QLabel *, 2> lblNote{};

    void Fill_Conference_National_Champions();

protected:
    QString caption() const override { return m_Caption; }
    QString documentTitle() const override;
    void Load_Window() override;
    void Fill_Lists() override { Fill_Conference_National_Champions(); }

private:
    int m_Conference = 0;
    bool m_Loaded = false;
    QString m_Caption;
};

} // namespace vtx::history
