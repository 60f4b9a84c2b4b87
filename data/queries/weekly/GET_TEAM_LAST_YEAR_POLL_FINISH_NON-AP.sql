-- The team's place in the final poll of the season of a poll other than AP.
SELECT "Ranking" FROM "Historic Polls"
WHERE "year" = :yearer AND "Team" = :WhichTeam AND "Poll" = :WhichPoll AND "Final" <> 0
ORDER BY "Week" DESC
