/*
 * Shows one poll for one week in a sortable list, with each team's next game or last result beside
 * its record. The choice is held in m_PollCode, m_ShownWeek and m_GameMode. When one of them
 * changes on a loaded window, Update_Poll_Game_Data has to run before Fill_Current_Polls: the
 * first opens the poll in m_Poll and writes the game columns into its rows, the second sorts that
 * recordset and turns it into list items. An item's tag carries team, opponent and kick-off, which
 * identify the row and feed the calendar export.
 */
#include "polls/frmCurrentPolls.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/GameCells.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/ListTags.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/NextGame.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "output/GameLinks.h"
#include "output/WebLinks.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/QueryDef.h"
#include "platform/db/Workspace.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "polls/CurrentPollCells.h"
#include "polls/FieldTexts.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace vtx::polls {

namespace c = vtx::core;
using platform::MousePointer;
using platform::setMousePointer;
using platform::db::DbError;
using platform::db::Recordset;
using platform::db::RecordsetType;

namespace {

using namespace frames::align;

// Column 11 sorts by the kick-off in next-game mode and by the margin in previous-game mode.
const frames::Columns kPollColumns = {
    {"", 0, L, "ASC", "Place"},
    {"#", 620, R, "ASC", "Place"},
    {"Team", 2300, L, "ASC", "School"},
    {"1st", 500, R, "DESC", "1st Place Votes"},
    {"Points", 780, R, "DESC", "Points"},
    {"Prev", 560, R, "ASC", "Previous Week"},
    {"Change", 800, R, "ASC", "Change"},
    {"W", 420, R, "DESC", "OW"},
    {"L", 420, R, "ASC", "OL"},
    {"Pctg", 660, R, "DESC", "O%"},
    {"Date", 800, R, "ASC", "Date & Time (UTC)"},
    {"Next Game", 5400, L, "ASC", "Opponent"},
};

// The poll item's data and its code, datafile keys and the name of its own poll.
struct PollKind {
    // Passed as "pollname" to GET_CURRENT_POLLS and to the search for opponents' ranks, so it must
    // match the datafile's own spelling.
    const char *code;
    // The poll is offered when this datafile key holds "1"; a null pointer means it is offered
    // without asking.
    const char *displayKey;
    const char *nameKey;
    // Null for a poll without a web page, so it has to be tested before it is used as a key.
    const char *urlKey;
    // How many teams were ranked at the end of last season, which stands in for last week's count
    // in the preseason.
    const char *rankedKey;
};
// A row's position here is stored as the combo entry's data and handed to the voters window as
// g_PollstersPollID, so reordering the rows changes what those numbers mean. The loop in
// Load_Window and the clamp in cboPolls_Click also count on four rows.
const PollKind kPolls[] = {
    {"AP", "DISPLAYPOLL_AP", "POLLNAMEWRITERS", "APPOLLURL", "ENDOFLASTSEASONNUMBERTEAMSRANKEDAP"},
    {"USA Today", "DISPLAYPOLL_USATODAY", "POLLNAMECOACHES", "USATODAYPOLLURL",
     "ENDOFLASTSEASONNUMBERTEAMSRANKEDUSATODAY"},
    {"Harris", "DISPLAYPOLL_HARRIS", "POLLNAMEBCS", "HARRISPOLLURL", "ENDOFLASTSEASONNUMBERTEAMSRANKEDHARRIS"},
    {"TOLVAR", nullptr, "POLLNAMEINTERNAL", nullptr, "ENDOFLASTSEASONNUMBERTEAMSRANKEDTOLVAR"},
};

// "1,234", " " for Null; no votes is 0, not a point spread's "Even", as in the historic polls.
QString wholeNumber(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral(" ");
    return value.toDouble() == 0.0 ? QStringLiteral("0") : c::Format_Point_Spread(value, false);
}

// The legend: the rise and fall icons, one above the other.
class MovementKey : public QWidget {
public:
    MovementKey(platform::ImageList *icons, QWidget *parent) : QWidget(parent), m_icons(icons)
    {
        setFixedSize(platform::twipsToPixelsX(260), platform::twipsToPixelsY(420));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The icons are drawn by the numbers 1 and 2, so a strip that did not load leaves the
        // legend blank.
        if (m_icons->count() < 2)
            return;
        QPainter p(this);
        m_icons->draw(p, 1, 0, 0);
        m_icons->draw(p, 2, platform::twipsToPixelsX(5), platform::twipsToPixelsY(170));
    }

private:
    // Borrowed from the frame, whose imlSmallTools it points to; the widget neither copies nor
    // deletes it.
    platform::ImageList *m_icons;
};

} // namespace

frmCurrentPolls::frmCurrentPolls() : ListWindow(QStringLiteral("frmCurrentPolls"))
{
    m_IconID = 206;
    // The callback only refills: m_Poll already holds the game data, so putting the rows in
    // another order needs no new search for games.
    lsvMain = addList(QStringLiteral("lsvMain"), kPollColumns, 1, [this] { Fill_Current_Polls(); });
    // Teams level in the sorted column, say on first place votes, follow their place and then
    // their name.
    setTieBreaks(lsvMain, {{QStringLiteral("Place"), frames::TieBreak::Direction::Asc},
                           {QStringLiteral("School"), frames::TieBreak::Direction::Asc}});
    lsvMain->setMinimumSize(platform::twipsToPixelsX(13540), platform::twipsToPixelsY(5600));
    // The chosen team's game is the selected game; the row buttons follow its team, its poll and the mode.
    setGameList(lsvMain, frames::OpensHeadToHead::No);
    // A row is a team of the poll, whichever of its games the mode shows.
    setRowIdentity(lsvMain, [](const platform::ListItem &item) { return c::Get_Tag_Field(item.tag(), 1); });
    followChosenRow(lsvMain, [this](const platform::ListItem &) { updateRowButtons(); });
    connect(lsvMain, &platform::ListView::dblClick, this, [this] { listDblClick(); });
    // Enter acts as a double-click when it is let go, in the list where it was pressed.
    connect(lsvMain, &platform::ListView::keyUp, this, [this](int key, Qt::KeyboardModifiers) {
        // Qt reports the main key as Key_Return and the one on the keypad as Key_Enter, so both
        // are tested.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            listDblClick();
    });
}

// Read from the datafile on each call. It is the upper end of the weeks that can be shown; 0 is
// the lower end and means the preseason.
int frmCurrentPolls::currentPollWeek() const
{
    return c::settingNumber(core::Read_Datafile_Registry("CURRENT_POLL_WEEK_NUMBER"));
}

void frmCurrentPolls::Load_Window()
{
    c::Show_Status_Text(QStringLiteral("Loading Current Polls..."));
    c::Show_Progress(10);
    m_TimeZoneName = c::Get_Time_Zone_Name(-1, -1, 0);
    // The list's movement arrows and the legend below it share this one strip.
    c::Load_ImageList_Strip(&imlSmallTools, QStringLiteral("smltools.dll"), 3);
    c::Set_ImageList(lsvMain, &imlSmallTools, 0);

    // The poll, its web link, the voters and the BCS standings above the list.
    cboPolls = new QComboBox(this);
    cboPolls->setObjectName(QStringLiteral("cboPolls"));
    cboPolls->setToolTip(QStringLiteral("Select Poll"));
    auto *lblPoll = new QLabel(QStringLiteral("&Poll:"), this);
    lblPoll->setBuddy(cboPolls);
    // The address is empty for now; cboPolls_Click sets it for the chosen poll.
    frames::WebLinkToolbar *link = addWebLinkToolbar(0, false, QString());
    topRow()->addWidget(link);
    topRow()->addWidget(lblPoll);
    topRow()->addWidget(cboPolls);

    cmdPollsters = new QPushButton(QStringLiteral("P&oll Voters..."), this);
    cmdPollsters->setObjectName(QStringLiteral("cmdPollsters"));
    cmdPollsters->setToolTip(QStringLiteral("View Listing of Poll Voters"));
    cmdBCS = new QPushButton(QStringLiteral("&BCS Rankings..."), this);
    cmdBCS->setObjectName(QStringLiteral("cmdBCS"));
    cmdBCS->setToolTip(QStringLiteral("View BCS (Bowl Championship Series) Rankings"));
    platform::connectHandler(cmdPollsters, &QPushButton::clicked, this, [this] {
        c::Play_Sound(9);
        // The poll and the season travel in globals, so they are set before the window is opened.
        c::g_PollstersPollID = cboPolls->currentData().toInt();
        c::g_PollstersYear = c::g_SeasonYear;
        c::Show_Window(QStringLiteral("frmPollsters"));
    });
    platform::connectHandler(cmdBCS, &QPushButton::clicked, this, [] {
        c::Play_Sound(9);
        c::Show_Window(QStringLiteral("frmBCS"));
    });
    bottomRow()->insertWidget(0, cmdPollsters);
    bottomRow()->insertWidget(1, cmdBCS);

    body()->addWidget(lsvMain, 1);

    // Below the list: the legend, the game mode and the week with its time machine.
    picKey = new MovementKey(&imlSmallTools, this);
    picKey->setObjectName(QStringLiteral("picKey"));
    picKey->setToolTip(QStringLiteral("Ranking Movement Indicators"));
    lblKey = new QLabel(QStringLiteral("Team rose from previous week\r\nTeam slipped from previous week"), this);
    lblKey->setObjectName(QStringLiteral("lblKey"));
    lblKey->setToolTip(picKey->toolTip());

    auto *lblGame = new QLabel(QStringLiteral("Game data:"), this);
    // The index is the value of m_GameMode, 1 for next and 0 for previous, although the Next
    // button comes first on the row.
    optGame[1] = new QRadioButton(QStringLiteral("&Next"), this);
    optGame[1]->setObjectName(QStringLiteral("optGame1"));
    optGame[1]->setToolTip(QStringLiteral("Show Each Team's Next Scheduled Game"));
    optGame[0] = new QRadioButton(QStringLiteral("P&revious"), this);
    optGame[0]->setObjectName(QStringLiteral("optGame0"));
    optGame[0]->setToolTip(QStringLiteral("Show Each Team's Previous Game Result"));

    auto *lblWeek = new QLabel(QStringLiteral("Week:"), this);
    // Two separate toolbars, so that the week label fits between them: [0] holds the back button
    // and [1] the forward button.
    tbrTimeController = addTimeController(this, {QStringLiteral("bweek")}, {QStringLiteral("fweek")});
    lblPollWeek = new QLabel(this);
    lblPollWeek->setObjectName(QStringLiteral("lblPollWeek"));
    lblPollWeek->setToolTip(QStringLiteral("Poll Week Being Displayed"));
    lblPollWeek->setAlignment(Qt::AlignCenter);
    lblPollWeek->setMinimumWidth(platform::twipsToPixelsX(1000));

    auto *controls = new QHBoxLayout;
    controls->addWidget(picKey);
    controls->addWidget(lblKey);
    controls->addStretch(1);
    controls->addWidget(lblGame);
    controls->addWidget(optGame[1]);
    controls->addWidget(optGame[0]);
    controls->addSpacing(16);
    controls->addWidget(lblWeek);
    controls->addWidget(tbrTimeController[0]);
    controls->addWidget(lblPollWeek);
    controls->addWidget(tbrTimeController[1]);
    body()->addLayout(controls);
    lblFootnote = c::newFootnoteLabel(QStringLiteral("lblFootnote"), this);
    body()->addWidget(lblFootnote);

    // The game mode of the last showing; nothing is filled yet.
    m_GameMode =
        c::Read_Setting(QStringLiteral("Options"), QStringLiteral("PollsLastGame")) == QLatin1String("0") ? 0 : 1;
    // The button is checked before the handlers are connected, so restoring the mode does not run
    // optGame_Click; the footnote is therefore shown or hidden by hand below. A setting other than
    // "0", a missing one included, means next games.
    optGame[size_t(m_GameMode)]->setChecked(true);
    lblFootnote->setVisible(m_GameMode == 1);
    for (int i = 0; i < 2; ++i)
        connectOption(optGame[size_t(i)], [this, i] { optGame_Click(i); });

    // A negative week number from the datafile is raised to 0, the preseason.
    m_ShownWeek = std::max(0, currentPollWeek());
    cmdBCS->setVisible(c::settingNumber(core::Read_Datafile_Registry("ALLOWBCS")) != 0);

    // The human polls the datafile shows, then always the program's own.
    int progress = 30;
    for (int i = 0; i < 4; ++i) {
        const PollKind &k = kPolls[i];
        if (k.displayKey && core::Read_Datafile_Registry(k.displayKey) != QLatin1String("1"))
            continue;
        // The data is the row in kPolls and not the position in the combo. With AP left out, USA
        // Today is the first entry but still carries 1.
        cboPolls->addItem(core::Read_Datafile_Registry(k.nameKey), i);
        c::Show_Progress(i < 3 ? progress += 10 : 60);
    }
    // Connected after the entries are in, so adding them does not start a fill; the first one
    // comes from Fill_Lists.
    connectCombo(
        cboPolls, [this] { cboPolls_Click(); }, true);
    lblFootnote->setText(QStringLiteral("Game dates are shown in ") + m_TimeZoneName +
                         QStringLiteral(" and are subject to change"));
    link->installEventFilter(this);
}

void frmCurrentPolls::Add_Toolbar_Buttons(platform::ToolBar *toolbar)
{
    addWallpaperButton(toolbar);
    addToolbarSeparator(toolbar);
    addGameButtons(toolbar, QStringLiteral("matchup"), 34, false);
    addToolbarSeparator(toolbar);
    // Starts disabled; updateRowButtons enables it once a row with a next game is chosen.
    addToolbarButton(toolbar, QStringLiteral("vcalendar"), 55, QStringLiteral("Export and Open Game as vCalendar"))
        .setEnabled(false);
    addToolbarSeparator(toolbar);
    platform::ToolButton www =
        toolbar->buttons().add(QStringLiteral("www"), QString(), platform::ButtonStyle::DropDown, 11);
    www.setToolTipText(QStringLiteral("Team WebLink"));
    www.setEnabled(false);
    toolbar->installEventFilter(this);
    connect(toolbar, &platform::ToolBar::buttonDropDown, this, [toolbar](platform::ToolButton button) {
        // The tag is the team ID that updateRowButtons stored for the chosen row. The global is
        // set first because the menu is then filled and shown for that team.
        c::g_WebLinksTeamID = button.tag().toInt();
        try {
            // If the local media cannot be read, the popup still opens.
            output::Fill_Local_Media_Menu(c::g_WebLinksTeamID);
        } catch (const DbError &) {
        }
        // An action without a widget on the toolbar gives null here, and the menu then opens at
        // the mouse pointer.
        QWidget *w = toolbar->widgetForAction(button.action());
        output::showTeamWebLinksPopup(w ? w->mapToGlobal(w->rect().bottomLeft()) : QCursor::pos());
    });
}

void frmCurrentPolls::Fill_Lists()
{
    // The first poll is selected: its game columns are written and it is shown.
    cboPolls_Click();
}

void frmCurrentPolls::cboPolls_Click()
{
    setMousePointer(MousePointer::Hourglass);
    // An empty combo converts to 0 and so means AP; the clamp keeps other values inside the table.
    const int kind = std::clamp(cboPolls->currentData().toInt(), 0, 3);
    m_PollCode = QString::fromLatin1(kPolls[kind].code);
    frames::WebLinkToolbar *link = tbrURL.value(0);
    // A poll without a page leaves the address as it was, and its button is disabled below
    // instead.
    if (link && kPolls[kind].urlKey)
        link->setAddress(core::Read_Datafile_Registry(kPolls[kind].urlKey));

    // The result is not needed here. If the poll could not be opened, m_Poll is closed and the
    // list stays empty; if its games could not be written, the rows appear with the games last
    // written.
    Update_Poll_Game_Data();
    Fill_Current_Polls();

    // The program's own poll has neither a web page nor voters.
    const bool own = cboPolls->currentText().startsWith(QLatin1Char('T'), Qt::CaseInsensitive);
    if (link) {
        platform::ToolButton b = link->buttons().item(QStringLiteral("www"));
        b.setEnabled(!own);
        b.setToolTipText(own ? QString() : QStringLiteral("Poll WebLink"));
    }
    cmdPollsters->setEnabled(!own);
    setMousePointer(MousePointer::Default);
}

void frmCurrentPolls::optGame_Click(int index)
{
    // The footnote speaks of game dates, which the previous-game mode replaces with results.
    lblFootnote->setVisible(index == 1);
    m_GameMode = index;
    // Before the window is ready there is no poll to refill; the stored mode is picked up by the
    // first fill.
    if (m_Ready != 1)
        return;
    Update_Poll_Game_Data();
    Fill_Current_Polls();
}

// Moves m_ShownWeek within 0 to currentPollWeek() and tells whether the step was possible, leaving
// the reading to Time_Refill. With 8 as the current week, "fweek" at 8 beeps and returns false,
// while "bweek" goes to 7.
bool frmCurrentPolls::Time_Step(const QString &key)
{
    c::Play_Sound(9);
    if (key == QLatin1String("bweek")) {
        if (m_ShownWeek <= 0) {
            QApplication::beep();
            return false;
        }
        --m_ShownWeek;
    } else if (key == QLatin1String("fweek")) {
        if (m_ShownWeek >= currentPollWeek()) {
            QApplication::beep();
            return false;
        }
        ++m_ShownWeek;
    }
    return true;
}

void frmCurrentPolls::Time_Refill()
{
    Update_Poll_Game_Data();
    Fill_Current_Polls();
    cboPolls->setFocus();
}

bool frmCurrentPolls::Update_Poll_Game_Data()
{
    // Every poll and week counts its own last week: a count left from another poll would misplace the
    // newly ranked teams.
    m_LastWeekRanked = 0;
    // A failure here leaves the count at 0 and does not stop the poll itself from being opened
    // below.
    try {
        if (m_ShownWeek != 0) {
            platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_CURRENT_POLLS"));
            q.setParameter(QStringLiteral("pollname"), m_PollCode);
            q.setParameter(QStringLiteral("weeker"), m_ShownWeek - 1);
            Recordset last = q.openRecordset(RecordsetType::Dynaset);
            if (!last.eof()) {
                // The last row's place is taken as last week's count: a list ending at place 25
                // gives 25.
                last.moveLast();
                m_LastWeekRanked = last.value(QStringLiteral("Place")).toInt();
            }
        } else {
            // The preseason has no earlier week to read, so the count comes from the datafile key
            // of this poll. A code not in the table gives position 4, which the test below passes
            // over.
            const int kind = int(std::find_if(std::begin(kPolls), std::end(kPolls),
                                              [&](const PollKind &k) { return m_PollCode == QLatin1String(k.code); }) -
                                 std::begin(kPolls));
            if (kind < 4)
                m_LastWeekRanked = c::settingNumber(core::Read_Datafile_Registry(kPolls[kind].rankedKey));
        }
    } catch (const DbError &) {
    }

    // Emptied first, so that a failed open leaves a closed recordset, which Fill_Current_Polls
    // tests for, and not the rows of the poll shown before.
    m_Poll = Recordset();
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_CURRENT_POLLS"));
        q.setParameter(QStringLiteral("pollname"), m_PollCode);
        q.setParameter(QStringLiteral("weeker"), m_ShownWeek);
        // A dynaset, because the loop below edits its rows in place.
        m_Poll = q.openRecordset(RecordsetType::Dynaset);
    } catch (const DbError &) {
        return false;
    }

    const bool next = m_GameMode == 1;
    platform::ColumnHeaders headers = lsvMain->columnHeaders();
    // Headers count from 1 but cells from 0, so headers 11 and 12 stand over the cells that the
    // fill writes as sub-items 10 and 11.
    headers.item(11).setText(next ? QStringLiteral("Date") : QStringLiteral("Result"));
    headers.item(12).setText((next ? QStringLiteral("Next Game  (as of ") : QStringLiteral("Previous Game  (as of ")) +
                             c::usEnglish().toString(c::g_VarsitexDate.date(), QStringLiteral("M/d/yyyy")) +
                             QLatin1Char(')'));

    // The games before and after the moment the next game is searched from, as everywhere else.
    const QDateTime from = c::nextGameFromUtc();
    // Marks a row that has no team. It must differ from a null date, which on a team's row means
    // that no game was found and is shown as "Season complete".
    const QDateTime marker = noTeamMarker();

    // A game that cannot be read is the datafile's failure, which the frame says; only a row that cannot
    // be written is said here.
    bool writing = false;
    // One transaction spans the whole poll, so the list cannot end up with some rows from one mode
    // or moment and some from another.
    c::g_Workspace->beginTrans();
    try {
        std::optional<c::NextGameSearch> nextGames;
        // Built once for all rows and only in next mode; whether it is set is what picks the
        // branch inside the loop.
        if (next)
            nextGames.emplace(from);
        for (; !m_Poll.eof(); m_Poll.moveNext()) {
            // Opens the row for writing. It is closed by update() further down, or by
            // cancelUpdate() if something fails in between.
            m_Poll.edit();
            // These are reset for each row, so a team without a game gets a null date and not the
            // game of the team before it.
            QVariant et, utc, opponent = QString(), where = QString(), site = QString(), we, they;
            bool homecoming = false;
            if (m_Poll.isNull(QStringLiteral("ID"))) {
                et = marker;
                utc = marker;
            } else if (nextGames) {
                const c::NextGame game = nextGames->find(fieldText(m_Poll, "School"));
                if (game.found) {
                    et = game.et;
                    utc = game.utc;
                    opponent = game.opponent;
                    where = game.where;
                    site = game.site;
                    homecoming = game.homecoming;
                }
            } else {
                platform::db::QueryDef g = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_LAST_RESULT"));
                g.setParameter(QStringLiteral("VarsitexDate"), from);
                g.setParameter(QStringLiteral("WhichTeam"), fieldText(m_Poll, "School"));
                // Only the team's first game counts: read no further than it.
                Recordset game = g.openRecordset(RecordsetType::ForwardOnly);
                if (!game.eof()) {
                    et = game.value(QStringLiteral("Date & Time (ET)"));
                    utc = game.value(QStringLiteral("Date & Time (UTC)"));
                    // The full name is preferred; an opponent that has none is written by its
                    // abbreviated name.
                    opponent = game.isNull(QStringLiteral("Varsitex Full Name"))
                                   ? game.value(QStringLiteral("Abbreviated Opponent"))
                                   : game.value(QStringLiteral("Varsitex Full Name"));
                    where = game.value(QStringLiteral("Where"));
                    site = game.value(QStringLiteral("site"));
                    homecoming = game.value(QStringLiteral("Homecoming")).toBool();
                    we = game.value(QStringLiteral("we"));
                    they = game.value(QStringLiteral("they"));
                }
            }
            writing = true;
            m_Poll.setValue(QStringLiteral("Date (ET)"), et);
            m_Poll.setValue(QStringLiteral("Date (UTC)"), utc);
            m_Poll.setValue(QStringLiteral("Opponent"), opponent);
            m_Poll.setValue(QStringLiteral("Where"), where);
            m_Poll.setValue(QStringLiteral("site"), site);
            m_Poll.setValue(QStringLiteral("Homecoming"), homecoming);
            // In next mode the two scores are left as they stand, since the fill reads them only
            // in previous mode.
            if (!next) {
                m_Poll.setValue(QStringLiteral("we"), we);
                m_Poll.setValue(QStringLiteral("they"), they);
            }
            m_Poll.update();
            writing = false;
        }
        // The commit counts as writing too, so its failure is also told to the user.
        writing = true;
        c::g_Workspace->commitTrans();
    } catch (const DbError &e) {
        // One row that cannot be written leaves every row of the poll as it was, and the user is told.
        try {
            // Drops the row still open from edit(). This can itself fail, for instance when the
            // commit failed and no row is open, and that must not keep the rollback from running.
            m_Poll.cancelUpdate();
        } catch (const DbError &) {
        }
        c::g_Workspace->rollback();
        if (!writing)
            return false;
        platform::MessageBox::show(QStringLiteral("The game data of this poll could not be brought up to date; the "
                                                  "games shown are those last written.") +
                                       c::g_CrLf2 + e.description(),
                                   platform::MessageBox::Exclamation);
        return false;
    }
    return true;
}

void frmCurrentPolls::Fill_Current_Polls()
{
    const bool next = m_GameMode == 1;
    lsvMain->listItems().clear();
    const QString weekText =
        m_ShownWeek < 1 ? QStringLiteral("Preseason") : QStringLiteral("Week ") + QString::number(m_ShownWeek);
    lblPollWeek->setText(weekText);

    try {
        if (m_Poll.isOpen()) {
            QString clause = sortClause(lsvMain);
            // The sort clause takes its field names from kPollColumns, where this column is the
            // kick-off, so in previous mode the name is exchanged for the margin's.
            if (!next)
                clause.replace(QLatin1String("[Date & Time (UTC)]"), QLatin1String("[Spread]"));
            // In DAO a sort takes effect only in a recordset opened from this one, hence the
            // reopening. It also returns to the first row, as the update loop has left m_Poll at
            // its end.
            m_Poll.setSort(clause);
            m_Poll = m_Poll.openRecordset();
        }
    } catch (const DbError &) {
        // A poll that cannot be sorted is treated like one that is not there, and the list stays
        // empty.
        m_Poll = Recordset();
    }

    const int rows = m_Poll.isOpen() ? m_Poll.recordCount() : 0;
    // With 25 rows the title says "Top 25", with 26 or more "Top 25 Plus". Its bracket is left
    // open for the branches below to add their text and close.
    const QString title = cboPolls->currentText() + QStringLiteral(" Top 25") +
                          (rows >= 26 ? QStringLiteral(" Plus") : QString()) + QStringLiteral(" - (") + weekText +
                          QStringLiteral(" - ");
    if (rows == 1) {
        // A placeholder row: its school text says why there is no poll.
        m_Caption = title + fieldText(m_Poll, "School") + QLatin1Char(')');
        // The item's own text belongs to the zero-width first column; what the user sees are
        // sub-items 1 to 11.
        platform::ListItem item = lsvMain->listItems().add(QString(), QStringLiteral(" "));
        for (int k = 1; k <= 11; ++k)
            item.setSubItem(k, k == 2 ? fieldText(m_Poll, "School") : QStringLiteral(" "));
        // The same four fields as a real row's tag, with both IDs 0, so code that splits the tag
        // works here and finds no team.
        item.setTag(QStringLiteral("0|0|") +
                    c::easternTimeText(m_Poll.value(QStringLiteral("Date (ET)")).toDateTime()) +
                    QStringLiteral("|Dook"));
    } else if (rows > 1) {
        // The date is read from the first row, so the caption has to be built before the loop
        // moves on.
        m_Caption = title +
                    c::usEnglish().toString(m_Poll.value(QStringLiteral("Date")).toDateTime().date(),
                                            QStringLiteral("MMMM d, yyyy")) +
                    QLatin1Char(')');
        const QDate programDate = c::g_VarsitexDate.date();
        const QDate today = c::presentMoment().date();
        // The newest week and not m_ShownWeek, so stepping back through the weeks does not change
        // the ranks beside the opponents.
        const QString rankWeek = QString::number(currentPollWeek());
        // The opponents' ranks from the poll's week read once for the list.
        c::PollRanks ranks(m_PollCode, rankWeek);
        bool favoriteMarked = false;
        for (; !m_Poll.eof(); m_Poll.moveNext()) {
            const Recordset &rs = m_Poll;
            const int place = rs.value(QStringLiteral("Place")).toInt();
            platform::ListItem item = lsvMain->listItems().add(QString(), QStringLiteral(" "));
            item.setSubItem(1, fieldText(rs, "Place"));
            item.setSubItem(2, fieldText(rs, "School"));
            item.setSubItem(3, wholeNumber(rs.value(QStringLiteral("1st Place Votes"))));
            item.setSubItem(4, wholeNumber(rs.value(QStringLiteral("Points"))));
            item.setSubItem(5, rs.isNull(QStringLiteral("Previous Week")) ? QStringLiteral("-")
                                                                          : fieldText(rs, "Previous Week"));
            // The change alone is not enough: the movement of a newly ranked team depends on its
            // place and on how many teams were ranked last week.
            const MovementCell move = movementCell(rs.value(QStringLiteral("Change")), place, m_LastWeekRanked);
            item.setSubItem(6, move.text);
            platform::ListSubItems subs = item.listSubItems();
            // Without a valid colour the cell keeps the list's own text colour.
            if (move.colour.isValid())
                subs.item(6).setForeColor(move.colour);
            // The arrow goes into the "#" column, while the text of the movement stands in
            // "Change".
            subs.item(1).setReportIcon(move.icon);
            item.setSubItem(7, rs.isNull(QStringLiteral("OW")) ? QStringLiteral(" ") : fieldText(rs, "OW"));
            item.setSubItem(8, rs.isNull(QStringLiteral("OL")) ? QStringLiteral(" ") : fieldText(rs, "OL"));
            const QVariant pct = rs.value(QStringLiteral("O%"));
            const QString pctg = pct.isNull() ? QStringLiteral(" ") : c::thousandthsText(pct.toDouble());
            item.setSubItem(9, pctg);

            const QVariant et = rs.value(QStringLiteral("Date (ET)"));
            const QString opponent = fieldText(rs, "Opponent");
            QString dateCell = QStringLiteral(" ");
            QString dateTip;
            QString gameCell;
            if (next) {
                // Three cases: a real date shows the game, the marker of a row without a team
                // leaves the cells blank, and a null date means that no further game was found.
                if (!et.isNull() && !isNoTeamMarker(et)) {
                    const c::Kickoff kickoff =
                        c::Get_Kickoff(rs.value(QStringLiteral("Date (UTC)")).toDateTime(), et.toDateTime());
                    dateCell = nextGameDateText(kickoff.shown, programDate, today);
                    dateTip = nextGameTimeTip(kickoff, m_TimeZoneName);
                    QString rank;
                    if (c::g_ShowTeamRankings == 1) {
                        // A rank that cannot be read stays empty, and the opponent is shown
                        // without it.
                        try {
                            rank = ranks.of(opponent, QStringLiteral("Suffix_Brace_2_Space_Lead"));
                        } catch (const DbError &) {
                        }
                    }
                    gameCell = nextGameOpponentText(fieldText(rs, "Where"), opponent, c::g_HomeGamesInUpperCase == 1,
                                                    rank, rs.value(QStringLiteral("site")),
                                                    rs.value(QStringLiteral("Homecoming")).toBool());
                } else if (et.isNull()) {
                    // updateRowButtons compares the cell with this exact text to switch off the
                    // calendar export, so the two must change together.
                    gameCell = QStringLiteral("Season complete");
                }
            } else {
                const ResultCells result =
                    previousGameCells(rs.value(QStringLiteral("we")), rs.value(QStringLiteral("they")), opponent);
                dateCell = result.result;
                gameCell = result.opponent;
            }
            // A row without a percentage shows no game either. This comes after both modes and so
            // clears whatever they put in gameCell.
            if (pctg == QLatin1String(" "))
                gameCell = QStringLiteral(" ");
            item.setSubItem(10, dateCell);
            subs.item(10).setToolTipText(dateTip);
            item.setSubItem(11, gameCell);

            // Stays 0 when there is no opponent or the lookup fails, which still gives the tag a
            // number in its second field.
            int opponentId = 0;
            if (!opponent.isEmpty()) {
                try {
                    opponentId = c::Get_School_ID(opponent);
                } catch (const DbError &) {
                }
            }
            const int teamId = rs.value(QStringLiteral("ID")).toInt();
            // Team 12 against team 34 gives "12|34|", then the Eastern kick-off, another bar and
            // the opponent's name. The order is fixed: field 1 is the row's identity in the
            // constructor, and the calendar export reads the same tag.
            item.setTag(QString::number(teamId) + QLatin1Char('|') + QString::number(opponentId) + QLatin1Char('|') +
                        c::easternTimeText(et.toDateTime()) + QLatin1Char('|') + opponent);
            // The test for 0 keeps a row without a team from matching when no favorite is set, and
            // the flag stops the marking after the first match.
            if (!favoriteMarked && teamId != 0 && teamId == c::g_FavoriteTeamID) {
                c::Highlight_Favorite_Team(item);
                favoriteMarked = true;
            }
            c::Set_SubItem_ToolTip(this, lsvMain, subs.item(11));
        }
    } else {
        m_Caption = title + QLatin1Char(')');
    }
    platform::setWindowTitleText(this, m_Caption);

    c::Column_Width_Fill(this, lsvMain, 12, 25, 5400);
    // The Top 25 shows whole without scrolling.
    lsvMain->setMinimumHeight(std::max(platform::twipsToPixelsY(5600), frames::heightForRows(lsvMain, 25)));
    showSortArrow(lsvMain);
    // The same limits as in Time_Step, so a button is disabled where its step would beep.
    tbrTimeController[0]->buttons().item(QStringLiteral("bweek")).setEnabled(m_ShownWeek != 0);
    tbrTimeController[1]->buttons().item(QStringLiteral("fweek")).setEnabled(m_ShownWeek != currentPollWeek());
}

// A toolbar or button that does not exist is passed over, so callers need not check which buttons
// were added.
void frmCurrentPolls::setButton(const char *key, bool enabled)
{
    platform::ToolButton b = tbrExportCopy ? tbrExportCopy->buttons().item(QLatin1String(key)) : platform::ToolButton();
    if (!b.isNull())
        b.setEnabled(enabled);
}

void frmCurrentPolls::updateRowButtons()
{
    // A row can be chosen before the toolbar is built.
    if (!tbrExportCopy)
        return;
    const bool next = m_GameMode == 1;
    // Both IDs must be known; an opponent without one leaves 0 here and disables the head-to-head
    // matchup.
    const bool pair = c::g_MatchupTeamID != 0 && c::g_MatchupOpponentID != 0;
    // The Harris poll's short lists are placeholders, not teams.
    const bool fullPoll = m_PollCode != QLatin1String("Harris") || lsvMain->listItems().count() > 24;
    const platform::ListItem item = lsvMain->selectedItem();
    const bool seasonOver = !item.isNull() && item.subItem(11) == QLatin1String("Season complete");
    setButton("matchup", pair);
    // The export needs a coming game: next mode, a chosen row, a poll with real teams and a season
    // that is not over.
    setButton("vcalendar", next && fullPoll && !item.isNull() && !seasonOver);
    platform::ToolButton www = tbrExportCopy->buttons().item(QStringLiteral("www"));
    if (!www.isNull()) {
        const bool on = c::g_MatchupTeamID != 0 && fullPoll;
        www.setEnabled(on);
        // The drop-down and ownButtonClick read the team from this tag, so it has to follow the
        // chosen row.
        if (on)
            www.setTag(QString::number(c::g_MatchupTeamID));
    }
    // Looked up only in previous mode; a failed lookup leaves the button disabled.
    bool box = false;
    if (!next) {
        try {
            box = c::Has_Box_Score();
        } catch (const DbError &) {
        }
    }
    setButton("boxscore", box);
}

void frmCurrentPolls::listDblClick()
{
    // Takes the row as the selected game first, because the box score and the matchup below work
    // from the global matchup IDs.
    selectGameRow(lsvMain);
    if (lsvMain->selectedItem().isNull())
        return;
    if (m_GameMode == 0) {
        showLastBoxScore();
        return;
    }
    // The button's state, set by updateRowButtons, decides here as well, so a double-click opens
    // the matchup just when the button would.
    const platform::ToolButton b = tbrExportCopy->buttons().item(QStringLiteral("matchup"));
    if (!b.isNull() && b.enabled())
        c::Show_Matchup();
    else
        platform::MessageBox::show(QStringLiteral("Head-to-Head Matchup feature is only available for games between "
                                                  "two NCAA Division I FBS teams."),
                                   platform::MessageBox::Information);
}

void frmCurrentPolls::showLastBoxScore()
{
    // No result and a failed read both fall through to the message at the end; success returns
    // before it.
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_LAST_RESULT"));
        q.setParameter(QStringLiteral("VarsitexDate"), c::Display_Time_To_UTC(c::g_VarsitexDate, 0));
        q.setParameter(QStringLiteral("WhichTeam"), c::Get_School_Name(c::g_MatchupTeamID));
        Recordset rs = q.openRecordset(RecordsetType::ForwardOnly);
        if (!rs.eof()) {
            // Set before the box score is opened, which takes no arguments and so depends on the
            // globals.
            c::g_MatchupGameDate = c::easternTimeText(rs.value(QStringLiteral("Date & Time (ET)")).toDateTime());
            c::Show_Box_Score();
            return;
        }
    } catch (const DbError &) {
    }
    platform::MessageBox::show(
        QStringLiteral("No box score is available for this game at this time.") + c::g_CrLf2 +
            QStringLiteral("If you have not updated your Weekly Statistics Datafile recently, do so and try viewing "
                           "this box score again.") +
            c::g_CrLf2 +
            QStringLiteral("NOTE: Your current Datafile date is shown in lower right-hand corner of the main screen."),
        platform::MessageBox::Information);
}

void frmCurrentPolls::exportNextGame()
{
    const platform::ListItem item = lsvMain->selectedItem();
    // The game comes from the row's tag and not from the recordset, which stands at its end after
    // a fill.
    if (!item.isNull())
        output::exportOneGame(output::tagCalendarGame(item.tag()));
}

void frmCurrentPolls::ownButtonClick(const QString &key)
{
    if (key == QLatin1String("vcalendar")) {
        exportNextGame();
    } else if (key == QLatin1String("www")) {
        const platform::ToolButton b = tbrExportCopy->buttons().item(key);
        // A button that has not been given a team has an empty tag, which converts to 0 and opens
        // nothing.
        if (!b.isNull() && b.tag().toInt() > 0)
            output::openTeamWebLink(b.tag().toInt());
    }
}

void frmCurrentPolls::Save_Settings()
{
    // The values are those of m_GameMode, and Load_Window reads them back at the next opening.
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("PollsLastGame"),
                     optGame[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
}

bool frmCurrentPolls::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        // The tooltips name the current poll and team, so they are written when the pointer enters
        // the toolbar and not at each change of selection.
        if (watched == tbrExportCopy && event->type() == QEvent::Enter) {
            // A disabled link is left alone and keeps the empty tooltip that cboPolls_Click gave
            // it.
            if (frames::WebLinkToolbar *link = tbrURL.value(0);
                link && link->buttons().item(QStringLiteral("www")).enabled())
                link->buttons()
                    .item(QStringLiteral("www"))
                    .setToolTipText(cboPolls->currentText() + QStringLiteral(" Poll WebLink"));
            // The key "www" is used on both toolbars; this one is the chosen team's link, not the
            // poll's.
            tbrExportCopy->buttons()
                .item(QStringLiteral("www"))
                .setToolTipText(output::teamWebLinkToolTip(QStringLiteral("Team WebLink")));
        }
        return ListWindow::eventFilter(watched, event);
    });
}

} // namespace vtx::polls
