SELECT "Formatting Code" FROM "Date and Time Formats" WHERE "ID" = :ID
