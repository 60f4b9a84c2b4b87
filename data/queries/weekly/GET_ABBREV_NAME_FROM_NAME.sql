SELECT "Abbreviated Name" FROM "Team Lookup" WHERE "Varsitex Full Name" = :teamname
