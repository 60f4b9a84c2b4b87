/*
 * Builds and fills the window of one conference's standings for one year. The constructor makes
 * the list, the strip of group labels and the conference picker, and Load_Window then sizes the
 * list, sets up the years and fills the picker. Each new year or conference runs Fill_Standings,
 * which reads the rows, collects flags about them as it goes, and from those flags composes the
 * footnote and the caption. The caption lives in m_Caption, which caption() returns as well.
 * placeHeaders follows the real column positions, so it runs after whatever changes the widths.
 */
#include "history/frmStandings.h"

#include "history/ConferenceNotes.h"

#include "core/Conferences.h"
#include "core/Controls.h"
#include "core/ImageLists.h"
#include "core/Lookups.h"
#include "core/NumberFormat.h"
#include "core/globals.h"
#include "frames/ConferencePicker.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// Column 5's field orders by the whole final table: title game winner, runner-up, eligible teams, each
// by conference percentage.
const frames::Columns kStandingsColumns = {
    {"Team", 3000, L, "ASC", "Varsitex Full Name"},
    {"W", 600, R, "DESC", "CW", "CW"},
    {"L", 400, R, "ASC", "CL", "CL"},
    {"T", 400, R, "DESC", "CT", "CT"},
    {"%", 700, R, "DESC", "Conference Standing", "C%"},
    {"W", 600, R, "DESC", "OW", "OW"},
    {"L", 400, R, "ASC", "OL", "OL"},
    {"T", 400, R, "DESC", "OT", "OT"},
    {"%", 700, R, "DESC", "O%", "O%"},
};

// Equals the sum of the nine column widths above: 3000 for the team and 2100 for each group of
// four. A changed column width must be matched here, since both the list and the label strip take
// this width.
constexpr int kListWidth = 7200;

const QString kTitleGameWinnerMark = QString(QChar(0x00B9));
const QString kTitleGameRunnerUpMark = QString(QChar(0x00B2));

} // namespace

frmStandings::frmStandings() : ReferenceWindow(QStringLiteral("frmStandings"))
{
    // The icon of the program's history windows.
    m_IconID = 206;
    // The footnote names the conference.
    keepFootnoteToItsLines();
    lsvMain = addList(
        QStringLiteral("lsvMain"), kStandingsColumns, 4, [this] { Fill_Standings(); }, frames::TeamIcons::Small);
    // Teams level on the sorted column are listed by name.
    setTieBreaks(lsvMain, {{QStringLiteral("Varsitex Full Name"), frames::TieBreak::Direction::Asc}});
    // A row is its team, whichever season's standing it shows.
    setRowKeyFields(lsvMain, {QStringLiteral("ID")});

    m_HeaderStrip = new QWidget(this);
    m_HeaderStrip->setObjectName(QStringLiteral("picHeaders"));
    const QStringList headers = {QStringLiteral("Conference"), QStringLiteral("Overall")};
    for (int i = 0; i < 2; ++i) {
        lblHeader[size_t(i)] = new QLabel(headers[i], m_HeaderStrip);
        lblHeader[size_t(i)]->setObjectName(QStringLiteral("lblHeader") + QString::number(i));
        lblHeader[size_t(i)]->setAlignment(Qt::AlignCenter);
    }
    m_HeaderStrip->setFixedSize(platform::twipsToPixelsX(kListWidth), lblHeader[0]->sizeHint().height());
    // The labels are not part of the list's header, so every change of a section's width has to
    // move them.
    connect(lsvMain->header(), &QHeaderView::sectionResized, this, [this] { placeHeaders(); });
    body()->addWidget(m_HeaderStrip);
    body()->addWidget(lsvMain);

    lblConference = new QLabel(QStringLiteral("Con&ference:"), this);
    cbxConference = new frames::ConferencePicker(this);
    cbxConference->setToolTip(QStringLiteral("Select Conference"));
    lblConference->setBuddy(cbxConference);
    connect(cbxConference, &frames::ConferencePicker::conferenceChosen, this, [this](int) {
        // A choice signalled before the window is ready, such as while the picker is being filled,
        // starts no query.
        if (m_Ready != 1)
            return;
        platform::setMousePointer(platform::MousePointer::Hourglass);
        refillKeepingRows([this] { Fill_Standings(); });
        platform::setMousePointer(platform::MousePointer::Default);
    });
}

void frmStandings::Load_Window()
{
    // Height in twips, which differs with the team icons. It goes with the count of 12 or 16
    // visible rows in Fill_Standings, so change the two together.
    const int rows = c::g_TeamIcons == 1 ? 3555 : 3675;
    lsvMain->setFixedSize(platform::twipsToPixelsX(kListWidth), platform::twipsToPixelsY(rows));

    // Starts at the latest year of the range.
    setupYearPicker(1985, QStringLiteral("NEWYEARITERATECONFERENCESTANDINGS"), 9999);

    // A division opens its whole conference.
    cbxConference->fill(c::g_CurrentConferenceID / 10 * 10,
                        {.collapsed = true, .withExtras = false, .withCustom = false});
    appendDefunctConferences(cbxConference);

    topRow()->addSpacing(12);
    topRow()->addWidget(lblConference);
    topRow()->addWidget(cbxConference);
    topRow()->addWidget(lblYear);
    topRow()->addWidget(picCont);
}

// The caption may end in a footnote mark that means nothing outside the window: "Pacific Coast
// Athletic Association Standings - 1987^" loses its "^" here.
QString frmStandings::documentTitle() const
{
    QString title = windowTitle();
    title.remove(QLatin1Char('^'));
    title.remove(QLatin1Char('*'));
    return title;
}

// Runs for the first fill, a new year and a new conference. The flags set while rows are read
// decide which legends the footnote gets, so the footnote can only be put together after the list
// is filled.
void frmStandings::Fill_Standings()
{
    beginFill();
    const int conference = cbxConference->conferenceId();
    const int year = m_Year;
    bool ineligibleListed = false, titleGame = false, divisionsShown = false;

    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_HISTORIC_CONFERENCE_STANDINGS"));
        q.setParameter(QStringLiteral("year"), year);
        q.setParameter(QStringLiteral("IDBottom"), conference);
        // An ID ending in 0 stands for a whole conference and takes in its divisions: 40 asks for
        // 40 to 49, while 43 asks for 43 alone.
        q.setParameter(QStringLiteral("IDTop"), conference % 10 != 0 ? conference : conference + 9);
        fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
            const int id = rs.value(QStringLiteral("ID")).toInt();
            QString name = rs.value(QStringLiteral("Varsitex Full Name")).toString();
            const QVariant eligible = rs.value(QStringLiteral("Eligible"));
            // Only a stored false marks a team as ineligible; a null leaves the name unmarked.
            if (!eligible.isNull() && !eligible.toBool()) {
                name += QLatin1Char('*');
                ineligibleListed = true;
            }
            if (rs.value(QStringLiteral("Conference Championship Game Winner")).toBool()) {
                name += kTitleGameWinnerMark;
                titleGame = true;
            }
            if (rs.value(QStringLiteral("Conference Championship Game Runner-Up")).toBool())
                name += kTitleGameRunnerUpMark;
            const QVariant division = rs.value(QStringLiteral("Conference Division"));
            if (!division.isNull()) {
                name += QLatin1String("  (") + division.toString() + QLatin1Char(')');
                divisionsShown = true;
            }
            // The marks have a fixed order: an ineligible title game winner in division N reads as
            // its name, "*", the raised 1, two spaces and "(N)".
            item.setText(name);
            if (const int icon = rowTeamIcon(rs.value(QStringLiteral("Icon ID")), id))
                item.setSmallIcon(icon);
            // Column 0 is the team's text, so the eight figures go to 1 to 8 in the order of this
            // field list, which must match kStandingsColumns. A "%" as second character picks out
            // the two percentages for formatting.
            int k = 1;
            for (const char *field : {"cw", "cl", "CT", "C%", "OW", "OL", "ot", "O%"}) {
                const QVariant value = rs.value(QLatin1String(field));
                const bool pct = field[1] == '%';
                item.setSubItem(k++, pct ? c::Format_Number(value, QStringLiteral("#.000")) : value.toString());
            }
            markFavoriteTeam(item, id, true);
        });
    } catch (const platform::db::DbError &) {
        // The list shows what was filled so far.
    }
    // Reached when the query gives no rows and also when it fails before the first one. The blanks
    // fill all eight figure columns.
    if (lsvMain->listItems().count() == 0) {
        platform::ListItem none = lsvMain->listItems().add();
        none.setText(QStringLiteral("[No Conference]"));
        for (int k = 1; k <= 8; ++k)
            none.setSubItem(k, QStringLiteral(" "));
    }

    const int visibleRows = c::g_TeamIcons == 1 ? 12 : 16;

    QString footnote;
    if (ineligibleListed)
        footnote += QStringLiteral("* Ineligible for conference title.  ");
    const QString bigWestEnd = bigWestEndNote();
    bool ownCaption = false;
    if (conference == 210)
        footnote += big8Note();
    else if (conference == 230)
        footnote += southwestNote();
    else if (conference == 220 && year < 1988) {
        // Before 1988 conference 220 gets a fixed caption under its earlier name, and ownCaption
        // then skips both the name lookup and the title game legend. For 1987 this branch runs;
        // for 1988 the next one adds only the closing note.
        footnote += bigWestNameNote() + bigWestEnd;
        m_Caption = QStringLiteral("Pacific Coast Athletic Association Standings - ") + QString::number(year) +
                    QLatin1Char('^');
        ownCaption = true;
    } else if (conference == 220)
        footnote += bigWestEnd;

    if (!ownCaption) {
        const QString comboText = cbxConference->currentText().trimmed();
        QString name = comboText;
        try {
            name = c::Get_Conference_Name(conference, -1, comboText);
        } catch (const platform::db::DbError &) {
            // Without the name the combo's text stands.
        }
        m_Caption = name + QStringLiteral(" Standings - ") + QString::number(year);
        if (titleGame)
            footnote += kTitleGameWinnerMark + QStringLiteral(" Won ") + comboText +
                        QStringLiteral(" Conference Championship Game; ") + kTitleGameRunnerUpMark +
                        QStringLiteral(" Runner-Up.   ");
    }
    // Must follow the caption code above, which assigns m_Caption anew and would drop the "^".
    if (conference == 40 && (year == 1991 || year == 1992)) {
        footnote += bigEastTieNote();
        m_Caption += QLatin1Char('^');
    }
    if (divisionsShown)
        footnote += divisionLegend(conference);
    setFootnote(footnote);
    platform::setWindowTitleText(this, m_Caption);

    // Stretching comes first because it can change the team column's width, and the labels are
    // placed from the widths as they then stand.
    stretchColumn(lsvMain, 1, visibleRows);
    placeHeaders();
    if (txtYear)
        c::Select_All_Text(txtYear);
}

void frmStandings::placeHeaders()
{
    // Each label centred over its four columns (W, L, T and %) as the header shows them now, so they
    // follow the team column when a scroll bar narrows it.
    const QHeaderView *header = lsvMain->header();
    // The header's viewport and the strip are different widgets, so both left edges are taken in
    // window coordinates. With the viewport at 14 and the strip at 12, section positions shift by
    // 2.
    const int origin = header->viewport()->mapTo(this, QPoint(0, 0)).x() - m_HeaderStrip->mapTo(this, QPoint(0, 0)).x();
    for (int i = 0; i < 2; ++i) {
        // Group 0 covers columns 1 to 4 and group 1 columns 5 to 8.
        const int first = 1 + 4 * i, last = first + 3;
        const int left = header->sectionViewportPosition(first);
        const int right = header->sectionViewportPosition(last) + header->sectionSize(last);
        QLabel *label = lblHeader[size_t(i)];
        label->adjustSize();
        // A group from 200 to 340 with a label 60 wide puts the label at 240, so both have their
        // middle at 270.
        label->move(origin + (left + right - label->width()) / 2, 0);
    }
}

void frmStandings::showEvent(QShowEvent *event)
{
    // The layout may settle positions only when the window is shown, so the labels are placed
    // again after the base class has done its part.
    ReferenceWindow::showEvent(event);
    placeHeaders();
}

} // namespace vtx::history
