SELECT "ID" FROM "Records" ORDER BY "Rating" DESC, "Team" LIMIT 25
