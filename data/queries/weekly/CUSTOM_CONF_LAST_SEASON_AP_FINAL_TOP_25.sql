SELECT "Team" AS "Varsitex Full Name" FROM "Historic Polls"
WHERE "Poll" = 'AP' AND "Final" <> 0 AND "Team" IN (SELECT "Varsitex Full Name" FROM "Team Lookup")
  AND "year" = (SELECT MAX("year") FROM "Historic Polls" WHERE "Poll" = 'AP' AND "Final" <> 0)
ORDER BY "Ranking"
