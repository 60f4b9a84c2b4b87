SELECT "First Name", "Last Name", "Last Name" || ', ' || "First Name" AS "Full Name",
       "att", "YDS", "Avg", "TDS"
FROM "Historic Team Stats Rushing"
WHERE "year" = :whichyear AND "teamid" = :teamid
ORDER BY "YDS" DESC, "Last Name", "First Name"
