/*
 * Shows one bowl at a time: banner, facts, contact tools, the table of its games and the award
 * winners of the chosen game. The constructor builds the widgets, Load_Window settles current or
 * defunct mode and fills the combo box, and Fill_Bowl_Details then refreshes everything for the
 * bowl picked there. That refresh leaves its results where later clicks find them: web links and
 * contact texts in button tags, the vCard in m_Card, the next game in m_Facts and the award text
 * in each row's tag. Defunct bowls use the same window with most fact labels hidden and a few
 * given another meaning.
 */
#include "history/frmBowls.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/ListViews.h"
#include "core/NumberFormat.h"
#include "core/Placement.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "frames/WebLinkToolbar.h"
#include "history/BowlAwardPanel.h"
#include "history/BowlTexts.h"
#include "output/OutsidePrograms.h"
#include "output/SafeLinks.h"
#include "output/WebLinks.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Twips.h"

#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// The seven columns listed here land on subitems 2 to 8, since Fill_Bowl_Details puts the date in
// subitem 1 and the winner in subitem 2. Adding or moving a column means renumbering the
// setSubItem calls there. Both score columns share a caption and differ only in the field they
// sort by.
const frames::Columns kBowlColumns = bowlGameColumns({
    {"Winning Team", 1950, L, "ASC", "Winner"},
    {"Score", 600, R, "DESC", "Winner Score"},
    {"Losing Team", 1950, L, "ASC", "Loser"},
    {"Score", 600, R, "ASC", "Loser Score"},
    {"Attendance", 1030, R, "DESC", "Attendance"},
    {"TVS", 510, R, "DESC", "TV Share"},
    {"Notes", 3480, L, "ASC", "Notes"},
});

// Network pictures lie this far into the team icon strips.
constexpr int kNetworkIconOffset = 120;

// A null field comes back as an empty string here, so the two can't be told apart afterwards.
// Callers that must know the difference read the QVariant themselves.
QString bowlField(const platform::db::Recordset &rs, const char *name)
{
    return rs.value(QLatin1String(name)).toString();
}

// Used both for the list's minimum height and for stretching the notes column, so the two agree on
// how many rows fit.
constexpr int kVisibleGames = 20;

QString gamePrompt()
{
    return QStringLiteral("[Click on any bowl year above to view details on player award winner(s)]");
}

} // namespace

// The order matters: the award panel and the chosen-row handler are both given the list, so the
// list is made first, and the handler uses fraMVPs, so the panel is made before it.
frmBowls::frmBowls() : ReferenceWindow(QStringLiteral("frmBowls"))
{
    m_IconID = 206;
    lsvMain = addList(QStringLiteral("lsvMain"), kBowlColumns, 1, [this] { Fill_Bowl_Details(); });
    // A row is its game: the chosen bowl's game of its date (several bowls are played on a date).
    setRowKeyFields(lsvMain, {QStringLiteral("Date")}, [this] { return cboBowls->currentData().toString(); });
    // Games that tie in the sorted column, such as two with the same winner, are ordered newest
    // first.
    setTieBreaks(lsvMain, {{QStringLiteral("Date"), frames::TieBreak::Direction::Desc}});
    const int width = frames::columnsTwips(kBowlColumns);
    lsvMain->setFixedWidth(platform::twipsToPixelsX(width + 400));

    // The bowl's name from the datafile: cut short in the banner's room, whole in its tool tip.
    lblBowlName = new platform::PlainLabel(this);
    lblBowlName->setObjectName(QStringLiteral("lblBowlName"));
    lblBowlName->setAutoFillBackground(true);
    QPalette banner = lblBowlName->palette();
    banner.setColor(QPalette::Window, Qt::black);
    banner.setColor(QPalette::WindowText, Qt::white);
    lblBowlName->setPalette(banner);
    QFont bannerFont = lblBowlName->font();
    bannerFont.setBold(true);
    bannerFont.setPointSizeF(bannerFont.pointSizeF() * 1.8);
    lblBowlName->setFont(bannerFont);
    lblBowlName->setTextFormat(Qt::PlainText);
    // The banner takes the width the window gives it, whatever the bowl's name.
    lblBowlName->setSizePolicy(QSizePolicy::Ignored, lblBowlName->sizePolicy().verticalPolicy());

    cboBowls = new QComboBox(this);
    cboBowls->setObjectName(QStringLiteral("cboBowls"));
    cboBowls->setToolTip(QStringLiteral("Select Bowl"));
    // Picking another bowl refills the whole window; the pointer shows the wait because the refill
    // runs its query twice.
    connectCombo(cboBowls, [this] {
        platform::setMousePointer(platform::MousePointer::Hourglass);
        Fill_Bowl_Details();
        platform::setMousePointer(platform::MousePointer::Default);
    });
    auto *bannerRow = new QHBoxLayout;
    bannerRow->addWidget(lblBowlName, 1);
    bannerRow->addWidget(cboBowls);

    // The panel takes its text from the row's tag, so Fill_Bowl_Details has to set a tag on each
    // row, including the placeholder row of a bowl not yet played.
    fraMVPs = new BowlAwardPanel(
        lsvMain, gamePrompt(), [](const platform::ListItem &item) { return item.tag(); }, this);
    lblMVPs = fraMVPs->label();
    // A row chosen in the list (a click, a key) and the list taking the focus show that game's winners.
    followChosenRow(lsvMain, [this](const platform::ListItem &) { fraMVPs->showAward(lsvMain->hasFocus()); });

    lblNote = new QLabel(this);
    lblNote->setWordWrap(true);
    lblNote->setTextFormat(Qt::PlainText);
    QFont small = lblNote->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblNote->setFont(small);

    body()->addLayout(bannerRow);
    body()->addWidget(makeFacts());
    body()->addWidget(lsvMain);
    body()->addWidget(fraMVPs);
    body()->addWidget(lblNote);
    // The list's fixed width is already in force before the window is shown, so the wrapped note
    // gets a definite width equal to the list's.
    lblNote->setFixedWidth(lsvMain->width());
}

// Builds the strip between banner and list: logo at the left, two caption and value grids in the
// middle, link and contact toolbars at the right. It creates the labels and toolbars that
// Load_Window hides and Fill_Bowl_Details fills, so it must run in the constructor, before either.
QWidget *frmBowls::makeFacts()
{
    auto *box = new QWidget(this);
    // The facts take a screen's width whatever the chosen bowl's texts (cut short there, whole in their tool
    // tips): the window keeps its size from bowl to bowl.
    box->setFixedWidth(platform::twipsToPixelsX(14400));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    picLogo = new QLabel(box);
    // Fill_Bowl_Details draws the logo on a pixmap of this size, so a change here also changes the
    // drawing area.
    picLogo->setFixedSize(96, 64);
    // A plain label has no click signal, so eventFilter turns the mouse events of the logo into a
    // web link.
    picLogo->installEventFilter(this);
    row->addWidget(picLogo, 0, Qt::AlignTop);

    // The facts in two columns side by side: the games' list below keeps its twenty rows on a screen
    // of larger text.
    auto *grid = new QGridLayout;
    auto *grid2 = new QGridLayout;
    for (QGridLayout *g : {grid, grid2})
        g->setVerticalSpacing(1);
    // The row counter is shared by both grids through the lambda's capture. It stands at 5 after
    // the first grid and must go back to 0 before the second, or the second column would start
    // below the first.
    int at = 0;
    auto pair = [&](QGridLayout *in, const char *caption, QLabel *&captionLabel, QLabel *&value) {
        captionLabel = new QLabel(QString::fromLatin1(caption), box);
        // A fact from the datafile is cut short in its room, whole in its tool tip.
        value = new platform::PlainLabel(box);
        value->setTextFormat(Qt::PlainText);
        // At 96 dots per inch 6000 twips are 400 pixels, as 1440 twips make an inch.
        value->setMaximumWidth(platform::twipsToPixelsX(6000));
        in->addWidget(captionLabel, at, 0, Qt::AlignTop);
        in->addWidget(value, at, 1, Qt::AlignTop);
        ++at;
    };
    pair(grid, "Full name:", lblFullNameLbl, lblFullName);
    pair(grid, "Former names:", lblFormerLbl, lblFormer);
    pair(grid, "Location:", lblLocationLbl, lblLocation);
    pair(grid, "Stadium:", lblStadiumLbl, lblStadium);
    pair(grid, "Surface:", lblSurfaceLbl, lblSurface);
    at = 0;
    pair(grid2, "Next game:", lblNextGameLbl, lblNextGame);
    pair(grid2, "Matchup:", lblMatchupLbl, lblMatchup);
    pair(grid2, "Teams:", lblTeamsLbl, lblTeams);
    pair(grid2, "Payout & TV/Radio:", lblPayoutLbl, lblPayout);
    tbrTV = new platform::ToolBar(box);
    tbrRadio = new platform::ToolBar(box);
    c::Set_ImageList(tbrTV, &c::mainImageLists().imlTeamIcons, 0);
    c::Set_ImageList(tbrRadio, &c::mainImageLists().imlTeamIcons, 0);
    // A bowl whose datafile row names no network keeps the room of its button: the window keeps one size.
    for (platform::ToolBar *bar : {tbrTV, tbrRadio}) {
        bar->buttons().add(QStringLiteral("room"), QString(), platform::ButtonStyle::Default, kNetworkIconOffset);
        bar->setMinimumSize(bar->sizeHint());
        // The button served only to measure the toolbar; fillBroadcast adds the real one when
        // there is a network to show.
        bar->buttons().clear();
    }
    auto *broadcast = new QHBoxLayout;
    broadcast->addWidget(lblPayout);
    broadcast->addWidget(tbrTV);
    broadcast->addWidget(tbrRadio);
    broadcast->addStretch(1);
    // After four pairs the counter is 4, so at - 1 is row 3, the payout's own row, and the network
    // buttons stand beside its text. The record crowd then takes row 4.
    grid2->addLayout(broadcast, at - 1, 1);
    // Both toolbars work alike: fillBroadcast puts the network's address in the button's tag. A
    // button with an empty tag still plays the sound but opens nothing.
    for (platform::ToolBar *bar : {tbrTV, tbrRadio})
        connect(bar, &platform::ToolBar::buttonClick, this, [](platform::ToolButton b) {
            c::Play_Sound(9);
            if (!b.tag().isEmpty())
                output::Launch_Browser(b.tag());
        });
    lblRecordCrowdLbl = new QLabel(QStringLiteral("Record crowd:"), box);
    lblRecordCrowd[0] = new QLabel(box);
    // The record game from the datafile: cut short in its room, whole in its tool tip.
    lblRecordCrowd[1] = new platform::PlainLabel(box);
    auto *crowd = new QHBoxLayout;
    // The attendance and its game read as one line: "75,317  (Navy vs. ...)".
    crowd->setSpacing(lblRecordCrowd[1]->fontMetrics().horizontalAdvance(QStringLiteral("  ")));
    crowd->addWidget(lblRecordCrowd[0]);
    crowd->addWidget(lblRecordCrowd[1], 1);
    grid2->addWidget(lblRecordCrowdLbl, at, 0, Qt::AlignTop);
    grid2->addLayout(crowd, at, 1);
    for (QGridLayout *g : {grid, grid2}) {
        g->setColumnStretch(1, 1);
        row->addLayout(g, 1);
    }

    // The web link and the contact toolbar at the right.
    auto *tools = new QVBoxLayout;
    frames::WebLinkToolbar *url = addWebLinkToolbar(0, false, QString());
    url->setParent(box);
    tools->addWidget(url, 0, Qt::AlignRight);
    tbrVCalendar = new platform::ToolBar(box);
    // The keys tie three places together: fillContact looks up "e-mail", "dialer" and "copy" by
    // key, and tbrVCalendar_ButtonClick picks its action by comparing all five. Renaming one here
    // means renaming it there.
    const struct {
        const char *key;
        int image;
        const char *tip;
    } buttons[] = {{"e-mail", 5, "Send E-Mail Message to Bowl Contact"},
                   {"dialer", 33, "Dial Bowl Contact Voice Number [$]"},
                   {"vcard", 54, "Export and Open Bowl Contact Info as vCard"},
                   {"copy", 6, "Copy Bowl Contact Address"},
                   {"vcalendar", 55, "Export and Open Game as vCalendar"}};
    for (const auto &b : buttons) {
        addToolbarButton(tbrVCalendar, QLatin1String(b.key), b.image, QLatin1String(b.tip));
        addToolbarSeparator(tbrVCalendar);
    }
    connect(tbrVCalendar, &platform::ToolBar::buttonClick, this,
            [this](platform::ToolButton b) { tbrVCalendar_ButtonClick(b.key()); });
    tools->addWidget(tbrVCalendar, 0, Qt::AlignRight);
    tools->addStretch(1);
    row->addLayout(tools);
    return box;
}

// Depends on m_Defunct, which has its final value only once Load_Window has set it.
QString frmBowls::caption() const
{
    return QLatin1String(m_Defunct ? "Defunct" : "Current") + QLatin1String(" Bowl Games");
}

void frmBowls::Add_Window_Buttons(platform::ToolBar *toolbar)
{
    // This window prints and exports nothing: its toolbar is the bowl contact's.
    toolbar->hide();
}

// Zero means that no particular bowl was asked for, and Load_Window then starts on the first one
// in the combo box.
void frmBowls::Clear_Module_Variables()
{
    c::g_SelectedBowlID = 0;
}

// Settles the mode first, because the labels, the list height and the combo box query all follow
// from it. A defunct bowl's id switches the mode on whatever it was before, while any other id
// leaves the mode as it was set.
void frmBowls::Load_Window()
{
    if (isDefunctBowl(c::g_SelectedBowlID))
        c::g_BowlsDefunctMode = 1;
    m_Defunct = c::g_BowlsDefunctMode == 1;
    c::Read_Link_Colors();
    // The strip must be loaded before Fill_Bowl_Details draws a logo from it.
    c::Load_ImageList_Strip(&imlBowlLogos,
                            c::Pick_By_Color_Depth(QStringLiteral("fulllb16.dll"), QStringLiteral("fulllb32.dll")), 34);
    // The defunct window reuses labels instead of having its own: the full name row shows where
    // the bowl was played, the former names row shows its years, and the surface row carries the
    // former names. Fill_Bowl_Details makes the same switch, so the two must be changed together.
    if (m_Defunct) {
        lblFullNameLbl->setText(QStringLiteral("Played:"));
        lblFormerLbl->setText(QStringLiteral("When:"));
        for (QWidget *w : std::initializer_list<QWidget *>{lblLocationLbl, lblLocation, lblStadiumLbl, lblStadium,
                                                           lblNextGameLbl, lblNextGame, lblMatchupLbl, lblMatchup,
                                                           lblTeamsLbl, lblTeams, lblPayoutLbl, lblPayout, lblNote,
                                                           tbrTV, tbrRadio, fraMVPs, tbrVCalendar, picLogo})
            w->hide();
        if (!tbrURL.isEmpty() && tbrURL[0])
            tbrURL[0]->hide();
    }
    // Twenty games in view; the defunct window's list is 4,520 twips high at the least.
    lsvMain->setMinimumHeight(
        std::max(frames::heightForRows(lsvMain, kVisibleGames), m_Defunct ? platform::twipsToPixelsY(4520) : 0));
    // Index 0 is the fallback, so the first bowl is shown when the wanted id is not among those
    // read.
    int selected = 0;
    {
        // An empty combo box selects its first item as soon as one is added, which would start a
        // refill in the middle of this loop. The blocker holds back that signal and the one from
        // setCurrentIndex below.
        const QSignalBlocker quiet(cboBowls);
        try {
            platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("BOWLS_COMBO_QUERY"));
            // The parameter is -1 for the bowls still played and 0 for the defunct ones.
            q.setParameter(QStringLiteral("Active"), m_Defunct ? 0 : -1);
            platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
            for (; !rs.eof(); rs.moveNext()) {
                const int id = rs.value(QStringLiteral("ID")).toInt();
                // The count is taken before the item is added, so it is the index the item is
                // about to get: with two bowls already in the box, the match becomes index 2.
                if (id == c::g_SelectedBowlID)
                    selected = cboBowls->count();
                cboBowls->addItem(rs.value(QStringLiteral("Short Name")).toString(), id);
            }
        } catch (const platform::db::DbError &) {
            // The bowls read so far are offered.
        }
        // A defunct bowl that is not in the list leaves the window empty.
        if (m_Defunct && c::g_SelectedBowlID != 0 && cboBowls->findData(c::g_SelectedBowlID) < 0)
            selected = -1;
        // With -1 the combo box has no current data, and Fill_Bowl_Details returns at once on
        // that.
        cboBowls->setCurrentIndex(selected);
    }
}

// Makes the logo act as a second web button. It is installed while makeFacts is still building,
// before the web toolbar is added, which is why tbrURL is tested before use. The event goes on to
// the base class in either case.
bool frmBowls::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (watched == picLogo && !tbrURL.isEmpty() && tbrURL[0]) {
            // The www button's enabled state decides for the logo too, so hand cursor and click
            // follow whatever Fill_Bowl_Details last set for the bowl.
            const bool link = tbrURL[0]->buttons().item(QStringLiteral("www")).enabled();
            if (event->type() == QEvent::Enter)
                c::Set_Hand_Cursor(this, link ? -1 : 0);
            else if (event->type() == QEvent::Leave)
                c::Set_Hand_Cursor(this, 0);
            else if (event->type() == QEvent::MouseButtonRelease && link)
                output::Launch_Browser(picLogo->property("tag").toString());
        }
        return ReferenceWindow::eventFilter(watched, event);
    });
}

// Shows at most one television and one radio button for the bowl. Both toolbars are emptied first,
// so each early return below leaves the radio side blank instead of showing the previous bowl's
// network.
void frmBowls::fillBroadcast(const platform::db::Recordset &rs)
{
    tbrTV->buttons().clear();
    tbrRadio->buttons().clear();
    const QVariant tvIcon = rs.value(QStringLiteral("TV Icon ID"));
    if (!tvIcon.isNull()) {
        // The datafile's ids count from the first network picture, so id 7 is picture 127 of the
        // strip.
        platform::ToolButton tv = tbrTV->buttons().add(QStringLiteral("tv"), QString(), platform::ButtonStyle::Default,
                                                       tvIcon.toInt() + kNetworkIconOffset);
        tv.setTag(bowlField(rs, "TV URL"));
        tv.setToolTipText(c::Escape_Ampersands(bowlField(rs, "TV Full Name")) + QLatin1String(" WebLink"));
    }
    // "ZZ" in this field means that there is no radio button to show.
    const QString head = bowlField(rs, "RadioTwoHead");
    if (head == QLatin1String("ZZ"))
        return;
    int image = 0;
    QString tip;
    // A toolbar button's tip doubles each ampersand, as a caption does: the datafile's names keep theirs.
    auto named = [&rs](const char *field) { return c::Escape_Ampersands(bowlField(rs, field)); };
    // "Z" stands for an empty name in this field and must not reach the tool tip.
    QString first = named("T1RadFull");
    if (first == QLatin1String("Z"))
        first.clear();
    // "Z" as the second network means that one network carries the game, with its own picture.
    // Otherwise each team has its network, and the two-letter code picks a combined picture whose
    // number is kept in the datafile's registry.
    if (bowlField(rs, "T2RadAbbr") == QLatin1String("Z")) {
        image = rs.value(QStringLiteral("T1RadIconID")).toInt() + kNetworkIconOffset;
        tip = first + QLatin1String(" [WebLink]");
    } else {
        const char *key = head == QLatin1String("SS")   ? "SPLITRADIOICONID_SIRIUSX2"
                          : head == QLatin1String("SX") ? "SPLITRADIOICONID_SIRIUSXM"
                          : head == QLatin1String("XX") ? "SPLITRADIOICONID_XMX2"
                          : head == QLatin1String("XS") ? "SPLITRADIOICONID_XMSIRIUS"
                                                        : nullptr;
        // A code outside the four known ones has no picture, so no radio button is added.
        if (!key)
            return;
        image = c::Read_Datafile_Registry(QLatin1String(key)).toInt() + kNetworkIconOffset;
        // With two networks the tip pairs each with its team, as in "First (Navy)  &  Second
        // (Army) [WebLink]"; the ampersand is doubled here for the same reason as in the names.
        tip = first + QLatin1String(" (") + named("Team 1") + QLatin1String(")  &&  ") + named("T2RadFull") +
              QLatin1String(" (") + named("Team 2") + QLatin1String(")") + QLatin1String(" [WebLink]");
    }
    platform::ToolButton radio =
        tbrRadio->buttons().add(QStringLiteral("radio"), QString(), platform::ButtonStyle::Default, image);
    radio.setTag(bowlField(rs, "radio URL"));
    radio.setToolTipText(tip);
}

// Prepares the contact buttons from the bowl's row: the vCard is gathered in m_Card, while the
// mail link, the phone number and the address block go into the button tags that the click handler
// reads later.
void frmBowls::fillContact(const platform::db::Recordset &rs)
{
    // The datafile can switch off mail to bowl contacts. Any value but "1" disables the mail
    // button and also keeps the address out of the exported vCard.
    const bool allowed = c::Read_Datafile_Registry(QStringLiteral("ALLOWEMAILTOBOWLCONTACT")) == QLatin1String("1");
    const QVariant mail = rs.value(QStringLiteral("Contact E-Mail"));
    const QVariant phone = rs.value(QStringLiteral("Contact Phone"));
    const QString zip = c::Format_ZIP(bowlField(rs, "ZIP Code"));
    // Starting from an empty card keeps anything of the previous bowl's contact from staying in
    // it.
    m_Card = output::ContactCard();
    m_Card.LastName = bowlField(rs, "Contact Last");
    m_Card.FirstName = bowlField(rs, "Contact First");
    m_Card.NamePrefix = bowlField(rs, "Contact Title").trimmed();
    m_Card.Organization = bowlField(rs, "Medium Name");
    m_Card.Street1 = bowlField(rs, "Address 1");
    m_Card.Street2 = bowlField(rs, "Address 2");
    m_Card.City = bowlField(rs, "City");
    m_Card.State = bowlField(rs, "State");
    m_Card.PostalCode = zip;
    m_Card.WorkPhone = phone.isNull() ? QString() : output::telephoneLayout(phone.toString());
    const QVariant fax = rs.value(QStringLiteral("Contact Facsimile"));
    m_Card.Fax = fax.isNull() ? QString() : output::telephoneLayout(fax.toString());
    m_Card.Email = allowed ? mail.toString() : QString();
    m_Card.URL = bowlField(rs, "url");

    // The address and greeting are encoded so that the datafile's text stays one recipient.
    platform::ToolButton email = tbrVCalendar->buttons().item(QStringLiteral("e-mail"));
    const bool canMail = allowed && !mail.isNull();
    // The message opens with the contact's first name and a comma, so "Ann" is sent as "Ann%2C".
    email.setTag(canMail ? output::mailtoAddress(mail.toString()) + QLatin1String("?body=") +
                               QString::fromLatin1(QUrl::toPercentEncoding(m_Card.FirstName + QLatin1Char(',')))
                         : QString());
    email.setEnabled(canMail);
    platform::ToolButton dial = tbrVCalendar->buttons().item(QStringLiteral("dialer"));
    // The dialer gets the number as the datafile holds it; only the vCard uses the laid-out form.
    dial.setTag(phone.toString());
    dial.setEnabled(!phone.isNull());

    // Builds the block for the clipboard: title and name, organization, the street lines, then
    // city, state and ZIP code. Street lines are skipped when null, so a bowl with one address
    // line leaves no gap. The lines end in CR LF.
    QString address;
    if (!rs.value(QStringLiteral("Contact Title")).isNull())
        address = bowlField(rs, "Contact Title") + QLatin1Char(' ');
    address += m_Card.FirstName + QLatin1Char(' ') + m_Card.LastName + QLatin1String("\r\n") + m_Card.Organization;
    for (const char *line : {"Address 1", "Address 2"})
        if (!rs.value(QLatin1String(line)).isNull())
            address += QLatin1String("\r\n") + bowlField(rs, line);
    address += QLatin1String("\r\n") + m_Card.City + QLatin1String(", ") + m_Card.State + QLatin1String("  ") + zip;
    tbrVCalendar->buttons().item(QStringLiteral("copy")).setTag(address);
}

QString frmBowls::copyText() const
{
    return tbrVCalendar->buttons().item(QStringLiteral("copy")).tag();
}

// Carries out the contact buttons with what the last Fill_Bowl_Details left behind; nothing is
// read from the datafile here.
void frmBowls::tbrVCalendar_ButtonClick(const QString &key)
{
    c::Play_Sound(9);
    platform::setMousePointer(platform::MousePointer::Hourglass);
    if (key == QLatin1String("e-mail")) {
        output::Launch_Browser(tbrVCalendar->buttons().item(key).tag());
    } else if (key == QLatin1String("dialer")) {
        output::Dial_Phone(tbrVCalendar->buttons().item(key).tag());
    } else if (key == QLatin1String("vcard")) {
        output::Export_VCard(m_Card.FirstName + QLatin1Char(' ') + m_Card.LastName + QLatin1String("  (") +
                                 m_Card.Organization + QLatin1String(" Contact)"),
                             m_Card, -1);
    } else if (key == QLatin1String("copy")) {
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(copyText());
    } else if (key == QLatin1String("vcalendar")) {
        QList<output::GameEvent> events{bowlEvent(m_Facts)};
        // The name begins with the calendar year of the game, not of its season: a game on January
        // 2, 2012 gives "2012" and then the event's summary.
        output::Export_VCalendar(events, -1,
                                 QString::number(m_Facts.nextEt.date().year()) + QLatin1Char(' ') + events[0].Summary);
    }
    platform::setMousePointer(platform::MousePointer::Default);
}

// Refreshes the window for the bowl in the combo box. The query runs twice, first for the facts,
// links and contact, then to list the games. Without a current item it returns and leaves the
// window as it is.
void frmBowls::Fill_Bowl_Details()
{
    const QVariant data = cboBowls->currentData();
    if (!data.isValid())
        return;
    const int bowl = data.toInt();
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("BOWL_QUERY"));
        q.setParameter(QStringLiteral("BowlIDNumber"), bowl);
        platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::Dynaset);
        // The defunct window hides the broadcast and contact toolbars, so they are not filled for
        // it.
        if (!rs.eof() && !m_Defunct) {
            fillBroadcast(rs);
            fillContact(rs);
        }
        // Kept in a member because the calendar button needs the next game long after this
        // recordset is gone.
        m_Facts = readBowlFacts(rs);
    } catch (const platform::db::DbError &) {
        // Empty facts take the place of the previous bowl's, and the code below shows them: an
        // empty address, for one, disables the web button.
        m_Facts = BowlFacts();
    }
    const BowlFacts &f = m_Facts;

    platform::ToolButton www = tbrURL[0]->buttons().item(QStringLiteral("www"));
    www.setToolTipText(c::Escape_Ampersands(f.mediumName) + QLatin1String(" Official WebLink"));
    www.setTag(f.url.isEmpty() ? QString() : output::joinLink(QStringLiteral("http://"), f.url));
    www.setEnabled(!f.url.isEmpty());
    // The logo gets the same address as the www button, which eventFilter opens on a click.
    picLogo->setProperty("tag", www.tag());
    picLogo->setToolTip(f.url.isEmpty() ? QString() : www.toolTipText());

    platform::setLineText(lblBowlName, QLatin1Char(' ') + f.mediumName);
    const bool former = !f.formerNames.isEmpty();
    // The former names move to the surface row in the defunct window, because its former names row
    // already shows the years.
    QLabel *formerCaption = m_Defunct ? lblSurfaceLbl : lblFormerLbl;
    QLabel *formerText = m_Defunct ? lblSurface : lblFormer;
    formerCaption->setText(former ? formerNamesCaption(f.formerNames) : QStringLiteral("Former name:"));
    platform::setLineText(formerText, former ? f.formerNames : QStringLiteral("NA"));
    formerCaption->setEnabled(former);
    formerText->setEnabled(former);
    if (m_Defunct) {
        platform::setLineText(lblFullName, f.location);
        platform::setLineText(lblFormer, f.years);
    } else {
        // A new pixmap holds undefined pixels, so it is made transparent before the logo is drawn
        // over it.
        QPixmap logo(picLogo->size());
        logo.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is handed to the label.
            QPainter painter(&logo);
            imlBowlLogos.draw(painter, f.iconId, 0, 0);
        }
        picLogo->setPixmap(logo);
        platform::setLineText(lblFullName, f.fullName);
        platform::setLineText(lblLocation, f.location);
        platform::setLineText(lblStadium, f.stadium);
        platform::setLineText(lblSurface, f.surface);
        // The kick-off is shown in the user's display time, as in "January 2, 2012  1:00 PM*"; the
        // asterisk points to the note under the list, which names the time zone.
        const QDateTime shown = c::Get_Display_Time(f.nextUtc, f.nextEt);
        lblNextGame->setText(c::usEnglish().toString(shown, QStringLiteral("MMMM d, yyyy  h:mm AP")) +
                             QLatin1Char('*'));
        lblMatchup->setText(f.matchup);
        platform::setLineText(lblTeams, f.teams);
        platform::setLineText(lblPayout, f.payout);
        lblNote->setText(QLatin1String("* Date and time are shown in ") + c::Get_Time_Zone_Name(-1, -1, 0) +
                         QLatin1String(" and are subject to change.  ") + QChar(0x00B9) +
                         QLatin1String(" Payout per team is listed at its minimum value and may increase.  Non-Rose "
                                       "Bowl BCS bowls (Fiesta, Orange and Sugar) are listed at the average payout "
                                       "(actual range of payouts is ") +
                         c::Read_Datafile_Registry(QStringLiteral("BCSBOWLPAYOUTRANGE")) +
                         QLatin1String(").  TVS = TV Share (% of TV sets tuned in)."));
    }

    // Cleared first because the branch for an unplayed bowl writes only the first label, and the
    // second would keep the last bowl's game.
    lblRecordCrowd[0]->clear();
    lblRecordCrowd[1]->clear();
    bool played = true;
    QString crowd, crowdGame;
    const int favorite = c::g_FavoriteTeamID;
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("BOWL_QUERY"));
    q.setParameter(QStringLiteral("BowlIDNumber"), bowl);
    // The row handler also gathers what the record crowd line needs, so that line is written only
    // after the list is filled.
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        // A row without a winner stands for a bowl that has yet to be played. It gets a
        // placeholder and "TBD" as its award text, and the rest of the handler is skipped.
        if (rs.value(QStringLiteral("winner")).isNull()) {
            played = false;
            item.setTag(QStringLiteral("TBD"));
            item.setSubItem(1, QStringLiteral("[New Bowl]"));
            for (int k : {2, 3, 4, 5, 6, 8})
                item.setSubItem(k, QStringLiteral(" "));
            return;
        }
        item.setTag(bowlAwardText(rs));
        const QDate date = rs.value(QStringLiteral("Date")).toDate();
        item.setSubItem(1, date.toString(QStringLiteral("M/d/yyyy")));
        item.listSubItems().item(1).setToolTipText(c::usEnglish().toString(date, QStringLiteral("dddd")));
        item.setSubItem(2, bowlField(rs, "winner"));
        item.setSubItem(3, bowlField(rs, "Winner Score"));
        item.setSubItem(4, bowlField(rs, "loser"));
        item.setSubItem(5, bowlField(rs, "Loser Score"));
        const QVariant attendance = rs.value(QStringLiteral("Attendance"));
        item.setSubItem(6, attendance.isNull() ? QStringLiteral("NA")
                                               : c::Format_Number(attendance, QStringLiteral("#,##0")));
        const QVariant share = rs.value(QStringLiteral("TV Share"));
        item.setSubItem(7, share.isNull() ? QStringLiteral(" ") : c::Format_Number(share, QStringLiteral("0.0")));
        const QVariant notes = rs.value(QStringLiteral("Notes"));
        // Null and "Z" both mean that there are no notes.
        item.setSubItem(8, notes.isNull() || notes.toString() == QLatin1String("Z") ? QStringLiteral(" ")
                                                                                    : notes.toString());
        // Takes the attendance already formatted for the list. Should several rows carry the mark,
        // the last one read is shown.
        if (rs.value(QStringLiteral("Record Attendance")).toBool()) {
            crowd = item.subItem(6);
            crowdGame = recordGameText(rs);
        }
        // Without a favorite the id is 0, which a null team id also converts to, so the test for 0
        // keeps such rows from being highlighted.
        if (favorite != 0 && (rs.value(QStringLiteral("WinnerID")).toInt() == favorite ||
                              rs.value(QStringLiteral("LoserID")).toInt() == favorite))
            c::Highlight_Favorite_Team(item);
        // Team names and notes can be longer than their columns, so these cells get tool tips.
        for (int k : {2, 4, 8})
            c::Set_SubItem_ToolTip(this, lsvMain, item.listSubItems().item(k));
    });
    if (!played) {
        lblRecordCrowd[0]->setText(QStringLiteral("NA"));
        lblRecordCrowd[0]->setEnabled(false);
        lblRecordCrowdLbl->setEnabled(false);
    } else {
        lblRecordCrowd[0]->setText(crowd);
        platform::setLineText(lblRecordCrowd[1], crowdGame);
        lblRecordCrowd[0]->setEnabled(!crowd.isEmpty());
        lblRecordCrowdLbl->setEnabled(!crowd.isEmpty());
    }
    // Column numbers count the row's own text as the first, so 9 is the notes column that subitem
    // 8 fills.
    stretchColumn(lsvMain, 9, kVisibleGames);
    // Comes last because the panel reads the tags of the new rows. It passes on the panel's
    // present state, not the list's focus, since the change came from the combo box.
    fraMVPs->showAward(fraMVPs->isEnabled());
}

} // namespace vtx::history
