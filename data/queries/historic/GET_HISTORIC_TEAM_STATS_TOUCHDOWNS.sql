SELECT "First Name", "Last Name", "Last Name" || ', ' || "First Name" AS "Full Name",
       "TDS", "RUSH", "REC", "ret", "PTS"
FROM "Historic Team Stats Touchdowns"
WHERE "year" = :whichyear AND "teamid" = :teamid
ORDER BY "PTS" DESC, "Last Name", "First Name"
