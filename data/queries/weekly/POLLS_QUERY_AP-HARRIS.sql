-- The final poll of one season, with first-place votes and points.
SELECT "Ranking", "Team", "First Place Votes", "Points", "ID"
FROM "Historic Polls"
WHERE "year" = :whichyear AND "Poll" = :pollname AND "Final" <> 0
