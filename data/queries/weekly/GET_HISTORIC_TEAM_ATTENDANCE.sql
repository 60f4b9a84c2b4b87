-- A team's average home attendance, one field per season named by its year, and the latest season's.
SELECT h.*, s."Previous Season Average Attendance"
FROM "Historic Attendance" AS h JOIN "Stadiums" AS s ON s."ID" = h."ID"
WHERE h."ID" = :IDer
