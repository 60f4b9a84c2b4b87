#pragma once
// The BCS standings: a completed week of this season or the final standings of a season 1998 to 2006,
// each in its season's columns, with the column groups above the list and the key below it.

#include "frames/ReferenceWindow.h"
#include "polls/BcsLayouts.h"

#include <array>

class QComboBox;
class QLabel;
class QGroupBox;

namespace vtx::polls {

class BcsHeaderBand;

class frmBCS : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmBCS();

    platform::ListView *lsvMain = nullptr;
    QComboBox *cboRanking = nullptr;
    BcsHeaderBand *picHeader = nullptr;
    QGroupBox *fraKey = nullptr;
    std::array<QLabel *, 3> lblNote{};
    QLabel *lblURL = nullptr;

    // The selection steps of the chosen entry: columns, standings and caption.
    void cboRanking_Click();

protected:
    QString caption() const override { return m_Caption; }
    QString loadingText() const override { return QStringLiteral("Loading BCS Rankings..."); }
    void Load_Window() override;
    void Fill_Lists() override { cboRanking_Click(); }
    void Clear_Module_Variables() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Set_BCS_Columns(int key);
    void Fill_BCS_Rankings(int key);
    void Fill_Key_Notes();
    void Fill_Entries();
    int selectedKey() const;

    QString m_Caption;
    QString m_URL;
    int m_ShownLayout = 0;
    BcsLayout m_Layout;
};

} // namespace vtx::polls
