-- A school's consensus All-Americans of every season.
SELECT * FROM "Consensus All-Americans" WHERE "Team" = :WhichTeam ORDER BY "year" DESC, "Last", "First"
