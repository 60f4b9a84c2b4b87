-- What a rating system says of itself.
SELECT "Details" FROM "Rating Systems" WHERE "Name" = :namer
