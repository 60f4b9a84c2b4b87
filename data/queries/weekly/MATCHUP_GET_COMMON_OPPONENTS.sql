-- Opponents that both teams play this season on the same relative field: Team1 is the road (left)
-- team's game, Team2 the home (right) team's. The two teams' own meeting is not a common opponent.
SELECT a."Opponent" AS "Common", a."Where",
       a."we" AS "Team1We", a."they" AS "Team1They", a."Date & Time (ET)" AS "Date1",
       b."we" AS "Team2We", b."they" AS "Team2They", b."Date & Time (ET)" AS "Date2"
FROM "Schedule & Results" AS a
JOIN "Schedule & Results" AS b ON b."Opponent" = a."Opponent" AND b."Where" = a."Where"
WHERE a."Team" = :roadteam AND b."Team" = :hometeam
  AND a."Opponent" <> :hometeam AND b."Opponent" <> :roadteam
ORDER BY a."Date & Time (UTC)", a."Opponent"
