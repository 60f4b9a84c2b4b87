/*
 * Shows one award at a time, with its details, media contact, winners and, for one award, a year's
 * voting. Load_Window fills the drop-down without signals, then Fill_Lists chooses an award and so
 * leads to cboAwards_Click, which stores m_AwardKey, arranges the layout and runs the winners
 * query. One recordset serves both parts: fillDetails reads its first row, then Fill_Award_Winners
 * lists the rows. Choosing a winner row refills the voting list when its year differs from
 * m_VotingYear. The globals g_SelectedAwardID and g_SelectedAwardYear carry a request from outside
 * and are cleared in Save_Settings. A database error ends a read quietly and keeps the rows read
 * so far.
 */
#include "history/frmAwards.h"

#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/ListViews.h"
#include "core/NumberFormat.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "history/FieldTexts.h"
#include "output/OutsidePrograms.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// These texts are compared exactly, case included, with the award key taken from the datafile. A
// different spelling on either side would silently turn off the extra columns, the voting or the
// list of several schools.
const QString kTalbrook = QStringLiteral("Talbrook");
const QString kPellow = QStringLiteral("Pellow");
const QString kFactorNote = QStringLiteral("* Factor = Winner's Points / Runner-Up's Points.");

// Tells whether the award's winner list gets a Class column. Talbrook has to stay in the list: its
// Factor* column follows Class, and Fill_Award_Winners writes the factor to cell 6 on the strength
// of seven columns being there.
bool hasClassColumn(const QString &key)
{
    static const QStringList keys = {kTalbrook,
                                     QStringLiteral("Ravenell"),
                                     QStringLiteral("Thornbury"),
                                     QStringLiteral("Bexley"),
                                     QStringLiteral("Lindqvist"),
                                     QStringLiteral("Aldous"),
                                     QStringLiteral("Voss"),
                                     QStringLiteral("Oberholt")};
    return keys.contains(key);
}

// The winner list's columns for an award.
frames::Columns winnerColumns(const QString &key)
{
    const bool pellow = key == kPellow;
    // A width of 0 hides the Position column instead of leaving it out, so cells 1 to 4 are year,
    // player, school and position for every award and the fill code needs no case for it.
    const int position = pellow                                                                         ? 0
                         : key == QLatin1String("Hadleigh") || key == QLatin1String("AFCA - Assistant") ? 1520
                                                                                                        : 800;
    frames::Columns columns = {
        {"", 0, L, "DESC", "Year"},
        {"Year", 620, R, "DESC", "Year"},
        {"Player", pellow ? 2600 : 2230, L, "ASC", "Full Player Name"},
        {pellow ? "School(s) or Role" : "School", pellow ? 2800 : 2000, L, "ASC", "School"},
        {"Position", position, L, "ASC", "Position"},
    };
    // The order of these two additions matters. Five columns mean neither, six mean Class at index
    // 5, seven mean Class at 5 and Factor* at 6; the fill code decides by the size alone.
    if (hasClassColumn(key))
        columns.push_back({"Class", 600, L, "ASC", "Class ID"});
    if (key == kTalbrook)
        columns.push_back({"Factor*", 730, R, "DESC", "Win Factor"});
    return columns;
}

// The order is tied to the cell numbers in Fill_Talbrook_Voting: "#" is cell 1 and "3rd" is cell
// 9. Moving a column here means renumbering the cells there.
const frames::Columns kVotingColumns = {
    {"", 0, L, "ASC", "Rank"},
    {"#", 360, R, "ASC", "Rank"},
    {"Player", 1920, L, "ASC", "Full Name"},
    {"School", 1540, L, "ASC", "School"},
    {"Position", 800, L, "ASC", "Position"},
    {"Class", 570, L, "ASC", "Class ID"},
    {"Points", 670, R, "DESC", "Points"},
    {"1st", 470, R, "DESC", "1st"},
    {"2nd", 470, R, "DESC", "2nd"},
    {"3rd", 470, R, "DESC", "3rd"},
};

// Lays out a phone number for the contact card; an empty number stays empty and does not reach the
// layout routine.
QString phoneText(const QString &number)
{
    return number.isEmpty() ? QString() : output::telephoneLayout(number);
}

} // namespace

// Builds the controls once, from top to bottom in the order they are added to the body. No award
// is known yet, so anything that depends on one is set later by cboAwards_Click and the methods it
// calls.
frmAwards::frmAwards() : ReferenceWindow(QStringLiteral("frmAwards"))
{
    m_IconID = 206;
    m_PrintButtons = false;

    // An award's name of any length on the band's one line, whatever its line breaks: cut short with "..."
    // in its band, whole in the tool tip. A name of several lines made the window taller for that award.
    lblAwardName = new platform::ElidedLabel(this);
    lblAwardName->setObjectName(QStringLiteral("lblAwardName"));
    lblAwardName->setAutoFillBackground(true);
    lblAwardName->setStyleSheet(QStringLiteral("background-color: black; color: white;"));
    QFont banner(QStringLiteral("Arial"));
    banner.setPointSizeF(21.75);
    lblAwardName->setFont(banner);
    body()->addWidget(lblAwardName);

    fraAwards = new QGroupBox(this);
    auto *details = new QGridLayout(fraAwards);
    auto *pick = new QHBoxLayout;
    auto *lblAward = new QLabel(QStringLiteral(" &Award:"), fraAwards);
    cboAwards = new QComboBox(fraAwards);
    cboAwards->setObjectName(QStringLiteral("cboAwards"));
    cboAwards->setToolTip(QStringLiteral("Select Award"));
    lblAward->setBuddy(cboAwards);
    pick->addWidget(lblAward);
    pick->addWidget(cboAwards);
    // The stretch stands before the toolbars that join this row further down, which pushes them to
    // the right end, away from the drop-down.
    pick->addStretch(1);
    details->addLayout(pick, 0, 0, 1, 3);
    const QStringList captions = {QStringLiteral("Full name:"), QStringLiteral("Recipient:"),
                                  QStringLiteral("Namesake:"), QStringLiteral("Presenter:"),
                                  QStringLiteral("First awarded:")};
    // The pointers to the label members run parallel to the captions, so one loop creates and
    // assigns all five. Both lists must keep the same order, and the loop's 5 must match their
    // length. Grid row 0 belongs to the picker, hence i + 1 below.
    QLabel **values[] = {&lblFullName, &lblRecipient, &lblNameSake, &lblPresenter, &lblYear};
    for (int i = 0; i < 5; ++i) {
        auto *cap = new QLabel(captions[i], fraAwards);
        // Datafile texts wrap within the room of their most lines, kept whatever the award: the namesake and
        // its description two, the others one. A longer text, or a word wider than the frame, is cut short,
        // whole in the tool tip.
        auto *value = new platform::WrappedLabel(fraAwards);
        value->setMostLines(i == 2 ? 2 : 1);
        platform::keepLines(value, value->mostLines());
        *values[i] = value;
        details->addWidget(cap, i + 1, 0);
        details->addWidget(*values[i], i + 1, 1, 1, 2);
        // The namesake's caption is the one kept in a member, because fillDetails greys it
        // together with its value when an award has no namesake.
        if (i == 2)
            lblNameSakeLbl = cap;
    }
    details->setColumnStretch(2, 1);

    addWebLinkToolbar(0, false, QStringLiteral("View Award WebLink"));
    tbrVCalendar = new platform::ToolBar(fraAwards);
    tbrVCalendar->setObjectName(QStringLiteral("tbrVCalendar"));
    // The keys tie three places together: they are looked up in fillDetails to enable and tag the
    // buttons, and compared in contactClick to choose the action.
    struct ContactButton {
        const char *key;
        int image;
        const char *tip;
    };
    const ContactButton buttons[] = {
        {"e-mail", 5, "Send E-Mail Message to Award Media Contact"},
        {"dialer", 33, "Dial Award Media Contact Voice Number [$]"},
        {"vcard", 54, "Export and Open Award Media Contact Info as vCard"},
        {"copy", 6, "Copy Award Media Contact Address"},
    };
    for (const ContactButton &b : buttons) {
        addToolbarButton(tbrVCalendar, QLatin1String(b.key), b.image, QLatin1String(b.tip));
        addToolbarSeparator(tbrVCalendar);
    }
    connect(tbrVCalendar, &platform::ToolBar::buttonClick, this,
            [this](platform::ToolButton b) { contactClick(b.key()); });
    // The web link and the contact's buttons share the picker's row: the frame keeps to the award's facts,
    // and at larger text the vote below keeps its ten rows.
    pick->addWidget(tbrURL[0]);
    pick->addWidget(tbrVCalendar);
    // The banner, this frame, the winners and the voting list share the width of 8200 twips so
    // that their edges line up. Change them together.
    fraAwards->setFixedWidth(platform::twipsToPixelsX(8200));
    lblAwardName->setFixedWidth(platform::twipsToPixelsX(8200));
    body()->addWidget(fraAwards);

    // No award is chosen yet, so the list starts with the five common columns. Fill_Award_Winners
    // replaces them once an award needs others.
    lsvMain = addList(QStringLiteral("lsvMain"), winnerColumns(QString()), 1, [this] { Fill_Award_Winners(); });
    // A row is its winner of the award in its year (a player may win several awards a year).
    setRowKeyFields(lsvMain, {QStringLiteral("Historic Awards.Award"), QStringLiteral("year"), QStringLiteral("First"),
                              QStringLiteral("Last")});
    // Rows equal in the sorted column fall back to year and then player name, so co-recipients of
    // one year keep a steady order.
    setTieBreaks(lsvMain, {{QStringLiteral("Year"), frames::TieBreak::Direction::Asc},
                           {QStringLiteral("Full Player Name"), frames::TieBreak::Direction::Asc}});
    lsvMain->setFixedWidth(platform::twipsToPixelsX(8200));
    body()->addWidget(lsvMain);

    chkShowTalbrookVoting = new QCheckBox(QStringLiteral("Show Talbrook &voting"), this);
    chkShowTalbrookVoting->setObjectName(QStringLiteral("chkShowTalbrookVoting"));
    chkShowTalbrookVoting->installEventFilter(this);
    lblTalbrookVoting = new QLabel(this);
    lsvVoting = addList(QStringLiteral("lsvVoting"), kVotingColumns, 6, [this] { Fill_Talbrook_Voting(); });
    setTieBreaks(lsvVoting, {{QStringLiteral("Rank"), frames::TieBreak::Direction::Asc}});
    // The fixed height counts even while the list is hidden: setVotingLayout adds it to the
    // winners list to fill the vacant room.
    lsvVoting->setFixedSize(platform::twipsToPixelsX(8200), platform::twipsToPixelsY(2900));
    lblTalbrookVoting->setBuddy(lsvVoting);
    // The award with a vote takes the room every other award has: its check box keeps its room hidden,
    // and the vote and its caption share the winners' room.
    platform::keepRoomWhenHidden(chkShowTalbrookVoting);
    platform::keepLines(lblTalbrookVoting, 1);
    body()->addWidget(chkShowTalbrookVoting);
    body()->addWidget(lblTalbrookVoting);
    body()->addWidget(lsvVoting);

    // The layout changes first, so the voting list is in place before it is filled. While the
    // window is still loading, m_Ready is not 1 and no query is run from here.
    connectCheck(chkShowTalbrookVoting, [this] {
        const bool on = chkShowTalbrookVoting->isChecked();
        setVotingLayout(on);
        if (on && m_Ready == 1) {
            platform::setMousePointer(platform::MousePointer::Hourglass);
            Fill_Talbrook_Voting();
            platform::setMousePointer(platform::MousePointer::Default);
        }
    });
    platform::connectHandler(cboAwards, &QComboBox::currentIndexChanged, this,
                             [this] { refillKeepingRows([this] { cboAwards_Click(); }); });
    // The vote below the winners is the chosen year's: a winner stays chosen (Ctrl+click does not let it go),
    // and the list emptied for a refill leaves the vote standing until the refill chooses its winner. The
    // list's focus coming back leaves it standing too.
    lsvMain->setRowAlwaysChosen(true);
    // The voting query depends on the year alone, so m_VotingYear is enough to tell whether the
    // vote shown is still right. Moving between two co-recipients of one year runs no query. The
    // initial -1 matches no real year, so the first winner chosen does fill the list.
    followChosenRow(lsvMain, [this](const platform::ListItem &item) {
        if (!item.isNull() && item.subItem(1).toInt() != m_VotingYear)
            Fill_Talbrook_Voting();
    });
}

// Undoes the display spelling that Load_Window gives one award, so that the query gets the stored
// key. Any text beginning with "D'" maps to that same key; other texts pass through unchanged and
// must equal the stored Award value.
QString frmAwards::awardKey(const QString &itemText)
{
    return itemText.startsWith(QLatin1String("D'")) ? QStringLiteral("D Arvelle") : itemText;
}

void frmAwards::Load_Window()
{
    // While m_Ready is not 1, cboAwards_Click plays no sound and the voting check box runs no
    // query.
    m_Ready = 0;
    // Qt makes the first item added to an empty combo box current and signals the change. Without
    // the blocker that would start a fill while the box is still being loaded.
    QSignalBlocker block(cboAwards);
    try {
        platform::db::Recordset rs = c::g_WeeklyDatafile.openRecordset(QStringLiteral("Historic Awards Info"),
                                                                       platform::db::RecordsetType::Dynaset);
        // The sort applies to a recordset opened from this one, not to rs itself, which is why the
        // loop reads the second recordset.
        rs.setSort(QStringLiteral("[Award] ASC"));
        platform::db::Recordset sorted = rs.openRecordset();
        for (; !sorted.eof(); sorted.moveNext()) {
            const QString medium = fieldText(sorted, QStringLiteral("Medium Name"));
            // One award is recognised by its medium name and shown with an apostrophe; awardKey
            // turns it back. The ID stored with each item is what Fill_Lists searches for.
            const QString text = medium.startsWith(QLatin1String("D A")) ? QStringLiteral("D'Arvelle")
                                                                         : fieldText(sorted, QStringLiteral("Award"));
            cboAwards->addItem(text, sorted.value(QStringLiteral("ID")).toInt());
        }
    } catch (const platform::db::DbError &) {
    }
    // The box is set silently; its layout follows without a fill.
    const QString setting = c::Read_Setting(QStringLiteral("Options"), QStringLiteral("ShowTalbrookVoting"));
    {
        QSignalBlocker quiet(chkShowTalbrookVoting);
        // Only the text "0" clears the box. Any other text, an empty one included, leaves the
        // voting switched on.
        chkShowTalbrookVoting->setChecked(setting != QLatin1String("0"));
    }
    // On the first load m_AwardKey is still empty, so this hides the vote and gives the winners
    // the full height whatever the box says.
    setVotingLayout(chkShowTalbrookVoting->isChecked());
}

// Chooses the award to start with, either the requested one or the first in the drop-down, and
// lets the normal click path fill the window.
void frmAwards::Fill_Lists()
{
    // The awards window prints, previews, exports and copies nothing.
    if (tbrExportCopy)
        tbrExportCopy->hide();
    int index = 0;
    if (c::g_SelectedAwardID != 0)
        index = cboAwards->findData(c::g_SelectedAwardID);
    // findData gives -1 for an ID that is not in the drop-down. In that case, or with no awards
    // loaded, the method ends before any query is run.
    if (index < 0 || cboAwards->count() == 0)
        return;
    // Setting a combo box to the index it already has sends no signal. Index 0 is already current
    // after loading, so the first award needs the direct call; another index reaches the same
    // method through currentIndexChanged.
    if (cboAwards->currentIndex() == index)
        cboAwards_Click();
    else
        cboAwards->setCurrentIndex(index);

    // This has to follow the award's fill, which ends by choosing the newest winner and would
    // replace the requested year.
    if (c::g_SelectedAwardYear != 0)
        selectWinner(c::g_SelectedAwardYear);
}

// Stores the box as 1 or 0, the form Load_Window tests. With both request globals cleared, the
// next opening falls back to the first award and its newest winner unless a new request is made.
void frmAwards::Save_Settings()
{
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("ShowTalbrookVoting"),
                     chkShowTalbrookVoting->isChecked() ? 1 : 0);
    // The selection request is used once.
    c::g_SelectedAwardID = 0;
    c::g_SelectedAwardYear = 0;
}

// Shows or hides the vote for the current m_AwardKey while keeping the total height the same. The
// vote appears only when the award is Talbrook and the box is on.
void frmAwards::setVotingLayout(bool shown)
{
    const bool talbrook = m_AwardKey == kTalbrook;
    const bool voting = talbrook && shown;
    lsvVoting->setVisible(voting);
    lblTalbrookVoting->setVisible(voting);
    const int winners = platform::twipsToPixelsY(1790);
    // A layout may report a negative spacing when the style gives no single value; that counts as
    // no gap here.
    const int spacing = std::max(0, body()->spacing());
    // Hiding the caption and the voting list frees their heights and two gaps, and the winners
    // list takes all of it. With 120 pixels for the winners, gaps of 6, a caption of 16 and a vote
    // of 190, it gets 120 + 12 + 16 + 190 = 338.
    lsvMain->setFixedHeight(voting ? winners
                                   : winners + 2 * spacing + lblTalbrookVoting->minimumHeight() + lsvVoting->height());
    // The factor note belongs to the Factor* column, which Talbrook alone has. The hint about
    // clicking a year is added only while there is a vote to change.
    if (!talbrook)
        setFootnote(QString());
    else if (voting)
        setFootnote(QLatin1String("Click any year above to show voting breakdown for that year below.  ") +
                    kFactorNote);
    else
        setFootnote(kFactorNote);
}

// The order is needed: the key comes first because both calls after it read m_AwardKey, and the
// layout comes before the fill because the fill looks at whether the voting list is visible.
void frmAwards::cboAwards_Click()
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    if (m_Ready == 1)
        c::Play_Sound(13, 0);
    m_AwardKey = awardKey(cboAwards->currentText());
    setVotingLayout(chkShowTalbrookVoting->isChecked());
    Fill_Award_Winners();
    platform::setMousePointer(platform::MousePointer::Default);
}

// Fills the labels, contact card, address block and button tags from the recordset's current row.
// It does not move the recordset, so the caller's loop still starts at the first winner. With no
// rows, every text comes out empty, which clears what the previous award left behind.
void frmAwards::fillDetails(platform::db::Recordset &rs)
{
    const bool found = !rs.eof();
    // Guards each read: at the end of the recordset there is no current row to take a field from.
    auto value = [&](const char *name) { return found ? fieldText(rs, QLatin1String(name)) : QString(); };
    const bool emailAllowed =
        core::Read_Datafile_Registry(QStringLiteral("ALLOWEMAILTOAWARDCONTACT")) == QLatin1String("1");

    // Starting from an empty card keeps fields that are not assigned below from holding old
    // values.
    m_Card = {};
    m_Card.LastName = value("Contact Last");
    m_Card.FirstName = value("Contact First");
    m_Card.NamePrefix = value("Contact Title").trimmed();
    // The card and the copied address are plain text: an "&" stays single.
    m_Card.Organization = value("Medium Name");
    m_Card.Street1 = value("Address 1");
    m_Card.Street2 = value("Address 2");
    m_Card.City = value("City");
    m_Card.State = value("State");
    m_Card.PostalCode = c::Format_ZIP(value("ZIP Code"));
    m_Card.WorkPhone = phoneText(value("Contact Phone"));
    m_Card.Fax = phoneText(value("Contact Facsimile"));
    m_Card.Email = emailAllowed ? value("Contact E-Mail") : QString();
    m_Card.URL = value("url");
    m_ContactFileTitle = m_Card.FirstName + QLatin1Char(' ') + m_Card.LastName + QLatin1String("  (") +
                         m_Card.Organization + QLatin1String(" Contact)");

    // The block has three to five lines: the contact's name, the award's full name and the city
    // line are present in each case, the two street lines only when filled.
    QStringList lines;
    lines << (value("Contact Title").isEmpty() ? QString() : value("Contact Title") + QLatin1Char(' ')) +
                 value("Contact First") + QLatin1Char(' ') + value("Contact Last");
    lines << value("Full Name");
    if (!value("Address 1").isEmpty())
        lines << value("Address 1");
    if (!value("Address 2").isEmpty())
        lines << value("Address 2");
    lines << value("City") + QLatin1String(", ") + value("State") + QLatin1String("  ") + m_Card.PostalCode;
    m_Address = lines.join(QLatin1String("\r\n"));

    // Each button carries its data in its tag, so contactClick needs no access to the recordset,
    // which is gone by then.
    platform::ToolButtons buttons = tbrVCalendar->buttons();
    const QString email = value("Contact E-Mail");
    buttons.item(QStringLiteral("e-mail")).setEnabled(emailAllowed && !email.isEmpty());
    // The tag opens a message whose body already starts with the contact's first name and a comma.
    buttons.item(QStringLiteral("e-mail"))
        .setTag(QLatin1String("mailto:") + email + QLatin1String("?body=") + value("Contact First") + QLatin1Char(','));
    // The dialer gets the number as stored, while the card holds the version formatted by
    // phoneText.
    buttons.item(QStringLiteral("dialer")).setEnabled(!value("Contact Phone").isEmpty());
    buttons.item(QStringLiteral("dialer")).setTag(value("Contact Phone"));
    // The first street line alone decides whether there is an address worth exporting or copying.
    const bool address = !value("Address 1").isEmpty();
    buttons.item(QStringLiteral("vcard")).setEnabled(address);
    buttons.item(QStringLiteral("copy")).setEnabled(address);
    buttons.item(QStringLiteral("copy")).setTag(m_Address);

    lblFullName->setText(value("Full Name"));
    lblRecipient->setText(value("Recipient"));
    // A null Namesake, not merely an empty one, means the award has none: the value reads "NA" and
    // is greyed with its caption.
    const bool namesake = found && !rs.value(QStringLiteral("Namesake")).isNull();
    lblNameSake->setText(namesake ? value("Namesake") + QLatin1String("  (") + value("Namesake Description") +
                                        QLatin1Char(')')
                                  : QStringLiteral("NA"));
    lblNameSake->setEnabled(namesake);
    lblNameSakeLbl->setEnabled(namesake);
    lblPresenter->setText(value("Presenter"));
    lblYear->setText(value("First Awarded"));
    const QString url = value("url");
    tbrURL[0]->setAddress(url);
    tbrURL[0]->buttons().item(1).setTag(url);
    tbrURL[0]->buttons().item(1).setEnabled(!url.isEmpty());
    // Headers count from 1, so item 3 is the Player column. A column rebuild would reset this
    // caption, which is why the caller rebuilds before coming here; its rebuild test looks at
    // header 4, so the renaming does not set one off.
    lsvMain->columnHeaders().item(3).setText(
        value("Recipient").contains(QLatin1String("Coach")) ? QStringLiteral("Coach") : QStringLiteral("Player"));
    // Without winners the row loop never sets the banner, so the name comes from the drop-down.
    if (!found)
        platform::setLineText(lblAwardName, QLatin1Char(' ') + cboAwards->currentText());
}

// Rebuilds the winner list for m_AwardKey, which must be set beforehand. The columns are settled
// first, because both the sort order of the query and the cells written below depend on them.
void frmAwards::Fill_Award_Winners()
{
    const QString key = m_AwardKey;
    const bool pellow = key == kPellow;
    // The column count and the fourth caption together tell the sets apart. Pellow has five
    // columns like a plain award, so only its "School(s) or Role" caption shows that a rebuild is
    // due.
    const frames::Columns columns = winnerColumns(key);
    // The columns are made again only when the award has others: a rebuild puts every column back to its
    // first direction.
    if (lsvMain->columnHeaders().count() != int(columns.size()) ||
        lsvMain->columnHeaders().item(4).text() != columns[3].caption) {
        // A column the award lacks that the list was sorted by gives the year, newest first.
        const int sorted = sortIndex(lsvMain);
        replaceColumns(lsvMain, columns);
        // Sorted by Factor* at index 6 and moving to an award with five columns, 6 >= 5 resets the
        // sort to index 0, the hidden year column. Sorted by School at index 3, the sort stays.
        if (sorted >= int(columns.size()))
            setSortIndex(lsvMain, 0);
    }
    // Widths are set on each fill because awards with the same columns can still differ: Position
    // may be 0, 800 or 1520. Headers count from 1, the column table from 0.
    for (int k = 0; k < int(columns.size()); ++k)
        lsvMain->columnHeaders().item(k + 1).setWidth(columns[size_t(k)].width);

    platform::ListItems items = lsvMain->listItems();
    items.clear();
    bool cellTips = false;
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("AWARD_QUERY"));
        q.setParameter(QStringLiteral("AwardName"), key);
        platform::db::Recordset rs = openSorted(q, lsvMain);
        // Must come before the loop, while the recordset still stands on its first row.
        fillDetails(rs);
        for (; !rs.eof(); rs.moveNext()) {
            platform::ListItem item = items.add(QString(), QStringLiteral(" "));
            item.setKey(recordKey(lsvMain, rs));
            item.setSubItem(1, fieldText(rs, QStringLiteral("year")));
            const QString nickname = fieldText(rs, QStringLiteral("Nickname"));
            // A nickname goes in quotes between first and last name. A nonzero Tie adds the
            // co-recipient mark, and either addition makes the name long enough to want tool tips,
            // which cellTips remembers for after the loop.
            QString name =
                nickname.isEmpty()
                    ? fieldText(rs, QStringLiteral("First")) + QLatin1Char(' ') + fieldText(rs, QStringLiteral("Last"))
                    : fieldText(rs, QStringLiteral("First")) + QLatin1String(" \"") + nickname + QLatin1String("\" ") +
                          fieldText(rs, QStringLiteral("Last"));
            if (rs.value(QStringLiteral("Tie")).toInt() != 0)
                name += QLatin1String("  (Co-Recipient)");
            cellTips = cellTips || !nickname.isEmpty() || rs.value(QStringLiteral("Tie")).toInt() != 0;
            // With both names missing, the joined text is a single space; it is stored as an empty
            // cell.
            item.setSubItem(2, name.trimmed().isEmpty() ? QString() : name);
            QString school = fieldText(rs, QStringLiteral("School"));
            // Only Pellow rows list several schools. Fields "School 2" to "School 7" are appended
            // with commas and empty ones skipped, so schools A, B and D with the third empty read
            // "A, B, D".
            const bool shared = pellow && !rs.value(QStringLiteral("School 2")).isNull();
            if (shared)
                for (int s = 2; s <= 7; ++s)
                    if (const QString other = fieldText(rs, QStringLiteral("School %1").arg(s)); !other.isEmpty())
                        school += QLatin1String(", ") + other;
            item.setSubItem(3, school);
            item.setSubItem(4, fieldText(rs, QStringLiteral("position")));
            if (columns.size() > 5)
                item.setSubItem(5, fieldText(rs, QStringLiteral("class")));
            if (columns.size() > 6) {
                // A missing factor shows as a dash; a factor of 1.5 shows as "1.500".
                const QVariant factor = rs.value(QStringLiteral("Win Factor"));
                item.setSubItem(6, factor.isNull() ? QStringLiteral("-")
                                                   : c::Format_Number(factor, QStringLiteral("0.000")));
            }
            // The banner is written again for each row, with the same apostrophe spelling as in
            // the drop-down.
            const QString award = fieldText(rs, QStringLiteral("Historic Awards.Award"));
            platform::setLineText(lblAwardName, award.startsWith(QLatin1String("D A"))
                                                    ? QStringLiteral(" D'Arvelle Award")
                                                    : QLatin1Char(' ') + fieldText(rs, QStringLiteral("Medium Name")));
            // A favorite ID of 0 means none is set. Testing for it matters because a null team
            // field also reads as 0 and would otherwise count as a match. The loop then tries
            // TeamID2 to TeamID7 and stops at the first hit.
            bool favorite =
                c::g_FavoriteTeamID != 0 && rs.value(QStringLiteral("teamid")).toInt() == c::g_FavoriteTeamID;
            for (int t = 2; t <= 7 && !favorite; ++t)
                favorite = c::g_FavoriteTeamID != 0 &&
                           rs.value(QStringLiteral("TeamID%1").arg(t)).toInt() == c::g_FavoriteTeamID;
            if (favorite)
                c::Highlight_Favorite_Team(item);
            if (shared)
                c::Set_SubItem_ToolTip(this, lsvMain, item.listSubItems().item(3));
        }
    } catch (const platform::db::DbError &) {
    }

    // The vote below the winners is the selected year's: never that of no year. An award starts at its
    // newest winner; a sort keeps the chosen one (the frame).
    selectWinner(0);

    chkShowTalbrookVoting->setVisible(key == kTalbrook);
    // The last argument follows the room the list has: 7 beside a visible vote, 22 when the
    // winners take the full height.
    stretchColumn(lsvMain, pellow ? 4 : 3, lsvVoting->isVisible() ? 7 : 22);
    if (cellTips)
        for (platform::ListItem item : items)
            c::Set_SubItem_ToolTip(this, lsvMain, item.listSubItems().item(2));
    showSortArrow(lsvMain);
}

// One pass finds both candidates: the first listed row of the wanted year and the first listed row
// of the highest year. With rows 2003, 2003 and 2001, asking for 2002 or for 0 selects the first
// 2003 row. An empty list selects nothing.
void frmAwards::selectWinner(int year)
{
    platform::ListItem chosen, newest;
    for (platform::ListItem item : lsvMain->listItems()) {
        const int itemYear = item.subItem(1).toInt();
        if (year != 0 && itemYear == year && chosen.isNull())
            chosen = item;
        if (newest.isNull() || itemYear > newest.subItem(1).toInt())
            newest = item;
    }
    if (chosen.isNull())
        chosen = newest;
    if (chosen.isNull())
        return;
    // Choosing the row also triggers the row handler from the constructor, which brings the vote
    // to this winner's year.
    lsvMain->setSelectedItem(chosen);
    chosen.ensureVisible();
}

// Fills the vote for the year of the selected winner. The year is recorded in m_VotingYear at
// once, so choosing another row of that year does not repeat the query.
void frmAwards::Fill_Talbrook_Voting()
{
    const platform::ListItem selected = lsvMain->selectedItem();
    const int year = selected.isNull() ? 0 : selected.subItem(1).toInt();
    m_VotingYear = year;
    // No winner chosen (an award without winners): a vote of no year, empty.
    lblTalbrookVoting->setText((year != 0 ? QString::number(year) + QLatin1Char(' ') : QString()) +
                               QLatin1String("&Talbrook Trophy voting  (Top 10):"));
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_TALBROOK_VOTING_BY_YEAR"));
    q.setParameter(QStringLiteral("year"), year);
    fillList(lsvVoting, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        item.setText(QStringLiteral(" "));
        item.setSubItem(1, fieldText(rs, QStringLiteral("Rank")));
        item.setSubItem(2, fieldText(rs, QStringLiteral("First")) + QLatin1Char(' ') +
                               fieldText(rs, QStringLiteral("Last")));
        item.setSubItem(3, fieldText(rs, QStringLiteral("School")));
        item.setSubItem(4, fieldText(rs, QStringLiteral("position")));
        item.setSubItem(5, fieldText(rs, QStringLiteral("class")));
        const QVariant points = rs.value(QStringLiteral("Points"));
        item.setSubItem(6, points.isNull() ? QStringLiteral("-") : c::Format_Number(points, QStringLiteral("#,##0")));
        // The "1st" field decides for all three vote counts: if it is null, the row shows three
        // dashes, otherwise the stored numbers.
        const bool votes = !rs.value(QStringLiteral("1st")).isNull();
        item.setSubItem(7, votes ? fieldText(rs, QStringLiteral("1st")) : QStringLiteral("-"));
        item.setSubItem(8, votes ? fieldText(rs, QStringLiteral("2nd")) : QStringLiteral("-"));
        item.setSubItem(9, votes ? fieldText(rs, QStringLiteral("3rd")) : QStringLiteral("-"));
        if (c::g_FavoriteTeamID != 0 && rs.value(QStringLiteral("ID")).toInt() == c::g_FavoriteTeamID)
            c::Highlight_Favorite_Team(item);
    });
    stretchColumn(lsvVoting, 3, 11);
    showSortArrow(lsvVoting);
}

// Runs the action of a contact button. Mail, dialer and copy work from the tag that fillDetails
// stored; the vCard export uses m_Card and m_ContactFileTitle from the same call.
void frmAwards::contactClick(const QString &key)
{
    c::Play_Sound(9, 0);
    platform::setMousePointer(platform::MousePointer::Hourglass);
    const platform::ToolButton b = tbrVCalendar->buttons().item(key);
    if (key == QLatin1String("e-mail")) {
        c::openInBrowser(b.tag());
    } else if (key == QLatin1String("dialer")) {
        output::Dial_Phone(b.tag());
    } else if (key == QLatin1String("vcard")) {
        output::Export_VCard(m_ContactFileTitle, m_Card, -1);
    } else if (key == QLatin1String("copy")) {
        QClipboard *clip = QGuiApplication::clipboard();
        clip->clear();
        clip->setText(b.tag());
    }
    platform::setMousePointer(platform::MousePointer::Default);
}

} // namespace vtx::history
