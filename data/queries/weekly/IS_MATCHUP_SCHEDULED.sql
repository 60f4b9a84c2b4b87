-- This season's games of a pair at which the first team has the given site code, in time order (the
-- last one is the game a matchup opens).
SELECT s."Date & Time (UTC)", s."Date & Time (ET)"
FROM "Schedule & Results" AS s
WHERE s."Team" = :team1 AND s."Opponent" = :team2 AND s."Where" = :operator
ORDER BY s."Date & Time (UTC)"
