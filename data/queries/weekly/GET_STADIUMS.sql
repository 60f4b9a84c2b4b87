-- Every team's home stadium with last season's attendance and how full it was.
SELECT t."ID", t."Varsitex Full Name", t."Icon ID", s."Stadium", s."Indoor", s."On Campus", s."Built", s."Capacity",
       s."Previous Season Average Attendance",
       CASE WHEN s."Capacity" > 0 THEN CAST(s."Previous Season Average Attendance" AS REAL) / s."Capacity" END
           AS "Percent Full",
       s."Surface SubType"
FROM "Team Lookup" AS t JOIN "Stadiums" AS s ON s."ID" = t."ID"
WHERE t."Conference ID" BETWEEN :LowerConfID AND :UpperConfID
