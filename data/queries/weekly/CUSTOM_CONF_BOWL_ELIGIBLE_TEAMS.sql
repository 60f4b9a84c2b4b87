SELECT "ID" FROM "Records" WHERE "OW" >= 6 AND "OW" > "OL" ORDER BY "Team"
