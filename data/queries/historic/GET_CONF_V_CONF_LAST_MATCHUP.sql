-- The last meeting between today's members of two conferences, seen from the first conference's team.
SELECT r."Team", r."Team Score", r."Opponent", r."Opponent Score", r."year", r."Date",
       r."Postseason Name ID", r."Postseason Name"
FROM "Team Lookup" AS t
JOIN "Historic Results" AS r ON r."Team ID" = t."ID"
JOIN "Team Lookup" AS o ON o."ID" = r."Opponent ID"
WHERE t."Conference Collapsed ID" = :ConfID1 AND o."Conference Collapsed ID" = :ConfID2
  AND r."Team Score" IS NOT NULL AND r."Opponent Score" IS NOT NULL
ORDER BY r."year" DESC, r."Date" DESC, r."Game" DESC
LIMIT 1
