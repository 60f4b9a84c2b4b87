#pragma once
// One school's players chosen in the pro draft of one year or of every year.

#include "frames/ReferenceWindow.h"

#include <array>

class QRadioButton;

namespace vtx::history {

class frmTeamNFLDrafts : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmTeamNFLDrafts();

    platform::ListView *lsvMain = nullptr;
    // 0 one year, 1 all years.
    std::array<QRadioButton *, 2> optYearsOption{};

    void Fill_Team_Drafts();

protected:
    QString caption() const override { return m_Caption; }
    QString documentTitle() const override;
    void Load_Window() override;
    void Add_Window_Buttons(platform::ToolBar *toolbar) override;
    void ownButtonClick(const QString &key) override;
    void Fill_Lists() override { Fill_Team_Drafts(); }
    void Year_Changed() override { Fill_Team_Drafts(); }
    void Save_Settings() override;

private:
    void enablePicker();

    QString m_Caption;
    int m_FirstFullYear = 0;
    int m_SchoolID = 0;
};

} // namespace vtx::history
