-- The head coach of every current team whose division lies between the two ids, with his records overall
-- and at his current school. "Full Name" is the sort name; a percentage is Null without games.
SELECT t."Varsitex Full Name", c."ID", t."Icon ID", c."First Name", c."Last Name", c."Interim",
       c."Alma Mater", CASE WHEN c."Alma Mater ID" = c."ID" THEN -1 ELSE 0 END AS "Coaching Alma Mater",
       c."Grad Year", c."DOB", c."Alma Mater ID",
       c."Overall Coach Seasons", c."Overall Coach Wins", c."Overall Coach Losses", c."Overall Coach Ties",
       (c."Overall Coach Wins" + c."Overall Coach Ties" / 2.0) /
           NULLIF(c."Overall Coach Wins" + c."Overall Coach Losses" + c."Overall Coach Ties", 0)
           AS "Overall Coach Pctg",
       c."Team Coach Seasons", c."Team Coach Wins", c."Team Coach Losses", c."Team Coach Ties",
       (c."Team Coach Wins" + c."Team Coach Ties" / 2.0) /
           NULLIF(c."Team Coach Wins" + c."Team Coach Losses" + c."Team Coach Ties", 0) AS "Team Coach Pctg",
       c."First Name" || ' ' || c."Last Name" AS "Full Name"
FROM "Coaches" AS c
JOIN "Team Lookup" AS t ON t."ID" = c."ID"
WHERE c."Type" = 0
  AND t."Conference ID" BETWEEN :LowerConfID AND :UpperConfID
