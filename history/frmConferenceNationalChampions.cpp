#include "history/frmConferenceNationalChampions.h"

#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/NumberFormat.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "history/NationalChampions.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

const frames::Columns kConferenceTitleColumns = {
    {"", 0, L, "DESC", "Year"},
    {"Year", 1094, R, "DESC", "Year"},
    {"Team", 3457, L, "ASC", "Team"},
    // Printed 1200 twips wide.
    {"Method(s)^", 1834, L, "ASC", "Method(s)", "1200_Method(s)^_Widen"},
    {"W", 706, R, "DESC", "W"},
    {"L", 529, R, "ASC", "L"},
    {"T", 529, R, "DESC", "T"},
    {"%", 1199, R, "DESC", "Percentage"},
    {"Coach", 2469, L, "ASC", "CoachFullName"},
};

QString membershipNote()
{
    return superOne() + QLatin1String(" Based on current conference membership.") + QLatin1Char('\n') +
           QLatin1String("* Shared title");
}

} // namespace

frmConferenceNationalChampions::frmConferenceNationalChampions()
    : ReferenceWindow(QStringLiteral("frmConferenceNationalChampions"))
{
    m_IconID = 206;
    lsvMain = addList(
        QStringLiteral("lsvMain"), kConferenceTitleColumns, 1, [this] { Fill_Conference_National_Champions(); },
        frames::TeamIcons::Small);
    setTieBreaks(lsvMain, {{QStringLiteral("Year"), frames::TieBreak::Direction::Desc}});
    const int width = frames::columnsTwips(kConferenceTitleColumns);
    lsvMain->setFixedSize(platform::twipsToPixelsX(width + 400), platform::twipsToPixelsY(6000));
    body()->addWidget(lsvMain);

    lblNoteLbl = new QLabel(QStringLiteral("^ KEY:"), this);
    lblNote[0] = new QLabel(selectorLegend(ChampionsView::Conference).join(QStringLiteral("\r\n")), this);
    lblNote[1] = new QLabel(QLatin1String("NOTES:\n") + membershipNote() +
                                QLatin1String(";  hover cursor over team name to display co-champ."),
                            this);
    lblNote[1]->setWordWrap(true);
    auto *notes = new QHBoxLayout;
    notes->addWidget(lblNoteLbl, 0, Qt::AlignTop);
    notes->addWidget(lblNote[0], 0, Qt::AlignTop);
    notes->addSpacing(24);
    notes->addWidget(lblNote[1], 1, Qt::AlignTop);
    body()->addLayout(notes);
}

void frmConferenceNationalChampions::Load_Window()
{
    m_Conference = g_NationalChampsConferenceID;
    try {
        m_Caption = c::Get_Conference_Name(m_Conference, -1, QString()) + QLatin1String(" National Championships");
    } catch (const platform::db::DbError &) {
        m_Caption = QStringLiteral("National Championships");
    }
}

QString frmConferenceNationalChampions::documentTitle() const
{
    QString note = membershipNote();
    note.replace(QLatin1Char('.'), QLatin1String("; "));
    return windowTitle() + QLatin1Char('\n') + QLatin1Char('(') + note + QLatin1Char(')');
}

void frmConferenceNationalChampions::Fill_Conference_National_Champions()
{
    const QHash<int, int> icons = c::g_TeamIcons == 1 ? c::Get_All_Icon_Numbers() : QHash<int, int>();
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("CONFERENCE_NATIONAL_CHAMPS"));
    q.setParameter(QStringLiteral("IDBottom"), m_Conference);
    q.setParameter(QStringLiteral("IDTop"), m_Conference + 9);
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        const QVariant id = rs.value(QStringLiteral("ID"));
        item.setText(QStringLiteral(" "));
        item.setSubItem(1, rs.value(QStringLiteral("year")).toString());
        const bool shared = rs.value(QStringLiteral("Shared")).toBool();
        item.setSubItem(2, rs.value(QStringLiteral("Team")).toString() + (shared ? QStringLiteral("*") : QString()));
        platform::ListSubItem team = item.listSubItems().item(2);
        if (c::g_TeamIcons == 1)
            team.setReportIcon(id.isNull() ? 120 : icons.value(id.toInt(), 120));
        if (shared)
            team.setToolTipText(coChampionTip(rs));
        item.setSubItem(3, rs.value(QStringLiteral("Method(s)")).toString());
        item.setSubItem(4, rs.value(QStringLiteral("w")).toString());
        item.setSubItem(5, rs.value(QStringLiteral("l")).toString());
        item.setSubItem(6, rs.value(QStringLiteral("t")).toString());
        item.setSubItem(7, c::Format_Number(rs.value(QStringLiteral("Percentage")), QStringLiteral("#.000")));
        item.setSubItem(8, coachName(rs));
        if (!id.isNull() && c::g_FavoriteTeamID != 0 && id.toInt() == c::g_FavoriteTeamID)
            c::Highlight_Favorite_Team(item);
    });
    stretchColumn(lsvMain, 9, 25);
    // The count goes into the caption once; sorting leaves it.
    if (!m_Loaded) {
        m_Loaded = true;
        m_Caption +=
            QLatin1String(" (") + QString::number(lsvMain->listItems().count()) + QLatin1Char(')') + superOne();
        platform::setWindowTitleText(this, m_Caption);
    }
}

} // namespace vtx::history
