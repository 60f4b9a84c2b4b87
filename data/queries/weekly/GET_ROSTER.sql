-- The team's players; "InStateAbbrev" is the school's own state on every row.
SELECT r."#", r."First", r."Last", r."Last" || ', ' || r."First" AS "Player Full Name", r."position",
       r."Height", r."Weight", r."class", r."City", r."State", r."Previous School", t."State" AS "InStateAbbrev"
FROM "Roster" AS r
LEFT JOIN "Team Lookup" AS t ON t."ID" = r."ID"
WHERE r."ID" = :ID
