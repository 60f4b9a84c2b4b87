-- A school's academic All-Americans of every season.
SELECT * FROM "Academic All-Americans" WHERE "Team" = :WhichTeam ORDER BY "year" DESC, "Last", "First"
