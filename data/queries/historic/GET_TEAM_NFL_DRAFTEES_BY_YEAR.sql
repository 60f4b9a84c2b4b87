-- One school's players chosen in the pro drafts of a range of years. "Player Name" is the sort name.
SELECT d."Player First", d."Player Last", d."year", d."Round", d."Round Pick", d."Overall Pick", d."Positions",
       d."Pro Team", d."Draft Note ID", n."Draft Note Description",
       d."Player Last" || ' ' || d."Player First" AS "Player Name"
FROM "NFL Draft" AS d
LEFT JOIN "Draft Notes" AS n ON n."Draft Note ID" = d."Draft Note ID"
WHERE d."ID" = :ID
  AND d."year" BETWEEN :BottomYear AND :TopYear
