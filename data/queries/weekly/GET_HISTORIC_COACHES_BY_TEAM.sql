-- A team's head coaches season by season, newest first; a season with several coaches has a row for each,
-- "first ..." notes before "final ..." ones.
SELECT h."year", h."First", h."Last", h."Middle/Nickname", h."w", h."l", h."t", h."Percentage", h."Notes"
FROM "Historic Coaches" AS h
WHERE h."ID" = :ID
ORDER BY h."year" DESC, h."Notes" DESC, h."Last" ASC
