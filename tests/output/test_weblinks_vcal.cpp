// Web links, calendar and contact files over the sample datafiles: addresses built from the datafile,
// only web and mail addresses handed to the desktop, and the two file formats read back by a real parser.

#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "output/GameLinks.h"
#include "output/SaveDialog.h"
#include "output/VCalendar.h"
#include "output/WebLinks.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"
#include "support/UrlCatcher.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace vtx::core;
using namespace vtx::output;
using vtx::platform::MessageBox;

using vtx::test::parseAsVersion21;
using vtx::test::parseWithVobject;
using vtx::test::UrlCatcher;
namespace {

// Takes the addresses the desktop would have opened.
QString first(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toArray().at(0).toString();
}

class WebLinksTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        OpenDatafilesTest::SetUp();
        setUserTimeZone(QTimeZone(QByteArrayLiteral("America/New_York")));
        g_ShowMyTimes = 0;
    }
    void TearDown() override
    {
        resetUserTimeZone();
        setNextSaveDialogAnswers({});
        OpenDatafilesTest::TearDown();
    }
    QString keyValue(const char *key) { return Read_Datafile_Registry(QLatin1String(key)); }
    int teamId(const char *school) { return Get_School_ID(QLatin1String(school)); }

    UrlCatcher m_urls{{"http", "https", "mailto", "file"}};
};

TEST_F(WebLinksTest, OnlyWebAndMailAddressesReachTheDesktop)
{
    struct Case {
        const char *address;
        bool opens;
    } cases[] = {
        {"http://www.example.org/team", true},
        {"https://example.org/a?b=c", true},
        {"mailto:info@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"ftp://example.org/x", false},
        {"http://", false},
        {"http://user:pw@www.example.org/team", false},
        {"https://evil@example.org", false},
        {"mailto:info@example.org?subject=Hello&body=Go", true},
        {"mailto:info@example.org?cc=all@example.org", true},
        {"mailto:info@example.org?cc=all@example.org,%20x@y.org&subject=Hi", true},
        {"mailto:info@example.org?cc=all@example.org%3Fattach%3D/etc/passwd", false},
        {"mailto:info@example.org?subject=Hi&BCC=all@example.org", false},
    };
    for (const Case &c : cases) {
        m_urls.opened.clear();
        MessageBox::clearShownMessages();
        EXPECT_EQ(Launch_Browser(QLatin1String(c.address)), c.opens ? 1 : 0) << c.address;
        EXPECT_EQ(m_urls.opened.size(), c.opens ? 1 : 0) << c.address;
        EXPECT_EQ(MessageBox::shownMessages().size(), c.opens ? 0 : 1) << "a refused address is said";
    }
    EXPECT_EQ(mailtoAddress(QStringLiteral("a@b.org?cc=x@y.org&body=hi")), "mailto:a@b.org%3Fcc%3Dx@y.org%26body%3Dhi")
        << "a mail address cannot add recipients or headers";
    EXPECT_EQ(mailtoAddress(QStringLiteral("a@b.org"), QStringLiteral("Varsitex Football 2008 Feedback&cc=x@y.org")),
              "mailto:a@b.org?subject=Varsitex%20Football%202008%20Feedback%26cc%3Dx%40y.org");
    m_urls.opened.clear();
    Launch_Browser();
    EXPECT_EQ(m_urls.opened, QStringList{QLatin1String("http://") + keyValue("TOLVARURL")}) << "the maker's home page";
}

// A refused address is refused for what it is, and the box blames neither the browser nor the mail
// program: they were never asked. A mail address is judged as the mail program would read it, decoded.
TEST_F(WebLinksTest, RefusedAddressesSayTheRealReason)
{
    const struct {
        const char *address;
        const char *reason;
    } cases[] = {
        {"http://a@evil.example", "a user name ('a')"},
        {"http://a:b@evil.example/", "a user name ('a')"},
        {"mailto:a@b.c?attach=/etc/passwd", "the mail header 'attach'"},
        {"mailto:info@example.org?bcc=all@example.org", "the mail header 'bcc'"},
        {"mailto:a@b.c?cc=x@y.org%3Fattach=/etc/passwd", "a copy to 'x@y.org?attach=/etc/passwd'"},
        {"mailto:a@b.c%3Fattach=/etc/passwd", "'a@b.c?attach=/etc/passwd'"},
        {"mailto:a@b.c%2Cspy@evil.example", "'a@b.c,spy@evil.example'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        m_urls.opened.clear();
        MessageBox::clearShownMessages();
        EXPECT_EQ(Launch_Browser(QLatin1String(c.address)), 0);
        EXPECT_TRUE(m_urls.opened.isEmpty()) << m_urls.opened.join(QLatin1Char(' ')).toStdString();
        ASSERT_EQ(MessageBox::shownMessages().size(), 1);
        const MessageBox::Shown box = MessageBox::shownMessages()[0];
        EXPECT_TRUE(box.text.startsWith(QLatin1String("The link '") + QLatin1String(c.address) +
                                        QLatin1String("' was not opened.")))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QLatin1String(c.reason))) << box.text.toStdString();
        for (const QString &words : {box.text, box.title}) {
            EXPECT_FALSE(words.contains(QLatin1String("browser"))) << words.toStdString();
            EXPECT_FALSE(words.contains(QLatin1String("mail program"))) << words.toStdString();
        }
    }
}

TEST_F(WebLinksTest, TeamPagesAreBuiltFromTheDatafile)
{
    const int id = teamId("West Virginia");
    ASSERT_GT(id, 0);
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Team URLs\" SET \"ESPNET URL\" = '12|3', \"FOX URL\" = NULL, "
                                            "\"Tarnlink URL\" = NULL WHERE \"ID\" = ?"),
                             {id});
    EXPECT_EQ(teamWebLinkAddress(id, 2), keyValue("ESPNETTEAMPAGEPREFIX") + QLatin1String("123"))
        << "the bars of a stored address are dropped";
    EXPECT_EQ(teamWebLinkAddress(id, 3), keyValue("TOLVUSURL-MISSINGTEAMPAGE"))
        << "an empty source field is the missing page, not the prefix and suffix";
    EXPECT_EQ(teamWebLinkAddress(id, 15), keyValue("TARNLINKURL")) << "recruiting news falls back to its front page";
    EXPECT_EQ(teamWebLinkAddress(99999, 2), keyValue("TOLVUSURL-MISSINGTEAMPAGE")) << "a team without addresses";
    EXPECT_TRUE(teamWebLinkAddress(id, 8).isEmpty()) << "a separator's number builds nothing";
    EXPECT_TRUE(Get_Team_URL(QStringLiteral("West Virginia")).startsWith(QLatin1String("http://")));

    m_urls.opened.clear();
    Open_Team_WebLink(id, 2);
    EXPECT_EQ(m_urls.opened.size(), 1);
}

// A datafile link of another scheme is refused with a box naming the scheme; the prefix it is joined to
// never turns it into a web address that the browser would be handed.
TEST_F(WebLinksTest, LinksOfOtherSchemesAreRefusedByNameNotMadeWebAddresses)
{
    const int id = teamId("West Virginia");
    ASSERT_GT(id, 0);
    g_TicketsTeamID = id;
    g_TicketsWebLinksType = 0;
    const struct {
        const char *change;
        std::function<void()> open;
        const char *link;
    } cases[] = {
        {"UPDATE \"Team URLs\" SET \"Official Football URL\" = 'file:///etc/passwd' WHERE \"ID\" = ?",
         [id] { Open_Team_WebLink(id, 9); }, "file:///etc/passwd"},
        {"UPDATE \"Team URLs\" SET \"ESPNET URL\" = 'javascript:alert(1)' WHERE \"ID\" = ?",
         [id] { Open_Team_WebLink(id, 2); }, "javascript:alert(1)"},
        {"UPDATE \"Weather URLs\" SET \"NWS Weather URL\" = 'ssh://host/x' WHERE \"ID\" = ?",
         [id] { Open_Weather_WebLink(id, 2); }, "ssh://host/x"},
        {"UPDATE \"Ticket Web Links\" SET \"Official\" = 'data:text/html,hi' WHERE \"ID\" = ?",
         [] { Open_Tickets_WebLink(); }, "data:text/html,hi"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link);
        g_WeeklyDatafile.execute(QLatin1String(c.change), {id});
        m_urls.opened.clear();
        MessageBox::clearShownMessages();
        c.open();
        EXPECT_TRUE(m_urls.opened.isEmpty()) << m_urls.opened.join(QLatin1Char(' ')).toStdString();
        ASSERT_EQ(MessageBox::shownMessages().size(), 1);
        const QString text = MessageBox::shownMessages()[0].text;
        const QString scheme = QString::fromLatin1(c.link).section(QLatin1Char(':'), 0, 0);
        EXPECT_TRUE(text.startsWith(QLatin1String("The link '") + QLatin1String(c.link) + QLatin1String("'")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("'") + scheme + QLatin1String(":'"))) << text.toStdString();
    }
    EXPECT_EQ(Get_Team_URL(QStringLiteral("West Virginia")), "NA") << "a calendar file offers no such link";
}

// The team web-link buttons name the default link source as the datafile has it, on one line.
TEST_F(WebLinksTest, ATeamWebLinkButtonsTipNamesItsSourceAsTyped)
{
    g_TeamWebLinksType = 2;
    const struct {
        const char *shortName;
        const char *tip;
    } cases[] = {
        {"Scores & More", "Team WebLink  (Scores & More)"},
        {"Scores && More", "Team WebLink  (Scores && More)"},
        {"<b>ESPN</b>\n.com", "Team WebLink  (<b>ESPN</b> .com)"},
    };
    vtx::platform::ToolBar bar;
    vtx::platform::ToolButton button = bar.buttons().add(QStringLiteral("url"));
    for (const auto &c : cases) {
        g_WeeklyDatafile.execute(
            QStringLiteral("UPDATE \"Web Links\" SET \"Short Name\" = ? WHERE \"Type\" = 'TEAM' AND \"ID\" = 2"),
            {QString::fromUtf8(c.shortName)});
        button.setToolTipText(teamWebLinkToolTip(QStringLiteral("Team WebLink")));
        EXPECT_EQ(button.action()->toolTip(), QString::fromUtf8(c.tip)) << c.shortName;
    }
}

TEST_F(WebLinksTest, StadiumMapZoomFollowsTheSetting)
{
    const int id = teamId("West Virginia");
    Write_Setting(QStringLiteral("Options"), QStringLiteral("StadiumMapZoomLevel"), QStringLiteral("99"));
    const QString road = stadiumMapAddress(id, 0);
    const QString satellite = stadiumMapAddress(id, 1);
    EXPECT_TRUE(road.contains(QLatin1String("&t=m&z=19"))) << road.toStdString();
    EXPECT_TRUE(satellite.contains(QLatin1String("&t=k&z="))) << satellite.toStdString();
    EXPECT_FALSE(satellite.contains(QLatin1String("&z=19"))) << "the stadium's own greatest zoom";
    EXPECT_TRUE(stadiumMapAddress(id, 7).isEmpty());
}

TEST_F(WebLinksTest, MenusOfTicketsAndLocalMedia)
{
    g_TicketsTeamID = teamId("West Virginia");
    const QList<WebMenuItem> tickets = ticketsMenuItems();
    ASSERT_EQ(tickets.size(), 12);
    EXPECT_EQ(tickets.at(0).caption, "Official");
    for (int i = 2; i < tickets.size(); ++i) {
        if (tickets.at(i).visible) {
            EXPECT_TRUE(tickets.at(i).caption.endsWith(QLatin1String(" (tm)"))) << i;
        }
    }
    g_WeeklyDatafile.execute(QStringLiteral("DELETE FROM \"Local Media\""));
    g_WeeklyDatafile.execute(QStringLiteral("INSERT INTO \"Local Media\" (\"ID\", \"Organization\", \"On Campus\", "
                                            "\"url\", \"Menu Order\") VALUES (?, 'WVU Sports & News', -1, "
                                            "'http://radio.example.org', 1)"),
                             {g_TicketsTeamID});
    const QList<WebMenuItem> media = localMediaMenuItems(g_TicketsTeamID);
    ASSERT_EQ(media.size(), 13);
    // As the organisation names itself: the menu shows the caption as typed.
    EXPECT_EQ(media.at(0).caption, "WVU Sports & News  [On Campus]");
    EXPECT_EQ(media.at(0).tag, "http://radio.example.org");
    EXPECT_FALSE(media.at(1).visible);
}

TEST_F(WebLinksTest, GameEventOfASampleGameAndItsCalendarFile)
{
    vtx::platform::db::Recordset rs = g_WeeklyDatafile.openSql(QStringLiteral(
        "SELECT \"Team\", \"Opponent\", \"Date & Time (ET)\", \"Date & Time (UTC)\", \"Where\" FROM "
        "\"Schedule & Results\" WHERE \"Where\" = 'H' AND \"Opponent ID\" > 0 AND "
        "CAST(strftime('%M', \"Date & Time (ET)\") AS INTEGER) % 10 <> 9 ORDER BY \"Date & Time (UTC)\""));
    ASSERT_FALSE(rs.eof());
    const QString team = rs.value(0).toString(), opponent = rs.value(1).toString();
    const QDateTime et = rs.value(2).toDateTime();
    const QDateTime utc = rs.value(3).toDateTime();
    const QString etText = QLocale::c().toString(et, QStringLiteral("M/d/yyyy h:mm AP"));

    GameEvent event;
    Build_Game_Event(event, team, opponent, etText);
    ASSERT_FALSE(event.FileTitle.isEmpty());
    EXPECT_EQ(event.Summary, QLatin1String("NCAA Football:  ") + opponent + QLatin1String(" @ ") + team);
    EXPECT_EQ(event.StartTime, utc);
    EXPECT_EQ(event.StartTime.secsTo(event.EndTime), 3 * 3600 + 1800);
    EXPECT_TRUE(event.Description.startsWith(QLatin1String("MATCHUP INFORMATION\n\nOfficial Team Websites ---")));
    EXPECT_TRUE(event.Description.contains(QLatin1String("Series Summary "))) << event.Description.toStdString();

    GameEvent missing;
    missing.FileTitle = QStringLiteral("x");
    Build_Game_Event(missing, team, opponent, QStringLiteral("1/1/1999 1:00 PM"));
    EXPECT_TRUE(missing.FileTitle.isEmpty()) << "a game that is not found";

    // Text from the datafile with the characters that could break the file's layout.
    event.Location = QStringLiteral("Stade Olympique;  Montréal\nQC");
    event.Description += QStringLiteral("\nA=B; C");
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1String("/game.vcs");
    QList<GameEvent> events{event};
    setNextSaveDialogAnswers({SaveDialogAnswer{path, 1}});
    m_urls.opened.clear();
    Export_VCalendar(events, -1);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(saveDialogRequests().at(0).title, "Export vCalendar File");
    EXPECT_FALSE(saveDialogRequests().at(0).fileName.contains(QLatin1Char('/')));
    EXPECT_EQ(m_urls.opened, QStringList{QUrl::fromLocalFile(path).toString()}) << "opened by the desktop";
    const QJsonObject parsed = parseAsVersion21(path); // by vCalendar 1.0's rules: its text has commas
    EXPECT_EQ(first(parsed, "VEVENT.LOCATION"), QStringLiteral("Stade Olympique;  Montréal\r\nQC"));
    EXPECT_EQ(first(parsed, "VEVENT.SUMMARY"), event.Summary);
    EXPECT_EQ(first(parsed, "VEVENT.CATEGORIES"), "Sporting Events");
    const QString description = first(parsed, "VEVENT.DESCRIPTION");
    EXPECT_TRUE(description.contains(QLatin1String("\r\nA=B; C\r\n\r\n\r\nThis vCalendar was created by \"Varsitex "
                                                   "Football\"")))
        << description.toStdString();
    EXPECT_EQ(g_ExportPath, dir.path());

    setNextSaveDialogAnswers({std::nullopt});
    Export_VCalendar(events, 0);
    EXPECT_EQ(MessageBox::shownMessages().size(), 0) << "a cancelled dialog is silent";
}

// A kick-off still to be announced has no time, but it has a day: the one the lists show it on. Far east and
// far west of Eastern time that day is not the game's Eastern date, and the event must still fall on it in
// the user's own calendar.
TEST_F(WebLinksTest, AGameWithoutKickoffTimeIsOnItsListedDayInEveryZone)
{
    // Kick-offs still to be announced, stored a minute before their likely slot: the first of the day (Temple
    // at Buffalo, 11:59 AM Eastern), an evening one (TCU at Syracuse, 5:59 PM) and the latest of all.
    struct Game {
        QString team, opponent;
        QDateTime utc, et;
    };
    std::vector<Game> games;
    vtx::platform::db::Recordset rs = g_WeeklyDatafile.openSql(QStringLiteral(
        "SELECT \"Team\", \"Opponent\", \"Date & Time (UTC)\", \"Date & Time (ET)\" FROM \"Schedule & Results\" "
        "WHERE \"Where\" = 'H' AND CAST(strftime('%M', \"Date & Time (ET)\") AS INTEGER) % 10 = 9 AND "
        "(\"Team\" IN ('Buffalo', 'Syracuse') OR time(\"Date & Time (ET)\") = (SELECT max(time(\"Date & Time (ET)\")) "
        "FROM \"Schedule & Results\" WHERE CAST(strftime('%M', \"Date & Time (ET)\") AS INTEGER) % 10 = 9)) "
        "ORDER BY \"Date & Time (UTC)\""));
    for (; !rs.eof(); rs.moveNext())
        games.push_back(
            {rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toDateTime(), rs.value(3).toDateTime()});
    ASSERT_GE(games.size(), 3u);
    const auto has = [&](const char *team, const QTime &et) {
        return std::any_of(games.begin(), games.end(),
                           [&](const Game &g) { return g.team == QLatin1String(team) && g.et.time() == et; });
    };
    ASSERT_TRUE(has("Buffalo", QTime(11, 59)) && has("Syracuse", QTime(17, 59))) << "the sample's TBA games moved";

    const char *const zones[] = {"Pacific/Chatham", "Asia/Kathmandu", "Pacific/Kiritimati", "Pacific/Pago_Pago"};
    QTemporaryDir dir;
    QStringList faults;
    for (const char *zoneId : zones) {
        const QTimeZone zone{QByteArray(zoneId)};
        ASSERT_TRUE(zone.isValid()) << zoneId;
        vtx::test::ScopedEnv tz("TZ", QLatin1String(zoneId));
        setUserTimeZone(zone);
        for (const int showMyTimes : {-1, 0}) {
            g_ShowMyTimes = showMyTimes;
            // The day and the zone the lists show the game in.
            const QTimeZone shownIn = showMyTimes == -1 ? zone : QTimeZone(QByteArrayLiteral("America/New_York"));
            QList<GameEvent> events;
            for (const Game &g : games) {
                GameEvent event;
                Build_Game_Event(event, g.team, g.opponent,
                                 QLocale::c().toString(g.et, QStringLiteral("M/d/yyyy h:mm AP")));
                ASSERT_FALSE(event.FileTitle.isEmpty()) << qPrintable(g.team);
                events << event;
            }
            const QString path = dir.filePath(
                QStringLiteral("%1-%2.vcs").arg(QString::fromLatin1(zoneId).section('/', 1)).arg(-showMyTimes));
            setNextSaveDialogAnswers({SaveDialogAnswer{path, 1}});
            Export_VCalendar(events, 0);
            const QJsonObject parsed = parseWithVobject(path);
            const QJsonArray starts = parsed.value(QStringLiteral("VEVENT.DTSTART")).toArray();
            const QJsonArray ends = parsed.value(QStringLiteral("VEVENT.DTEND")).toArray();
            ASSERT_EQ(starts.size(), qsizetype(games.size())) << qPrintable(path);
            for (size_t i = 0; i < games.size(); ++i) {
                // The reader gives "2007-11-17 22:15:00+00:00".
                const QString text = starts.at(qsizetype(i)).toString();
                const QDateTime startUtc(QDate::fromString(text.left(10), Qt::ISODate),
                                         QTime::fromString(text.mid(11, 8), Qt::ISODate), QTimeZone::utc());
                const QDate listed = games[i].utc.toTimeZone(shownIn).date();
                const QDateTime there = startUtc.toTimeZone(shownIn);
                if (!text.endsWith(QLatin1String("+00:00")) || there.date() != listed || there.time() != QTime(12, 0))
                    faults << QStringLiteral("%1, times %2: %3 at %4, listed %5, starts %6 (%7 there)")
                                  .arg(QLatin1String(zoneId),
                                       showMyTimes ? QStringLiteral("in the user's zone") : QStringLiteral("Eastern"),
                                       games[i].opponent, games[i].team, listed.toString(Qt::ISODate), text,
                                       there.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
                EXPECT_EQ(ends.at(qsizetype(i)).toString(), text) << "starts and ends at the same moment";
            }
        }
    }
    g_ShowMyTimes = 0;
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
}

TEST_F(WebLinksTest, ACalendarFileNamedWithoutExtensionGetsVcs)
{
    GameEvent event;
    event.FileTitle = QStringLiteral("game");
    event.Summary = QStringLiteral("NCAA Football:  Louisville @ Pittsburgh");
    event.StartTime = QDateTime(QDate(2007, 11, 10), QTime(19, 0), QTimeZone::utc());
    event.EndTime = event.StartTime.addSecs(3 * 3600 + 1800);
    QTemporaryDir dir;
    QList<GameEvent> events{event};
    setNextSaveDialogAnswers({SaveDialogAnswer{dir.filePath(QStringLiteral("game")), 1}});
    Export_VCalendar(events, 0);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("game"))));
    EXPECT_EQ(first(parseWithVobject(dir.filePath(QStringLiteral("game.vcs"))), "VEVENT.SUMMARY"), event.Summary);

    // The name with its extension is a file already: replaced only when the user says so.
    MessageBox::setNextAnswers({MessageBox::No});
    setNextSaveDialogAnswers({SaveDialogAnswer{dir.filePath(QStringLiteral("game")), 1}});
    QFile::resize(dir.filePath(QStringLiteral("game.vcs")), 5);
    Export_VCalendar(events, 0);
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("game.vcs"))).size(), 5);
}

TEST_F(WebLinksTest, ContactCardReadBackWithItsFieldsIntact)
{
    ContactCard card;
    card.LastName = QStringLiteral("Müller; Jr");
    card.FirstName = QStringLiteral("Jean=Luc");
    card.NameSuffix = QStringLiteral("III");
    card.Organization = QStringLiteral("Athletics;  Football");
    card.Street1 = QStringLiteral("1 Stadium Way");
    card.Street2 = QStringLiteral("Suite=5");
    card.City = QStringLiteral("Morgantown");
    card.State = QStringLiteral("WV");
    card.PostalCode = QStringLiteral("26505");
    card.Email = QStringLiteral("sid@example.edu");
    card.Note = QStringLiteral("Line one\nLine two: café");
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1String("/card.vcf");
    setNextSaveDialogAnswers({SaveDialogAnswer{path, 1}});
    Export_VCard(QStringLiteral("Tolvar/Software"), card, 0);
    EXPECT_EQ(saveDialogRequests().at(0).fileName, "Tolvar-Software");
    EXPECT_EQ(card.Country, "United States of America") << "the caller's card gets the country too";
    const QJsonObject parsed = parseWithVobject(path);
    const QJsonArray n = parsed.value(QStringLiteral("N")).toArray().at(0).toArray();
    EXPECT_EQ(n.at(0).toString(), "Müller; Jr");
    EXPECT_EQ(n.at(1).toString(), "Jean=Luc");
    EXPECT_EQ(n.at(4).toString(), "III");
    EXPECT_EQ(first(parsed, "FN"), "Jean=Luc Müller; Jr III");
    const QJsonArray adr = parsed.value(QStringLiteral("ADR")).toArray().at(0).toArray();
    EXPECT_EQ(adr.at(2).toString(), "1 Stadium Way\r\nSuite=5\r\n");
    EXPECT_EQ(adr.at(3).toString(), "Morgantown");
    EXPECT_EQ(adr.at(6).toString(), "United States of America");
    EXPECT_EQ(first(parsed, "EMAIL"), "sid@example.edu");
    EXPECT_TRUE(first(parsed, "NOTE").startsWith(QStringLiteral("Line one\r\nLine two: café\r\n\r\n\r\nThis vCard")))
        << first(parsed, "NOTE").toStdString();
}

// A calendar or an address book reads a comma as it was written: these formats escape only ";".
TEST_F(WebLinksTest, CommasReachCalendarsAndContactsAsWritten)
{
    GameEvent event;
    event.FileTitle = QStringLiteral("game");
    event.Summary = QStringLiteral("NCAA Football:  Michigan @ Ohio State");
    event.Location = QStringLiteral("Ohio Stadium, Columbus; OH");
    event.Description = QStringLiteral("Last meeting:  27,  Michigan  20");
    event.StartTime = QDateTime(QDate(2007, 11, 17), QTime(17, 0), QTimeZone::utc());
    event.EndTime = event.StartTime.addSecs(3 * 3600 + 1800);
    ContactCard card;
    card.LastName = QStringLiteral("Tressel");
    card.FirstName = QStringLiteral("Jim");
    card.NameSuffix = QStringLiteral("Jr.");
    card.Organization = QStringLiteral("Athletics, Football");
    card.City = QStringLiteral("Columbus, Ohio");
    card.Note = QStringLiteral("Record:  27,  Michigan  20; again");

    QTemporaryDir dir;
    const QString calendar = dir.filePath(QStringLiteral("game.vcs")), contact = dir.filePath(QStringLiteral("c.vcf"));
    QList<GameEvent> events{event};
    setNextSaveDialogAnswers({SaveDialogAnswer{calendar, 1}});
    Export_VCalendar(events, 0);
    setNextSaveDialogAnswers({SaveDialogAnswer{contact, 1}});
    Export_VCard(QStringLiteral("Tressel"), card, 0);

    const QJsonObject cal = parseAsVersion21(calendar), vcf = parseAsVersion21(contact);
    EXPECT_EQ(first(cal, "VEVENT.LOCATION"), "Ohio Stadium, Columbus; OH");
    EXPECT_TRUE(first(cal, "VEVENT.DESCRIPTION").startsWith(QLatin1String("Last meeting:  27,  Michigan  20\r\n")))
        << first(cal, "VEVENT.DESCRIPTION").toStdString();
    EXPECT_EQ(first(vcf, "FN"), "Jim Tressel, Jr.");
    EXPECT_TRUE(first(vcf, "NOTE").startsWith(QLatin1String("Record:  27,  Michigan  20; again\r\n")))
        << first(vcf, "NOTE").toStdString();
    EXPECT_EQ(vcf.value(QStringLiteral("ADR")).toArray().at(0).toArray().at(3).toString(), "Columbus, Ohio");
    EXPECT_EQ(first(vcf, "ORG"), "Athletics, Football");
}

TEST(SaveDialogNames, FileNamesFromOutsideTextStayInTheFolder)
{
    EXPECT_EQ(cleanFileName(QStringLiteral("Texas A&M @ Miami (Ohio)  (October 6, 2007)")),
              "Texas A&M @ Miami (Ohio)  (October 6, 2007)");
    EXPECT_EQ(cleanFileName(QStringLiteral("a/b\\c")), "a-b-c");
    EXPECT_EQ(cleanFileName(QStringLiteral("../../etc")), "..-..-etc");
    EXPECT_EQ(cleanFileName(QStringLiteral("..")), "export");
    EXPECT_EQ(cleanFileName(QStringLiteral("what?<x>|\"y\":*")), "what__x___y___");
}

} // namespace
