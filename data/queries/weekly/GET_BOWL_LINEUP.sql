-- This season's bowls with their next game: date, television, satellite radio, matchup and payout.
-- "RadioCombined" joins the two radio codes ("ZZ" none); "Team2ShortRadio" is "Z" with one network.
SELECT b."ID", b."Short Name", b."Full Name", b."Next Date/Time (UTC)", b."Next Date/Time (ET)",
       time(b."Next Date/Time (ET)") AS "Time (ET)",
       tv."Full Name" AS "TV Full Name", tv."Abbreviation" AS "TV Abbreviation",
       COALESCE(NULLIF(b."Radio 1", ''), 'Z') || COALESCE(NULLIF(b."Radio 2", ''), 'Z') AS "RadioCombined",
       COALESCE(b."Radio 1 Channel", 'Z') AS "Team1ShortRadio",
       CASE WHEN r2."Code" IS NULL THEN 'Z' ELSE COALESCE(b."Radio 2 Channel", 'Z') END AS "Team2ShortRadio",
       r1."Full Name" AS "Radio Full Name", r2."Full Name" AS "Radio 2 Full Name",
       b."Team 1", b."Team 2", b."Participant 1", b."Participant 2", b."Payout"
FROM "Bowls" AS b
LEFT JOIN "TV Networks" AS tv ON tv."Code" = b."TV"
LEFT JOIN "Radio Networks" AS r1 ON r1."Code" = b."Radio 1"
LEFT JOIN "Radio Networks" AS r2 ON r2."Code" = b."Radio 2"
WHERE b."Active" <> 0
