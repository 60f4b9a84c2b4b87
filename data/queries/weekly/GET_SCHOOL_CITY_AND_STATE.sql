SELECT "City", "State" FROM "Team Lookup" WHERE "ID" = :IDer
