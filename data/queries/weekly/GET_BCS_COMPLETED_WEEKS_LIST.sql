-- The completed BCS weeks of the season, the most recent first.
SELECT w."Date", w."Week"
FROM "BCS Weeks" AS w
WHERE EXISTS (SELECT 1 FROM "BCS Standings" AS s WHERE s."Week" = w."Week")
ORDER BY w."Week" DESC
