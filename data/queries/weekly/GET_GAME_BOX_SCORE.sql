-- The game of a team at an Eastern time; the box score is kept under one of its two rows.
SELECT COALESCE(s."Box Score", o."Box Score") AS "Box Score", s."Where", s."site",
       s."Team" AS "Team 1", s."Opponent" AS "Team 2", s."Date & Time (UTC)", s."Date & Time (ET)"
FROM "Schedule & Results" AS s
LEFT JOIN "Schedule & Results" AS o ON o."Game Number" = s."Game Number" AND o."Game ID" <> s."Game ID"
WHERE s."Team" = :Teamer AND s."Date & Time (ET)" = cdate(:dater)
