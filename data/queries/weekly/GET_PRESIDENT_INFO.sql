SELECT p.*, s."School URL", s."GEN Telephone"
FROM "Presidents" AS p LEFT JOIN "Schools" AS s ON s."ID" = p."ID"
WHERE p."ID" = :teamid
