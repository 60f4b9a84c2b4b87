SELECT "First Name", "Last Name", "Last Name" || ', ' || "First Name" AS "Full Name",
       "att", "CMP", "PCT", "YDS", "TDS", "Int", "Rank"
FROM "Historic Team Stats Passing"
WHERE "year" = :whichyear AND "teamid" = :teamid
ORDER BY "YDS" DESC, "Last Name", "First Name"
