-- The winners of one award, chosen by its key; every row repeats the award's own fields and its media
-- contact. "class" is the class as shown and "Class ID" its number; "Full Player Name" is the sort name.
SELECT i."Full Name", i."Medium Name", i."Recipient", i."Namesake", i."Namesake Description", i."Presenter",
       i."First Awarded", i."url", i."Contact First", i."Contact Last", i."Contact Title", i."Contact Phone",
       i."Contact Facsimile", i."Contact E-Mail", i."Address 1", i."Address 2", i."City", i."State",
       i."ZIP Code", i."Award" AS "Historic Awards.Award",
       a."year", a."First", a."Last", a."Nickname", a."Tie", a."School", a."School 2", a."School 3",
       a."School 4", a."School 5", a."School 6", a."School 7", a."position",
       CASE a."class" WHEN 1 THEN 'Fr.' WHEN 2 THEN 'So.' WHEN 3 THEN 'Jr.' WHEN 4 THEN 'Sr.' END AS "class",
       a."class" AS "Class ID", a."Win Factor", a."teamid", a."TeamID2", a."TeamID3", a."TeamID4",
       a."TeamID5", a."TeamID6", a."TeamID7",
       TRIM(COALESCE(a."First", '') || ' ' || COALESCE(a."Last", '')) AS "Full Player Name"
FROM "Historic Awards" AS a
JOIN "Historic Awards Info" AS i ON i."ID" = a."AwardID"
WHERE i."Award" = :AwardName
