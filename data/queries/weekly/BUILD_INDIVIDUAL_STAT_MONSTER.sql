-- The category's descriptor: "ID", then the caption and width of each statistic column in pairs, then
-- "Columns" and "Minimum" (read by name, so they stay after the pairs).
SELECT "ID", "Caption 1", "Width 1", "Caption 2", "Width 2", "Caption 3", "Width 3",
       "Caption 4", "Width 4", "Caption 5", "Width 5", "Caption 6", "Width 6", "Caption 7", "Width 7",
       "Columns", "Minimum"
FROM "Individual Statistics Categories"
WHERE "ID" = :ID
