/*
 * Lists a school's seasons with coach, record and notes, one row per season even when several
 * coaches shared it. Load_Window finds the school's id, which Fill_Team_Coaches needs for its
 * query. That method passes each record through a CoachSeasonMerger and, when the record belongs
 * to the season just shown, replaces the last row with a combined one. It therefore depends on a
 * season's records following one another. Fill_Lists then adds the number of distinct coaches to
 * the caption from a second query, which goes by the school's name.
 */
#include "history/frmTeamCoaches.h"

#include "core/GameCells.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/NumberFormat.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "history/CoachText.h"
#include "history/FieldTexts.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// The list keeps the newest season first: no column sorts.
const frames::Columns kTeamCoachColumns = {
    {"", 0},       {"Year", 550, R}, {"Coach", 3660}, {"W", 400, R},
    {"L", 400, R}, {"T", 400, R},    {"%", 600, R},   {"Notes", 3440},
};

// The first names that stand for a season without a coach's record.
bool isMarker(const QString &first)
{
    // "[No Team]" is not among these: Fill_Team_Coaches tests for it separately and blanks that
    // season's figures.
    return first == QLatin1String("[No Records]") || first == QLatin1String("[Unknown]") ||
           first == QLatin1String("[No Games]") || first == QLatin1String("[No Coach]");
}

// The school whose 1917-18 seasons were not a wartime hiatus.
constexpr int kPlayedThroughWarSchool = 193;

} // namespace

frmTeamCoaches::frmTeamCoaches() : ReferenceWindow(QStringLiteral("frmTeamCoaches"))
{
    m_IconID = 206;
    m_PrintButtons = true;
    lsvMain = addList(
        QStringLiteral("lsvMain"), kTeamCoachColumns, 1, [this] { Fill_Team_Coaches(); }, frames::TeamIcons::None,
        QStringLiteral("Flat"));
    const int width = frames::columnsTwips(kTeamCoachColumns);
    // A minimum size with a stretch of 1 lets the list grow with the window.
    lsvMain->setMinimumSize(platform::twipsToPixelsX(width + 400), platform::twipsToPixelsY(7400));
    body()->addWidget(lsvMain, 1);

    // This class has an array under the same name as the base class's label. Its first entry is
    // that very label, so only the second one has to be created and added to the body.
    lblFootnote[0] = ReferenceWindow::lblFootnote;
    lblFootnote[0]->setText(QStringLiteral("For \"Split Coaches\" years, the number of games each individual "
                                           "coached is shown in parentheses"));
    lblFootnote[1] = new platform::WrappedLabel(this);
    lblFootnote[1]->setObjectName(QStringLiteral("lblFootnote1"));
    lblFootnote[1]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblFootnote[1]->setFont(lblFootnote[0]->font());
    body()->addWidget(lblFootnote[1]);
}

// A failed lookup leaves the id at 0, and the window still loads and runs its query with that.
void frmTeamCoaches::Load_Window()
{
    m_Caption = c::g_FilterTeamName + QLatin1String(" Historic Coaches");
    try {
        m_SchoolID = c::Get_School_ID(c::g_FilterTeamName);
    } catch (const platform::db::DbError &) {
        m_SchoolID = 0;
    }
}

// The list's refill callback goes to Fill_Team_Coaches and not here, so refilling the list does
// not append the count again.
void frmTeamCoaches::Fill_Lists()
{
    Fill_Team_Coaches();
    // The caption counts the school's distinct head coaches.
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_TEAM_UNIQUE_COACHES"));
        q.setParameter(QStringLiteral("WhichTeam"), c::g_FilterTeamName);
        platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::Dynaset);
        int count = 0;
        for (; !rs.eof(); rs.moveNext())
            ++count;
        // Reached only when the whole count has succeeded; after a database error the caption
        // stays without a number.
        m_Caption += QLatin1String(" (") + QString::number(count) + QLatin1Char(')');
        platform::setWindowTitleText(this, m_Caption);
    } catch (const platform::db::DbError &) {
    }
    c::Flatten_Column_Headers(lsvMain);
}

// Rebuilds the list from nothing and hides both footnotes, which come back only if the records
// call for them. A database error ends the reading but keeps the rows added so far, and the steps
// after it still run.
void frmTeamCoaches::Fill_Team_Coaches()
{
    platform::ListItems items = lsvMain->listItems();
    items.clear();
    lblFootnote[0]->hide();
    lblFootnote[1]->clear();
    lblFootnote[1]->hide();
    CoachSeasonMerger merger;
    int lastYear = 0;
    // The games of a season's coaches so far: a split season's row shows them all.
    int seasonWins = 0, seasonLosses = 0, seasonTies = 0;
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_HISTORIC_COACHES_BY_TEAM"));
        q.setParameter(QStringLiteral("ID"), m_SchoolID);
        platform::db::Recordset rs = openSorted(q, lsvMain);
        for (; !rs.eof(); rs.moveNext()) {
            const int year = rs.value(QStringLiteral("year")).toInt();
            const QString first = fieldText(rs, "First");
            const QString notes = fieldText(rs, "Notes");
            const bool hasNotes = !rs.value(QStringLiteral("Notes")).isNull();
            QString name;
            QString note;
            // The merger compares each record with what it was given before, so it has to see them
            // all, in order. It also supplies the text for the Coach cell through the last
            // argument.
            const CoachSeasonMerger::Merge merge = merger.add(
                year, historicCoachName(first, fieldText(rs, "Middle/Nickname"), fieldText(rs, "Last")), notes, &name);
            // A new season starts its totals at zero; without this, the next split season would
            // include games from earlier years.
            if (merge == CoachSeasonMerger::Merge::None)
                seasonWins = seasonLosses = seasonTies = 0;
            switch (merge) {
            case CoachSeasonMerger::Merge::CoCoaches:
                note = QStringLiteral("Co-Coaches");
                break;
            case CoachSeasonMerger::Merge::Split:
                note = QStringLiteral("Split Coaches");
                lblFootnote[0]->show();
                break;
            case CoachSeasonMerger::Merge::None:
                break;
            }
            // At this point a note exists only for a merged record. The season's earlier row is
            // the last one, and since items count from 1 its index is the count itself; the row
            // added below takes its place.
            if (!note.isEmpty()) {
                items.remove(items.count());
                lsvMain->columnHeaders().item(3).setText(QStringLiteral("Coach(es)"));
            }

            platform::ListItem item = items.add(QString(), QStringLiteral(" "));
            item.setSubItem(1, QString::number(year));
            item.setSubItem(2, name);
            item.listSubItems().item(2).setToolTipText(name);

            const bool war1 = year == 1917 || year == 1918;
            const QString war1Note = m_SchoolID == kPlayedThroughWarSchool ? QString() : QStringLiteral("WW I Hiatus");
            QString w, l, t, pct;
            // No team or a Null win count means there is no record to show: the figures become
            // blanks, and a war year's note replaces a merge note set above.
            if (first == QLatin1String("[No Team]") || rs.value(QStringLiteral("w")).isNull()) {
                w = l = t = pct = QStringLiteral(" ");
                if (war1)
                    note = war1Note;
                else if (year >= 1942 && year <= 1945)
                    note = QStringLiteral("WW II Hiatus");
            } else {
                int wins = rs.value(QStringLiteral("w")).toInt();
                int losses = rs.value(QStringLiteral("l")).toInt();
                int ties = rs.value(QStringLiteral("t")).toInt();
                // Each coach of a split season has his own games; co-coaches share one record.
                if (merge == CoachSeasonMerger::Merge::Split) {
                    // If the first coach went 5-2-0 and the second 3-1-0, the season's row shows
                    // 8-3-0. The sums are stored again below, so a third coach adds to 8-3-0.
                    wins += seasonWins;
                    losses += seasonLosses;
                    ties += seasonTies;
                }
                // Co-coaches repeat the same record, so the totals stay as they are and the games
                // are not counted twice.
                if (merge != CoachSeasonMerger::Merge::CoCoaches) {
                    seasonWins = wins;
                    seasonLosses = losses;
                    seasonTies = ties;
                }
                w = QString::number(wins);
                l = QString::number(losses);
                t = QString::number(ties);
                // The datafile's percentage covers one coach's games, so a split season's is
                // worked out from the sums: 8-3-0 in the example above.
                pct = merge == CoachSeasonMerger::Merge::Split
                          ? c::winningPercentage(wins, losses, ties)
                          : c::Format_Number(rs.value(QStringLiteral("Percentage")), QStringLiteral("#.000"));
                const bool played = wins + losses + ties > 0;
                // A sole coach's 10-0-1 is noted as "Undefeated" and 11-0-0 as "Perfect Season".
                // After a merge the texts are joined to the note: a split 11-0-0 gives "Split
                // Coaches; Undefeated; Perfect Season".
                if (losses == 0 && played && !isMarker(first)) {
                    note = note.isEmpty() ? QStringLiteral("Undefeated") : note + QLatin1String("; Undefeated");
                    if (ties == 0)
                        note = note == QLatin1String("Undefeated") ? QStringLiteral("Perfect Season")
                                                                   : note + QLatin1String("; Perfect Season");
                }
                // A record of 0-0-0 is shown with empty cells. A marker name on an unmerged season
                // gets no World War II note, while a coach's name does.
                if (!played) {
                    w = l = t = pct = QString();
                    if (war1)
                        note = war1Note;
                    else if (year >= 1941 && year <= 1945 && (!isMarker(first) || !note.isEmpty()))
                        note = QStringLiteral("WW II Hiatus");
                }
            }
            item.setSubItem(3, w);
            item.setSubItem(4, l);
            item.setSubItem(5, t);
            item.setSubItem(6, pct);

            QString cell;
            // A bare merge note stands alone, without the last record's own text. Otherwise both
            // are joined, as in "text; Undefeated", unless the datafile's note yields a number of
            // games, which describes one coach and not the season; then only the computed note is
            // shown.
            if (!hasNotes || note == QLatin1String("Co-Coaches") || note == QLatin1String("Split Coaches"))
                cell = note;
            else if (!note.isEmpty())
                cell = CoachSeasonMerger::gamesOfNote(notes).isEmpty() ? notes + QLatin1String("; ") + note : note;
            else
                cell = notes;
            item.setSubItem(7, cell);
            // With the newest season first, this ends up as the oldest season read; it stays 0
            // when there are no records.
            lastYear = year;
        }
    } catch (const platform::db::DbError &) {
    }
    stretchColumn(lsvMain, 8, 35);
    for (int i = 1; i <= items.count(); ++i)
        c::Set_SubItem_ToolTip(this, lsvMain, items.item(i).listSubItems().item(7));
    showSortArrow(lsvMain);

    // Without records the year is 0, so no note appears. For the three ids the oldest season is
    // given as the program's start; for other schools a first season of 1971 or later is put down
    // to incomplete data.
    if (lastYear >= 1971) {
        const bool newProgram = m_SchoolID == 9 || m_SchoolID == 229 || m_SchoolID == 231;
        lblFootnote[1]->setText(newProgram ? QLatin1String("Note:  ") + c::g_FilterTeamName +
                                                 QLatin1String(" began its football program in ") +
                                                 QString::number(lastYear)
                                           : QLatin1String("Note:  ") + c::g_ProgramTitle +
                                                 QLatin1String(" currently has incomplete historical coaching data for ") +
                                                 c::g_FilterTeamName);
        lblFootnote[1]->show();
    }
}

} // namespace vtx::history
