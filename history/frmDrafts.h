#pragma once
// The players chosen in one year's pro draft, in pick order, with their schools and drafting teams.

#include "frames/ReferenceWindow.h"

namespace vtx::history {

class frmDrafts : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmDrafts();

    platform::ListView *lsvMain = nullptr;
    void Fill_Draft_Year();

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override { Fill_Draft_Year(); }
    void Year_Changed() override { Fill_Draft_Year(); }

private:
    QString m_Caption = QStringLiteral("NFL\u00AE Drafts");
    int m_FirstFullYear = 0;
};

// The "*" and the franchise link under a list of drafting teams, in the window's body.
void addFranchiseFootnote(QWidget *window, QVBoxLayout *body);
// The first year whose draft holds every round; 0 when the datafile does not say.
int firstFullDraftYear();

} // namespace vtx::history
