#pragma once
// The teams whose probation is in force today, with the years of their bans and the selected team's case.

#include "frames/ReferenceWindow.h"

#include <array>

class QGroupBox;
class QLabel;

namespace vtx::history {

class frmProbation : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmProbation();

    platform::ListView *lsvMain = nullptr;
    QGroupBox *fraCaseDetails = nullptr;
    // Caption (0) and value (1) labels of the case: scholarships, recruiting, other sports, facts,
    // violation, penalty.
    std::array<std::array<QLabel *, 2>, 6> lblCase{};

    void Fill_Probation_List();
    void Show_Case_Details();

protected:
    QString caption() const override { return QStringLiteral("Division I-A Football Teams on NCAA Probation"); }
    void Load_Window() override;
    void Fill_Lists() override { Fill_Probation_List(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Enable_Case_Details(bool enable);
};

} // namespace vtx::history
