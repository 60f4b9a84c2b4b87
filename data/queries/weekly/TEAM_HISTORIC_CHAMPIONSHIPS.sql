-- The seasons in which a school was a national champion.
SELECT "year", "School 1", "Method 1", "School 2", "Method 2"
FROM "National Champions"
WHERE "School 1" = :WhichTeam OR "School 2" = :WhichTeam
ORDER BY "year" DESC
