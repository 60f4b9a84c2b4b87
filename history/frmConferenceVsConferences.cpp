#include "history/frmConferenceVsConferences.h"

#include "core/Lookups.h"
#include "core/globals.h"
#include "history/ConferenceRecords.h"
#include "platform/db/Database.h"

namespace vtx::history {

namespace c = vtx::core;

frmConferenceVsConferences::frmConferenceVsConferences()
    : ConferenceRecordsWindow(QStringLiteral("frmConferenceVsConferences"), {"R", 653, frames::align::C},
                              {"Last Meeting Between Conferences", 8678, frames::align::L}, 3400)
{
    m_IconID = 206;
}

void frmConferenceVsConferences::Load_Window()
{
    m_Conference = c::g_CurrentConferenceID / 10 * 10;
    ConferenceRecordsWindow::Load_Window();
    QString name;
    try {
        name = c::Get_Conference_Name(m_Conference, -1, QString());
    } catch (const platform::db::DbError &) {
        // Without the datafile's name the caption starts with its remainder.
    }
    setSubject(name);
}

void frmConferenceVsConferences::Fill_Records()
{
    lsvMain->listItems().clear();
    const int startup = c::g_StartupConferenceID;
    listConferences(m_Conference, [&](int target, platform::ListItem &item) {
        Record r;
        try {
            platform::db::QueryDef q = c::g_HistoricDatafile.queryDef(QStringLiteral("GET_CONF_V_CONF_RECORDS"));
            q.setParameter(QStringLiteral("ConfID Source"), m_Conference);
            q.setParameter(QStringLiteral("ConfID Target"), target);
            platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::Dynaset);
            r = countGames(rs);
        } catch (const platform::db::DbError &) {
            r = Record();
        }
        setRecordCells(item, r, true);

        QString year, letter, text = QStringLiteral(" "), date;
        try {
            platform::db::QueryDef q = c::g_HistoricDatafile.queryDef(QStringLiteral("GET_CONF_V_CONF_LAST_MATCHUP"));
            q.setParameter(QStringLiteral("ConfID1"), m_Conference);
            q.setParameter(QStringLiteral("ConfID2"), target);
            platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
            if (!rs.eof()) {
                const QString us = rs.value(QStringLiteral("Team Score")).toString();
                const QString them = rs.value(QStringLiteral("Opponent Score")).toString();
                letter = resultLetter(us.toInt(), them.toInt());
                text = rs.value(QStringLiteral("Team")).toString() + QLatin1String("  ") + us + QLatin1String(",  ") +
                       rs.value(QStringLiteral("Opponent")).toString() + QLatin1String("  ") + them +
                       postseasonSuffix(rs);
                year = rs.value(QStringLiteral("year")).toString();
                date = longGameDate(rs);
            }
        } catch (const platform::db::DbError &) {
            // No last meeting to show.
        }
        setLastMeetingCells(item, year, date, letter, text,
                            c::g_HighlightFavoriteConference == 1 &&
                                (target == startup || target == startup / 10 * 10));
    });
    showEveryRow();
    setRecordsFootnote(QStringLiteral("Last Meeting"), QStringLiteral("NEWYEARITERATECONFVSCONFYEARSCOVERAGE"));
}

} // namespace vtx::history
