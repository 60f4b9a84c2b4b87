-- One season's games of a school. "Box Score H" is the box score kept under the school, "Box Score W" the
-- one kept under its opponent; "Result" is the margin, "Line" the point spread, for sorting.
SELECT r."Game", r."Date", r."Where", r."Opponent", r."Opponent ID" AS "ID", r."Team Score", r."Opponent Score",
       r."ot", r."Homecoming", r."Postseason", r."Postseason Name", r."Postseason Name ID", r."Bowl ID",
       r."Box Score" AS "Box Score H", o."Box Score" AS "Box Score W", r."line", r."OverUnder",
       r."Team Score" - r."Opponent Score" AS "Result"
FROM "Historic Results" AS r
LEFT JOIN "Historic Results" AS o ON o."Game Number" = r."Game Number" AND o."Result ID" <> r."Result ID"
WHERE r."Team" = :Team AND r."year" = :year
ORDER BY r."Game"
