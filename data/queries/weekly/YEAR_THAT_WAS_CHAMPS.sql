-- The conference champions of one season; co-champions of a conference are adjacent rows.
SELECT c."Medium Name", h."Team" AS "Varsitex Full Name", h."ID", COALESCE(c."Big 5", 2) AS "Big 5"
FROM "Historic Conference Champions" AS h
LEFT JOIN "Conferences - Expanded" AS c ON c."ID" = h."Conference ID"
WHERE h."year" = :year
