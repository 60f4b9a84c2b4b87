-- The school's coaches of one kind: 0 the head coach, 1 offensive and 2 defensive coordinators.
SELECT "First Name", "Last Name", "DOB", "Interim", "Alma Mater", "Grad Year",
       "Team Coach Seasons", "Overall Coach Seasons", "Team Coach Wins", "Team Coach Losses", "Team Coach Ties",
       "Overall Coach Wins", "Overall Coach Losses", "Overall Coach Ties"
FROM "Coaches"
WHERE "ID" = :IDer AND "Type" = :typer
ORDER BY "Coach ID"
