-- Points per 100 yards gained, then the same for the team's opponents (10000 without a yard gained).
SELECT CASE WHEN ot."Yards" > 0 THEN 100.0 * os."Points" / ot."Yards" ELSE 10000 END AS "Team",
       CASE WHEN dt."Yards" > 0 THEN 100.0 * ds."Points" / dt."Yards" ELSE 10000 END AS "Opponents"
FROM "NCAA:  SCORING OFFENSE" AS os
JOIN "NCAA:  TOTAL OFFENSE" AS ot ON ot."ID" = os."ID"
JOIN "NCAA:  SCORING DEFENSE" AS ds ON ds."ID" = os."ID"
JOIN "NCAA:  TOTAL DEFENSE" AS dt ON dt."ID" = os."ID"
WHERE os."ID" = :ID
