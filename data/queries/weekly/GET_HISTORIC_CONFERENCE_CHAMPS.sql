-- Every season's champion or co-champions of one conference, with the champion's conference record.
SELECT h."year", h."Team" AS "Varsitex Full Name", h."cw", h."cl", h."CT", h."C%", h."Shared",
       h."Championship Game Winner", h."Division", h."ID"
FROM "Historic Conference Champions" AS h
WHERE h."Conference ID" = :ID
