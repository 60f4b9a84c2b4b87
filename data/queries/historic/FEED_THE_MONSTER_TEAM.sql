-- name: FEED_THE_MONSTER:_TEAM
-- A past season's final national team statistics. A school that has since dropped football has no
-- team row: its name comes back Null and it is kept whatever conferences are asked for.
SELECT tl."Varsitex Full Name", tl."Icon ID", s."ID",
       s."OPtsPG", s."OPtsPGRank", s."OYPG", s."OYPGRank", s."ORushYdsPG", s."ORushYdsPGRank",
       s."OPassYdsPG", s."OPassYdsPGRank", s."NetPunt", s."NetPuntRank", s."KOR", s."KORRank",
       s."DPtsPG", s."DPtsPGRank", s."DYPG", s."DYPGRank", s."DRushYdsPG", s."DRushYdsPGRank",
       s."DPassPts", s."DPassPtsRank", s."PR", s."PRRank", s."TO", s."TORank"
FROM "Historic Team Statistics" AS s
LEFT JOIN "Team Lookup" AS tl ON tl."ID" = s."ID"
WHERE s."year" = :year
  AND (tl."ID" IS NULL OR tl."Conference ID" BETWEEN :LowerConfID AND :UpperConfID)
ORDER BY tl."Varsitex Full Name"
