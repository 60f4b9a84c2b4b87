-- The academic All-Americans of the seasons from BottomYear to TopYear; "FullName" sorts by last name,
-- "LastColumnSort" puts members of the academic hall of fame first, by their selection year.
SELECT *, "Last" || ', ' || "First" || COALESCE(' ' || "middle", '') AS "FullName",
       CASE WHEN "Hall of Fame" <> 0 THEN COALESCE("HOF Selection Year", 0) ELSE 9999 END AS "LastColumnSort"
FROM "Academic All-Americans" WHERE "year" BETWEEN :BottomYear AND :TopYear
