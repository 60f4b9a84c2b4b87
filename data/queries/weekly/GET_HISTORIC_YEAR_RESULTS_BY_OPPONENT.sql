-- This season's meetings that have been played (bowls in January count for the season before).
SELECT CAST(strftime('%Y', s."Date & Time (ET)") AS INTEGER)
         - (CAST(strftime('%m', s."Date & Time (ET)") AS INTEGER) < 7) AS "year",
       s."Date & Time (UTC)", s."Date & Time (ET)", s."we" AS "Team Score", s."they" AS "Opponent Score",
       s."we" - s."they" AS "Result", s."Where", s."site", s."Postseason", b."Short Name" AS "Postseason Name",
       s."ot", s."Box Score" AS "BX1", o."Box Score" AS "BX2", s."Team", s."Opponent"
FROM "Schedule & Results" AS s
LEFT JOIN "Schedule & Results" AS o ON o."Game Number" = s."Game Number" AND o."Game ID" <> s."Game ID"
LEFT JOIN "Bowls" AS b ON b."ID" = s."Bowl ID"
WHERE s."Team" = :Team AND s."Opponent" = :Opponent AND s."we" IS NOT NULL
ORDER BY s."Date & Time (UTC)" DESC
