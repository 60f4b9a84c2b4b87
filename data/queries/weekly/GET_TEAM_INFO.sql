-- The team's names and colours with its season-entry figures (Null when the team has none).
SELECT t."Official Nickname", t."Other Nickname(s)", t."Mascot Name", t."Colors",
       i."First Year of Football", i."Lettermen Returners", i."Lettermen Lost", i."Offense Returners",
       i."OL Returners", i."Defense Returners", i."DL Returners", i."QB Returner", i."PK Returner",
       i."Punter Returner", i."Offensive Set", i."Defensive Set"
FROM "Team Lookup" AS t
LEFT JOIN "Team Info" AS i ON i."ID" = t."ID"
WHERE t."ID" = :ID
