-- The first season with results of a school; no row for a school without results.
SELECT min("year") AS "First Available Year"
FROM "Historic Results"
WHERE "Team" = :teamname
HAVING count(*) > 0
