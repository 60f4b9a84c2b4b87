SELECT * FROM "Radio Stations" WHERE "ID" = :ID
