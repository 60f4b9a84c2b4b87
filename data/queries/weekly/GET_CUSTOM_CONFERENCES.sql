SELECT "Name", "ID" FROM "Custom Conferences" ORDER BY "ID"
