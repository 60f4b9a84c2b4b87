-- The voters of one poll in one year. "FullName" is the sort name.
SELECT v."First Name", v."Last Name", v."Organization", v."Type", v."City", v."State", v."ID",
       v."First Name" || ' ' || v."Last Name" AS "FullName"
FROM "Poll Voters" AS v
WHERE v."Poll" = :Poll
  AND v."year" = :whichyear
