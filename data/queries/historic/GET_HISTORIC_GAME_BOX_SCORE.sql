-- A past game's box score kept under Team 1, against Team 2, on a date.
SELECT r."Box Score",
       CASE WHEN r."Where" = 'W' THEN r."Team" ELSE r."Opponent" END AS "Away Team",
       CASE WHEN r."Where" = 'W' THEN r."Opponent" ELSE r."Team" END AS "Home Team",
       r."Date", r."Where", r."site"
FROM "Historic Results" AS r
WHERE r."Team" = :Team_1 AND r."Opponent" = :Team_2 AND date(r."Date") = date(cdate(:dater))
  AND r."Box Score" IS NOT NULL
