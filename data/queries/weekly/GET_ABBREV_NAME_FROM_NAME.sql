-- A school's abbreviated name by its full name.
SELECT "Abbreviated Name" FROM "Team Lookup" WHERE "Varsitex Full Name" = :teamname
