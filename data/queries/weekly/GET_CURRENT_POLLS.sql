-- One poll's week in place order, with the game columns the current-polls window writes back;
-- "Date & Time (UTC)" and "Spread" (the margin of the last game) only sort.
SELECT p.rowid AS "__rowid", p."Place", p."School", p."ID", p."1st Place Votes", p."Points",
       p."Previous Week", p."Change", p."OW", p."OL", p."O%", p."Date",
       p."Date (ET)", p."Date (UTC)", p."Opponent", p."Where", p."site", p."Homecoming", p."we", p."they",
       p."Date (UTC)" AS "Date & Time (UTC)", p."we" - p."they" AS "Spread"
FROM "Polls" AS p
WHERE p."Poll" = :pollname AND p."Week" = :weeker
ORDER BY p."Place", p."School"
