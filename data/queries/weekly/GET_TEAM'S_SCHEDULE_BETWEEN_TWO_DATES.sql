-- A team's games that kick off within a range of UTC times (a week of the season), earliest first. The
-- opponent's id and division id are Null when it is not a Division I-A team; "Result" is Null until the
-- game is played.
SELECT s."site", s."Homecoming", s."Where", s."Date & Time (UTC)", s."Date & Time (ET)", s."Opponent",
       s."we" - s."they" AS "Result", s."we", s."they", s."ot", s."Opponent ID" AS "OpponentID",
       t."Conference ID" AS "OpponentConferenceID"
FROM "Schedule & Results" AS s
LEFT JOIN "Team Lookup" AS t ON t."ID" = s."Opponent ID"
WHERE s."Team ID" = :ID AND s."Date & Time (UTC)" BETWEEN cdate(:DateLBound) AND cdate(:DateUBound)
ORDER BY s."Date & Time (UTC)"
