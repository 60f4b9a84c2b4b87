// Kick-offs still to be announced, in zones of half- and quarter-hour offsets, with times shown in Eastern
// time and in the user's own: every window that shows a game time (the main window's team list among them),
// and the tray's line of the favourite's next game, says "TBA" for them and never the clock time they are
// stored at, turned into the user's zone.
#include "core/GameTime.h"
#include "core/ProgramDate.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "mainwindow/frmMain.h"
#include "matchups/frmMatchup.h"
#include "schedules/CountdownShared.h"
#include "windows/OpenedWindows.h"
#include "windows/RunningProgram.h"

#include <QAbstractItemView>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <sqlite3.h>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace vtx::test {

namespace {

constexpr int kBuffalo = 86; // at home to Temple on Saturday, November 17, 2007, kick-off still to be announced
constexpr int kTemple = 690;

// Every text a window shows: labels, buttons, tool tips, and each cell of its lists with its tool tip.
QStringList shownTexts(QWidget *window)
{
    QStringList texts;
    QList<QWidget *> parts{window};
    parts << window->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(parts)) {
        if (w->isWindow() && w != window)
            continue;
        texts << w->toolTip();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            const QAbstractItemModel *model = view->model();
            if (!model)
                continue;
            for (int r = 0; r < model->rowCount(); ++r)
                for (int c = 0; c < model->columnCount(); ++c)
                    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                        texts << model->data(model->index(r, c), role).toString();
        }
    }
    texts.removeAll(QString());
    return texts;
}

struct StoredKickoff {
    QDateTime utc, et;
};

std::vector<StoredKickoff> storedKickoffs(const QString &path)
{
    std::vector<StoredKickoff> out;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT \"Date & Time (UTC)\", \"Date & Time (ET)\" FROM \"Schedule & Results\"", -1,
                               &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) {
                auto read = [&](int column) {
                    const QDateTime t = QDateTime::fromString(
                        QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, column))),
                        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                    return QDateTime(t.date(), t.time(), Qt::UTC);
                };
                out.push_back({read(0), read(1)});
            }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// The clock times ("10:44 PM") that the kick-offs still to be announced are stored at, as the zone's clock
// reads them, less those an announced kick-off shows: a window showing one made a time up.
QSet<QString> madeUpTimes(const std::vector<StoredKickoff> &games, const QTimeZone &zone, bool ownTime)
{
    QSet<QString> tba, announced;
    for (const StoredKickoff &g : games) {
        if (!g.utc.isValid() || !g.et.isValid())
            continue;
        const QDateTime shown = ownTime ? g.utc.toTimeZone(zone) : g.et;
        const QString text = QLocale(QLocale::English, QLocale::UnitedStates).toString(shown.time(), QStringLiteral("h:mm AP"));
        (g.et.time().minute() % 10 == 9 ? tba : announced).insert(text);
    }
    return tba - announced;
}

class KickoffZonesTest : public RunningProgramTest {};

TEST_F(KickoffZonesTest, NoWindowShowsATimeForAKickoffStillToBeAnnounced)
{
    const std::vector<StoredKickoff> games = storedKickoffs(m_folder->dataPath() + QLatin1String("/zezidudu.sdf"));
    ASSERT_FALSE(games.empty());
    const QRegularExpression clock(QStringLiteral("\\b(1[0-2]|[1-9]):[0-5][0-9] [AP]M\\b"));
    // Each window as its opener leaves it for Buffalo and its game against Temple.
    const struct {
        const char *window;
        std::function<void()> setUp;
        std::function<QString(QWidget *)> tbaShown; // the text that must say the time is still to come
    } windows[] = {
        {"frmThisWeeksGames", [] {}, {}},
        {"frmTVSchedule", [] {}, {}},
        {"frmTeamProperties", [] { teamPropertiesAt(1); core::g_PropertiesTeamID = core::g_CurrentTeamID = kBuffalo; },
         {}},
        {"frmConferenceCompositeSchedule", [] { core::g_CurrentConferenceID = 61; }, {}},
        {"frmSportsPage", [] {}, {}},
        {"frmCurrentPolls", [] {}, {}},
        {"frmCountdown",
         [] {
             core::Write_Setting(schedules::kCountdownSection, QStringLiteral("CountdownTeam1ID"), kBuffalo);
             core::Write_Setting(schedules::kCountdownSection, QStringLiteral("CountdownTeam2Name"),
                                 QStringLiteral("Temple"));
             core::Write_Setting(schedules::kCountdownSection, QStringLiteral("CountdownMatchupNumber"), 1);
         },
         [](QWidget *w) {
             const auto *line = w->findChild<QLabel *>(QStringLiteral("lblGameInfo2"));
             return line ? line->text() : QString();
         }},
        {"frmMatchup",
         [] {
             core::g_HypotheticalMatchup = 0;
             core::g_MatchupTeamID = kBuffalo;
             core::g_MatchupOpponentID = kTemple;
             core::g_MatchupGameDate = QStringLiteral("11/17/2007 11:59 AM");
         },
         [](QWidget *w) {
             const auto *matchup = dynamic_cast<matchups::frmMatchup *>(w);
             return matchup ? matchup->lblTime->text() : QString();
         }},
    };
    const struct {
        const char *zone;
        const char *offset;
    } zones[] = {{"Asia/Kolkata", "+5:30"},
                 {"Asia/Kathmandu", "+5:45"},
                 {"Pacific/Chatham", "+12:45 (+13:45 in its summer)"},
                 {"America/St_Johns", "-3:30"}};
    QStringList faults;
    for (const auto &z : zones) {
        const QTimeZone zone{QByteArray(z.zone)};
        ASSERT_TRUE(zone.isValid()) << z.zone;
        for (const int showMyTimes : {0, -1}) {
            const QString where = QStringLiteral("%1 (%2), times in %3")
                                      .arg(QLatin1String(z.zone), QLatin1String(z.offset),
                                           showMyTimes ? QStringLiteral("the user's zone") : QStringLiteral("Eastern"));
            core::setUserTimeZone(zone);
            core::g_ShowMyTimes = showMyTimes;
            core::Write_Setting(QStringLiteral("Options"), QStringLiteral("ShowMyTimes"), QString::number(showMyTimes));
            // The morning of the game day on the user's clock.
            setProgramDay(wall(2007, 11, 17, 8, 0));
            const QSet<QString> madeUp = madeUpTimes(games, zone, showMyTimes == -1);
            auto judge = [&](const QString &what, const QStringList &texts) {
                for (const QString &text : texts)
                    for (const QRegularExpressionMatch &m : clock.globalMatch(text))
                        if (madeUp.contains(m.captured()))
                            faults << QStringLiteral("%1, %2: \"%3\" shows %4, the stored time of a kick-off still "
                                                     "to be announced")
                                          .arg(where, what, text.left(80), m.captured());
            };

            // The main window's team list, its next games' tool tips among them.
            auto *main = dynamic_cast<mainwindow::frmMain *>(mainWindowWidget());
            ASSERT_NE(main, nullptr);
            main->Fill_Records(0);
            const QStringList mainTexts = shownTexts(main);
            judge(QStringLiteral("frmMain"), mainTexts);
            if (!mainTexts.contains(QStringLiteral("Game Time TBA")))
                faults << where + QLatin1String(", frmMain: no next game reads \"Game Time TBA\"");

            // The tray's line of the favourite's next game.
            core::g_FavoriteTeamID = kBuffalo;
            const QString next = core::Get_Next_Game_Text();
            judge(QStringLiteral("the tray's next game"), {next});
            if (!next.contains(QLatin1String("Time TBA")))
                faults << where + QLatin1String(", the tray's next game: \"") + next + QLatin1String("\" says no TBA");
            core::g_FavoriteTeamID = 0;

            for (const auto &w : windows) {
                w.setUp();
                std::unique_ptr<QWidget> window(core::createWindow(QLatin1String(w.window)));
                ASSERT_NE(window, nullptr) << w.window;
                window->show();
                QApplication::processEvents();
                judge(QLatin1String(w.window), shownTexts(window.get()));
                if (w.tbaShown && !w.tbaShown(window.get()).contains(QLatin1String("TBA")))
                    faults << QStringLiteral("%1, %2: \"%3\" says no TBA")
                                  .arg(where, QLatin1String(w.window), w.tbaShown(window.get()));
                window->close();
            }
        }
    }
    core::g_ShowMyTimes = 0;
    core::resetUserTimeZone();
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
}

} // namespace

} // namespace vtx::test
