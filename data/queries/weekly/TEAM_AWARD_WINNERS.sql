-- Every award won by one school's players, coaches or team, the school named in any of the winner's
-- school fields. "Player Name" and "Class ID" are sort names.
SELECT i."Award" AS "AwardName", i."ID" AS "AwardID", i."Recipient", a."year", a."First", a."Last",
       a."Nickname", a."position",
       CASE a."class" WHEN 1 THEN 'Fr.' WHEN 2 THEN 'So.' WHEN 3 THEN 'Jr.' WHEN 4 THEN 'Sr.' END AS "class",
       a."class" AS "Class ID",
       TRIM(COALESCE(a."Last", '') || ' ' || COALESCE(a."First", '')) AS "Player Name"
FROM "Historic Awards" AS a
JOIN "Historic Awards Info" AS i ON i."ID" = a."AwardID"
WHERE :teamname IN (a."School", a."School 2", a."School 3", a."School 4", a."School 5", a."School 6",
                    a."School 7")
