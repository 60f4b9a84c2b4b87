-- One team's season record, colours and national statistics for the matchup columns. A statistic the
-- team has no row for stays Null and is not compared.
SELECT r."Team", t."Color 1", t."Color 2", t."8-Bit Color 1", t."8-Bit Color 2",
       r."OW", r."OL", r."OT", r."O%",
       so."Avg" AS "Scoring Offense", so."Rank" AS "Scoring Offense Rank",
       sd."Avg" AS "Scoring Defense", sd."Rank" AS "Scoring Defense Rank",
       tof."YPG" AS "Total Offense", tof."Rank" AS "Total Offense Rank",
       tde."YPG" AS "Total Defense", tde."Rank" AS "Total Defense Rank",
       ro."YPG" AS "Rushing Offense", ro."Rank" AS "Rushing Offense Rank",
       rd."YPG" AS "Rushing Defense", rd."Rank" AS "Rushing Defense Rank",
       po."YPG" AS "Passing Offense", po."Rank" AS "Passing Offense Rank",
       pd."Yards" AS "Passing Defense Yards", pd."G" AS "Passing Defense Games",
       ped."Rank" AS "PED Rank",
       tm."Avg" AS "Turnover Margin", tm."Rank" AS "Turnover Margin Rank",
       r."Rating"
FROM "Records" AS r
JOIN "Team Lookup" AS t ON t."ID" = r."ID"
LEFT JOIN "NCAA:  SCORING OFFENSE" AS so ON so."ID" = r."ID"
LEFT JOIN "NCAA:  SCORING DEFENSE" AS sd ON sd."ID" = r."ID"
LEFT JOIN "NCAA:  TOTAL OFFENSE" AS tof ON tof."ID" = r."ID"
LEFT JOIN "NCAA:  TOTAL DEFENSE" AS tde ON tde."ID" = r."ID"
LEFT JOIN "NCAA:  RUSHING OFFENSE" AS ro ON ro."ID" = r."ID"
LEFT JOIN "NCAA:  RUSHING DEFENSE" AS rd ON rd."ID" = r."ID"
LEFT JOIN "NCAA:  PASSING OFFENSE" AS po ON po."ID" = r."ID"
LEFT JOIN "NCAA:  PASSING DEFENSE" AS pd ON pd."ID" = r."ID"
LEFT JOIN "NCAA:  PASS EFFICIENCY DEFENSE" AS ped ON ped."ID" = r."ID"
LEFT JOIN "NCAA:  TURNOVER MARGIN" AS tm ON tm."ID" = r."ID"
WHERE r."ID" = :teamid
