SELECT "ID" FROM "Team Lookup" WHERE "ID" IN (721, 725, 726) ORDER BY "Varsitex Full Name"
