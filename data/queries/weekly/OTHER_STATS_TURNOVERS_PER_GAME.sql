-- Turnovers the team lost per game, then those its opponents lost (10000 when no game was played).
SELECT CASE WHEN "G" > 0 THEN 1.0 * "Total Lost" / "G" ELSE 10000 END AS "Team",
       CASE WHEN "G" > 0 THEN 1.0 * "Total Gained" / "G" ELSE 10000 END AS "Opponents"
FROM "NCAA:  TURNOVER MARGIN"
WHERE "ID" = :ID
