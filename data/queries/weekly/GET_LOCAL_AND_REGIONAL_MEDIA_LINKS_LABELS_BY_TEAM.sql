SELECT "Organization", "On Campus", "url" FROM "Local Media" WHERE "ID" = :IDer ORDER BY "Menu Order"
