#pragma once
// One computer rating system's table for one season, with its rights notice, information and home page.

#include "frames/ReferenceWindow.h"

class QComboBox;
class QLabel;

namespace vtx::polls {

class frmRatings : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmRatings();

    platform::ListView *lsvMain = nullptr;
    QComboBox *cboSystems = nullptr;
    QLabel *lblCopyright = nullptr;

    void Fill_Ratings_List();
    QString systemName() const { return m_SystemName; }

    // A rating as its system shows it: 0, 1 or 2 decimals by the system's setting, else as it stands.
    static QString formatRating(const QVariant &rating, int decimals);

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Add_Window_Buttons(platform::ToolBar *toolbar) override;
    void Fill_Lists() override;
    void Year_Changed() override { Fill_Ratings_List(); }
    QString documentTitle() const override;
    void ownButtonClick(const QString &key) override;

private:
    void System_Selected();
    QString m_SystemName;
    int m_Decimals = 2;
    QString m_Caption = QStringLiteral("Team Ratings Systems");
};

} // namespace vtx::polls
