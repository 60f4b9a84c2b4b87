-- The standard open dates of one season.
SELECT "Date (ET)" FROM "Standard Open Dates" WHERE "year" = :whichyear ORDER BY "Date (ET)"
