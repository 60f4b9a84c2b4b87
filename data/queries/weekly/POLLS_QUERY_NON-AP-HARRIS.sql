-- The final ranking of one season in a poll without votes.
SELECT "Ranking", "Team", "ID"
FROM "Historic Polls"
WHERE "year" = :whichyear AND "Poll" = :pollname AND "Final" <> 0
ORDER BY "Ranking", "Team"
