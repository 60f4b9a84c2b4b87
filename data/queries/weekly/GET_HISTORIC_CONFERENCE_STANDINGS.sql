-- The final standings of the teams whose conference lies between the two ids in one season.
-- "Conference Standing" orders them as the final table reads: the championship game's winner, its
-- runner-up, the eligible teams, the ineligible ones, each group by conference percentage; sorted the
-- other way it reverses all four. A team without an eligibility mark counts as eligible.
SELECT h."Team" AS "Varsitex Full Name", h."ID", t."Icon ID", h."Eligible",
       h."Conference Championship Game Winner", h."Conference Championship Game Runner-Up",
       h."Conference Division", h."cw", h."cl", h."CT", h."C%", h."OW", h."OL", h."ot", h."O%",
       -16 * COALESCE(h."Conference Championship Game Winner", 0)
           - 8 * COALESCE(h."Conference Championship Game Runner-Up", 0)
           - 4 * COALESCE(h."Eligible", -1) + COALESCE(h."C%", -1) AS "Conference Standing"
FROM "Historic Standings" AS h
LEFT JOIN "Team Lookup" AS t ON t."ID" = h."ID"
WHERE h."year" = :year AND h."Conference ID" BETWEEN :IDBottom AND :IDTop
