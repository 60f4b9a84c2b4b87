/*
 * Turns games into calendar exports, opens web addresses and runs the main window's popup menus at
 * a given point. A game travels as a CalendarGame, which can be built from a list tag, looked up
 * in the weekly datafile and then made into an event for the calendar writer. Web addresses pass a
 * check before they reach the browser or a replacement opener, which is held in one shared
 * function object. The popups belong to the main window, so what is changed here for one showing
 * is put back afterwards.
 */
#include "output/GameLinks.h"

#include "output/VCalendar.h"
#include "output/WebLinks.h"

#include "core/GameCells.h"
#include "core/MainWindowServices.h"
#include "core/ListTags.h"
#include "core/Lookups.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QUrl>

#include <vector>

namespace vtx::output {

namespace {

// The game popup's "&Box Score".
constexpr int kBoxScoreItem = 7;

// Handing out a reference lets the setter and the reader share one object. Being local to the
// function, it is built on first use, so it can be set even during static initialization.
std::function<bool(const QString &)> &opener()
{
    static std::function<bool(const QString &)> f;
    return f;
}

} // namespace

// Only the presence of a row counts. A database error reads as "not found", so callers need no
// handler of their own.
bool calendarGameFound(const CalendarGame &game)
{
    try {
        platform::db::QueryDef q =
            core::g_WeeklyDatafile.queryDef(QStringLiteral("MATCHUP_GET_GAME_DETAILS_WITH_DATE_(ET)"));
        q.setParameter(QStringLiteral("team1"), game.team1);
        q.setParameter(QStringLiteral("team2"), game.team2);
        q.setParameter(QStringLiteral("dater"), game.easternTime);
        return !q.openRecordset(platform::db::RecordsetType::ForwardOnly).eof();
    } catch (const platform::db::DbError &) {
        return false;
    }
}

// A game whose lookup fails, or whose event gets no title, is skipped and the others still go out.
// When none is left, it returns without calling the writer.
void exportGameCalendar(const QList<CalendarGame> &games, bool openAfter, const QString &fileName)
{
    QList<GameEvent> events;
    for (const CalendarGame &game : games) {
        GameEvent event;
        try {
            Build_Game_Event(event, game.team1, game.team2, game.easternTime);
        } catch (const platform::db::DbError &) {
            continue;
        }
        if (!event.FileTitle.isEmpty())
            events << event;
    }
    if (events.isEmpty())
        return;
    Export_VCalendar(events, openAfter ? -1 : 0, fileName);
}

// Tag fields 1, 4 and 3 are read in that order. If the school lookup throws, team1 stays empty and
// the other two fields are still filled.
CalendarGame tagCalendarGame(const QString &tag)
{
    QString team1;
    try {
        team1 = core::Get_School_Name(core::Get_Tag_Field(tag, 1).toInt());
    } catch (const platform::db::DbError &) {
    }
    return {team1, core::Get_Tag_Field(tag, 4), core::Get_Tag_Field(tag, 3)};
}

void exportOneGame(const CalendarGame &game)
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    const bool found = calendarGameFound(game);
    platform::setMousePointer(platform::MousePointer::Default);
    if (found) {
        exportGameCalendar({game}, true, QString());
        return;
    }
    // The one calendar writer, given no game, says why it writes no file, as the matchup's calendar does.
    QApplication::beep();
    QList<GameEvent> none;
    Export_VCalendar(none, -1, QString());
}

QString teamWebLinkToolTip(const QString &text)
{
    return webLinkToolTip(QStringLiteral("TEAM"), core::g_TeamWebLinksType, text, QStringLiteral("Team WebLink"));
}

void openTeamWebLink(int teamId)
{
    Open_Team_WebLink(teamId);
}

bool openWebAddress(const QString &address)
{
    const QString checked = core::checkedWebAddress(address);
    if (checked.isEmpty()) {
        platform::MessageBox::show(QStringLiteral("This address is not a web page and was not opened:") +
                                       core::g_CrLf2 + address,
                                   platform::MessageBox::Exclamation);
        return false;
    }
    // The opener gets the address as the check returned it, not the caller's text.
    return opener() ? opener()(checked) : Launch_Browser(checked) == 1;
}

bool showGamePopup(const QPoint &globalPos, const QList<int> &offered, int defaultIndex,
                   const std::function<void(const QList<QAction *> &items)> &prepare)
{
    QMenu *popup = core::mainWindow().popupMenu(QStringLiteral("mnuPopup"));
    if (!popup)
        return false;
    const QList<QAction *> items = popup->actions();
    struct Kept {
        QAction *item;
        bool visible, enabled;
        QString text;
    };
    // Taken before anything is altered, text included, because `prepare` may reword items in this
    // shared menu.
    std::vector<Kept> kept;
    for (QAction *item : items)
        kept.push_back({item, item->isVisible(), item->isEnabled(), item->text()});
    // A separator shows only where offered items stand on both sides of it.
    bool anyShown = false;
    // Holds the first separator since the last shown item until another item is shown. With
    // separators at 1 and 3 and `offered` {0, 4}, separator 1 appears before item 4 and separator
    // 3 stays hidden.
    QAction *pendingSeparator = nullptr;
    for (int i = 0; i < items.size(); ++i) {
        QAction *item = items[i];
        if (item->isSeparator()) {
            item->setVisible(false);
            if (anyShown && !pendingSeparator)
                pendingSeparator = item;
            continue;
        }
        const bool shown = offered.contains(i);
        item->setVisible(shown);
        if (!shown)
            continue;
        if (pendingSeparator)
            pendingSeparator->setVisible(true);
        pendingSeparator = nullptr;
        anyShown = true;
    }
    if (items.size() > kBoxScoreItem) {
        bool boxScore = false;
        try {
            boxScore = core::Has_Box_Score();
        } catch (const platform::db::DbError &) {
        }
        items[kBoxScoreItem]->setEnabled(boxScore);
    }
    // Runs after visibility and the box score state are set, so the caller has the last word on
    // both.
    if (prepare)
        prepare(items);
    QAction *defaultItem = defaultIndex >= 0 && defaultIndex < items.size() ? items[defaultIndex] : nullptr;
    popup->setDefaultAction(defaultItem);
    popup->exec(globalPos);
    popup->setDefaultAction(nullptr);
    for (const Kept &k : kept) {
        k.item->setVisible(k.visible);
        k.item->setEnabled(k.enabled);
        k.item->setText(k.text);
    }
    return true;
}

bool showTeamWebLinksPopup(const QPoint &globalPos)
{
    QMenu *links = core::mainWindow().popupMenu(QStringLiteral("mnuPopupSub(12)"));
    if (!links)
        return false;
    const QList<QAction *> items = links->actions();
    // Type 0 selects the item at index 2; a result outside the menu leaves it without a default.
    const int current = core::g_TeamWebLinksType + 2;
    links->setDefaultAction(current >= 0 && current < items.size() ? items[current] : nullptr);
    links->exec(globalPos);
    links->setDefaultAction(nullptr);
    return true;
}

void setWebAddressOpener(std::function<bool(const QString &)> f)
{
    opener() = std::move(f);
}

} // namespace vtx::output
