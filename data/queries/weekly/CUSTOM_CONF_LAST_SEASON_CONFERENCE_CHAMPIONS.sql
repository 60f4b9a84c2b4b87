SELECT DISTINCT c."Team" AS "Varsitex Full Name" FROM "Historic Conference Champions" AS c
WHERE c."Team" IN (SELECT "Varsitex Full Name" FROM "Team Lookup")
  AND c."year" = (SELECT MAX("year") FROM "Historic Conference Champions")
ORDER BY c."Team"
