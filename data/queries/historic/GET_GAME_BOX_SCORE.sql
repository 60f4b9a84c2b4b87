-- A past game of a team on a date; the box score is kept under one of its two rows.
SELECT COALESCE(r."Box Score", o."Box Score") AS "Box Score", r."Where", r."site",
       r."Team" AS "Team 1", r."Opponent" AS "Team 2", r."Date"
FROM "Historic Results" AS r
LEFT JOIN "Historic Results" AS o ON o."Game Number" = r."Game Number" AND o."Result ID" <> r."Result ID"
WHERE r."Team" = :Teamer AND date(r."Date") = date(cdate(:dater))
