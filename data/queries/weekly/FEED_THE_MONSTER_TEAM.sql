-- name: FEED_THE_MONSTER:_TEAM
-- This season's national team statistics, one row per team of the conferences asked for, with each
-- statistic's national rank beside it.
SELECT tl."Varsitex Full Name", tl."Icon ID", tl."ID",
       so."Avg" AS "OPtsPG", so."Rank" AS "OPtsPGRank",
       tof."YPG" AS "OYPG", tof."Rank" AS "OYPGRank",
       ro."YPG" AS "ORushYdsPG", ro."Rank" AS "ORushYdsPGRank",
       po."YPG" AS "OPassYdsPG", po."Rank" AS "OPassYdsPGRank",
       np."Net Avg" AS "NetPunt", np."Rank" AS "NetPuntRank",
       kr."Avg" AS "KOR", kr."Rank" AS "KORRank",
       sd."Avg" AS "DPtsPG", sd."Rank" AS "DPtsPGRank",
       td."YPG" AS "DYPG", td."Rank" AS "DYPGRank",
       rd."YPG" AS "DRushYdsPG", rd."Rank" AS "DRushYdsPGRank",
       pe."Rating" AS "DPassPts", pe."Rank" AS "DPassPtsRank",
       pr."Avg" AS "PR", pr."Rank" AS "PRRank",
       tm."Avg" AS "TO", tm."Rank" AS "TORank"
FROM "Team Lookup" AS tl
JOIN "NCAA:  SCORING OFFENSE" AS so ON so."ID" = tl."ID"
LEFT JOIN "NCAA:  TOTAL OFFENSE" AS tof ON tof."ID" = tl."ID"
LEFT JOIN "NCAA:  RUSHING OFFENSE" AS ro ON ro."ID" = tl."ID"
LEFT JOIN "NCAA:  PASSING OFFENSE" AS po ON po."ID" = tl."ID"
LEFT JOIN "NCAA:  NET PUNTING" AS np ON np."ID" = tl."ID"
LEFT JOIN "NCAA:  KICKOFF RETURNS" AS kr ON kr."ID" = tl."ID"
LEFT JOIN "NCAA:  SCORING DEFENSE" AS sd ON sd."ID" = tl."ID"
LEFT JOIN "NCAA:  TOTAL DEFENSE" AS td ON td."ID" = tl."ID"
LEFT JOIN "NCAA:  RUSHING DEFENSE" AS rd ON rd."ID" = tl."ID"
LEFT JOIN "NCAA:  PASS EFFICIENCY DEFENSE" AS pe ON pe."ID" = tl."ID"
LEFT JOIN "NCAA:  PUNT RETURNS" AS pr ON pr."ID" = tl."ID"
LEFT JOIN "NCAA:  TURNOVER MARGIN" AS tm ON tm."ID" = tl."ID"
WHERE tl."Conference ID" BETWEEN :LowerConfID AND :UpperConfID
ORDER BY tl."Varsitex Full Name"
