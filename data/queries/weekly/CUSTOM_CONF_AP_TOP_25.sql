SELECT p."ID" FROM "Polls" AS p
WHERE p."Poll" = 'AP' AND p."ID" IS NOT NULL
  AND p."Week" = (SELECT CAST("Value" AS INTEGER) FROM "Tolvar Registry" WHERE "Key" = 'CURRENT_POLL_WEEK_NUMBER')
ORDER BY p."Place"
