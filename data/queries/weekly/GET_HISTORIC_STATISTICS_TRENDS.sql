-- The division-wide value of one statistic in every season, with the statistic's format, record
-- seasons and notes on each row.
SELECT tr."year", tr."Value", i."Decimal Places", i."Type", i."Record Year 1", i."Record Year 2",
       i."Record Value", i."Notes"
FROM "Historic Statistics Trends" AS tr
INNER JOIN "Historic Statistics Trends Info" AS i ON i."ID" = tr."ID"
WHERE tr."ID" = :ID
ORDER BY tr."year"
