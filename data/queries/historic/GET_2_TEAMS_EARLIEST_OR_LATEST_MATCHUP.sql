SELECT "year", "Date" FROM "Historic Results"
WHERE "Team" = :Teamer AND "Opponent" = :opponenter
ORDER BY "year", "Date"
