-- A school's winning percentage in every season from its first one on, oldest first; a season without a
-- team has no percentage.
WITH RECURSIVE
  span(first, last) AS (SELECT min("year"), max("year") FROM "Historic Standings" WHERE "Team" = :Team),
  seasons(y) AS (SELECT first FROM span WHERE first IS NOT NULL
                 UNION ALL SELECT y + 1 FROM seasons, span WHERE y < span.last)
SELECT seasons.y AS "year", s."O%" AS "Percentage"
FROM seasons
LEFT JOIN "Historic Standings" AS s ON s."Team" = :Team AND s."year" = seasons.y
ORDER BY seasons.y
