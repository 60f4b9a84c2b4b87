#pragma once
// One college football award at a time, chosen from every award of the datafile: its banner, details,
// web link and media contact, the winners by year and, for the top player award, the top-10 of a year's
// voting under them.

#include "frames/ReferenceWindow.h"
#include "output/VCalendar.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace vtx::platform {
class ElidedLabel;
}

namespace vtx::history {

class frmAwards : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmAwards();

    platform::ElidedLabel *lblAwardName = nullptr;
    QGroupBox *fraAwards = nullptr;
    QComboBox *cboAwards = nullptr;
    QLabel *lblFullName = nullptr;
    QLabel *lblRecipient = nullptr;
    QLabel *lblNameSake = nullptr;
    QLabel *lblNameSakeLbl = nullptr;
    QLabel *lblPresenter = nullptr;
    QLabel *lblYear = nullptr;
    platform::ToolBar *tbrVCalendar = nullptr;
    platform::ListView *lsvMain = nullptr;
    QLabel *lblTalbrookVoting = nullptr;
    platform::ListView *lsvVoting = nullptr;
    QCheckBox *chkShowTalbrookVoting = nullptr;

    // The award key of a drop-down item: "D'Arvelle" is stored as "D Arvelle".
    static QString awardKey(const QString &itemText);
    QString shownAwardKey() const { return m_AwardKey; }
    const output::ContactCard &contactCard() const { return m_Card; }
    // The contact's address block as copied.
    QString addressBlock() const { return m_Address; }

    void Fill_Award_Winners();
    void Fill_Talbrook_Voting();

protected:
    QString caption() const override { return QStringLiteral("Awards"); }
    void Load_Window() override;
    void Fill_Lists() override;
    void Save_Settings() override;

private:
    void cboAwards_Click();
    void setVotingLayout(bool shown);
    void contactClick(const QString &key);
    void fillDetails(platform::db::Recordset &rs);
    // Selects the winner row of `year`, or the newest winner when no row has it, and scrolls it into view.
    void selectWinner(int year);

    QString m_AwardKey;
    int m_VotingYear = -1; // of the vote shown below the winners
    output::ContactCard m_Card;
    QString m_Address;
    QString m_ContactFileTitle;
};

} // namespace vtx::history
