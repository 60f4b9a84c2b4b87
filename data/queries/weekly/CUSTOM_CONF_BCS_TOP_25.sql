SELECT b."ID" FROM "BCS Standings" AS b
WHERE b."ID" IS NOT NULL AND b."Week" = (SELECT MAX("Week") FROM "BCS Weeks")
ORDER BY b."Rank"
