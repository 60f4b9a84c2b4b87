-- Players in their fifth year or later (class codes 5 to 7).
SELECT "First", "Last", "class" FROM "Roster" WHERE "ID" = :IDer AND "class" >= 5
