// The sample's rules of champions, the BCS standings and the bowls: figures that one window shows and
// another one's rows must bear out.
#include "tools/sample/Checks.h"

namespace vtx::tools::sample {

namespace {

// The poll and computer columns of the historic BCS standings, for one row's figures.
#define VTX_BCS_COMPUTERS                                                                                              \
    "\"Fenwick & Ramsdell\", \"New York Times\", \"Glen Morrow\", \"Norman Quillby\", \"Ketter Index\", "              \
    "\"Lowell Treadway\", \"Hollins\", \"Simon Ashgrove\", \"Dale Prentiss\", \"Curtis Elwood\""

// Each query sets a stored figure beside one recomputed or looked up from other rows and keeps
// only the disagreements, so an empty result means the rule holds. IS NOT is used where a side may
// be null: a comparison by <> would yield null and drop the row. Computer averages change by
// season. Through 2003, ranks 1, 2, 3 and 6 lose the worst: (12 - 6) / 3 = 2; three or fewer are
// averaged whole. From 2004 a rank v earns max(0, 26 - v), and best and worst go: ranks 1, 1, 2,
// 2, 3, 4 give (143 - 25 - 22) / 100 = 0.96.
const std::vector<SampleRule> kChampionAndBowlRules = {
    {"national champions with winning records", "weekly",
     R"sql(SELECT c."year", c."School", c."W", c."L", c."T", c."Percentage", s."OW" AS "Season W",
               s."OL" AS "Season L", s."ot" AS "Season T" FROM (
            SELECT "year", "School 1" AS "School", "ID1" AS "ID", "W1" AS "W", "L1" AS "L", "T1" AS "T",
                   "Percentage1" AS "Percentage" FROM "National Champions"
            UNION ALL SELECT "year", "School 2", "ID2", "W2", "L2", "T2", "Percentage2" FROM "National Champions"
            WHERE "ID2" IS NOT NULL) AS c
        LEFT JOIN "Historic Standings" AS s ON s."year" = c."year" AND s."ID" = c."ID"
        WHERE c."ID" IS NOT NULL AND (c."W" IS NULL OR c."W" <= c."L" OR s."ID" IS NULL OR s."OW" <> c."W" OR s."OL" <> c."L"
           OR s."ot" <> coalesce(c."T", 0)
           OR abs(c."Percentage" - (c."W" + coalesce(c."T", 0) / 2.0) / (c."W" + c."L" + coalesce(c."T", 0))) > 0.0006))sql",
     "a national champion had a winning season, and the record beside it is the one its season's standings "
     "give: no champion at 0-3"},
    {"BCS poll ranks one a team", "weekly",
     R"sql(SELECT "year", "Poll", count(*) AS "Teams", count(DISTINCT "Rank") AS "Ranks" FROM (
            SELECT "year", 'AP' AS "Poll", "AP" AS "Rank" FROM "Historic BCS Rankings" WHERE "AP" IS NOT NULL
            UNION ALL SELECT "year", 'USA Today / ESPN', "USA Today / ESPN" FROM "Historic BCS Rankings"
              WHERE "USA Today / ESPN" IS NOT NULL
            UNION ALL SELECT "year", 'Harris', "Harris" FROM "Historic BCS Rankings" WHERE "Harris" IS NOT NULL)
        GROUP BY "year", "Poll" HAVING count(*) - count(DISTINCT "Rank") > 1)sql",
     "a poll ranks one team at each place, a tie now and then: not three teams at AP #2"},
    {"BCS figures by their season's formula", "weekly",
     R"sql(SELECT "year", "Rank", "Team", "AP", "USA", "Poll Average", "Computer Average", "Expected Computer Average",
               "total", "Expected Total" FROM (
            SELECT r.*, r."USA Today / ESPN" AS "USA",
                   CASE WHEN r."year" <= 2003 THEN
                       CASE WHEN cn > 3 THEN (cs - cmax) * 1.0 / (cn - 1) ELSE cs * 1.0 / cn END
                   ELSE (ps - pmax - pmin) / 100.0 END AS "Expected Computer Average",
                   CASE WHEN r."year" <= 2003
                        THEN r."Poll Average" + r."Computer Average" + r."Schedule Q-Rank" + r."losses"
                             + coalesce(r."Quality Win Points", 0)
                        ELSE (coalesce(r."Harris %", r."AP %") + r."USA Today / ESPN %" + r."Computer Average") / 3.0
                   END AS "Expected Total",
                   (SELECT count(*) FROM "Historic BCS Rankings" AS o WHERE o."year" = r."year" AND o."Rank" > r."Rank"
                      AND CASE WHEN r."year" <= 2003 THEN o."total" < r."total" - 0.005
                               ELSE o."total" > r."total" + 0.00005 END) AS "Better Below"
            FROM (SELECT *,
                         (SELECT count(v) FROM (SELECT value AS v FROM json_each(json_array()sql" VTX_BCS_COMPUTERS
     R"sql())))
                             AS cn,
                         (SELECT total(v) FROM (SELECT value AS v FROM json_each(json_array()sql" VTX_BCS_COMPUTERS
     R"sql())))
                             AS cs,
                         (SELECT max(v) FROM (SELECT value AS v FROM json_each(json_array()sql" VTX_BCS_COMPUTERS
     R"sql())))
                             AS cmax,
                         (SELECT total(max(0, 26 - v)) FROM (SELECT value AS v FROM json_each(json_array()sql" VTX_BCS_COMPUTERS
     R"sql())) WHERE v IS NOT NULL)
                             AS ps,
                         (SELECT max(max(0, 26 - v)) FROM (SELECT value AS v FROM json_each(json_array()sql" VTX_BCS_COMPUTERS
     R"sql())) WHERE v IS NOT NULL)
                             AS pmax,
                         (SELECT min(max(0, 26 - v)) FROM (SELECT value AS v FROM json_each(json_array()sql" VTX_BCS_COMPUTERS
     R"sql())) WHERE v IS NOT NULL)
                             AS pmin
                  FROM "Historic BCS Rankings") AS r)
        WHERE "Better Below" > 0 OR abs("Computer Average" - "Expected Computer Average") > 0.006
           OR abs("total" - "Expected Total") > CASE WHEN "year" <= 2003 THEN 0.011 ELSE 0.0002 END
           OR ("year" <= 2003 AND (abs("Poll Average" - ("AP" + "USA Today / ESPN") / 2.0) > 0.051
                                   OR abs("Schedule Q-Rank" - "Schedule Strength" / 25.0) > 0.006
                                   OR abs(coalesce("Subtotal", "total") + coalesce("Quality Win Points", 0) - "total") > 0.011
                                   OR coalesce("Quality Win Points", 0) > 0
                                   OR abs(coalesce("ABSQW", 0) - abs(coalesce("Quality Win Points", 0))) > 0.051))
           OR ("year" = 2004 AND abs("AP %" - "AP Points" / 1625.0) > 0.0002)
           OR ("year" >= 2004 AND abs("USA Today / ESPN %" - "USA Today / ESPN Points" / 1525.0) > 0.0002)
           OR ("year" >= 2005 AND abs("Harris %" - "Harris Points" / 2850.0) > 0.0002))sql",
     "each figure of the BCS standings follows from the figures it is made of, by that season's formula: the "
     "poll average is the mean of the two polls' ranks, the computer average that of the computers (the worst "
     "dropped), the total their sum with the schedule and losses (points shares from 2004), and the order is "
     "the totals' order"},
    {"the title game's winner first in the final polls", "weekly",
     R"sql(SELECT g."year", g."winner", p."Poll", p."Ranking", p."Team" AS "First" FROM "Bowl Games" AS g
        JOIN "Historic Poll Weeks" AS k ON k."year" = g."year" AND k."Final" <> 0
        JOIN "Historic Polls" AS p ON p."year" = k."year" AND p."Poll" = k."Poll" AND p."Week" = k."Week"
                                   AND p."Final" <> 0 AND p."Ranking" = 1
        WHERE g."Bowl ID" = 32 AND k."Poll" <> 'Harris' AND (date(k."Date") <= date(g."Date") OR p."ID" IS NOT g."WinnerID"))sql",
     "the winner of the BCS title game is first in the final polls, which come after it (the Harris poll's final "
     "ranking is taken before the bowls)"},
    {"the Harris final poll before the bowls", "weekly",
     R"sql(SELECT "year", "Week", "Date", "Last Weekly Poll", "First Bowl" FROM (
            SELECT k."year", k."Week", k."Date",
                   (SELECT max(o."Date") FROM "Historic Poll Weeks" AS o
                     WHERE o."year" = k."year" AND o."Poll" = k."Poll" AND o."Final" = 0) AS "Last Weekly Poll",
                   (SELECT min(g."Date") FROM "Bowl Games" AS g WHERE g."year" = k."year") AS "First Bowl"
            FROM "Historic Poll Weeks" AS k WHERE k."Poll" = 'Harris' AND k."Final" <> 0)
        WHERE date("Date") >= date("First Bowl") OR date("Date") <= date("Last Weekly Poll"))sql",
     "the Harris poll's final ranking is taken after the last weekly one and before the bowls, as the Historic "
     "Polls window's note says: not dated in January, after them"},
    {"the Harris final poll is the one the BCS standings count", "weekly",
     R"sql(SELECT b."year", b."Team", b."Harris" AS "BCS Harris", b."Harris Points" AS "BCS Points",
               p."Ranking" AS "Final Ranking", p."Points" AS "Final Points"
        FROM "Historic BCS Rankings" AS b
        LEFT JOIN "Historic Polls" AS p ON p."year" = b."year" AND p."Poll" = 'Harris' AND p."Final" <> 0
                                       AND p."ID" = b."ID"
        WHERE b."year" IN (SELECT "year" FROM "Historic Polls" WHERE "Poll" = 'Harris' AND "Final" <> 0)
          AND (p."Ranking" IS NOT b."Harris" OR (b."Harris" IS NOT NULL AND p."Points" IS NOT b."Harris Points")))sql",
     "the Harris poll's final ranking, taken before the bowls, is the poll the season's BCS standings count: the "
     "same place and points for each team in both windows"},
    {"the Tolvar poll is the Tolvar rating's ranking", "weekly",
     R"sql(SELECT p."year", p."Ranking", p."Team" AS "Poll Team", r."Team" AS "Rating Team" FROM "Historic Polls" AS p
        LEFT JOIN "Historic Ratings" AS r ON r."year" = p."year" AND r."System" = 'Tolvar' AND r."Rank" = p."Ranking"
        WHERE p."Poll" = 'TOLVAR' AND p."Final" <> 0 AND r."ID" IS NOT p."ID"
        UNION ALL
        SELECT r."year", r."Rank", NULL, r."Team" FROM "Historic Ratings" AS r
        WHERE r."System" = 'Tolvar'
          AND r."Rank" <= (SELECT max(p."Ranking") FROM "Historic Polls" AS p
                           WHERE p."year" = r."year" AND p."Poll" = 'TOLVAR' AND p."Final" <> 0)
          AND NOT EXISTS (SELECT 1 FROM "Historic Polls" AS p WHERE p."year" = r."year" AND p."Poll" = 'TOLVAR'
                                                                AND p."Final" <> 0 AND p."Ranking" = r."Rank"))sql",
     "the program's own final poll is its Tolvar rating's ranking: Historic Polls and Team Ratings Systems list "
     "the same teams in the same order every season, not Oklahoma first in one and Auburn in the other"},
    {"the Pellow Trophy to a national champion", "weekly",
     R"sql(SELECT a."year", a."School" AS "Trophy Team", n."School 1" AS "Champion", n."School 2" AS "Co-Champion"
        FROM "Historic Awards" AS a
        JOIN "Historic Awards Info" AS i ON i."ID" = a."AwardID" AND i."Recipient" = 'National Champion Team'
        LEFT JOIN "National Champions" AS n ON n."year" = a."year"
        WHERE a."School" IS NOT n."School 1" AND a."School" IS NOT n."School 2")sql",
     "the award of the national champion team goes to a champion its year's National Champions row names: not "
     "Auburn in a season Oklahoma won"},
    {"bowls of their tie-ins and eligible teams", "weekly",
     R"sql(WITH "Sides"("year", "Bowl ID", "Bowl", "Team", "Team ID", "Won", "Lost") AS (
            SELECT "year", "Bowl ID", "Historic Name", "winner", "WinnerID", "Winner Score" > "Loser Score", 0
            FROM "Bowl Games"
            UNION ALL SELECT "year", "Bowl ID", "Historic Name", "loser", "LoserID", 0, "Winner Score" > "Loser Score"
            FROM "Bowl Games"),
          "Played"("year", "Bowl ID", "Conference") AS (
            SELECT d."year", d."Bowl ID", s."Conference ID" FROM "Sides" AS d
            JOIN "Historic Standings" AS s ON s."year" = d."year" AND s."ID" = d."Team ID"),
          "Places" AS (
            SELECT d."year", d."Bowl ID", d."Bowl", d."Team", s."Conference ID" AS "Conference", b."Conf ID 1" AS c1,
                   b."Conf ID 2" AS c2, s."OW" - d."Won" AS "W", s."OL" - d."Lost" AS "L", s."Eligible" AS e
            FROM "Sides" AS d JOIN "Bowls" AS b ON b."ID" = d."Bowl ID"
            LEFT JOIN "Historic Standings" AS s ON s."year" = d."year" AND s."ID" = d."Team ID"
            WHERE b."Active" <> 0 AND d."Bowl ID" NOT IN (26, 27, 28, 29, 32) AND d."year" >= 1992
              AND EXISTS (SELECT 1 FROM "Historic Standings" AS x WHERE x."year" = d."year"
                                                                   AND x."Conference ID" = b."Conf ID 1")
              AND EXISTS (SELECT 1 FROM "Historic Standings" AS x WHERE x."year" = d."year"
                                                                   AND x."Conference ID" = b."Conf ID 2"))
        SELECT "year", "Bowl", "Team", "Conference", c1 AS "Tie-in 1", c2 AS "Tie-in 2", "W", "L" FROM "Places" AS p
        WHERE "Conference" IS NULL OR "W" < 6 OR "W" < "L" OR e = 0
           OR (c1 <> c2 AND (SELECT count(DISTINCT y."Conference") FROM "Played" AS y
                             WHERE y."year" = p."year" AND y."Bowl ID" = p."Bowl ID") < 2)
           OR ("Conference" NOT IN (c1, c2) AND EXISTS (
                SELECT 1 FROM "Historic Standings" AS x
                WHERE x."year" = p."year" AND x."Conference ID" IN (p.c1, p.c2) AND x."Eligible" <> 0
                  AND x."OW" >= 6 AND x."OW" >= x."OL"
                  AND x."Conference ID" NOT IN (SELECT y."Conference" FROM "Played" AS y
                                                WHERE y."year" = p."year" AND y."Bowl ID" = p."Bowl ID")
                  AND NOT EXISTS (SELECT 1 FROM "Sides" AS o WHERE o."year" = x."year" AND o."Team ID" = x."ID"))))sql",
     "a bowl of the line-up matches its two conferences' teams from the seasons its tie-ins hold (1992, once both "
     "conferences play), each bowl-eligible by its record before the bowl (six wins, no more losses than wins); a "
     "place goes to another conference's eligible team only when its own conference has no eligible team left out "
     "of the bowls: no Memphis against Arkansas in the Big Ten's and the SEC's bowl while a Big Ten team waits"},
    {"bowl places filled in their order", "weekly",
     R"sql(WITH "Sides"("year", "Bowl ID", "Bowl", "Team", "Team ID") AS (
            SELECT "year", "Bowl ID", "Historic Name", "winner", "WinnerID" FROM "Bowl Games"
            UNION ALL SELECT "year", "Bowl ID", "Historic Name", "loser", "LoserID" FROM "Bowl Games"),
          "Slots"("year", "Bowl ID", "Conference", "Place") AS (
            SELECT g."year", g."Bowl ID", s."Conference", s."Place" FROM "Bowl Games" AS g
            JOIN (SELECT "ID", "Active", "Conf ID 1" AS "Conference", "Conf ID 1 Place" AS "Place", "Conf ID 2" AS "Other"
                  FROM "Bowls"
                  UNION ALL SELECT "ID", "Active", "Conf ID 2", "Conf ID 2 Place", "Conf ID 1" FROM "Bowls") AS s
              ON s."ID" = g."Bowl ID"
            WHERE s."Active" <> 0 AND g."Bowl ID" NOT IN (26, 27, 28, 29, 32) AND g."year" >= 1992
              AND s."Place" LIKE '#%'
              AND EXISTS (SELECT 1 FROM "Historic Standings" AS x WHERE x."year" = g."year"
                                                                   AND x."Conference ID" = s."Conference")
              AND EXISTS (SELECT 1 FROM "Historic Standings" AS x WHERE x."year" = g."year"
                                                                   AND x."Conference ID" = s."Other")),
          "Teams"("year", "Bowl ID", "Bowl", "Team", "Conference", "Place") AS (
            SELECT d."year", d."Bowl ID", d."Bowl", d."Team", s."Conference ID",
                   (SELECT CAST(substr(l."Place", 2) AS INTEGER) FROM "Slots" AS l
                     WHERE l."year" = d."year" AND l."Bowl ID" = d."Bowl ID" AND l."Conference" = s."Conference ID")
            FROM "Sides" AS d JOIN "Historic Standings" AS s ON s."year" = d."year" AND s."ID" = d."Team ID"
            WHERE d."Bowl ID" NOT IN (26, 27, 28, 29, 32))
        SELECT u."year", b."Bowl", u."Conference", u."Place" AS "Place Without Its Team", t."Bowl" AS "Other Bowl",
               t."Team" AS "Conference Team", t."Place" AS "Its Place"
        FROM "Slots" AS u JOIN (SELECT DISTINCT "year", "Bowl ID", "Bowl" FROM "Sides") AS b
          ON b."year" = u."year" AND b."Bowl ID" = u."Bowl ID"
        JOIN "Teams" AS t ON t."year" = u."year" AND t."Conference" = u."Conference" AND t."Bowl ID" <> u."Bowl ID"
        WHERE NOT EXISTS (SELECT 1 FROM "Teams" AS f WHERE f."year" = u."year" AND f."Bowl ID" = u."Bowl ID"
                                                      AND f."Conference" = u."Conference")
          AND (t."Place" IS NULL OR t."Place" > CAST(substr(u."Place", 2) AS INTEGER)))sql",
     "a conference sends its bowl teams to its tie-ins in the order of their places, and a bowl takes a team of "
     "another conference only when the conference of its place has none left: no Armed Forces Bowl, the Mountain "
     "West's third place, between West Virginia and Louisiana-Monroe while the fourth place has a Mountain West "
     "team"},
    {"a bowl's former names in their years", "weekly",
     R"sql(WITH "Former"("Bowl ID", "Name", "From", "To") AS (VALUES
            (2, 'Wyndham New Orleans Bowl', 2004, 2005), (3, 'Birmingham Bowl', 2006, 2006),
            (5, 'Las Vegas Bowl', 1992, 2006), (9, 'Blockbuster Bowl', 1990, 1993), (9, 'Carquest Bowl', 1994, 1997),
            (9, 'MicronPC Bowl', 1998, 2000), (9, 'Visit Florida Tangerine Bowl', 2001, 2001),
            (9, 'Mazda Tangerine Bowl', 2002, 2003), (11, 'Diamond Walnut San Francisco Bowl', 2002, 2002),
            (12, 'Continental Tire Bowl', 2002, 2004), (16, 'Fort Worth Bowl', 2003, 2005),
            (17, 'Crucial.com Humanitarian Bowl', 1999, 2003), (17, 'MPC Computers Bowl', 2004, 2006),
            (18, 'John Hancock Bowl', 1989, 1993), (18, 'Wells Fargo Sun Bowl', 1999, 2003),
            (20, 'Copper Bowl', 1989, 1996), (20, 'Insight.com Bowl', 1997, 2001), (21, 'Peach Bowl', 1968, 2005),
            (22, 'Hall of Fame Bowl', 1986, 1994), (23, 'Cotton Bowl Classic', 1936, 1995),
            (23, 'Southwestern Bell Cotton Bowl Classic', 1996, 1998), (23, 'SBC Cotton Bowl Classic', 1999, 2005),
            (24, 'Toyota Gator Bowl', 1995, 2006), (25, 'Tangerine Bowl', 1946, 1982),
            (25, 'Florida Citrus Bowl', 1983, 1993), (25, 'CompUSA Florida Citrus Bowl', 1994, 1999),
            (25, 'Ourhouse.com Florida Citrus Bowl', 2000, 2002), (26, 'Tournament East-West Football Game', 1901, 1921),
            (27, 'Nokia Sugar Bowl', 1995, 2006), (28, 'Sunkist Fiesta Bowl', 1985, 1990),
            (28, 'IBM OS/2 Fiesta Bowl', 1993, 1995), (31, 'Mobile Alabama Bowl', 1999, 1999),
            (31, 'GMAC Mobile Alabama Bowl', 2000, 2000), (102, 'Aloha Bowl', 1982, 2000),
            (107, 'Hall of Fame Classic', 1977, 1990))
        SELECT g."Bowl ID", g."year", g."Historic Name", coalesce(f."Name", b."Medium Name") AS "Name That Season"
        FROM "Bowl Games" AS g JOIN "Bowls" AS b ON b."ID" = g."Bowl ID"
        LEFT JOIN "Former" AS f ON f."Bowl ID" = g."Bowl ID" AND g."year" BETWEEN f."From" AND f."To"
        WHERE g."Historic Name" IS NOT coalesce(f."Name", b."Medium Name"))sql",
     "a bowl carries a former name only in the seasons it had it: the Rose Bowl was the Tournament East-West "
     "Football Game in its first years, not until 1989"},
};

#undef VTX_BCS_COMPUTERS

} // namespace

// Hands out the table above, whose entries all query the "weekly" datafile, so a rule added there
// reaches callers with no change here. Column aliases in a query matter beyond the SQL, since a
// breach lists its rows as "field=value". In the tie-in rule, "W" and "L" are the record before
// the bowl: a 7-6 winner is judged as 6-6 and passes, while a 6-7 winner is judged as 5-7 and
// breaks the rule. The table is filled during static initialization, so call this only once that
// has finished, not from another file's global initializer.
const std::vector<SampleRule> &championAndBowlRules()
{
    // Returned by reference, with no copy made: the vector is const and lives until the program's
    // static objects are destroyed, so references to its entries hold until then. The entries'
    // text pointers refer to string literals, so a copied SampleRule stays valid even without the
    // vector.
    return kChampionAndBowlRules;
}

} // namespace vtx::tools::sample
