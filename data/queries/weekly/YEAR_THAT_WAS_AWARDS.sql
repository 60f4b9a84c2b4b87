-- The award winners of one season; "Big 5" puts the major awards first.
SELECT i."Award", a."First", a."Last", a."Nickname", a."Tie", a."School", a."School 2", a."School 3",
       a."School 4", a."School 5", a."School 6", a."School 7", a."teamid" AS "ID", a."TeamID2" AS "ID2",
       a."TeamID3" AS "ID3", a."TeamID4" AS "ID4", a."TeamID5" AS "ID5", a."TeamID6" AS "ID6",
       a."TeamID7" AS "ID7", a."First" || ' ' || a."Last" AS "Full Name", i."Big 5"
FROM "Historic Awards" AS a
JOIN "Historic Awards Info" AS i ON i."ID" = a."AwardID"
WHERE a."year" = :year
