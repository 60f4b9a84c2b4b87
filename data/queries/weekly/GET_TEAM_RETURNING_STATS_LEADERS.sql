SELECT "Statistic Name", "Player First", "Player Last", "Value", "Stat ID",
       "Player Last" || ', ' || "Player First" AS "PlayerFullName"
FROM "Returning Stats Leaders"
WHERE "ID" = :IDer
ORDER BY "Stat ID"
