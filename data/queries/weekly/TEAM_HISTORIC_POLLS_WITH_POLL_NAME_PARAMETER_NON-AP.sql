-- A school's final finishes in one of the other polls.
SELECT "year", "Poll", "Ranking"
FROM "Historic Polls"
WHERE "Team" = :WhichTeam AND "Poll" = :pollname AND "Final" <> 0
ORDER BY "year" DESC
