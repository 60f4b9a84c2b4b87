-- The head coach or coaches of a school in one season.
SELECT "First", "Middle/Nickname", "Last", "Notes", "w", "l", "t"
FROM "Historic Coaches"
WHERE "ID" = :ID AND "year" = :year
