-- The poll weeks of one poll in one season, in week order.
SELECT "Week", "Date", "Preseason", "Final"
FROM "Historic Poll Weeks"
WHERE "year" = :yearer AND "Poll" = :pollname
ORDER BY "Week"
