SELECT "Stadium", "Capacity" FROM "Stadiums" WHERE "ID" = :IDer
