-- A school's final finishes in the AP or Harris poll.
SELECT "year", "Poll", "Ranking"
FROM "Historic Polls"
WHERE "Team" = :WhichTeam AND "Poll" = :pollname AND "Final" <> 0
ORDER BY "year" DESC
