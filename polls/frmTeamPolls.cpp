/*
 * Lists one team's final poll finishes, narrowed by radio buttons to one poll or left open to all
 * of them. Load_Window copies the team's name from c::g_FilterTeamName, and both the query and the
 * captions use that copy. The checked button is the sole record of the chosen poll: selectedPoll
 * turns it into an index into kOptions, from which the fill takes the query's parameter and
 * documentTitle its second line.
 */
#include "polls/frmTeamPolls.h"

#include "core/Format.h"
#include "core/ListViews.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vtx::polls {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// The zero-width first column only holds the row's text; the list starts sorted by index 1, Year,
// newest first.
const frames::Columns kFinishColumns = {
    {"", 0, L, "DESC", "Year"},
    {"Year", 620, R, "DESC", "Year"},
    {"Poll", 1150, L, "ASC", "Poll"},
    {"Ranking", 1200, R, "ASC", "Ranking"},
};

struct PollOption {
    // Does double duty: the button's label and, without its ampersand and asterisk, the poll name
    // given to the query.
    const char *caption;
    const char *tag;
    const char *toolTip;
};

// The order sets the indexes of optPoll and must agree with the constants below it.
const PollOption kOptions[] = {
    {"&AP", "Associated Press", "Show Associated Press Poll Finishes"},
    {"&UPI", "United Press International", "Show United Press International Poll Finishes"},
    {"USA &Today", "USA Today", "Show USA Today Poll Finishes"},
    {"T&olvar", "Tolvar Software", "Show Tolvar Software Varsitex Football Ratings Ranking Finishes"},
    {"&Harris*", "Harris Interactive", "Show Harris Interactive Poll Finishes"},
    {"A&ll", "All Polls", "Show All Poll Finishes"},
};

enum { OptAP = 0, OptHarris = 4, OptAll = 5 };

} // namespace

frmTeamPolls::frmTeamPolls() : ReferenceWindow(QStringLiteral("frmTeamPolls"))
{
    lsvMain = addList(QStringLiteral("lsvMain"), kFinishColumns, 1, [this] { Fill_Team_Poll_Finishes(); });
    // A row is its season's finish in its poll.
    setRowKeyFields(lsvMain, {QStringLiteral("year"), QStringLiteral("Poll")});
    setTieBreaks(lsvMain, {{QStringLiteral("Year"), frames::TieBreak::Direction::Desc},
                           {QStringLiteral("Poll"), frames::TieBreak::Direction::Asc}});
    lsvMain->setMinimumSize(platform::twipsToPixelsX(3300), platform::twipsToPixelsY(6000));

    auto *fraPoll = new QGroupBox(QStringLiteral("Poll"), this);
    auto *options = new QVBoxLayout(fraPoll);
    for (int i = 0; i < 6; ++i) {
        if (i == OptAll) {
            auto *bar = new QFrame(fraPoll);
            bar->setFrameShape(QFrame::HLine);
            options->addWidget(bar);
        }
        // One common parent makes the buttons exclusive, so checking one clears the others.
        optPoll[i] = new QRadioButton(QString::fromLatin1(kOptions[i].caption), fraPoll);
        optPoll[i]->setObjectName(QStringLiteral("optPoll%1").arg(i));
        optPoll[i]->setToolTip(QString::fromLatin1(kOptions[i].toolTip));
        options->addWidget(optPoll[i]);
    }
    options->addStretch(1);
    // Checked before the handlers are connected, so building the window starts no fill while the
    // team's name is still empty.
    optPoll[OptAP]->setChecked(true);
    for (QRadioButton *option : optPoll)
        connectOption(option, [this] { Fill_Team_Poll_Finishes(); });

    auto *row = new QHBoxLayout;
    row->addWidget(lsvMain, 1);
    row->addWidget(fraPoll, 0);
    body()->addLayout(row, 1);
}

void frmTeamPolls::Load_Window()
{
    m_TeamName = c::g_FilterTeamName;
    m_Caption = m_TeamName + QStringLiteral(" Poll Finshes");
    setFootnote(QStringLiteral("*The final Harris Interactive Poll is taken before the bowls.") + c::g_CrLf2 +
                QStringLiteral("All polls represent each organization's final poll taken for the selected season.") +
                c::g_CrLf2 + QStringLiteral("UPI Poll ended after the 1995-96 season.") + c::g_CrLf2 +
                QStringLiteral("National Championship years are shown in boldface."));
}

int frmTeamPolls::selectedPoll() const
{
    for (int i = 0; i < 6; ++i)
        if (optPoll[i]->isChecked())
            return i;
    return OptAP;
}

QString frmTeamPolls::documentTitle() const
{
    // The poll goes on a second line, as in '(Associated Press)', because the window title does
    // not name it.
    return windowTitle() + QLatin1Char('\n') + QLatin1Char('(') +
           QString::fromLatin1(kOptions[selectedPoll()].tag) + QLatin1Char(')');
}

void frmTeamPolls::Fill_Team_Poll_Finishes()
{
    const int poll = selectedPoll();
    QString query = QStringLiteral("TEAM_HISTORIC_POLLS");
    // AP and Harris share one query, UPI, USA Today and Tolvar another; All Polls uses the plain
    // one, which is given no poll name.
    if (poll == OptAP || poll == OptHarris)
        query = QStringLiteral("TEAM_HISTORIC_POLLS_WITH_POLL_NAME_PARAMETER_AP-HARRIS");
    else if (poll != OptAll)
        query = QStringLiteral("TEAM_HISTORIC_POLLS_WITH_POLL_NAME_PARAMETER_NON-AP");
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(query);
    q.setParameter(QStringLiteral("WhichTeam"), m_TeamName);
    // The label is reduced to the name: 'USA &Today' becomes 'USA Today' and '&Harris*' becomes
    // 'Harris'.
    if (poll != OptAll)
        q.setParameter(QStringLiteral("pollname"),
                       c::Strip_Ampersand(QString::fromLatin1(kOptions[poll].caption)).remove(QLatin1Char('*')));

    fillList(lsvMain, q, [](platform::db::Recordset &rs, platform::ListItem item) {
        item.setText(QStringLiteral(" "));
        item.setSubItem(1, rs.value(QStringLiteral("year")).toString());
        item.setSubItem(2, rs.value(QStringLiteral("Poll")).toString());
        item.setSubItem(3, rs.value(QStringLiteral("Ranking")).toString());
        // A null or non-numeric ranking converts to 0 and stays in plain type.
        if (rs.value(QStringLiteral("Ranking")).toInt() == 1)
            c::Bold_ListItem(item);
    });

    // Counted before the placeholder is added, so that row is not taken for a finish.
    const int rows = lsvMain->listItems().count();
    const bool any = rows > 0;
    if (any) {
        lsvMain->setEnabled(true);
        m_Caption = m_TeamName + QStringLiteral(" Poll Finshes (") + QString::number(rows) + QLatin1Char(')');
        platform::setWindowTitleText(this, m_Caption);
    } else {
        platform::ListItem none = lsvMain->listItems().add(QString(), QStringLiteral(" "));
        none.setSubItem(1, QStringLiteral(" "));
        none.setSubItem(2, QStringLiteral("[None]"));
        none.setSubItem(3, QStringLiteral(" "));
    }
    // The placeholder row is nothing to export or copy, so both buttons follow the real row count.
    if (tbrExportCopy) {
        tbrExportCopy->buttons().item(QStringLiteral("export")).setEnabled(any);
        tbrExportCopy->buttons().item(QStringLiteral("copy")).setEnabled(any);
    }
    // Column 4, counting from 1, is Ranking, sub-item 3.
    stretchColumn(lsvMain, 4, 35);
    showSortArrow(lsvMain);
}

} // namespace vtx::polls
