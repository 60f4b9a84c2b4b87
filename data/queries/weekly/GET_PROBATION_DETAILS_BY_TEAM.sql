-- A team's probation case.
SELECT "Financial Aid", "Recruiting", "Other Sports", "Facts", "Violation", "Penalty"
FROM "Probation" WHERE "Team" = :Teamer
