-- The last meeting between today's members of two conferences, seen from the first conference's team.
-- The two member lists come first and each pair's games through its index (see GET_CONF_V_CONF_RECORDS).
SELECT r."Team", r."Team Score", r."Opponent", r."Opponent Score", r."year", r."Date",
       r."Postseason Name ID", r."Postseason Name"
FROM "Team Lookup" AS t
CROSS JOIN "Team Lookup" AS o
CROSS JOIN "Historic Results" AS r ON r."Team ID" = t."ID" AND r."Opponent ID" = o."ID"
WHERE t."Conference Collapsed ID" = :ConfID1 AND o."Conference Collapsed ID" = :ConfID2
  AND r."Team Score" IS NOT NULL AND r."Opponent Score" IS NOT NULL
ORDER BY r."year" DESC, r."Date" DESC, r."Game" DESC
LIMIT 1
