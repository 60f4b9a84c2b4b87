-- Bowl games: this season's bowls already played and the coming ones of the bowl line-up.
SELECT "Game ID" FROM "Schedule & Results"
WHERE "Bowl ID" IS NOT NULL AND "Date & Time (UTC)" BETWEEN cdate(:Date1) AND cdate(:Date2)
UNION ALL
SELECT "ID" FROM "Bowls"
WHERE "Active" <> 0 AND "Next Date/Time (UTC)" BETWEEN cdate(:Date1) AND cdate(:Date2)
LIMIT 1
