-- The members of the college hall of fame who played or coached at a school.
SELECT * FROM "College Football Hall of Fame"
WHERE :Team IN ("School 1", "School 2", "School 3", "School 4", "School 5", "School 6", "School 7", "School 8")
ORDER BY "Last Name", "First Name (Familiar)"
