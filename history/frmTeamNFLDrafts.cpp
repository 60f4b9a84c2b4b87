#include "history/frmTeamNFLDrafts.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "history/FieldTexts.h"
#include "history/frmDrafts.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// "Drafting Team*" holds the longest franchise name ("Tampa Bay Buccaneers") whole.
const frames::Columns kTeamDraftColumns = {
    {"", 0, L, "DESC", "Year"},
    {"Year", 550, R, "DESC", "Year"},
    {"Round", 700, R, "ASC", "Round"},
    {"Round Pick", 1050, R, "ASC", "Round Pick"},
    {"Overall", 760, R, "ASC", "Overall Pick"},
    {"Player", 2020, L, "ASC", "Player Name"},
    {"Position", 800, L, "ASC", "Positions"},
    {"Drafting Team*", 2000, L, "ASC", "Pro Team"},
    {"Notes", 1400, L, "ASC", "Draft Note ID"},
};

} // namespace

frmTeamNFLDrafts::frmTeamNFLDrafts() : ReferenceWindow(QStringLiteral("frmTeamNFLDrafts"))
{
    m_IconID = 206;
    lsvMain = addList(QStringLiteral("lsvMain"), kTeamDraftColumns, 1, [this] { Fill_Team_Drafts(); });
    // A row is its player's pick.
    setRowKeyFields(lsvMain, {QStringLiteral("year"), QStringLiteral("Overall Pick"), QStringLiteral("Player First"),
                              QStringLiteral("Player Last")});
    setTieBreaks(lsvMain, {{QStringLiteral("Overall Pick"), frames::TieBreak::Direction::Asc},
                           {QStringLiteral("Year"), frames::TieBreak::Direction::Desc}});
    const int width = frames::columnsTwips(kTeamDraftColumns);
    lsvMain->setMinimumSize(platform::twipsToPixelsX(width + 400), platform::twipsToPixelsY(6000));
    body()->addWidget(lsvMain, 1);
    addFranchiseFootnote(this, body());

    optYearsOption[0] = new QRadioButton(QStringLiteral("&One year:"), this);
    optYearsOption[0]->setToolTip(QStringLiteral("Show Draftees for One Year Only"));
    optYearsOption[1] = new QRadioButton(QStringLiteral("&All years"), this);
    optYearsOption[1]->setToolTip(QStringLiteral("Show Draftees for All Years"));
    for (int i = 0; i < 2; ++i) {
        optYearsOption[size_t(i)]->setObjectName(QStringLiteral("optYearsOption") + QString::number(i));
        connectOption(optYearsOption[size_t(i)], [this] {
            enablePicker();
            if (m_Ready == 1)
                Fill_Team_Drafts();
        });
    }
}

void frmTeamNFLDrafts::Load_Window()
{
    m_FirstFullYear = firstFullDraftYear();
    try {
        m_SchoolID = c::Get_School_ID(c::g_FilterTeamName);
    } catch (const platform::db::DbError &) {
        m_SchoolID = 0;
    }
    setupYearPicker({frames::YearRangeRule::Latest::SeasonPlusOneOrSeason, QStringLiteral("NEWYEARITERATENFLDRAFTS"),
                     1936, QString()},
                    9999);
    const bool all = c::Read_Setting(QStringLiteral("Options"), QStringLiteral("TeamDraftsAllYears")) ==
                     QLatin1String("1");
    optYearsOption[all ? 1 : 0]->setChecked(true);
    enablePicker();
    // The options stand before the year picker in the top row.
    topRow()->addWidget(optYearsOption[0]);
    topRow()->addWidget(lblYear);
    topRow()->addWidget(picCont);
    topRow()->addWidget(optYearsOption[1]);
}

void frmTeamNFLDrafts::enablePicker()
{
    const bool one = optYearsOption[0]->isChecked();
    if (picCont)
        picCont->setEnabled(one);
    if (txtYear)
        txtYear->setEnabled(one);
}

void frmTeamNFLDrafts::Add_Window_Buttons(platform::ToolBar *toolbar)
{
    addToolbarSeparator(toolbar);
    platform::ToolButton b = addToolbarButton(toolbar, QStringLiteral("www"), c::toolimage::WebLink,
                                              QStringLiteral("NFL\u00AE Draft WebLink"));
    try {
        b.setTag(c::Read_Datafile_Registry(QStringLiteral("NFLDRAFTHOMEPAGE")));
    } catch (const platform::db::DbError &) {
    }
}

void frmTeamNFLDrafts::ownButtonClick(const QString &key)
{
    if (key == QLatin1String("www"))
        c::openInBrowser(tbrExportCopy->buttons().item(key).tag());
}

QString frmTeamNFLDrafts::documentTitle() const
{
    return QString(m_Caption).remove(QLatin1Char('*'));
}

void frmTeamNFLDrafts::Save_Settings()
{
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("TeamDraftsAllYears"),
                     optYearsOption[1]->isChecked() ? 1 : 0);
}

void frmTeamNFLDrafts::Fill_Team_Drafts()
{
    const bool all = optYearsOption[1]->isChecked();
    const int year = m_Year;
    platform::db::QueryDef q = c::g_HistoricDatafile.queryDef(QStringLiteral("GET_TEAM_NFL_DRAFTEES_BY_YEAR"));
    q.setParameter(QStringLiteral("ID"), m_SchoolID);
    q.setParameter(QStringLiteral("TopYear"), all ? latestYear() : year);
    q.setParameter(QStringLiteral("BottomYear"), all ? 1936 : year);
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        item.setText(QStringLiteral(" "));
        item.setSubItem(1, fieldText(rs, "year"));
        item.setSubItem(2, fieldText(rs, "Round"));
        item.setSubItem(3, fieldText(rs, "Round Pick"));
        item.setSubItem(4, fieldText(rs, "Overall Pick"));
        item.setSubItem(5, fieldText(rs, "Player First") + QLatin1Char(' ') + fieldText(rs, "Player Last"));
        item.setSubItem(6, fieldText(rs, "Positions"));
        item.setSubItem(7, fieldText(rs, "Pro Team"));
        item.setSubItem(8, rs.value(QStringLiteral("Draft Note ID")).toInt() == 3
                               ? QStringLiteral(" ")
                               : fieldText(rs, "Draft Note Description"));
    });
    const int count = lsvMain->listItems().count();
    if (count == 0) {
        platform::ListItem none = lsvMain->listItems().add(QString(), QStringLiteral(" "));
        for (int k = 1; k < 9; ++k)
            none.setSubItem(k, k == 2 ? QStringLiteral("[None]") : QStringLiteral(" "));
    }
    const QString firstRound = QLatin1String("** Only 1st Round picks displayed for years prior to ") +
                               QString::number(m_FirstFullYear);
    if (all) {
        m_Caption = c::g_FilterTeamName + QStringLiteral(" Players Chosen in the NFL\u00AE Draft**");
        setFootnote(firstRound);
    } else {
        m_Caption = c::g_FilterTeamName + QLatin1String(" Players (") +
                    (count == 0 ? QStringLiteral("None") : QString::number(count)) +
                    QLatin1String(") Chosen in the ") + QString::number(year) + QStringLiteral(" NFL\u00AE Draft");
        if (year < m_FirstFullYear) {
            m_Caption += QLatin1String(" - (1st Round Picks Only)**");
            setFootnote(firstRound);
        } else {
            setFootnote(QString());
        }
    }
    platform::setWindowTitleText(this, m_Caption);
    if (txtYear)
        c::Select_All_Text(txtYear);
    stretchColumn(lsvMain, 9, 35);
    showSortArrow(lsvMain);
}

} // namespace vtx::history
