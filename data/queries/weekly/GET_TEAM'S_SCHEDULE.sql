-- A team's season: every game with the opponent's record and rating, television and satellite radio.
-- "Radio ..." is the team's own service, "Radio Away ..." the opponent's; "Z" is none. The sort-only
-- fields "We"/"They" are "we"/"they" (names compare without case).
SELECT s."Opponent", s."Opponent ID" AS "OpponentID", t."Varsitex Full Name", t."Abbreviated Name",
       s."Date & Time (UTC)", s."Date & Time (ET)", strftime('%H:%M', s."Date & Time (ET)") AS "Time (ET)",
       s."Where", s."site", s."Homecoming", s."Night Game", COALESCE(s."Description", '') AS "Description",
       r."OW", r."OL", r."O%", r."Rating", s."we", s."they", COALESCE(s."ot", 0) AS "ot",
       s."we" - s."they" AS "Result",
       s."TV", COALESCE(tv."Full Name", 'Z') AS "TV Full Name", tv."Icon ID" AS "TV Icon ID",
       gp."Full Name" AS "ESPN GP TV FULL NAME", gp."Icon ID" AS "ESPN GP TV ICON ID", s."ESPN GamePlan Channel",
       COALESCE(r1."Full Name", 'Z') AS "Radio Full Name", r1."Icon ID" AS "Radio Icon ID",
       COALESCE(r2."Full Name", 'Z') AS "Radio Away Full Name", r2."Icon ID" AS "Radio Away Icon ID",
       COALESCE(s."Radio", 'Z') || COALESCE(s."Radio Away", 'Z') AS "RadioTwoHead",
       COALESCE(s."Radio", 'Z') || COALESCE(s."Radio Away", 'Z') AS "RadioCombined"
FROM "Schedule & Results" AS s
INNER JOIN "Team Lookup" AS t ON t."ID" = s."Team ID"
LEFT JOIN "Records" AS r ON r."ID" = s."Opponent ID"
LEFT JOIN "TV Networks" AS tv ON tv."Code" = s."TV"
LEFT JOIN "TV Networks" AS gp ON gp."Code" = s."ESPN GP TV"
LEFT JOIN "Radio Networks" AS r1 ON r1."Code" = s."Radio"
LEFT JOIN "Radio Networks" AS r2 ON r2."Code" = s."Radio Away"
WHERE s."Team ID" = :ID
ORDER BY s."Date & Time (UTC)"
