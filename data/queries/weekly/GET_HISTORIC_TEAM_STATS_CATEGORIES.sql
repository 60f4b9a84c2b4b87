-- The team statistics whose national champions are kept, in the picker's order.
SELECT "Category" FROM "Historic Team Stats Categories" ORDER BY "ID"
