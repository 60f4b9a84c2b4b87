-- The consensus All-Americans of the seasons from BottomYear to TopYear; "FullName" sorts by last name.
SELECT *, "Last" || ', ' || "First" || COALESCE(' ' || "middle", '') AS "FullName"
FROM "Consensus All-Americans" WHERE "year" BETWEEN :BottomYear AND :TopYear
