-- name: GET_OFFICIAL SIGNAL_DESCRIPTIONS
-- One row per signal with its picture, in the signals' own order.
SELECT "Description", "Icon ID" FROM "Official Signals" ORDER BY "ID"
