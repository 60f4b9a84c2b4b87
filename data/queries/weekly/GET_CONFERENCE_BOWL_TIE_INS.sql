-- The current bowls tied to a conference, in calendar order, with the place each takes from it.
SELECT b."Conf ID 1", b."Conf ID 1 Place", b."Conf ID 2", b."Conf ID 2 Place", b."Short Name"
FROM "Bowls" AS b
WHERE b."Active" <> 0 AND (b."Conf ID 1" = :ConfID OR b."Conf ID 2" = :ConfID)
ORDER BY b."Calendar Order", b."ID"
