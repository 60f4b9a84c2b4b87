-- The team's conference and overall record of one season with its conference's name ("ot" are ties).
SELECT h."cw", h."cl", h."CT", h."OW", h."OL", h."ot", c."Medium Name"
FROM "Historic Standings" AS h
LEFT JOIN "Conferences - Expanded" AS c ON c."ID" = h."Conference ID"
WHERE h."ID" = :ID AND h."year" = :year
