-- The rating systems with the decimals their ratings show.
SELECT "Name", "Decimals" FROM "Rating Systems" ORDER BY "ID"
