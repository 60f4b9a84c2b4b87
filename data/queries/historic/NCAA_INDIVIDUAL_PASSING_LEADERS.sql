-- name: NCAA:_INDIVIDUAL_PASSING_LEADERS
-- Eight fields (the season comes eighth), then the category's statistics in column order (read by
-- position and declared type), then the games and the school's team id.
SELECT p."Rank", p."First", p."Last", p."Last" || ', ' || p."First" AS "Full Name", tl."Varsitex Full Name",
       p."pos", p."cl", p."year", p."Att", p."Cmp", p."Pct", p."Int", p."Yards", p."TD", p."RATING POINTS", p."GM", p."ID"
FROM "Historic Individual Passing Efficiency" AS p
LEFT JOIN "Team Lookup" AS tl ON tl."ID" = p."ID"
WHERE p."year" = :year
ORDER BY p."Rank", p."Last", p."First"
