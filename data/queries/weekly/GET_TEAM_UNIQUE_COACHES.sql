-- The distinct head coaches of one school by its name; the seasons without a coach are left out.
SELECT DISTINCT h."First", h."Middle/Nickname", h."Last"
FROM "Historic Coaches" AS h
JOIN "Team Lookup" AS t ON t."ID" = h."ID"
WHERE t."Varsitex Full Name" = :WhichTeam
  AND substr(h."First", 1, 1) <> '['
