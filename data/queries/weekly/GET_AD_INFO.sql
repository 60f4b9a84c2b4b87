SELECT * FROM "Athletic Directors" WHERE "ID" = :teamid
