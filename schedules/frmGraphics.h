#pragma once
// The graphs window: one standings or statistics value of the teams of a conference, a division, the
// custom conference or all teams as bars in the teams' colours.

#include "frames/ListWindow.h"

#include <array>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QSpacerItem;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace vtx::platform {
class Chart;
class ToolBar;
}
namespace vtx::frames {
class ConferencePicker;
}

namespace vtx::schedules {

class frmGraphics : public frames::ListWindow {
    Q_OBJECT
public:
    frmGraphics();

    frames::ConferencePicker *cbxConference = nullptr;
    QComboBox *cboMethod = nullptr;
    std::array<QRadioButton *, 8> optType{};
    std::array<QRadioButton *, 2> optOrder{}; // by name, by value
    QCheckBox *chkPerGame = nullptr;
    QPushButton *cmdAbout = nullptr;
    platform::Chart *cfxGraph = nullptr;
    QToolBar *tbrChart = nullptr;
    QWidget *picGraph = nullptr; // the chart container
    platform::ToolBar *tbrWallpaper = nullptr;
    QLabel *lblFootnote = nullptr;

    // The selected type, 0 to 7.
    int selectedType() const;
    // The team id of each bar, in bar order, from the rows of the last drawing.
    const QList<int> &barTeams() const { return m_BarTeams; }

protected:
    QString caption() const override { return QStringLiteral("Graphical Standings & Statistics"); }
    QString loadingText() const override { return QStringLiteral("Loading graphs..."); }
    void Load_Window() override;
    void Add_Toolbar_Buttons(platform::ToolBar *toolbar) override;
    void Fill_Lists() override;
    void Save_Settings() override;
    void Clear_Module_Variables() override;
    QString documentTitle() const override;
    void captureWallpaper(QWidget *target) override;

private:
    void Draw_Graph();
    void cboMethod_Click();
    void chkPerGame_Click();
    void selectType(int type);
    bool overall() const;
    void openTeam(int point);

    QHBoxLayout *m_StripRow = nullptr; // the strips over the chart's bottom edge
    QSpacerItem *m_StripGap = nullptr;
    int m_ConferenceID = 0;
    int m_RememberedTeamID = 0;
    QList<int> m_BarTeams;
    QStringList m_BarLabels;
};

} // namespace vtx::schedules
