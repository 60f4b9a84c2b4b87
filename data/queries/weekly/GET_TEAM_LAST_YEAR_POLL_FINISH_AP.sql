-- The team's place in the final AP poll of the season.
SELECT "Ranking" FROM "Historic Polls"
WHERE "year" = :yearer AND "Team" = :WhichTeam AND "Poll" = :WhichPoll AND "Final" <> 0
ORDER BY "Week" DESC
