-- name: FEED_THE_MONSTER:_INDIVIDUAL
SELECT "Query Name" FROM "Individual Statistics Categories" WHERE "ID" = :ID
