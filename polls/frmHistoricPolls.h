#pragma once
// Five polls of one season side by side (AP, UPI, USA Today, the program's own ranking and Harris), the
// final poll or, for AP and Harris, any week of a season with weekly data.

#include "frames/ReferenceWindow.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace vtx::polls {

class frmHistoricPolls : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmHistoricPolls();

    std::array<platform::ListView *, 5> lsvMain{};
    std::array<QLabel *, 5> lblService{};
    std::array<QLabel *, 5> lblTenure{};
    std::array<QPushButton *, 3> cmdVoters{};
    QPushButton *cmdBCS = nullptr;
    QComboBox *cboAPWeeklies = nullptr;
    QComboBox *cboHarrisWeeklies = nullptr;
    QLabel *lblAPWeeklies = nullptr;
    QLabel *lblHarrisWeeklies = nullptr;

    int apWeek() const { return m_APWeek; }
    int harrisWeek() const { return m_HarrisWeek; }

    void Fill_Historic_Polls();

protected:
    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Fill_Lists() override;
    void Year_Changed() override;

private:
    void Arrange_Poll_Lists();
    void Fill_Weekly_Poll_Combos();
    void fillWeeks(QComboBox *combo, QLabel *label, int list, int firstYear, const QString &poll, int votesWidth);
    void sharePollSort(int from);
    void weekChosen(int list);

    int m_APWeek = 0;
    int m_HarrisWeek = 0;
    int m_APFirstYear = 0;
    int m_HarrisFirstYear = 0;
    QString m_Caption = QStringLiteral("Historic Polls");
};

} // namespace vtx::polls
