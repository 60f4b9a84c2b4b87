-- One rating system's table for one season.
SELECT "Rank", "Team", "OW", "OL", "OT", "OPctg", "Rating", "ID"
FROM "Historic Ratings"
WHERE "year" = :whichyear AND "System" = :WhichSystem
