#pragma once
// One bowl at a time, current or defunct: its banner, logo and facts, the next game with television and
// radio, the contact toolbar (e-mail, dial, vCard, copy, calendar event), every game it has had and the
// award winners of the chosen game.

#include "frames/ReferenceWindow.h"
#include "history/BowlFacts.h"
#include "output/VCalendar.h"
#include "platform/ui/ImageList.h"

#include <array>

class QComboBox;
class QLabel;

namespace vtx::history {

class BowlAwardPanel;

class frmBowls : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmBowls();

    platform::ListView *lsvMain = nullptr;
    QComboBox *cboBowls = nullptr;
    QLabel *lblBowlName = nullptr, *picLogo = nullptr;
    QLabel *lblFullNameLbl = nullptr, *lblFullName = nullptr, *lblFormerLbl = nullptr, *lblFormer = nullptr;
    QLabel *lblLocationLbl = nullptr, *lblLocation = nullptr, *lblStadiumLbl = nullptr, *lblStadium = nullptr;
    QLabel *lblSurfaceLbl = nullptr, *lblSurface = nullptr, *lblNextGameLbl = nullptr, *lblNextGame = nullptr;
    QLabel *lblMatchupLbl = nullptr, *lblMatchup = nullptr, *lblTeamsLbl = nullptr, *lblTeams = nullptr;
    QLabel *lblPayoutLbl = nullptr, *lblPayout = nullptr, *lblRecordCrowdLbl = nullptr;
    std::array<QLabel *, 2> lblRecordCrowd{};
    platform::ToolBar *tbrTV = nullptr, *tbrRadio = nullptr, *tbrVCalendar = nullptr;
    BowlAwardPanel *fraMVPs = nullptr;
    QLabel *lblMVPs = nullptr, *lblNote = nullptr;
    platform::ImageList imlBowlLogos;
    output::ContactCard m_Card;

    void Fill_Bowl_Details();
    // The contact toolbar's buttons by key.
    void tbrVCalendar_ButtonClick(const QString &key);
    // The copy button's text: the contact's name and the bowl office's address.
    QString copyText() const;
    bool defunct() const { return m_Defunct; }

protected:
    QString caption() const override;
    void Load_Window() override;
    void Fill_Lists() override { Fill_Bowl_Details(); }
    void Add_Window_Buttons(platform::ToolBar *toolbar) override;
    void Clear_Module_Variables() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeFacts();
    void fillBroadcast(const platform::db::Recordset &rs);
    void fillContact(const platform::db::Recordset &rs);

    bool m_Defunct = false;
    BowlFacts m_Facts;
};

} // namespace vtx::history
