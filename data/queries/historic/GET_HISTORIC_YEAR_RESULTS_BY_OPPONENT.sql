-- Earlier meetings, newest first (the first row is the last meeting). "BX1" is the box score kept
-- under the named team, "BX2" the one kept under its opponent.
SELECT r."year", r."Date", r."Team Score", r."Opponent Score", r."Team Score" - r."Opponent Score" AS "Result",
       r."Where", r."site", r."Postseason", r."Postseason Name", r."Postseason Name ID", r."Bowl ID", r."ot",
       r."Box Score" AS "BX1", o."Box Score" AS "BX2", COALESCE(th."Historic Results", 0) AS "Historic Results",
       r."Team", r."Opponent", r."Game"
FROM "Historic Results" AS r
LEFT JOIN "Historic Results" AS o ON o."Game Number" = r."Game Number" AND o."Result ID" <> r."Result ID"
LEFT JOIN "Team History" AS th ON th."Team" = r."Team"
WHERE r."Team" = :Team AND r."Opponent" = :Opponent
ORDER BY r."year" DESC, r."Date" DESC, r."Game" DESC
