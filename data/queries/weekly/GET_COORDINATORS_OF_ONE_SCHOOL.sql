-- One kind of a team's current coaches: 0 the head coach, 1 its offensive and 2 its defensive
-- coordinators, in staff order (a second row is a co-coordinator).
SELECT c."First Name", c."Last Name", c."DOB", c."Interim", c."Alma Mater", c."Grad Year",
       c."Team Coach Seasons", c."Overall Coach Seasons", c."Team Coach Wins", c."Team Coach Losses",
       c."Team Coach Ties", c."Overall Coach Wins", c."Overall Coach Losses", c."Overall Coach Ties"
FROM "Coaches" AS c
WHERE c."ID" = :IDer
  AND c."Type" = :typer
ORDER BY c."Coach ID"
