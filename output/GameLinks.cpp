#include "output/GameLinks.h"

#include "core/GameCells.h"
#include "core/MainWindowServices.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBox.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>

namespace vtx::output {

namespace {

std::function<bool(const QString &)> &opener()
{
    static std::function<bool(const QString &)> f;
    return f;
}

void notYetAvailable(const QString &what)
{
    platform::MessageBox::show(what + QStringLiteral(" cannot be made by this version of the program."),
                               platform::MessageBox::Information);
}

} // namespace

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

void exportGameCalendar(const QList<CalendarGame> &games, bool openAfter, const QString &fileName)
{
    Q_UNUSED(games);
    Q_UNUSED(openAfter);
    Q_UNUSED(fileName);
    notYetAvailable(QStringLiteral("vCalendar files"));
}

QString teamWebLinkToolTip(const QString &text)
{
    QVariant name;
    try {
        platform::db::QueryDef q = core::g_WeeklyDatafile.queryDef(QStringLiteral("GET_WEBLINKS_TOOLTIP_TEXT"));
        q.setParameter(QStringLiteral("LinkType"), QStringLiteral("TEAM"));
        q.setParameter(QStringLiteral("LinkID"), core::g_TeamWebLinksType);
        platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
        if (!rs.eof())
            name = rs.value(QStringLiteral("Short Name"));
    } catch (const platform::db::DbError &) {
    }
    if (text.isEmpty() || name.isNull())
        return QStringLiteral("Team WebLink");
    return text + QStringLiteral("  (") + name.toString() + QLatin1Char(')');
}

void openTeamWebLink(int teamId)
{
    Q_UNUSED(teamId);
    notYetAvailable(QStringLiteral("Team web links"));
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
    const bool ok = opener() ? opener()(checked) : QDesktopServices::openUrl(QUrl(checked));
    if (!ok)
        platform::MessageBox::show(
            QStringLiteral("Unable to run default web browser at this time.") + core::g_CrLf2 +
                QStringLiteral("Please check your web browser and Control Panel Internet settings and try again."),
            platform::MessageBox::Exclamation);
    return ok;
}

bool showGamePopup(const QPoint &globalPos, const QList<int> &hidden, int defaultIndex,
                   const std::function<void(const QList<QAction *> &items)> &prepare)
{
    QMenu *popup = core::mainWindow().popupMenu(QStringLiteral("mnuPopup"));
    if (!popup)
        return false;
    const QList<QAction *> items = popup->actions();
    QList<QAction *> hiddenHere;
    for (int i : hidden)
        if (i >= 0 && i < items.size() && items[i]->isVisible()) {
            items[i]->setVisible(false);
            hiddenHere << items[i];
        }
    if (prepare)
        prepare(items);
    QAction *defaultItem = defaultIndex >= 0 && defaultIndex < items.size() ? items[defaultIndex] : nullptr;
    popup->setDefaultAction(defaultItem);
    popup->exec(globalPos);
    popup->setDefaultAction(nullptr);
    for (QAction *item : hiddenHere)
        item->setVisible(true);
    return true;
}

bool showTeamWebLinksPopup(const QPoint &globalPos)
{
    QMenu *links = core::mainWindow().popupMenu(QStringLiteral("mnuPopupSub(12)"));
    if (!links)
        return false;
    const QList<QAction *> items = links->actions();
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
