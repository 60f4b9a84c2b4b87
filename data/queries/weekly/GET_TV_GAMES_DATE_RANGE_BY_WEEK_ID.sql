-- The TV listings range of one week; its end is exclusive.
SELECT "TV Listings Day Range Start (UTC)", "TV Listings Day Range end (UTC)"
FROM "Standard Game Dates"
WHERE "ID" = :IDer
