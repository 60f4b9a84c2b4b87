SELECT "Opponent ID" AS "ID", "Opponent", "Date & Time (UTC)", "Date & Time (ET)"
FROM "Schedule & Results"
WHERE "Team" = :Teamer AND "Date & Time (UTC)" >= cdate(:dater)
ORDER BY "Date & Time (UTC)"
