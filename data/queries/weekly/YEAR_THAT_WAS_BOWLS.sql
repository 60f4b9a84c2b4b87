-- The bowl games of one season; "Big 5" puts the major bowls first.
SELECT g."Historic Name", g."winner", g."Winner Score", g."loser", g."Loser Score", g."Notes",
       g."WinnerID", g."LoserID", b."Short Name",
       CASE WHEN b."Short Name" IN ('Rose', 'Sugar', 'Fiesta', 'Orange', 'BCS Championship') THEN 1 ELSE 2 END
           AS "Big 5"
FROM "Bowl Games" AS g
LEFT JOIN "Bowls" AS b ON b."ID" = g."Bowl ID"
WHERE g."year" = :year
