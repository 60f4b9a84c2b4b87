#include "history/frmTeamNationalChampions.h"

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

const frames::Columns kTeamTitleColumns = {
    {"", 0, L, "DESC", "Year"},
    {"Year", 970, R, "DESC", "Year"},
    {"Method(s)*", 1764, L, "ASC", "Method(s)"},
    {"W", 706, R, "DESC", "W"},
    {"L", 529, R, "ASC", "L"},
    {"T", 529, R, "DESC", "T"},
    {"%", 1058, R, "DESC", "Percentage"},
    {"Coach", 3704, L, "ASC", "CoachFullName"},
};

} // namespace

frmTeamNationalChampions::frmTeamNationalChampions() : ReferenceWindow(QStringLiteral("frmTeamNationalChampions"))
{
    m_IconID = 206;
    lsvMain = addList(QStringLiteral("lsvMain"), kTeamTitleColumns, 1, [this] { Fill_Team_National_Champions(); });
    setTieBreaks(lsvMain, {{QStringLiteral("Year"), frames::TieBreak::Direction::Desc}});
    const int width = frames::columnsTwips(kTeamTitleColumns);
    lsvMain->setFixedSize(platform::twipsToPixelsX(width + 400), platform::twipsToPixelsY(3000));
    body()->addWidget(lsvMain);

    lblNoteLbl = new QLabel(QStringLiteral("* Key:"), this);
    lblNote[0] = new QLabel(selectorLegend(ChampionsView::Team).join(QStringLiteral("\r\n")), this);
    lblNote[1] =
        new QLabel(superOne() + QLatin1String(" Shared title;  hover cursor over method to display co-champ."), this);
    lblNote[1]->setWordWrap(true);
    lblNote[1]->hide();
    auto *notes = new QHBoxLayout;
    notes->addWidget(lblNoteLbl, 0, Qt::AlignTop);
    notes->addWidget(lblNote[0], 0, Qt::AlignTop);
    // The legend follows its caption; the row's spare width stays at the right.
    notes->addStretch(1);
    body()->addLayout(notes);
    body()->addWidget(lblNote[1]);
}

void frmTeamNationalChampions::Load_Window()
{
    m_Team = c::g_FilterTeamName;
    m_Caption = m_Team + QLatin1String(" National Championships");
}

void frmTeamNationalChampions::Fill_Team_National_Champions()
{
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("TEAM_HISTORIC_CHAMPIONSHIPS_TEAM"));
    q.setParameter(QStringLiteral("teamname"), m_Team);
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        item.setText(QStringLiteral(" "));
        item.setSubItem(1, rs.value(QStringLiteral("year")).toString());
        const bool shared = rs.value(QStringLiteral("Shared")).toBool();
        item.setSubItem(2, rs.value(QStringLiteral("Method(s)")).toString() + (shared ? superOne() : QString()));
        if (shared) {
            item.listSubItems().item(2).setToolTipText(coChampionTip(rs));
            lblNote[1]->show();
        }
        item.setSubItem(3, rs.value(QStringLiteral("w")).toString());
        item.setSubItem(4, rs.value(QStringLiteral("l")).toString());
        item.setSubItem(5, rs.value(QStringLiteral("t")).toString());
        item.setSubItem(6, c::Format_Number(rs.value(QStringLiteral("Percentage")), QStringLiteral("#.000")));
        item.setSubItem(7, coachName(rs));
    });
    stretchColumn(lsvMain, 8, 11);
    // The count goes into the caption once; sorting leaves it.
    if (!m_Loaded) {
        m_Loaded = true;
        m_Caption += QLatin1String(" (") + QString::number(lsvMain->listItems().count()) + QLatin1Char(')');
        platform::setWindowTitleText(this, m_Caption);
    }
}

} // namespace vtx::history
