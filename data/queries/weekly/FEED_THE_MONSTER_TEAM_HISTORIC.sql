-- name: FEED_THE_MONSTER:_TEAM_HISTORIC
-- The national champion of one team statistic in every season, "-" for a season without one.
SELECT "year", "Team", "Average", "Note", "Record", "ID", "teamid"
FROM "Historic Team Stats Champions"
WHERE "Category" = :Category
ORDER BY "year", "ID"
