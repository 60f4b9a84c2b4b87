-- A school's final places in the other polls of one season.
SELECT "Poll", "Ranking" FROM "Historic Polls"
WHERE "Team" = :Teamer AND "year" = :yearer AND "Final" <> 0 AND "Poll" NOT IN ('AP', 'Harris')
ORDER BY "Poll", "Week" DESC
