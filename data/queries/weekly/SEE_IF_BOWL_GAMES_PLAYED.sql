-- This season's bowl games played before a date (the end of the statistics' day).
SELECT "Game ID" FROM "Schedule & Results"
WHERE "Bowl ID" IS NOT NULL AND "Date & Time (UTC)" < cdate(:Date)
LIMIT 1
