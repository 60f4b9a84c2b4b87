-- A school's players who finished in the top ten of the player award's vote without winning it.
SELECT v."year", v."First" || ' ' || v."Last" AS "Full Name", v."position", v."class", v."Rank",
       (SELECT w."First" || ' ' || w."Last" FROM "Talbrook Voting" AS w WHERE w."year" = v."year" AND w."Rank" = 1
        LIMIT 1) AS "Lost To"
FROM "Talbrook Voting" AS v
WHERE v."School" = :Team AND v."Rank" > 1
ORDER BY v."year" DESC, v."Rank"
