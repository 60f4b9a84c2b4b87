SELECT "ID" FROM "Team Lookup" WHERE "Varsitex Full Name" = :teamname
