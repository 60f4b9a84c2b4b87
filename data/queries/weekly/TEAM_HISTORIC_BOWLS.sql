-- Every bowl game of a school.
SELECT "Bowl ID" AS "ID", "Date", "Historic Name", "winner", "Winner Score", "loser", "Loser Score", "Attendance",
       "Notes", "MVP(s) 1", "MVP(s) 2", "MVP(s) Team 1", "MVP(s) Team 2"
FROM "Bowl Games"
WHERE "winner" = :WhichTeam OR "loser" = :WhichTeam
ORDER BY "Date" DESC
