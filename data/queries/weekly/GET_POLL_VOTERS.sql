-- This season's voters of one poll: the latest year the voters table holds. "FullName" is the sort name.
SELECT v."First Name", v."Last Name", v."Organization", v."Type", v."City", v."State", v."ID",
       v."First Name" || ' ' || v."Last Name" AS "FullName"
FROM "Poll Voters" AS v
WHERE v."Poll" = :Poll
  AND v."year" = (SELECT MAX("year") FROM "Poll Voters")
