#pragma once
// The consensus or academic All-Americans of one season, of every season, or of one school.

#include "frames/ReferenceWindow.h"

#include <QVariant>
#include <array>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace vtx::history {

// A height stored as feet plus inches in hundredths (6.02, 6.1 for six feet ten) as feet and inches:
// 6' 10" with the program's inch mark; "" for Null.
QString allAmericanHeight(const QVariant &height);
// "First middle Last", or "Last, First middle" with lastFirst; a Null middle name is left out.
QString allAmericanName(const QVariant &first, const QVariant &middle, const QVariant &last, bool lastFirst);

class frmAllAmericans : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmAllAmericans();

    // 0 the consensus list, 1 the academic list; only the window's kind is made.
    std::array<platform::ListView *, 2> lsvMain{};
    // 0 one year, 1 all years.
    std::array<QRadioButton *, 2> optYearsOption{};
    QCheckBox *chkNameOrder = nullptr;
    QCheckBox *chkIAOnly = nullptr;
    // The key to the list's marks, under the list.
    QLabel *lblKey = nullptr;

    platform::ListView *list() const { return lsvMain[size_t(m_Kind)]; }
    void Fill_All_Americans();

protected:
    QString caption() const override { return m_Caption; }
    QString documentTitle() const override;
    QWidget *exportTarget(platform::ToolBar *toolbar) const override;
    void Load_Window() override;
    void Add_Window_Buttons(platform::ToolBar *toolbar) override;
    void ownButtonClick(const QString &key) override;
    void Fill_Lists() override { Fill_All_Americans(); }
    void Year_Changed() override { Fill_All_Americans(); }
    void Save_Settings() override;

private:
    void enablePicker();
    void addRow(platform::db::Recordset &rs, platform::ListItem item);

    QString m_Caption;
    int m_Kind = 0;
    bool m_TeamMode = false;
    int m_NameOrder = 0;
    int m_IAOnly = 0;
    bool m_AccessAllowed = true;
};

} // namespace vtx::history
