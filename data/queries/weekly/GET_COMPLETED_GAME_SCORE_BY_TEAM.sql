SELECT "we", "they", "ot", "Where", "Opponent"
FROM "Schedule & Results"
WHERE "Team" = :Teamer AND "Date & Time (ET)" = cdate(:dater)
