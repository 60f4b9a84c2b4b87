-- The season's games of one team against an opponent named as the schedule names it, in date order.
SELECT s."Date & Time (UTC)", s."Date & Time (ET)", s."site", s."Where", s."TV", s."we", s."they", s."ot"
FROM "Schedule & Results" AS s
WHERE s."Team ID" = :Team1ID AND s."Opponent" = :Team2Name
ORDER BY s."Date & Time (UTC)"
