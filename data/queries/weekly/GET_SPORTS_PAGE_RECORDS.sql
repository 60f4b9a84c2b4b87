-- The records of the teams of a division id range, best conference and overall percentages first.
SELECT r."Team", r."ID", r."cw", r."cl", r."C%", r."OW", r."OL", r."O%"
FROM "Records" AS r
WHERE r."CID" BETWEEN :BottomID AND :TopID
ORDER BY r."C%" DESC, r."O%" DESC, r."Team" ASC
