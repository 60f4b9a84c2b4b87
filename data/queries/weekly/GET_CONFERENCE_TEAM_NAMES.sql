-- The teams of a conference (its division ids in the range) or of one division, in the grid's column
-- order: division by division, then by name. "suffix" is the team's division letter, "TreeView Name" its
-- division's name; "Icon Number" is the icon of the conference the range starts with.
SELECT t."ID", t."Abbreviated Name", d."suffix", t."Varsitex Full Name", d."TreeView Name",
       (SELECT c."Icon Number" FROM "Conferences - Expanded" AS c WHERE c."ID" = :IDbottomer) AS "Icon Number"
FROM "Team Lookup" AS t
LEFT JOIN "Conferences - Expanded" AS d ON d."ID" = t."Conference ID"
WHERE t."Conference ID" BETWEEN :IDbottomer AND :IDTopper
ORDER BY t."Conference ID", t."Varsitex Full Name"
