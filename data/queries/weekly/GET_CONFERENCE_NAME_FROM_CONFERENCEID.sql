SELECT "Full Name", "Medium Name", "Abbreviated Name", "Short Name"
FROM "Conferences - Expanded" WHERE "ID" = :ConfID
