-- One team's games against today's members of a conference, the latest first.
SELECT r."Team Score", r."Opponent Score", r."Opponent", r."year", r."Date", r."Postseason Name ID",
       r."Postseason Name"
FROM "Historic Results" AS r
JOIN "Team Lookup" AS o ON o."ID" = r."Opponent ID"
WHERE r."Team ID" = :teamid AND o."Conference Collapsed ID" = :ConfID
  AND r."Team Score" IS NOT NULL AND r."Opponent Score" IS NOT NULL
ORDER BY r."year" DESC, r."Date" DESC, r."Game" DESC
