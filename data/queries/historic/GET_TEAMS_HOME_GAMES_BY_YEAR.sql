-- A team's home games of one season (the opponent's id is Null outside the top division).
SELECT r."Date", r."Opponent", r."Opponent ID" AS "ID"
FROM "Historic Results" AS r
WHERE r."Team ID" = :IDer AND r."year" = :yearer AND r."Where" = 'H'
