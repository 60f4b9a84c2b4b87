-- Combos keep the query order: by name.
SELECT "Varsitex Full Name", "ID" FROM "Team Lookup" ORDER BY "Varsitex Full Name"
