-- The seasons in which the team has at least one contracted game.
SELECT DISTINCT "year" FROM "Future Schedules" WHERE "Team" = :Teamer ORDER BY "year"
