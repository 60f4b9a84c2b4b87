-- The team's final rank of the season in one rating system.
SELECT "Rank" FROM "Historic Ratings"
WHERE "year" = :year AND "Team" = :WhichTeam AND "System" = :WhichSystem
