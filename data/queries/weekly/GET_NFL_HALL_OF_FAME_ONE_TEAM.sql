-- The members of the pro hall of fame who played at a school.
SELECT * FROM "Pro Football Hall of Fame"
WHERE :Team IN ("School 1", "School 2", "School 3")
ORDER BY "Last Name", "First Name"
