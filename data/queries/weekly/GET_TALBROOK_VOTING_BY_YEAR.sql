-- The top-10 finishers of the top player award's vote in one year. "Full Name" and "Class ID" are sort
-- names.
SELECT v."Rank", v."First", v."Last", v."School", v."position",
       CASE v."class" WHEN 1 THEN 'Fr.' WHEN 2 THEN 'So.' WHEN 3 THEN 'Jr.' WHEN 4 THEN 'Sr.' END AS "class",
       v."class" AS "Class ID", v."Points", v."1st", v."2nd", v."3rd", v."ID",
       TRIM(COALESCE(v."First", '') || ' ' || COALESCE(v."Last", '')) AS "Full Name"
FROM "Talbrook Voting" AS v
WHERE v."year" = :year
