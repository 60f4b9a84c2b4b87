-- The national titles of the teams that are members of the conference (or its divisions) today, the
-- latest first: the team's own method, record and head coach, and both champions of the season. A
-- season's first coach stands for a season with two.
SELECT n."year", t."ID", t."Varsitex Full Name" AS "Team",
       CASE WHEN COALESCE(n."School 2", 'ZZ') <> 'ZZ' THEN -1 ELSE 0 END AS "Shared",
       CASE WHEN n."ID1" = t."ID" THEN n."Method 1" ELSE n."Method 2" END AS "Method(s)",
       CASE WHEN n."ID1" = t."ID" THEN n."W1" ELSE n."W2" END AS "w",
       CASE WHEN n."ID1" = t."ID" THEN n."L1" ELSE n."L2" END AS "l",
       CASE WHEN n."ID1" = t."ID" THEN n."T1" ELSE n."T2" END AS "t",
       CASE WHEN n."ID1" = t."ID" THEN n."Percentage1" ELSE n."Percentage2" END AS "Percentage",
       c."First", c."Middle/Nickname", c."Last",
       c."First" || ' ' || COALESCE(c."Middle/Nickname" || ' ', '') || c."Last" AS "CoachFullName",
       n."School 1", n."Method 1", n."W1", n."L1", n."T1", n."Percentage1",
       n."School 2", n."Method 2", n."W2", n."L2", n."T2", n."Percentage2"
FROM "National Champions" AS n
JOIN "Team Lookup" AS t ON t."ID" = n."ID1" OR t."ID" = n."ID2"
LEFT JOIN "Historic Coaches" AS c ON c.rowid =
    (SELECT MIN(k.rowid) FROM "Historic Coaches" AS k WHERE k."ID" = t."ID" AND k."year" = n."year")
WHERE t."Conference ID" BETWEEN :IDBottom AND :IDTop
ORDER BY n."year" DESC, t."Varsitex Full Name"
