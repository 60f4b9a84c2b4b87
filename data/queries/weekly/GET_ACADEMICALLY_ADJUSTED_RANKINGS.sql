-- Each team's rating blended with its school's academic index; a school without an index has no blend.
SELECT ROUND(r."Rating" * s."HWD" / 3.0, 1) AS "Rating-HWD Combo",
       r."Team" AS "Varsitex Full Name", r."Rating", s."HWD", r."ID"
FROM "Records" AS r
LEFT JOIN "Schools" AS s ON s."ID" = r."ID"
WHERE r."CID" BETWEEN :LowerID AND :UpperID
