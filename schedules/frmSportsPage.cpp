#include "schedules/frmSportsPage.h"

#include "schedules/SportsPageText.h"

#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/GameCells.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/ListTags.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/MainWindowServices.h"
#include "core/NextGame.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "output/GameLinks.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vtx::schedules {

namespace c = core;
namespace db = platform::db;
using platform::MousePointer;
using platform::setMousePointer;

namespace {

using namespace frames::align;

// Nothing sorts: the rows keep the standings order of the fill.
const frames::Columns kColumns = {
    {"Team", 2500, L}, {"CW", 540, R},   {"CL", 540, R},        {"C%", 700, R},
    {"OW", 540, R},    {"OL", 540, R},   {"O%", 700, R},        {"Date", 700, L},
    {"Next Game", 3550, L}, {"Result", 850, L}, {"Opponent", 2650, L}, {"Score", 800, R},
};
constexpr int kListTwips = 6960;

// The columns each team-data choice shows (1-based).
const QList<int> kViewColumns[3] = {{1, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7}, {1, 8, 9}};

const QString kNoGames = QStringLiteral("No games yet played");
const QString kSeasonComplete = QStringLiteral("Season complete");

// Conference blocks in two columns per pane; a conference with divisions shows its two division lists.
const QList<QList<int>> kPaneBlocks[2] = {{{10, 30, 50}, {20, 40, 60}}, {{70, 90, 110}, {80, 100, 120}}};
bool hasDivisions(int conference)
{
    return conference == 10 || conference == 30 || conference == 50 || conference == 60 || conference == 90;
}

QString field(const db::Recordset &rs, const char *name)
{
    return rs.value(QLatin1String(name)).toString();
}

} // namespace

frmSportsPage::frmSportsPage() : ListWindow(QStringLiteral("frmSportsPage"), ListWindow::Kind::OwnToolbars)
{
    m_IconID = 208;
    m_CloseBoxSound = true;
}

QWidget *frmSportsPage::buildPane(const QList<QList<int>> &columns)
{
    auto *inner = new QWidget;
    auto *row = new QHBoxLayout(inner);
    row->setContentsMargins(4, 4, 4, 4);
    for (const QList<int> &blocks : columns) {
        auto *col = new QVBoxLayout;
        col->setSpacing(2);
        for (int conference : blocks) {
            auto *header = new QWidget(inner);
            header->setAutoFillBackground(true);
            QPalette pal = header->palette();
            pal.setColor(QPalette::Window, Qt::black);
            pal.setColor(QPalette::WindowText, Qt::white);
            header->setPalette(pal);
            auto *h = new QHBoxLayout(header);
            h->setContentsMargins(2, 1, 2, 1);
            auto *icon = new QLabel(header);
            icon->setObjectName(QStringLiteral("picConference%1").arg(conference));
            // The conference's name from the datafile: cut short in the band its lists give it.
            auto *label = new platform::PlainLabel(header);
            label->setObjectName(QStringLiteral("lblConference%1").arg(conference));
            label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            h->addWidget(icon);
            h->addWidget(label, 1);
            for (QLabel *l : {icon, static_cast<QLabel *>(label)})
                l->installEventFilter(this);
            picConference.insert(conference, icon);
            lblConference.insert(conference, label);
            col->addSpacing(4);
            col->addWidget(header);
            const QList<int> ids = hasDivisions(conference) ? QList<int>{conference + 1, conference + 2}
                                                            : QList<int>{conference};
            for (int id : ids) {
                platform::ListView *list =
                    addList(QStringLiteral("lsvMain%1").arg(id), kColumns, -1, [] {}, frames::TeamIcons::None,
                            QStringLiteral("Flat"));
                // A row is its team, whichever games the page's date shows beside it.
                setRowKeyFields(list, {QStringLiteral("ID")});
                list->setParent(inner);
                list->setFixedWidth(platform::twipsToPixelsX(kListTwips));
                list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                list->installEventFilter(this);
                // Its chosen row shows once the tools act on it.
                list->setSelectionShown(false);
                followChosenRow(list, [this, list](const platform::ListItem &) { rowChosen(list); });
                connect(list, &platform::ListView::dblClick, this, [this, list] { doubleClickAction(list); });
                // Enter acts as a double-click when it is let go, in the list where it was pressed.
                connect(list, &platform::ListView::keyUp, this, [this, list](int key, Qt::KeyboardModifiers) {
                    if (key == Qt::Key_Return || key == Qt::Key_Enter)
                        doubleClickAction(list);
                });
                lsvMain.insert(id, list);
                m_ListOrder << id;
                col->addWidget(list);
            }
        }
        col->addStretch(1);
        row->addLayout(col);
    }
    auto *scroll = new QScrollArea;
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

void frmSportsPage::Load_Window()
{
    m_Zone = c::Get_Time_Zone_Name(-1, -1, 0);
    m_SavedTeam = c::g_CurrentTeamID;
    m_PageDate = c::g_VarsitexDate.date();

    auto *main = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *conferences = new QGroupBox(QStringLiteral("Conferences"), this);
    auto *cl = new QHBoxLayout(conferences);
    const char *const viewText[2][2] = {{"&A to Mn", "Show Conferences A to Mn"},
                                        {"&Mo to Z", "Show Conferences Mo to Z and I-A Independents"}};
    for (int i = 0; i < 2; ++i) {
        optView[size_t(i)] = new QRadioButton(QString::fromLatin1(viewText[i][0]), conferences);
        optView[size_t(i)]->setToolTip(QString::fromLatin1(viewText[i][1]));
        cl->addWidget(optView[size_t(i)]);
    }
    auto *data = new QGroupBox(QStringLiteral("Team data"), this);
    auto *dl = new QHBoxLayout(data);
    const char *const dataText[3][2] = {{"&Last game", "Show Last Game Played"},
                                        {"&Records", "Show Current Records"},
                                        {"&Next game", "Show Next Game Scheduled"}};
    for (int i = 0; i < 3; ++i) {
        optDisplay[size_t(i)] = new QRadioButton(QString::fromLatin1(dataText[i][0]), data);
        optDisplay[size_t(i)]->setToolTip(QString::fromLatin1(dataText[i][1]));
        dl->addWidget(optDisplay[size_t(i)]);
    }
    auto *tools = new QGroupBox(QStringLiteral("Team tools"), this);
    auto *tl = new QHBoxLayout(tools);
    for (int t = 0; t < 2; ++t) {
        auto *bar = new platform::ToolBar(tools);
        bar->setObjectName(QStringLiteral("tbrURL%1").arg(t));
        tbrTeam[size_t(t)] = bar;
        tl->addWidget(bar);
        connect(bar, &platform::ToolBar::buttonClick, this, [this](platform::ToolButton b) {
            c::Play_Sound(9);
            teamButtonClick(b.key());
        });
    }
    addToolbarButton(tbrTeam[0], QStringLiteral("boxscore"), 34, QStringLiteral("Box Score"));
    addToolbarSeparator(tbrTeam[0]);
    addToolbarButton(tbrTeam[0], QStringLiteral("properties"), 3, QStringLiteral("Team Properties"));
    addToolbarSeparator(tbrTeam[0]);
    addToolbarButton(tbrTeam[0], QStringLiteral("head-to-head"), 36, QStringLiteral("Head-to-Head Matchup"));
    addToolbarButton(tbrTeam[1], QStringLiteral("vcalendar"), 55, QStringLiteral("Export and Open Game as vCalendar"));
    addToolbarSeparator(tbrTeam[1]);
    platform::ToolButton url =
        tbrTeam[1]->buttons().add(QStringLiteral("url"), QString(), platform::ButtonStyle::DropDown, 11);
    url.setToolTipText(output::teamWebLinkToolTip(QStringLiteral("Team WebLink")));
    tbrTeam[1]->installEventFilter(this);
    connect(tbrTeam[1], &platform::ToolBar::buttonDropDown, this, [this](platform::ToolButton button) {
        const int team = chosenTeam();
        if (team == 0)
            return;
        c::g_WebLinksTeamID = team;
        QWidget *w = tbrTeam[1]->widgetForAction(button.action());
        output::showTeamWebLinksPopup(w ? w->mapToGlobal(w->rect().bottomLeft()) : QCursor::pos());
    });
    tbrTools = new platform::ToolBar(this);
    tbrTools->setObjectName(QStringLiteral("tbrTools"));
    addToolbarButton(tbrTools, QStringLiteral("print"), 4, QStringLiteral("Print (Select Conference to Enable)"));
    addToolbarButton(tbrTools, QStringLiteral("printpreview"), 45,
                     QStringLiteral("Print Preview (Select Conference to Enable)"));
    addToolbarSeparator(tbrTools);
    addWallpaperButton(tbrTools);
    tbrTools->installEventFilter(this);
    connect(tbrTools, &platform::ToolBar::buttonClick, this,
            [this](platform::ToolButton b) { toolbarButtonClick(tbrTools, b.key()); });
    for (const char *key : {"boxscore", "properties", "head-to-head", "vcalendar", "url", "print", "printpreview"})
        setButton(key, false);
    top->addWidget(conferences);
    top->addWidget(data);
    top->addWidget(tools);
    top->addWidget(tbrTools);
    top->addStretch(1);
    // The toolbars show their pictures only; they never widen the page.
    for (platform::ToolBar *bar : {tbrTeam[0], tbrTeam[1], tbrTools}) {
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setMaximumWidth(platform::twipsToPixelsX(2400));
    }
    main->addLayout(top);

    picPane = new QStackedWidget(this);
    picPane->setObjectName(QStringLiteral("picPane"));
    // Each pane's lists are made when the pane is first shown.
    for (int p = 0; p < 2; ++p) {
        auto *page = new QWidget;
        (new QVBoxLayout(page))->setContentsMargins(0, 0, 0, 0);
        picPane->addWidget(page);
    }
    picPane->setFixedSize(platform::twipsToPixelsX(2 * kListTwips) + 40, platform::twipsToPixelsY(7300));
    main->addWidget(picPane);

    lblReminder[0] = new QLabel(QStringLiteral("Future game dates and times are shown in ") + m_Zone +
                                    QStringLiteral(" and are subject to change."),
                                this);
    lblReminder[1] = new QLabel(
        QStringLiteral("TIP:  Double click on any team name (or use the toolbar above) to bring up more detailed "
                       "information for that team.  The screen then shown is dependent upon the team data type "
                       "chosen above."),
        this);
    lblReminder[1]->setWordWrap(true);
    // The notes wrap within the page's width.
    for (QLabel *l : lblReminder)
        l->setFixedWidth(picPane->width());
    main->addWidget(lblReminder[0]);
    main->addWidget(lblReminder[1]);

    auto *bottom = new QHBoxLayout;
    lblDate = new QLabel(this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblDate->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblDate->setAlignment(Qt::AlignCenter);
    lblDate->setMinimumWidth(platform::twipsToPixelsX(2000));
    lblDate->setToolTip(QStringLiteral("Schedule Date  (Double-Click to Reset to Current Varsitex Date)"));
    lblDate->installEventFilter(this);
    tbrTimeController =
        addTimeController(this, {QStringLiteral("bmonth"), QStringLiteral("bweek"), QStringLiteral("bday")},
                          {QStringLiteral("fday"), QStringLiteral("fweek"), QStringLiteral("fmonth")});
    bottom->addWidget(tbrTimeController[0]);
    bottom->addWidget(lblDate);
    bottom->addWidget(tbrTimeController[1]);
    bottom->addStretch(1);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setToolTip(QStringLiteral("Close Window"));
    platform::connectHandler(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
    bottom->addWidget(cmdClose);
    main->addLayout(bottom);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (int i = 0; i < 2; ++i)
        platform::connectHandler(optView[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            if (m_Ready == 1)
                c::Play_Sound(5);
            refillKeepingRows([this, i] { showPane(i); });
        });
    for (int i = 0; i < 3; ++i)
        platform::connectHandler(optDisplay[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                setDisplay(i);
        });
    c::Show_Progress(20);
}

void frmSportsPage::Fill_Lists()
{
    const int view = c::settingNumber(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("SportsPageView")));
    const int data = c::settingNumber(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("SportsPageData")));
    showPane(view == 1 ? 1 : 0);
    optView[view == 1 ? 1 : 0]->setChecked(true);
    Fill_Page();
    const int d = data >= 0 && data <= 2 ? data : 1;
    if (optDisplay[size_t(d)]->isChecked())
        setDisplay(d);
    else
        optDisplay[size_t(d)]->setChecked(true);
}

void frmSportsPage::showPane(int pane)
{
    QWidget *page = picPane->widget(pane);
    if (page && page->layout()->isEmpty()) {
        const int before = int(m_ListOrder.size());
        page->layout()->addWidget(buildPane(kPaneBlocks[pane]));
        for (int i = before; i < m_ListOrder.size(); ++i) {
            platform::ListView *list = lsvMain.value(m_ListOrder.at(i));
            initList(list);
            c::Flatten_Column_Headers(list);
            showDisplayColumns(list);
        }
        // A pane made after the page was filled takes the page's date too; the other pane keeps its rows.
        if (m_Filled) {
            picPane->setCurrentIndex(pane);
            Fill_Page(m_ListOrder.mid(before));
        }
    }
    picPane->setCurrentIndex(pane);
    // The chosen row goes out of sight with its pane, and the tools with it.
    if (const platform::ListView *list = lsvMain.value(m_FocusedList);
        list && !picPane->currentWidget()->isAncestorOf(list))
        leaveLists();
}

void frmSportsPage::showDisplayColumns(platform::ListView *list)
{
    auto headers = list->columnHeaders();
    for (int k = 1; k <= int(kColumns.size()); ++k)
        headers.item(k).setWidth(kViewColumns[m_Display].contains(k) ? kColumns[size_t(k - 1)].width : 0);
}

void frmSportsPage::setDisplay(int view)
{
    if (m_Ready == 1)
        c::Play_Sound(5);
    m_Display = view;
    for (platform::ListView *list : std::as_const(lsvMain)) {
        list->hide();
        showDisplayColumns(list);
        list->show();
    }
    // The tools of the chosen row follow the data the lists now show.
    if (platform::ListView *list = lsvMain.value(m_FocusedList))
        updateButtons(list);
}

void frmSportsPage::fitHeights()
{
    // The lists share their font and columns, so one list of the shown pane measures the header and the
    // rows for all; a list of the other pane is not set up before it is shown.
    const QWidget *shown = picPane->currentWidget();
    platform::ListView *headed = nullptr, *rowed = nullptr;
    for (int id : std::as_const(m_ListOrder)) {
        platform::ListView *list = lsvMain.value(id);
        const bool inShownPane = shown && shown->isAncestorOf(list);
        if (!headed && inShownPane)
            headed = list;
        if (list->listItems().count() > 0 && (!rowed || (inShownPane && !shown->isAncestorOf(rowed))))
            rowed = list;
    }
    if (!headed)
        headed = rowed ? rowed : lsvMain.value(m_ListOrder.value(0));
    if (!headed)
        return;
    const int header = headed->header()->sizeHint().height();
    int row = 16;
    if (rowed) {
        // The measured list meets its model and its waiting rows first.
        rowed->header();
        rowed->flush();
        row = rowed->sizeHintForRow(0);
    }
    for (platform::ListView *list : std::as_const(lsvMain)) {
        const int rows = list->listItems().count();
        list->setFixedHeight(header + std::max(rows, 1) * (rows > 0 ? row : 16) + 2 * list->frameWidth() + 2);
    }
}

void frmSportsPage::Fill_Page(const QList<int> &only)
{
    const bool firstFill = !m_Filled;
    for (auto it = lsvMain.cbegin(); it != lsvMain.cend(); ++it) {
        if (!only.isEmpty() && !only.contains(it.key()))
            continue;
        it.value()->listItems().clear();
        it.value()->setTag(QString());
    }
    QPalette pal = lblDate->palette();
    pal.setColor(QPalette::WindowText,
                 m_PageDate != c::presentMoment().date() ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    lblDate->setPalette(pal);
    c::PollRanks ranks; // the poll week read once for the page
    try {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_CONFERENCES_TREEVIEW"));
        db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset);
        const int total = std::max(1, rs.recordCount());
        for (int n = 0; !rs.eof(); rs.moveNext(), ++n) {
            const int g = rs.value(QStringLiteral("ID")).toInt();
            if (g < 10)
                continue;
            if (firstFill)
                c::Show_Progress(20 + qRound(0.7 * 100.0 * n / total));
            if (g % 10 == 0 && lblConference.contains(g)) {
                const QPixmap icon =
                    c::mainImageLists().imlToolbarIcons.picture(rs.value(QStringLiteral("Icon Number")).toInt() + 18);
                picConference[g]->setPixmap(icon);
                QString text = QLatin1Char(' ') + field(rs, "Medium Name");
                if (!rs.isNull(QStringLiteral("Division Text")))
                    text += QStringLiteral("  (") + field(rs, "Division Text") +
                            QLatin1Char(')');
                platform::setLineText(lblConference[g], text);
                const QString tip = QStringLiteral("Double-Click to Jump to ") + field(rs, "Medium Name");
                lblConference[g]->setToolTip(tip);
                picConference[g]->setToolTip(tip);
            }
            platform::ListView *list = lsvMain.value(g);
            if (list && (only.isEmpty() || only.contains(g))) {
                fillGroup(g, list, firstFill, ranks);
                if (list->listItems().count() > 0)
                    list->setTag(field(rs, "MN"));
            }
        }
    } catch (const db::DbError &) {
        // The lists show what could be filled.
    }
    fitHeights();
    const QString page = c::usEnglish().toString(m_PageDate, QStringLiteral("MMMM d, yyyy"));
    m_Caption = QStringLiteral("Sports Page for ") + c::g_DatafileDate + QStringLiteral("   (Schedules Based on Date of ") +
                page + QLatin1Char(')');
    platform::setWindowTitleText(this, m_Caption);
    lblDate->setText(page);
    m_Filled = true;
}

void frmSportsPage::fillGroup(int group, platform::ListView *list, bool firstFill, c::PollRanks &ranks)
{
    const QDateTime from = c::scheduleDayStartUtc(m_PageDate);
    const QDate programDate = c::g_VarsitexDate.date();
    const QDate today = c::presentMoment().date();
    db::QueryDef records = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_SPORTS_PAGE_RECORDS"));
    records.setParameter(QStringLiteral("BottomID"), group);
    records.setParameter(QStringLiteral("TopID"), group);
    c::NextGameSearch next(from);
    db::QueryDef last = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_LAST_RESULT"));
    bool favoriteMarked = false;
    for (db::Recordset rs = records.openRecordset(db::RecordsetType::ForwardOnly); !rs.eof(); rs.moveNext()) {
        const QString team = field(rs, "Team");
        const QString id = field(rs, "ID");
        const QString rank = c::g_ShowTeamRankings == 1 ? ranks.shown(team, QStringLiteral("Suffix_Brace_2_Space_Lead"))
                                                        : QString();
        platform::ListItem item = list->listItems().add(recordKey(list, rs), team + rank);
        auto subs = item.listSubItems();
        subs.add(field(rs, "cw"));
        subs.add(field(rs, "cl"));
        subs.add(c::thousandthsText(rs.value(QStringLiteral("C%")).toDouble()));
        subs.add(field(rs, "OW"));
        subs.add(field(rs, "OL"));
        subs.add(c::thousandthsText(rs.value(QStringLiteral("O%")).toDouble()));

        // The next game from the page date's 5:00 AM on.
        const c::NextGame n = next.find(team);
        if (n.found) {
            const c::Kickoff kickoff = c::Get_Kickoff(n.utc, n.et);
            const QDateTime &shown = kickoff.shown;
            const bool home = n.where == QLatin1String("H");
            const QString prefix = n.where == QLatin1String("A")   ? QStringLiteral("@ ")
                                   : n.where == QLatin1String("N") ? QStringLiteral("vs. ")
                                                                   : QString();
            QString note = n.site.isNull() ? QString() : QStringLiteral("  [") + n.site.toString() + QLatin1Char(']');
            if (n.homecoming)
                note += QStringLiteral("  [Homecoming]");
            QString name = n.opponent;
            if (home && c::g_HomeGamesInUpperCase == 1)
                name = name.toUpper();
            const QString text = prefix + name +
                                 (c::g_ShowTeamRankings == 1
                                      ? ranks.shown(name, QStringLiteral("Suffix_Brace_2_Space_Lead"))
                                      : note);
            subs.add(sportsPageDateText(shown.date(), programDate, today), QString(), 0,
                     kickoff.tba ? QStringLiteral("Game Time TBA")
                                         : c::usEnglish().toString(shown.time(), QStringLiteral("h:mm AP")) +
                                               QStringLiteral("  (") + m_Zone + QLatin1Char(')'));
            platform::ListSubItem nextCell = subs.add(text);
            c::Set_SubItem_ToolTip(this, list, nextCell);
            // The opponent as the schedule names it, by which its calendar finds the game: the short name
            // shown for a team outside Division I-A is another text.
            item.setTag(id + QLatin1Char('|') + QString::number(n.opponentId) + QLatin1Char('|') +
                        c::easternTimeText(n.et) + QLatin1Char('|') + n.scheduleOpponent);
        } else {
            subs.add(QStringLiteral(" "));
            subs.add(kSeasonComplete);
            item.setTag(id + QStringLiteral("|||"));
        }

        // The last game before the same moment; the row keeps it for its box score.
        last.setParameter(QStringLiteral("VarsitexDate"), from);
        last.setParameter(QStringLiteral("WhichTeam"), team);
        db::Recordset l = last.openRecordset(db::RecordsetType::ForwardOnly);
        if (!l.eof()) {
            const int we = l.value(QStringLiteral("we")).toInt(), they = l.value(QStringLiteral("they")).toInt();
            platform::ListSubItem result = subs.add(lastGameResult(we, they));
            result.setTag(c::easternTimeText(l.value(QStringLiteral("Date & Time (ET)")).toDateTime()));
            subs.add(field(l, "Abbreviated Opponent"));
            const QDateTime shown = c::Get_Display_Time(l.value(QStringLiteral("Date & Time (UTC)")).toDateTime(),
                                                        l.value(QStringLiteral("Date & Time (ET)")).toDateTime());
            subs.add(lastGameScore(we, they), QString(), 0,
                     c::usEnglish().toString(shown.date(), QStringLiteral("M/d/yyyy")));
        } else {
            subs.add(QStringLiteral(" "));
            subs.add(kNoGames);
            subs.add(QStringLiteral(" "));
        }
        if (!favoriteMarked && c::g_FavoriteTeamID != 0 && id.toInt() == c::g_FavoriteTeamID) {
            favoriteMarked = true;
            c::Highlight_Favorite_Team(item);
            if (firstFill)
                c::g_CurrentTeamID = c::g_FavoriteTeamID;
        }
    }
}

void frmSportsPage::setButton(const char *key, bool enabled)
{
    for (platform::ToolBar *bar : {tbrTeam[0], tbrTeam[1], tbrTools}) {
        platform::ToolButton b = bar ? bar->buttons().item(QLatin1String(key)) : platform::ToolButton();
        if (!b.isNull())
            b.setEnabled(enabled);
    }
}

int frmSportsPage::chosenTeam() const
{
    const platform::ListView *list = lsvMain.value(m_FocusedList);
    const platform::ListItem item = list ? list->selectedItem() : platform::ListItem();
    return item.isNull() ? 0 : c::Get_Tag_Field(item.tag(), 1).toInt();
}

void frmSportsPage::updateButtons(platform::ListView *list)
{
    const platform::ListItem item = list->selectedItem();
    for (const char *key : {"print", "printpreview"})
        setButton(key, true);
    // A list with no row chosen: the team tools have no team to act on.
    if (item.isNull()) {
        for (const char *key : {"url", "boxscore", "properties", "head-to-head", "vcalendar"})
            setButton(key, false);
        return;
    }
    c::g_CurrentTeamID = c::Get_Tag_Field(item.tag(), 1).toInt();
    const int opponent = c::Get_Tag_Field(item.tag(), 2).toInt();
    for (const char *key : {"url", "properties"})
        setButton(key, true);
    setButton("boxscore", m_Display == 0 && item.subItem(10) != kNoGames);
    const bool hasNext = item.subItem(8) != kSeasonComplete;
    setButton("vcalendar", m_Display == 2 && hasNext);
    setButton("head-to-head", m_Display == 2 && hasNext && c::g_CurrentTeamID != 0 && opponent != 0);
}

void frmSportsPage::rowChosen(platform::ListView *list)
{
    // The team tools act on the focused list's chosen row; a refill that leaves none takes them away.
    if (m_FocusedList == 0 || lsvMain.value(m_FocusedList) != list)
        return;
    updateButtons(list);
}

void frmSportsPage::focusList(platform::ListView *list)
{
    m_FocusedList = lsvMain.key(list, 0);
    // One row shows highlighted, the one the tools act on; the other lists keep theirs unseen.
    for (platform::ListView *other : std::as_const(lsvMain))
        other->setSelectionShown(other == list);
    updateButtons(list);
}

void frmSportsPage::leaveLists()
{
    // No row of a list out of sight is the tools' own, nor shown highlighted when it comes back.
    if (platform::ListView *list = lsvMain.value(m_FocusedList))
        list->setSelectionShown(false);
    m_FocusedList = 0;
    for (const char *key : {"url", "boxscore", "properties", "head-to-head", "vcalendar", "print", "printpreview"})
        setButton(key, false);
    tbrTools->buttons().item(QStringLiteral("print")).setToolTipText(QStringLiteral("Print (Select Conference to Enable)"));
    tbrTools->buttons()
        .item(QStringLiteral("printpreview"))
        .setToolTipText(QStringLiteral("Print Preview (Select Conference to Enable)"));
}

void frmSportsPage::doubleClickAction(platform::ListView *list, bool withProperties)
{
    if (!list)
        return;
    const platform::ListItem item = list->selectedItem();
    if (item.isNull())
        return;
    const int savedProperties = c::g_PropertiesTeamID, savedTeam = c::g_MatchupTeamID,
              savedOpponent = c::g_MatchupOpponentID;
    const QString savedDate = c::g_MatchupGameDate;
    const QString tag = item.tag();
    const int teamId = c::Get_Tag_Field(tag, 1).toInt();
    c::g_CurrentTeamID = teamId;
    c::g_PropertiesTeamID = teamId;
    c::g_MatchupTeamID = teamId;
    c::g_MatchupOpponentID = c::Get_Tag_Field(tag, 2).toInt();
    c::g_MatchupGameDate = c::Get_Tag_Field(tag, 3);
    if (m_Display == 0) {
        const bool played = item.subItem(10) != kNoGames;
        setButton("boxscore", played);
        if (withProperties || !played) {
            c::Show_Team_Properties();
        } else {
            // The row's own last game, as the row shows it.
            c::g_MatchupGameDate = item.listSubItems().item(9).tag();
            c::Show_Box_Score();
        }
    } else if (m_Display == 1) {
        setButton("vcalendar", false);
        setButton("boxscore", false);
        c::Show_Team_Properties();
    } else {
        const bool hasNext = item.subItem(8) != kSeasonComplete;
        setButton("vcalendar", hasNext);
        if (withProperties) {
            c::Show_Team_Properties();
        } else if (hasNext && teamId != 0 && c::g_MatchupOpponentID != 0) {
            setButton("head-to-head", true);
            c::Show_Matchup();
        } else if (hasNext) {
            setButton("head-to-head", false);
            c::showMatchupsOnlyForFbsMessage();
        } else {
            setButton("head-to-head", false);
            c::Show_Team_Properties();
        }
    }
    c::g_PropertiesTeamID = savedProperties;
    c::g_MatchupTeamID = savedTeam;
    c::g_MatchupOpponentID = savedOpponent;
    c::g_MatchupGameDate = savedDate;
}

void frmSportsPage::teamButtonClick(const QString &key)
{
    platform::ListView *list = lsvMain.value(m_FocusedList);
    if (key == QLatin1String("url")) {
        const int team = chosenTeam();
        if (team == 0) {
            QApplication::beep();
            return;
        }
        c::g_WebLinksTeamID = team;
        output::openTeamWebLink(team);
    } else if (key == QLatin1String("properties")) {
        doubleClickAction(list, true);
    } else if (key == QLatin1String("boxscore") || key == QLatin1String("head-to-head")) {
        doubleClickAction(list);
    } else if (key == QLatin1String("vcalendar") && list) {
        const platform::ListItem item = list->selectedItem();
        if (item.isNull())
            return;
        QString team = item.text();
        if (const int at = team.indexOf(QStringLiteral("  [#")); at >= 0)
            team.truncate(at);
        output::exportOneGame({team, c::Get_Tag_Field(item.tag(), 4), c::Get_Tag_Field(item.tag(), 3)});
    }
}

bool frmSportsPage::Time_Step(const QString &key)
{
    c::Play_Sound(9);
    m_PageDate = c::stepStartDate(m_PageDate, key);
    return true;
}

void frmSportsPage::Time_Refill()
{
    c::Play_Sound(3);
    Fill_Page();
    c::Play_Sound(4);
}

void frmSportsPage::lblDate_DblClick()
{
    setMousePointer(MousePointer::Hourglass);
    m_PageDate = c::g_VarsitexDate.date();
    c::Play_Sound(3);
    refillKeepingRows([this] { Fill_Page(); });
    c::Play_Sound(4);
    setMousePointer(MousePointer::Default);
}

void frmSportsPage::jumpToConference(int id)
{
    setMousePointer(MousePointer::Hourglass);
    c::g_CurrentConferenceID = id;
    c::mainWindow().Fill_Records(0);
    setMousePointer(MousePointer::Default);
    done(QDialog::Accepted);
}

QWidget *frmSportsPage::exportTarget(platform::ToolBar *toolbar) const
{
    Q_UNUSED(toolbar);
    return lsvMain.value(m_FocusedList);
}

QString frmSportsPage::documentTitle() const
{
    return printTitle();
}

QString frmSportsPage::printTitle() const
{
    const platform::ListView *list = lsvMain.value(m_FocusedList);
    const QString name = list ? list->tag() : QString();
    if (m_Display == 2)
        return name + QStringLiteral(" Schedule\n(as of ") +
               c::usEnglish().toString(m_PageDate, QStringLiteral("MMMM d, yyyy")) + QLatin1Char(')');
    return name + (m_Display == 0 ? QStringLiteral(" Results") : QStringLiteral(" Standings"));
}

void frmSportsPage::captureWallpaper(QWidget *target)
{
    Q_UNUSED(target);
    ToolbarOwner::captureWallpaper(this);
}

void frmSportsPage::Save_Settings()
{
    c::g_CurrentTeamID = m_SavedTeam;
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("SportsPageView"), optView[1]->isChecked() ? "1" : "0");
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("SportsPageData"), QString::number(m_Display));
}

void frmSportsPage::Clear_Module_Variables()
{
    c::g_CurrentTeamID = m_SavedTeam;
}

bool frmSportsPage::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (watched == lblDate && event->type() == QEvent::MouseButtonDblClick) {
            lblDate_DblClick();
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            for (auto it = lblConference.cbegin(); it != lblConference.cend(); ++it)
                if (watched == it.value() || watched == picConference.value(it.key())) {
                    jumpToConference(it.key());
                    return true;
                }
        }
        if (watched == tbrTeam[1] && event->type() == QEvent::Enter)
            tbrTeam[1]
                ->buttons()
                .item(QStringLiteral("url"))
                .setToolTipText(output::teamWebLinkToolTip(QStringLiteral("Team WebLink")));
        if (watched == tbrTools && event->type() == QEvent::Enter) {
            const platform::ListView *list = lsvMain.value(m_FocusedList);
            // The conference as the datafile names it: a tip doubles each ampersand, as a caption does.
            const QString conference = list ? c::Escape_Ampersands(list->tag()) : QString();
            tbrTools->buttons()
                .item(QStringLiteral("print"))
                .setToolTipText(list ? QStringLiteral("Print  (") + conference + QLatin1Char(')')
                                     : QStringLiteral("Print (Select Conference to Enable)"));
            tbrTools->buttons()
                .item(QStringLiteral("printpreview"))
                .setToolTipText(list ? QStringLiteral("Print Preview  (") + conference + QLatin1Char(')')
                                     : QStringLiteral("Print Preview (Select Conference to Enable)"));
        }
        // The list last given the focus stays the one the tools act on while the focus is elsewhere in the window.
        if (auto *list = qobject_cast<platform::ListView *>(watched);
            list && lsvMain.key(list, 0) != 0 && event->type() == QEvent::FocusIn)
            focusList(list);
        return ListWindow::eventFilter(watched, event);
    });
}

} // namespace vtx::schedules
