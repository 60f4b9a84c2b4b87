-- Every current coach, head coach or assistant, who is an alumnus of one school, with the team he coaches
-- now. "Full Name" and "All Positions" are sort names.
SELECT t."Varsitex Full Name", c."ID", t."Icon ID", c."First Name", c."Last Name", c."Interim",
       c."Alma Mater", CASE WHEN c."Alma Mater ID" = c."ID" THEN -1 ELSE 0 END AS "Coaching Alma Mater",
       c."Grad Year", c."DOB", c."Alma Mater ID", c."Position 1", c."Position 2", c."Position 3",
       c."Overall Coach Seasons", c."Overall Coach Wins", c."Overall Coach Losses", c."Overall Coach Ties",
       (c."Overall Coach Wins" + c."Overall Coach Ties" / 2.0) /
           NULLIF(c."Overall Coach Wins" + c."Overall Coach Losses" + c."Overall Coach Ties", 0)
           AS "Overall Coach Pctg",
       c."Team Coach Seasons", c."Team Coach Wins", c."Team Coach Losses", c."Team Coach Ties",
       (c."Team Coach Wins" + c."Team Coach Ties" / 2.0) /
           NULLIF(c."Team Coach Wins" + c."Team Coach Losses" + c."Team Coach Ties", 0) AS "Team Coach Pctg",
       c."First Name" || ' ' || c."Last Name" AS "Full Name",
       COALESCE(c."Position 1", '') || COALESCE(' / ' || c."Position 2", '') || COALESCE(' / ' || c."Position 3", '')
           AS "All Positions"
FROM "Coaches" AS c
JOIN "Team Lookup" AS t ON t."ID" = c."ID"
WHERE c."Alma Mater" = :Alma_Materer
  AND t."Conference ID" BETWEEN :LowerConfID AND :UpperConfID
