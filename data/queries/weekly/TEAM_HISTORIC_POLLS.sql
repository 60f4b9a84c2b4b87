-- A school's final finishes in every poll.
SELECT "year", "Poll", "Ranking"
FROM "Historic Polls"
WHERE "Team" = :WhichTeam AND "Final" <> 0
ORDER BY "year" DESC, "Poll"
