-- The team's value, then its opponents' (10000 when it cannot be worked out).
SELECT o."YPG" AS "Team", d."YPG" AS "Opponents"
FROM "NCAA:  PASSING OFFENSE" AS o JOIN "NCAA:  PASSING DEFENSE" AS d ON d."ID" = o."ID"
WHERE o."ID" = :ID
