// Rules of figures that two windows show of one thing: a coach's record and his seasons, a member's years and
// his school's history, a footnote and the rows it explains. Each query returns the rows that break it.
#include "tools/sample/Checks.h"

namespace vtx::tools::sample {

namespace {

// The franchises of 2007, the names every pro team of the draft and the pro hall is listed under.
#define VTX_FRANCHISES                                                                                                 \
    "('Arizona Cardinals', 'Atlanta Falcons', 'Baltimore Ravens', 'Buffalo Bills', 'Carolina Panthers', "              \
    "'Chicago Bears', 'Cincinnati Bengals', 'Cleveland Browns', 'Dallas Cowboys', 'Denver Broncos', 'Detroit Lions', " \
    "'Green Bay Packers', 'Houston Texans', 'Indianapolis Colts', 'Jacksonville Jaguars', 'Kansas City Chiefs', "      \
    "'Miami Dolphins', 'Minnesota Vikings', 'New England Patriots', 'New Orleans Saints', 'New York Giants', "         \
    "'New York Jets', 'Oakland Raiders', 'Philadelphia Eagles', 'Pittsburgh Steelers', 'San Diego Chargers', "         \
    "'San Francisco 49ers', 'Seattle Seahawks', 'St. Louis Rams', 'Tampa Bay Buccaneers', 'Tennessee Titans', "        \
    "'Washington Redskins')"

// The first season of a category's present measure: punting is ranked on the net average from 1975, passing
// defence on pass-efficiency defence from 1990.
#define VTX_MEASURE_FROM(category)                                                                                     \
    "CASE " category " WHEN 'Punting' THEN 1975 WHEN 'Passing Defense' THEN 1990 ELSE 0 END"
#define VTX_BETTER(category, a, b)                                                                                     \
    "CASE WHEN " category " LIKE '%Defense' THEN " a " < " b " - 0.005 ELSE " a " > " b " + 0.005 END"

// A player's height in inches, from feet plus inches as hundredths (6.02 is 6 feet 2 inches).
#define VTX_INCHES                                                                                                     \
    "(CAST(\"Height\" AS INTEGER) * 12 + CAST(round((\"Height\" - CAST(\"Height\" AS INTEGER)) * 100) AS INTEGER))"

// Each entry holds a name, a kind, a query and the rule in words. A query selects offenders, so an
// empty result means the rule holds. Branches of a UNION ALL must keep the same column order,
// since the first one names the columns. IS NOT is used where a null must count as a difference,
// as <> would drop that row. In the Denver rule the double modulo keeps turns from 1 up even for
// negative differences; Denver's own is 0 + 25 + 1 = 26, turn 25 stays pick 25 and turn 27 becomes
// pick 26.
const std::vector<SampleRule> kAgreementRules = {
    {"head coaches' records from their seasons", "weekly",
     R"sql(SELECT c."First Name", c."Last Name", l."Varsitex Full Name" AS "School", 'at his school' AS "Record",
               c."Team Coach Seasons" AS "Seasons", c."Team Coach Wins" AS "W", c."Team Coach Losses" AS "L",
               c."Team Coach Ties" AS "T", coalesce(h."Seasons", 0) AS "History Seasons", coalesce(h."W", 0) AS "History W",
               coalesce(h."L", 0) AS "History L", coalesce(h."T", 0) AS "History T"
        FROM "Coaches" AS c LEFT JOIN "Team Lookup" AS l ON l."ID" = c."ID"
        LEFT JOIN (SELECT "ID", "First", "Last", count(DISTINCT "year") AS "Seasons", sum("w") AS "W", sum("l") AS "L",
                          sum("t") AS "T" FROM "Historic Coaches" GROUP BY "ID", "First", "Last") AS h
          ON h."ID" = c."ID" AND h."First" = c."First Name" AND h."Last" = c."Last Name"
        WHERE c."Type" = 0 AND (c."Team Coach Seasons" IS NOT coalesce(h."Seasons", 0)
              OR c."Team Coach Wins" IS NOT coalesce(h."W", 0) OR c."Team Coach Losses" IS NOT coalesce(h."L", 0)
              OR c."Team Coach Ties" IS NOT coalesce(h."T", 0))
        UNION ALL
        SELECT c."First Name", c."Last Name", l."Varsitex Full Name", 'overall', c."Overall Coach Seasons",
               c."Overall Coach Wins", c."Overall Coach Losses", c."Overall Coach Ties", coalesce(h."Seasons", 0),
               coalesce(h."W", 0), coalesce(h."L", 0), coalesce(h."T", 0)
        FROM "Coaches" AS c LEFT JOIN "Team Lookup" AS l ON l."ID" = c."ID"
        LEFT JOIN (SELECT "First", "Last", count(*) AS "Seasons", sum("w") AS "W", sum("l") AS "L", sum("t") AS "T"
                   FROM "Historic Coaches" GROUP BY "First", "Last") AS h
          ON h."First" = c."First Name" AND h."Last" = c."Last Name"
        WHERE c."Type" = 0 AND (c."Overall Coach Seasons" IS NOT coalesce(h."Seasons", 0)
              OR c."Overall Coach Wins" IS NOT coalesce(h."W", 0) OR c."Overall Coach Losses" IS NOT coalesce(h."L", 0)
              OR c."Overall Coach Ties" IS NOT coalesce(h."T", 0)))sql",
     "a head coach's record is the sum of his seasons in the schools' coaching histories, through the last "
     "completed season: at his school the rows of his school, overall the rows of every school he led"},
    {"hall of fame careers within their schools' histories", "weekly",
     R"sql(SELECT h."First Name (Formal)" AS "First", h."Last Name" AS "Last", h."Year Start", h."Year End", s."School",
               f."First Season"
        FROM "College Football Hall of Fame" AS h
        JOIN (SELECT "CFHOF ID", "School 1" AS "School", "ID1" AS "ID" FROM "College Football Hall of Fame"
              UNION ALL SELECT "CFHOF ID", "School 2", "ID2" FROM "College Football Hall of Fame"
              UNION ALL SELECT "CFHOF ID", "School 3", "ID3" FROM "College Football Hall of Fame"
              UNION ALL SELECT "CFHOF ID", "School 4", "ID4" FROM "College Football Hall of Fame"
              UNION ALL SELECT "CFHOF ID", "School 5", "ID5" FROM "College Football Hall of Fame"
              UNION ALL SELECT "CFHOF ID", "School 6", "ID6" FROM "College Football Hall of Fame"
              UNION ALL SELECT "CFHOF ID", "School 7", "ID7" FROM "College Football Hall of Fame"
              UNION ALL SELECT "CFHOF ID", "School 8", "ID8" FROM "College Football Hall of Fame") AS s
          ON s."CFHOF ID" = h."CFHOF ID"
        JOIN (SELECT "ID", min("year") AS "First Season" FROM "Historic Standings" GROUP BY "ID") AS f ON f."ID" = s."ID"
        WHERE h."Year Start" < f."First Season")sql",
     "a hall of fame member played or coached at his school in its seasons: no UNLV career of 1925-28 when UNLV's "
     "history begins in 1968"},
    {"drafting teams under their current franchises", "historic",
     R"sql(SELECT "year", "Overall Pick", "Player First", "Player Last", "Pro Team" FROM "NFL Draft"
        WHERE "Pro Team" IS NOT NULL AND "Pro Team" NOT IN )sql" VTX_FRANCHISES,
     "the draft lists every pro team under its current franchise, as its footnote says: the Arizona Cardinals, not "
     "the Chicago Cardinals"},
    {"pro hall teams under their current franchises", "weekly",
     R"sql(SELECT "First Name", "Last Name", "Team" FROM (
            SELECT "First Name", "Last Name", "Team 1" AS "Team" FROM "Pro Football Hall of Fame"
            UNION ALL SELECT "First Name", "Last Name", "Team 2" FROM "Pro Football Hall of Fame"
            UNION ALL SELECT "First Name", "Last Name", "Team 3" FROM "Pro Football Hall of Fame"
            UNION ALL SELECT "First Name", "Last Name", "Team 4" FROM "Pro Football Hall of Fame"
            UNION ALL SELECT "First Name", "Last Name", "Team 5" FROM "Pro Football Hall of Fame")
        WHERE coalesce("Team", '') <> '' AND "Team" NOT IN )sql" VTX_FRANCHISES,
     "the pro hall lists every pro team under its current franchise, as its footnote says: the Indianapolis Colts, "
     "not the Baltimore Colts"},
    {"one record season a category", "weekly",
     R"sql(SELECT "Category", count(*) AS "Record Seasons", min("year") AS "year", NULL AS "Average"
          FROM "Historic Team Stats Champions" WHERE "Record" <> 0 GROUP BY "Category" HAVING count(*) > 2
        UNION ALL
        SELECT c."Category", NULL, c."year", c."Average" FROM "Historic Team Stats Champions" AS c
        WHERE c."Record" <> 0 AND (c."Average" IS NULL OR c."year" < )sql" VTX_MEASURE_FROM("c.\"Category\"") R"sql(
              OR EXISTS (SELECT 1 FROM "Historic Team Stats Champions" AS o
                         WHERE o."Category" = c."Category" AND o."Average" IS NOT NULL
                           AND o."year" >= )sql" VTX_MEASURE_FROM("c.\"Category\"") R"sql(
                           AND )sql" VTX_BETTER("c.\"Category\"", "o.\"Average\"", "c.\"Average\"") R"sql())
        UNION ALL
        SELECT "Category", 0, NULL, NULL FROM "Historic Team Stats Champions" GROUP BY "Category"
        HAVING sum("Average" IS NOT NULL) > 0 AND sum("Record" <> 0) = 0)sql",
     "a category marks its record season, the best under its present measure (a tie gives a second): not every "
     "season that beat the ones before"},
    {"category footnotes over their rows", "weekly",
     R"sql(SELECT f."Category", f."year", c."Team", f."Team" AS "Footnote Team", c."Average", c."Note"
        FROM (SELECT 'Punting' AS "Category", 1971 AS "year", 'Utah' AS "Team", 1975 AS "From"
              UNION ALL SELECT 'Passing Defense', 1938, 'Penn State', 1990) AS f
        LEFT JOIN "Historic Team Stats Champions" AS c ON c."Category" = f."Category" AND c."year" = f."year"
        WHERE (c."Team" IS NULL AND EXISTS (SELECT 1 FROM "Historic Team Stats Champions" AS x
                                            WHERE x."Category" = f."Category"))
           OR c."Team" <> f."Team" OR c."Note" = 0
           OR EXISTS (SELECT 1 FROM "Historic Team Stats Champions" AS o
                      WHERE o."Category" = f."Category" AND o."year" < f."From" AND o."year" <> f."year"
                        AND )sql" VTX_BETTER("f.\"Category\"", "o.\"Average\"", "c.\"Average\"") R"sql()
        UNION ALL
        SELECT "Category", "year", "Team", NULL, "Average", "Note" FROM "Historic Team Stats Champions"
        WHERE "Note" <> 0 AND NOT ("Category" = 'Punting' AND "year" = 1971)
          AND NOT ("Category" = 'Passing Defense' AND "year" = 1938) AND NOT ("year" = 2003 AND "ID" = 4))sql",
     "the Punting and Passing Defense footnotes show over a noted row, the record holder of the earlier measure "
     "they name (1971 Utah, 1938 Penn State); no other row carries a note without a footnote"},
    {"penalty texts agree with the case", "weekly",
     R"sql(SELECT "Team", "Total Years", "TV Years", "Bowl Years", "Financial Aid", "Recruiting", "Penalty"
        FROM "Probation"
        WHERE ("Penalty" LIKE '%scholarship%') <> (coalesce("Financial Aid", 0) <> 0)
           OR ("Penalty" LIKE '%recruit%') <> (coalesce("Recruiting", 0) <> 0)
           OR ("Penalty" LIKE '%bowl%' OR "Penalty" LIKE '%postseason%') <> (coalesce("Bowl Years", 0) > 0)
           OR ("Penalty" LIKE '%televis%') <> (coalesce("TV Years", 0) > 0)
           OR "Penalty" NOT LIKE '%' || "Total Years" || ' year%')sql",
     "a case's penalty summary names the penalties its flags and bans show, and no other: no \"reduced "
     "scholarships\" beside \"Scholarship restrictions: No\""},
    {"heights and weights fit positions", "weekly",
     R"sql(SELECT "Table", "First", "Last", "position", "Height", "Weight" FROM (
            SELECT 'Roster' AS "Table", "First", "Last", "position", "Height", "Weight", )sql" VTX_INCHES
     R"sql( AS "Inches"
              FROM "Roster"
            UNION ALL SELECT 'Consensus All-Americans', "First", "Last", "position", "Height", "Weight", )sql" VTX_INCHES
     R"sql(
              FROM "Consensus All-Americans")
        WHERE ("Weight" IS NOT NULL AND "Weight" <> 1
               AND ("Weight" < CASE WHEN "position" IN ('OL', 'OT', 'OG', 'C') THEN 250 WHEN "position" IN ('DL', 'DT') THEN 235
                                    WHEN "position" = 'DE' THEN 215 WHEN "position" IN ('TE', 'FB', 'LB', 'LS') THEN 195
                                    WHEN "position" IN ('QB', 'RB') THEN 165 ELSE 150 END
                    OR "Weight" > CASE WHEN "position" IN ('K', 'P') THEN 240 WHEN "position" IN ('DB', 'CB', 'S') THEN 230
                                       WHEN "position" = 'WR' THEN 235 WHEN "position" = 'RB' THEN 250
                                       WHEN "position" = 'QB' THEN 260 WHEN "position" IN ('LB', 'FB', 'LS') THEN 275
                                       WHEN "position" = 'TE' THEN 290 WHEN "position" = 'DE' THEN 300
                                       WHEN "position" IN ('DL', 'DT') THEN 360 WHEN "position" IN ('OL', 'OT', 'OG', 'C') THEN 370
                                       ELSE 330 END))
           OR ("Height" IS NOT NULL AND "Height" <> 0.01
               AND ("Inches" < CASE WHEN "position" IN ('OL', 'OT', 'OG', 'C', 'DL', 'DT', 'DE', 'TE') THEN 72 ELSE 64 END
                    OR "Inches" > CASE WHEN "position" IN ('K', 'P', 'DB', 'CB', 'S', 'RB') THEN 78 ELSE 82 END)))sql",
     "a player's build fits his position: no 298-pound kicker, 303-pound defensive back or 181-pound offensive "
     "lineman"},
    {"conference footnotes agree with their rows", "weekly",
     R"sql(SELECT f."Conference ID", f."year", c."Team", NULL AS "Ranking", f."Footnote" FROM (
            SELECT 40 AS "Conference ID", 1991 AS "year", 'Miami (FL)' AS "Footnote"
            UNION ALL SELECT 40, 1992, 'Miami (FL)') AS f
        LEFT JOIN "Historic Conference Champions" AS c ON c."Conference ID" = f."Conference ID" AND c."year" = f."year"
        WHERE (c."Team" IS NULL AND EXISTS (SELECT 1 FROM "Historic Conference Champions" AS x
                                            WHERE x."Conference ID" = f."Conference ID"))
           OR c."Team" <> f."Footnote"
        UNION ALL
        SELECT 40, p."year", p."Team", p."Ranking", 'ranked above Miami (FL)' FROM "Historic Polls" AS p
        JOIN "Historic Standings" AS s ON s."year" = p."year" AND s."ID" = p."ID" AND s."Conference ID" = 40
        WHERE p."year" IN (1991, 1992) AND p."Poll" = 'USA Today' AND p."Final" <> 0 AND p."Team" <> 'Miami (FL)'
          AND p."Ranking" < coalesce((SELECT m."Ranking" FROM "Historic Polls" AS m
                                      WHERE m."year" = p."year" AND m."Poll" = 'USA Today' AND m."Final" <> 0
                                        AND m."Team" = 'Miami (FL)'), 999)
        UNION ALL
        SELECT d."Conference ID", max(c."year"), NULL, NULL, d."Last" FROM (
            SELECT 210 AS "Conference ID", 1995 AS "Last" UNION ALL SELECT 220, 2000 UNION ALL SELECT 230, 1995) AS d
        JOIN "Historic Conference Champions" AS c ON c."Conference ID" = d."Conference ID"
        GROUP BY d."Conference ID" HAVING max(c."year") <> d."Last")sql",
     "a conference's footnote tells what its champions list shows: the Big East's champion of 1991 and 1992 is "
     "Miami (FL), its best-ranked team in the coaches' poll, and a conference that ended plays no season after"},

    // ---- Players across seasons, and the notes over their lists ---------------------------------------
    {"non-senior honourees return or go pro", "weekly",
     R"sql(WITH "Honours"("year", "First", "Last", "School", "ID", "position", "class", "Honour") AS (
            SELECT a."year", a."First", a."Last", a."School", a."teamid", a."position", a."class", i."Award"
            FROM "Historic Awards" AS a JOIN "Historic Awards Info" AS i ON i."ID" = a."AwardID"
            WHERE a."First" IS NOT NULL AND a."class" IS NOT NULL
            UNION ALL SELECT "year", "First", "Last", "School", "ID", "position", "class", 'Talbrook #' || "Rank"
            FROM "Talbrook Voting" WHERE "Rank" <= 10)
        SELECT h."year", h."Honour", h."First", h."Last", h."School", h."position", h."class" FROM "Honours" AS h
        WHERE h."year" = (SELECT max("year") FROM "Historic Awards") AND h."class" < 4
          AND NOT EXISTS (SELECT 1 FROM "Roster" AS r WHERE r."ID" = h."ID" AND r."First" = h."First"
                                                       AND r."Last" = h."Last" AND min(r."class", 4) = h."class" + 1)
          AND NOT EXISTS (SELECT 1 FROM "NFL Draft" AS d WHERE d."year" = h."year" + 1 AND d."ID" = h."ID"
                                                          AND d."Player First" = h."First"
                                                          AND d."Player Last" = h."Last"))sql",
     "a player honoured in the last season who was not a senior is on his school's roster one class up, or went "
     "in the next draft: the junior who won the Talbrook is somewhere"},
    {"one school a player", "weekly",
     R"sql(WITH "Rows"("year", "First", "Last", "class", "School", "Schools", "Honour") AS (
            SELECT a."year", a."First", a."Last", a."class", a."School",
                   '|' || coalesce(a."School", '') || '|' || coalesce(a."School 2", '') || '|'
                       || coalesce(a."School 3", '') || '|' || coalesce(a."School 4", '') || '|'
                       || coalesce(a."School 5", '') || '|' || coalesce(a."School 6", '') || '|'
                       || coalesce(a."School 7", '') || '|',
                   i."Award"
            FROM "Historic Awards" AS a JOIN "Historic Awards Info" AS i ON i."ID" = a."AwardID"
            WHERE a."First" IS NOT NULL AND a."class" IS NOT NULL
            UNION ALL SELECT "year", "First", "Last", "class", "School", '|' || "School" || '|', 'Talbrook #' || "Rank"
            FROM "Talbrook Voting")
        SELECT a."year", a."Honour", a."First", a."Last", a."class", a."School", b."year" AS "Later Year",
               b."Honour" AS "Later Honour", b."class" AS "Later Class", b."School" AS "Later School"
        FROM "Rows" AS a JOIN "Rows" AS b ON b."First" = a."First" AND b."Last" = a."Last"
         AND b."year" - a."year" = b."class" - a."class"
         AND (b."year" > a."year" OR (b."year" = a."year" AND b."School" > a."School"))
        WHERE b."School" <> a."School" AND instr(b."Schools", '|' || a."School" || '|') = 0
          AND instr(a."Schools", '|' || b."School" || '|') = 0)sql",
     "a player's honours of one career, a class a season, are at one school unless his rows name the school he "
     "moved from: no Oklahoma junior who is a Louisville senior the next season"},
    {"consensus class and high school in their years", "weekly",
     R"sql(SELECT "year", "First", "Last", "class", "High School" FROM "Consensus All-Americans"
        WHERE ("year" < 1996 AND "class" IS NOT NULL) OR ("year" < 1998 AND coalesce("High School", '') <> ''))sql",
     "the consensus All-Americans' note says class data exist from 1996 and high schools from 1998: a list of "
     "1975 shows neither"},
    {"pro hall careers after their colleges began", "weekly",
     R"sql(SELECT h."First Name", h."Last Name", CASE f."ID" WHEN h."ID1" THEN h."School 1" ELSE h."School 2" END AS "School",
               h."Year Start", f."First Season"
        FROM "Pro Football Hall of Fame" AS h
        JOIN (SELECT "ID", min("year") AS "First Season" FROM "Historic Standings" GROUP BY "ID") AS f
          ON f."ID" IN (h."ID1", h."ID2")
        WHERE h."Year Start" <= f."First Season")sql",
     "a pro hall of famer played for his college before he turned pro: no FIU man in the pros from 1944 when "
     "FIU's first season is 2002"},
    {"a radio station's band named once", "weekly",
     R"sql(SELECT l."Varsitex Full Name" AS "School", r."Flagship Call Letters", r."Flagship Type"
        FROM "Radio Stations" AS r LEFT JOIN "Team Lookup" AS l ON l."ID" = r."ID"
        WHERE r."Flagship Call Letters" LIKE '%-AM' OR r."Flagship Call Letters" LIKE '%-FM'
           OR r."Flagship Call Letters" LIKE '%-' || r."Flagship Type")sql",
     "a flagship station's call letters are kept without their band, which the Contacts and Radio tab adds: "
     "\"WCQR-FM\", not \"WCQR-FM-FM\""},
    {"the 2005 draft without Denver's third-round pick", "historic",
     R"sql(SELECT "year", "Round", "Round Pick", "Overall Pick", "Pro Team", NULL AS "Pick After The Forfeit",
               NULL AS "Picks", NULL AS "Second Round Picks"
        FROM "NFL Draft" WHERE "year" = 2005 AND "Round" = 3 AND "Pro Team" = 'Denver Broncos'
        UNION ALL
        SELECT 2005, 3, NULL, NULL, NULL, NULL, "Picks", "Second Round Picks" FROM (
            SELECT (SELECT count(*) FROM "NFL Draft" WHERE "year" = 2005 AND "Round" = 3) AS "Picks",
                   (SELECT count(*) FROM "NFL Draft" WHERE "year" = 2005 AND "Round" = 2) AS "Second Round Picks")
        WHERE "Second Round Picks" > 0 AND "Picks" <> "Second Round Picks" - 1
        UNION ALL
        SELECT t."year", t."Round", t."Round Pick", t."Overall Pick", t."Pro Team", o."Turn" - (o."Turn" > 26),
               NULL, NULL
        FROM "NFL Draft" AS t LEFT JOIN (
            -- Each team's turn in the third round, in the second's order of the teams with Denver's the 26th.
            SELECT s."Pro Team",
                   ((s."Round Pick" - d."Round Pick" + 25) % c."Picks" + c."Picks") % c."Picks" + 1 AS "Turn"
            FROM "NFL Draft" AS s,
                 (SELECT "Round Pick" FROM "NFL Draft"
                  WHERE "year" = 2005 AND "Round" = 2 AND "Pro Team" = 'Denver Broncos') AS d,
                 (SELECT count(*) AS "Picks" FROM "NFL Draft" WHERE "year" = 2005 AND "Round" = 2) AS c
            WHERE s."year" = 2005 AND s."Round" = 2) AS o ON o."Pro Team" = t."Pro Team"
        WHERE t."year" = 2005 AND t."Round" = 3 AND t."Pro Team" <> 'Denver Broncos'
          AND (o."Turn" IS NULL OR t."Round Pick" <> o."Turn" - (o."Turn" > 26)))sql",
     "the 2005 draft's note says Denver forfeited its third-round pick, the 26th, and the later picks moved up a "
     "place: the third round keeps the second's order of the teams with Denver's turn left out, one pick fewer "
     "than the second"},

    // ---- A player's touchdowns in every list that shows them -------------------------------------------
    // A team's Touchdowns panel lists its scorers: a rushing or receiving touchdown of its other panels is there.
    {"touchdown scorers with their touchdowns", "historic",
     R"sql(SELECT "year", "teamid", "First Name", "Last Name", sum("Rush") AS "Rushing TD", sum("Rec") AS "Receiving TD",
               sum("TD Rush") AS "RUSH", sum("TD Rec") AS "REC", sum("TD Ret") AS "ret", sum("TD") AS "TDS",
               sum("TD Pts") AS "PTS"
        FROM (SELECT "year", "teamid", "First Name", "Last Name", "TDS" AS "Rush", 0 AS "Rec", 0 AS "TD Rush",
                     0 AS "TD Rec", 0 AS "TD Ret", 0 AS "TD", 0 AS "TD Pts" FROM "Historic Team Stats Rushing"
              UNION ALL SELECT "year", "teamid", "First Name", "Last Name", 0, "TDS", 0, 0, 0, 0, 0
              FROM "Historic Team Stats Receiving"
              UNION ALL SELECT "year", "teamid", "First Name", "Last Name", 0, 0, "RUSH", "REC", "ret", "TDS", "PTS"
              FROM "Historic Team Stats Touchdowns")
        GROUP BY "year", "teamid", "First Name", "Last Name"
        HAVING sum("Rush") <> sum("TD Rush") OR sum("Rec") <> sum("TD Rec")
            OR sum("TD") <> sum("TD Rush") + sum("TD Rec") + sum("TD Ret") OR sum("TD Pts") < 6 * sum("TD"))sql",
     "a team's Touchdowns list holds every player its Rushing and Receiving lists show scoring, with the same "
     "rushing and receiving touchdowns, his touchdowns their sum and six points each: not a quarterback's six "
     "rushing touchdowns missing while the second back's four are listed"},
    // The Scoring leaders rank every player by the points a game his touchdowns and kicks give: nobody the other
    // lists show scoring more is left out or listed with less, and the best of a season score like leaders.
    {"scoring leaders rank every scorer", "weekly",
     R"sql(SELECT k."First", k."Last", k."ID", k."GM", k."TD" AS "Touchdowns", l."TD" AS "Scoring TD",
               round(k."TD" * 6.0 / k."GM", 2) AS "Points/G", f."Floor" AS "Last Listed Points/G"
        FROM (SELECT "First", "Last", "ID", max("GM") AS "GM", sum("TD") AS "TD" FROM (
                  SELECT "First", "Last", "ID", "GM", "TD" FROM "NCAA:  INDIVIDUAL RUSHING"
                  UNION ALL SELECT "First", "Last", "ID", "GM", "TD" FROM "NCAA:  INDIVIDUAL RECEIVING"
                  UNION ALL SELECT "First", "Last", "ID", "GM", "TD" FROM "NCAA:  INDIVIDUAL INTERCEPTIONS")
              GROUP BY "First", "Last", "ID") AS k
        JOIN (SELECT min("PTSPG") AS "Floor" FROM "NCAA:  INDIVIDUAL SCORING") AS f ON f."Floor" IS NOT NULL
        LEFT JOIN (SELECT "First", "Last", "ID", sum("TD") AS "TD" FROM "NCAA:  INDIVIDUAL SCORING"
                   GROUP BY "First", "Last", "ID") AS l ON l."First" = k."First" AND l."Last" = k."Last" AND l."ID" = k."ID"
        WHERE k."GM" > 0 AND k."TD" > coalesce(l."TD", 0)
          AND (l."TD" IS NOT NULL OR k."TD" * 6.0 / k."GM" > f."Floor" + 0.005)
        UNION ALL
        SELECT "First", "Last", "ID", "GM", "TD", "TD", "PTSPG", NULL FROM "NCAA:  INDIVIDUAL SCORING"
        WHERE "Rank" = 3 AND "PTSPG" < 8)sql",
     "the Scoring leaders rank every player by the points a game his touchdowns and kicks give: no receiver the "
     "Receiving leaders show with 11 touchdowns is left out while 6.00 points a game are listed, and a season's "
     "third-best scorer scores 8 points a game or more, not 7.20"},
    {"past scoring leaders rank every scorer", "historic",
     R"sql(SELECT k."year", k."First Name", k."Last Name", k."teamid", g."Games", k."Points", l."Pts" AS "Scoring Pts",
               round(k."Points" * 1.0 / g."Games", 2) AS "Points/G", f."Floor" AS "Last Listed Points/G"
        FROM (SELECT "year", "teamid", "First Name", "Last Name", sum("PTS") AS "Points" FROM (
                  SELECT "year", "teamid", "First Name", "Last Name", "PTS" FROM "Historic Team Stats Touchdowns"
                  UNION ALL SELECT "year", "teamid", "First Name", "Last Name", "PTS" FROM "Historic Team Stats Kicking")
              GROUP BY "year", "teamid", "First Name", "Last Name") AS k
        JOIN (SELECT "year", min("PTSPG") AS "Floor" FROM "Historic Individual Scoring" GROUP BY "year") AS f
          ON f."year" = k."year"
        JOIN (SELECT "year", "Team ID", count(*) AS "Games" FROM "Historic Results"
              WHERE "Team Score" IS NOT NULL AND "year" >= (SELECT min("year") FROM "Historic Individual Scoring")
              GROUP BY "year", "Team ID") AS g ON g."year" = k."year" AND g."Team ID" = k."teamid"
        LEFT JOIN (SELECT "year", "ID", "First", "Last", sum("Pts") AS "Pts" FROM "Historic Individual Scoring"
                   GROUP BY "year", "ID", "First", "Last") AS l
          ON l."year" = k."year" AND l."ID" = k."teamid" AND l."First" = k."First Name" AND l."Last" = k."Last Name"
        WHERE (l."Pts" IS NOT NULL AND l."Pts" <> k."Points")
           OR (l."Pts" IS NULL AND k."Points" * 1.0 / g."Games" > f."Floor" + 0.005)
        UNION ALL
        SELECT "year", "First", "Last", "ID", "GM", "Pts", "Pts", "PTSPG", NULL FROM "Historic Individual Scoring"
        WHERE "Rank" = 3 AND "PTSPG" < 8)sql",
     "a season's Scoring leaders rank every player by the points a game his touchdowns and kicks give, as his "
     "team's Touchdowns and Kicking lists show them: no back with more points a game than a listed kicker is "
     "left out, and the third-best scorer scores 8 points a game or more"},
};

#undef VTX_FRANCHISES
#undef VTX_MEASURE_FROM
#undef VTX_BETTER
#undef VTX_INCHES

} // namespace

// The one way to the table from outside, as the table itself sits in an unnamed namespace. A new
// rule therefore needs just another entry above, placed before the #undef lines if it uses one of
// the macros. The kind does not follow from the table names in the query: several weekly rules
// read tables whose names begin with Historic. The vector is filled during static initialization,
// so call this from main onwards and not from the initializer of a global in another source file,
// where it might still be empty.
const std::vector<SampleRule> &agreementRules()
{
    // Hands out a reference to the table and not a copy; it stays valid until the program's
    // statics are destroyed, and being const it keeps callers from adding, dropping or reordering
    // rules.
    return kAgreementRules;
}

} // namespace vtx::tools::sample
