-- The team's value, then its opponents' (10000 when it cannot be worked out).
SELECT o."Avg" AS "Team", d."Avg" AS "Opponents"
FROM "NCAA:  SCORING OFFENSE" AS o JOIN "NCAA:  SCORING DEFENSE" AS d ON d."ID" = o."ID"
WHERE o."ID" = :ID
