#include "history/frmConferenceVsConferences.h"

#include "core/ImageLists.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/NumberFormat.h"
#include "core/globals.h"
#include "history/ConferenceRecords.h"
#include "platform/db/Database.h"
#include "platform/ui/Twips.h"

#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

const frames::Columns kConferenceRecordColumns =
    conferenceRecordColumns({"R", 653, C}, {"Last Meeting Between Conferences", 8678, L});

QString number(int n)
{
    return c::Format_Number(double(n), QStringLiteral("#,##0"));
}

} // namespace

frmConferenceVsConferences::frmConferenceVsConferences() : ReferenceWindow(QStringLiteral("frmConferenceVsConferences"))
{
    m_IconID = 206;
    lsvMain = addList(
        QStringLiteral("lsvMain"), kConferenceRecordColumns, 0, [] {}, frames::TeamIcons::None, QStringLiteral("Flat"));
    // A fixed table, narrower than its last column: the list scrolls across.
    lsvMain->setFixedSize(platform::twipsToPixelsX(13200), platform::twipsToPixelsY(3400));
    body()->addWidget(lsvMain);
}

void frmConferenceVsConferences::Load_Window()
{
    m_Conference = c::g_CurrentConferenceID / 10 * 10;
    lsvMain->setSmallIcons(&c::mainImageLists().imlToolbarIcons);
    QString name;
    try {
        name = c::Get_Conference_Name(m_Conference, -1, QString());
    } catch (const platform::db::DbError &) {
        // Without the datafile's name the caption starts with its remainder.
    }
    m_Caption = name + QLatin1String(" vs. Division I FBS Conferences");
}

void frmConferenceVsConferences::Fill_Records()
{
    lsvMain->listItems().clear();
    const int startup = c::g_StartupConferenceID;
    try {
        platform::db::Recordset targets = c::g_WeeklyDatafile.openRecordset(QStringLiteral("Conferences - Collapsed"),
                                                                            platform::db::RecordsetType::Table);
        for (int skipped = 0; !targets.eof() && skipped < 2; ++skipped)
            targets.moveNext();
        for (; !targets.eof(); targets.moveNext()) {
            const int target = targets.value(QStringLiteral("ID")).toInt();
            if (target == m_Conference)
                continue;
            platform::ListItem item =
                lsvMain->listItems().add(QString(), targets.value(QStringLiteral("Medium Name")).toString(),
                                         targets.value(QStringLiteral("Icon Number")).toInt() + kConferenceIconOffset);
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
            item.setSubItem(1, number(r.games()));
            item.setSubItem(2, number(r.w));
            item.setSubItem(3, number(r.l));
            item.setSubItem(4, number(r.t));
            item.setSubItem(5, formatPercentage(winPercentage(r.w, r.l, r.t)));

            QString year, letter, text = QStringLiteral(" "), date;
            try {
                platform::db::QueryDef q =
                    c::g_HistoricDatafile.queryDef(QStringLiteral("GET_CONF_V_CONF_LAST_MATCHUP"));
                q.setParameter(QStringLiteral("ConfID1"), m_Conference);
                q.setParameter(QStringLiteral("ConfID2"), target);
                platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
                if (!rs.eof()) {
                    const QString us = rs.value(QStringLiteral("Team Score")).toString();
                    const QString them = rs.value(QStringLiteral("Opponent Score")).toString();
                    letter = resultLetter(us.toInt(), them.toInt());
                    text = rs.value(QStringLiteral("Team")).toString() + QLatin1String("  ") + us +
                           QLatin1String(",  ") + rs.value(QStringLiteral("Opponent")).toString() +
                           QLatin1String("  ") + them + postseasonSuffix(rs);
                    year = rs.value(QStringLiteral("year")).toString();
                    date = longGameDate(rs);
                }
            } catch (const platform::db::DbError &) {
                // No last meeting to show.
            }
            item.setSubItem(6, year);
            if (!date.isEmpty())
                item.listSubItems().item(6).setToolTipText(date);
            item.setSubItem(7, letter);
            item.setSubItem(8, text);
            if (c::g_HighlightFavoriteConference == 1 && (target == startup || target == startup / 10 * 10))
                c::Highlight_Favorite_Team(item);
            c::Set_SubItem_ToolTip(this, lsvMain, item.listSubItems().item(8));
        }
    } catch (const platform::db::DbError &) {
        // The conferences listed so far stand.
    }
    setFootnote(QLatin1String("Records and Last Meeting are based upon current conference membership and are "
                              "through the end of the ") +
                coverageSeasonLabel(QStringLiteral("NEWYEARITERATECONFVSCONFYEARSCOVERAGE")) +
                QLatin1String(" season.\nHover cursor over Year values for actual game dates (where available)."));
}

} // namespace vtx::history
