-- Team 1's own row of the game, so that "Where" is seen from team 1; "dater" may be the Eastern time
-- as text ("12/1/2007 7:45 PM") or a date value. "Radio ..." is team 1's satellite radio network,
-- "Radio Away ..." team 2's.
SELECT s."Where", s."site", s."Homecoming", s."Night Game", s."Description",
       COALESCE(h."Description", s."Description") AS "HomeTeamDescription",
       s."TV", tv."Icon ID" AS "TV Icon ID", tv."URL" AS "TV URL", tv."Full Name" AS "TV Full Name",
       gp."Icon ID" AS "ESPN GP ICON ID", gp."URL" AS "ESPN GP TV URL", gp."Full Name" AS "ESPN GP TV FULL NAME",
       s."ESPN GamePlan Channel",
       COALESCE(r1."Full Name", 'Z') AS "Radio Full Name", COALESCE(r2."Full Name", 'Z') AS "Radio Away Full Name",
       r1."Icon ID" AS "Radio Icon ID", r2."Icon ID" AS "Radio Away Icon ID",
       COALESCE(s."Radio", 'Z') || COALESCE(s."Radio Away", 'Z') AS "RadioTwoHead",
       COALESCE(r1."URL", r2."URL") AS "radio URL",
       s."Team", s."Opponent", s."Team ID", s."Opponent ID", s."Date & Time (UTC)", s."Date & Time (ET)",
       s."we", s."they", s."ot", s."Favorite", s."line", s."OverUnder"
FROM "Schedule & Results" AS s
LEFT JOIN "Schedule & Results" AS h ON h."Game Number" = s."Game Number" AND h."Where" = 'H'
LEFT JOIN "TV Networks" AS tv ON tv."Code" = s."TV"
LEFT JOIN "TV Networks" AS gp ON gp."Code" = s."ESPN GP TV"
LEFT JOIN "Radio Networks" AS r1 ON r1."Code" = s."Radio"
LEFT JOIN "Radio Networks" AS r2 ON r2."Code" = s."Radio Away"
WHERE s."Team" = :team1 AND s."Opponent" = :team2 AND s."Date & Time (ET)" = cdate(:dater)
