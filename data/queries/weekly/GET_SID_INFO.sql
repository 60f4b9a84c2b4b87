SELECT s.*, u."Official URL", u."Official Football URL", u."Wikipedia Football URL"
FROM "Sports Information" AS s LEFT JOIN "Team URLs" AS u ON u."ID" = s."ID"
WHERE s."ID" = :teamid
