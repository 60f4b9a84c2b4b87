/*
 * Shows one school's award winners in an upper list and its non-winning vote finishers in a lower
 * one, and opens the awards window from either. The constructor lays out both sections, and
 * Add_Window_Buttons puts a toolbar into each of them. Load_Window sets a plain caption, which
 * Fill_Lists replaces with one that carries both row counts once the two queries have run. The
 * school comes from the global g_FilterTeamName, read anew at each fill. Before_Toolbar_Action
 * notes which list a toolbar belongs to, and documentTitle relies on that note.
 */
#include "history/frmTeamAwardWinners.h"

#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/ListViews.h"
#include "core/Settings.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "history/FieldTexts.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// The order fixes the indexes used in Fill_Team_Award_Winners: Award is the row's own text,
// Description is sub-item 1, and so on up to Class at sub-item 5. Moving a column means moving its
// setSubItem call too.
const frames::Columns kWinnerColumns = {
    {"Award", 1400, L, "ASC", "AwardName"},       {"Description", 3620, L, "ASC", "Recipient"},
    {"Year", 550, R, "DESC", "Year"},             {"Person", 2300, L, "ASC", "Player Name"},
    {"Position(s)", 1520, L, "ASC", "Position"},  {"Class", 600, L, "ASC", "Class ID"},
};

// The zero-width first column takes the row's own text, so the visible columns start at sub-item
// 1, where Open_Award reads the year. Player and Lost To name separate sort fields, not the "Full
// Name" and "Lost To" fields that the cells show.
const frames::Columns kFinisherColumns = {
    {"", 0, L, "ASC", "Year"},                   {"Year", 620, R, "DESC", "Year"},
    {"Player", 2300, L, "ASC", "Full Name Sort"}, {"Position(s)", 950, L, "ASC", "Position"},
    {"Class", 600, L, "ASC", "Class ID"},         {"Place", 600, R, "ASC", "Rank"},
    {"Lost To", 3660, L, "ASC", "Lost To Sort"},
};

} // namespace

frmTeamAwardWinners::frmTeamAwardWinners() : ReferenceWindow(QStringLiteral("frmTeamAwardWinners"))
{
    m_IconID = 206;
    lsvMain[0] = addList(QStringLiteral("lsvMain0"), kWinnerColumns, 0, [this] { Fill_Team_Award_Winners(); });
    setTieBreaks(lsvMain[0], {{QStringLiteral("Year"), frames::TieBreak::Direction::Desc}});
    lsvMain[1] = addList(QStringLiteral("lsvMain1"), kFinisherColumns, 1, [this] { Fill_Talbrook_Runnerups(); });
    setTieBreaks(lsvMain[1], {{QStringLiteral("Year"), frames::TieBreak::Direction::Desc},
                              {QStringLiteral("Rank"), frames::TieBreak::Direction::Asc}});

    const QString labels[2] = {QStringLiteral("Award &winners:"),
                               QStringLiteral("&Talbrook Trophy voting Top-10 finishers (non-winning):")};
    const QString notes[2] = {
        QStringLiteral("Double-click on any award to view more award details as well as the names of other winners "
                       "of the award"),
        QStringLiteral("Double-click on any Talbrook Trophy voting Top-10 finisher (non-winning) to see a listing of "
                       "all Top-10 vote recipients for that year")};
    const int heights[2] = {4300, 2300};
    for (int i = 0; i < 2; ++i) {
        platform::ListView *list = lsvMain[size_t(i)];
        // The winners' columns add up to 9990 twips and the finishers' to 8730, so the shared
        // width of 10350 leaves 360 and 1620 over. Widening a column uses up that reserve.
        list->setFixedSize(platform::twipsToPixelsX(10350), platform::twipsToPixelsY(heights[i]));
        auto *label = new QLabel(labels[i], this);
        // As the label's buddy, the list takes the focus when the letter after "&" is pressed with
        // Alt: W for the winners, T for the finishers.
        label->setBuddy(list);
        if (i == 1)
            label->setObjectName(QStringLiteral("lblTalbrookRunnerUps"));
        auto *note = new platform::WrappedLabel(this);
        note->setText(notes[i]);
        note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        note->setFont(lblFootnote->font());
        m_Sections[i] = new QVBoxLayout;
        m_Sections[i]->addWidget(label);
        m_Sections[i]->addWidget(list);
        // This row must stay the third item of the section, because Add_Window_Buttons fetches it
        // by index. The note's stretch of 1 takes the free width, which leaves the toolbar at the
        // right end.
        auto *under = new QHBoxLayout;
        under->addWidget(note, 1);
        m_Sections[i]->addLayout(under);
        body()->addLayout(m_Sections[i]);
        // The index is captured by value: the handlers run long after the loop variable is gone.
        connect(list, &platform::ListView::dblClick, this, [this, i] { Open_Award(i); });
        connect(list, &platform::ListView::keyDown, this, [this, i](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                Open_Award(i);
        });
    }
}

void frmTeamAwardWinners::Load_Window()
{
    m_Caption = c::g_FilterTeamName +
                QLatin1String(" Award Winners and Talbrook Trophy Voting Top-10 Finishers (Non-Winning)");
}

void frmTeamAwardWinners::Add_Window_Buttons(platform::ToolBar *toolbar)
{
    // Each list has its toolbar under it; the standard one serves the winners.
    tbrExportCopy[0] = toolbar;
    topRow()->removeWidget(toolbar);
    // Item 2 is the row with the note, after the label (0) and the list (1). With another order in
    // the constructor, layout() would give null for a widget's item and the cast would not notice.
    static_cast<QHBoxLayout *>(m_Sections[0]->itemAt(2)->layout())->addWidget(toolbar);
    tbrExportCopy[1] = addStandardToolbar(true, this, this);
    static_cast<QHBoxLayout *>(m_Sections[1]->itemAt(2)->layout())->addWidget(tbrExportCopy[1]);
}

// Both lists must be filled before the caption is built, since it takes its counts from their
// rows. The text is built whole and not appended to, so a second call does not repeat the counts.
void frmTeamAwardWinners::Fill_Lists()
{
    Fill_Team_Award_Winners();
    Fill_Talbrook_Runnerups();
    m_Caption = c::g_FilterTeamName + QLatin1String(" Award Winners (") +
                QString::number(lsvMain[0]->listItems().count()) +
                QLatin1String(") and Talbrook Trophy Voting Top-10 Finishers (Non-Winning) (") +
                QString::number(lsvMain[1]->listItems().count()) + QLatin1Char(')');
    platform::setWindowTitleText(this, m_Caption);
}

// Switches a list and its toolbar off when the list has no rows, and on again when a later fill
// brings some.
void frmTeamAwardWinners::emptyList(int list)
{
    const bool empty = lsvMain[size_t(list)]->listItems().count() == 0;
    lsvMain[size_t(list)]->setEnabled(!empty);
    // The toolbar pointer is null until Add_Window_Buttons has run, and a fill before that just
    // skips the buttons. They are counted from 1, and the minimum keeps the loop inside a toolbar
    // with fewer than five; buttons past the fifth are left alone.
    if (platform::ToolBar *bar = tbrExportCopy[size_t(list)])
        for (int i = 1; i <= std::min(5, bar->buttons().count()); ++i)
            bar->buttons().item(i).setEnabled(!empty);
}

void frmTeamAwardWinners::Fill_Team_Award_Winners()
{
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("TEAM_AWARD_WINNERS"));
    q.setParameter(QStringLiteral("teamname"), c::g_FilterTeamName);
    bool tips = false;
    fillList(lsvMain[0], q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        const QString award = fieldText(rs, QStringLiteral("AwardName"));
        item.setText(award == QLatin1String("D Arvelle") ? QStringLiteral("D'Arvelle") : award);
        // Open_Award turns this tag back into the number of the award to open.
        item.setTag(fieldText(rs, QStringLiteral("AwardID")));
        item.setSubItem(1, fieldText(rs, QStringLiteral("Recipient")));
        item.setSubItem(2, fieldText(rs, QStringLiteral("year")));
        const QString nickname = fieldText(rs, QStringLiteral("Nickname"));
        tips = tips || !nickname.isEmpty();
        // With a nickname the cell reads First "Nickname" Last, so John, Red and Smith give John
        // "Red" Smith; without one it is just John Smith.
        item.setSubItem(3, nickname.isEmpty()
                               ? fieldText(rs, QStringLiteral("First")) + QLatin1Char(' ') +
                                     fieldText(rs, QStringLiteral("Last"))
                               : fieldText(rs, QStringLiteral("First")) + QLatin1String(" \"") + nickname +
                                     QLatin1String("\" ") + fieldText(rs, QStringLiteral("Last")));
        item.setSubItem(4, fieldText(rs, QStringLiteral("position")));
        item.setSubItem(5, fieldText(rs, QStringLiteral("class")));
    });
    stretchColumn(lsvMain[0], 2, 20);
    // A second pass is needed because the flag is final only after the last row: one nickname
    // anywhere gives the Person cells of all rows a tool tip.
    for (platform::ListItem item : lsvMain[0]->listItems()) {
        c::Set_SubItem_ToolTip(this, lsvMain[0], item.listSubItems().item(1));
        if (tips)
            c::Set_SubItem_ToolTip(this, lsvMain[0], item.listSubItems().item(3));
    }
    showSortArrow(lsvMain[0]);
    emptyList(0);
}

void frmTeamAwardWinners::Fill_Talbrook_Runnerups()
{
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_TALBROOK_RUNNERUPS_BY_TEAM"));
    q.setParameter(QStringLiteral("Team"), c::g_FilterTeamName);
    fillList(lsvMain[1], q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        item.setText(QStringLiteral(" "));
        item.setSubItem(1, fieldText(rs, QStringLiteral("year")));
        item.setSubItem(2, fieldText(rs, QStringLiteral("Full Name")));
        item.setSubItem(3, fieldText(rs, QStringLiteral("position")));
        item.setSubItem(4, fieldText(rs, QStringLiteral("class")));
        item.setSubItem(5, c::Format_Ordinal(rs.value(QStringLiteral("Rank")).toInt()));
        item.setSubItem(6, fieldText(rs, QStringLiteral("Lost To")));
    });
    stretchColumn(lsvMain[1], 7, 10);
    showSortArrow(lsvMain[1]);
    emptyList(1);
}

// The awards window is opened by name alone, so the choice travels in globals and a setting that
// must be written before Show_Window. For the finishers, the award id comes from the datafile's
// registry, as their rows carry no tag, and the year from the row.
void frmTeamAwardWinners::Open_Award(int list)
{
    const platform::ListItem winner = lsvMain[0]->selectedItem();
    // No winner chosen (let go with Ctrl+click): no award to open.
    if (list == 0 && winner.isNull())
        return;
    c::g_SelectedAwardID = winner.isNull() ? 0 : winner.tag().toInt();
    if (list == 1) {
        const platform::ListItem finisher = lsvMain[1]->selectedItem();
        if (finisher.isNull())
            return;
        c::Write_Setting(QStringLiteral("Options"), QStringLiteral("ShowTalbrookVoting"), 1);
        try {
            c::g_SelectedAwardID = c::settingNumber(c::Read_Datafile_Registry(QStringLiteral("TALBROOKAWARDID")));
        } catch (const platform::db::DbError &) {
            // If the registry cannot be read, the window still opens, with award id 0.
            c::g_SelectedAwardID = 0;
        }
        c::g_SelectedAwardYear = finisher.subItem(1).toInt();
    }
    c::Show_Window(QStringLiteral("frmAwards"));
}

QWidget *frmTeamAwardWinners::exportTarget(platform::ToolBar *toolbar) const
{
    // A null or unknown toolbar falls back to the winners.
    return toolbar && toolbar == tbrExportCopy[1] ? lsvMain[1] : lsvMain[0];
}

void frmTeamAwardWinners::Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key)
{
    Q_UNUSED(key);
    m_ActiveList = toolbar && toolbar == tbrExportCopy[1] ? 1 : 0;
}

// Depends on m_ActiveList, so Before_Toolbar_Action has to run first; until then the title
// describes the winners.
QString frmTeamAwardWinners::documentTitle() const
{
    const int count = lsvMain[size_t(m_ActiveList)]->listItems().count();
    return c::g_FilterTeamName +
           (m_ActiveList == 0 ? QLatin1String(" Award Winners (")
                              : QLatin1String(" Talbrook Trophy Voting Top-10 Finishers (Non-Winning) (")) +
           QString::number(count) + QLatin1Char(')');
}

} // namespace vtx::history
