SELECT "Query Name", "Name" FROM "Custom Conferences" WHERE "ID" = :ConfID
