-- The game looked up through the other team of the matchup (the visiting team): "we" is always the
-- points of the team named by Teamer.
SELECT "we", "they", "ot", "Where", "Opponent"
FROM "Schedule & Results"
WHERE "Team" = :Teamer AND "Date & Time (ET)" = cdate(:dater)
