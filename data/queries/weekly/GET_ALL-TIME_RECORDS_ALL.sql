-- The all-time records of the teams whose division lies between the two ids; "suffix" is the team's
-- division letter (Null for a conference without divisions).
SELECT a."ID", t."Varsitex Full Name", t."Icon ID", c."suffix", a."Years", a."Games",
       a."All-Time Wins", a."All-Time Losses", a."All-Time Ties", a."pctg"
FROM "All-Time Records" AS a
JOIN "Team Lookup" AS t ON t."ID" = a."ID"
LEFT JOIN "Conferences - Expanded" AS c ON c."ID" = t."Conference ID"
WHERE t."Conference ID" BETWEEN :LowerConfID AND :UpperConfID
