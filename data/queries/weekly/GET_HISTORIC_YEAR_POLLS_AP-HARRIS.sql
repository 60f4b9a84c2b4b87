-- A school's final place in one poll of one season.
SELECT "Ranking" FROM "Historic Polls"
WHERE "Team" = :Teamer AND "year" = :yearer AND "Poll" = :pollname AND "Final" <> 0
ORDER BY "Week" DESC
