-- The leaders of one conference: its teams with the best conference winning percentage.
SELECT r."ID" FROM "Records" AS r
WHERE r."CID" BETWEEN :Bottom AND :Top AND r."cw" + r."cl" > 0
  AND r."C%" = (SELECT MAX(x."C%") FROM "Records" AS x
                WHERE x."CID" BETWEEN :Bottom AND :Top AND x."cw" + x."cl" > 0)
ORDER BY r."Team"
