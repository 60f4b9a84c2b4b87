-- The other situations shown with the same signal picture.
SELECT u."Description"
FROM "Official Signal Uses" AS u
WHERE u."Icon ID" = :ID AND u."Description" <> :Desc
ORDER BY u."Description"
