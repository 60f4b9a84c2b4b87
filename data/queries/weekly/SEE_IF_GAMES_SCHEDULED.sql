SELECT "Game ID" FROM "Schedule & Results"
WHERE "Date & Time (UTC)" BETWEEN cdate(:Date1) AND cdate(:Date2)
LIMIT 1
