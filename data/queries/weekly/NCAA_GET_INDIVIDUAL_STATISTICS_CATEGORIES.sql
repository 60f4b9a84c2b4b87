-- name: NCAA:_GET_INDIVIDUAL_STATISTICS_CATEGORIES
SELECT "Category Label", "ID" FROM "Individual Statistics Categories" ORDER BY "ID"
