#pragma once
// Every Division I-A team ranked by a blend of its football rating and its academic index, with
// explanatory notes on demand and the way to the student-athletes window.

#include "frames/ReferenceWindow.h"

class QCheckBox;
class QPushButton;

namespace vtx::frames {
class RichTextPane;
}

namespace vtx::polls {

class frmAcademicallyAdjustedPoll : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmAcademicallyAdjustedPoll();

    platform::ListView *lsvMain = nullptr;
    QPushButton *cmdMore = nullptr;
    QCheckBox *chkNotes = nullptr;
    frames::RichTextPane *rtfNotes = nullptr;

    void Fill_Academic_Rankings();

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override { Fill_Academic_Rankings(); }

private:
    void Arrange_Notes();
    QString m_Caption = QStringLiteral("Academically Adjusted Football Rankings");
};

} // namespace vtx::polls
