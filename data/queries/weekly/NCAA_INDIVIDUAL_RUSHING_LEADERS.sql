-- name: NCAA:_INDIVIDUAL_RUSHING_LEADERS
-- Seven fields, then the category's statistics in column order (read by position and declared type),
-- then the games and the school's team id.
SELECT p."Rank", p."First", p."Last", p."Last" || ', ' || p."First" AS "Full Name", tl."Varsitex Full Name",
       p."pos", p."cl", p."Att", p."Yards", p."Avg", p."TD", p."YDSPG", p."GM", p."ID"
FROM "NCAA:  INDIVIDUAL RUSHING" AS p
LEFT JOIN "Team Lookup" AS tl ON tl."ID" = p."ID"
ORDER BY p."Rank", p."Last", p."First"
