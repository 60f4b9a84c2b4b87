-- Current coaches, head and assistant, of teams in a range of conferences who are alumni of a school.
SELECT c.*, t."Varsitex Full Name" AS "Team", c."First Name" || ' ' || c."Last Name" AS "Full Name"
FROM "Coaches" AS c
JOIN "Team Lookup" AS t ON t."ID" = c."ID"
WHERE c."Alma Mater" = :Alma_Materer AND t."Conference ID" BETWEEN :LowerConfID AND :UpperConfID
ORDER BY c."Last Name", c."First Name"
