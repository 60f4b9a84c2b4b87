// The sample's rules and the pass that runs them on the built datafiles.
#include "tools/sample/Checks.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"

#include <QDir>
#include <QFileInfo>
#include <map>

namespace vtx::tools::sample {

namespace {

// A football week runs from Tuesday to Monday: a Thursday game and the Saturday after it are one week,
// a Labor Day Monday game closes the opening week. 2451547.5 is Tuesday, January 4, 2000.
#define VTX_WEEK(day) "cast((julianday(" day ") - 2451547.5) / 7 AS INTEGER)"

// Each entry holds, in order, the rule's name, the datafile its query runs on ("weekly" or
// "historic"), the query, and the statement printed when it is broken. A query selects the
// offending rows, so an empty result means the rule holds. A comparison with Null is not true in
// SQL, so a row with Null in a tested column passes unless the query asks with IS NULL, IS NOT or
// coalesce. Paragraphs are counted by deleting the five-character '\par}' and dividing the lost
// length by 5: a story 25 characters shorter without it has 5 paragraphs.
const std::vector<SampleRule> kRules = {
    // ---- The weekly column and the documents -----------------------------------------------------
    {"plain masthead texts", "weekly",
     R"sql(SELECT "Date", substr("LeftHeader", 1, 40) AS "Left", substr("RightHeader", 1, 40) AS "Right" FROM "Scoop"
        WHERE coalesce("LeftHeader", '') = '' OR coalesce("RightHeader", '') = '' OR "LeftHeader" LIKE '%{\%'
           OR "RightHeader" LIKE '%{\%' OR "LeftHeaderTitle" LIKE '%{\%' OR "RightHeaderTitle" LIKE '%{\%')sql",
     "the column's masthead boxes are plain labels: rich-text code or an empty box shows as nonsense"},
    {"documents with content", "weekly",
     R"sql(SELECT "Key", length("Value") AS "Length" FROM "Tolvar Registry"
        WHERE "Key" IN ('WHATSNEWINTHISVERSION', 'VARSITEX_RATINGS_DESCRIPTION', 'VARSITEXNOTES', 'RULECHANGES')
          AND (length("Value") < 1200 OR (length("Value") - length(replace("Value", '\par}', ''))) / 5 < 4))sql",
     "What's New, the rating system's description, the News and the Rule Changes each read as a few paragraphs, "
     "not a line or two"},
    {"a weekly column of a few paragraphs", "weekly",
     R"sql(SELECT "Date", length("MainStory") AS "Length",
               (length("MainStory") - length(replace("MainStory", '\par}', ''))) / 5 AS "Paragraphs" FROM "Scoop"
        WHERE length("MainStory") < 600 OR (length("MainStory") - length(replace("MainStory", '\par}', ''))) / 5 < 5)sql",
     "each issue of the weekly column tells its week in a few paragraphs: the big game, the upsets, the unbeaten "
     "teams and the week ahead"},
    {"AP voters of many outlets", "weekly",
     R"sql(SELECT "year", "Outlet", "Voters" FROM (
            SELECT v."year", replace(v."Organization", rtrim(v."Organization", replace(v."Organization", ' ', '')), '')
                       AS "Outlet", count(*) AS "Voters",
                   (SELECT count(*) FROM "Poll Voters" AS p WHERE p."Poll" = 'AP' AND p."year" = v."year") AS "Panel"
            FROM "Poll Voters" AS v WHERE v."Poll" = 'AP' GROUP BY v."year", "Outlet")
        WHERE "Voters" * 4 > "Panel"
        UNION ALL SELECT "year", "Organization", count(*) FROM "Poll Voters" WHERE "Poll" = 'AP'
        GROUP BY "year", "Organization" HAVING count(*) > 1)sql",
     "the AP panel's writers and broadcasters work for all kinds of papers and stations, one voter an outlet: no "
     "kind of name (\"... Gazette\") for more than a quarter of the panel"},
    {"team stat key in the column headers' words", "weekly",
     R"sql(SELECT r."Key", substr(r."Value", 1, 60) AS "Value" FROM "Tolvar Registry" AS r
        WHERE r."Key" = 'TEAMSTATMONSTER_KEY' AND r."Value" IS NOT NULL AND (r."Value" NOT LIKE '%Pts/G%' OR r."Value" NOT LIKE '%TY/G%'
           OR r."Value" NOT LIKE '%RY/G%' OR r."Value" NOT LIKE '%PY/G%' OR r."Value" NOT LIKE '%NPunt%'
           OR r."Value" NOT LIKE '%KR:%' OR r."Value" NOT LIKE '%PED%' OR r."Value" NOT LIKE '%PR:%'
           OR r."Value" NOT LIKE '%TM/G%' OR r."Value" LIKE '%OPtsPG%' OR r."Value" LIKE '%OYPG%'
           OR r."Value" LIKE '%DPassPts%' OR r."Value" LIKE '%KOR%'))sql",
     "the Team Stat Monster's key explains the abbreviations its column headers show (Pts/G, TY/G, ... TM/G), "
     "not the names of the datafile's fields"},

    // ---- Games and seasons -----------------------------------------------------------------------
    {"one game a week this season", "weekly",
     R"sql(SELECT "Team", min("Date & Time (ET)") AS "First", max("Date & Time (ET)") AS "Second", count(*) AS "Games"
        FROM "Schedule & Results"
        GROUP BY "Team ID", )sql" VTX_WEEK("date(\"Date & Time (ET)\", '-5 hours')") R"sql( HAVING count(*) > 1)sql",
     "a team plays at most one game a week"},
    {"one game a week in history", "historic",
     R"sql(SELECT "Team", "year", min("Date") AS "First", max("Date") AS "Second", count(*) AS "Games"
        FROM "Historic Results" WHERE "Date" IS NOT NULL
        GROUP BY "Team", )sql" VTX_WEEK("date(\"Date\")") R"sql( HAVING count(*) > 1)sql",
     "a team plays at most one game a week, in every season"},
    {"one game a school a day this season", "weekly",
     R"sql(SELECT "School", "Day", count(DISTINCT "Game Number") AS "Games" FROM (
            SELECT "Team" AS "School", date("Date & Time (ET)") AS "Day", "Game Number" FROM "Schedule & Results"
            UNION ALL SELECT "Opponent", date("Date & Time (ET)"), "Game Number" FROM "Schedule & Results")
        GROUP BY "School", "Day" HAVING count(DISTINCT "Game Number") > 1)sql",
     "a school plays one game a day, in Division I-A or not: a Division I-AA school at two stadiums on one "
     "Saturday is two games that cannot both be"},
    {"one game a school a day in history", "historic",
     R"sql(SELECT "School", "Day", count(DISTINCT "Game") AS "Games" FROM (
            SELECT "Team" AS "School", date("Date") AS "Day", coalesce("Game Number", -"Result ID") AS "Game"
              FROM "Historic Results" WHERE "Date" IS NOT NULL
            UNION ALL SELECT "Opponent", date("Date"), coalesce("Game Number", -"Result ID")
              FROM "Historic Results" WHERE "Date" IS NOT NULL)
        GROUP BY "School", "Day" HAVING count(DISTINCT "Game") > 1)sql",
     "a school plays one game a day, in Division I-A or not, in every season"},
    {"home and away games even in history", "historic",
     R"sql(SELECT "Team", "year", sum("Where" = 'H') AS "Home", sum("Where" = 'W') AS "Away"
        FROM "Historic Results" WHERE "year" >= 1980 AND "Postseason" = 0 AND "Postseason Name" IS NULL
        GROUP BY "Team", "year" HAVING abs(sum("Where" = 'H') - sum("Where" = 'W')) > 2)sql",
     "a season gives a team about as many home games as away ones, in history as this season: not eight at home "
     "and four away"},
    {"five to eight home games", "weekly",
     R"sql(SELECT "Team", sum("Where" = 'H') AS "Home", sum("Where" = 'A') AS "Away", sum("Where" = 'N') AS "Neutral"
        FROM "Schedule & Results" WHERE "Postseason" = 0
        GROUP BY "Team ID" HAVING sum("Where" = 'H') NOT BETWEEN 5 AND 8)sql",
     "a regular season gives a team five to eight home games, neutral sites aside"},
    {"both schools agree on a game", "weekly",
     R"sql(SELECT a."Team", a."Opponent", a."Date & Time (ET)", a."Where", b."Where" AS "Opponent's Where",
               a."site", b."site" AS "Opponent's site", b."Date & Time (ET)" AS "Opponent's Date"
        FROM "Schedule & Results" AS a
        LEFT JOIN "Schedule & Results" AS b ON b."Game Number" = a."Game Number" AND b."Team ID" = a."Opponent ID"
        WHERE a."Opponent ID" IS NOT NULL
          AND (b."Team ID" IS NULL OR b."Where" IS NOT CASE a."Where" WHEN 'H' THEN 'A' WHEN 'A' THEN 'H' ELSE 'N' END
               OR coalesce(a."site", '') <> coalesce(b."site", '') OR a."Date & Time (ET)" <> b."Date & Time (ET)"))sql",
     "a game between two Division I-A schools is on both schedules, one at home and one away (or both at the "
     "same neutral site), at the same time"},
    {"kick-offs to be announced are day games", "weekly",
     R"sql(SELECT "Team", "Opponent", "Date & Time (ET)", "Night Game" FROM "Schedule & Results"
        WHERE substr(strftime('%M', "Date & Time (ET)"), 2, 1) = '9' AND "Night Game" <> 0)sql",
     "a game whose kick-off is still to be announced counts as a day game, as the schedule's footnote says, so it "
     "shows no night game's moon"},
    {"season dates this season", "weekly",
     R"sql(SELECT "Team", "Opponent", "Date & Time (ET)", "Postseason" FROM "Schedule & Results"
        WHERE ("Postseason" = 0 AND date("Date & Time (ET)") NOT BETWEEN '2007-08-25' AND '2007-12-10')
           OR ("Postseason" <> 0 AND date("Date & Time (ET)") NOT BETWEEN '2007-12-15' AND '2008-01-10'))sql",
     "the regular season runs from late August to early December, the bowls from mid-December to early January"},
    {"season dates in history", "historic",
     R"sql(SELECT "Team", "year", "Date", "Opponent" FROM "Historic Results"
        WHERE "Date" IS NOT NULL AND (date("Date") < ("year" || '-08-20') OR date("Date") > ("year" + 1) || '-01-15'))sql",
     "a season's games are played between late August and mid-January"},
    {"scores this season", "weekly",
     R"sql(SELECT "Team", "Opponent", "we", "they" FROM "Schedule & Results"
        WHERE "we" IS NOT NULL AND ("we" NOT BETWEEN 0 AND 100 OR "they" NOT BETWEEN 0 AND 100 OR "we" = 1 OR "they" = 1))sql",
     "a football score is 0 or at least 2, and never three figures"},
    {"scores in history", "historic",
     R"sql(SELECT "Team", "year", "Opponent", "Team Score", "Opponent Score" FROM "Historic Results"
        WHERE "Team Score" IS NOT NULL AND ("Team Score" NOT BETWEEN 0 AND 100 OR "Opponent Score" NOT BETWEEN 0 AND 100
           OR "Team Score" = 1 OR "Opponent Score" = 1))sql",
     "a football score is 0 or at least 2, and never three figures"},
    {"team statistics", "weekly",
     R"sql(SELECT o."ID", o."YPG", o."Yds/Play", o."Plays" * 1.0 / o."G" AS "Plays/G", s."Avg" AS "Points/G"
        FROM "NCAA:  TOTAL OFFENSE" AS o JOIN "NCAA:  SCORING OFFENSE" AS s ON s."ID" = o."ID"
        WHERE o."YPG" NOT BETWEEN 200 AND 650 OR o."Yds/Play" NOT BETWEEN 3.5 AND 9
           OR o."Plays" * 1.0 / o."G" NOT BETWEEN 45 AND 95 OR s."Avg" NOT BETWEEN 5 AND 60)sql",
     "a team gains 200 to 650 yards and scores 5 to 60 points a game, on 45 to 95 plays"},
    {"passing statistics", "weekly",
     R"sql(SELECT "First", "Last", "Att", "Cmp", "Int", "Pct", "RATING POINTS" FROM "NCAA:  INDIVIDUAL PASSING EFFICIENCY"
        WHERE "Cmp" > "Att" OR "Int" > "Att" - "Cmp" OR "Pct" NOT BETWEEN 0.3 AND 0.8
           OR "RATING POINTS" NOT BETWEEN 50 AND 210)sql",
     "a passer completes 30 to 80 percent of his passes and rates between 50 and 210"},
    {"a season's yardage", "weekly",
     R"sql(SELECT * FROM (SELECT avg("YPG") AS "Yards/Game", sum("Yards") * 1.0 / sum("Plays") AS "Yards/Play"
                           FROM "NCAA:  TOTAL OFFENSE")
        WHERE "Yards/Game" NOT BETWEEN 340 AND 420 OR "Yards/Play" NOT BETWEEN 4.8 AND 6.2)sql",
     "Division I-A teams gain about 360 to 400 yards a game on average, at five to six yards a play"},
    {"team yardage within a season's spread", "weekly",
     R"sql(SELECT 'offense' AS "Side", "ID", "YPG", "Yds/Play" FROM "NCAA:  TOTAL OFFENSE"
          WHERE "YPG" NOT BETWEEN 200 AND 560 OR "Yds/Play" NOT BETWEEN 3.5 AND 7.5
        UNION ALL SELECT 'defense', "ID", "YPG", "Yds/Play" FROM "NCAA:  TOTAL DEFENSE"
          WHERE "YPG" NOT BETWEEN 200 AND 540 OR "Yds/Play" NOT BETWEEN 3.5 AND 7.5)sql",
     "the best offense of a season gains about 550 yards a game and the worst defense gives up a little over "
     "500; nobody gains more than seven and a half yards a play over a season"},
    {"rushing leaders' yards a carry", "weekly",
     R"sql(SELECT "Rank", "First", "Last", "Att", "Yards", "Avg", "GM" FROM "NCAA:  INDIVIDUAL RUSHING"
        WHERE "Rank" <= 10 AND ("Avg" NOT BETWEEN 4 AND 7.5 OR "Att" * 1.0 / "GM" < 15))sql",
     "the leading rushers of a season carry 15 times a game or more and average 5 to 7 yards a carry"},
    {"a category shows what it ranks by", "weekly",
     R"sql(SELECT c."Category Label", p."Value Field Name", c."Columns" FROM "Individual Statistics Categories" AS c
        JOIN "Player Statistics Tables & Queries" AS p ON p."Category Label" = c."Category Label"
        WHERE CASE p."Value Field Name" WHEN 'RATING POINTS' THEN 'Rating' WHEN 'YDSPG' THEN 'Yds/G'
                   WHEN 'PTSPG' THEN 'Pts/G' WHEN 'INTPG' THEN 'Int/G' ELSE p."Value Field Name" END
              NOT IN ( -- no Null in the list: NOT IN a list holding a Null is never true
                      CASE WHEN c."Columns" >= 1 THEN coalesce(c."Caption 1", '') ELSE '' END,
                      CASE WHEN c."Columns" >= 2 THEN coalesce(c."Caption 2", '') ELSE '' END,
                      CASE WHEN c."Columns" >= 3 THEN coalesce(c."Caption 3", '') ELSE '' END,
                      CASE WHEN c."Columns" >= 4 THEN coalesce(c."Caption 4", '') ELSE '' END,
                      CASE WHEN c."Columns" >= 5 THEN coalesce(c."Caption 5", '') ELSE '' END,
                      CASE WHEN c."Columns" >= 6 THEN coalesce(c."Caption 6", '') ELSE '' END,
                      CASE WHEN c."Columns" >= 7 THEN coalesce(c."Caption 7", '') ELSE '' END))sql",
     "the Individual Stat Monster shows, and exports, the figure each category ranks its players by: passing "
     "efficiency its rating points"},
    {"past passing leaders ranked by rating", "historic",
     R"sql(SELECT "year", "Rank", "First", "Last", "RATING POINTS", "Above" FROM (
            SELECT *, lag("RATING POINTS") OVER (PARTITION BY "year" ORDER BY "Rank") AS "Above"
            FROM "Historic Individual Passing Efficiency")
        WHERE "RATING POINTS" IS NULL OR "RATING POINTS" > "Above" + 0.005)sql",
     "a season's passing efficiency leaders are ranked by their rating points, which the list shows"},
    {"punting statistics", "weekly",
     R"sql(SELECT "ID", "Punts", "Yards", "Net Avg" FROM "NCAA:  NET PUNTING" WHERE "Net Avg" NOT BETWEEN 25 AND 50)sql",
     "a net punting average lies between 25 and 50 yards"},

    // ---- Bowls, polls, champions and records of history ----------------------------------------------
    {"BCS bowls of ranked teams", "weekly",
     R"sql(SELECT b."year", b."Historic Name", b."winner", b."loser" FROM "Bowl Games" AS b
        WHERE b."year" BETWEEN 1998 AND 2006 AND b."Bowl ID" IN (26, 27, 28, 29, 32)
          AND (SELECT count(*) FROM "Historic BCS Rankings" AS r
               WHERE r."year" = b."year" AND r."ID" IN (b."WinnerID", b."LoserID")) < 2)sql",
     "the BCS bowls invite teams of the season's final BCS standings, not a team the standings leave out"},
    {"Rose Bowl of its conferences", "weekly",
     R"sql(SELECT "year", "winner", "Winner Conference", "loser", "Loser Conference" FROM (
            SELECT b."year", b."winner", b."loser",
                   (SELECT s."Conference ID" FROM "Historic Standings" AS s
                     WHERE s."year" = b."year" AND s."ID" = b."WinnerID") AS "Winner Conference",
                   (SELECT s."Conference ID" FROM "Historic Standings" AS s
                     WHERE s."year" = b."year" AND s."ID" = b."LoserID") AS "Loser Conference"
            FROM "Bowl Games" AS b WHERE b."Bowl ID" = 26)
        WHERE ("year" BETWEEN 1946 AND 1997
               AND NOT (coalesce("Winner Conference", 0) IN (20, 80) AND coalesce("Loser Conference", 0) IN (20, 80)
                        AND "Winner Conference" <> "Loser Conference"))
           OR ("year" >= 1998 AND coalesce("Winner Conference", 0) NOT IN (20, 80)
               AND coalesce("Loser Conference", 0) NOT IN (20, 80))
           OR ("year" BETWEEN 1920 AND 1945 AND 80 NOT IN (coalesce("Winner Conference", 0),
                                                         coalesce("Loser Conference", 0))))sql",
     "the Rose Bowl matches the Big Ten with the Pacific-10 (a Pacific coast team against a guest before 1946; "
     "one of the two at least in the BCS seasons)"},
    {"final polls of a season differ", "weekly",
     R"sql(SELECT a."year", a."Poll", b."Poll" AS "Other Poll", a."Teams" FROM (
            SELECT "year", "Poll", count(*) AS "Teams" FROM "Historic Polls" WHERE "Final" <> 0 GROUP BY "year", "Poll")
            AS a JOIN (
            SELECT "year", "Poll", count(*) AS "Teams" FROM "Historic Polls" WHERE "Final" <> 0 GROUP BY "year", "Poll")
            AS b ON b."year" = a."year" AND b."Poll" > a."Poll" AND b."Teams" = a."Teams"
        WHERE a."Teams" >= 20
          AND NOT EXISTS (SELECT 1 FROM "Historic Polls" AS x
                          WHERE x."year" = a."year" AND x."Poll" = a."Poll" AND x."Final" <> 0
                            AND NOT EXISTS (SELECT 1 FROM "Historic Polls" AS y
                                            WHERE y."year" = x."year" AND y."Poll" = b."Poll" AND y."Final" <> 0
                                              AND y."Ranking" = x."Ranking" AND y."ID" = x."ID")))sql",
     "two polls of one season agree at the top and part ways below it: never the same twenty-five in the same "
     "order"},
    {"national champions in their selectors' years", "weekly",
     R"sql(SELECT "year", "School", "Method" FROM (
            SELECT "year", "School 1" AS "School", "Method 1" AS "Method" FROM "National Champions"
            UNION ALL SELECT "year", "School 2", "Method 2" FROM "National Champions" WHERE "Method 2" IS NOT NULL)
        WHERE "Method" IS NULL OR trim("Method", 'NHRKAUT') <> ''
           OR ("Method" GLOB '*N*' AND "year" NOT BETWEEN 1869 AND 1882)
           OR ("Method" GLOB '*H*' AND "year" NOT BETWEEN 1883 AND 1923)
           OR ("Method" GLOB '*R*' AND "year" NOT BETWEEN 1924 AND 1930)
           OR ("Method" GLOB '*K*' AND "year" NOT BETWEEN 1931 AND 1935)
           OR ("Method" GLOB '*A*' AND "year" < 1936)
           OR ("Method" GLOB '*U*' AND "year" NOT BETWEEN 1950 AND 1995)
           OR ("Method" GLOB '*T*' AND "year" < 1982))sql",
     "a champion is credited by the selectors of the key, each in its own years: no UPI title after its poll "
     "ended in 1995"},
    {"one record crowd a bowl", "weekly",
     R"sql(SELECT b."Bowl ID", b."year", b."Attendance",
               (SELECT max(a."Attendance") FROM "Bowl Games" AS a WHERE a."Bowl ID" = b."Bowl ID") AS "Greatest",
               (SELECT count(*) FROM "Bowl Games" AS a WHERE a."Bowl ID" = b."Bowl ID" AND a."Record Attendance" <> 0)
                   AS "Flagged"
        FROM "Bowl Games" AS b WHERE b."Record Attendance" <> 0
          AND (b."Attendance" < (SELECT max(a."Attendance") FROM "Bowl Games" AS a WHERE a."Bowl ID" = b."Bowl ID")
               OR (SELECT count(*) FROM "Bowl Games" AS a
                   WHERE a."Bowl ID" = b."Bowl ID" AND a."Record Attendance" <> 0) > 1))sql",
     "a bowl's record crowd is one game, its greatest: the list cannot show 95,424 under a record of 94,318"},
    {"records the best of their rows", "weekly",
     R"sql(SELECT 'Historic Team Stats Champions' AS "Table", c."Category" AS "Record", c."year", c."Average" AS "Value"
        FROM "Historic Team Stats Champions" AS c WHERE c."Record" <> 0
          AND EXISTS (SELECT 1 FROM "Historic Team Stats Champions" AS o
                      WHERE o."Category" = c."Category" AND o."year" < c."year" AND o."Average" IS NOT NULL
                        AND o."year" >= CASE c."Category" WHEN 'Punting' THEN 1975 WHEN 'Passing Defense' THEN 1990
                                            ELSE 0 END
                        AND CASE WHEN c."Category" LIKE '%Defense' THEN o."Average" < c."Average" - 0.005
                                 ELSE o."Average" > c."Average" + 0.005 END)
        UNION ALL SELECT 'Historic Statistics Trends Info', i."Statistic", i."Record Year 1", i."Record Value"
        FROM "Historic Statistics Trends Info" AS i
        WHERE i."Record Value" IS NOT NULL
          AND (EXISTS (SELECT 1 FROM "Historic Statistics Trends" AS t
                       WHERE t."ID" = i."ID" AND t."Value" > i."Record Value" + 0.0005)
               OR NOT EXISTS (SELECT 1 FROM "Historic Statistics Trends" AS t
                              WHERE t."ID" = i."ID" AND t."year" = i."Record Year 1"
                                AND abs(t."Value" - i."Record Value") < 0.0005)))sql",
     "a record the datafile stores is the best of the rows it stands over: a category's record season beats every "
     "season before it, a trend's record is its best year"},
    {"the Talbrook winner heads the voting", "weekly",
     R"sql(SELECT a."year", a."First", a."Last", a."position", a."class", a."Win Factor", v."First" AS "Voting First",
               v."Last" AS "Voting Last", v."position" AS "Voting Position", v."class" AS "Voting Class",
               v."Points", r."Points" AS "Runner-Up Points"
        FROM "Historic Awards" AS a JOIN "Historic Awards Info" AS i ON i."ID" = a."AwardID" AND i."Award" = 'Talbrook'
        LEFT JOIN "Talbrook Voting" AS v ON v."year" = a."year" AND v."Rank" = 1
        LEFT JOIN "Talbrook Voting" AS r ON r."year" = a."year" AND r."Rank" = 2
        WHERE v."year" IS NOT NULL
          AND (a."First" IS NOT v."First" OR a."Last" IS NOT v."Last" OR a."position" IS NOT v."position"
               OR a."class" IS NOT v."class" OR a."Win Factor" IS NULL OR a."Win Factor" <= 1
               OR abs(a."Win Factor" - v."Points" * 1.0 / r."Points") > 0.0006))sql",
     "the Talbrook winner is the first of his year's voting, at the same position and class, and his factor is "
     "his points over the runner-up's, above 1"},
    {"voting points from the votes", "weekly",
     R"sql(SELECT "year", "Rank", "First", "Last", "Points", "1st", "2nd", "3rd", "Above" FROM (
            SELECT *, lag("Points") OVER (PARTITION BY "year" ORDER BY "Rank") AS "Above" FROM "Talbrook Voting")
        WHERE "Points" <> 3 * "1st" + 2 * "2nd" + "3rd" OR "Points" > "Above")sql",
     "a finisher's points are three for each first place, two for each second and one for each third, and the "
     "voting is ranked by them"},

    // ---- People ------------------------------------------------------------------------------------
    {"names without repeated parts", "weekly",
     R"sql(SELECT 'Coaches' AS "Table", "First Name" AS "First", NULL AS "Middle", "Last Name" AS "Last" FROM "Coaches"
          WHERE "First Name" = "Last Name"
        UNION ALL SELECT 'Historic Coaches', "First", "Middle/Nickname", "Last" FROM "Historic Coaches"
          WHERE "First" = "Last" OR "Middle/Nickname" IN ("First", "Last")
        UNION ALL SELECT 'Consensus All-Americans', "First", "middle", "Last" FROM "Consensus All-Americans"
          WHERE "First" = "Last" OR "middle" IN ("First", "Last")
        UNION ALL SELECT 'Academic All-Americans', "First", "middle", "Last" FROM "Academic All-Americans"
          WHERE "First" = "Last" OR "middle" IN ("First", "Last")
        UNION ALL SELECT 'Historic Awards', "First", NULL, "Last" FROM "Historic Awards" WHERE "First" = "Last"
        UNION ALL SELECT 'Talbrook Voting', "First", NULL, "Last" FROM "Talbrook Voting" WHERE "First" = "Last"
        UNION ALL SELECT 'College Football Hall of Fame', "First Name (Formal)", "Middle Name", "Last Name"
          FROM "College Football Hall of Fame"
          WHERE "First Name (Formal)" = "Last Name" OR "Middle Name" IN ("First Name (Formal)", "Last Name")
        UNION ALL SELECT 'Pro Football Hall of Fame', "First Name", NULL, "Last Name" FROM "Pro Football Hall of Fame"
          WHERE "First Name" = "Last Name"
        UNION ALL SELECT 'Poll Voters', "First Name", NULL, "Last Name" FROM "Poll Voters" WHERE "First Name" = "Last Name")sql",
     "nobody is called \"Jordan Jordan\""},
    {"draftee names without repeated parts", "historic",
     R"sql(SELECT "year", "Player First", "Player Last" FROM "NFL Draft" WHERE "Player First" = "Player Last")sql",
     "nobody is called \"Jordan Jordan\""},
    {"one school a season for a coach", "weekly",
     R"sql(SELECT a."First", a."Last", a."year", a."ID" AS "School", b."ID" AS "Other School" FROM "Historic Coaches" AS a
        JOIN "Historic Coaches" AS b ON b."First" = a."First" AND b."Last" = a."Last" AND b."year" = a."year"
         AND b."ID" > a."ID")sql",
     "a head coach leads one school in a season: two schools with the same coach at once are one career overlapping"},
    {"coaching tenures agree with history", "weekly",
     R"sql(SELECT t."First Name", t."Last Name", t."Team", t."First Year", t."Last Year", h."year",
               h."First" AS "History First", h."Last" AS "History Last"
        FROM "Coaching Tenures" AS t JOIN "Team Lookup" AS l ON l."Varsitex Full Name" = t."Team"
        JOIN "Historic Coaches" AS h ON h."ID" = l."ID" AND h."year" BETWEEN t."First Year" AND t."Last Year"
        WHERE h."First" <> t."First Name" OR h."Last" <> t."Last Name")sql",
     "a coach's earlier job is the one the school's own coaching history shows"},
    {"coaching tenures before the current job", "weekly",
     R"sql(SELECT c."First Name", c."Last Name", t."Team", t."Last Year", 2007 - c."Team Coach Seasons" AS "Current Since"
        FROM "Coaches" AS c JOIN "Coaching Tenures" AS t ON t."First Name" = c."First Name" AND t."Last Name" = c."Last Name"
        JOIN "Team Lookup" AS l ON l."ID" = c."ID"
        WHERE c."Type" = 0 AND t."Team" <> l."Varsitex Full Name" AND t."Last Year" >= 2007 - c."Team Coach Seasons")sql",
     "a coach's earlier job ends before his present one begins"},
    {"head coaches old enough", "weekly",
     R"sql(SELECT "First Name", "Last Name", "DOB", "Overall Coach Seasons" FROM "Coaches"
        WHERE "Type" = 0 AND 2007 - "Overall Coach Seasons" < CAST(strftime('%Y', "DOB") AS INTEGER) + 25)sql",
     "a head coach gets his first head job at 25 or older"},

    // ---- Drafts, halls of fame, stadiums -----------------------------------------------------------
    {"draft picks in order", "historic",
     R"sql(SELECT "year", "Round", "Round Pick", "Overall Pick", o AS "Expected Overall", rp AS "Expected Round Pick"
        FROM (SELECT *, row_number() OVER (PARTITION BY "year" ORDER BY "Round", "Round Pick") AS o,
                        row_number() OVER (PARTITION BY "year", "Round" ORDER BY "Round Pick") AS rp FROM "NFL Draft")
        WHERE "Overall Pick" <> o OR "Round Pick" <> rp)sql",
     "each draft's rounds run from 1 and its picks are numbered in order, within the round and overall"},
    {"kickers and punters rarely in the first round", "historic",
     R"sql(SELECT "year", "Overall Pick", "Positions", "School" FROM "NFL Draft"
        WHERE "Round" = 1 AND "Positions" IN ('K', 'P')
          AND ("Overall Pick" <= 10
               OR (SELECT count(*) FROM "NFL Draft" WHERE "Round" = 1 AND "Positions" IN ('K', 'P')) > 6))sql",
     "a kicker or a punter goes in the first round a handful of times in seventy drafts, and never among the "
     "first ten picks"},
    {"first-round picks from major programs", "historic",
     R"sql(SELECT "year", "Overall Pick", "Positions", "School" FROM "NFL Draft"
        WHERE "Round" = 1 AND "ID" IS NULL AND "School" IS NOT NULL
          AND ("Overall Pick" <= 10 OR (SELECT count(*) FROM "NFL Draft"
                                        WHERE "Round" = 1 AND "ID" IS NULL AND "School" IS NOT NULL) * 20 >
                                        (SELECT count(*) FROM "NFL Draft" WHERE "Round" = 1)))sql",
     "first-round picks come from the major programs: a player of a smaller school now and then, never among the "
     "first ten"},
    {"college hall of fame after the career", "weekly",
     R"sql(SELECT "Last Name", "Position 1", "Year Start", "Year End", "Year Inducted" FROM "College Football Hall of Fame"
        WHERE "Year End" < "Year Start" OR "Year End" > 2007 OR "Year Inducted" NOT BETWEEN 1951 AND 2007
           OR "Year Inducted" < "Year End" + CASE WHEN "Position 1" = 'Coach' THEN 3 ELSE 10 END)sql",
     "a player enters the College Football Hall of Fame ten years after his last season, a coach three after "
     "his last, and the first class was chosen in 1951"},
    {"pro hall of fame after the career", "weekly",
     R"sql(SELECT "Last Name", "Year Start", "Year End", "Year Inducted", "Tenure 1", "Tenure 2", "Tenure 3"
        FROM "Pro Football Hall of Fame"
        WHERE "Year End" < "Year Start" OR "Year End" > 2007 OR "Year Inducted" NOT BETWEEN 1963 AND 2007
           OR "Year Inducted" < "Year End" + 5
           OR CAST(substr("Tenure 1", 1, 4) AS INTEGER) <> "Year Start"
           OR CAST(substr(coalesce("Tenure 3", "Tenure 2", "Tenure 1"), 6, 4) AS INTEGER) <> "Year End")sql",
     "a player enters the Pro Football Hall of Fame five years after his last season, which his teams' years "
     "span"},
    {"attendance within capacity", "weekly",
     R"sql(SELECT s."Stadium", s."Capacity", c."Season", c."Attendance" FROM "Stadiums" AS s
        JOIN (SELECT a."ID", 1990 + j."key" AS "Season", j."value" AS "Attendance" FROM "Historic Attendance" AS a,
                     json_each(json_array(a."1990", a."1991", a."1992", a."1993", a."1994", a."1995", a."1996", a."1997",
                                          a."1998", a."1999", a."2000", a."2001", a."2002", a."2003", a."2004",
                                          a."2005")) AS j
              WHERE j."value" IS NOT NULL
              UNION ALL SELECT "ID", 'previous season', "Previous Season Average Attendance" FROM "Stadiums"
              UNION ALL SELECT "ID", 'five-year average', "5-Year Average" FROM "Stadiums") AS c ON c."ID" = s."ID"
        WHERE s."Capacity" NOT BETWEEN 15000 AND 110000 OR c."Attendance" > s."Capacity"
           OR (c."Season" IN ('previous season', 'five-year average') AND c."Attendance" < s."Capacity" * 0.25))sql",
     "a season's average crowd fits in its stadium, in every season the attendance chart shows as in the last, "
     "and a Division I-A crowd fills a quarter of it: no Alabama average of 97,600 in a 92,138-seat stadium"},
    {"bowl crowds within capacity", "weekly",
     R"sql(SELECT b."Medium Name" AS "Bowl", b."Stadium", b."Capacity", g."year", g."Attendance"
        FROM "Bowl Games" AS g JOIN "Bowls" AS b ON b."ID" = g."Bowl ID" WHERE g."Attendance" > b."Capacity")sql",
     "a bowl game's crowd fits in its bowl's stadium: the Bowls window cannot show a crowd above the seats it "
     "lists"},

    // ---- Schools on the map, broadcasts, networks ------------------------------------------------------
    // The School Info map spans 125.5 W to 66.5 W and 49.8 N to 24.2 N over 5100 by 3100 units, offset by 80
    // and 210; a campus off it keeps to its nearest corner. A degree is about 86 units across, 121 down.
    {"map dots at the campuses", "weekly",
     R"sql(SELECT l."Varsitex Full Name" AS "School", s."X Position", s."Y Position", d."Latitude", d."Longitude"
        FROM "Schools" AS s JOIN "Stadiums" AS d ON d."ID" = s."ID" JOIN "Team Lookup" AS l ON l."ID" = s."ID"
        WHERE s."X Position" IS NULL OR s."Y Position" IS NULL
           OR abs(s."X Position" - 80 - max(60, min(5040, (d."Longitude" + 125.5) / 59.0 * 5100))) > 90
           OR abs(s."Y Position" - 210 - max(60, min(3040, (49.8 - d."Latitude") / 25.6 * 3100))) > 125)sql",
     "each school's dot on the School Info map is where its campus is, within a degree"},
    {"map west left and north up", "weekly",
     R"sql(SELECT la."Varsitex Full Name" AS "School", lb."Varsitex Full Name" AS "Other School",
               a."X Position" AS "X", b."X Position" AS "Other X", a."Y Position" AS "Y", b."Y Position" AS "Other Y"
        FROM "Schools" AS a JOIN "Stadiums" AS da ON da."ID" = a."ID" JOIN "Team Lookup" AS la ON la."ID" = a."ID"
        JOIN "Schools" AS b ON b."ID" <> a."ID" JOIN "Stadiums" AS db ON db."ID" = b."ID"
        JOIN "Team Lookup" AS lb ON lb."ID" = b."ID"
        WHERE (da."Longitude" < db."Longitude" - 1 AND a."X Position" >= b."X Position")
           OR (da."Latitude" > db."Latitude" + 1 AND a."Y Position" >= b."Y Position"))sql",
     "of two schools a degree or more apart, the western one's dot is to the left and the northern one's higher"},
    {"a satellite channel for each school", "weekly",
     R"sql(SELECT "Team", "Opponent", "Date & Time (ET)", "Radio Channel", "Radio Away Channel" FROM "Schedule & Results"
        WHERE "Radio Channel" = "Radio Away Channel" AND "Radio Channel" NOT LIKE '% 000')sql",
     "the two schools' broadcasts of a game go out on two satellite channels, not one channel listed twice"},
    {"networks of the season", "weekly",
     R"sql(SELECT "Team", "Opponent", "Date & Time (ET)", "TV" FROM "Schedule & Results"
          WHERE "TV" <> 'Z' AND "TV" NOT IN (SELECT "Code" FROM "TV Networks")
        UNION ALL SELECT 'TV Networks', "Code", NULL, "Full Name" FROM "TV Networks"
          WHERE "Code" IN ('SECN', 'ACCN', 'P12N', 'LHN', 'FS1', 'CBSSN') OR "Full Name" LIKE 'SEC Network%'
             OR "Full Name" LIKE 'ACC Network%' OR "Full Name" LIKE 'Pac-12 Network%' OR "Full Name" LIKE 'Longhorn%')sql",
     "the games are carried by the networks of 2007: the SEC, ACC, Pac-12 and Longhorn networks came years later"},

    {"natural grass without a subtype", "weekly",
     R"sql(SELECT 'Stadiums' AS "Table", "ID", "Stadium", "Surface SubType" FROM "Stadiums"
          WHERE "Surface SubType" LIKE '%Natural%'
        UNION ALL SELECT 'Bowls', "ID", "Stadium", "Surface SubType" FROM "Bowls"
          WHERE "Surface SubType" LIKE '%Natural%')sql",
     "a natural grass field has no subtype (the windows then show \"Natural Grass\"); a subtype names a kind of "
     "turf or its drainage"},
    {"graduation rates in whole percents", "weekly",
     R"sql(SELECT l."Varsitex Full Name" AS "School", s."All Students", s."Athletes", s."Male Athletes",
               s."Football Players"
        FROM "Schools" AS s JOIN "Team Lookup" AS l ON l."ID" = s."ID"
        WHERE s."All Students" NOT GLOB '[0-9]*' OR s."All Students" GLOB '*[.,]*'
           OR s."Athletes" NOT GLOB '[0-9]*' OR s."Athletes" GLOB '*[.,]*'
           OR s."Male Athletes" NOT GLOB '[0-9]*' OR s."Male Athletes" GLOB '*[.,]*'
           OR s."Football Players" NOT GLOB '[0-9]*' OR s."Football Players" GLOB '*[.,]*')sql",
     "a graduation rate reads as a whole percent, not \"44.\""},
    {"home towns in their own states", "weekly",
     R"sql(SELECT 'Roster' AS "Table", r."First", r."Last", r."City", r."State" FROM "Roster" AS r
          WHERE EXISTS (SELECT 1 FROM "Team Lookup" AS l WHERE l."City" = r."City")
            AND NOT EXISTS (SELECT 1 FROM "Team Lookup" AS l WHERE l."City" = r."City" AND l."State" = r."State")
        UNION ALL SELECT 'Consensus All-Americans', c."First", c."Last", c."City", c."State"
          FROM "Consensus All-Americans" AS c
          WHERE EXISTS (SELECT 1 FROM "Team Lookup" AS l WHERE l."City" = c."City")
            AND NOT EXISTS (SELECT 1 FROM "Team Lookup" AS l WHERE l."City" = c."City" AND l."State" = c."State"))sql",
     "a player's home town carries its own state: Tuscaloosa is in Alabama, not Michigan"},
    {"a school's ZIP code is its city's", "weekly",
     R"sql(SELECT l."Varsitex Full Name" AS "School", l."City", count(DISTINCT z."ZIP") AS "ZIP Codes",
               min(z."ZIP") AS "First", max(z."ZIP") AS "Last"
        FROM "Team Lookup" AS l JOIN (
            SELECT "ID", "Admissions ZIP" AS "ZIP" FROM "Schools" UNION ALL SELECT "ID", "GEN ZIP" FROM "Schools"
            UNION ALL SELECT "ID", "ZIP" FROM "Presidents" UNION ALL SELECT "ID", "ZIP" FROM "Athletic Directors"
            UNION ALL SELECT "ID", "ZIP" FROM "Sports Information" UNION ALL SELECT "ID", "ZIP" FROM "Ticket Offices")
            AS z ON z."ID" = l."ID"
        GROUP BY l."ID" HAVING count(DISTINCT z."ZIP") > 1
        UNION ALL SELECT min(l."Varsitex Full Name"), l."City", count(DISTINCT s."Admissions ZIP"),
               min(s."Admissions ZIP"), max(s."Admissions ZIP")
        FROM "Team Lookup" AS l JOIN "Schools" AS s ON s."ID" = l."ID"
        GROUP BY l."City", l."State" HAVING count(DISTINCT s."Admissions ZIP") > 1)sql",
     "a school's addresses are in its campus city, under that city's ZIP code: not four Ann Arbor ZIP codes"},

    // ---- Probation and future schedules -------------------------------------------------------------
    {"probation of one to five years", "weekly",
     R"sql(SELECT "Team", "Start Date", "End Date", "Total Years", "TV Years", "Bowl Years" FROM "Probation"
        WHERE "Total Years" NOT BETWEEN 1 AND 5 OR date("End Date") <> date("Start Date", '+' || "Total Years" || ' years')
           OR "TV Years" > "Total Years" OR "Bowl Years" > "Total Years")sql",
     "NCAA probations run one to five years, and their bans fit inside them"},
    {"probation decided by the datafile's date", "weekly",
     R"sql(SELECT p."Team", p."Start Date", d."Date" AS "Datafile Date" FROM "Probation" AS p, "Date" AS d
        WHERE date(p."Start Date") > date(d."Date"))sql",
     "a datafile lists the probations decided by its own date: a 2007 almanac knows no probation of 2026"},
    {"future games one a date", "weekly",
     R"sql(SELECT "School", "Date (ET)", count(DISTINCT "Game") AS "Games" FROM (
            SELECT "Team" AS "School", "Date (ET)", min("Team", "Opponent") || '|' || max("Team", "Opponent") AS "Game"
              FROM "Future Schedules" WHERE "Date (ET)" IS NOT NULL
            UNION ALL SELECT "Opponent", "Date (ET)", min("Team", "Opponent") || '|' || max("Team", "Opponent")
              FROM "Future Schedules" WHERE "Date (ET)" IS NOT NULL)
        GROUP BY "School", "Date (ET)" HAVING count(DISTINCT "Game") > 1)sql",
     "a school, in Division I-A or not, plays at most one game on a date"},
    {"future games once a season", "weekly",
     R"sql(SELECT "Team", "year", "Opponent", count(*) AS "Games" FROM "Future Schedules"
        GROUP BY "Team", "year", "Opponent" HAVING count(*) > 1)sql",
     "two schools sign one non-conference game a season"},
    {"future games on both schedules", "weekly",
     R"sql(SELECT f."Team", f."year", f."Opponent", f."Date (ET)", f."Where" FROM "Future Schedules" AS f
        JOIN "Team Lookup" AS l ON l."Varsitex Full Name" = f."Opponent"
        WHERE NOT EXISTS (SELECT 1 FROM "Future Schedules" AS g
            WHERE g."Team" = f."Opponent" AND g."Opponent" = f."Team" AND g."year" = f."year"
              AND g."Date (ET)" IS f."Date (ET)" AND coalesce(g."site", '') = coalesce(f."site", '')
              AND g."Where" = CASE f."Where" WHEN 'H' THEN 'A' WHEN 'A' THEN 'H' ELSE 'N' END))sql",
     "a game between two Division I-A schools is on both schedules, on the same date and site"},
};

#undef VTX_WEEK

// Turns one field of an offending row into text for checkSample's report. A Null comes out as the
// word Null, so it reads differently from an empty string, which leaves nothing after the equals
// sign.
QString cellText(const QVariant &v)
{
    // The Null test has to come first, because toString() on a null value gives an empty string
    // and the two cases would look alike. The difference tells the reader something: in "both
    // schools agree on a game" the LEFT JOIN leaves the opponent's columns Null when the
    // opponent's schedule lacks the game, so "Opponent's Where=Null" means a missing row, not a
    // blank entry.
    return v.isNull() ? QStringLiteral("Null") : v.toString();
}

} // namespace

// Joins the rules above with those of championAndBowlRules and agreementRules into the one list
// that checkSample runs. The order of the list is also the order in which breaches are stored and
// then printed. The first call fixes the contents for the rest of the run, so it must not come
// from the initializer of a global object in another source file: kRules might not be filled yet,
// and its rules would then be absent from the list for good.
const std::vector<SampleRule> &sampleRules()
{
    // The lambda runs once, on the first call, and later calls return the same vector. The
    // language makes a second thread wait while the first one builds it, so no caller sees the
    // list half joined.
    static const std::vector<SampleRule> all = [] {
        // Starts from a copy, since kRules is const and has to stay as written. Its rules
        // therefore stand ahead of the two groups added below.
        std::vector<SampleRule> v = kRules;
        // The loop variable is a pointer to a function, and part() is called twice, once for
        // begin() and once for end(). Both iterators must belong to the same vector, so a function
        // listed here has to return a reference to a list that lives on, not a fresh vector by
        // value. A further group of rules is added by naming its function in the braces; it needs
        // the same signature as the other two, because the braced list takes one element type.
        for (const auto &part : {&championAndBowlRules, &agreementRules})
            v.insert(v.end(), part().begin(), part().end());
        return v;
    }();
    // The reference stays good until the program's statics are destroyed, so a caller can loop
    // over the list without copying it. It is const: a rule is added in one of the joined lists,
    // not through this function.
    return all;
}

// Opens both datafiles in the folder, links the draft table into the weekly one and runs the rules
// one after another, gathering the offending rows in *breaches. The result says whether the check
// could be carried out, not whether the sample passed: true with a filled *breaches means rules
// were broken, and only true with an empty one means they all held. False means a file was missing
// or the database reported an error, with the reason in *error. Both pointers are written through
// without a test, so neither may be null.
bool checkSample(const QString &folder, const QString &password, std::vector<RuleBreach> *breaches, QString *error)
{
    using namespace platform::db;
    // Emptied before anything can fail, so breaches of an earlier call are not mistaken for this
    // one's. After a missing file the list is empty; after a database error halfway through the
    // rules it still holds the breaches found up to then, which are not the full result.
    breaches->clear();
    // With no password the connect string is left empty altogether instead of carrying a PWD part
    // without a value. The same string opens both datafiles, so this function has no way to give
    // them different passwords.
    const QString connect = password.isEmpty() ? QString() : QStringLiteral(";PWD=") + password;
    // Opening, linking, running a query and reading its rows all happen inside this block, so a
    // DbError from any of them ends the whole pass: the rules after the failing one are not run,
    // and the caller gets false. Only DbError is turned into an error text here. Any other
    // exception goes on to the caller.
    try {
        // Declared ahead of the map of databases because locals are destroyed in reverse order.
        // However the block is left, by its end, by the early return or by an exception, the
        // databases go first and the workspace that opened them last.
        Workspace ws(QStringLiteral("sample check"));
        // The key is the same word a rule carries as its datafile, which is how the loop over the
        // rules finds the database to query. A third datafile would need an entry in the list
        // below before a rule could name it.
        std::map<QString, Database> files;
        // Both files are opened before the first rule runs, so a missing historic file is reported
        // at once and not after all the weekly rules have been worked through. The weekly file
        // comes first: if both are missing, the error names that one.
        for (const auto &[kind, name] : {std::pair{"weekly", "zezidudu.sdf"}, std::pair{"historic", "vtxmain.sdf"}}) {
            const QString path = QDir(folder).filePath(QString::fromLatin1(name));
            // Tested before opening so that the message can name the missing path, where a failed
            // open would only be reported through the database's own description in the catch
            // below.
            if (!QFileInfo::exists(path)) {
                *error = QStringLiteral("%1 is missing").arg(path);
                // Leaves from inside the try block, which still destroys what was opened: if the
                // historic file is the missing one, the weekly database is already in the map and
                // is destroyed with it. No rule has run at this point, so *breaches is empty.
                return false;
            }
            // The index operator creates the entry and the opened database is assigned into it.
            // From here on the map is read with at(), which does not create entries, so a mistyped
            // kind cannot quietly yield a database that was never opened.
            files[QString::fromLatin1(kind)] = ws.openDatabase(path, false, true, connect);
        }
        // A player honoured in the last season returns on this season's roster or goes in the next draft,
        // which the historic file keeps: the weekly rules read it there.
        files.at(QStringLiteral("weekly"))
            .appendLink(QStringLiteral("NFL Draft"),
                        QStringLiteral(";DATABASE=%1;PWD=%2;")
                            .arg(QDir(folder).absoluteFilePath(QStringLiteral("vtxmain.sdf")), password),
                        QStringLiteral("NFL Draft"));
        // Runs after the link has been made, since a weekly query can read "NFL Draft" only once
        // the weekly file knows that table; the draft rules in kRules itself run on the historic
        // file and do not depend on it. A broken rule does not stop the loop, so one call reports
        // the breaches of the whole list instead of the first one found.
        for (const SampleRule &rule : sampleRules()) {
            // The datafile word must be exactly "weekly" or "historic": at() throws
            // std::out_of_range for anything else, and that is not a DbError, so it would pass the
            // catch below and reach the caller. The query is sent as it stands in the rule, with
            // its limits written into the SQL, such as the season's dates of 2007. The recordset
            // is forward only, which is enough because its rows are read once from first to last.
            Recordset rs = files.at(QString::fromLatin1(rule.datafile))
                               .openSql(QString::fromUtf8(rule.sql), {}, RecordsetType::ForwardOnly);
            // A new breach for each rule, so the count and the sample rows of one rule do not run
            // into the next. The counting below relies on count starting at 0.
            RuleBreach b;
            // Walks to the end of the result even when enough rows have been kept, because the
            // total is found by counting the rows as they pass. moveNext() stands in the loop
            // header so that the continue below still moves on; in the body after it, the sixth
            // row would be read forever. A query without offending rows is at its end from the
            // start, and the count stays 0.
            for (; !rs.eof(); rs.moveNext()) {
                // The old count is compared and then raised, so the first five rows see 0 to 4 and
                // are kept, while the sixth sees 5 and is counted but not stored. With 8 offending
                // rows, count ends at 8 and rows holds 5. This keeps the report short when a fault
                // in the sample breaks a rule in thousands of rows, and still gives the true
                // total.
                if (b.count++ >= 5)
                    continue;
                QStringList cells;
                // Each field becomes name=value under the column name the query gives it, which is
                // why the queries rename their columns with AS: the alias is what the reader sees.
                // The plus signs bind tighter than <<, so one whole string is added per field. For
                // "one game a week this season", games on August 30 and September 1, 2007 lie 2795
                // and 2797 days after the macro's starting Tuesday; divided by 7 and cut, both
                // give week 399, and the team's row ends in Games=2.
                for (int i = 0; i < rs.fieldCount(); ++i)
                    cells << rs.fieldName(i) + QLatin1Char('=') + cellText(rs.value(i));
                // One offending row becomes one line of text, its fields in the order of the
                // query's SELECT. A comma inside a value is not marked in any way, so the line is
                // meant for reading and cannot be split back into its fields reliably.
                b.rows << cells.join(QStringLiteral(", "));
            }
            // A rule that found nothing is left out of the list. That is what lets a caller take
            // an empty *breaches, together with a true result, as a sample that keeps every rule.
            if (b.count) {
                b.rule = QString::fromUtf8(rule.name);
                // This text states what ought to hold, for instance "a team plays at most one game
                // a week", and not what went wrong. The report prints it after the number of rows,
                // and the kept rows then show how the data departs from it. A new rule's text
                // should be worded the same way to read well there.
                b.breach = QString::fromUtf8(rule.breach);
                breaches->push_back(b);
            }
        }
    } catch (const DbError &e) {
        *error = QStringLiteral("the sample datafiles cannot be checked: %1").arg(e.description());
        // The breaches gathered before the error are left in place. They come from rules that did
        // finish, but nothing tells which rules were not reached, so a caller should go by *error
        // here.
        return false;
    }
    // Reached once every rule has been run, whether or not any was broken.
    return true;
}

// Lays the breaches out as plain text for a person to read: a head line with the rule, its number
// of offending rows and its statement, then the kept rows indented by four spaces, then a line for
// the rest if some were not kept. It works only on the list it is given and opens no datafile. An
// empty list gives an empty string, so the caller has to word the good outcome itself.
QString describeBreaches(const std::vector<RuleBreach> &breaches)
{
    QString out;
    for (const RuleBreach &b : breaches) {
        // Each arg() call fills the lowest numbered marker still in the string, including one that
        // came in with an earlier text. A rule's name must therefore not contain something like
        // %2, or the count would land inside the name and the later texts would shift. The
        // statement goes in last, so a percent sign in it is left alone.
        out += QStringLiteral("rule \"%1\" broken by %2 row(s): %3\n").arg(b.rule).arg(b.count).arg(b.breach);
        // The row is put in by a single arg() call with nothing filled in after it, so percent
        // signs in the data, which can be any text from the datafiles, are printed as they are.
        for (const QString &row : b.rows)
            out += QStringLiteral("    %1\n").arg(row);
        // Compares with the number of rows really kept and not with a fixed five, so a change of
        // the limit in checkSample needs no change here. With 5 offending rows there is no such
        // line; with 8, of which 5 were kept, it reads "... and 3 more".
        if (b.count > b.rows.size())
            out += QStringLiteral("    ... and %1 more\n").arg(b.count - b.rows.size());
    }
    // Every line, the last one included, ends in a line break, so a caller that prints the text
    // need not add one.
    return out;
}

} // namespace vtx::tools::sample
