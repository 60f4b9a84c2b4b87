-- Every game between today's members of two conferences, seen from the source conference's team.
SELECT r."Team Score", r."Opponent Score"
FROM "Team Lookup" AS t
JOIN "Historic Results" AS r ON r."Team ID" = t."ID"
JOIN "Team Lookup" AS o ON o."ID" = r."Opponent ID"
WHERE t."Conference Collapsed ID" = :ConfID_Source AND o."Conference Collapsed ID" = :ConfID_Target
  AND r."Team Score" IS NOT NULL AND r."Opponent Score" IS NOT NULL
