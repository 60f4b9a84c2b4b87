-- The current (Active true) or defunct bowls for the bowl picker, in calendar order.
SELECT b."Short Name", b."ID"
FROM "Bowls" AS b
WHERE (b."Active" <> 0) = (:Active <> 0)
ORDER BY b."Calendar Order", b."Short Name"
