#pragma once
// The current head coaches of every Division I FBS team with their records, the selected team's
// coordinators under the list and its assistant and historic coaches a click away; or, for one school,
// every current coach who is one of its alumni.

#include "frames/ReferenceWindow.h"

#include <array>

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace vtx::history {

class frmCoaches : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmCoaches();

    platform::ListView *lsvMain = nullptr;
    std::array<QRadioButton *, 2> optStatsOption{};
    QLabel *lblRecord = nullptr;
    QPushButton *cmdAssistantCoaches = nullptr;
    QPushButton *cmdHistoricCoaches = nullptr;
    QGroupBox *fraCoordinators = nullptr;
    QLabel *lblOffensiveCoordinatorLbl = nullptr;
    QLabel *lblDefensiveCoordinatorLbl = nullptr;
    QLabel *lblOffensiveCoordinator = nullptr;
    QLabel *lblDefensiveCoordinator = nullptr;
    QLabel *lblOffensiveCoordinatorTenure = nullptr;
    QLabel *lblDefensiveCoordinatorTenure = nullptr;
    QLabel *lblAMNote = nullptr;
    QMenu *mnuCoachPopup = nullptr;

    void Fill_Coaches();
    // The coordinator panel for the selected row.
    void Fill_Coordinators();
    // The team window of the selected row, with g_FilterTeamName set for the show and restored after.
    void Open_Team_Window(const QString &window);

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override { Fill_Coaches(); }
    void Add_Window_Buttons(platform::ToolBar *toolbar) override;
    void ownButtonClick(const QString &key) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool alumni() const { return m_AlumniMode != 0; }
    void panelFocus(bool in);

    QString m_Caption;
    int m_AlumniMode = 0;
    // The list has had the focus: the team buttons wait for it.
    bool m_ListFocused = false;
};

} // namespace vtx::history
