SELECT "Conference ID", "Conference Collapsed ID" FROM "Team Lookup" WHERE "ID" = :teamid
