-- The team's completion percentage, then its opponents' (10000 without a pass thrown).
SELECT CASE WHEN o."Att" > 0 THEN 100.0 * o."Comp" / o."Att" ELSE 10000 END AS "Team",
       CASE WHEN d."Att" > 0 THEN 100.0 * d."Comp" / d."Att" ELSE 10000 END AS "Opponents"
FROM "NCAA:  PASSING OFFENSE" AS o JOIN "NCAA:  PASSING DEFENSE" AS d ON d."ID" = o."ID"
WHERE o."ID" = :ID
