-- This season's played games of the team against the opponent.
SELECT "Date & Time (ET)", "we", "they"
FROM "Schedule & Results"
WHERE "Team" = :Teamer AND "Opponent" = :opponenter AND "we" IS NOT NULL AND "they" IS NOT NULL
