-- A school's average home attendance, one column per season named by its year, and the newest season's.
SELECT a.*, s."Previous Season Average Attendance"
FROM "Historic Attendance" AS a
LEFT JOIN "Stadiums" AS s ON s."ID" = a."ID"
WHERE a."ID" = :IDer
