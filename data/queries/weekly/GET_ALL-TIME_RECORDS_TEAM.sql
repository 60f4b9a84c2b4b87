-- One team's all-time record through the previous season.
SELECT a."Games", a."All-Time Wins", a."All-Time Losses", a."All-Time Ties", a."pctg"
FROM "All-Time Records" AS a
WHERE a."ID" = :ID
