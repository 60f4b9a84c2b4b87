SELECT t."Official Name", t."City", t."State", s.*
FROM "Team Lookup" AS t LEFT JOIN "Schools" AS s ON s."ID" = t."ID"
WHERE t."ID" = :teamid
