SELECT "Icon ID" FROM "Team Lookup" WHERE "ID" = :teamid
