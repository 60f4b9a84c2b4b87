SELECT "SURFACE", "Surface SubType" FROM "Stadiums" WHERE "ID" = :hometeamid
