-- The team's contracted games of the coming seasons; a Null date is not yet set.
SELECT "Opponent", "year", "Date (ET)", "Where", "site"
FROM "Future Schedules" WHERE "Team" = :Teamer
ORDER BY "year", "Date (ET)" IS NULL, "Date (ET)", "Opponent"
