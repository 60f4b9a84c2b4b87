-- Every award won by a school's players and coaches.
SELECT i."Medium Name" AS "AwardName", a."AwardID", i."Recipient", a."year", a."First", a."Last", a."Nickname",
       a."position", a."class"
FROM "Historic Awards" AS a
JOIN "Historic Awards Info" AS i ON i."ID" = a."AwardID"
WHERE :teamname IN (a."School", a."School 2", a."School 3", a."School 4", a."School 5", a."School 6", a."School 7")
ORDER BY a."year" DESC
