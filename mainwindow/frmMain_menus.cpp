// The menu bar, the shared popup menus other windows borrow, and the two deferred openers: the request
// timer timPopupFire, which opens a window after the menu that asked for it has closed, and the reload
// timer timReloadTeamProperties, which reopens Team Properties for another team.

#include "mainwindow/frmMain.h"

#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/ListTags.h"
#include "core/Conferences.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/StatusBar.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "mainwindow/Handovers.h"
#include "output/Capture.h"
#include "output/OutsidePrograms.h"
#include "platform/db/Database.h"
#include "platform/db/DateText.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace vtx::mainwindow {

namespace c = core;
using platform::db::DbError;
using platform::db::Recordset;
using platform::db::RecordsetType;

namespace {

QString datafileValue(const char *key)
{
    try {
        return c::Read_Datafile_Registry(QLatin1String(key));
    } catch (const DbError &) {
        return QString();
    }
}

// A datafile switch read as a number; missing or not a number is 0.
int datafileNumber(const char *key) { return datafileValue(key).trimmed().toInt(); }

QString usDay(const QDateTime &t) { return QLocale::c().toString(t.date(), QStringLiteral("M/d/yyyy")); }

// The rows of GET_WEBLINKS_BY_TYPE for one link type; none when the datafile cannot answer.
struct WebLinkRow {
    int id;
    QString text;
    bool textNull;
    QString url;
    bool visible;
};

QList<WebLinkRow> webLinks(const QString &type)
{
    QList<WebLinkRow> rows;
    try {
        auto q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_WEBLINKS_BY_TYPE"));
        q.setParameter(QStringLiteral("typer"), type);
        for (Recordset rs = q.openRecordset(RecordsetType::ForwardOnly); !rs.eof(); rs.moveNext())
            rows.push_back({rs.value(QStringLiteral("ID")).toInt(), rs.value(QStringLiteral("Text")).toString(),
                            rs.isNull(QStringLiteral("Text")), rs.value(QStringLiteral("url")).toString(),
                            rs.value(QStringLiteral("Visible")).toBool()});
    } catch (const DbError &) {
    }
    return rows;
}

// Kinds of the Week menu's four remembered choices: the setting, the toolbar button and its tooltip.
struct WeekKind {
    const char *kind;
    const char *setting;
    const char *button;
    const char *toolTip;
    QStringList names; // by item index
};

const WeekKind &weekKind(const QString &kind)
{
    static const WeekKind kinds[] = {
        {"polls", "DefaultPollsType", "polls", "This Week's Polls && Rankings (",
         {QStringLiteral("Standard"), QStringLiteral("BCS"), QStringLiteral("Academic"), QString(),
          QStringLiteral("Historic")}},
        {"monster", "DefaultStatsType", "monster", "This Week's Stat Monster (",
         {QStringLiteral("Team"), QStringLiteral("Individual")}},
        {"news", "DefaultNewsType", "news", "This Week's News (",
         {QStringLiteral("Kickwire"), QStringLiteral("Sports Page"), QString(), QStringLiteral("Headlines")}},
        {"thisweek", "DefaultScheduleType", "thisweek", "This Week's Schedule (",
         {QStringLiteral("General"), QStringLiteral("TV && Radio")}},
    };
    for (const WeekKind &k : kinds)
        if (kind == QLatin1String(k.kind))
            return k;
    return kinds[0];
}

int rememberedIndex(const WeekKind &k)
{
    return c::settingNumber(c::Read_Setting(QStringLiteral("Options"), QLatin1String(k.setting)));
}

// The request codes of the Team menu and of the game popup, by item index.
bool isTeamRequest(int index) { return index == 0 || index == 1 || index == 3 || index == 5 || index == 7 || index == 9 || index == 10; }

const QStringList kTeamItems = {
    QStringLiteral("Team P&roperties\tCtrl+T"), QStringLiteral("&Opponent Properties\tCtrl+O"), QStringLiteral("-"),
    QStringLiteral("Head-to-Head &Matchup\tCtrl+M"), QStringLiteral("-"), QStringLiteral("&Hypothetical Matchups"),
    QStringLiteral("-"), QStringLiteral("[&Box Score]"), QStringLiteral("-"), QStringLiteral("Results vs. &Teams"),
    QStringLiteral("Records vs. &Conferences"), QStringLiteral("-"), QStringLiteral("Team &WebLinks"),
    QStringLiteral("Team Tic&kets WebLinks")};

} // namespace

QMenu *frmMain::addMenuArray(QWidget *owner, const QString &array, const QString &title, const QStringList &captions)
{
    auto *m = new QMenu(title, owner);
    QString menuName = array;
    if (menuName.endsWith(QLatin1String("Sub")))
        menuName.chop(3);
    m->setObjectName(menuName);
    m_menus.insert(menuName, m);
    QVector<QAction *> &items = m_menuArrays[array];
    for (int i = 0; i < captions.size(); ++i) {
        QString caption = captions[i];
        QAction *item;
        if (caption == QLatin1String("-")) {
            item = m->addSeparator();
        } else {
            const bool hidden = caption.startsWith(QLatin1Char('[')) && caption.endsWith(QLatin1Char(']'));
            if (hidden)
                caption = caption.mid(1, caption.size() - 2);
            const int tab = caption.indexOf(QLatin1Char('\t'));
            // Shortcuts belong to the menu bar's items only; a popup copy would make them ambiguous.
            const QString shortcut = tab >= 0 ? caption.mid(tab + 1) : QString();
            if (tab >= 0)
                caption.truncate(tab);
            item = m->addAction(caption);
            if (!shortcut.isEmpty())
                item->setShortcut(QKeySequence(shortcut));
            item->setVisible(!hidden);
            connect(item, &QAction::triggered, this, [this, array, i] { onMenuItem(array, i); });
        }
        item->setObjectName(QStringLiteral("%1(%2)").arg(array).arg(i));
        items.push_back(item);
    }
    return m;
}

QAction *frmMain::menuItem(const QString &menuArray, int index) const
{
    const auto it = m_menuArrays.constFind(menuArray);
    if (it == m_menuArrays.constEnd() || index < 0 || index >= it->size())
        return nullptr;
    return it->at(index);
}

void frmMain::setMenuItemEnabled(const QString &menuArray, int index, bool enabled)
{
    if (QAction *item = menuItem(menuArray, index))
        item->setEnabled(enabled);
}

QMenu *frmMain::popupMenu(const QString &name) const
{
    if (name == QLatin1String("mnuPopupSub(12)"))
        return m_menus.value(QStringLiteral("mnuPopupWebLinks"));
    if (name == QLatin1String("mnuTeamSub(13)"))
        return m_menus.value(QStringLiteral("mnuTeamTickets"));
    if (name == QLatin1String("mnuLocalMedia") || name == QLatin1String("mnuPopup") ||
        name == QLatin1String("mnuWeatherWebLinksPopup") || name == QLatin1String("mnuStadiumMapTypesPopup") ||
        name == QLatin1String("mnuDataSubHallofFame"))
        return m_menus.value(name);
    return nullptr;
}

void frmMain::buildMenus()
{
    QMenuBar *bar = menuBar();
    const auto sub = [this](const QString &array, int index, QMenu *child) {
        if (QAction *item = menuItem(array, index))
            item->setMenu(child);
    };

    bar->addMenu(addMenuArray(this, QStringLiteral("mnuFileSub"), QStringLiteral("&File"),
                              {QStringLiteral("&Import Datafile...\tCtrl+I"), QStringLiteral("-"),
                               QStringLiteral("&Export...\tCtrl+S"), QStringLiteral("-"),
                               QStringLiteral("[Page Set&up...]"), QStringLiteral("&Print\tCtrl+P"),
                               QStringLiteral("Print Pre&view..."), QStringLiteral("-"), QStringLiteral("E&xit")}));

    bar->addMenu(addMenuArray(this, QStringLiteral("mnuEditSub"), QStringLiteral("&Edit"),
                              {QStringLiteral("&Copy\tCtrl+C"), QStringLiteral("-"), QStringLiteral("Varsitex &Date")}));
    addMenuArray(this, QStringLiteral("mnuEditVarsitexDateSub"), QStringLiteral("Varsitex &Date"),
                 {QStringLiteral("&Forward"), QStringLiteral("&Backward"), QStringLiteral("-"), QStringLiteral("&Today"),
                  QStringLiteral("&Season Start Date"), QStringLiteral("&Custom Date...")});
    const QStringList steps{QStringLiteral("a &Day"), QStringLiteral("a &Week"), QStringLiteral("a &Month")};
    addMenuArray(this, QStringLiteral("mnuEditVarsitexDateForwardSub"), QStringLiteral("&Forward"), steps);
    addMenuArray(this, QStringLiteral("mnuEditVarsitexDateBackwardSub"), QStringLiteral("&Backward"), steps);
    sub(QStringLiteral("mnuEditSub"), 2, menu(QStringLiteral("mnuEditVarsitexDate")));
    sub(QStringLiteral("mnuEditVarsitexDateSub"), 0, menu(QStringLiteral("mnuEditVarsitexDateForward")));
    sub(QStringLiteral("mnuEditVarsitexDateSub"), 1, menu(QStringLiteral("mnuEditVarsitexDateBackward")));

    // The View menu: its toggles were made with the frame; its sub-menus with the tree and the list.
    menuBar()->addMenu(mnuView);
    mnuView->addSeparator();
    mnuViewConference->setTitle(QStringLiteral("&Conference"));
    mnuView->addMenu(mnuViewConference);
    mnuView->addSeparator();
    mnuViewArrangeTeams->setTitle(QStringLiteral("&Arrange Teams"));
    mnuView->addMenu(mnuViewArrangeTeams);
    mnuViewStatisticsMode->setTitle(QStringLiteral("Statistics &Mode"));
    mnuView->addMenu(mnuViewStatisticsMode);
    connect(mnuView, &QMenu::aboutToShow, this, [this] { mnuView_OpenTeamList(); });

    bar->addMenu(addMenuArray(this, QStringLiteral("mnuDataSubGlance"), QStringLiteral("&Week"),
                              {QStringLiteral("&Polls && Rankings"), QStringLiteral("&Stat Monster"),
                               QStringLiteral("&News"), QStringLiteral("Sche&dules"), QStringLiteral("-"),
                               QStringLiteral("Varsitex No&tes...")}));
    m_menus.insert(QStringLiteral("mnuDataGlance"), menu(QStringLiteral("mnuDataSubGlance")));
    addMenuArray(this, QStringLiteral("mnuDataSubGlancePollsSub"), QStringLiteral("&Polls && Rankings"),
                 {QStringLiteral("&Standard Polls"), QStringLiteral("&BCS (Bowl Championship Series) Rankings"),
                  QStringLiteral("&Academically Adjusted Rankings"), QStringLiteral("-"),
                  QStringLiteral("&Historic Polls")});
    addMenuArray(this, QStringLiteral("mnuDataSubGlanceStatsSub"), QStringLiteral("&Stat Monster"),
                 {QStringLiteral("&Team Stats"), QStringLiteral("&Individual Stats"), QStringLiteral("-"),
                  QStringLiteral("&Historic Stats")});
    addMenuArray(this, QStringLiteral("mnuDataSubGlanceStatsHistoricSub"), QStringLiteral("&Historic Stats"),
                 {QStringLiteral("&Team"), QStringLiteral("&Individual")});
    addMenuArray(this, QStringLiteral("mnuDataSubGlanceNewsSub"), QStringLiteral("&News"),
                 {QStringLiteral("&Kickwire"), QStringLiteral("Sports &Page"), QStringLiteral("-"),
                  QStringLiteral("&Headlines")});
    addMenuArray(this, QStringLiteral("mnuDataSubGlanceSchedulesSub"), QStringLiteral("Sche&dules"),
                 {QStringLiteral("This &Week's Games"), QStringLiteral("&TV && Radio Listings")});
    sub(QStringLiteral("mnuDataSubGlance"), 0, menu(QStringLiteral("mnuDataSubGlancePolls")));
    sub(QStringLiteral("mnuDataSubGlance"), 1, menu(QStringLiteral("mnuDataSubGlanceStats")));
    sub(QStringLiteral("mnuDataSubGlanceStatsSub"), 3, menu(QStringLiteral("mnuDataSubGlanceStatsHistoric")));
    sub(QStringLiteral("mnuDataSubGlance"), 2, menu(QStringLiteral("mnuDataSubGlanceNews")));
    sub(QStringLiteral("mnuDataSubGlance"), 3, menu(QStringLiteral("mnuDataSubGlanceSchedules")));

    // The Conference menu was made with the tree; its items open the conference windows.
    bar->addMenu(mnuConference);
    m_menus.insert(QStringLiteral("mnuConference"), mnuConference);
    {
        QVector<QAction *> &items = m_menuArrays[QStringLiteral("mnuConferenceSub")];
        items.clear();
        for (int i = 0; i < int(mnuConferenceSub.size()); ++i) {
            items.push_back(mnuConferenceSub[i]);
            mnuConferenceSub[i]->setObjectName(QStringLiteral("mnuConferenceSub(%1)").arg(i));
            if (!mnuConferenceSub[i]->isSeparator())
                connect(mnuConferenceSub[i], &QAction::triggered, this,
                        [this, i] { onMenuItem(QStringLiteral("mnuConferenceSub"), i); });
        }
    }

    // The Team menu and its twin, the game popup, which other windows show as their own.
    for (const QString &name : {QStringLiteral("mnuTeam"), QStringLiteral("mnuPopup")}) {
        addMenuArray(this, name + QStringLiteral("Sub"), QStringLiteral("&Team"), kTeamItems);
        // The popup's shortcuts would clash with the menu bar's.
        if (name == QLatin1String("mnuPopup")) {
            for (QAction *item : m_menuArrays[name + QStringLiteral("Sub")])
                item->setShortcut(QKeySequence());
            // The windows that borrow the popup hide the box score where there is none.
            menuItem(QStringLiteral("mnuPopupSub"), 7)->setVisible(true);
        }
        QStringList links{QStringLiteral("&Local && Regional Media"), QStringLiteral("-")};
        for (int i = 2; i <= 24; ++i)
            links << QString();
        addMenuArray(this, name + QStringLiteral("WebLinksSub"), QStringLiteral("Team &WebLinks"), links);
        QStringList tickets{QStringLiteral("Official"), QStringLiteral("-")};
        for (int i = 2; i <= 11; ++i)
            tickets << QString();
        addMenuArray(this, name + QStringLiteral("TicketsSub"), QStringLiteral("Team Tic&kets WebLinks"), tickets);
        for (int i = 2; i <= 11; ++i)
            menuItem(name + QStringLiteral("TicketsSub"), i)->setVisible(false);
        sub(name + QStringLiteral("Sub"), 12, menu(name + QStringLiteral("WebLinks")));
        sub(name + QStringLiteral("Sub"), 13, menu(name + QStringLiteral("Tickets")));
    }
    bar->addMenu(menu(QStringLiteral("mnuTeam")));
    {
        QStringList media;
        for (int i = 0; i < 13; ++i)
            media << QString();
        addMenuArray(this, QStringLiteral("mnuLocalMediaSub"), QStringLiteral("&Local && Regional Media"), media);
        for (QAction *item : m_menuArrays[QStringLiteral("mnuLocalMediaSub")])
            item->setVisible(false);
        // One media list serves both web-link menus, filled for the team they show.
        sub(QStringLiteral("mnuTeamWebLinksSub"), 0, menu(QStringLiteral("mnuLocalMedia")));
        sub(QStringLiteral("mnuPopupWebLinksSub"), 0, menu(QStringLiteral("mnuLocalMedia")));
    }
    connect(menu(QStringLiteral("mnuTeam")), &QMenu::aboutToShow, this, [this] { mnuTeam_Click(); });
    connect(menu(QStringLiteral("mnuPopup")), &QMenu::aboutToShow, this, [this] { mnuPopup_Click(); });

    bar->addMenu(addMenuArray(
        this, QStringLiteral("mnuDataSub"), QStringLiteral("&Data"),
        {QStringLiteral("&Bowls"), QStringLiteral("&Coaches"), QStringLiteral("&Stadiums"), QStringLiteral("-"),
         QStringLiteral("All-America&ns"), QStringLiteral("A&wards"), QStringLiteral("Hall of Fa&me"),
         QString::fromUtf8("NF&L\u00AE Drafts"), QStringLiteral("-"), QStringLiteral("Na&tional Champions"),
         QStringLiteral("Team &Ratings Systems"), QStringLiteral("&All-Time Team Records"), QStringLiteral("-"),
         QStringLiteral("Stu&dent-Athletes"), QStringLiteral("-"), QStringLiteral("Pollst&ers"),
         QStringLiteral("&Officials' Signals"), QStringLiteral("R&ule Changes for "),
         QStringLiteral("Teams on NCAA Probat&ion"), QStringLiteral("-"), QStringLiteral("&Historic Stats"),
         QStringLiteral("Historic &Polls"), QStringLiteral("&Year-by-Year Summaries")}));
    addMenuArray(this, QStringLiteral("mnuDataSubBowlsSub"), QStringLiteral("&Bowls"),
                 {QStringLiteral(" &Lineup"), QStringLiteral("-"), QStringLiteral("&Current Bowls"),
                  QStringLiteral("&Defunct Bowls")});
    addMenuArray(this, QStringLiteral("mnuDataSubAllAmericansSub"), QStringLiteral("All-America&ns"),
                 {QStringLiteral("&Consensus"), QStringLiteral("&Academic")});
    addMenuArray(this, QStringLiteral("mnuDataSubHallofFameSub"), QStringLiteral("Hall of Fa&me"),
                 {QStringLiteral("&College Football"), QStringLiteral("&Pro Football")});
    m_menus.insert(QStringLiteral("mnuDataSubHallofFame"), menu(QStringLiteral("mnuDataSubHallofFame")));
    addMenuArray(this, QStringLiteral("mnuDataSubPollstersSub"), QStringLiteral("Pollst&ers"),
                 {QStringLiteral("&"), QStringLiteral("&"), QStringLiteral("&")});
    addMenuArray(this, QStringLiteral("mnuDataSubHistoricStatsSub"), QStringLiteral("&Historic Stats"),
                 {QStringLiteral("Historic &Stat Monster"), QStringLiteral("Statistical Category &Champs"),
                  QStringLiteral("Statistical Category &Trends")});
    addMenuArray(this, QStringLiteral("mnuDataSubHistoricStatMonsterSub"), QStringLiteral("Historic &Stat Monster"),
                 {QStringLiteral("&Team"), QStringLiteral("&Individual")});
    sub(QStringLiteral("mnuDataSub"), 0, menu(QStringLiteral("mnuDataSubBowls")));
    sub(QStringLiteral("mnuDataSub"), 4, menu(QStringLiteral("mnuDataSubAllAmericans")));
    sub(QStringLiteral("mnuDataSub"), 6, menu(QStringLiteral("mnuDataSubHallofFame")));
    sub(QStringLiteral("mnuDataSub"), 15, menu(QStringLiteral("mnuDataSubPollsters")));
    sub(QStringLiteral("mnuDataSub"), 20, menu(QStringLiteral("mnuDataSubHistoricStats")));
    sub(QStringLiteral("mnuDataSubHistoricStatsSub"), 0, menu(QStringLiteral("mnuDataSubHistoricStatMonster")));
    // The Data menu's drop-down applies the Conference menu's rule, as the tree's popup does.
    connect(menu(QStringLiteral("mnuData")), &QMenu::aboutToShow, this, [this] { Apply_Conference_Menu_Rule(); });

    // Web, RSS and Podcasts: filled from the datafile at start-up; hidden unless the datafile allows them.
    const struct {
        const char *array;
        const char *title;
        int count;
    } webMenus[] = {{"mnuWebSub", "We&b", 45}, {"mnuRSSSub", "&RSS", 15}, {"mnuPodcastSub", "&Podcasts", 10}};
    for (const auto &w : webMenus) {
        QStringList blanks;
        for (int i = 0; i < w.count; ++i)
            blanks << QString();
        QMenu *m = addMenuArray(this, QLatin1String(w.array), QLatin1String(w.title), blanks);
        for (QAction *item : m_menuArrays[QLatin1String(w.array)])
            item->setVisible(false);
        bar->addMenu(m);
    }

    bar->addMenu(addMenuArray(this, QStringLiteral("mnuToolsSub"), QStringLiteral("&Tools"),
                              {QStringLiteral("Current Team &WebLink\tCtrl+L"),
                               QStringLiteral("&Datafile Update on the Web\tCtrl+U"), QStringLiteral("-"),
                               QStringLiteral("&Add-In: \tCtrl+A"), QStringLiteral("-"), QStringLiteral("Wall&paper"),
                               QStringLiteral("-"), QStringLiteral("&Options...")}));
    addMenuArray(this, QStringLiteral("mnuToolsSubWallpaperSub"), QStringLiteral("Wall&paper"),
                 {QStringLiteral("&Capture Screen as Wallpaper\tCtrl+Q"), QStringLiteral("Clear &Wallpaper")});
    sub(QStringLiteral("mnuToolsSub"), 5, menu(QStringLiteral("mnuToolsSubWallpaper")));

    bar->addMenu(addMenuArray(this, QStringLiteral("mnuHelpSub"), QStringLiteral("&Help"),
                              {QStringLiteral("Tolvar Software on the &Web"), QStringLiteral("-"), QStringLiteral("-"),
                               QStringLiteral("Send Us &Feedback via E-Mail"), QStringLiteral("-"),
                               QStringLiteral("&Tip of the Day..."), QStringLiteral("What's &New in "),
                               QStringLiteral("Ratings System &Description"), QStringLiteral("-"), QStringLiteral("-"),
                               QStringLiteral("&About ")}));
    addMenuArray(this, QStringLiteral("mnuHelpSubWebSub"), QStringLiteral("Tolvar Software on the &Web"),
                 {QStringLiteral("&Best Unauthorized Sites"), QStringLiteral("-"),
                  QStringLiteral("&Program and Datafile Updates"), QStringLiteral("&Feedback"),
                  QStringLiteral("[Private &E-Mailing List]"), QStringLiteral("-"),
                  QStringLiteral("Tolvar Software &Home Page")});
    sub(QStringLiteral("mnuHelpSub"), 0, menu(QStringLiteral("mnuHelpSubWeb")));

    // Hidden popups of their own, borrowed by the game and team windows.
    QStringList weather;
    for (int i = 0; i < 12; ++i)
        weather << QString();
    addMenuArray(this, QStringLiteral("mnuWeatherWebLinksPopupSub"), QString(), weather);
    addMenuArray(this, QStringLiteral("mnuStadiumMapTypesPopupSub"), QString(),
                 {QStringLiteral("&Road"), QStringLiteral("&Satellite"), QStringLiteral("&Hybrid")});

    timPopupFire = new QTimer(this);
    timPopupFire->setObjectName(QStringLiteral("timPopupFire"));
    timPopupFire->setInterval(100);
    connect(timPopupFire, &QTimer::timeout, this, &frmMain::timPopupFire_Timer);
    timReloadTeamProperties = new QTimer(this);
    timReloadTeamProperties->setObjectName(QStringLiteral("timReloadTeamProperties"));
    timReloadTeamProperties->setInterval(10);
    connect(timReloadTeamProperties, &QTimer::timeout, this, &frmMain::timReloadTeamProperties_Timer);
}

QString frmMain::printTitle() const { return c::g_CurrentConferenceName + QStringLiteral(" Standings"); }

void frmMain::onMenuItem(const QString &array, int index)
{
    const auto open = [](const char *name) { c::Show_Window(QLatin1String(name)); };
    const auto is = [&array](const char *name) { return array == QLatin1String(name); };
    const auto request = [this](int code) {
        c::g_PopupRequest = code;
        setPopupTimerEnabled(true);
    };
    const auto hallOfFame = [&](const char *window) {
        QWidget *active = QApplication::activeWindow();
        const int mode = active && active->objectName() == QLatin1String("frmTeamProperties") ? -1 : 0;
        c::g_HOFFromTeam = mode;
        c::g_NFLHOFFromTeam = mode;
        open(window);
    };

    if (is("mnuFileSub")) {
        switch (index) {
        case 0: importWeeklyDatafile(); break;
        case 2: exportTeamList(lsvMain, 1, printTitle()); break;
        case 5: printTeamList(lsvMain, printTitle(), 0); break;
        case 6: printTeamList(lsvMain, printTitle(), -1); break;
        case 8: close(); break;
        default: break;
        }
    } else if (is("mnuEditSub")) {
        if (index == 0)
            exportTeamList(lsvMain, 2, printTitle());
    } else if (is("mnuEditVarsitexDateSub")) {
        mnuEditVarsitexDateSub_Click(index);
    } else if (is("mnuEditVarsitexDateForwardSub") || is("mnuEditVarsitexDateBackwardSub")) {
        const int sign = is("mnuEditVarsitexDateForwardSub") ? 1 : -1;
        moveProgramDate(index == 0 ? sign : index == 1 ? 7 * sign : 0, index == 2 ? sign : 0);
    } else if (is("mnuDataSubGlancePollsSub")) {
        weekCommand(QStringLiteral("polls"), index);
    } else if (is("mnuDataSubGlanceStatsSub")) {
        weekCommand(QStringLiteral("monster"), index);
    } else if (is("mnuDataSubGlanceStatsHistoricSub") || is("mnuDataSubHistoricStatMonsterSub")) {
        weekCommand(QStringLiteral("monsterhistoric"), index);
    } else if (is("mnuDataSubGlanceNewsSub")) {
        weekCommand(QStringLiteral("news"), index);
    } else if (is("mnuDataSubGlanceSchedulesSub")) {
        weekCommand(QStringLiteral("thisweek"), index);
    } else if (is("mnuDataSubGlance")) {
        if (index == 5)
            c::Show_Notes();
    } else if (is("mnuConferenceSub")) {
        switch (index) {
        case 0: open("frmConferences"); break;
        case 2: open("frmConferenceCompositeSchedule"); break;
        case 4: open("frmGraphics"); break;
        case 6: open("frmConferenceChamps"); break;
        case 7: open("frmStandings"); break;
        case 8: open("frmAllTime"); break;
        case 10:
            c::g_VsConferencesTeamID = c::g_CurrentTeamID;
            open("frmTeamVsConferences");
            break;
        case 11: open("frmConferenceVsConferences"); break;
        default: break;
        }
    } else if (is("mnuTeamSub")) {
        if (isTeamRequest(index))
            request(index);
    } else if (is("mnuPopupSub")) {
        QWidget *active = QApplication::activeWindow();
        if (!active || active == this) {
            if (isTeamRequest(index))
                request(index);
            return;
        }
        // Borrowed by another window: the item acts at once, over that window.
        switch (index) {
        case 3: c::Show_Matchup(); break;
        case 5: open("frmHypotheticalMatchup"); break;
        case 7: c::Show_Box_Score(); break;
        case 9: open("frmHistoricMatchups"); break;
        case 10:
            c::g_VsConferencesTeamID = c::g_NextOpponentID;
            open("frmTeamVsConferences");
            break;
        default: break;
        }
    } else if (is("mnuTeamWebLinksSub") || is("mnuPopupWebLinksSub")) {
        if (index < 2)
            return;
        c::g_TeamWebLinksType = index - 2;
        if (is("mnuTeamWebLinksSub"))
            c::g_WebLinksTeamID = c::g_CurrentTeamID;
        openTeamWebLink(c::g_WebLinksTeamID, c::g_TeamWebLinksType);
        tbrToolbar->buttons().item(QStringLiteral("www")).setToolTipText(QStringLiteral("Team WebLink"));
    } else if (is("mnuLocalMediaSub")) {
        if (QAction *item = menuItem(array, index))
            c::openInBrowser(item->data().toString());
    } else if (is("mnuTeamTicketsSub") || is("mnuPopupTicketsSub")) {
        c::g_TicketsWebLinksType = index;
        openTicketsWebLink(c::g_TicketsTeamID, c::g_TicketsWebLinksType);
    } else if (is("mnuDataSub")) {
        switch (index) {
        case 1:
            c::g_CoachesAlumniMode = 0;
            open("frmCoaches");
            break;
        case 2: open("frmStadiums"); break;
        case 5: open("frmAwards"); break;
        case 7: open("frmDrafts"); break;
        case 9: open("frmChampions"); break;
        case 10: open("frmRatings"); break;
        case 11: {
            // All conferences while the window is open; the current conference afterwards.
            const int current = c::g_CurrentConferenceID;
            c::g_CurrentConferenceID = 0;
            open("frmAllTime");
            c::g_CurrentConferenceID = current;
            break;
        }
        case 13: open("frmStudentAthletes"); break;
        case 16: open("frmOfficialSignals"); break;
        case 17:
            c::Show_Datafile_Document(QStringLiteral("NCAA Football Rule Changes for the ") +
                                 QString::number(c::g_SeasonYear) + QStringLiteral(" Season"),
                             QStringLiteral("RULECHANGES"), 100);
            break;
        case 18: open("frmProbation"); break;
        case 21: open("frmHistoricPolls"); break;
        case 22: open("frmTheYearThatWas"); break;
        default: break;
        }
    } else if (is("mnuDataSubBowlsSub")) {
        if (index == 0) {
            open("frmBowlLineup");
        } else if (index >= 2) {
            c::g_BowlsDefunctMode = index - 2;
            open("frmBowls");
        }
    } else if (is("mnuDataSubAllAmericansSub")) {
        c::g_FilterTeamName.clear();
        c::g_AllAmericansType = index;
        open("frmAllAmericans");
    } else if (is("mnuDataSubHallofFameSub")) {
        hallOfFame(index == 0 ? "frmHallofFame" : "frmNFLHallofFame");
    } else if (is("mnuDataSubPollstersSub")) {
        c::g_PollstersPollID = index;
        c::g_PollstersYear = c::g_SeasonYear;
        open("frmPollsters");
    } else if (is("mnuDataSubHistoricStatsSub")) {
        if (index == 1)
            open("frmStatMonsterTeamHistoric");
        else if (index == 2)
            open("frmStatMonsterDivision1ATrends");
    } else if (is("mnuWebSub") || is("mnuRSSSub") || is("mnuPodcastSub")) {
        if (QAction *item = menuItem(array, index))
            c::openInBrowser(item->data().toString());
    } else if (is("mnuToolsSub")) {
        switch (index) {
        case 0:
            c::g_WebLinksTeamID = c::g_CurrentTeamID;
            openTeamWebLink(c::g_CurrentTeamID, c::g_TeamWebLinksType);
            break;
        case 1: c::openInBrowser(datafileValue("TOLVARURL-DOWNLOAD_DATAFILE")); break;
        case 3: output::Run_AddIn(); break;
        case 7: open("frmOptions"); break;
        default: break;
        }
    } else if (is("mnuToolsSubWallpaperSub")) {
        if (index == 0)
            output::Capture_Wallpaper(lsvMain, 0, -1);
        else
            output::Clear_Wallpaper();
    } else if (is("mnuHelpSubWebSub")) {
        switch (index) {
        case 0: c::openInBrowser(datafileValue("TOLVARURL-LINKS")); break;
        case 2: c::openInBrowser(datafileValue("TOLVARURL-DOWNLOAD")); break;
        case 3: c::openInBrowser(datafileValue("TOLVARURL-FEEDBACK")); break;
        case 6: c::openInBrowser(QStringLiteral("http://") + datafileValue("TOLVARURL")); break;
        default: break;
        }
    } else if (is("mnuHelpSub")) {
        switch (index) {
        case 3:
            c::openInBrowser(QStringLiteral("mailto:") + datafileValue("FEEDBACKEMAIL") + QStringLiteral("?subject=") +
                             c::g_ProgramTitle + QStringLiteral(" Feedback"));
            break;
        case 5: {
            QWidget *tip = c::createWindow(QStringLiteral("frmTipoftheDay"));
            if (!tip)
                break;
            if (auto *welcome = tip->findChild<QLabel *>(QStringLiteral("lblWelcome")))
                welcome->setText(c::programTitle() + QStringLiteral(" Tip of the Day"));
            if (auto *dialog = qobject_cast<QDialog *>(tip)) {
                platform::showModal(dialog);
                delete dialog;
            } else {
                tip->show();
            }
            break;
        }
        case 6: c::Show_Whats_New(); break;
        case 7: c::Show_Ratings_Description(); break;
        case 10: open("frmAbout"); break;
        default: break;
        }
    } else if (is("mnuWeatherWebLinksPopupSub")) {
        c::g_WeatherWebLinksType = index;
        openWeatherWebLink(c::g_WeatherTeamID, index);
    } else if (is("mnuStadiumMapTypesPopupSub")) {
        QMenu *maps = menu(QStringLiteral("mnuStadiumMapTypesPopup"));
        showStadiumMap(maps->property("Tag").toString().toInt(), index);
        c::Write_Setting(QStringLiteral("Options"), QStringLiteral("StadiumMapType"), QString::number(index));
    }
}

void frmMain::weekCommand(const QString &kind, int index)
{
    const auto request = [this](int code) {
        c::g_PopupRequest = code;
    };
    const auto remember = [](const char *setting, int value) {
        c::Write_Setting(QStringLiteral("Options"), QLatin1String(setting), QString::number(value));
    };
    if (kind == QLatin1String("polls")) {
        if (index == 4) {
            c::Show_Window(QStringLiteral("frmHistoricPolls"));
            remember("DefaultPollsType", 4);
            Set_Week_ToolTip(kind);
            return;
        }
        const int codes[] = {17, 15, 16};
        if (index < 0 || index > 2)
            return;
        request(codes[index]);
        remember("DefaultPollsType", index);
        Set_Week_ToolTip(kind);
        setPopupTimerEnabled(true);
    } else if (kind == QLatin1String("monster")) {
        if (index < 0 || index > 1)
            return;
        c::g_StatMonsterHistoric = 0;
        request(index == 0 ? 32 : 64);
        remember("DefaultStatsType", index);
        Set_Week_ToolTip(kind);
        setPopupTimerEnabled(true);
    } else if (kind == QLatin1String("monsterhistoric")) {
        if (index < 0 || index > 1)
            return;
        c::g_StatMonsterHistoric = 1;
        remember("DefaultStatsType", index);
        c::Show_Window(index == 0 ? QStringLiteral("frmStatMonsterTeam") : QStringLiteral("frmStatMonsterIndividual"));
        Set_Week_ToolTip(QStringLiteral("monster"));
    } else if (kind == QLatin1String("news")) {
        if (index != 0 && index != 1 && index != 3)
            return;
        remember("DefaultNewsType", index);
        if (index == 3) {
            // The dormant headlines command: the address of the chosen news source, or of the first.
            const auto headlines = [](int id) -> QString {
                auto q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_DEFAULT_NEWS_HEADLINES_URL"));
                q.setParameter(QStringLiteral("IDer"), id);
                Recordset rs = q.openRecordset(RecordsetType::ForwardOnly);
                return rs.eof() ? QString() : rs.value(QStringLiteral("url")).toString();
            };
            try {
                QString url = headlines(c::g_NewsWebLinkType);
                if (url.isNull()) {
                    c::g_NewsWebLinkType = 0;
                    c::Write_Setting(QStringLiteral("Internet"), QStringLiteral("DefaultNewsWebLinkType"),
                                     QStringLiteral("0"));
                    url = headlines(0);
                }
                c::g_HeadlinesURL = url;
            } catch (const DbError &) {
            }
            request(512);
        } else {
            request(index == 0 ? 128 : 256);
        }
        Set_Week_ToolTip(kind);
        setPopupTimerEnabled(true);
    } else if (kind == QLatin1String("thisweek")) {
        if (index < 0 || index > 1)
            return;
        request(index == 0 ? 1024 : 2048);
        remember("DefaultScheduleType", index);
        Set_Week_ToolTip(kind);
        setPopupTimerEnabled(true);
    }
}

void frmMain::Set_Week_ToolTip(const QString &kind)
{
    const WeekKind &k = weekKind(kind);
    const int index = rememberedIndex(k);
    const QString name = index >= 0 && index < k.names.size() ? k.names[index] : QString();
    platform::ToolButton button = tbrToolbar->buttons().item(QLatin1String(k.button));
    if (!button.isNull())
        button.setToolTipText(QLatin1String(k.toolTip) + name + QLatin1Char(')'));
}

void frmMain::setPopupTimerEnabled(bool enabled)
{
    if (!timPopupFire)
        return;
    if (enabled)
        timPopupFire->start();
    else
        timPopupFire->stop();
}

void frmMain::setReloadTimerEnabled(bool enabled)
{
    if (!timReloadTeamProperties)
        return;
    if (enabled)
        timReloadTeamProperties->start();
    else
        timReloadTeamProperties->stop();
}

void frmMain::timPopupFire_Timer()
{
    // A modal window opened here runs its own event loop, in which this timer may tick again.
    if (m_servingRequest)
        return;
    m_servingRequest = true;
    serveRequest(c::g_PopupRequest);
    timPopupFire->stop();
    m_servingRequest = false;
}

void frmMain::serveRequest(int code)
{
    const auto open = [](const char *name) { c::Show_Window(QLatin1String(name)); };
    switch (code) {
    case 0:
        c::g_PropertiesTeamID = c::g_CurrentTeamID;
        c::Show_Team_Properties();
        break;
    case 1:
        c::g_PropertiesTeamID = c::g_NextOpponentID;
        c::Show_Team_Properties();
        break;
    case 3: c::Show_Matchup(); break;
    case 5: open("frmHypotheticalMatchup"); break;
    case 7: c::Show_Box_Score(); break;
    case 9: open("frmHistoricMatchups"); break;
    case 10:
        c::g_VsConferencesTeamID = c::g_CurrentTeamID;
        open("frmTeamVsConferences");
        break;
    case 15: open("frmBCS"); break;
    case 16: open("frmAcademicallyAdjustedPoll"); break;
    case 17: open("frmCurrentPolls"); break;
    case 32: open("frmStatMonsterTeam"); break;
    case 64: open("frmStatMonsterIndividual"); break;
    case 128: open("frmKickwire"); break;
    case 256: open("frmSportsPage"); break;
    // The headlines have no window of their own: their page opens in the browser.
    case 512: c::openInBrowser(c::g_HeadlinesURL); break;
    case 1024: open("frmThisWeeksGames"); break;
    case 2048: open("frmTVSchedule"); break;
    default: break;
    }
}

void frmMain::timReloadTeamProperties_Timer()
{
    // The timer stays on, so that a reload asked for inside the reopened window is served next.
    if (m_servingReload)
        return;
    m_servingReload = true;
    const int properties = c::g_PropertiesTeamID;
    const int current = c::g_CurrentTeamID;
    c::g_PropertiesTeamID = c::g_ReloadPropertiesTeamID;
    c::g_CurrentTeamID = c::g_ReloadPropertiesTeamID;
    c::Show_Team_Properties();
    c::g_PropertiesTeamID = properties;
    c::g_CurrentTeamID = current;
    m_servingReload = false;
}

void frmMain::readSelectedMatchup()
{
    const platform::ListItem item = lsvMain->selectedItem();
    const QString opponent = item.isNull() ? QString() : c::Get_Tag_Field(item.tag(), 3);
    if (!opponent.isEmpty()) {
        c::g_CurrentTeamID = c::keyId(item.key());
        c::g_NextOpponentID = opponent.toInt();
        c::g_MatchupOpponentID = c::g_NextOpponentID;
        c::g_MatchupTeamID = c::g_CurrentTeamID;
        c::g_MatchupGameDate = c::Get_Tag_Field(item.tag(), 1);
    } else {
        c::g_MatchupTeamID = 0;
        c::g_MatchupOpponentID = 0;
        c::g_MatchupGameDate.clear();
    }
}

void frmMain::mnuTeam_Click()
{
    readSelectedMatchup();
    menuItem(QStringLiteral("mnuTeamSub"), 1)->setEnabled(c::g_MatchupOpponentID != 0);
    menuItem(QStringLiteral("mnuTeamSub"), 3)->setEnabled(c::g_MatchupOpponentID != 0);
    c::g_WebLinksTeamID = c::g_MatchupTeamID;
    fillLocalMediaMenu(menu(QStringLiteral("mnuLocalMedia")), c::g_WebLinksTeamID);
    c::g_TicketsTeamID = c::g_MatchupTeamID;
    fillTicketsMenu(menu(QStringLiteral("mnuTeamTickets")), c::g_TicketsTeamID);
}

void frmMain::mnuPopup_Click()
{
    menuItem(QStringLiteral("mnuPopupSub"), 1)->setEnabled(c::g_NextOpponentID != 0);
    menuItem(QStringLiteral("mnuPopupSub"), 3)->setEnabled(c::g_MatchupTeamID != 0 && c::g_MatchupOpponentID != 0);
    fillTicketsMenu(menu(QStringLiteral("mnuPopupTickets")), c::g_TicketsTeamID);
}

void frmMain::Fill_Team_WebLinks_Menus()
{
    const QList<WebLinkRow> rows = webLinks(QStringLiteral("TEAM"));
    for (const QString &array : {QStringLiteral("mnuTeamWebLinksSub"), QStringLiteral("mnuPopupWebLinksSub")}) {
        for (const WebLinkRow &row : rows) {
            QAction *item = menuItem(array, row.id + 2);
            if (!item)
                continue;
            if (!row.visible || row.textNull)
                item->setVisible(false);
            else
                item->setText(row.text);
        }
        for (int i = 2 + int(rows.size()); i <= 24; ++i)
            if (QAction *item = menuItem(array, i))
                item->setVisible(false);
    }
}

void frmMain::Fill_Weather_WebLinks_Menu()
{
    const QString array = QStringLiteral("mnuWeatherWebLinksPopupSub");
    for (const WebLinkRow &row : webLinks(QStringLiteral("WEATHER"))) {
        if (QAction *item = menuItem(array, row.id)) {
            item->setText(row.text);
            if (!row.visible)
                item->setVisible(false);
        }
    }
    for (QAction *item : m_menuArrays[array])
        if (item->text().isEmpty())
            item->setVisible(false);
}

void frmMain::Fill_Web_Menus()
{
    const struct {
        const char *key;
        const char *type;
        const char *menuName;
    } menus[] = {{"ALLOWWEBMENU", "WEBPORTAL", "mnuWeb"},
                 {"ALLOWRSSMENU", "RSS", "mnuRSS"},
                 {"ALLOWPODCASTMENU", "PODCAST", "mnuPodcast"}};
    for (const auto &m : menus) {
        QMenu *top = menu(QLatin1String(m.menuName));
        const bool allowed = datafileValue(m.key) == QLatin1String("1");
        top->menuAction()->setVisible(allowed);
        if (!allowed)
            continue;
        for (const WebLinkRow &row : webLinks(QLatin1String(m.type))) {
            QAction *item = menuItem(QLatin1String(m.menuName) + QStringLiteral("Sub"), row.id);
            if (!item || !row.visible)
                continue;
            item->setVisible(true);
            item->setText(row.text);
            item->setData(row.url);
        }
    }
}

void frmMain::Set_Data_Driven_Menus()
{
    // The BCS rankings only where the datafile allows them.
    if (datafileValue("ALLOWBCS") == QLatin1String("0"))
        menuItem(QStringLiteral("mnuDataSubGlancePollsSub"), 1)->setVisible(false);

    const int polls[3] = {datafileNumber("DISPLAYPOLL_AP"), datafileNumber("DISPLAYPOLL_USATODAY"),
                          datafileNumber("DISPLAYPOLL_HARRIS")};
    const bool anyPoll = polls[0] != 0 || polls[1] != 0 || polls[2] != 0;
    menuItem(QStringLiteral("mnuDataSub"), 15)->setVisible(anyPoll);
    const char *pollNames[3] = {"POLLNAMEWRITERS", "POLLNAMECOACHES", "POLLNAMEBCS"};
    for (int i = 0; i < 3; ++i) {
        QAction *item = menuItem(QStringLiteral("mnuDataSubPollstersSub"), i);
        item->setVisible(polls[i] != 0);
        item->setText(QStringLiteral("&") + datafileValue(pollNames[i]));
    }

    Fill_Team_WebLinks_Menus();
    Fill_Weather_WebLinks_Menu();
    Fill_Web_Menus();

    menuItem(QStringLiteral("mnuHelpSub"), 6)->setText(QStringLiteral("What's &New in ") + c::g_ProgramTitle);
    menuItem(QStringLiteral("mnuHelpSub"), 10)->setText(QStringLiteral("&About ") + c::programTitle());
    menuItem(QStringLiteral("mnuDataSub"), 17)->setText(QStringLiteral("R&ule Changes for ") +
                                                        QString::number(c::g_SeasonYear));
    menuItem(QStringLiteral("mnuDataSubBowlsSub"), 0)->setText(c::g_SeasonLabel + QStringLiteral(" &Lineup"));
    menuItem(QStringLiteral("mnuEditVarsitexDateSub"), 3)
        ->setText(QStringLiteral("&Today  (") + usDay(c::presentMoment()) + QLatin1Char(')'));
    const QDateTime seasonStart = platform::db::parseDateText(datafileValue("DATESEASONSTART"));
    menuItem(QStringLiteral("mnuEditVarsitexDateSub"), 4)
        ->setText(QStringLiteral("&Season Start Date  (") + (seasonStart.isValid() ? usDay(seasonStart) : QString()) +
                  QLatin1Char(')'));
    const bool bestSites = datafileNumber("MENUSHOWBESTSITES") != 0;
    menuItem(QStringLiteral("mnuHelpSubWebSub"), 0)->setVisible(bestSites);
    menuItem(QStringLiteral("mnuHelpSubWebSub"), 1)->setVisible(bestSites);
    menuItem(QStringLiteral("mnuHelpSub"), 3)->setVisible(datafileNumber("MENUSHOWEMAILFEEDBACK") != 0);
    menuItem(QStringLiteral("mnuDataSubGlanceNewsSub"), 2)->setVisible(false);
    menuItem(QStringLiteral("mnuDataSubGlanceNewsSub"), 3)->setVisible(false);

    for (const char *kind : {"polls", "monster", "news", "thisweek"})
        Set_Week_ToolTip(QLatin1String(kind));
}

void frmMain::setAddInMenuCaption(const QString &caption)
{
    addInCaption = caption;
    if (QAction *item = menuItem(QStringLiteral("mnuToolsSub"), 3))
        item->setText(caption);
}

} // namespace vtx::mainwindow
