#pragma once
// One conference at a time: its banner, facts, the commissioner's and media relations director's
// offices with their contact buttons, the logo behind its membership history, and the buttons that
// open the conference's other windows.

#include "frames/ReferenceWindow.h"
#include "output/VCalendar.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/ImageList.h"

#include <QHash>
#include <QVariant>

#include <array>

class QLabel;
class QPushButton;

namespace vtx::frames {
class ConferencePicker;
}

namespace vtx::history {

class frmConferences : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmConferences();

    platform::ListView *lsvMain = nullptr;
    frames::ConferencePicker *cbxConference = nullptr;
    platform::ElidedLabel *lblConfName = nullptr;
    QLabel *lblFounded = nullptr, *lblOriginalNameLbl = nullptr, *lblOriginalName = nullptr;
    QLabel *lblMembership = nullptr, *lblDivisionsLbl = nullptr, *lblDivisions = nullptr;
    QLabel *lblChampsLbl = nullptr, *lblChamps = nullptr, *lblBowlsLbl = nullptr, *lblBowls = nullptr;
    // The contact panels: 0 the commissioner, 1 the media relations director.
    std::array<QLabel *, 2> lblCommissioner{}, lblAddress{}, lblVoice{}, lblFacsimile{};
    std::array<platform::ToolBar *, 2> tbrVCard{}, tbrCopy{}, tbrDial{};
    QPushButton *cmdCompositeSchedule = nullptr, *cmdHistoricChamps = nullptr, *cmdHistoricStandings = nullptr,
                *cmbAllTimeRecords = nullptr, *cmdVsConferences = nullptr;
    platform::ImageList imlConferenceLogos;
    std::array<output::ContactCard, 2> m_Cards;

    void Fill_Conference_Information();
    // The copy text of a contact panel, as the copy button puts it on the clipboard.
    QString copyText(int panel) const;
    // The vCard's file title of a panel.
    QString vCardTitle(int panel) const;

protected:
    QString caption() const override { return QStringLiteral("Conference Information"); }
    QString documentTitle() const override;
    void Load_Window() override;
    void Fill_Lists() override { Fill_Conference_Information(); }
    void Add_Window_Buttons(platform::ToolBar *toolbar) override;
    void ownButtonClick(const QString &key) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeFacts();
    QWidget *makeContactPanel(int panel);
    void contactClick(int panel, const QString &key);
    // Opens a window of the shown conference and puts the current conference back afterwards.
    void openForConference(const QString &window);
    void fillContacts(const QHash<QString, QVariant> &row);
    void fillMembers(const QStringList &charter, const QStringList &added, const QStringList &left, int teamCount);
    void showLogo();

    int m_Conference = 0;
};

} // namespace vtx::history
