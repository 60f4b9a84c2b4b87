-- One school's players in the top 10 of the top player award's vote who did not win it that year, with
-- the year's winner(s). "Full Name Sort", "Lost To Sort" and "Class ID" are sort names.
SELECT v."year", v."First" || ' ' || v."Last" AS "Full Name", v."Last" || ' ' || v."First" AS "Full Name Sort",
       v."position",
       CASE v."class" WHEN 1 THEN 'Fr.' WHEN 2 THEN 'So.' WHEN 3 THEN 'Jr.' WHEN 4 THEN 'Sr.' END AS "class",
       v."class" AS "Class ID", v."Rank",
       (SELECT group_concat(w."First" || ' ' || w."Last" || ', ' || w."School", ' & ')
        FROM "Historic Awards" AS w JOIN "Historic Awards Info" AS i ON i."ID" = w."AwardID"
        WHERE i."Award" = 'Talbrook' AND w."year" = v."year") AS "Lost To",
       (SELECT group_concat(w."Last" || ' ' || w."First", ' & ')
        FROM "Historic Awards" AS w JOIN "Historic Awards Info" AS i ON i."ID" = w."AwardID"
        WHERE i."Award" = 'Talbrook' AND w."year" = v."year") AS "Lost To Sort"
FROM "Talbrook Voting" AS v
WHERE v."School" = :Team
  AND NOT EXISTS (SELECT 1 FROM "Historic Awards" AS w JOIN "Historic Awards Info" AS i ON i."ID" = w."AwardID"
                  WHERE i."Award" = 'Talbrook' AND w."year" = v."year" AND w."First" = v."First"
                    AND w."Last" = v."Last" AND w."School" = v."School")
