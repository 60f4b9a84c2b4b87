SELECT "All-Time Wins", "All-Time Losses", "All-Time Ties", "pctg"
FROM "All-Time Records" WHERE "ID" = :ID
