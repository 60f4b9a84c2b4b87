-- One bowl with every game it has had (the bowl's fields on every row), or one row without a game for
-- a bowl never played. "RadioTwoHead" joins the two radio codes ("ZZ" none); "T2RadAbbr" is "Z" with
-- one network.
SELECT b."Medium Name", b."Full Name", b."Former Name(s)", b."Long Full Name", b."Location", b."Years", b."Icon ID",
       b."url", b."Stadium", b."Capacity", b."Surface SubType", b."Next Date/Time (UTC)", b."Next Date/Time (ET)",
       b."Participant 1", b."Participant 2", b."Long Participants", b."Team 1", b."Team 2", b."Long Teams", b."Payout",
       tv."Full Name" AS "TV Full Name", tv."Icon ID" AS "TV Icon ID", tv."URL" AS "TV URL",
       COALESCE(NULLIF(b."Radio 1", ''), 'Z') || COALESCE(NULLIF(b."Radio 2", ''), 'Z') AS "RadioTwoHead",
       COALESCE(r1."Full Name", 'Z') AS "T1RadFull", COALESCE(r2."Full Name", 'Z') AS "T2RadFull",
       CASE WHEN r2."Code" IS NULL THEN 'Z' ELSE r2."Short Name" END AS "T2RadAbbr",
       r1."Icon ID" AS "T1RadIconID", r1."URL" AS "radio URL",
       b."Contact First", b."Contact Last", b."Contact Title", b."Contact Phone", b."Contact Facsimile",
       b."Contact E-Mail", b."Address 1", b."Address 2", b."City", b."State", b."ZIP Code",
       g."Date", g."winner", g."Winner Score", g."loser", g."Loser Score", g."WinnerID", g."LoserID", g."Attendance",
       g."Record Attendance", g."TV Share", g."Notes", g."MVP(s) 1", g."MVP(s) 2", g."MVP(s) Team 1", g."MVP(s) Team 2"
FROM "Bowls" AS b
LEFT JOIN "Bowl Games" AS g ON g."Bowl ID" = b."ID"
LEFT JOIN "TV Networks" AS tv ON tv."Code" = b."TV"
LEFT JOIN "Radio Networks" AS r1 ON r1."Code" = b."Radio 1"
LEFT JOIN "Radio Networks" AS r2 ON r2."Code" = b."Radio 2"
WHERE b."ID" = :BowlIDNumber
