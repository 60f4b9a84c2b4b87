/*
 * Lists one school's bowl games and sums them up as a win, loss and tie record. Load_Window copies
 * the school's name into m_Team, and Fill_Team_Bowls uses that copy for the query, the counting
 * and the summary. The fill also stores hidden data in the rows: the bowl's id in the row tag,
 * read by openBowl, and the award text in the date cell's tag, read by the panel under the list.
 * The fill is also the list's refill callback, so it must stand being run repeatedly.
 */
#include "history/frmTeamBowls.h"

#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/NumberFormat.h"
#include "core/SoundEvents.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "history/BowlAwardPanel.h"
#include "history/BowlTexts.h"
#include "history/ConferenceRecords.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// The fill puts the date in sub-item 1 and Bowl in sub-item 2, so the seven columns given here
// take sub-items 2 to 8. The two captioned "Score" each carry a name of their own, WScore and
// LScore.
const frames::Columns kTeamBowlColumns = bowlGameColumns({
    {"Bowl", 2900, L, "ASC", "Historic Name"},
    {"Winning Team", 1940, L, "ASC", "Winner"},
    {"Score", 900, R, "DESC", "Winner Score", "WScore"},
    {"Losing Team", 1940, L, "ASC", "Loser"},
    {"Score", 600, R, "ASC", "Loser Score", "LScore"},
    {"Attendance", 1080, R, "DESC", "Attendance"},
    {"Notes", 2600, L, "ASC", "Notes"},
});

} // namespace

frmTeamBowls::frmTeamBowls() : ReferenceWindow(QStringLiteral("frmTeamBowls"))
{
    m_IconID = 206;
    lsvMain = addList(QStringLiteral("lsvMain"), kTeamBowlColumns, 1, [this] { Fill_Team_Bowls(); });
    setTieBreaks(lsvMain, {{QStringLiteral("Date"), frames::TieBreak::Direction::Desc}});
    const int width = frames::columnsTwips(kTeamBowlColumns);
    lsvMain->setFixedSize(platform::twipsToPixelsX(width + 400), platform::twipsToPixelsY(5400));
    connect(lsvMain, &platform::ListView::dblClick, this, [this] { openBowl(); });
    connect(lsvMain, &platform::ListView::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        // Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both are tested.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            openBowl();
    });

    // The summary is read whole beside the toolbar, the window as wide as it needs; a datafile's name long
    // past any line asks no more than the label's own share and is cut short with its text in the tool tip.
    lblSummary = new platform::PlainLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    QFont summary = lblSummary->font();
    summary.setBold(true);
    summary.setPointSizeF(summary.pointSizeF() * 1.3);
    lblSummary->setFont(summary);

    // The panel gets its text through this function, from the tag of sub-item 1. The row's own tag
    // is already taken by the bowl id.
    fraMVPs = new BowlAwardPanel(
        lsvMain, bowlAwardPrompt(), [](const platform::ListItem &item) { return item.listSubItems().item(1).tag(); },
        this);
    lblMVPs = fraMVPs->label();
    followChosenRow(lsvMain, [this](const platform::ListItem &) { fraMVPs->showAward(lsvMain->hasFocus()); });

    body()->addWidget(lsvMain);
    body()->addWidget(fraMVPs);
    setFootnote(QStringLiteral("Double-click on any bowl to view more bowl details and historic results"));
}

// Must run before the first fill, which needs m_Team and adds the game count to m_Caption. The
// summary label joins the top row here and so lands behind whatever the row already holds.
void frmTeamBowls::Load_Window()
{
    m_Team = c::g_FilterTeamName;
    m_Caption = m_Team + QLatin1String(" in Bowl Games");
    topRow()->addSpacing(12);
    topRow()->addWidget(lblSummary);
}

// A missing selection or a row without an id only beeps. Otherwise the id and the defunct mode are
// set before the window is opened, as Show_Window is given nothing but its name.
void frmTeamBowls::openBowl()
{
    const platform::ListItem item = lsvMain->selectedItem();
    if (item.isNull() || item.tag().isEmpty()) {
        QApplication::beep();
        return;
    }
    c::g_SelectedBowlID = item.tag().toInt();
    c::g_BowlsDefunctMode = isDefunctBowl(c::g_SelectedBowlID) ? 1 : 0;
    c::Show_Window(QStringLiteral("frmBowls"));
}

void frmTeamBowls::Fill_Team_Bowls()
{
    int wins = 0, losses = 0;
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("TEAM_HISTORIC_BOWLS"));
    q.setParameter(QStringLiteral("WhichTeam"), m_Team);
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        const QString winner = rs.value(QStringLiteral("winner")).toString();
        const QString loser = rs.value(QStringLiteral("loser")).toString();
        // The numbers serve the comparison below, where a Null score counts as 0; the cells take
        // the field's text instead.
        const int ws = rs.value(QStringLiteral("Winner Score")).toInt(),
                  ls = rs.value(QStringLiteral("Loser Score")).toInt();
        item.setText(QStringLiteral(" "));
        item.setTag(rs.value(QStringLiteral("ID")).toString());
        item.setSubItem(1, rs.value(QStringLiteral("Date")).toDate().toString(QStringLiteral("M/d/yyyy")));
        item.listSubItems().item(1).setTag(bowlAwardText(rs));
        // Removes " Bowl" wherever it occurs, so "Rose Bowl" is shown as "Rose".
        item.setSubItem(2, rs.value(QStringLiteral("Historic Name")).toString().remove(QStringLiteral(" Bowl")));
        item.setSubItem(3, winner);
        item.setSubItem(4, rs.value(QStringLiteral("Winner Score")).toString());
        item.setSubItem(5, loser);
        item.setSubItem(6, rs.value(QStringLiteral("Loser Score")).toString());
        const QVariant crowd = rs.value(QStringLiteral("Attendance"));
        item.setSubItem(7, crowd.isNull() ? QStringLiteral("NA") : c::Format_Number(crowd, QStringLiteral("#,##0")));
        const QVariant notes = rs.value(QStringLiteral("Notes"));
        // A note that is just "Z" is treated like a missing one and shown blank.
        item.setSubItem(8, notes.isNull() || notes.toString() == QLatin1String("Z") ? QStringLiteral(" ")
                                                                                    : notes.toString());
        // The school's name is compared without regard to case. A game with equal scores adds to
        // neither count and so ends up among the ties.
        if (ws > ls && winner.compare(m_Team, Qt::CaseInsensitive) == 0)
            ++wins;
        if (ws > ls && loser.compare(m_Team, Qt::CaseInsensitive) == 0)
            ++losses;
        // The favorite's id is tested first, so without a favorite no school is looked up for the
        // row.
        if (c::g_FavoriteTeamID != 0 &&
            (c::Get_School_ID(winner) == c::g_FavoriteTeamID || c::Get_School_ID(loser) == c::g_FavoriteTeamID))
            c::Highlight_Favorite_Team(item);
        c::Set_SubItem_ToolTip(this, lsvMain, item.listSubItems().item(2));
        c::Set_SubItem_ToolTip(this, lsvMain, item.listSubItems().item(8));
    });
    // Columns are counted from 1 here, so 9 is Notes, which is sub-item 8.
    stretchColumn(lsvMain, 9, 30);

    const int games = lsvMain->listItems().count();
    // Ties are what remains: 10 games with 6 wins and 3 losses leave 1.
    const int ties = games - wins - losses;
    // The count is appended to the caption, so it may happen only once; a refill would otherwise
    // add a second "(10)".
    if (!m_Loaded) {
        m_Loaded = true;
        m_Caption += QLatin1String(" (") + QString::number(games) + QLatin1Char(')');
        platform::setWindowTitleText(this, m_Caption);
    }
    // A tie counts as half a win: 6 - 3 - 1 gives 6.5 / 10.00001, or about 0.65. The small addend
    // lowers the result by less than 0.00001, and a school without games gets 0.0.
    platform::setLineText(lblSummary, m_Team + QLatin1String(" has appeared in ") + QString::number(games) +
                        QLatin1String(" bowl games with a record of:    ") + QString::number(wins) +
                        QLatin1String(" - ") + QString::number(losses) + QLatin1String(" - ") + QString::number(ties) +
                        QLatin1String("   (") +
                        formatPercentage(games ? (wins + ties / 2.0) / (games + 0.00001) : 0.0) + QLatin1Char(')'));
}

} // namespace vtx::history
