-- The games of a period, one row per game: seen from its home team ("H"), or for a neutral-site game ("N")
-- from the team whose row comes first; teams whose division id lies in the range. A game whose host has no satellite
-- radio but whose visitor has one names the visitor's service in the home slot, so that
-- "AwayShortRadio" "Z" always means a single service.
SELECT s."Team", s."Opponent", s."Team ID" AS "teamid", s."Opponent ID" AS "OpponentID", s."Where", s."site",
       s."Homecoming", s."Date & Time (UTC)", s."Date & Time (ET)",
       strftime('%H:%M', s."Date & Time (ET)") AS "Time (ET)",
       s."TV", tv."Full Name" AS "TV Full Name", tv."Icon ID" AS "TV Icon ID",
       gp."Abbreviation" AS "ESPN GP TV ABBREVIATION", gp."Full Name" AS "ESPN GP TV FULL NAME",
       gp."Icon ID" AS "ESPN GP TV ICON ID", s."ESPN GamePlan Channel",
       COALESCE(gp."Abbreviation", s."TV") AS "ESPN GP TV SORT",
       COALESCE(s."Radio", 'Z') || COALESCE(s."Radio Away", 'Z') AS "RadioCombined",
       COALESCE(s."Radio", 'Z') || COALESCE(s."Radio Away", 'Z') AS "RadioTwoHead",
       CASE WHEN COALESCE(s."Radio", 'Z') = 'Z' THEN COALESCE(s."Radio Away Channel", 'Z')
            ELSE COALESCE(s."Radio Channel", 'Z') END AS "HomeShortRadio",
       CASE WHEN COALESCE(s."Radio", 'Z') = 'Z' OR COALESCE(s."Radio Away", 'Z') = 'Z' THEN 'Z'
            ELSE COALESCE(s."Radio Away Channel", 'Z') END AS "AwayShortRadio",
       CASE WHEN COALESCE(s."Radio", 'Z') = 'Z' THEN COALESCE(r2."Full Name", 'Z')
            ELSE r1."Full Name" END AS "Radio Full Name",
       CASE WHEN COALESCE(s."Radio", 'Z') = 'Z' THEN r2."Icon ID" ELSE r1."Icon ID" END AS "Radio Icon ID",
       CASE WHEN COALESCE(s."Radio", 'Z') = 'Z' THEN 'Z' ELSE COALESCE(r2."Full Name", 'Z') END
           AS "Radio Away Full Name",
       COALESCE(s."Favorite", 'ZZ') AS "Favorite", s."line", abs(s."line") AS "AbsLine", s."OverUnder"
FROM "Schedule & Results" AS s
INNER JOIN "Team Lookup" AS t ON t."ID" = s."Team ID"
LEFT JOIN "TV Networks" AS tv ON tv."Code" = s."TV"
LEFT JOIN "TV Networks" AS gp ON gp."Code" = s."ESPN GP TV"
LEFT JOIN "Radio Networks" AS r1 ON r1."Code" = s."Radio"
LEFT JOIN "Radio Networks" AS r2 ON r2."Code" = s."Radio Away"
WHERE (s."Where" = 'H'
       OR (s."Where" = 'N' AND NOT EXISTS (SELECT 1 FROM "Schedule & Results" AS o
                                           WHERE o."Game Number" = s."Game Number" AND o."Where" = 'N'
                                             AND o."Game ID" < s."Game ID")))
  AND s."Date & Time (UTC)" BETWEEN cdate(:DateRangeStart) AND cdate(:DateRangeEnd)
  AND t."Conference ID" BETWEEN :BottomID AND :TopID
ORDER BY s."Date & Time (UTC)", s."Team"
