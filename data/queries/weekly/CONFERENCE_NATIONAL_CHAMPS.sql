-- The national titles of the teams that are members of the conference (or its divisions) today, the
-- latest first: the team's own method, record and head coach, and both champions of the season. A
-- season's first coach stands for a season with two.
-- part: NATIONAL_TITLES_OF_TEAMS
WHERE t."Conference ID" BETWEEN :IDBottom AND :IDTop
ORDER BY n."year" DESC, t."Varsitex Full Name"
