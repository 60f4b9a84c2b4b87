SELECT "Sign If Neg", "Sign If Pos" FROM "Other Statistics Queries" WHERE "ID" = :ID
