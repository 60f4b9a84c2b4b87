// The two contact panels of the conference window: the office's name, address and numbers, the web,
// e-mail and vCard buttons, and the copy and dial buttons.

#include "history/frmConferences.h"

#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "frames/WebLinkToolbar.h"
#include "history/ConferenceFacts.h"
#include "output/OutsidePrograms.h"
#include "output/SafeLinks.h"
#include "output/WebLinks.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Twips.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QUrl>

namespace vtx::history {

namespace c = vtx::core;

namespace {

// The datafile's field prefix and the card's title of each panel.
const char *const kPrefix[2] = {"Commissioner", "Media Relations Director"};
// Besides being the card's title, this is the second line of the copy text, between the office
// holder's name and the conference's address.
const char *const kTitle[2] = {"Commissioner", "Media Relations"};
// A setting must read exactly "1" before that office's e-mail address reaches the card or the
// e-mail button; any other value withholds it.
const char *const kAllowKey[2] = {"ALLOWEMAILTOCOMMISSIONER", "ALLOWEMAILTOCONFERENCEMEDIARELATIONS"};

// A name missing from the row and a null field both come back as an empty string. Callers that
// must tell null from empty test row.value(...).isNull() themselves.
QString text(const QHash<QString, QVariant> &row, const QString &name)
{
    return row.value(name).toString();
}

} // namespace

// Builds one panel and stores its widgets under index `panel`, which must be 0 or 1, in the
// per-panel arrays. fillContacts writes to both indexes without checking for null, so both panels
// have to be built before the first fill.
QWidget *frmConferences::makeContactPanel(int panel)
{
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("fraContact%1").arg(panel));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    auto *title = new QLabel(QString::fromLatin1(panel == 0 ? " Commissioner" : " Media Relations"), box);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    // The width cap keeps a long name or address line from widening the panel.
    auto plain = [box] {
        auto *label = new platform::PlainLabel(box);
        label->setMaximumWidth(platform::twipsToPixelsX(3600));
        return label;
    };
    lblCommissioner[size_t(panel)] = plain();
    lblAddress[size_t(panel)] = plain();
    // An address of three lines or four: the panel keeps the room of four.
    platform::keepLines(lblAddress[size_t(panel)], 4);
    lblVoice[size_t(panel)] = plain();
    lblFacsimile[size_t(panel)] = plain();
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(lblCommissioner[size_t(panel)], 1, 0, 1, 2);
    grid->addWidget(lblAddress[size_t(panel)], 2, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Voice:"), box), 3, 0);
    grid->addWidget(lblVoice[size_t(panel)], 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Facsimile:"), box), 4, 0);
    grid->addWidget(lblFacsimile[size_t(panel)], 4, 1);

    // "www" and "e-mail" open their addresses; the vCard, copy and dial buttons act here.
    frames::WebLinkToolbar *url = addWebLinkToolbar(panel, false,
                                                    panel == 0 ? QStringLiteral("Conference Weblink")
                                                               : QStringLiteral("Conference Football Weblink"));
    // The window's helper makes this toolbar, so it is moved into the panel's box before the
    // layout below places it.
    url->setParent(box);
    url->buttons().add(QString(), QString(), platform::ButtonStyle::Separator);
    // fillContacts looks this button up by the key "e-mail" to set its mailto link and its enabled
    // state, so the two spellings must stay the same.
    platform::ToolButton mail =
        url->buttons().add(QStringLiteral("e-mail"), QString(), platform::ButtonStyle::Default, 5);
    mail.setToolTipText(QStringLiteral("Send E-Mail Message"));

    auto *vcard = new platform::ToolBar(box);
    addToolbarButton(vcard, QStringLiteral("vcard"), 54, QStringLiteral("Export and Open as vCard"));
    tbrVCard[size_t(panel)] = vcard;

    tbrCopy[size_t(panel)] = new platform::ToolBar(box);
    c::Add_Copy_Button(tbrCopy[size_t(panel)]);
    tbrCopy[size_t(panel)]->buttons().item(QStringLiteral("copy")).setToolTipText(QStringLiteral("Copy Address"));
    tbrDial[size_t(panel)] = new platform::ToolBar(box);
    c::Add_Dial_Button(tbrDial[size_t(panel)]);
    // One handler serves these three bars. The panel number is captured by value, so contactClick
    // knows whose card, address or phone to use, and the button's key tells it what to do.
    for (platform::ToolBar *bar :
         {static_cast<platform::ToolBar *>(vcard), tbrCopy[size_t(panel)], tbrDial[size_t(panel)]})
        connect(bar, &platform::ToolBar::buttonClick, this,
                [this, panel](platform::ToolButton b) { contactClick(panel, b.key()); });

    auto *bars = new QHBoxLayout;
    bars->setSpacing(0);
    bars->addWidget(url);
    bars->addWidget(vcard);
    bars->addWidget(tbrCopy[size_t(panel)]);
    bars->addWidget(tbrDial[size_t(panel)]);
    bars->addStretch(1);
    grid->addLayout(bars, 5, 0, 1, 2);
    // The empty row 6 takes the spare height, which keeps the rows above it together at the top.
    grid->setRowStretch(6, 1);
    return box;
}

// Works from what fillContacts stored: the cards and the "tag" properties of the labels. Before
// the first fill the copied text and the dialled number are therefore empty. A key other than the
// three below plays the sound and does nothing more.
void frmConferences::contactClick(int panel, const QString &key)
{
    c::Play_Sound(9);
    if (key == QLatin1String("vcard")) {
        output::Export_VCard(vCardTitle(panel), m_Cards[size_t(panel)], -1);
    } else if (key == QLatin1String("copy")) {
        platform::setMousePointer(platform::MousePointer::Hourglass);
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(copyText(panel));
        platform::setMousePointer(platform::MousePointer::Default);
    } else if (key == QLatin1String("dial")) {
        // The tag holds the phone number as stored in the datafile; the label's own text has been
        // through formatTelephone.
        output::Dial_Phone(lblVoice[size_t(panel)]->property("tag").toString());
    }
}

// Reads the tag, not the label's text. The tag begins with the office holder's name and title and
// ends its lines with CR LF, while the label shows the conference's address alone.
QString frmConferences::copyText(int panel) const
{
    return lblAddress[size_t(panel)]->property("tag").toString();
}

// With first name "Ann", last name "Lee" and organization "Lake Conference", panel 0 gives "Ann
// Lee  (Lake Conference Commissioner)". The name prefix and middle name are left out.
QString frmConferences::vCardTitle(int panel) const
{
    const output::ContactCard &card = m_Cards[size_t(panel)];
    return card.FirstName + QLatin1Char(' ') + card.LastName + QLatin1String("  (") + card.Organization +
           QLatin1Char(' ') + card.Title + QLatin1Char(')');
}

// Turns one conference row into what both panels show and act on. The two offices share the
// conference's address; name, phone, facsimile and e-mail come from fields with the office's own
// prefix. Labels, tags and cards are all overwritten, so nothing of the conference shown before
// stays behind.
void frmConferences::fillContacts(const QHash<QString, QVariant> &row)
{
    // Web links: the conference's site and its football pages.
    const char *const urlField[2] = {"url", "Football URL"};
    for (int i = 0; i < 2; ++i) {
        platform::ToolButton www = tbrURL[i]->buttons().item(QStringLiteral("www"));
        const QVariant address = row.value(QString::fromLatin1(urlField[i]));
        // A null address clears the tag as well as disabling the button, so the former
        // conference's link does not linger on it.
        www.setTag(address.isNull() ? QString() : output::joinLink(QStringLiteral("http://"), address.toString()));
        www.setEnabled(!address.isNull());
    }

    // The conference's name is the first address line. Address 2 adds a line when it is not null,
    // which gives the three or four lines that makeContactPanel reserves room for.
    QStringList lines = {text(row, QStringLiteral("Full Name")), text(row, QStringLiteral("Address 1"))};
    if (!row.value(QStringLiteral("Address 2")).isNull())
        lines << text(row, QStringLiteral("Address 2"));
    const QString zip = c::Format_ZIP(text(row, QStringLiteral("ZIP")));
    lines << text(row, QStringLiteral("City")) + QLatin1String(", ") + text(row, QStringLiteral("State")) +
                 QLatin1String("  ") + zip;
    // Joined before the loop below alters the lines, so the copy text keeps the fields as stored,
    // apart from the formatted ZIP.
    const QString address = lines.join(QLatin1String("\r\n"));
    // Shown a field a line.
    for (QString &line : lines)
        line = platform::oneLine(line);
    const QString shownAddress = lines.join(QLatin1Char('\n'));

    for (int i = 0; i < 2; ++i) {
        // Field names are the prefix, a space and the part: f("Phone") reads "Commissioner Phone"
        // for panel 0 and "Media Relations Director Phone" for panel 1.
        const QString prefix = QString::fromLatin1(kPrefix[i]) + QLatin1Char(' ');
        auto f = [&](const char *name) { return text(row, prefix + QLatin1String(name)); };
        // A null middle name is skipped together with its space: "Dr.", "Ann" and "Lee" give "Dr.
        // Ann Lee".
        QString name = f("Title") + QLatin1Char(' ') + f("First") + QLatin1Char(' ');
        if (!row.value(prefix + QLatin1String("Middle")).isNull())
            name += f("Middle") + QLatin1Char(' ');
        name += f("Last");
        // Names go to the labels, the copy text and the card as stored: an "&" stays single everywhere.
        platform::setLineText(lblCommissioner[size_t(i)], name);
        lblAddress[size_t(i)]->setText(shownAddress);
        lblAddress[size_t(i)]->setProperty("tag", name + QLatin1String("\r\n") + QLatin1String(kTitle[i]) +
                                                      QLatin1String("\r\n") + address);
        platform::setLineText(lblVoice[size_t(i)], formatTelephone(f("Phone")));
        lblVoice[size_t(i)]->setProperty("tag", f("Phone"));
        platform::setLineText(lblFacsimile[size_t(i)], formatTelephone(f("Facsimile")));

        const bool allowed = c::Read_Datafile_Registry(QString::fromLatin1(kAllowKey[i])) == QLatin1String("1");
        const QVariant mail = row.value(prefix + QLatin1String("E-Mail"));
        output::ContactCard &card = m_Cards[size_t(i)];
        // Starting from a blank card keeps old values out of any field that the lines below do not
        // set.
        card = output::ContactCard();
        card.LastName = f("Last");
        card.FirstName = f("First");
        card.MiddleName = f("Middle");
        card.NamePrefix = f("Title");
        card.Title = QString::fromLatin1(kTitle[i]);
        card.Organization = text(row, QStringLiteral("Full Name"));
        card.Street1 = text(row, QStringLiteral("Address 1"));
        card.Street2 = text(row, QStringLiteral("Address 2"));
        card.City = text(row, QStringLiteral("City"));
        card.State = text(row, QStringLiteral("State"));
        card.PostalCode = zip;
        card.WorkPhone = formatTelephone(f("Phone"));
        card.Fax = formatTelephone(f("Facsimile"));
        // Without permission the card is still filled and can be exported, just with no e-mail
        // address.
        card.Email = allowed ? mail.toString() : QString();
        card.URL = text(row, QStringLiteral("url"));

        // The address and the greeting are encoded so that the datafile's text stays one recipient.
        platform::ToolButton button = tbrURL[i]->buttons().item(QStringLiteral("e-mail"));
        const bool canMail = allowed && !mail.isNull();
        // The message body opens with the first name and a comma, percent-encoded: "Ann" becomes
        // "?body=Ann%2C".
        button.setTag(canMail ? output::mailtoAddress(mail.toString()) + QLatin1String("?body=") +
                                    QString::fromLatin1(QUrl::toPercentEncoding(f("First") + QLatin1Char(',')))
                              : QString());
        button.setEnabled(canMail);
    }
}

} // namespace vtx::history
