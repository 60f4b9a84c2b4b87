SELECT "First Name", "Last Name", "Last Name" || ', ' || "First Name" AS "Full Name",
       "REC", "YDS", "Avg", "TDS"
FROM "Historic Team Stats Receiving"
WHERE "year" = :whichyear AND "teamid" = :teamid
ORDER BY "YDS" DESC, "Last Name", "First Name"
