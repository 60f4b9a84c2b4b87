-- The team's value, then its opponents' (10000 when it cannot be worked out).
SELECT o."YPG" AS "Team", d."YPG" AS "Opponents"
FROM "NCAA:  RUSHING OFFENSE" AS o JOIN "NCAA:  RUSHING DEFENSE" AS d ON d."ID" = o."ID"
WHERE o."ID" = :ID
