// The menus the datafile decides: the BCS and Pollsters items, the team web-link and weather menus, the
// Web, RSS and Podcasts menus and the captions that carry the season and the program's name.

#include "mainwindow/frmMain.h"

#include "core/Conferences.h"
#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/ListTags.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/StatusBar.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "mainwindow/DatafileValues.h"
#include "mainwindow/Handovers.h"
#include "mainwindow/WindowPieces.h"
#include "output/Capture.h"
#include "output/OutsidePrograms.h"
#include "platform/db/Database.h"
#include "platform/db/DateText.h"
#include "platform/ui/DatafileText.h"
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

// The rows of GET_WEBLINKS_BY_TYPE for one link type; none when the datafile cannot answer.
struct WebLinkRow {
    int id;
    QString text;
    // A null text would read as an empty string, so this flag keeps the difference for
    // Fill_Team_WebLinks_Menus, which hides such a row.
    bool textNull;
    QString url;
    bool visible;
};

// An error part way through the read is swallowed too, and the rows gathered up to then are
// returned.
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

// A caption of "-" makes the item a separator, as the link tables mark their groups; a separator is a line
// only, since the menu styles draw a separator's text beside it. A link's caption marks its own access key.
void setCaption(QAction *item, const QString &caption)
{
    const bool separator = caption == QLatin1String("-");
    // Set both ways, so that an item that was a separator in an earlier fill becomes an ordinary
    // entry again when it gets a real caption.
    item->setSeparator(separator);
    if (separator)
        item->setText(QString());
    else
        platform::setMenuEntryText(item, caption, platform::AccessKey::AsMarked);
}

} // namespace

void frmMain::Fill_Team_WebLinks_Menus()
{
    // One read of the links serves both the Team menu and the popup menu, which therefore show the
    // same entries.
    const QList<WebLinkRow> rows = webLinks(QStringLiteral("TEAM"));
    for (const QString &array : {QStringLiteral("mnuTeamWebLinksSub"), QStringLiteral("mnuPopupWebLinksSub")}) {
        for (const WebLinkRow &row : rows) {
            // Slots 0 and 1 of each array are not link slots, so link 0 goes to slot 2 and link 4
            // to slot 6. An id with no matching item is skipped.
            QAction *item = menuItem(array, row.id + 2);
            if (!item)
                continue;
            if (!row.visible || row.textNull)
                item->setVisible(false);
            else
                setCaption(item, row.text);
        }
        // Hides the slots left over. The start is worked out from the number of rows, so the ids
        // must run from 0 without gaps: five rows use slots 2 to 6, and 7 to 24 are hidden. A link
        // with a higher id than its count allows would be hidden again here.
        for (int i = 2 + int(rows.size()); i <= 24; ++i)
            if (QAction *item = menuItem(array, i))
                item->setVisible(false);
    }
}

void frmMain::Fill_Weather_WebLinks_Menu()
{
    const QString array = QStringLiteral("mnuWeatherWebLinksPopupSub");
    for (const WebLinkRow &row : webLinks(QStringLiteral("WEATHER"))) {
        // Weather links use their id as the slot directly, without the shift by 2 of the team
        // links.
        if (QAction *item = menuItem(array, row.id)) {
            setCaption(item, row.text);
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
    // Each row ties a datafile switch to a link type and a top menu; the menu's items are found
    // under the same name with "Sub" added.
    const struct {
        const char *key;
        const char *type;
        const char *menuName;
    } menus[] = {{"ALLOWWEBMENU", "WEBPORTAL", "mnuWeb"},
                 {"ALLOWRSSMENU", "RSS", "mnuRSS"},
                 {"ALLOWPODCASTMENU", "PODCAST", "mnuPodcast"}};
    for (const auto &m : menus) {
        QMenu *top = menu(QLatin1String(m.menuName));
        // Only the exact value "1" shows the menu. With anything else the whole menu is hidden and
        // its links are not read.
        const bool allowed = datafileValue(m.key) == QLatin1String("1");
        top->menuAction()->setVisible(allowed);
        if (!allowed)
            continue;
        for (const WebLinkRow &row : webLinks(QLatin1String(m.type))) {
            QAction *item = menuItem(QLatin1String(m.menuName) + QStringLiteral("Sub"), row.id);
            // A link marked as not visible leaves its item as it was, rather than hiding it.
            if (!item || !row.visible)
                continue;
            item->setVisible(true);
            setCaption(item, row.text);
            // The address travels with the item, so the entry itself carries what it is to open.
            item->setData(row.url);
        }
    }
}

// Applies the datafile's switches, names and dates to menus that already exist. Most items are
// used here without a null test, so the menu arrays must be built and the datafile values readable
// before this runs.
void frmMain::Set_Data_Driven_Menus()
{
    // The BCS rankings only where the datafile allows them.
    if (datafileValue("ALLOWBCS") == QLatin1String("0"))
        menuItem(QStringLiteral("mnuDataSubGlancePollsSub"), 1)->setVisible(false);

    const int polls[3] = {datafileNumber("DISPLAYPOLL_AP"), datafileNumber("DISPLAYPOLL_USATODAY"),
                          datafileNumber("DISPLAYPOLL_HARRIS")};
    const bool anyPoll = polls[0] != 0 || polls[1] != 0 || polls[2] != 0;
    // With all three polls off, the parent entry goes as well, so no empty submenu is offered.
    menuItem(QStringLiteral("mnuDataSub"), 15)->setVisible(anyPoll);
    // Must stay in the same order as polls above and the items of mnuDataSubPollstersSub, because
    // one index picks the switch, the name and the item.
    const char *pollNames[3] = {"POLLNAMEWRITERS", "POLLNAMECOACHES", "POLLNAMEBCS"};
    for (int i = 0; i < 3; ++i) {
        QAction *item = menuItem(QStringLiteral("mnuDataSubPollstersSub"), i);
        item->setVisible(polls[i] != 0);
        platform::setMenuEntryText(item, datafileValue(pollNames[i]), platform::AccessKey::FirstLetter);
    }

    Fill_Team_WebLinks_Menus();
    Fill_Weather_WebLinks_Menu();
    Fill_Web_Menus();

    menuItem(QStringLiteral("mnuHelpSub"), 6)->setText(QStringLiteral("What's &New in ") + c::g_ProgramTitle);
    menuItem(QStringLiteral("mnuHelpSub"), 10)->setText(QStringLiteral("&About ") + c::programTitle());
    menuItem(QStringLiteral("mnuDataSub"), 17)
        ->setText(QStringLiteral("R&ule Changes for ") + QString::number(c::g_SeasonYear));
    menuItem(QStringLiteral("mnuDataSubBowlsSub"), 0)->setText(c::g_SeasonLabel + QStringLiteral(" &Lineup"));
    // The date in this caption is the one at the time of the call and does not move on by itself
    // at midnight.
    menuItem(QStringLiteral("mnuEditVarsitexDateSub"), 3)
        ->setText(QStringLiteral("&Today  (") + usDay(c::presentMoment()) + QLatin1Char(')'));
    // A start date that cannot be parsed leaves the brackets in the caption empty instead of
    // showing a wrong day.
    const QDateTime seasonStart = platform::db::parseDateText(datafileValue("DATESEASONSTART"));
    menuItem(QStringLiteral("mnuEditVarsitexDateSub"), 4)
        ->setText(QStringLiteral("&Season Start Date  (") + (seasonStart.isValid() ? usDay(seasonStart) : QString()) +
                  QLatin1Char(')'));
    const bool bestSites = datafileNumber("MENUSHOWBESTSITES") != 0;
    menuItem(QStringLiteral("mnuHelpSubWebSub"), 0)->setVisible(bestSites);
    menuItem(QStringLiteral("mnuHelpSubWebSub"), 1)->setVisible(bestSites);
    menuItem(QStringLiteral("mnuHelpSub"), 3)->setVisible(datafileNumber("MENUSHOWEMAILFEEDBACK") != 0);
    // These two items are hidden whatever the datafile says.
    menuItem(QStringLiteral("mnuDataSubGlanceNewsSub"), 2)->setVisible(false);
    menuItem(QStringLiteral("mnuDataSubGlanceNewsSub"), 3)->setVisible(false);

    // The kinds are the sub-menu names that weekCommand takes as well, so the spelling must agree.
    for (const char *kind : {"polls", "monster", "news", "thisweek"})
        Set_Week_ToolTip(QLatin1String(kind));
}

void frmMain::setAddInMenuCaption(const QString &caption)
{
    // Kept even when the Tools item does not exist yet, so the caption is not lost if it arrives
    // before the menu.
    addInCaption = caption;
    if (QAction *item = menuItem(QStringLiteral("mnuToolsSub"), 3))
        item->setText(caption);
}

} // namespace vtx::mainwindow
