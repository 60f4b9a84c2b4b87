SELECT t."Varsitex Full Name", t."Abbreviated Name", t."Official Name", t."Color 1", t."Color 2",
       t."8-Bit Color 1", t."8-Bit Color 2", t."Graph Color", t."Conference ID", t."Conference Collapsed ID",
       r."OW", r."OL", r."OT", r."cw", r."cl", r."ct"
FROM "Team Lookup" AS t LEFT JOIN "Records" AS r ON r."ID" = t."ID"
WHERE t."ID" = :ID
