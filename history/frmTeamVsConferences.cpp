#include "history/frmTeamVsConferences.h"

#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/NumberFormat.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "history/ConferenceRecords.h"
#include "platform/db/Database.h"

#include <algorithm>

namespace vtx::history {

namespace c = vtx::core;

namespace {

// Picture 19 of the toolbar pictures is the icon of "[Other]".
constexpr int kOtherIcon = 19;

} // namespace

frmTeamVsConferences::frmTeamVsConferences()
    : ConferenceRecordsWindow(QStringLiteral("frmTeamVsConferences"), {"Result", 1376, frames::align::L},
                              {"Last Opponent from Conference", 8078, frames::align::L}, 3900)
{
    m_IconID = 215;
    m_WallpaperButton = true;
}

void frmTeamVsConferences::Load_Window()
{
    m_Team = c::g_VsConferencesTeamID;
    ConferenceRecordsWindow::Load_Window();
    QString school;
    try {
        school = c::Get_School_Name(m_Team);
    } catch (const platform::db::DbError &) {
        school = QStringLiteral("Unknown Team");
    }
    setSubject(school);
}

void frmTeamVsConferences::Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key)
{
    Q_UNUSED(toolbar);
    m_Action = key;
}

QString frmTeamVsConferences::documentTitle() const
{
    // Exported and copied tables go without a title line.
    if (m_Action == QLatin1String("export") || m_Action == QLatin1String("copy"))
        return QString();
    return windowTitle();
}

void frmTeamVsConferences::Fill_Records()
{
    lsvMain->listItems().clear();
    Record sum;
    const int startup = c::g_StartupConferenceID / 10 * 10;
    listConferences(-1, [&](int conference, platform::ListItem &item) {
        Record r;
        QString year = QStringLiteral(" "), result = QStringLiteral(" "), text = QStringLiteral(" "), date;
        try {
            platform::db::QueryDef q = c::g_HistoricDatafile.queryDef(QStringLiteral("GET_TEAM_VS_CONFERENCE"));
            q.setParameter(QStringLiteral("teamid"), m_Team);
            q.setParameter(QStringLiteral("ConfID"), conference);
            platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::Dynaset);
            if (!rs.eof()) {
                const int us = rs.value(QStringLiteral("Team Score")).toInt();
                const int them = rs.value(QStringLiteral("Opponent Score")).toInt();
                const QString opponent = rs.value(QStringLiteral("Opponent")).toString();
                // The winner's score first.
                const int high = std::max(us, them), low = std::min(us, them);
                result = us > them   ? QStringLiteral("Beat")
                         : us < them ? QStringLiteral("Lost to")
                                     : QStringLiteral("Tied");
                text = opponent + QLatin1String(", ") + QString::number(high) + QLatin1String(" to ") +
                       QString::number(low) + postseasonSuffix(rs);
                if (!rs.value(QStringLiteral("year")).isNull()) {
                    year = rs.value(QStringLiteral("year")).toString();
                    date = longGameDate(rs);
                }
                r = countGames(rs);
            }
        } catch (const platform::db::DbError &) {
            // A conference the historic file cannot answer for shows no games.
            r = Record();
        }
        setRecordCells(item, r, false);
        setLastMeetingCells(item, year, date, result, text,
                            c::g_HighlightFavoriteConference == 1 && conference == startup);
        sum += r;
    });

    platform::ListItem other = lsvMain->listItems().add(QString(), QStringLiteral("[Other]"), kOtherIcon);
    platform::ListItem totals = lsvMain->listItems().add(QString(), QStringLiteral("TOTALS"));
    for (int k = 1; k <= 8; ++k) {
        other.setSubItem(k, k >= 6 ? QStringLiteral(" ") : QString());
        totals.setSubItem(k, k >= 6 ? QStringLiteral(" ") : QString());
    }
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_ALL-TIME_RECORDS_TEAM"));
        q.setParameter(QStringLiteral("ID"), m_Team);
        platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
        if (!rs.eof()) {
            // The games against teams outside the listed conferences, with the all-time adjustments.
            const int w = rs.value(QStringLiteral("All-Time Wins")).toInt() - sum.w;
            const int l = rs.value(QStringLiteral("All-Time Losses")).toInt() - sum.l;
            const int t = rs.value(QStringLiteral("All-Time Ties")).toInt() - sum.t;
            other.setSubItem(1, QString::number(rs.value(QStringLiteral("Games")).toInt() - sum.games()));
            other.setSubItem(2, QString::number(w));
            other.setSubItem(3, QString::number(l));
            other.setSubItem(4, QString::number(t));
            other.setSubItem(5, formatPercentage(winPercentage(w, l, t)));
            totals.setSubItem(1, c::Format_Number(rs.value(QStringLiteral("Games")), QStringLiteral("#,##0")));
            totals.setSubItem(2, rs.value(QStringLiteral("All-Time Wins")).toString());
            totals.setSubItem(3, rs.value(QStringLiteral("All-Time Losses")).toString());
            totals.setSubItem(4, rs.value(QStringLiteral("All-Time Ties")).toString());
            totals.setSubItem(5, c::Format_Number(rs.value(QStringLiteral("pctg")), QStringLiteral("#.000")));
        }
    } catch (const platform::db::DbError &) {
        // Without the all-time figures the two rows stay empty.
    }
    c::Bold_ListItem(totals);
    showEveryRow();

    setRecordsFootnote(QStringLiteral("Last Opponent"), QStringLiteral("NEWYEARITERATETEAMVSCONFYEARSCOVERAGE"));
}

} // namespace vtx::history
