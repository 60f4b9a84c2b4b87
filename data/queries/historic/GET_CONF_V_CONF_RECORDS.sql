-- Every game between today's members of two conferences, seen from the source conference's team.
-- The two member lists come first and each pair's games through its index: a scan of every result
-- from the source conference's side takes a second over the whole history.
SELECT r."Team Score", r."Opponent Score"
FROM "Team Lookup" AS t
CROSS JOIN "Team Lookup" AS o
CROSS JOIN "Historic Results" AS r ON r."Team ID" = t."ID" AND r."Opponent ID" = o."ID"
WHERE t."Conference Collapsed ID" = :ConfID_Source AND o."Conference Collapsed ID" = :ConfID_Target
  AND r."Team Score" IS NOT NULL AND r."Opponent Score" IS NOT NULL
