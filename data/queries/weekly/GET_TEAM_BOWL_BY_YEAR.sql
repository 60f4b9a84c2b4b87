-- The bowl game the team played after the season.
SELECT b."ID", b."Icon ID", g."Historic Name", b."Medium Name", g."winner", g."Winner Score", g."loser",
       g."Loser Score"
FROM "Bowl Games" AS g
INNER JOIN "Bowls" AS b ON b."ID" = g."Bowl ID"
WHERE g."year" = :whichyear AND (g."winner" = :WhichTeam OR g."loser" = :WhichTeam)
