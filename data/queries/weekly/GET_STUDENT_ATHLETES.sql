-- Every school's graduation rates, academic figures and academic index, for the teams whose conference
-- id lies between the bounds.
SELECT t."ID", t."Varsitex Full Name", s."All Students", s."Athletes", s."Male Athletes", s."Football Players",
       s."GPA", s."SAT", s."ACT", s."Academic Reputation", s."Graduation Factor", s."Academic Factor", s."HWD"
FROM "Team Lookup" AS t LEFT JOIN "Schools" AS s ON s."ID" = t."ID"
WHERE t."Conference ID" BETWEEN :lowerbound AND :UpperBound
