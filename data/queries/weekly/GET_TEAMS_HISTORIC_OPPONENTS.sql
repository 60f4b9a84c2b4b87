-- This season's opponents of a team, by name.
SELECT s."Opponent", MAX(s."Opponent ID") AS "ID"
FROM "Schedule & Results" AS s
WHERE s."Team" = :Teamer
GROUP BY s."Opponent"
ORDER BY s."Opponent"
