#include "history/frmAllTime.h"

#include "core/ImageLists.h"
#include "core/NumberFormat.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "frames/ConferencePicker.h"
#include "frames/ListFit.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"

#include <QLocale>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;
using platform::ColumnAlignment;

namespace {

using namespace frames::align;

const frames::Columns kColumns = {
    {"Team", 3625, L, "ASC", "Varsitex Full Name"},
    {"Years", 1058, R, "DESC", "Years"},
    {"Games", 1235, R, "DESC", "Games"},
    {"W", 1147, R, "DESC", "All-Time Wins"},
    {"L", 917, R, "ASC", "All-Time Losses"},
    {"T", 917, R, "DESC", "All-Time Ties"},
    {"%", 1147, R, "DESC", "Pctg"},
};

// The conferences with divisions and the key to their division letters.
QString divisionKey(int conference)
{
    switch (conference) {
    case 10:
        return QStringLiteral("* (A) = Atlantic Division;  (C) = Coastal Division.");
    case 30:
        return QStringLiteral("* (N) = North Division;  (S) = South Division.");
    case 50:
    case 60:
    case 90:
        return QStringLiteral("* (E) = East Division;  (W) = West Division.");
    default:
        return QString();
    }
}

} // namespace

frmAllTime::frmAllTime() : ReferenceWindow(QStringLiteral("frmAllTime"))
{
    // The icon of the program's history windows.
    setWindowIcon(core::Load_Res_Icon(206));
    lsvMain = addList(
        QStringLiteral("lsvMain"), kColumns, 6, [this] { Fill_All_Time_Records(); }, frames::TeamIcons::Small);
    setTieBreaks(lsvMain, {{QStringLiteral("Varsitex Full Name"), frames::TieBreak::Direction::Asc}});
    // A row is its team, whatever suffix a conference's list gives its name.
    setRowKeyFields(lsvMain, {QStringLiteral("ID")});
    const int width = frames::columnsTwips(kColumns);
    lsvMain->setMinimumSize(platform::twipsToPixelsX(width + 400), platform::twipsToPixelsY(6600));

    cbxConference = new frames::ConferencePicker(this);
    cbxConference->setToolTip(QStringLiteral("Select Conference by Which to Filter"));
    cbxConference->setDropDownSound(false);
    body()->addWidget(lsvMain, 1);
    body()->addWidget(cbxConference, 0, Qt::AlignLeft);
    connect(cbxConference, &frames::ConferencePicker::conferenceChosen, this, [this] {
        if (m_Ready != 1)
            return;
        platform::setMousePointer(platform::MousePointer::Hourglass);
        refillKeepingRows([this] { Fill_All_Time_Records(); });
        platform::setMousePointer(platform::MousePointer::Default);
    });
}

void frmAllTime::Load_Window()
{
    // The start: the current conference rounded down to tens; all conferences and the custom one give 0.
    int start = c::g_CurrentConferenceID / 10 * 10;
    if (c::g_CurrentConferenceID <= 1)
        start = 0;
    cbxConference->fill(start, {.collapsed = true, .withExtras = true, .withCustom = false});
}

void frmAllTime::Fill_All_Time_Records()
{
    beginFill();
    const int conference = std::max(0, cbxConference->conferenceId());
    const int lower = conference == 0 ? 10 : conference;
    const int upper = conference == 0 ? 200 : (conference % 10 != 0 ? conference : conference + 9);
    const bool single = conference != 0;
    const QString key = divisionKey(conference);
    lsvMain->columnHeaders().item(1).setText(key.isEmpty() ? QStringLiteral("Team") : QStringLiteral("Team*"));

    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_ALL-TIME_RECORDS_ALL"));
    q.setParameter(QStringLiteral("LowerConfID"), lower);
    q.setParameter(QStringLiteral("UpperConfID"), upper);
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        const int id = rs.value(QStringLiteral("ID")).toInt();
        QString team = rs.value(QStringLiteral("Varsitex Full Name")).toString();
        if (single && !rs.value(QStringLiteral("suffix")).isNull())
            team += QLatin1String("  (") + rs.value(QStringLiteral("suffix")).toString() + QLatin1Char(')');
        item.setText(team);
        if (const int icon = rowTeamIcon(rs.value(QStringLiteral("Icon ID")), id))
            item.setSmallIcon(icon);
        item.setSubItem(1, rs.value(QStringLiteral("Years")).toString());
        item.setSubItem(2, c::Format_Number(rs.value(QStringLiteral("Games")), QStringLiteral("#,##0")));
        item.setSubItem(3, rs.value(QStringLiteral("All-Time Wins")).toString());
        item.setSubItem(4, rs.value(QStringLiteral("All-Time Losses")).toString());
        item.setSubItem(5, rs.value(QStringLiteral("All-Time Ties")).toString());
        item.setSubItem(6, c::Format_Number(rs.value(QStringLiteral("pctg")), QStringLiteral("#.000")));
        markFirstFavorite(item, id);
    });
    stretchColumn(lsvMain, 1, 25);

    // Without the datafile's date the caption keeps what it said.
    try {
        platform::db::Recordset date =
            c::g_WeeklyDatafile.openRecordset(QStringLiteral("Date"), platform::db::RecordsetType::Table);
        if (!date.eof() && !date.value(QStringLiteral("Date")).isNull()) {
            m_Caption = QLatin1String("All-Time Team Records - ") + cbxConference->conferenceName() +
                        QLatin1String("  (as of ") +
                        QLocale(QLocale::English)
                            .toString(date.value(QStringLiteral("Date")).toDate(), QStringLiteral("MMMM d, yyyy")) +
                        QLatin1Char(')');
            platform::setWindowTitleText(this, m_Caption);
        }
    } catch (const platform::db::DbError &) {
    }
    setFootnote(QLatin1String("Records are overall and include bowl games as well as adjustments made by the NCAA "
                              "Infractions Committee, but do not include games played while the school was a junior "
                              "college (where applicable).") +
                QLatin1Char('\n') + key);
}

} // namespace vtx::history
