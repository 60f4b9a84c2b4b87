-- A team's played games before a moment, the last one first; the opponent's "Varsitex Full Name" and
-- "ID" are Null when it is not a Division I-A team.
SELECT s."Where", s."site", s."Date & Time (UTC)", s."Date & Time (ET)", t."Varsitex Full Name",
       s."Abbreviated Opponent", s."Opponent", t."ID", s."Homecoming", t."Conference ID", s."we", s."they", s."ot"
FROM "Schedule & Results" AS s LEFT JOIN "Team Lookup" AS t ON t."ID" = s."Opponent ID"
WHERE s."Team" = :WhichTeam AND s."Date & Time (UTC)" < cdate(:VarsitexDate) AND s."we" IS NOT NULL
ORDER BY s."Date & Time (UTC)" DESC
