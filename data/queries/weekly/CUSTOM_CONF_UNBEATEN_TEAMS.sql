SELECT "ID" FROM "Records" WHERE "OL" = 0 AND "OW" > 0 ORDER BY "Team"
