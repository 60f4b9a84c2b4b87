-- The betting line of the right (home) team's game against the left team at that kick-off.
SELECT "Favorite", "line", "OverUnder"
FROM "Schedule & Results"
WHERE "Team" = :Teamer AND "Opponent" = :opponenter AND "Date & Time (UTC)" = cdate(:dater)
