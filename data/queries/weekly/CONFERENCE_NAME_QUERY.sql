SELECT "Medium Name", "Full Name" FROM "Conferences - Expanded" WHERE "ID" = :ID
