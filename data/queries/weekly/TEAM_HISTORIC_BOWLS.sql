-- Every bowl game of one school, with the bowl's name of that season and its award winners.
SELECT g."Bowl ID" AS "ID", g."Date", g."Historic Name", g."winner", g."Winner Score", g."loser", g."Loser Score",
       g."Attendance", g."Notes", g."MVP(s) 1", g."MVP(s) 2", g."MVP(s) Team 1", g."MVP(s) Team 2"
FROM "Bowl Games" AS g
WHERE g."winner" = :WhichTeam OR g."loser" = :WhichTeam
