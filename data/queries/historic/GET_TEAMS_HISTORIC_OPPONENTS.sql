-- Every opponent a team has met in earlier seasons, by name (the placeholder rows of seasons without a
-- team carry no game).
SELECT r."Opponent", MAX(r."Opponent ID") AS "Opponent ID"
FROM "Historic Results" AS r
WHERE r."Team" = :Team AND r."Game Number" IS NOT NULL AND r."Opponent" IS NOT NULL
GROUP BY r."Opponent"
ORDER BY r."Opponent"
