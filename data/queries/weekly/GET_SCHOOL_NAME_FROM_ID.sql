SELECT "Varsitex Full Name" FROM "Team Lookup" WHERE "ID" = :ID
