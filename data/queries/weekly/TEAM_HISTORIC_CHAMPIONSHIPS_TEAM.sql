-- One school's national titles: its own method, record and head coach, and both champions of the
-- season. A season's first coach stands for a season with two.
-- part: NATIONAL_TITLES_OF_TEAMS
WHERE t."Varsitex Full Name" = :teamname
ORDER BY n."year" DESC
