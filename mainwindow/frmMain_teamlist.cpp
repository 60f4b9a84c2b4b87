// The team list lsvMain: its columns, its fill with the next-game write-back, sorting, statistics modes
// and the road from a click or double-click into the team's windows.

#include "mainwindow/frmMain.h"
#include "mainwindow/Handovers.h"
#include "mainwindow/TeamColumns.h"

#include "core/Conferences.h"
#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/ListTags.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/NextGame.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/ReadScope.h"
#include "platform/db/Database.h"
#include "platform/db/InList.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <array>

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QCursor>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QTreeWidget>

namespace vtx::mainwindow {

using platform::db::DbError;
using platform::db::Recordset;
using platform::db::RecordsetType;
namespace c = core;

namespace {

// Both arrays share one index: stat 0 to 3 stands for list columns 8 to 11, so their order must
// match each other and the columns.
const char *const kStats[4] = {"PF", "PA", "YF", "YA"};
const char *const kRankFields[4] = {"PFRank", "PARank", "YFRank", "YARank"};

// Ranks replace the four statistics when all three options are set; with totals or conference
// figures the numbers themselves are shown.
bool nationalRanksShown() { return c::g_StatsPerGame == 1 && c::g_StatisticsMode == 1 && c::g_NationalRank == 1; }
// Together with perGame this builds the field names of "Records": overall per-game points are
// "OPF/G", conference totals "CPF".
QString statsMode() { return c::g_StatisticsMode != 0 ? QStringLiteral("O") : QStringLiteral("C"); }
QString perGame() { return c::g_StatsPerGame == 1 ? QStringLiteral("/G") : QString(); }

// The field that column (from 1) sorts by.
QString sortField(int column)
{
    // Columns count from 1, the table from 0. The caller must pass 1 to 14; Fill_Records clamps
    // the sort method for that.
    const TeamColumn &col = kTeamColumns[column - 1];
    if (col.sortField)
        return QLatin1String(col.sortField);
    // A column without a sort field of its own must be one of 8 to 11, since the result indexes
    // arrays of four: column 10 gives 2, the "YF" pair.
    const int stat = column - 8;
    if (c::g_StatisticsMode == 1 && c::g_NationalRank == 1)
        return QLatin1Char('[') + QLatin1String(kRankFields[stat]) + QLatin1Char(']');
    // The brackets are needed because a name such as OPF/G would otherwise read as a division.
    return QLatin1Char('[') + statsMode() + QLatin1String(kStats[stat]) + perGame() + QLatin1Char(']');
}

// "#.000": no leading zero, as the records have always been shown.
QString formatPercent(const QVariant &v)
{
    // A null gives an empty cell, so a missing percentage is not mistaken for .000.
    if (v.isNull())
        return QString();
    // Always three decimals, then the zero before the point is cut: 0.75 becomes "0.750" and then
    // ".750", -0.5 becomes "-.500", while 1 stays "1.000".
    QString text = QString::number(v.toDouble(), 'f', 3);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString formatNumber(const QVariant &v, int decimals)
{
    if (v.isNull())
        return QString();
    return QString::number(v.toDouble(), 'f', decimals);
}

// Gives the suffix for a division's id, or nothing for an id without divisions. The ids belong to
// the conference ranges 10, 30, 50, 60 and 90, the same ones Fill_Records tests before it asks for
// marks; a new division needs both places changed.
QString divisionMark(int cid)
{
    switch (cid) {
    case 11: return QStringLiteral("  (A)");
    case 12: return QStringLiteral("  (C)");
    case 31: return QStringLiteral("  (N)");
    case 32: return QStringLiteral("  (S)");
    case 51: case 61: case 91: return QStringLiteral("  (E)");
    case 52: case 62: case 92: return QStringLiteral("  (W)");
    default: return QString();
    }
}


// The poll ranks shown after the teams: the poll and its week are read once a fill, and a school that
// appears twice (as a team and as an opponent) is looked up once.
class Rankings {
public:
    // Returns the rank suffix of a school, or an empty string when the datafile fails, so a
    // missing rank never stops the list fill.
    QString of(const QString &school)
    {
        try {
            if (!m_read) {
                // Set before the two reads, so a registry read that fails is not tried again for
                // each row; later calls go on with whatever was read.
                m_read = true;
                m_poll = c::Read_Datafile_Registry(QStringLiteral("TEAMPOLLRANKINGPOLLNAME"));
                m_week = c::Read_Datafile_Registry(QStringLiteral("CURRENT_POLL_WEEK_NUMBER"));
            }
            auto it = m_known.constFind(school);
            // A lookup that throws is not stored, so the same school is asked for again when it
            // next appears. A result that is found, even an empty one, is kept for the fill.
            if (it == m_known.constEnd())
                it = m_known.insert(school,
                                    c::Get_Team_Ranking(school, QStringLiteral("Suffix_Brace_2_Space_Lead"), m_poll, m_week));
            return *it;
        } catch (const DbError &) {
            return QString();
        }
    }

private:
    bool m_read = false;
    QString m_poll, m_week;
    QHash<QString, QString> m_known;
};

// The Date column: "Today", the weekday within the coming week, else month and day.
QString nextGameDateText(const QDateTime &shown)
{
    switch (c::nextGameDayName(shown.date())) {
    case c::GameDayName::Today:
        return QStringLiteral("Today");
    case c::GameDayName::Weekday:
        // The C locale keeps the day name English on whatever system the program runs.
        return QLocale::c().toString(shown, QStringLiteral("ddd"));
    case c::GameDayName::Date:
        break;
    }
    return QLocale::c().toString(shown, QStringLiteral("M/d"));
}

// Fixed US form, independent of the system locale. It becomes the first field of a row's tag,
// which teamRowChosen hands on as the matchup's game date.
QString usDateTime(const QDateTime &t) { return QLocale::c().toString(t, QStringLiteral("M/d/yyyy h:mm AP")); }

// The records of the custom conference: one bound parameter per team id, never the ids pasted in.
Recordset openCustomRecords()
{
    // The conference has to be built before its team ids are asked for.
    c::Build_Custom_Conference();
    // The marks and the parameters must come from the same list: the marks fill %1 in the text and
    // the parameters are bound to them in order. The inner joins also mean that a team missing
    // from one of the joined tables is not listed.
    const platform::db::InList in = platform::db::inList(c::customConferenceTeamIds());
    const QString sql = QStringLiteral(
        "SELECT \"Records\".rowid AS \"__rowid\", \"Records\".*, t.\"Official Name\", t.\"NCAA Name\", "
        "t.\"Icon ID\", t.\"Varsitex Full Name\", t.\"Varsitex Short Name\", t.\"Graph Color\", "
        "tof.\"Rank\" AS \"YFRank\", tdf.\"Rank\" AS \"YARank\", so.\"Rank\" AS \"PFRank\", sd.\"Rank\" AS \"PARank\" "
        "FROM \"Records\" "
        "INNER JOIN \"Team Lookup\" AS t ON t.\"ID\" = \"Records\".\"ID\" "
        "INNER JOIN \"NCAA:  TOTAL OFFENSE\" AS tof ON tof.\"ID\" = \"Records\".\"ID\" "
        "INNER JOIN \"NCAA:  TOTAL DEFENSE\" AS tdf ON tdf.\"ID\" = \"Records\".\"ID\" "
        "INNER JOIN \"NCAA:  SCORING OFFENSE\" AS so ON so.\"ID\" = \"Records\".\"ID\" "
        "INNER JOIN \"NCAA:  SCORING DEFENSE\" AS sd ON sd.\"ID\" = \"Records\".\"ID\" "
        "WHERE t.\"ID\" IN (%1) ORDER BY t.\"Varsitex Full Name\"")
                              .arg(in.marks);
    // A dynaset, because writeBackNextGames edits these rows.
    return c::g_WeeklyDatafile.openSql(sql, in.params, RecordsetType::Dynaset);
}

// The fields of a team's next game in "Records", in the order writeBackNextGames fills them.
const char *const kNextGameFields[8] = {"Date & Time (UTC)", "Date & Time (ET)", "Opponent", "Opponent ID",
                                        "Where", "site", "Homecoming", "Conference ID"};

// Every listed team's next game from the program date on, written back in one transaction.
void writeBackNextGames(Recordset &records)
{
    // One search object serves the whole pass over the teams.
    c::NextGameSearch search;

    c::g_Workspace->beginTrans();
    try {
        for (records.moveFirst(); !records.eof(); records.moveNext()) {
            const c::NextGame game = search.find(records.value(QStringLiteral("Team")).toString());
            std::array<QVariant, 8> next;
            // A team without a further game gets null dates, empty texts and zero ids. The null
            // UTC date is what Fill_Records later shows as "Schedule complete".
            if (!game.found)
                next = {QVariant(), QVariant(), QString(), 0, QString(), QString(), false, 0};
            else
                next = {game.utc,   game.et,   game.opponent,   game.opponentId,
                        game.where, game.site, game.homecoming, game.conferenceId};
            // A date step leaves most teams' next game where it was: only changed rows are written.
            bool changed = false;
            // Stops at the first field that differs, as one is enough to rewrite the row.
            for (size_t i = 0; i < next.size() && !changed; ++i) {
                const QVariant now = records.value(QLatin1String(kNextGameFields[i]));
                // Nulls are compared first: two nulls count as equal, a null against a value as a
                // change, and the values themselves are compared just when neither is null.
                changed = now.isNull() != next[i].isNull() || (!now.isNull() && now != next[i]);
            }
            if (!changed)
                continue;
            records.edit();
            for (size_t i = 0; i < next.size(); ++i)
                records.setValue(QLatin1String(kNextGameFields[i]), next[i]);
            records.update();
        }
    } catch (...) {
        // A half-written conference would show games of two different dates: none of it stays.
        c::g_Workspace->rollback();
        // Passed on after the rollback, so that Fill_Records ends the fill in its own handler and
        // does not list rows from a failed write.
        throw;
    }
    c::g_Workspace->commitTrans();
}

// Writes one cell by its column number from 1. Column 1 is the item's own text, so sub items lag
// by one: column 14 is sub item 13. Without a tooltip text the cell's tooltip is left alone.
void setCell(platform::ListItem &item, int column, const QString &text, const QString &toolTip = QString())
{
    item.setSubItem(column - 1, text);
    if (!toolTip.isEmpty())
        item.listSubItems().item(column - 1).setToolTipText(toolTip);
}

// Gives a null button when there is no toolbar, so callers can test a single result with isNull.
platform::ToolButton toolButton(platform::ToolBar *bar, const char *key)
{
    return bar ? bar->buttons().item(QLatin1String(key)) : platform::ToolButton();
}

} // namespace


// Rebuilds the whole team list for the current conference, date and options. With -1 it is a
// re-sort: the rows are read and listed again, but the loading text and the next-game write-back
// are left out. Other values mean a full load. It ends with a chosen row, the matching tree node,
// the sort arrow and the status text in step with the list.
void frmMain::Fill_Records(int sortOnly)
{
    if (!lsvMain)
        return;
    // The team the fill chooses, by its row's key, read before the list is emptied (which lets the chosen row
    // go): a sort keeps the chosen team whatever the highlight; a fill for another date, conference or options
    // chooses the favourite team while it is highlighted. Where the team is not listed, the first row.
    QString wantedKey;
    if (sortOnly == -1)
        wantedKey = lsvMain->selectedItem().key();
    else if (c::g_HighlightFavoriteTeam == 1 && c::g_FavoriteTeamID != 0)
        wantedKey = QString::number(c::g_FavoriteTeamID) + QLatin1Char('a');
    // Shared by the normal end and the failure handler. An empty key, or a team not in the list,
    // falls back to row 1; an empty list leaves nothing chosen.
    const auto chooseWanted = [this, &wantedKey] {
        auto items = lsvMain->listItems();
        platform::ListItem row = wantedKey.isEmpty() ? platform::ListItem() : items.item(wantedKey);
        if (row.isNull() && items.count() > 0)
            row = items.item(1);
        if (!row.isNull()) {
            lsvMain->setSelectedItem(row);
            row.ensureVisible();
        }
    };
    // The list fill skips what fails; the datafile failure is said once, when the fill is over.
    frames::ReadScope reads(this);
    Init_Conference_Tree_And_Team_List();
    const int conference = c::g_CurrentConferenceID;
    // The times shown are Eastern unless the user's own are: the tool tips name the zone they are in.
    const QString zone = c::Get_Time_Zone_Name(-1, -1, 0);
    auto headers = lsvMain->columnHeaders();
    const bool ranks = c::g_ShowTeamRankings == 1;
    headers.item(1).setText(ranks ? QStringLiteral("Team  [Poll Rank]") : QStringLiteral("Team"));
    headers.item(14).setText(ranks ? QStringLiteral("Next Opponent  [Poll Rank]") : QStringLiteral("Next Opponent"));
    for (int stat = 0; stat < 4; ++stat)
        headers.item(8 + stat).setText(QLatin1String(kStats[stat]) + perGame());
    // A caption longer than the one the last column was fitted to is kept whole.
    if (headers.item(14).width() < leastLastColumnWidth())
        Fit_Last_Column();

    QString legend;
    try {
        auto nameQuery = c::g_WeeklyDatafile.queryDef(QStringLiteral("CONFERENCE_NAME_QUERY"));
        nameQuery.setParameter(QStringLiteral("ID"), conference);
        Recordset name = nameQuery.openRecordset(RecordsetType::ForwardOnly);
        c::g_CurrentConferenceName = name.eof() ? QString() : name.value(QStringLiteral("Medium Name")).toString();

        // The range of conference ids to list. Conference 0 takes 10 to 200, a whole conference
        // such as 50 takes 50 to 59 with its divisions, and a single division such as 51 takes
        // just 51 to 51.
        int bottom = 10, top = 200;
        if (conference != 0 && conference != 1) {
            bottom = conference;
            top = conference % 10 == 0 ? conference + 9 : conference;
        }
        m_IDBottom = bottom;

        Recordset records;
        // The custom conference is a list of teams, not a range of ids, so it has its own query;
        // the bounds stay at 10 and 200 for it.
        if (conference == 1) {
            records = openCustomRecords();
        } else {
            auto query = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_RECORDS"));
            query.setParameter(QStringLiteral("IDBottom"), bottom);
            query.setParameter(QStringLiteral("IDTop"), top);
            records = query.openRecordset(RecordsetType::Dynaset);
        }

        // The write-back has to come before the sort and the reopening below, so that the rows
        // show, and are ordered by, the games just found. A re-sort changes no date and skips it.
        if (sortOnly != -1) {
            c::Show_Status_Text(QStringLiteral("Loading ") + c::g_CurrentConferenceName + QStringLiteral("..."));
            writeBackNextGames(records);
        }

        // The sort method counts from 0, the headers from 1. An out-of-range method is clamped, so
        // 20 becomes 13 and sorts by column 14.
        const int sortColumn = std::clamp(c::g_SortMethod, 0, 13) + 1;
        // The direction comes from the header's tag, which the click and menu handlers update
        // before they call the fill.
        const QString direction = c::checkedSortDirection(headers.item(sortColumn).tag());
        // Ties go to the better overall percentage and then to the team name, which keeps the
        // order of equal teams stable from one fill to the next.
        records.setSort(sortField(sortColumn) + QLatin1Char(' ') + direction +
                        QStringLiteral(", [O%] DESC, [Team] ASC"));
        Recordset rs = records.openRecordset();

        auto items = lsvMain->listItems();
        // The old rows are dropped this late on purpose: if one of the queries above throws, the
        // previous list is still there.
        items.clear();
        const bool icons = c::g_TeamIcons == 1;
        if (icons)
            lsvMain->setSmallIcons(conference == 0 && c::g_AllConferencesSmallIcons == 1
                                       ? &c::mainImageLists().imlTeamIconsSmall
                                       : &c::mainImageLists().imlTeamIcons);
        else
            lsvMain->setSmallIcons(nullptr);

        // Marks make sense where several divisions are listed together. A single division such as
        // 51 fails the range test. Conference 0 has bottom 10 as well and is therefore excluded by
        // name, while the custom conference, also with bottom 10, can carry marks.
        const bool marks = c::g_DivisionIndicators == 1 && conference != 0 &&
                           (bottom == 10 || bottom == 30 || bottom == 50 || bottom == 60 || bottom == 90);
        // Teams under 120 have no conference record, so their conference columns show a dash with
        // a tooltip in place of numbers.
        const bool noConference = conference == 120;
        const bool conferenceMode = c::g_StatisticsMode == 0;
        const QString notApplicable = QStringLiteral("Not Applicable");
        const QString dash = QStringLiteral("-");
        Rankings rankings;

        for (; !rs.eof(); rs.moveNext()) {
            const int id = rs.value(QStringLiteral("ID")).toInt();
            const QString fullName = rs.value(QStringLiteral("Varsitex Full Name")).toString();
            const QString official = rs.value(QStringLiteral("Official Name")).toString();
            QString caption = fullName;
            if (marks)
                caption += divisionMark(rs.value(QStringLiteral("CID")).toInt());
            if (ranks)
                caption += rankings.of(fullName);
            // The key holds the team id, which c::keyId reads back in teamRowChosen; the letter
            // after it has to stay.
            platform::ListItem item = items.add(QString::number(id) + QLatin1Char('a'), caption,
                                                icons ? rs.value(QStringLiteral("Icon ID")).toInt() : 0);
            // A row that the list did not take is passed over, as there is no item to fill.
            if (item.isNull())
                continue;
            item.setToolTipText(caption);

            if (noConference) {
                for (int col = 2; col <= 4; ++col)
                    setCell(item, col, dash, notApplicable);
            } else {
                setCell(item, 2, rs.value(QStringLiteral("cw")).toString());
                setCell(item, 3, rs.value(QStringLiteral("cl")).toString());
                setCell(item, 4, formatPercent(rs.value(QStringLiteral("C%"))));
            }
            setCell(item, 5, rs.value(QStringLiteral("OW")).toString());
            setCell(item, 6, rs.value(QStringLiteral("OL")).toString());
            setCell(item, 7, formatPercent(rs.value(QStringLiteral("O%"))));

            if (nationalRanksShown()) {
                for (int stat = 0; stat < 4; ++stat)
                    setCell(item, 8 + stat, rs.value(QLatin1String(kRankFields[stat])).toString());
            } else {
                // Per-game averages get one decimal and totals none: 31.46 is shown as "31.5", a
                // total of 378 as "378".
                const int decimals = c::g_StatsPerGame == 1 ? 1 : 0;
                for (int stat = 0; stat < 2; ++stat) {
                    if (noConference && conferenceMode)
                        setCell(item, 8 + stat, dash, notApplicable);
                    else
                        setCell(item, 8 + stat,
                                formatNumber(rs.value(statsMode() + QLatin1String(kStats[stat]) + perGame()), decimals));
                }
                // The two yardage columns are filled from the overall fields alone, hence the
                // fixed "O" and the dash in conference mode.
                for (int stat = 2; stat < 4; ++stat) {
                    if (conferenceMode)
                        setCell(item, 8 + stat, dash, QStringLiteral("Not Available in Conference Statistics Mode"));
                    else
                        setCell(item, 8 + stat,
                                formatNumber(rs.value(QStringLiteral("O") + QLatin1String(kStats[stat]) + perGame()),
                                             decimals));
                }
            }
            setCell(item, 12, formatNumber(rs.value(QStringLiteral("Rating")), 1));

            // A null id becomes 0, which the commands read as an opponent without team data of its
            // own.
            const QString opponentId = QString::number(rs.value(QStringLiteral("Opponent ID")).toInt());
            const QVariant utc = rs.value(QStringLiteral("Date & Time (UTC)"));
            QString opponentText;
            if (!utc.isNull()) {
                const QDateTime et = rs.value(QStringLiteral("Date & Time (ET)")).toDateTime();
                const c::Kickoff kickoff = c::Get_Kickoff(utc.toDateTime(), et);
                const QDateTime &shown = kickoff.shown;
                // The tag carries what the commands need later: field 1 the Eastern date and time,
                // 2 the official name, 3 the opponent's id. The order is read by number through
                // Get_Tag_Field and must not change. The cell below shows kickoff.shown, which may
                // be in another zone.
                item.setTag(usDateTime(et) + QLatin1Char('|') + official + QLatin1Char('|') + opponentId);
                setCell(item, 13, nextGameDateText(shown),
                        kickoff.tba ? QStringLiteral("Game Time TBA")
                                            : QLocale::c().toString(shown, QStringLiteral("h:mm AP")) +
                                                  QStringLiteral("  (") + zone + QLatin1Char(')'));
                const QString where = rs.value(QStringLiteral("Where")).toString().toUpper();
                QString opponent = rs.value(QStringLiteral("Opponent")).toString();
                // An away game reads "at ", a neutral one "vs. ", and a home game has no prefix.
                if (where == QLatin1String("A"))
                    opponentText = QStringLiteral("at ");
                else if (where == QLatin1String("N"))
                    opponentText = QStringLiteral("vs. ");
                // Upper case is applied to the name before rank, site and homecoming are added, so
                // those keep their own spelling.
                if (where == QLatin1String("H") && c::g_HomeGamesInUpperCase == 1)
                    opponent = opponent.toUpper();
                opponentText += opponent;
                if (ranks)
                    opponentText += rankings.of(rs.value(QStringLiteral("Opponent")).toString());
                if (!rs.isNull(QStringLiteral("site")))
                    opponentText += QStringLiteral("  [") + rs.value(QStringLiteral("site")).toString() +
                                    QLatin1Char(']');
                if (rs.value(QStringLiteral("Homecoming")).toBool())
                    opponentText += QStringLiteral("  [Homecoming]");
            } else {
                // The leading bar keeps the empty date as field 1, so that the name and the id
                // stay fields 2 and 3.
                item.setTag(QLatin1Char('|') + official + QLatin1Char('|') + opponentId);
                setCell(item, 13, QStringLiteral(" "));
                opponentText = QStringLiteral("Schedule complete");
            }
            // The text is also the tooltip, so an entry too long for the column can still be read
            // in full.
            setCell(item, 14, opponentText, opponentText);

            if (id == c::g_FavoriteTeamID)
                c::Highlight_Favorite_Team(item);
        }
        // Chosen after the loop, because the wanted row can be looked up by key just when it has
        // been added.
        chooseWanted();
        Refresh_Date_Box();

        if (toolButton(tbrToolbar, "overallstats").pressed() && toolButton(tbrToolbar, "per-game").pressed()) {
            auto rank = toolButton(tbrToolbar, "nationalrank");
            if (!rank.isNull())
                rank.setEnabled(true);
        }

        platform::setWindowTitleText(this, c::g_ProgramTitle + QStringLiteral(" - ") + c::g_CurrentConferenceName);
        if (tvMain) {
            if (QTreeWidgetItem *node = c::findNode(tvMain, QString::number(conference) + QLatin1Char('a'))) {
                // The tree follows the list here; without the blocker, setting its current item
                // would emit its selection signals as if the user had picked a conference.
                const QSignalBlocker quiet(tvMain);
                tvMain->setCurrentItem(node);
                tvMain->scrollToItem(node);
            }
        }
        c::Init_ListView(lsvMain);
        c::Show_Sort_Arrow(lsvMain, sortColumn);
        if (cboVarsitexDate)
            cboVarsitexDate->setToolTip(QStringLiteral("Varsitex Date  (") + zone + QLatin1Char(')'));
        legend = c::divisionLegend(conference);
        if (m_LoadComplete == 1) {
            // Pending events, layout among them, are handled before the last column is fitted.
            // This is left out while the window is still loading.
            QApplication::processEvents();
            Fit_Last_Column();
        }
        QString full;
        // Caught on its own: a failed name lookup costs the status text its name but does not end
        // the fill.
        try {
            full = c::Get_Conference_Name(conference, -1, QString());
        } catch (const DbError &) {
        }
        c::Show_Status_Text(full + QStringLiteral(";  right-click conference name for more info") + legend);
        if (c::g_TrayNextGame == 1)
            Add_SystemTray_Icon();
    } catch (const DbError &) {
        // The fill ends here; the rows already listed stay, and one of them is the current team.
        if (lsvMain->selectedItem().isNull())
            chooseWanted();
    }
}

void frmMain::Refresh_Date_Box()
{
    // Compares calendar dates without the time, so a different hour on the same day still counts
    // as today.
    const bool otherThanToday = c::g_VarsitexDate.date() != c::presentMoment().date();
    showProgramDate(QLocale::c().toString(c::g_VarsitexDate.date(), QStringLiteral("MMM d, yyyy")), otherThanToday);
}

// Turns on what needs an opponent with an id of its own; 0 turns it off. Items 1 and 3 of the Team
// menu must stay in step with the two buttons.
void frmMain::Enable_Opponent_Buttons(int opponentId)
{
    for (const char *key : {"head-to-head", "opponent-properties"}) {
        auto button = toolButton(tbrToolbar, key);
        if (!button.isNull())
            button.setEnabled(opponentId != 0);
    }
    // The Team menu's twins of the two buttons: their shortcuts act without the menu being opened.
    setMenuItemEnabled(QStringLiteral("mnuTeamSub"), 1, opponentId != 0);
    setMenuItemEnabled(QStringLiteral("mnuTeamSub"), 3, opponentId != 0);
}

void frmMain::Enable_Team_Commands()
{
    const platform::ListItem item = lsvMain->selectedItem();
    // Takes the opponent from the row's tag and not from g_NextOpponentID, since teamRowChosen
    // calls this before it sets that global.
    Enable_Opponent_Buttons(item.isNull() ? 0 : c::Get_Tag_Field(item.tag(), 3).toInt());
}

void frmMain::Enable_National_Rank_Commands()
{
    // The same mode conditions under which nationalRanksShown can show ranks; the button and the
    // menu item are switched together.
    const bool on = c::g_StatisticsMode == 1 && c::g_StatsPerGame != 0;
    auto button = toolButton(tbrToolbar, "nationalrank");
    if (!button.isNull())
        button.setEnabled(on);
    if (mnuViewStatisticsModeSub[5])
        mnuViewStatisticsModeSub[5]->setEnabled(on);
}

namespace {

void showSelectedStatus(const platform::ListItem &item)
{
    // Shows the official name from the tag. Without a row the status text is left as it is.
    if (!item.isNull())
        c::Show_Status_Text(c::Get_Tag_Field(item.tag(), 2) +
                            QStringLiteral(";  double-click or right-click team for more info"));
}

} // namespace

// Makes a row the current team and sets the ids that the windows and menus read: team, next
// opponent, matchup pair, game date, tickets and web links. Menus, the request timer, keys and
// clicks call it before they act. A null item sets the ids to 0 and empties the date, so nothing
// from an earlier row remains.
void frmMain::teamRowChosen(const platform::ListItem &item)
{
    Enable_Team_Commands();
    // Every command of the window takes its team and game from here, none from what another window left.
    c::g_CurrentTeamID = item.isNull() ? 0 : c::keyId(item.key());
    c::g_NextOpponentID = item.isNull() ? 0 : c::Get_Tag_Field(item.tag(), 3).toInt();
    c::g_MatchupTeamID = c::g_CurrentTeamID;
    c::g_MatchupOpponentID = c::g_NextOpponentID;
    c::g_MatchupGameDate = item.isNull() ? QString() : c::Get_Tag_Field(item.tag(), 1);
    c::g_TicketsTeamID = c::g_CurrentTeamID;
    c::g_WebLinksTeamID = c::g_CurrentTeamID;
    // Without the focus test, calls from a menu or the request timer would overwrite the status
    // text while the user is elsewhere.
    if (!item.isNull() && lsvMain->hasFocus())
        showSelectedStatus(item);
}

// Opens Team Properties for the row, or, with the smart double-click on and the click on the next
// game, the window chosen by g_SmartDoubleClickType.
void frmMain::lsvMain_DblClick(int viewportX)
{
    Enable_Team_Commands();
    const platform::ListItem item = lsvMain->selectedItem();
    if (item.isNull())
        return;
    teamRowChosen(item);
    // The click is relative to the visible part, so the scroll offset is added: pixel 300 in a
    // list scrolled by 200 lies at 500. The sum is turned into twips, the unit in which the
    // header's left edge is compared.
    const int xTwips = platform::pixelsToTwipsX(viewportX + lsvMain->horizontalScrollBar()->value());
    const bool onNextGame = xTwips > lsvMain->columnHeaders().item(13).left();
    // The Date column and what lies to its right count as the next game. Sub item 13 is column 14,
    // whose text "Schedule complete" means there is no game to open, so such a row goes on to Team
    // Properties.
    if (c::g_SmartDoubleClick == 1 && onNextGame && !item.subItem(13).contains(QLatin1String("complete"))) {
        const int tagOpponent = c::Get_Tag_Field(item.tag(), 3).toInt();
        auto info = [](const char *text) {
            platform::MessageBox::show(QLatin1String(text), platform::MessageBox::Information);
        };
        switch (c::g_SmartDoubleClickType) {
        case 0:
            c::g_MatchupTeamID = c::keyId(item.key());
            c::g_MatchupOpponentID = tagOpponent;
            c::g_MatchupGameDate = c::Get_Tag_Field(item.tag(), 1);
            // Opponents without team data have id 0 and get the message instead of a window.
            if (c::g_MatchupTeamID != 0 && c::g_MatchupOpponentID != 0)
                c::Show_Matchup();
            else
                info("Head-to-Head Matchups are available only for games between two NCAA Division I FBS teams.");
            return;
        case 1:
            if (c::g_CurrentTeamID != 0 && c::g_NextOpponentID != 0) {
                // Here the properties window is pointed at the opponent, while g_CurrentTeamID
                // stays on the chosen row.
                c::g_PropertiesTeamID = c::g_NextOpponentID;
                c::Show_Team_Properties();
            } else {
                info("The Opponent Properties screen is available only for NCAA Division I FBS teams.");
            }
            return;
        case 2:
            if (c::g_CurrentTeamID != 0 && c::g_NextOpponentID != 0) {
                c::g_LeftColumnTeamID = c::g_CurrentTeamID;
                c::g_RightColumnTeamID = c::g_NextOpponentID;
                // The side-by-side statistics window comes with the matchup windows.
            } else {
                info("The Side-by-Side Stats screen is available only for games between two NCAA Division I FBS "
                     "teams.");
            }
            return;
        case 3: {
            QString opponent, team;
            try {
                opponent = c::Get_School_Name(c::g_MatchupOpponentID);
                team = c::Get_School_Name(c::g_MatchupTeamID);
            } catch (const DbError &) {
            }
            c::g_HistoricMatchupPair = opponent + QLatin1Char('|') + team + QStringLiteral("||");
            // The historic results window comes with the matchup windows.
            return;
        }
        default:
            return;
        }
    }
    // Reached with the smart double-click off, for a click left of the Date column, or for a
    // finished schedule.
    c::g_PropertiesTeamID = c::g_CurrentTeamID;
    c::Show_Team_Properties();
}

void frmMain::lsvMain_KeyDown(int key)
{
    // Qt reports the main Return key and the keypad's Enter as two different keys.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        teamRowChosen(lsvMain->selectedItem());
        c::g_PropertiesTeamID = c::g_CurrentTeamID;
        c::Show_Team_Properties();
    }
}

// A right click chooses the row under the pointer and opens the popup for it; on empty space no
// popup opens. The status text is refreshed at the end for whichever button was pressed.
void frmMain::lsvMain_MouseDown(Qt::MouseButton button, const QPoint &viewportPos)
{
    if (button == Qt::RightButton) {
        for (int i = 0; i < 3; ++i)
            menuItem(QStringLiteral("mnuPopupSub"), i)->setVisible(true);
        // The hit test uses viewport coordinates, the same ones that are mapped to the screen for
        // the popup below.
        platform::ListItem item = lsvMain->hitTest(viewportPos);
        if (!item.isNull()) {
            item.ensureVisible();
            lsvMain->setSelectedItem(item);
            // Has to come before the menus are filled and shown, because they take their team and
            // opponent from the ids set here.
            teamRowChosen(item);
            fillLocalMediaMenu(menu(QStringLiteral("mnuLocalMedia")), c::g_MatchupTeamID);
            QAction *separator = menuItem(QStringLiteral("mnuPopupSub"), 6);
            QAction *boxScore = menuItem(QStringLiteral("mnuPopupSub"), 7);
            // The box score entry and its separator are hidden for this opening of the menu and
            // shown again when it closes.
            separator->setVisible(false);
            boxScore->setVisible(false);
            QMenu *popup = menu(QStringLiteral("mnuPopup"));
            // The connection removes itself after its first use; otherwise one more would be added
            // to the same menu with each right click.
            connect(popup, &QMenu::aboutToHide, this, [separator, boxScore] {
                separator->setVisible(true);
                boxScore->setVisible(true);
            }, Qt::SingleShotConnection);
            showPopup(popup, menuItem(QStringLiteral("mnuPopupSub"), 0), lsvMain->viewport()->mapToGlobal(viewportPos));
        }
    }
    showSelectedStatus(lsvMain->selectedItem());
}

void frmMain::lsvMain_ColumnClick(int column)
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    // Must come before the fill, which reads the sort method and the header's tag to order the
    // rows.
    c::Column_Sort_Click(lsvMain->columnHeaders().item(column), c::g_SortMethod);
    Fill_Records(-1);
    platform::setMousePointer(platform::MousePointer::Default);
}

// The list's focus coming back takes its chosen team again, as the current team and matchup.
void frmMain::lsvMain_GotFocus()
{
    teamRowChosen(lsvMain->selectedItem());
}

void frmMain::lsvMain_LostFocus() { c::Show_Status_Text(QStringLiteral("Ready")); }

// Sorts by a menu choice. The index equals the sort method, 0 to 13, and belongs to header index +
// 1. Choosing the current order again reverses it; a new one starts in its default direction.
void frmMain::mnuViewArrangeTeamsSub_Click(int index)
{
    if (index < 0 || index > 13)
        return;
    platform::setMousePointer(platform::MousePointer::Hourglass);
    auto header = lsvMain->columnHeaders().item(index + 1);
    const QString defaultHalf = c::Sort_Tag_Default(header.tag());
    if (index == c::g_SortMethod) {
        // The tag has two halves, the default direction and the present one. For a column that
        // defaults to DESC, "DESC|DESC" turns into "DESC|ASC" at the next choice and back again
        // after that; the first half is kept.
        const bool descending = c::Get_Tag_Tail(header.tag()) == QLatin1String("DESC");
        header.setTag(defaultHalf + (descending ? QStringLiteral("|ASC") : QStringLiteral("|DESC")));
    } else {
        c::g_SortMethod = index;
        header.setTag(defaultHalf + QLatin1Char('|') + defaultHalf);
    }
    // The new direction decides the sound, so the tag has to be updated first.
    c::Play_Sound(c::Get_Tag_Tail(header.tag()) == QLatin1String("DESC") ? 2 : 1, 0);
    Fill_Records(-1);
    platform::setMousePointer(platform::MousePointer::Default);
}

// Applies a statistics choice: it sets the mode, shows it on the matching toolbar button, refills
// the list in re-sort form and then updates the rank commands. Indexes 2 and 4 have no case and
// return without a change to the mode.
void frmMain::mnuViewStatisticsModeSub_Click(int index)
{
    c::Play_Sound(3, 0);
    auto press = [this](const char *key, bool pressed) {
        // Besides the button, press also sets the hourglass; the paths that call it put the
        // pointer back after the fill.
        platform::setMousePointer(platform::MousePointer::Hourglass);
        auto button = toolButton(tbrToolbar, key);
        if (!button.isNull())
            button.setPressed(pressed);
    };
    switch (index) {
    case 0:
        press("conferencestats", true);
        c::g_StatisticsMode = 0;
        break;
    case 1:
        press("overallstats", true);
        c::g_StatisticsMode = 1;
        break;
    case 3:
        c::g_StatsPerGame = c::g_StatsPerGame == 1 ? 0 : 1;
        press("per-game", c::g_StatsPerGame == 1);
        break;
    case 5: {
        c::g_NationalRank = c::g_NationalRank == 1 ? 0 : 1;
        press("nationalrank", c::g_NationalRank == 1);
        auto headers = lsvMain->columnHeaders();
        // Columns 8 and 10 are points and yards for, where a high number is best but rank 1 is
        // best as well, so the direction has to flip to keep the best teams on the same end.
        // Points and yards against are best when low in both forms and keep theirs.
        for (int col : {8, 10})
            headers.item(col).setTag(c::Invert_Sort_Tag(headers.item(col).tag()));
        Fill_Records(-1);
        platform::setMousePointer(platform::MousePointer::Default);
        c::Play_Sound(4, 0);
        return;
    }
    default:
        return;
    }
    Fill_Records(-1);
    platform::setMousePointer(platform::MousePointer::Default);
    // Needed after a change of mode or per-game setting, as both decide whether ranks are
    // available; the rank toggle itself changes neither and returns earlier.
    Enable_National_Rank_Commands();
    c::Play_Sound(4, 0);
}

// Brings the View menu into line with the current options just before it is shown: captions, check
// marks, enabled items and radio bullets.
void frmMain::mnuView_OpenTeamList()
{
    if (mnuViewConferenceViewSub[2]) {
        mnuViewConferenceViewSub[2]->setVisible(false);
        mnuViewConferenceViewSub[3]->setVisible(false);
        mnuViewConferenceViewSub[0]->setChecked(c::g_ConferencesCollapsed == 1);
        mnuViewConferenceViewSub[1]->setChecked(c::g_ConferencesCollapsed == 0);
    }
    const char *const statNames[4] = {" Points &For", " Points &Against", " &Yards For", " Yards A&gainst"};
    // Items 7 to 10 stand for the statistics columns 8 to 11. With overall per-game figures and no
    // ranks, item 8 reads "by Overall Points &Against Per Game", the ampersand marking the access
    // key.
    for (int i = 7; i <= 10; ++i) {
        QAction *action = mnuViewArrangeTeamsSub[i];
        action->setText(QStringLiteral("by ") +
                        (c::g_StatisticsMode != 0 ? QStringLiteral("Overall") : QStringLiteral("Conference")) +
                        QLatin1String(statNames[i - 7]) +
                        (c::g_StatsPerGame == 1 ? QStringLiteral(" Per Game") : QString()) +
                        (c::g_NationalRank == 1 ? QStringLiteral(" National Rank") : QString()));
        // The two yardage orders are off in conference mode, where the list shows dashes in those
        // columns.
        if (i >= 9)
            action->setEnabled(c::g_StatisticsMode != 0);
    }
    for (int i = 0; i < 14; ++i)
        mnuViewArrangeTeamsSub[i]->setChecked(i == c::g_SortMethod);
    mnuViewStatisticsModeSub[0]->setChecked(c::g_StatisticsMode == 0);
    mnuViewStatisticsModeSub[1]->setChecked(c::g_StatisticsMode == 1);
    mnuViewStatisticsModeSub[3]->setChecked(c::g_StatsPerGame != 0);
    mnuViewStatisticsModeSub[5]->setChecked(c::g_NationalRank != 0);
    for (int i = 2; i <= 22; ++i)
        mnuViewConferenceSub[i]->setEnabled(true);
    Fill_Conference_Menu();
    // One choice each: the order of the teams, the statistics mode, the conference view and the conference
    // shown carry a bullet, not a check mark.
    for (QAction *choice : mnuViewArrangeTeamsSub)
        c::Set_Menu_Radio(choice);
    for (int i : {0, 1}) {
        c::Set_Menu_Radio(mnuViewStatisticsModeSub[size_t(i)]);
        c::Set_Menu_Radio(mnuViewConferenceViewSub[size_t(i)]);
    }
    for (size_t i = 2; i < mnuViewConferenceSub.size(); ++i)
        if (mnuViewConferenceSub[i]->isVisible())
            c::Set_Menu_Radio(mnuViewConferenceSub[i]);
    // Takes the chosen row once more, so that a command picked from this menu acts on the team now
    // selected.
    teamRowChosen(lsvMain->selectedItem());
}

} // namespace vtx::mainwindow
