/*
 * Builds and fills the tab with the contact cards, the press box phones and the radio details of
 * one team. The constructor only makes the widgets; Fill_Contacts_Radio_Tab then sets the shared
 * names and addresses, adds buttons and calls one filler for each data query. The fillers leave
 * behind what the handlers use later: the raw number as a property of its label, mail and web
 * links as tags, and a vCard record in m_Cards. The e-mail, vCard and copy toolbars, the address
 * labels and m_Cards share one index: 0 athletic director, 1 sports information director, 2 ticket
 * office, 3 football contact, 4 president.
 */
#include "teamproperties/ContactsRadioPane.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/ImageLists.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "output/OutsidePrograms.h"
#include "output/SafeLinks.h"
#include "output/WebLinks.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"
#include "teamproperties/ContactCards.h"
#include "teamproperties/frmTeamProperties.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QTextDocument>
#include <QTextOption>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vtx::teamproperties {

namespace c = core;
using Kind = frames::WebLinkToolbar::Kind;

namespace {

constexpr int kSoundOption = 5;
constexpr int kImageOnline = 13;
constexpr int kImagePhone = 14;
const char *const kRawProperty = "rawNumber";


// "NA" counts as not stored.
bool stored(const FieldRow &row, const char *field)
{
    // The match is exact, and a blank field fails the first test already.
    return row.has(field) && row.text(field) != QLatin1String("NA");
}

QString timeText(const QVariant &value)
{
    const QDateTime moment = value.toDateTime();
    // The C locale keeps the AM and PM marks the same under any system language: 17:00 reads "5:00
    // PM". A null or unreadable value gives an empty text.
    return moment.isValid() ? QLocale::c().toString(moment.time(), QStringLiteral("h:mm AP")) : QString();
}

QVBoxLayout *toolColumn(QGridLayout *body, int rowSpan)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    // The stretch stays the last item and pushes the buttons to the top; the code that adds
    // buttons inserts them in front of it.
    column->addStretch(1);
    // Grid column 2 belongs to the buttons; captions and values use columns 0 and 1. The span must
    // cover the card's rows, or the button column would stretch the first row alone.
    body->addLayout(column, 0, 2, rowSpan, 1, Qt::AlignRight | Qt::AlignTop);
    return column;
}

// The broadcast team's names stand in one column: "Play-by-Play:" reaches it with one tab, the shorter
// captions with two. The first stop lies past every short caption but not past "Play-by-Play:", the
// second, the names' column, just past "Play-by-Play:".
void setRadioNameColumn(QPlainTextEdit *box)
{
    const QFontMetricsF metrics(box->font());
    double shortest = 0;
    // Despite its name, "shortest" ends up as the width of the widest of these short captions, so
    // the first stop lies past all of them.
    for (const char *caption : {"Analyst:", "Analysts:", "Sidelines:", "Host:", "Hosts:"})
        shortest = std::max(shortest, metrics.horizontalAdvance(QLatin1String(caption)));
    const double longest = metrics.horizontalAdvance(QStringLiteral("Play-by-Play:"));
    const double gap = metrics.horizontalAdvance(QStringLiteral("  "));
    const double names = std::max(longest, shortest) + gap;
    QTextOption option = box->document()->defaultTextOption();
    // With short captions up to 60 wide, "Play-by-Play:" 80 wide and a gap of 8, the stops are 68
    // and 88. A short caption tabs to 68 and then to 88; "Play-by-Play:" has already passed 68, so
    // its single tab also lands on 88. The min keeps the first stop from lying past the long
    // caption, which would cost it a second tab.
    option.setTabs({QTextOption::Tab(std::min(shortest + gap, longest), QTextOption::LeftTab),
                    QTextOption::Tab(names, QTextOption::LeftTab)});
    box->document()->setDefaultTextOption(option);
}

} // namespace

// Lines of the broadcast team's text box; "NA" counts as not stored.
QStringList radioContactLines(const QString &playByPlayText, const QString &analystText, const QString &sidelineText,
                              const QString &hostText)
{
    // Each name on its line: its own breaks and tabs read as blanks.
    const QString playByPlay = platform::oneLine(playByPlayText), analyst = platform::oneLine(analystText),
                  sideline = platform::oneLine(sidelineText), host = platform::oneLine(hostText);
    // Tests the text after its breaks became blanks, by the same rule as stored().
    auto storedText = [](const QString &v) { return !v.trimmed().isEmpty() && v != QLatin1String("NA"); };
    QStringList lines;
    if (storedText(playByPlay))
        lines << QStringLiteral("Play-by-Play:\t") + playByPlay;
    // An ampersand is taken as the sign of several names and selects the plural caption. Both
    // captions are in the list that setRadioNameColumn measures; a new caption must be added there
    // too, or its name may miss the column.
    if (storedText(analyst))
        lines << (analyst.contains(QLatin1Char('&')) ? QStringLiteral("Analysts:") : QStringLiteral("Analyst:")) +
                     QStringLiteral("\t\t") + analyst;
    if (storedText(sideline))
        lines << QStringLiteral("Sidelines:\t\t") + sideline;
    if (storedText(host))
        lines << (host.contains(QLatin1Char('&')) ? QStringLiteral("Hosts:") : QStringLiteral("Host:")) +
                     QStringLiteral("\t\t") + host;
    return lines;
}

ContactsRadioPane::ContactsRadioPane(frmTeamProperties *window, QWidget *host)
    : ListPane(window, host, QStringLiteral("picPane6")), m_Window(window)
{
    // No data is read here. The labels stay without team data until Fill_Contacts_Radio_Tab runs.
    buildControls();
}

void ContactsRadioPane::buildControls()
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    auto bar = [this](const char *array, int index) {
        // The pane is a temporary parent; the tools lambda below moves each bar into its card's
        // frame.
        return newSmallToolbar(this, QLatin1String(array) + QString::number(index));
    };
    // The index is captured by value, so each handler keeps its own card number after the loop has
    // ended.
    for (int i = 0; i < 5; ++i) {
        tbrEMail[i] = bar("tbrEMail", i);
        tbrVCard[i] = bar("tbrVCard", i);
        tbrCopy[i] = bar("tbrCopy", i);
        connect(tbrEMail[i], &platform::ToolBar::buttonClick, this,
                [this, i](platform::ToolButton b) { openMail(tbrEMail[i], b); });
        connect(tbrVCard[i], &platform::ToolBar::buttonClick, this, [this, i] { tbrVCard_ButtonClick(i); });
        connect(tbrCopy[i], &platform::ToolBar::buttonClick, this, [this, i] { tbrCopy_ButtonClick(i); });
    }
    // Index 7 gets no toolbar in this loop, so code that walks tbrDial must skip it. The dial
    // indexes are not the card numbers: 3 is the hotline, 4 and 5 the press box, 6 the school's
    // main line, 8 the president and 9 the football contact.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
        tbrDial[i] = bar("tbrDial", i);
        connect(tbrDial[i], &platform::ToolBar::buttonClick, this, [this, i] { tbrDial_ButtonClick(i); });
    }

    // A person's card: the address block with its numbers, the buttons in a column at the right.
    auto personCard = [&](int row, int column, int frame, int title, const QString &titleText, int address) {
        Card card = addCard(grid, row, column, QStringLiteral("fra3D%1").arg(frame),
                            QStringLiteral("lblTitles%1").arg(title), titleText);
        lblTitles[title] = card.title;
        // A person's block (name, position, school, two street lines, city) or the ticket office's (three
        // street lines, city): as many lines as the block has room for, whatever the team; a longer one is
        // cut short, whole in its tool tip.
        auto *block = new platform::WrappedLabel(card.frame);
        block->setObjectName(QStringLiteral("lblAddress%1").arg(address));
        // Index 2 is the ticket office, whose block has no name, position or school line.
        block->setMostLines(address == 2 ? 4 : 6);
        // Reserving the full number of lines keeps the card's rows in place when a team has a
        // shorter address.
        platform::keepLines(block, block->mostLines());
        lblAddress[address] = block;
        card.body->addWidget(lblAddress[address], 0, 0, 1, 2);
        card.body->setColumnStretch(1, 1);
        // Spare height goes to the address row, so the number rows below it stay together at the
        // card's bottom.
        card.body->setRowStretch(0, 1);
        return card;
    };
    auto tools = [](Card &card, std::initializer_list<QWidget *> bars, int rows) {
        QVBoxLayout *column = toolColumn(card.body, rows);
        for (QWidget *b : bars) {
            b->setParent(card.frame);
            // count() - 1 is the place just before the closing stretch, so the bars stand in the
            // order of the list.
            column->insertWidget(column->count() - 1, b, 0, Qt::AlignRight);
        }
    };

    // The title stays empty here because Fill_AD_Contact takes it from the stored position; the
    // president's card below does the same.
    Card ad = personCard(0, 0, 18, 0, QString(), 0);
    // The lblVoice indexes follow neither the cards nor the dial buttons: 0 and 1 match their
    // cards, 3 is the school's main line, 4 the president and 5 the football contact.
    // tbrDial_ButtonClick holds the mapping, so a change here must be made there as well.
    lblVoice[0] = addValueRow(ad.body, 1, QStringLiteral("Voice:"), QStringLiteral("lblVoice0"));
    lblFacsimile[0] = addValueRow(ad.body, 2, QStringLiteral("FAX:"), QStringLiteral("lblFacsimile0"));
    // The call also enters the bar in the window's tbrURL list under its index, where
    // fillPersonLinks finds it later.
    QWidget *url5 = newWebLinkToolbar(m_Window, ad.frame, 5, false, QStringLiteral("Athletic Department's Official WebLink"));
    tools(ad, {url5, tbrEMail[0], tbrDial[0], tbrVCard[0], tbrCopy[0]}, 3);

    Card sid = personCard(0, 1, 17, 1, QStringLiteral(" Sports Information Director"), 1);
    lblVoice[1] = addValueRow(sid.body, 1, QStringLiteral("Voice:"), QStringLiteral("lblVoice1"));
    lblHotline = addValueRow(sid.body, 2, QStringLiteral("Hotline:"), QStringLiteral("lblHotline"));
    lblFacsimile[1] = addValueRow(sid.body, 3, QStringLiteral("FAX:"), QStringLiteral("lblFacsimile1"));
    QWidget *url8 = newWebLinkToolbar(m_Window, sid.frame, 8, false, QStringLiteral("Athletic Department's Official WebLink"));
    // Two dial buttons stand on this card: tbrDial[1] calls the voice number and tbrDial[3] the
    // hotline.
    tools(sid, {url8, tbrEMail[1], tbrDial[1], tbrDial[3], tbrVCard[1], tbrCopy[1]}, 4);

    Card ticket = personCard(0, 2, 13, 2, QStringLiteral(" Athletic Ticket Office"), 2);
    optDialNumber[0] = new QRadioButton(QStringLiteral("&Toll-free:"), ticket.frame);
    optDialNumber[1] = new QRadioButton(QStringLiteral("&Regular:"), ticket.frame);
    auto *group = new QButtonGroup(ticket.frame);
    for (int i = 0; i < 2; ++i) {
        optDialNumber[i]->setObjectName(QStringLiteral("optDialNumber%1").arg(i));
        group->addButton(optDialNumber[i], i);
        // The signal comes for the button turned off as well as for the one turned on; the test on
        // "on" lets one choice run the handler once. It also fires when the filler sets the choice
        // by code.
        platform::connectHandler(optDialNumber[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optDialNumber_Click(i);
        });
    }
    lblTollFree = addLabel(ticket.frame, QStringLiteral("lblTollFree"));
    lblMainNumber = addLabel(ticket.frame, QStringLiteral("lblMainNumber"));
    ticket.body->addWidget(optDialNumber[0], 1, 0);
    ticket.body->addWidget(lblTollFree, 1, 1);
    ticket.body->addWidget(optDialNumber[1], 2, 0);
    ticket.body->addWidget(lblMainNumber, 2, 1);
    lblFacsimile[2] = addValueRow(ticket.body, 3, QStringLiteral("FAX:"), QStringLiteral("lblFacsimile2"));
    ValueRow hours = addValueRow(ticket.body, 4, QStringLiteral("Hours (M-F):"), QStringLiteral("lblTicketOfficeHours"));
    // Only the value label is kept, since the caption of the hours row does not change.
    lblTicketOfficeHours = hours.value;
    lblHoursFootnote = addLabel(ticket.frame, QStringLiteral("lblHoursFootnote"));
    ticket.body->addWidget(lblHoursFootnote, 5, 0, 1, 2);
    QWidget *url10 = newWebLinkToolbar(m_Window, ticket.frame, 10, true, QStringLiteral("Tickets WebLink"),
                                       Kind::Tickets, c::g_PropertiesTeamID);
    tools(ticket, {url10, tbrEMail[2], tbrDial[2], tbrVCard[2], tbrCopy[2]}, 6);

    Card fc = personCard(1, 0, 16, 5, QStringLiteral(" Football Media Contact"), 3);
    lblVoice[5] = addValueRow(fc.body, 1, QStringLiteral("Voice:"), QStringLiteral("lblVoice5"));
    lblFacsimile[3] = addValueRow(fc.body, 2, QStringLiteral("FAX:"), QStringLiteral("lblFacsimile3"));
    QWidget *url11 = newWebLinkToolbar(m_Window, fc.frame, 11, false,
                                       QStringLiteral("Athletic Department's Official Football WebLink"));
    tools(fc, {url11, tbrEMail[3], tbrDial[9], tbrVCard[3], tbrCopy[3]}, 3);

    Card president = personCard(1, 1, 19, 6, QString(), 4);
    lblVoice[4] = addValueRow(president.body, 1, QStringLiteral("Voice:"), QStringLiteral("lblVoice4"));
    lblVoice[3] = addValueRow(president.body, 2, QStringLiteral("School main line:"), QStringLiteral("lblVoice3"));
    lblFacsimile[4] = addValueRow(president.body, 3, QStringLiteral("FAX:"), QStringLiteral("lblFacsimile4"));
    QWidget *url9 = newWebLinkToolbar(m_Window, president.frame, 9, false, QStringLiteral("School's Official WebLink"));
    tools(president, {url9, tbrEMail[4], tbrDial[8], tbrDial[6], tbrVCard[4], tbrCopy[4]}, 4);

    // This card holds no person, so it has neither an address block nor an m_Cards entry and goes
    // through addCard directly.
    Card press = addCard(grid, 1, 2, QStringLiteral("fra3D6"), QStringLiteral("lblTitles7"),
                         QStringLiteral(" Press Box Phones"));
    lblTitles[7] = press.title;
    lblPressBoxPhone[0] = addValueRow(press.body, 0, QStringLiteral("Voice:"), QStringLiteral("lblPressBoxPhone0"));
    lblPressBoxPhone[1] =
        addValueRow(press.body, 1, QStringLiteral("Voice (Alternate)*:"), QStringLiteral("lblPressBoxPhone1"));
    // Empty for now; it takes the footnote that explains the star in the caption above when the
    // alternate press box is off campus.
    lblOffCampusPressBoxPhoneLbl = addLabel(press.frame, QStringLiteral("lblOffCampusPressBoxPhoneLbl"));
    press.body->addWidget(lblOffCampusPressBoxPhoneLbl, 2, 0, 1, 2);
    press.body->setRowStretch(3, 1);
    press.body->setColumnStretch(1, 1);
    tools(press, {tbrDial[4], tbrDial[5]}, 4);

    // The radio frames place their parts by their own arithmetic (twips within the frame).
    using platform::twipsToPixelsX;
    using platform::twipsToPixelsY;
    Card radio = addCard(grid, 2, 0, QStringLiteral("fra3D25"), QStringLiteral("lblTitles3"),
                         QStringLiteral(" Flagship Radio Station and Broadcast Team"), 1, 2);
    lblTitles[3] = radio.title;
    // Parts placed by hand do not count in the frame's layout, so without a minimum height the
    // frame could shrink over them. The text box ends at 800 + 960 = 1760 twips, just inside the
    // 1800.
    radio.frame->setMinimumHeight(twipsToPixelsY(1800));
    lblCallLetters = addLabel(radio.frame, QStringLiteral("lblCallLetters"));
    QFont big = lblCallLetters->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 2);
    lblCallLetters->setFont(big);
    // The label ends at 500 + 330 = 830 twips, above the location line at 850, and its right edge
    // at 120 + 2700 = 2820 stays left of the text box at 2900.
    lblCallLetters->setGeometry(twipsToPixelsX(120), twipsToPixelsY(500), twipsToPixelsX(2700), twipsToPixelsY(330));
    lblFlagshipLocation = addLabel(radio.frame, QStringLiteral("lblFlagshipLocation"));
    lblFlagshipLocation->setGeometry(twipsToPixelsX(120), twipsToPixelsY(850), twipsToPixelsX(2700),
                                     twipsToPixelsY(260));
    txtRadioContacts = new QPlainTextEdit(radio.frame);
    txtRadioContacts->setObjectName(QStringLiteral("txtRadioContacts"));
    // Read-only, with no frame, wrapping or scroll bars, the box looks like a label, while its tab
    // stops can line up the names.
    txtRadioContacts->setReadOnly(true);
    txtRadioContacts->setFrameShape(QFrame::NoFrame);
    txtRadioContacts->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtRadioContacts->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtRadioContacts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The tab stops are measured with the box's current font, so a later font change would need
    // this call again.
    setRadioNameColumn(txtRadioContacts);
    txtRadioContacts->setBackgroundRole(QPalette::Window);
    // The top of 800 suits a single line; Fill_Radio moves the box up for more.
    txtRadioContacts->setGeometry(twipsToPixelsX(2900), twipsToPixelsY(800), twipsToPixelsX(5000),
                                  twipsToPixelsY(960));

    Card broadcasts = addCard(grid, 2, 2, QStringLiteral("fra3D21"), QStringLiteral("lblTitles4"),
                              QStringLiteral(" Radio Broadcasts"));
    lblTitles[4] = broadcasts.title;
    fraBroadcasts = broadcasts.frame;
    fraBroadcasts->setMinimumHeight(twipsToPixelsY(1800));
    const char *const captions[2] = {"Yahoo! Broadcast (tm)", "TEAMLINE (tm)"};
    const char *const tips[2] = {"View More Info on Yahoo! Broadcast (tm) on the Web",
                                 "View More Info on TEAMLINE (tm) on the Web"};
    for (int i = 0; i < 2; ++i) {
        tbrAudio[i] = new platform::ToolBar(fraBroadcasts);
        tbrAudio[i]->setObjectName(QStringLiteral("tbrAudio%1").arg(i));
        tbrAudio[i]->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        c::Set_ImageList(tbrAudio[i], &c::mainImageLists().imlMisc32, 0);
        connect(tbrAudio[i], &platform::ToolBar::buttonClick, this, [this, i] { tbrAudio_ButtonClick(i); });
        lblGameBroadcastsLbl[i] = addLabel(fraBroadcasts, QStringLiteral("lblGameBroadcastsLbl%1").arg(i),
                                           QLatin1String(captions[i]));
        lblGameBroadcastsLbl[i]->setToolTip(QLatin1String(tips[i]));
        // The pane's eventFilter handles the click. makeLinkLabel later adds a second filter for
        // the hover colour, which returns false and so lets the click through to this one.
        lblGameBroadcastsLbl[i]->installEventFilter(this);
    }
    tbrAudio[0]->move(twipsToPixelsX(150), twipsToPixelsY(60));
    lblGameBroadcastsLbl[0]->move(twipsToPixelsX(80), twipsToPixelsY(1300));
    tbrAudio[1]->move(twipsToPixelsX(2300), twipsToPixelsY(60));
    lblGameBroadcastsLbl[1]->move(twipsToPixelsX(2400), twipsToPixelsY(1300));
    // Placed by hand, outside the frame's layout: each takes the size its caption needs.
    for (QLabel *label : lblGameBroadcastsLbl)
        label->adjustSize();

    // The two rows of contact cards share spare height equally, and the radio row keeps the height
    // it needs.
    grid->setRowStretch(0, 3);
    grid->setRowStretch(1, 3);
    for (int col = 0; col < 3; ++col)
        grid->setColumnStretch(col, 1);
}

// ---------------------------------------------------------------------------------------------------
// Filling

void ContactsRadioPane::setNumber(QLabel *label, const QString &raw)
{
    // The label shows the laid-out number while the property keeps the stored text, which the dial
    // buttons use. Changing such a label's text directly leaves the old number in the property.
    platform::setLineText(label, phoneText(raw));
    label->setProperty(kRawProperty, raw);
}

QString ContactsRadioPane::rawNumber(const QLabel *label) const
{
    // A label that never went through setNumber gives an empty string, and dialNumber then does
    // nothing.
    return label->property(kRawProperty).toString();
}

void ContactsRadioPane::fillPersonLinks(int urlIndex, const QString &wwwTip, const QString &wwwAddress,
                                        const QString &wikiTip, const QString &wikiAddress)
{
    // value() gives null for an index past the end of the list, so a toolbar that was not made is
    // passed over.
    frames::WebLinkToolbar *bar = m_Window->tbrURL.value(urlIndex);
    if (!bar)
        return;
    platform::ToolButton www = bar->buttons().item(QStringLiteral("www"));
    www.setToolTipText(wwwTip);
    setWebTag(www, wwwAddress);
    // The "wiki" button is added in this call, while "www" must already be on the bar. Either one
    // is greyed when its address is empty.
    setWebTag(addPictureButton(bar, QStringLiteral("wiki"), c::toolimage::WebLink, wikiTip), wikiAddress);
}

void ContactsRadioPane::setMail(int index, const QString &address, const QString &firstName)
{
    // A stored value that is not one plain address is as good as none.
    const QString mail = singleMailAddress(address);
    // The "e-mail" button must have been added before this call.
    platform::ToolButton button = tbrEMail[index]->buttons().item(QStringLiteral("e-mail"));
    if (mail.isEmpty()) {
        // The button is only ever disabled here, never enabled, so a ban set earlier by a datafile
        // key survives a valid address.
        button.setEnabled(false);
        return;
    }
    // The link goes on the toolbar, where openMail looks first. A stored first name "Pat" starts
    // the message with "Pat,"; a null field comes as a null string and gives no opening line.
    tbrEMail[index]->setTag(mailLink(mail, firstName.isNull() ? QString() : firstName + QLatin1Char(',')));
}

void ContactsRadioPane::Fill_Contacts_Radio_Tab()
{
    const int team = m_Window->TeamID;
    // Taken from the window's own label, so that label must be filled before this tab. The vCard
    // file titles use it.
    m_HeaderName = m_Window->lblTeamName[0]->text().trimmed();
    // Each query has its own guard: a read that fails leaves its fields empty and the rest of the
    // tab still fills.
    skipFailedRead([&] {
        m_OfficialName = FieldRow::read(QStringLiteral("GET_SCHOOL_INFO"), QStringLiteral("teamid"), team)
                             .text("Official Name");
    });
    // The two names serve different places: the address blocks show the shortened one, the vCards
    // keep the official one. Both must be set before the fillers run.
    m_SchoolName = schoolDisplayName(m_OfficialName);
    FieldRow urls;
    skipFailedRead([&] { urls = FieldRow::read(QStringLiteral("GET_TEAM_URLS"), QStringLiteral("ID"), team); });
    m_AthleticsAddress =
        urls.has("Official URL") ? output::joinLink(QStringLiteral("http://"), urls.text("Official URL")) : QString();

    const QString wiki = datafileKey("WIKIPEDIAURLPREFIX");
    auto wikiOf = [&](const FieldRow &row, const char *field) {
        // Without a stored page the result is empty, not the bare prefix, and that is what greys
        // the button in setWebTag.
        return row.has(field) ? output::joinLink(wiki, row.text(field)) : QString();
    };
    auto httpOf = [](const FieldRow &row, const char *field) {
        return row.has(field) ? output::joinLink(QStringLiteral("http://"), row.text(field)) : QString();
    };
    // 5 and 8 are the bars on the athletic director's and the sports information director's cards;
    // both open the same two department pages.
    for (int index : {5, 8})
        fillPersonLinks(index, QStringLiteral("Athletic Department's Official WebLink"), httpOf(urls, "Official URL"),
                        QStringLiteral("Wikipedia (tm) WebLink for Athletic Department"),
                        wikiOf(urls, "Wikipedia Athletics URL"));
    fillPersonLinks(11, QStringLiteral("Athletic Department's Official Football WebLink"),
                    httpOf(urls, "Official Football URL"), QStringLiteral("Wikipedia (tm) WebLink for Football Program"),
                    wikiOf(urls, "Wikipedia Football URL"));
    FieldRow school;
    skipFailedRead([&] { school = FieldRow::read(QStringLiteral("GET_SCHOOL_URL"), QStringLiteral("teamid"), team); });
    fillPersonLinks(9, QStringLiteral("School's Official WebLink"), httpOf(school, "School URL"),
                    QStringLiteral("Wikipedia (tm) WebLink for School"), wikiOf(school, "Wikipedia School URL"));

    // Cards 0 and 2 get their copy buttons in their own fillers, as do dial bars 0, 2, 6 and 8.
    // The buttons added here must exist before Fill_SID_Contacts, which looks up several of them
    // by key.
    for (int i : {1, 3, 4})
        c::Add_Copy_Button(tbrCopy[i]);
    c::Add_Dial_Button(tbrDial[1]);
    c::Add_Dial_Button(tbrDial[3], QVariant(true));
    c::Add_Dial_Button(tbrDial[4]);
    c::Add_Dial_Button(tbrDial[5]);
    c::Add_Dial_Button(tbrDial[9]);

    Fill_SID_Contacts();
    Fill_AD_Contact();
    Fill_President_Contact();
    Fill_Ticket_Office_Contact();
    Fill_Radio();
    Fill_Broadcasts();
    // Runs after the fillers because only then do all five copy bars have their button.
    for (platform::ToolBar *copy : tbrCopy)
        copy->buttons().item(QStringLiteral("copy")).setToolTipText(QStringLiteral("Copy Address"));
    // The bar got a team when it was built; this sets it again to the team current at filling
    // time.
    if (frames::WebLinkToolbar *tickets = m_Window->tbrURL.value(10))
        tickets->setTeamId(c::g_PropertiesTeamID);
    for (platform::ToolBar *vcard : tbrVCard)
        addPictureButton(vcard, QStringLiteral("vcard"), kImageVCard, QStringLiteral("Export and Open as vCard"));
}

void ContactsRadioPane::Fill_SID_Contacts()
{
    // One GET_SID_INFO row fills three cards: the director, the football contact and the press
    // box. Both mail buttons come first, since the bans below and setMail look them up.
    for (int i : {1, 3})
        addPictureButton(tbrEMail[i], QStringLiteral("e-mail"), kImageMail, QStringLiteral("Send E-Mail Message"));
    // A "0" turns mail off. Any other value, an unreadable key included, leaves the button to
    // setMail.
    if (datafileKey("ALLOWEMAILTOSID") == QLatin1String("0"))
        tbrEMail[1]->buttons().item(QStringLiteral("e-mail")).setEnabled(false);
    if (datafileKey("ALLOWEMAILTOSIDFOOTBALLCONTACT") == QLatin1String("0"))
        tbrEMail[3]->buttons().item(QStringLiteral("e-mail")).setEnabled(false);
    FieldRow r;
    skipFailedRead([&] { r = FieldRow::read(QStringLiteral("GET_SID_INFO"), QStringLiteral("teamid"), m_Window->TeamID); });

    const QString city = cityLine(r.text("City"), r.text("State"), r.text("ZIP"));
    // The middle name is passed as empty on purpose, matching the vCard below, where it is
    // cleared.
    QStringList block = {nameLine(r.text("Title"), r.text("First"), QString(), r.text("Last"), r.text("suffix")),
                         r.text("position"), m_SchoolName};
    QStringList street;
    // The second street line counts only when there is a first, unlike in addressLines. The list
    // is kept apart because the football contact's block uses it again.
    if (r.has("Address 1")) {
        street << r.text("Address 1");
        if (r.has("Address 2"))
            street << r.text("Address 2");
    }
    lblAddress[1]->setText((block + street + QStringList{city}).join(QStringLiteral("\r\n")));
    setNumber(lblVoice[1].value, r.text("Telephone"));
    const bool fax = r.has("Facsimile");
    // A FAX number has no dial button, so it is shown without keeping the raw text that setNumber
    // stores.
    lblFacsimile[1].show(fax ? phoneText(r.text("Facsimile")) : QStringLiteral("[NA]"), fax);

    // The hotline.
    platform::ToolButton hotline = tbrDial[3]->buttons().item(QStringLiteral("dial"));
    if (!r.has("Hotline")) {
        hotline.setEnabled(false);
        lblHotline.show(QStringLiteral("[None]"), false);
        hotline.setToolTipText(QStringLiteral("Dial Hotline Number"));
    } else {
        // show() with an empty text ungreys caption and value; setNumber then puts in the number
        // and its raw form. In the other order the number would be wiped.
        lblHotline.show(QString());
        setNumber(lblHotline.value, r.text("Hotline"));
        // The test reads the laid-out text set just above. "(800) 555-0100" gets the plain tip,
        // "(304) 555-0100" the one with "[$]".
        hotline.setToolTipText(isTollFreeText(lblHotline.value->text()) ? QStringLiteral("Dial Hotline Number")
                                                                         : QStringLiteral("Dial Hotline Number [$]"));
    }
    setMail(1, r.text("E-Mail"), r.text("First"));

    output::ContactCard &sid = m_Cards[1];
    sid = personCard(r);
    sid.MiddleName.clear(); // the office's card, as its block, names no middle name
    sid.Organization = m_OfficialName;
    sid.OtherPhone = phoneText(r.text("Hotline"));
    // The vCard asks for an exact "1", so an unreadable key keeps the address out of the exported
    // file.
    sid.Email = datafileKey("ALLOWEMAILTOSID") == QLatin1String("1") ? r.text("E-Mail") : QString();
    sid.URL = r.text("Official URL");

    // The football media contact, from the same row and the same office.
    const QString fcPosition =
        r.has("FC Position") ? r.text("FC Position") : QStringLiteral("Sports Information - Football Contact");
    lblAddress[3]->setText(
        (QStringList{nameLine(r.text("FC Title"), r.text("FC First"), QString(), r.text("FC Last"), r.text("FC suffix")),
                     fcPosition, m_SchoolName} +
         street + QStringList{city})
            .join(QStringLiteral("\r\n")));
    setNumber(lblVoice[5].value, r.text("FC Telephone"));
    lblFacsimile[3].show(fax ? phoneText(r.text("Facsimile")) : QStringLiteral("[NA]"), fax);
    setMail(3, r.text("FC E-Mail"), r.text("FC First"));
    output::ContactCard &fc = m_Cards[3];
    // Copying the director's card carries over the office's address, FAX and organisation. The
    // lines below replace what belongs to the person, and the hotline is cleared. A personal field
    // newly set on the first card must be replaced here too, or it would appear under the football
    // contact's name.
    fc = sid;
    fc.LastName = r.text("FC Last");
    fc.FirstName = r.text("FC First");
    fc.NamePrefix = r.text("FC Title");
    fc.NameSuffix = nameSuffix(r.text("FC suffix"));
    fc.Title = fcPosition;
    fc.WorkPhone = phoneText(r.text("FC Telephone"));
    fc.OtherPhone.clear();
    fc.Email = datafileKey("ALLOWEMAILTOSIDFOOTBALLCONTACT") == QLatin1String("1") ? r.text("FC E-Mail") : QString();
    fc.URL = r.text("Official Football URL");

    // The press box phones.
    platform::ToolButton first = tbrDial[4]->buttons().item(QStringLiteral("dial"));
    platform::ToolButton alternate = tbrDial[5]->buttons().item(QStringLiteral("dial"));
    first.setToolTipText(QStringLiteral("Dial Press Box Number [$]"));
    // Without a number the dial button is greyed together with the row, so a click cannot reach an
    // empty number.
    if (!r.has("Press Box 1")) {
        first.setEnabled(false);
        lblPressBoxPhone[0].show(QStringLiteral("NA"), false);
    } else {
        setNumber(lblPressBoxPhone[0].value, r.text("Press Box 1"));
    }
    QString alternateNumber;
    // An off-campus number takes precedence: when it is stored, "Press Box 2" is not shown.
    // Otherwise "Press Box 2" is the alternate, and with neither the row reads "[None]" and the
    // title turns singular.
    if (!r.has("Secondary Site Press Box")) {
        alternate.setToolTipText(QStringLiteral("Dial Alternate Press Box Number [$]"));
        lblPressBoxPhone[1].caption->setText(QStringLiteral("Voice (Alternate):"));
        lblOffCampusPressBoxPhoneLbl->clear();
        if (!r.has("Press Box 2")) {
            lblTitles[7]->setText(QStringLiteral(" Press Box Phone"));
            alternate.setEnabled(false);
            lblPressBoxPhone[1].show(QStringLiteral("[None]"), false);
        } else {
            lblTitles[7]->setText(QStringLiteral(" Press Box Phones"));
            alternateNumber = r.text("Press Box 2");
        }
    } else {
        lblTitles[7]->setText(QStringLiteral(" Press Box Phones"));
        alternate.setToolTipText(QStringLiteral("Dial Off-Campus Press Box Number [$]"));
        lblPressBoxPhone[1].caption->setText(QStringLiteral("Voice (Alternate)*:"));
        // The star ties this footnote, the name of the other site, to the starred caption set just
        // above.
        platform::setLineText(lblOffCampusPressBoxPhoneLbl, QStringLiteral("* ") + r.text("Secondary Site Name"));
        alternateNumber = r.text("Secondary Site Press Box");
    }
    // Stays empty when there is no alternate, so the "[None]" shown above is not overwritten.
    if (!alternateNumber.isEmpty())
        setNumber(lblPressBoxPhone[1].value, alternateNumber);
}

void ContactsRadioPane::Fill_AD_Contact()
{
    // The three buttons are added before any lookup by key; the FAX, mail and card steps then
    // follow the same pattern as for the sports information director.
    c::Add_Copy_Button(tbrCopy[0]);
    c::Add_Dial_Button(tbrDial[0]);
    addPictureButton(tbrEMail[0], QStringLiteral("e-mail"), kImageMail, QStringLiteral("Send E-Mail Message"));
    if (datafileKey("ALLOWEMAILTOAD") == QLatin1String("0"))
        tbrEMail[0]->buttons().item(QStringLiteral("e-mail")).setEnabled(false);
    FieldRow r;
    skipFailedRead([&] { r = FieldRow::read(QStringLiteral("GET_AD_INFO"), QStringLiteral("teamid"), m_Window->TeamID); });
    // The leading blank matches the fixed titles of the other cards.
    platform::setLineText(lblTitles[0], QLatin1Char(' ') + r.text("position"));
    lblAddress[0]->setText(personBlock(r, m_SchoolName));
    setNumber(lblVoice[0].value, r.text("Telephone"));
    const bool fax = r.has("Facsimile");
    lblFacsimile[0].show(fax ? phoneText(r.text("Facsimile")) : QStringLiteral("[NA]"), fax);
    setMail(0, r.text("E-Mail"), r.text("First"));

    output::ContactCard &ad = m_Cards[0];
    ad = personCard(r);
    ad.Organization = m_OfficialName;
    ad.Email = datafileKey("ALLOWEMAILTOAD") == QLatin1String("1") ? r.text("E-Mail") : QString();
    // Uses the address that the main filler built from the team's links, not a field of this row.
    ad.URL = m_AthleticsAddress;
}

void ContactsRadioPane::Fill_President_Contact()
{
    c::Add_Dial_Button(tbrDial[8]);
    addPictureButton(tbrEMail[4], QStringLiteral("e-mail"), kImageMail, QStringLiteral("Send E-Mail Message"));
    if (datafileKey("ALLOWEMAILTOPRESIDENT") == QLatin1String("0"))
        tbrEMail[4]->buttons().item(QStringLiteral("e-mail")).setEnabled(false);
    FieldRow r;
    skipFailedRead([&] { r = FieldRow::read(QStringLiteral("GET_PRESIDENT_INFO"), QStringLiteral("teamid"), m_Window->TeamID); });
    platform::setLineText(lblTitles[6], QLatin1Char(' ') + r.text("position"));
    lblAddress[4]->setText(personBlock(r, m_SchoolName));

    // Calls need an explicit "1", while mail is stopped only by a "0". An unreadable key therefore
    // withholds the president's number.
    const bool mayCall = datafileKey("ALLOWCALLTOPRESIDENT") == QLatin1String("1");
    if (mayCall) {
        setNumber(lblVoice[4].value, r.text("Telephone"));
    } else {
        lblVoice[4].show(QStringLiteral("[NA]"), false);
        // The raw number was not stored either, so nothing could be dialled.
        tbrDial[8]->buttons().item(QStringLiteral("dial")).setEnabled(false);
    }
    const bool fax = r.has("Facsimile");
    lblFacsimile[4].show(fax ? phoneText(r.text("Facsimile")) : QStringLiteral("[NA]"), fax);
    setMail(4, r.text("E-Mail"), r.text("First"));

    output::ContactCard &p = m_Cards[4];
    p = personCard(r);
    p.Organization = m_OfficialName;
    // personCard has already copied the number, so it must be removed here, or the exported vCard
    // would show what the tab withholds.
    if (!mayCall)
        p.WorkPhone.clear();
    p.Email = datafileKey("ALLOWEMAILTOPRESIDENT") == QLatin1String("1") ? r.text("E-Mail") : QString();
    p.URL = r.text("School URL");

    // The school's main line, dialled from its own button.
    setNumber(lblVoice[3].value, r.text("GEN Telephone"));
    c::Add_Dial_Button(tbrDial[6]);
    platform::ToolButton main = tbrDial[6]->buttons().item(QStringLiteral("dial"));
    // Extends the tip already on the button, so Add_Dial_Button has to run first.
    main.setToolTipText(main.toolTipText() + QStringLiteral("  (School Main Line)"));
    main.setEnabled(r.has("GEN Telephone"));
}

void ContactsRadioPane::Fill_Ticket_Office_Contact()
{
    c::Add_Copy_Button(tbrCopy[2]);
    // The dial button must exist before the number choice is made below, since that choice sets
    // the button's tip.
    c::Add_Dial_Button(tbrDial[2]);
    addPictureButton(tbrEMail[2], QStringLiteral("e-mail"), kImageMail, QStringLiteral("Send E-Mail Message"));
    FieldRow r;
    skipFailedRead([&] {
        r = FieldRow::read(QStringLiteral("GET_TICKET_OFFICE_INFO"), QStringLiteral("teamid"), m_Window->TeamID);
    });
    // Does not use setMail: the office has no first name to greet and no key that bans mail.
    const QString mail = singleMailAddress(r.text("E-Mail"));
    if (mail.isEmpty())
        tbrEMail[2]->buttons().item(QStringLiteral("e-mail")).setEnabled(false);
    else
        tbrEMail[2]->setTag(mailLink(mail));

    // The first line is taken even when empty. With all three street lines and the city the block
    // has four lines, the number reserved for this label.
    QStringList block = {r.text("Address 1")};
    if (r.has("Address 2"))
        block << r.text("Address 2");
    if (r.has("Address 3"))
        block << r.text("Address 3");
    block << cityLine(r.text("City"), r.text("State"), r.text("ZIP"));
    lblAddress[2]->setText(block.join(QStringLiteral("\r\n")));
    // A missing time leaves its side of the dash empty.
    lblTicketOfficeHours->setText(timeText(r.value("Open")) + QStringLiteral(" - ") + timeText(r.value("Close")));
    platform::setLineText(lblHoursFootnote, QStringLiteral("[") + r.text("City") + QStringLiteral(", ") +
                                                r.text("State") + QStringLiteral(" local time]"));

    const bool tollFree = stored(r, "800 Telephone");
    if (tollFree) {
        setNumber(lblTollFree, r.text("800 Telephone"));
        lblTollFree->setEnabled(true);
        // Checking the button by code runs optDialNumber_Click through the toggled signal, which
        // sets the dial tip to match.
        optDialNumber[0]->setChecked(true);
    } else {
        lblTollFree->setText(QStringLiteral("[None]"));
        // The text was set directly, so the raw number is emptied as well and the two stay in
        // step.
        lblTollFree->setProperty(kRawProperty, QString());
        lblTollFree->setEnabled(false);
        // The regular number is chosen for the user because the toll-free button is greyed.
        optDialNumber[1]->setChecked(true);
        optDialNumber[0]->setEnabled(false);
    }
    setNumber(lblMainNumber, r.text("Telephone"));
    const bool fax = stored(r, "Facsimile");
    lblFacsimile[2].show(fax ? phoneText(r.text("Facsimile")) : QStringLiteral("[NA]"), fax);

    output::ContactCard &t = m_Cards[2];
    // The office has no person, so its first address line fills the name field of the card.
    t.LastName = r.text("Address 1");
    t.Organization = m_OfficialName;
    t.Street1 = r.text("Address 1");
    t.Street2 = r.text("Address 2");
    t.Street3 = r.text("Address 3");
    t.City = r.text("City");
    t.State = r.text("State");
    t.PostalCode = c::Format_ZIP(r.text("ZIP"));
    // The toll-free number is the work phone when there is one, and the regular number moves to
    // the main phone. Without it the regular number is the work phone and the main phone stays
    // empty, so no number appears twice.
    t.WorkPhone = phoneText(tollFree ? r.text("800 Telephone") : r.text("Telephone"));
    t.MainPhone = tollFree ? phoneText(r.text("Telephone")) : QString();
    t.Fax = fax ? phoneText(r.text("Facsimile")) : QString();
    t.Email = r.text("E-Mail");
    t.URL = m_AthleticsAddress;
}

void ContactsRadioPane::Fill_Radio()
{
    FieldRow r;
    skipFailedRead([&] { r = FieldRow::read(QStringLiteral("GET_RADIO_INFO"), QStringLiteral("ID"), m_Window->TeamID); });
    using platform::twipsToPixelsY;
    // Without call letters there is no station to place: "Unknown" moves up from 500 to 300 twips
    // and the location line is hidden.
    if (!r.has("Flagship Call Letters")) {
        lblCallLetters->setText(QStringLiteral("Unknown"));
        lblCallLetters->setEnabled(false);
        lblCallLetters->move(lblCallLetters->x(), twipsToPixelsY(300));
        lblFlagshipLocation->hide();
    } else {
        // Call letters "ABCD", type "FM" and frequency "101.5" read "ABCD-FM (101.5)".
        platform::setLineText(lblCallLetters, r.text("Flagship Call Letters") + QLatin1Char('-') +
                                                  r.text("Flagship Type") + QStringLiteral(" (") +
                                                  r.text("Flagship Frequency") + QLatin1Char(')'));
        platform::setLineText(lblFlagshipLocation,
                              r.text("Flagship City") + QStringLiteral(", ") + r.text("Flagship State"));
    }
    const QStringList lines = radioContactLines(r.text("Play-by-Play"), r.text("Color Analyst"),
                                                r.text("Sideline Reporter"), r.text("Host"));
    platform::setBoxLines(txtRadioContacts, lines);
    // Indexed by the number of lines: one line starts at 800 twips, two at 680, three at 580 and
    // four at 500, so a longer list starts higher. Entry 0 is a filler, because an empty list does
    // not move the box.
    static const int tops[] = {0, 800, 680, 580, 500};
    if (!lines.isEmpty())
        txtRadioContacts->move(txtRadioContacts->x(), twipsToPixelsY(tops[std::min<qsizetype>(lines.size(), 4)]));
}

void ContactsRadioPane::Fill_Broadcasts()
{
    FieldRow r;
    skipFailedRead([&] {
        r = FieldRow::read(QStringLiteral("GET_VELLACAST_URL_AND_TEAM_LINE_CODE"), QStringLiteral("ID"),
                           m_Window->TeamID);
    });
    // The button is added here and then fetched by its key "audio", the same key that
    // tbrAudio_ButtonClick uses.
    c::Add_Audio_Button(tbrAudio[0], kImageOnline, m_Window->TeamFullName + QStringLiteral(" Yahoo! Broadcast (tm) WebLink"));
    platform::ToolButton online = tbrAudio[0]->buttons().item(QStringLiteral("audio"));
    online.setCaption(QStringLiteral("      Online      "));
    if (r.has("Vellacast URL"))
        setWebTag(online, output::joinLink(datafileKey("VELLACASTURLPREFIX"), r.text("Vellacast URL"),
                                           datafileKey("VELLACASTURLSUFFIX")));
    else
        online.setEnabled(false);

    // Must come before makeLinkLabel, which paints the labels with the link colour read here.
    c::Read_Link_Colors();
    // The address travels in the label's "tag" property, which eventFilter reads on a click; an
    // empty one makes the click do nothing.
    lblGameBroadcastsLbl[0]->setProperty("tag", webAddressOrEmpty(datafileKey("VELLACASTURL")));
    lblGameBroadcastsLbl[1]->setProperty("tag", webAddressOrEmpty(datafileKey("TEAMLINEURL")));
    for (QLabel *label : lblGameBroadcastsLbl)
        makeLinkLabel(label);

    c::Add_Audio_Button(tbrAudio[1], kImagePhone,
                        QStringLiteral("Dial TEAMLINE (tm): ") + phoneText(datafileKey("TEAMLINEPHONENUMBER")) +
                            QStringLiteral("  (Code = ") + r.text("Team Line Code") + QLatin1Char(')'));
    platform::ToolButton phone = tbrAudio[1]->buttons().item(QStringLiteral("audio"));
    phone.setCaption(QStringLiteral("      Phone     "));
    if (r.has("Team Line Code"))
        phone.setTag(r.text("Team Line Code"));
    else
        phone.setEnabled(false);

    if (datafileKey("ALLOWDEVIROREDISPLAY") == QLatin1String("0")) {
        using platform::twipsToPixelsX;
        // With the key at "0" both pairs move right by hand: the first button from 150 to 600
        // twips, the second from 2300 to 3000, and each caption with its button. The heights stay
        // as built.
        tbrAudio[0]->move(twipsToPixelsX(600), tbrAudio[0]->y());
        lblGameBroadcastsLbl[0]->move(twipsToPixelsX(520), lblGameBroadcastsLbl[0]->y());
        tbrAudio[1]->move(twipsToPixelsX(3000), tbrAudio[1]->y());
        lblGameBroadcastsLbl[1]->move(twipsToPixelsX(3100), lblGameBroadcastsLbl[1]->y());
    }
    // Placed by hand in the broadcasts box, so each takes the size of its button or caption.
    for (int i = 0; i < 2; ++i) {
        // Done last, once the button has its picture and caption, since the size depends on them.
        tbrAudio[i]->adjustSize();
        lblGameBroadcastsLbl[i]->adjustSize();
    }
}

// ---------------------------------------------------------------------------------------------------
// Handlers

QString ContactsRadioPane::vCardTitle(int index) const
{
    const output::ContactCard &card = m_Cards[size_t(index)];
    // The opening bracket is left open here; each case that uses this text closes it, giving for
    // instance "First Last  (Team AD)". The ticket office has no person and builds its own title.
    const QString person = card.FirstName + QLatin1Char(' ') + card.LastName + QStringLiteral("  (") + m_HeaderName;
    switch (index) {
    case 0:
        return person + QStringLiteral(" AD)");
    case 1:
        return person + QStringLiteral(" SID)");
    case 2:
        return m_HeaderName + QStringLiteral(" Athletic Ticket Office");
    case 3:
        return person + QStringLiteral(" Football Contact)");
    default:
        // For the president the stored position, read back from the card's title, ends the text.
        // The trim removes the blank that the filler put in front.
        return person + QLatin1Char(' ') + lblTitles[6]->text().trimmed() + QLatin1Char(')');
    }
}

void ContactsRadioPane::tbrVCard_ButtonClick(int index)
{
    // The button sound comes from exportCard, so it is not played here, unlike in the copy and
    // dial handlers.
    exportCard(vCardTitle(index), m_Cards[size_t(index)]);
}

void ContactsRadioPane::tbrCopy_ButtonClick(int index)
{
    c::Play_Sound(kSoundButtonPush);
    // Copies the address block from the card's label. The hourglass is allowed only once the
    // window's tabs are ready.
    copyText(lblAddress[size_t(index)]->text(), m_Window->TabsReady == 1);
}

void ContactsRadioPane::tbrDial_ButtonClick(int index)
{
    c::Play_Sound(kSoundButtonPush);
    // Stays empty for an index without a number, and dialNumber then starts no call.
    QString raw;
    switch (index) {
    case 0:
        raw = rawNumber(lblVoice[0].value);
        break;
    case 1:
        raw = rawNumber(lblVoice[1].value);
        break;
    case 2:
        // The radio choice decides at the moment of the click, so no number has to be kept when
        // the choice changes.
        raw = rawNumber(optDialNumber[0]->isChecked() ? lblTollFree : lblMainNumber);
        break;
    case 3:
        raw = rawNumber(lblHotline.value);
        break;
    case 4:
    case 5:
        // Dial bars 4 and 5 stand for press box rows 0 and 1.
        raw = rawNumber(lblPressBoxPhone[index - 4].value);
        break;
    case 6:
        raw = rawNumber(lblVoice[3].value);
        break;
    case 8:
        raw = rawNumber(lblVoice[4].value);
        break;
    case 9:
        raw = rawNumber(lblVoice[5].value);
        break;
    default:
        break;
    }
    dialNumber(raw);
}

void ContactsRadioPane::optDialNumber_Click(int index)
{
    platform::ToolButton dial = tbrDial[2]->buttons().item(QStringLiteral("dial"));
    // The choice can change before the toolbar has its dial button; the tip is then skipped.
    if (!dial.isNull())
        dial.setToolTipText(index == 0 ? QStringLiteral("Dial Toll-Free Number")
                                       : QStringLiteral("Dial Regular Number [$]"));
    // The filler's own choice is silent.
    if (m_Window->TabFilled[6] == -1)
        c::Play_Sound(kSoundOption);
}

void ContactsRadioPane::tbrAudio_ButtonClick(int index)
{
    c::Play_Sound(kSoundButtonPush);
    platform::ToolButton button = tbrAudio[size_t(index)]->buttons().item(QStringLiteral("audio"));
    if (index == 0) {
        // An empty tag means there is no page for this team, and nothing is opened.
        if (!button.tag().isEmpty())
            output::Launch_Browser(button.tag());
        return;
    }
    // The second argument passes the service number on without turning letters into keypad digits.
    // The message follows the dialling, so the code is on screen while the call is prompting for
    // it.
    dialNumber(datafileKey("TEAMLINEPHONENUMBER"), false);
    platform::MessageBox::show(QStringLiteral("NOTE:  When prompted for a Team Code for ") + m_Window->TeamFullName +
                                   QStringLiteral(" enter:") + c::g_CrLf2 + QStringLiteral("\t\t") + button.tag(),
                               platform::MessageBox::Information, platform::MessageBox::Ok,
                               QStringLiteral("TEAMLINE (tm) Team Code"));
}

bool ContactsRadioPane::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        for (QLabel *label : lblGameBroadcastsLbl) {
            // Only a mouse release on one of the two captions is handled; a press, a hover or
            // another widget goes on to the base class.
            if (watched != label || event->type() != QEvent::MouseButtonRelease)
                continue;
            const QString address = label->property("tag").toString();
            if (!address.isEmpty())
                output::Launch_Browser(address);
            // The release counts as handled even without an address, so the base class does not
            // see it.
            return true;
        }
        return ListPane::eventFilter(watched, event);
    });
}

} // namespace vtx::teamproperties
