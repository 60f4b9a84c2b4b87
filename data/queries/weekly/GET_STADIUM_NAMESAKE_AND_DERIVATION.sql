SELECT "Namesake", "Derivation" FROM "Stadiums" WHERE "ID" = :ID
