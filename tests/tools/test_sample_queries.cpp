// The stored queries of the core services, the output routines and the main window against the built
// sample datafiles: each exists with the fields its callers read, takes its parameters, and returns the
// rows they rely on. West Virginia's 2007 schedule is the real one, so it anchors the expectations.
#include "SampleDatafiles.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vtx::platform::db;
using vtx::test::SampleDatafiles;

namespace {

// The fixture adds nothing to its base, which supplies everything the tests call. weekly() and
// historic() give the two databases, run() executes a stored query by name with a map of
// parameters, and sql() executes literal SQL. The results of run() and sql() are read as an
// indexed list of rows, with each value fetched by field name, so a test has to check the size
// before it indexes.
class SampleQueries : public vtx::test::SampleDatafilesTest {};

// Lies between West Virginia's game of 11/10 and its next one on 11/24, so "the next game" has one
// clear answer. It is in UTC because the next-opponent query is given UTC moments.
const QDateTime kMonday(QDate(2007, 11, 12), QTime(10, 0), Qt::UTC); // the datafile date, 5:00 AM Eastern

// One row of the field check: which database to ask, the stored query's name, its parameters, and
// the field names that must be in its result.
struct FieldsCase {
    bool historic;
    const char *query;
    QVariantMap params;
    // Required names only, so a query may return more. An empty list still proves that the query
    // exists and runs with its parameters.
    QStringList fields;
};

// Builds the parameter map from a braced list. The map is sorted by key, so the order written in a
// test is lost and parameters are matched by name. If a name is given twice, the later value
// replaces the earlier one.
QVariantMap P(std::initializer_list<std::pair<QString, QVariant>> l)
{
    QVariantMap m;
    for (const auto &[k, v] : l)
        m.insert(k, v);
    return m;
}

// Splits a '|' separated list into field names, so a name must not itself contain '|'. Empty text
// would give one empty name rather than an empty list, which is why the cases that need no fields
// pass {} instead of F(""). Adjacent literals are joined before the split: "...|Conference "
// followed by "ID|OW" yields the single name "Conference ID".
QStringList F(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char('|'));
}

} // namespace

TEST_F(SampleQueries, EveryQueryTakesItsParametersAndGivesTheFieldsItsCallersRead)
{
    const QString wv = QStringLiteral("West Virginia");
    // A name can stand in both databases with different fields.
    // GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT is listed twice: the weekly one must give "Date & Time
    // (UTC)" and "Date & Time (ET)", the historic one "Date", "BX1" and "BX2". When a query
    // changes, update the row whose historic flag matches its database.
    const FieldsCase cases[] = {
        {false, "READ_TOLVAR_REGISTRY", P({{"keyfield", "DATENCAASTATS"}}), F("Value")},
        {false, "GET_SCHOOL_NAME_FROM_ID", P({{"ID", 768}}), F("Varsitex Full Name")},
        {false, "GET_ID_FROM_SCHOOL_NAME", P({{"teamname", wv}}), F("ID")},
        {false, "GET_NICKNAME_FROM_ID", P({{"IDer", 768}}), F("Official Nickname")},
        {false, "GET_ICON_NUMBER_FROM_ID", P({{"teamid", 768}}), F("Icon ID")},
        {false, "GET_TEAM_MAIN_NICKNAME", P({{"teamid", 768}}), F("Official Nickname")},
        {false, "GET_CONFERENCEID_FROM_TEAMID", P({{"teamid", 768}}), F("Conference ID|Conference Collapsed ID")},
        {false, "GET_CONFERENCE_NAME_FROM_CONFERENCEID", P({{"ConfID", 40}}),
         F("Full Name|Medium Name|Abbreviated Name")},
        {false, "GET_SCHOOL_CITY_AND_STATE", P({{"IDer", 768}}), F("City|State")},
        {false, "GET_SCHOOL_INFO", P({{"teamid", 768}}),
         F("Official Name|City|State|Setting|endowment|Type|Alma Mater|Fight Song Lyrics|GEN Telephone|School URL")},
        {false, "GET_TEAM'S_NAME_AND_COLORS", P({{"ID", 768}}),
         F("Varsitex Full Name|Abbreviated Name|Color 1|Color 2|8-Bit Color 1|8-Bit Color 2|Conference "
           "ID|OW|OL|cw|cl")},
        {false, "GET_TEAM_RANKING", P({{"SchoolName", wv}, {"pollname", "AP"}, {"PollWeek", "11"}}), F("Place")},
        {false, "GET_NEXT_OPPONENT_ID", P({{"Teamer", wv}, {"dater", kMonday}}), F("ID")},
        {false, "GET_GAME_BOX_SCORE", P({{"Teamer", wv}, {"dater", "11/10/2007 12:00 PM"}}),
         F("Box Score|Where|site|Team 1|Team 2|Date & Time (UTC)|Date & Time (ET)")},
        {false, "GET_PLAYING_SURFACE", P({{"hometeamid", 768}}), F("SURFACE|Surface SubType")},
        {false, "GET_COMPLETED_GAME_SCORE_BY_TEAM", P({{"Teamer", wv}, {"dater", "11/10/2007 12:00 PM"}}),
         F("we|they|ot")},
        {false, "GET_COMPLETED_GAME_SCORE_BY_OPPONENT", P({{"Teamer", wv}, {"dater", "11/10/2007 12:00 PM"}}),
         F("we|they|ot")},
        {false, "MAIN_FILL_SCHEDULES", P({{"VarsitexDate", "11/12/2007"}, {"WhichTeam", wv}}),
         F("Where|site|Date & Time (UTC)|Date & Time (ET)|Varsitex Full Name|Abbreviated "
           "Opponent|ID|Homecoming|Conference ID")},
        {false, "GET_CONFERENCES_TREEVIEW", {}, F("ID|TreeView Name|Medium Name|Icon Number|Collapsible")},
        {false, "GET_CONFS_FOR_COMBO", {}, F("ID|Short Name|Icon Number|Collapsible")},
        {false, "CUSTOM_CONF_CONFERENCE_LEADERS", P({{"Bottom", 40}, {"Top", 49}}), F("ID")},
        {false, "GET_CUSTOM_CONFERENCE_QUERY_NAME", P({{"ConfID", 1}}), F("Query Name")},
        {false, "GET_STADIUM_NAME_AND_CAPACITY", P({{"IDer", 768}}), F("Stadium|Capacity")},
        {false, "GET_TEAM_URLS", P({{"ID", 768}}),
         F("SportsLine URL|College Football News URL|ESPNET URL|FOX URL|SI URL|TSN URL|USA Today URL|Yahoo URL|"
           "Official Football URL|Unofficial Team URL|Conference Football URL|Tarnlink URL|Alumni Tracker URL|"
           "Wikipedia Football URL")},
        {false, "MATCHUP_GET_GAME_DETAILS_WITH_DATE_(ET)",
         P({{"team1", wv}, {"team2", "Pittsburgh"}, {"dater", "12/1/2007 7:45 PM"}}),
         F("Where|Team|Opponent|site|Date & Time (ET)|Date & Time (UTC)")},
        {false, "GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT", P({{"Team", wv}, {"Opponent", "Cincinnati"}}),
         F("year|Postseason Name|Team Score|Opponent Score|Where|site|Date & Time (UTC)|Date & Time (ET)")},
        {false, "GET_VELLACAST_URL_AND_TEAM_LINE_CODE", P({{"ID", 768}}), F("Vellacast URL")},
        {false, "GET_WEATHER_URLS", P({{"ID", 768}}),
         F("AccuWeather URL|CNN Weather URL|NWS Weather URL|NBC Weather Plus URL|Netscape Weather URL|USA Today "
           "Weather URL|"
           "TWC Weather URL|WU Weather URL|Yahoo Weather URL")},
        {false, "GET_WEBLINKS_TOOLTIP_TEXT", P({{"LinkType", "TEAM"}, {"LinkID", 2}}), F("Short Name|Visible")},
        {false, "GET_TICKET_WEBLINKS_BY_TEAM", P({{"IDer", 768}}), F("Official")},
        {false, "GET_LOCAL_AND_REGIONAL_MEDIA_LINKS_LABELS_BY_TEAM", P({{"IDer", 768}}),
         F("Organization|On Campus|url")},
        {false, "GET_STADIUM_URL", P({{"ID", 768}}), F("Latitude|Longitude|Max Zoom (Google)")},
        {false, "GET_WEBLINKS_BY_TYPE", P({{"typer", "TEAM"}}), F("ID|Text|url|Visible")},
        {false, "GET_WEBLINKS_BY_TYPE_ACTIVE_ONLY", P({{"typer", "WEATHER"}}), F("Text|ID")},
        {false, "GET_DEFAULT_NEWS_HEADLINES_URL", P({{"IDer", 0}}), F("url")},
        {false, "CONFERENCE_NAME_QUERY", P({{"ID", 0}}), F("Medium Name")},
        {false, "GET_RECORDS", P({{"IDBottom", 10}, {"IDTop", 200}}),
         F("ID|Team|CID|cw|cl|C%|OW|OL|O%|CPF|CPA|OPF|OPA|OYF|OYA|CPF/G|CPA/G|OPF/G|OPA/G|OYF/G|OYA/G|CYF|CYA|CYF/"
           "G|CYA/G|"
           "Rating|Date & Time (UTC)|Date & Time (ET)|Opponent|Opponent ID|Where|site|Homecoming|Conference ID|"
           "Varsitex Full Name|Official Name|NCAA Name|Icon ID|PFRank|PARank|YFRank|YARank")},
        {false, "GET_CONFS_COLLAPSED", {}, F("ID|Icon Number|Collapsible|Medium Name|TreeView Name")},
        {false, "GET_CONFS_EXPANDED", {}, F("ID|Icon Number|Collapsible|Medium Name|TreeView Name")},
        {false, "SEE_IF_GAMES_SCHEDULED", P({{"Date1", "11/24/2007 5:00 AM"}, {"Date2", "11/25/2007 4:59 AM"}}), {}},
        {false, "SEE_IF_BOWL_GAMES_SCHEDULED", P({{"Date1", "1/1/2008 5:00 AM"}, {"Date2", "1/2/2008 4:59 AM"}}), {}},
        {false, "GET_TIP_OF_THE_DAY", P({{"TipID", 1}}), F("New|Tip Text")},
        {false, "GET_ALL_TEAMS", {}, F("Varsitex Full Name|ID")},
        {false, "GET_DICTIONARY_OR_THESAURUS_LIST", P({{"typer", "Dictionary"}}), F("filename|Name|ID")},
        {false, "GET_DICTIONARY_OR_THESAURUS_INFO_BY_ID", P({{"IDer", 1}}), F("Description|Word Count")},
        {false, "GET_CUSTOM_CONFERENCES", {}, F("Name|ID")},
        {true, "GET_2_TEAMS_EARLIEST_OR_LATEST_MATCHUP", P({{"Teamer", wv}, {"opponenter", "Pittsburgh"}}), F("year")},
        {true, "GET_HISTORIC_TEAM_STATS_PASSING", P({{"whichyear", 2006}, {"teamid", 768}}),
         F("First Name|Last Name|Full Name|att|CMP|PCT|YDS|TDS|Int|Rank")},
        {true, "GET_GAME_BOX_SCORE", P({{"Teamer", wv}, {"dater", QDateTime(QDate(2006, 1, 2), QTime(), Qt::UTC)}}),
         F("Box Score")},
        {true, "GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT", P({{"Team", wv}, {"Opponent", "Pittsburgh"}}),
         F("year|Postseason Name|Team Score|Opponent Score|Where|site|Postseason|Date|BX1|BX2|ot|Historic Results")},
        {true, "GET_HISTORIC_GAME_BOX_SCORE",
         P({{"Team 1", wv}, {"Team 2", "Pittsburgh"}, {"dater", QDate(2006, 1, 2)}}),
         F("Box Score|Away Team|Home Team|Date")},
    };
    for (const FieldsCase &c : cases) {
        Database &db = c.historic ? historic() : weekly();
        const QString name = QString::fromLatin1(c.query);
        // An ASSERT ends the whole test, so the first query that is missing or throws hides the
        // results of the rows below it. The field checks use EXPECT and report every lacking name
        // of a query in one go.
        ASSERT_TRUE(db.hasQuery(name)) << c.query;
        // Declared outside the ASSERT_NO_THROW below, because the macro runs its statement in a
        // scope of its own and the list is needed after it.
        QStringList got;
        ASSERT_NO_THROW(got = SampleDatafiles::fields(db, name, c.params)) << c.query;
        for (const QString &f : c.fields) {
            // Field names are compared without regard to case here, unlike the ticket field check
            // further down, which wants the exact spelling.
            EXPECT_TRUE(got.contains(f, Qt::CaseInsensitive)) << c.query << " lacks \"" << f.toStdString() << "\"";
        }
    }
}

TEST_F(SampleQueries, TablesReadDirectlyHaveTheirFields)
{
    // These tables are opened by name without a stored query, so a renamed column would show up
    // only here. Names have to be given exactly: the ones starting with "NCAA:" have two spaces
    // after the colon.
    const struct {
        bool historic;
        const char *table;
        const char *fields;
    } cases[] = {
        {false, "Date", "Date"},
        {false, "Conference Info", "ID"},
        {false, "Tolvar Registry", "Key|Value"},
        {false, "Latest Historic Datafile Version", "Latest Historic Datafile Version"},
        {false, "Team Lookup", "ID|Official Name|NCAA Name|Icon ID|Varsitex Full Name|Varsitex Short Name|Graph Color"},
        {false, "Records",
         "ID|Team|CID|cw|cl|C%|OW|OL|O%|Rating|Opponent|Opponent ID|Where|site|Homecoming|Conference ID"},
        {false, "NCAA:  TOTAL OFFENSE", "ID|Rank"},
        {false, "NCAA:  TOTAL DEFENSE", "ID|Rank"},
        {false, "NCAA:  SCORING OFFENSE", "ID|Rank"},
        {false, "NCAA:  SCORING DEFENSE", "ID|Rank"},
        {true, "Version", "Version"},
        {true, "Conferences - Expanded", "ID|Full Name|Medium Name"},
        {true, "Team Lookup", "ID|Varsitex Full Name"},
        {true, "Schedule & Results", "Team|Opponent|Date & Time (UTC)|Date & Time (ET)"},
    };
    for (const auto &c : cases) {
        Database &db = c.historic ? historic() : weekly();
        Recordset rs = db.openRecordset(QString::fromLatin1(c.table), RecordsetType::Table);
        // An empty table is reported but does not stop the loop, since the fields of a recordset
        // can be checked without any row.
        EXPECT_FALSE(rs.eof()) << c.table << " is empty";
        for (const QString &f : F(c.fields)) {
            EXPECT_TRUE(rs.hasField(f)) << c.table << " lacks " << f.toStdString();
        }
    }
}

TEST_F(SampleQueries, TheNextGameIsTheFirstRowInKickOffOrder)
{
    const auto rows = run(weekly(), QStringLiteral("MAIN_FILL_SCHEDULES"),
                          P({{"VarsitexDate", "11/12/2007"}, {"WhichTeam", "West Virginia"}}));
    // Both remaining games and nothing else: the one already played on 11/10 must not appear. The
    // ASSERT also protects rows[0] and rows[1] below.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value("Varsitex Full Name").toString(), QStringLiteral("Connecticut"));
    EXPECT_EQ(rows[0].value("Where").toString(), QStringLiteral("H"));
    // The Eastern value is a plain clock reading that carries the UTC label. Noon Eastern is
    // therefore expected as 12:00 "UTC", and converting it to another zone would give a wrong
    // time.
    EXPECT_EQ(rows[0].value("Date & Time (ET)").toDateTime(), QDateTime(QDate(2007, 11, 24), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(rows[1].value("Varsitex Full Name").toString(), QStringLiteral("Pittsburgh"));
    // Kick-off is 7:45 PM Eastern on 12/1, five hours behind UTC, so the UTC field already shows
    // 12/2 at 00:45. Code that takes the day of a game from the UTC field gets the next day for
    // evening games.
    EXPECT_EQ(rows[1].value("Date & Time (UTC)").toDateTime(), QDateTime(QDate(2007, 12, 2), QTime(0, 45), Qt::UTC));
    EXPECT_EQ(rows[1].value("ID").toInt(), 545);

    // After the last game there is no row: the season is complete.
    EXPECT_TRUE(run(weekly(), QStringLiteral("MAIN_FILL_SCHEDULES"),
                    P({{"VarsitexDate", "12/5/2007"}, {"WhichTeam", "West Virginia"}}))
                    .empty());

    // A next opponent outside Division I-A has no full name, only its abbreviated one.
    const auto fcs =
        sql(weekly(), QStringLiteral("SELECT \"Team\", \"Date & Time (UTC)\" AS d FROM \"Schedule & Results\" "
                                     "WHERE \"Opponent ID\" IS NULL AND \"we\" IS NULL LIMIT 1"));
    // The SELECT above picks some unplayed game ("we" is NULL) whose opponent has no id. Without
    // such a row the checks below would have nothing to index.
    ASSERT_FALSE(fcs.empty());
    // The date passed is the stored kick-off itself, so the game is found only because the query
    // includes games that start exactly at the given moment. It must also be the first row, as
    // later games of the same team may follow it.
    const auto next = run(weekly(), QStringLiteral("MAIN_FILL_SCHEDULES"),
                          P({{"VarsitexDate", fcs[0].value("d")}, {"WhichTeam", fcs[0].value("Team")}}));
    ASSERT_FALSE(next.empty());
    // The row is kept although the opponent has no team record; the full name and id are simply
    // null. Readers have to fall back on "Abbreviated Opponent" and must not take a null id for a
    // real team, as toInt() would turn it into 0.
    EXPECT_TRUE(next[0].value("Varsitex Full Name").isNull());
    EXPECT_TRUE(next[0].value("ID").isNull());
    EXPECT_FALSE(next[0].value("Abbreviated Opponent").toString().isEmpty());
}

TEST_F(SampleQueries, NextOpponentFollowsTheMoment)
{
    // Moments around the last two games: before Connecticut (164), the day after that game (545,
    // Pittsburgh), exactly at the Pittsburgh kick-off, and after it. The third row fixes the
    // comparison as "at or after"; a strict "after" would lose the game at the minute it starts.
    const struct {
        QDateTime at;
        QVariant id; // invalid: no game left
    } cases[] = {
        {kMonday, 164},
        {QDateTime(QDate(2007, 11, 25), QTime(12, 0), Qt::UTC), 545},
        {QDateTime(QDate(2007, 12, 2), QTime(0, 45), Qt::UTC), 545}, // at kick-off the game is still the next one
        {QDateTime(QDate(2007, 12, 5), QTime(0, 0), Qt::UTC), QVariant()},
    };
    for (const auto &c : cases) {
        const auto rows =
            run(weekly(), QStringLiteral("GET_NEXT_OPPONENT_ID"), P({{"Teamer", "West Virginia"}, {"dater", c.at}}));
        // An invalid variant in the table means that no row at all is expected, not a row with a
        // null id. The continue keeps the code from indexing an empty result.
        if (!c.id.isValid()) {
            EXPECT_TRUE(rows.empty()) << c.at.toString().toStdString();
            continue;
        }
        ASSERT_FALSE(rows.empty()) << c.at.toString().toStdString();
        // Compares variants, not ints. Numeric variants are equal by value, so the integer width
        // the database returns does not matter.
        EXPECT_EQ(rows[0].value("ID"), c.id) << c.at.toString().toStdString();
    }
}

TEST_F(SampleQueries, TheConferenceTreeListsEachConferenceBeforeItsDivisions)
{
    const auto tree = run(weekly(), QStringLiteral("GET_CONFERENCES_TREEVIEW"));
    // Only a lower bound, enough for the fixed entries read next. The exact count follows from the
    // list compared below: 22 conferences and divisions plus the two leading entries make 24.
    ASSERT_GE(tree.size(), 14u);
    EXPECT_EQ(tree[0].value("ID").toInt(), 0);
    EXPECT_FALSE(tree[0].value("Collapsible").toBool());
    EXPECT_EQ(tree[1].value("ID").toInt(), 1);
    // Entry 1 is the custom group. Entries 0 and 1 stand outside the numbering by tens, so the
    // loop below starts at index 2.
    EXPECT_EQ(tree[1].value("TreeView Name").toString(), QStringLiteral("[Custom]"));
    QList<int> ids;
    // No id divided down to its ten can equal -1, so a division that came before any conference
    // would fail the first check in the loop.
    int conference = -1;
    for (size_t i = 2; i < tree.size(); ++i) {
        const int id = tree[i].value("ID").toInt();
        const bool division = tree[i].value("Collapsible").toBool();
        ids << id;
        if (division) {
            // The numbering carries the hierarchy: a conference is a multiple of ten and its
            // divisions are the numbers just above it. For division 52, 52 / 10 * 10 is 50, which
            // must be the conference listed last.
            EXPECT_EQ(id / 10 * 10, conference) << "division " << id << " not under its conference";
            EXPECT_NE(id % 10, 0);
        } else {
            EXPECT_EQ(id % 10, 0) << id;
            // Conference ids must rise strictly, so a duplicate fails as well as a wrong order.
            EXPECT_GT(id, conference);
            conference = id;
        }
    }
    const QList<int> expected = {10, 11, 12, 20, 30, 31, 32, 40, 50,  51,  52,
                                 60, 61, 62, 70, 80, 90, 91, 92, 100, 110, 120};
    EXPECT_EQ(ids, expected);

    // The picker lists the same entries without "all" and "custom"; the menus fit 29 slots.
    const auto combo = run(weekly(), QStringLiteral("GET_CONFS_FOR_COMBO"));
    QList<int> comboIds;
    for (const auto &r : combo)
        comboIds << r.value("ID").toInt();
    // Compares the order as well as the members, so a picker sorted by name would fail.
    EXPECT_EQ(comboIds, expected);
    const auto collapsed = run(weekly(), QStringLiteral("GET_CONFS_COLLAPSED"));
    const auto expanded = run(weekly(), QStringLiteral("GET_CONFS_EXPANDED"));
    EXPECT_LE(expanded.size(), 29u);
    // Expanding shows the full tree, so both queries must return the same number of rows; with the
    // 24 entries above this stays within the 29 slots.
    EXPECT_EQ(expanded.size(), tree.size());
    ASSERT_GE(collapsed.size(), 2u);
    // The custom group keeps index 1 in the collapsed list too, so its place does not depend on
    // which of the two views is shown.
    EXPECT_EQ(collapsed[1].value("ID").toInt(), 1);
    for (const auto &r : collapsed) {
        // In the collapsed list no row may be a division; "Collapsible" is the flag that marks
        // one.
        EXPECT_FALSE(r.value("Collapsible").toBool()) << r.value("ID").toInt();
    }

    // Names exist for every id a window may ask about, the defunct conferences too.
    for (int id : {0, 1, 12, 120, 210, 220, 230}) {
        const auto name = run(weekly(), QStringLiteral("GET_CONFERENCE_NAME_FROM_CONFERENCEID"), P({{"ConfID", id}}));
        // One row per id, also for single divisions such as 12 and for 210, 220 and 230, which are
        // not in the tree. A caller can therefore look up a name without first asking whether the
        // id is listed.
        ASSERT_EQ(name.size(), 1u) << id;
        EXPECT_FALSE(name[0].value("Full Name").toString().isEmpty()) << id;
    }
}

TEST_F(SampleQueries, KeysReadWithoutRegardToCaseAndAMissingKeyHasNoRow)
{
    const auto date = run(weekly(), QStringLiteral("READ_TOLVAR_REGISTRY"), P({{"keyfield", "datencaastats"}}));
    ASSERT_EQ(date.size(), 1u);
    EXPECT_EQ(date[0].value("Value").toString(), QStringLiteral("11/11/2007"));
    // An absent key gives an empty result, not a row with a null value, so a reader has to test
    // for a row before it reads "Value".
    EXPECT_TRUE(run(weekly(), QStringLiteral("READ_TOLVAR_REGISTRY"), P({{"keyfield", "NO_SUCH_KEY"}})).empty());
    const auto support = run(weekly(), QStringLiteral("READ_TOLVAR_REGISTRY"), P({{"keyfield", "SUPPORTTEXT"}}));
    ASSERT_EQ(support.size(), 1u);
    EXPECT_TRUE(support[0].value("Value").toString().contains(QLatin1String("Sample datafile")));
}

TEST_F(SampleQueries, GamesAreFoundByTheirEasternTimeAsText)
{
    const QString at = QStringLiteral("11/10/2007 12:00 PM"); // West Virginia at Cincinnati
    const auto box =
        run(weekly(), QStringLiteral("GET_GAME_BOX_SCORE"), P({{"Teamer", "West Virginia"}, {"dater", at}}));
    // The time is matched to the minute as Eastern text, so exactly one game fits the team and the
    // time.
    ASSERT_EQ(box.size(), 1u);
    // Box scores of this season are stored as rich text, which begins with this signature.
    EXPECT_TRUE(box[0].value("Box Score").toString().startsWith(QLatin1String("{\\rtf1")));
    // "Where" is seen from the team passed as Teamer: West Virginia was the visitor, hence "A".
    EXPECT_EQ(box[0].value("Where").toString(), QStringLiteral("A"));
    EXPECT_EQ(box[0].value("Team 2").toString(), QStringLiteral("Cincinnati"));

    // The right (home) team's row, then the left team's own row: "we" is the named team's score.
    const auto home =
        run(weekly(), QStringLiteral("GET_COMPLETED_GAME_SCORE_BY_TEAM"), P({{"Teamer", "Cincinnati"}, {"dater", at}}));
    ASSERT_EQ(home.size(), 1u);
    // Cincinnati lost 23 to 28. The BY_OPPONENT query below is asked about the same game for West
    // Virginia and must give the two numbers the other way round. If a query swapped "we" and
    // "they", the score would appear under the wrong team.
    EXPECT_EQ(home[0].value("we").toInt(), 23);
    EXPECT_EQ(home[0].value("they").toInt(), 28);
    const auto away = run(weekly(), QStringLiteral("GET_COMPLETED_GAME_SCORE_BY_OPPONENT"),
                          P({{"Teamer", "West Virginia"}, {"dater", at}}));
    ASSERT_EQ(away.size(), 1u);
    EXPECT_EQ(away[0].value("we").toInt(), 28);
    EXPECT_EQ(away[0].value("they").toInt(), 23);

    // A game still to be played has no score; another minute finds no game.
    const auto future = run(weekly(), QStringLiteral("GET_COMPLETED_GAME_SCORE_BY_TEAM"),
                            P({{"Teamer", "West Virginia"}, {"dater", "11/24/2007 12:00 PM"}}));
    // A scheduled game does return its row, with a null score. Readers must test "we" for null,
    // because the existence of a row does not mean that the game was played and toInt() would show
    // a score of 0.
    ASSERT_EQ(future.size(), 1u);
    EXPECT_TRUE(future[0].value("we").isNull());
    EXPECT_TRUE(run(weekly(), QStringLiteral("GET_GAME_BOX_SCORE"),
                    P({{"Teamer", "West Virginia"}, {"dater", "11/10/2007 12:01 PM"}}))
                    .empty());

    // The teams are given in the reverse order of the field check at the top, and the game must be
    // found either way. Only the point of view changes: Pittsburgh is the visitor, so "Where" is
    // "A".
    const auto details = run(weekly(), QStringLiteral("MATCHUP_GET_GAME_DETAILS_WITH_DATE_(ET)"),
                             P({{"team1", "Pittsburgh"}, {"team2", "West Virginia"}, {"dater", "12/1/2007 7:45 PM"}}));
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].value("Where").toString(), QStringLiteral("A")); // seen from team 1
    // "Description" and "TV" are not in the field table at the top, so these two lines are what
    // guards them.
    EXPECT_EQ(details[0].value("Description").toString(), QStringLiteral("Backyard Brawl"));
    EXPECT_EQ(details[0].value("TV").toString(), QStringLiteral("ABC"));
}

TEST_F(SampleQueries, RankingsComeFromTheCurrentPollWeek)
{
    const auto ranked = sql(
        weekly(), QStringLiteral("SELECT \"School\", \"Place\" FROM \"Polls\" WHERE \"Poll\" = 'AP' AND \"Week\" = 11 "
                                 "ORDER BY \"Place\""));
    // A full AP poll. An exact count also keeps the loop below from passing on an empty or partly
    // filled week.
    ASSERT_EQ(ranked.size(), 25u);
    for (const auto &r : ranked) {
        // The school is passed in capitals and the poll as "ap", so the look-up has to ignore case
        // in both. The week goes in as the text "11", although the SQL above compares the column
        // with a number.
        const auto place =
            run(weekly(), QStringLiteral("GET_TEAM_RANKING"),
                P({{"SchoolName", r.value("School").toString().toUpper()}, {"pollname", "ap"}, {"PollWeek", "11"}}));
        ASSERT_EQ(place.size(), 1u) << r.value("School").toString().toStdString();
        EXPECT_EQ(place[0].value("Place"), r.value("Place"));
    }
    const auto unranked =
        sql(weekly(), QStringLiteral(
                          "SELECT \"Varsitex Full Name\" AS n FROM \"Team Lookup\" WHERE \"Varsitex Full Name\" "
                          "NOT IN (SELECT \"School\" FROM \"Polls\" WHERE \"Poll\" = 'AP' AND \"Week\" = 11) LIMIT 1"));
    // One school outside the poll is needed for the next check. A NULL in "School" would make NOT
    // IN match nothing, and this ASSERT would then fail.
    ASSERT_EQ(unranked.size(), 1u);
    // An unranked team has no row, rather than a place of 0.
    EXPECT_TRUE(run(weekly(), QStringLiteral("GET_TEAM_RANKING"),
                    P({{"SchoolName", unranked[0].value("n")}, {"pollname", "AP"}, {"PollWeek", "11"}}))
                    .empty());
}

TEST_F(SampleQueries, RecordsOfARangeAreEditableForTheNextGameWriteBack)
{
    // Both ends of a range are included, as 91 to 91 still gives the 6 teams of one division. 90
    // to 99 covers a conference with both its divisions, 12 teams, and 10 to 200 takes in all 119.
    const struct {
        int bottom, top;
        size_t teams;
    } ranges[] = {{10, 200, 119}, {40, 49, 8}, {90, 99, 12}, {91, 91, 6}, {120, 129, 3}};
    for (const auto &r : ranges) {
        EXPECT_EQ(run(weekly(), QStringLiteral("GET_RECORDS"), P({{"IDBottom", r.bottom}, {"IDTop", r.top}})).size(),
                  r.teams)
            << r.bottom << "-" << r.top;
    }

    // The write-back on a copy of its own: rows change inside a transaction and read back changed.
    SampleDatafiles own;
    Workspace ws(QStringLiteral("writer"));
    // The write goes to a private copy of the datafile, so the databases shared by the other tests
    // keep their rows. The catalogue of weekly queries is handed over with the connection, as
    // GET_RECORDS is looked up by name on this database.
    Database db = ws.openDatabase(own.dataPath() + QLatin1String("/zezidudu.sdf"), false, false,
                                  QStringLiteral(";PWD=") + vtx::test::testPassword(), &vtx::core::weeklyQueries());
    QueryDef q = db.queryDef(QStringLiteral("GET_RECORDS"));
    q.setParameter(QStringLiteral("IDBottom"), 40);
    q.setParameter(QStringLiteral("IDTop"), 49);
    // Opened as a dynaset because the rows are edited in place.
    Recordset rs = q.openRecordset(RecordsetType::Dynaset);
    // All rows change inside one transaction, so the next games of a range are replaced together.
    ws.beginTrans();
    for (; !rs.eof(); rs.moveNext()) {
        // The order for each row is edit(), the new values, update(), and only then moveNext().
        rs.edit();
        // Builds an empty string that is not null. A null QString could be stored as NULL, and the
        // check below, "Opponent" = '', never matches NULL.
        rs.setValue(QStringLiteral("Opponent"), QString(QLatin1String("")));
        rs.setValue(QStringLiteral("Opponent ID"), 0);
        // An invalid variant clears the field to NULL, which the count below tests with IS NULL.
        rs.setValue(QStringLiteral("Date & Time (UTC)"), QVariant());
        rs.setValue(QStringLiteral("Date & Time (ET)"), QVariant());
        rs.update();
    }
    ws.commitTrans();
    const auto after =
        SampleDatafiles::sql(db, QStringLiteral("SELECT count(*) AS n FROM \"Records\" WHERE \"CID\" BETWEEN 40 AND 49 "
                                                "AND \"Opponent\" = '' AND \"Date & Time (UTC)\" IS NULL"));
    // The same 8 teams that the range 40 to 49 returned above. A smaller number would mean that
    // some row was skipped or not saved.
    EXPECT_EQ(after[0].value("n").toInt(), 8);
}

TEST_F(SampleQueries, EveryCustomConferenceBuildsFromItsOwnQuery)
{
    const auto list = run(weekly(), QStringLiteral("GET_CUSTOM_CONFERENCES"));
    ASSERT_GE(list.size(), 13u);
    // The members of a custom conference are checked against the team table, by name or by id
    // depending on what their query returns, so both sets are filled first.
    QSet<QString> teamNames;
    QSet<int> teamIds;
    for (const auto &t :
         sql(weekly(), QStringLiteral("SELECT \"ID\", \"Varsitex Full Name\" AS n FROM \"Team Lookup\""))) {
        teamIds.insert(t.value("ID").toInt());
        teamNames.insert(t.value("n").toString());
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const int kind = list[i].value("ID").toInt();
        // Position and id are tied together: the entry at index 0 has id 1, the one at index 11
        // has id 12. A gap or another sort order would break readers that work out the id from the
        // position.
        EXPECT_EQ(kind, int(i) + 1) << "the n-th custom conference must have id n";
        // Kind 10 is the one entry not resolved through a query name of its own. It is put
        // together per conference with CUSTOM_CONF_CONFERENCE_LEADERS, which is tested after this
        // loop.
        if (kind == 10)
            continue; // built from the conference leaders
        // Two steps lead to the members: the id gives the name of a stored query, and that query,
        // run without parameters, gives the teams. The name is data in the datafile, so renaming a
        // query without changing this data would break the link; the hasQuery check catches that.
        const auto name = run(weekly(), QStringLiteral("GET_CUSTOM_CONFERENCE_QUERY_NAME"), P({{"ConfID", kind}}));
        ASSERT_EQ(name.size(), 1u) << kind;
        const QString query = name[0].value("Query Name").toString();
        ASSERT_TRUE(weekly().hasQuery(query)) << query.toStdString();
        const auto members = run(weekly(), query);
        EXPECT_FALSE(members.empty()) << query.toStdString();
        for (const auto &m : members) {
            // Kinds 12 and 13 identify their teams by name, the others by id. Code that builds a
            // custom conference has to make the same distinction.
            if (kind == 12 || kind == 13) {
                EXPECT_TRUE(teamNames.contains(m.value("Varsitex Full Name").toString())) << query.toStdString();
            } else
                EXPECT_TRUE(teamIds.contains(m.value("ID").toInt())) << query.toStdString();
        }
    }
    // The leaders: every conference record after the first two has at least one leader of its own.
    Recordset info = weekly().openRecordset(QStringLiteral("Conference Info"), RecordsetType::Table);
    // The first two records have to be 0 and 1, in that order, because they are skipped by
    // position and not by their id.
    ASSERT_EQ(info.value(QStringLiteral("ID")).toInt(), 0);
    info.moveNext();
    ASSERT_EQ(info.value(QStringLiteral("ID")).toInt(), 1);
    for (info.moveNext(); !info.eof(); info.moveNext()) {
        const int id = info.value(QStringLiteral("ID")).toInt();
        // The range runs from the conference id to id + 9, which takes in its divisions: 90 asks
        // for 90 to 99 and so covers 91 and 92.
        const auto leaders =
            run(weekly(), QStringLiteral("CUSTOM_CONF_CONFERENCE_LEADERS"), P({{"Bottom", id}, {"Top", id + 9}}));
        EXPECT_FALSE(leaders.empty()) << id;
        for (const auto &l : leaders) {
            const auto conf =
                run(weekly(), QStringLiteral("GET_CONFERENCEID_FROM_TEAMID"), P({{"teamid", l.value("ID")}}));
            // The collapsed id is that of the whole conference, so a leader from division 91 must
            // report 90 here.
            EXPECT_EQ(conf[0].value("Conference Collapsed ID").toInt(), id);
        }
    }
}

TEST_F(SampleQueries, CalendarDaysAreBoldWhenGamesAreScheduled)
{
    // A day counts as having games when the query returns at least one row; its fields are not
    // read. The range from noon on 12/20 to 11:59 AM on 12/21 shows that it need not start at
    // midnight. 10/13 lies in the regular season, and the bowl query must find nothing there.
    const struct {
        const char *query, *from, *to;
        bool any;
    } cases[] = {
        {"SEE_IF_GAMES_SCHEDULED", "11/24/2007 12:00 AM", "11/24/2007 11:59 PM", true},
        {"SEE_IF_GAMES_SCHEDULED", "7/10/2007 12:00 AM", "7/10/2007 11:59 PM", false},
        {"SEE_IF_BOWL_GAMES_SCHEDULED", "1/1/2008 12:00 AM", "1/1/2008 11:59 PM", true},
        {"SEE_IF_BOWL_GAMES_SCHEDULED", "12/20/2007 12:00 PM", "12/21/2007 11:59 AM", true},
        {"SEE_IF_BOWL_GAMES_SCHEDULED", "10/13/2007 12:00 AM", "10/13/2007 11:59 PM", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(!run(weekly(), QString::fromLatin1(c.query), P({{"Date1", c.from}, {"Date2", c.to}})).empty(), c.any)
            << c.query << " " << c.from;
    }
}

TEST_F(SampleQueries, ListsOfTheProgramAreNumberedAsTheirReadersCount)
{
    // Tips run 1..N without a gap.
    const int tips =
        sql(weekly(), QStringLiteral("SELECT count(*) AS n FROM \"Tip of the Day\""))[0].value("n").toInt();
    // Keeps the loop below from passing on an empty table.
    ASSERT_GT(tips, 5);
    // The ids have to be exactly 1 to the row count, so that a reader can step through the tips by
    // number alone. With a gap, one k would find no row.
    for (int k = 1; k <= tips; ++k) {
        EXPECT_EQ(run(weekly(), QStringLiteral("GET_TIP_OF_THE_DAY"), P({{"TipID", k}})).size(), 1u) << k;
    }
    EXPECT_TRUE(run(weekly(), QStringLiteral("GET_TIP_OF_THE_DAY"), P({{"TipID", tips + 1}})).empty());

    // Team links fill menu items 0 to 19; the gaps are separators.
    const auto team = run(weekly(), QStringLiteral("GET_WEBLINKS_BY_TYPE"), P({{"typer", "TEAM"}}));
    ASSERT_EQ(team.size(), 20u);
    for (int k = 0; k < 20; ++k) {
        // The ids must match the row positions, as each id is the index of a menu item.
        EXPECT_EQ(team[size_t(k)].value("ID").toInt(), k);
        const bool separator = k == 8 || k == 12 || k == 14 || k == 16 || k == 18;
        // Checks both directions: the five gaps must hold "-", and none of the other fifteen items
        // may.
        EXPECT_EQ(team[size_t(k)].value("Text").toString() == QLatin1String("-"), separator) << k;
    }
    // The active-only list must leave the separators out, so its rows cannot be matched to menu
    // items by position; their "ID" has to be used.
    for (const auto &r : run(weekly(), QStringLiteral("GET_WEBLINKS_BY_TYPE_ACTIVE_ONLY"), P({{"typer", "TEAM"}}))) {
        EXPECT_NE(r.value("Text").toString(), QStringLiteral("-"));
    }

    // The ticket query's merchant fields are the table's, in its order; the team id comes last.
    Recordset merchants = weekly().openRecordset(QStringLiteral("Ticket Merchants"), RecordsetType::Table);
    const QStringList fields =
        SampleDatafiles::fields(weekly(), QStringLiteral("GET_TICKET_WEBLINKS_BY_TEAM"), P({{"IDer", 768}}));
    // The extra field is the team id. An ASSERT, because the loop below indexes both lists by the
    // same k.
    ASSERT_EQ(fields.size(), merchants.fieldCount() + 1);
    for (int k = 0; k < merchants.fieldCount(); ++k) {
        // Position matters here, not just presence: a column added to the table has to appear at
        // the same place in the query.
        EXPECT_EQ(fields[k], merchants.fieldName(k));
    }
    // Starts at 1 because the first column is not a merchant link. From there on, each column name
    // must end in " URL".
    for (int k = 1; k < merchants.fieldCount(); ++k) {
        EXPECT_TRUE(merchants.fieldName(k).endsWith(QLatin1String(" URL")));
    }

    // Every thesaurus entry is found again by its id, with the word count placeholder in its text.
    for (const auto &d :
         run(weekly(), QStringLiteral("GET_DICTIONARY_OR_THESAURUS_LIST"), P({{"typer", "Thesaurus"}}))) {
        // The id taken from the list has to lead back to its entry. "[X]" is the mark in the
        // stored text where the word count goes, so an edited description must keep it.
        EXPECT_TRUE(
            run(weekly(), QStringLiteral("GET_DICTIONARY_OR_THESAURUS_INFO_BY_ID"), P({{"IDer", d.value("ID")}}))[0]
                .value("Description")
                .toString()
                .contains(QLatin1String("[X]")));
    }
}

TEST_F(SampleQueries, HistoricMeetingsComeNewestFirst)
{
    const auto meetings = run(historic(), QStringLiteral("GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT"),
                              P({{"Team", "West Virginia"}, {"Opponent", "Pittsburgh"}}));
    ASSERT_GT(meetings.size(), 50u);
    for (size_t i = 1; i < meetings.size(); ++i) {
        // Equal years are allowed, since two teams can meet twice in one year.
        EXPECT_GE(meetings[i - 1].value("year").toInt(), meetings[i].value("year").toInt());
    }
    const auto count =
        sql(historic(),
            QStringLiteral("SELECT count(*) AS n, min(year) AS first, max(year) AS last FROM \"Historic Results\" "
                           "WHERE \"Team\" = 'West Virginia' AND \"Opponent\" = 'Pittsburgh'"));
    // Compared with a plain count on the table, so the query may neither drop a meeting nor return
    // one twice.
    EXPECT_EQ(int(meetings.size()), count[0].value("n").toInt());

    // The first and latest meeting, as the look-up sorts them.
    QueryDef q = historic().queryDef(QStringLiteral("GET_2_TEAMS_EARLIEST_OR_LATEST_MATCHUP"));
    // Passed in lower case on purpose: the look-up must find the team whatever the case of its
    // name.
    q.setParameter(QStringLiteral("Teamer"), QStringLiteral("west virginia"));
    q.setParameter(QStringLiteral("opponenter"), QStringLiteral("Pittsburgh"));
    Recordset years = q.openRecordset(RecordsetType::Dynaset);
    years.setSort(QStringLiteral("[Year] DESC"));
    // setSort() takes effect on the recordset opened from this one, not on the rows already open.
    // The first row of that new recordset is the answer: the latest year when sorted descending,
    // the earliest when sorted ascending.
    EXPECT_EQ(years.openRecordset().value(QStringLiteral("year")), count[0].value("last"));
    years.setSort(QStringLiteral("[Year] ASC"));
    EXPECT_EQ(years.openRecordset().value(QStringLiteral("year")), count[0].value("first"));

    // This season's meetings come from the weekly file, played games only.
    const auto current = run(weekly(), QStringLiteral("GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT"),
                             P({{"Team", "West Virginia"}, {"Opponent", "Cincinnati"}}));
    // The same query name as above, asked of the weekly database. It finds the one game already
    // played this season, with West Virginia's 28 as "Team Score".
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0].value("year").toInt(), 2007);
    EXPECT_EQ(current[0].value("Team Score").toInt(), 28);
    // The Pittsburgh game is scheduled for 12/1 but not played, so it gives no row, while the
    // score look-up by team returns a row with null scores for such a game.
    EXPECT_TRUE(run(weekly(), QStringLiteral("GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT"),
                    P({{"Team", "West Virginia"}, {"Opponent", "Pittsburgh"}}))
                    .empty());
}

TEST_F(SampleQueries, APastBoxScoreIsFoundUnderTheTeamThatKeepsIt)
{
    const auto stored =
        sql(historic(), QStringLiteral("SELECT \"Team\", \"Opponent\", \"Date\" FROM \"Historic Results\" "
                                       "WHERE \"Box Score\" LIKE '{\\rtf1%' ORDER BY \"Result ID\" LIMIT 1"));
    // The SELECT above takes the first meeting by "Result ID" that holds a rich-text box score,
    // and its row tells which team keeps it. All the look-ups below use this one game.
    ASSERT_EQ(stored.size(), 1u);
    // Only the day is kept, so past games are found by their date and not by a kick-off time as in
    // the weekly database.
    const QDate day = stored[0].value("Date").toDateTime().date();
    const auto box =
        run(historic(), QStringLiteral("GET_HISTORIC_GAME_BOX_SCORE"),
            P({{"Team 1", stored[0].value("Team")}, {"Team 2", stored[0].value("Opponent")}, {"dater", day}}));
    ASSERT_EQ(box.size(), 1u);
    EXPECT_FALSE(box[0].value("Away Team").toString().isEmpty());
    // The two names must differ; if the query filled both from the same side, only this line would
    // show it.
    EXPECT_NE(box[0].value("Away Team"), box[0].value("Home Team"));
    // Under the other team there is none; the look-up by one team finds it either way.
    EXPECT_TRUE(run(historic(), QStringLiteral("GET_HISTORIC_GAME_BOX_SCORE"),
                    P({{"Team 1", stored[0].value("Opponent")}, {"Team 2", stored[0].value("Team")}, {"dater", day}}))
                    .empty());
    const auto byOpponent = run(historic(), QStringLiteral("GET_GAME_BOX_SCORE"),
                                P({{"Teamer", stored[0].value("Opponent")}, {"dater", day}}));
    // The query by one team finds the box score although it is stored under the other. A caller
    // that does not know which team keeps it should use this query, as the one taking both teams
    // depends on their order.
    ASSERT_EQ(byOpponent.size(), 1u);
    EXPECT_FALSE(byOpponent[0].value("Box Score").isNull());
    // Some seasons keep their box scores as web pages.
    EXPECT_GT(sql(historic(),
                  QStringLiteral("SELECT count(*) AS n FROM \"Historic Results\" WHERE \"Box Score\" LIKE 'http%'"))[0]
                  .value("n")
                  .toInt(),
              0);
}

TEST(StoredQueryCatalogue, NoTwoQueriesOfADatafileShareANameWhateverItsCase)
{
    // Names are found without regard to case: two files of one name would leave only one of them.
    QSet<QString> seen;
    for (const vtx::core::StoredQuery &q : vtx::core::storedQueries()) {
        // The catalogue is part of the key, so a name such as GET_GAME_BOX_SCORE may exist once
        // for each database. Only the query name is put in capitals: "Get_Records" and
        // "GET_RECORDS" in one catalogue give the same key and are reported.
        const QString key = QString::fromUtf8(q.catalogue) + QLatin1Char('/') + QString::fromUtf8(q.name).toUpper();
        EXPECT_FALSE(seen.contains(key)) << q.catalogue << "/" << q.name;
        // Inserted after the check, otherwise each query would collide with itself.
        seen.insert(key);
    }
}
