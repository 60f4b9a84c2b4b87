#pragma once
// The Contacts and Radio tab of Team Properties: the athletic department's contact cards (athletic
// director, sports information director, ticket office, football media contact, president) with their
// address blocks, numbers and the web-link, e-mail, dial, vCard and copy buttons; the press box phones;
// the flagship radio station with its broadcast team; and the radio-broadcast links.

#include "frames/ListPane.h"
#include "output/VCalendar.h"
#include "teamproperties/CardLayout.h"

#include <array>

class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace vtx::platform {
class ToolBar;
class ToolButton;
} // namespace vtx::platform

namespace vtx::teamproperties {

class frmTeamProperties;

class ContactsRadioPane : public frames::ListPane {
    Q_OBJECT
public:
    ContactsRadioPane(frmTeamProperties *window, QWidget *host);

    void Fill_Pane() override { Fill_Contacts_Radio_Tab(); }
    void Fill_Contacts_Radio_Tab();

    // The card records by vCard index 0 to 4, and their address blocks.
    std::array<output::ContactCard, 5> m_Cards;
    QString m_OfficialName;
    QString m_SchoolName; // as the address blocks show it
    QString m_AthleticsAddress;

    // ---- controls, by their index ----
    std::array<QLabel *, 8> lblTitles{};
    std::array<QLabel *, 5> lblAddress{};
    std::array<ValueRow, 6> lblVoice{}; // 0 AD, 1 SID, 3 school main line, 4 president, 5 football contact
    std::array<ValueRow, 5> lblFacsimile{};
    ValueRow lblHotline;
    std::array<QRadioButton *, 2> optDialNumber{};
    QLabel *lblTollFree = nullptr;
    QLabel *lblMainNumber = nullptr;
    QLabel *lblTicketOfficeHours = nullptr;
    QLabel *lblHoursFootnote = nullptr;
    std::array<ValueRow, 2> lblPressBoxPhone{};
    QLabel *lblOffCampusPressBoxPhoneLbl = nullptr;
    QLabel *lblCallLetters = nullptr;
    QLabel *lblFlagshipLocation = nullptr;
    QPlainTextEdit *txtRadioContacts = nullptr;
    std::array<QLabel *, 2> lblGameBroadcastsLbl{};
    std::array<platform::ToolBar *, 5> tbrEMail{};
    std::array<platform::ToolBar *, 10> tbrDial{};
    std::array<platform::ToolBar *, 5> tbrVCard{};
    std::array<platform::ToolBar *, 5> tbrCopy{};
    std::array<platform::ToolBar *, 2> tbrAudio{};
    QFrame *fraBroadcasts = nullptr;

    // The handlers, by the toolbar's index.
    void tbrVCard_ButtonClick(int index);
    void tbrCopy_ButtonClick(int index);
    void tbrDial_ButtonClick(int index);
    void tbrAudio_ButtonClick(int index);
    void optDialNumber_Click(int index);
    // The file title of a card's vCard.
    QString vCardTitle(int index) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void Fill_SID_Contacts();
    void Fill_AD_Contact();
    void Fill_President_Contact();
    void Fill_Ticket_Office_Contact();
    void Fill_Radio();
    void Fill_Broadcasts();
    void fillPersonLinks(int urlIndex, const QString &wwwTip, const QString &wwwAddress, const QString &wikiTip,
                         const QString &wikiAddress);
    void setMail(int index, const QString &address, const QString &firstName);
    // The voice or fax value: shown formatted with its raw text kept for dialling.
    void setNumber(QLabel *label, const QString &raw);
    QString rawNumber(const QLabel *label) const;

    frmTeamProperties *m_Window;
    QString m_HeaderName;
};

} // namespace vtx::teamproperties
