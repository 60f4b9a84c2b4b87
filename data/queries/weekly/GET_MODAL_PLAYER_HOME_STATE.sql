-- The team's players counted by home state, the most common first. The count has a fixed name.
SELECT "State", COUNT(*) AS "Players"
FROM "Roster"
WHERE "ID" = :ID
GROUP BY "State"
ORDER BY "Players" DESC, "State"
