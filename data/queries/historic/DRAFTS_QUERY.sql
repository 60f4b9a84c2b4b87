-- Every player chosen in one year's pro draft, with his school and the note on his pick. "Full Name" is
-- the sort name.
SELECT d."Player First", d."Player Last", d."year", d."Round", d."Round Pick", d."Overall Pick", d."Positions",
       d."School", d."ID", d."Pro Team", d."Draft Note ID", n."Draft Note Description",
       d."Player Last" || ' ' || d."Player First" AS "Full Name"
FROM "NFL Draft" AS d
LEFT JOIN "Draft Notes" AS n ON n."Draft Note ID" = d."Draft Note ID"
WHERE d."year" = :whichyear
