-- The season's games of one team, in date order.
SELECT s."Where", s."Opponent", s."Date & Time (UTC)"
FROM "Schedule & Results" AS s
WHERE s."Team ID" = :IDer
ORDER BY s."Date & Time (UTC)"
