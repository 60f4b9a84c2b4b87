-- A school's consensus All-Americans of every season; "FullName" sorts by last name.
SELECT *, "Last" || ', ' || "First" || COALESCE(' ' || "middle", '') AS "FullName"
FROM "Consensus All-Americans" WHERE "Team" = :WhichTeam ORDER BY "year" DESC, "Last", "First"
