SELECT "Official Nickname" FROM "Team Lookup" WHERE "ID" = :teamid
