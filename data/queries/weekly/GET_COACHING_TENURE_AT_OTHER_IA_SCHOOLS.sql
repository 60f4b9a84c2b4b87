-- The coach's head coaching jobs at other schools, the earliest first.
SELECT "Team", "First Year", "Last Year"
FROM "Coaching Tenures"
WHERE "Last Name" = :Last_Name AND "First Name" = :First_Name AND "Team" <> :School_Name
ORDER BY "First Year", "Team"
