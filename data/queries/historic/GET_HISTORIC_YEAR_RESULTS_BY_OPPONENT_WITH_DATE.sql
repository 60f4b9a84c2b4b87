-- Every meeting of a team with one opponent, newest first. "BX1" is the box score kept under the named
-- team, "BX2" the one kept under its opponent.
SELECT r."year", r."Date", r."Team Score" - r."Opponent Score" AS "Result", r."Team Score", r."Opponent Score",
       r."Box Score" AS "BX1", o."Box Score" AS "BX2"
FROM "Historic Results" AS r
LEFT JOIN "Historic Results" AS o ON o."Game Number" = r."Game Number" AND o."Result ID" <> r."Result ID"
WHERE r."Team" = :Team AND r."Opponent" = :Opponent
ORDER BY r."year" DESC, r."Date" DESC
