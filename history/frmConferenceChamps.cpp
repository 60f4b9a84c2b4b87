#include "history/frmConferenceChamps.h"

#include "core/Conferences.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/NumberFormat.h"
#include "core/globals.h"
#include "frames/ConferencePicker.h"
#include "frames/ListFit.h"
#include "history/ConferenceNotes.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"

#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

const frames::Columns kConferenceChampColumns = {
    {"", 0, L, "DESC", "Year"},   {"Year", 1095, R, "DESC", "Year"}, {"Champion", 4727, L, "ASC", "Varsitex Full Name"},
    {"W", 794, R, "DESC", "CW"},  {"L", 794, R, "ASC", "CL"},        {"T", 794, R, "DESC", "CT"},
    {"%", 1235, R, "DESC", "C%"},
};

const QString kChampionshipGameMark = QString(QChar(0x00B9));

bool hasTitleGame(int conference)
{
    return conference == 10 || conference == 30 || conference == 50 || conference == 60 || conference == 90 ||
           conference == 110;
}

} // namespace

frmConferenceChamps::frmConferenceChamps() : ReferenceWindow(QStringLiteral("frmConferenceChamps"))
{
    m_IconID = 206;
    // The footnote names the conference.
    keepFootnoteToItsLines();
    lsvMain = addList(
        QStringLiteral("lsvMain"), kConferenceChampColumns, 1, [this] { Fill_Conference_Champions(); },
        frames::TeamIcons::Small);
    setTieBreaks(lsvMain, {{QStringLiteral("Year"), frames::TieBreak::Direction::Desc},
                           {QStringLiteral("Varsitex Full Name"), frames::TieBreak::Direction::Asc}});
    // A row is its champion of the chosen conference in its year.
    setRowKeyFields(lsvMain, {QStringLiteral("year"), QStringLiteral("ID"), QStringLiteral("Varsitex Full Name")},
                    [this] { return QString::number(cbxConference->conferenceId()); });
    const int width = frames::columnsTwips(kConferenceChampColumns);
    lsvMain->setMinimumWidth(platform::twipsToPixelsX(width + 400));

    cbxConference = new frames::ConferencePicker(this);
    cbxConference->setToolTip(QStringLiteral("Select Conference"));
    body()->addWidget(lsvMain, 1);
    body()->addWidget(cbxConference, 0, Qt::AlignLeft);
    connect(cbxConference, &frames::ConferencePicker::conferenceChosen, this, [this] {
        if (m_Ready != 1)
            return;
        platform::setMousePointer(platform::MousePointer::Hourglass);
        refillKeepingRows([this] { Fill_Conference_Champions(); });
        platform::setMousePointer(platform::MousePointer::Default);
    });
}

void frmConferenceChamps::Load_Window()
{
    const int rows = c::g_TeamIcons == 1 ? 7070 : 6920;
    lsvMain->setFixedHeight(platform::twipsToPixelsY(rows));
    // The independents have no champion: a division opens its conference, the independents the first one.
    const int start = c::g_CurrentConferenceID == 120 ? 10 : c::g_CurrentConferenceID / 10 * 10;
    cbxConference->fill(start,
                        {.collapsed = true, .withExtras = false, .withCustom = false, .withIndependents = false});
    appendDefunctConferences(cbxConference);
    if (cbxConference->conferenceId() < 0)
        cbxConference->setCurrentIndex(0);
}

QString frmConferenceChamps::documentTitle() const
{
    QString title = windowTitle();
    title.remove(QLatin1Char('*'));
    return title;
}

void frmConferenceChamps::Fill_Conference_Champions()
{
    beginFill();
    const int conference = cbxConference->conferenceId();
    const QString pickerText = cbxConference->currentText().trimmed();
    bool shared = false, division = false;
    int firstYear = 0, lastYear = 0;
    setFootnote(QString());

    const QHash<int, int> icons = c::g_TeamIcons == 1 ? c::Get_All_Icon_Numbers() : QHash<int, int>();
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_HISTORIC_CONFERENCE_CHAMPS"));
    q.setParameter(QStringLiteral("ID"), conference);
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        const int year = rs.value(QStringLiteral("year")).toInt();
        firstYear = firstYear == 0 ? year : std::min(firstYear, year);
        lastYear = std::max(lastYear, year);
        const QVariant id = rs.value(QStringLiteral("ID"));
        QString champion = rs.value(QStringLiteral("Varsitex Full Name")).toString();
        if (rs.value(QStringLiteral("Shared")).toBool()) {
            champion += QLatin1Char('*');
            shared = true;
        }
        if (conference == 40 && (year == 1991 || year == 1992))
            champion += QLatin1Char('^');
        if (rs.value(QStringLiteral("Championship Game Winner")).toBool())
            champion += kChampionshipGameMark;
        const QVariant div = rs.value(QStringLiteral("Division"));
        if (!div.isNull()) {
            champion += QLatin1String("  (") + div.toString() + QLatin1Char(')');
            division = true;
        }
        item.setText(QStringLiteral(" "));
        item.setSubItem(1, QString::number(year));
        item.setSubItem(2, champion);
        if (c::g_TeamIcons == 1)
            item.listSubItems().item(2).setReportIcon(id.isNull() ? 120 : icons.value(id.toInt(), 120));
        item.setSubItem(3, rs.value(QStringLiteral("cw")).toString());
        item.setSubItem(4, rs.value(QStringLiteral("cl")).toString());
        item.setSubItem(5, rs.value(QStringLiteral("CT")).toString());
        item.setSubItem(6, c::Format_Number(rs.value(QStringLiteral("C%")), QStringLiteral("#.000")));
        // Every season the favourite won is marked, not only the first.
        if (!id.isNull() && id.toInt() == c::g_FavoriteTeamID && c::g_FavoriteTeamID != 0)
            c::Highlight_Favorite_Team(item);
    });

    QString name = pickerText;
    try {
        name = c::Get_Conference_Name(conference, -1, pickerText);
    } catch (const platform::db::DbError &) {
        // The picker's text stands for the name.
    }
    const QString span = QString::number(firstYear) + QLatin1String(" to ") + QString::number(lastYear);
    if (lsvMain->listItems().count() == 0) {
        platform::ListItem none = lsvMain->listItems().add(QString(), QStringLiteral(" "));
        none.setSubItem(1, QStringLiteral(" "));
        none.setSubItem(2, QLatin1String("New football conference for ") + c::g_SeasonLabel);
        for (int k = 3; k <= 6; ++k)
            none.setSubItem(k, QStringLiteral(" "));
        m_Caption = name + QLatin1String(" Champions");
    } else if (conference == 220) {
        m_Caption = QLatin1String("Historic ") + pickerText + QLatin1String("^ Champions, ") + span;
    } else {
        m_Caption = name + QLatin1String(" Champions, ") + span;
    }
    platform::setWindowTitleText(this, m_Caption);

    QString footnote;
    switch (conference) {
    case 220:
        footnote = bigWestEndNote() + bigWestNameNote();
        break;
    case 40:
        footnote = bigEastTieNote();
        break;
    case 210:
        footnote = big8Note();
        break;
    case 230:
        footnote = southwestNote();
        break;
    default:
        break;
    }
    if (hasTitleGame(conference))
        footnote += kChampionshipGameMark + QLatin1String(" Won ") + pickerText +
                    QLatin1String(" Conference Championship Game.  ");
    if (shared)
        footnote.prepend(QStringLiteral("* Conference Co-Champions.  "));
    if (division)
        footnote += divisionLegend(conference);
    setFootnote(footnote);

    stretchColumn(lsvMain, 3, 25);
    showSortArrow(lsvMain);
}

} // namespace vtx::history
