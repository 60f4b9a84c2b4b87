-- The teams whose probation is in force at the given moment.
SELECT p."Team", t."Icon ID", p."Start Date", p."End Date", p."Total Years", p."TV Years", p."Bowl Years", p."ID"
FROM "Probation" AS p LEFT JOIN "Team Lookup" AS t ON t."ID" = p."ID"
WHERE p."Start Date" <= cdate(:dater) AND p."End Date" >= cdate(:dater)
