-- The conference a school played in that season.
SELECT c."Full Name" AS "Conference"
FROM "Historic Standings" AS s
LEFT JOIN "Conferences - Expanded" AS c ON c."ID" = s."Conference ID"
WHERE s."Team" = :Teamer AND s."year" = :whichyear
