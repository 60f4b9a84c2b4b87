-- The team list's records: editable rows of "Records" (the next-game fields are written back), with
-- each team's names, icon, colours and national ranks; teams whose division id is in the range.
SELECT "Records".rowid AS "__rowid", "Records".*,
       t."Varsitex Full Name", t."Official Name", t."NCAA Name", t."Icon ID", t."Varsitex Short Name",
       t."Abbreviated Name", t."Graph Color", t."Color 1", t."Color 2",
       so."Rank" AS "PFRank", sd."Rank" AS "PARank", tof."Rank" AS "YFRank", tdf."Rank" AS "YARank"
FROM "Records"
INNER JOIN "Team Lookup" AS t ON t."ID" = "Records"."ID"
LEFT JOIN "NCAA:  SCORING OFFENSE" AS so ON so."ID" = "Records"."ID"
LEFT JOIN "NCAA:  SCORING DEFENSE" AS sd ON sd."ID" = "Records"."ID"
LEFT JOIN "NCAA:  TOTAL OFFENSE" AS tof ON tof."ID" = "Records"."ID"
LEFT JOIN "NCAA:  TOTAL DEFENSE" AS tdf ON tdf."ID" = "Records"."ID"
WHERE "Records"."CID" BETWEEN :IDBottom AND :IDTop
ORDER BY t."Varsitex Full Name"
