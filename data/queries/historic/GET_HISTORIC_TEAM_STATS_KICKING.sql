SELECT "First Name", "Last Name", "Last Name" || ', ' || "First Name" AS "Full Name",
       "PAT", "fg", "PTS"
FROM "Historic Team Stats Kicking"
WHERE "year" = :whichyear AND "teamid" = :teamid
ORDER BY "PTS" DESC, "Last Name", "First Name"
