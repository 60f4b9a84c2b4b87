-- Today's members of a conference and its divisions, division by division.
SELECT t."Conference ID", t."Varsitex Full Name", t."ID"
FROM "Team Lookup" AS t
WHERE t."Conference ID" BETWEEN :IDBottom AND :IDTop
ORDER BY t."Conference ID", t."Varsitex Full Name"
