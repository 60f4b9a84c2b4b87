-- One row per season with its one or two national champions ("School 2" "ZZ" when one).
SELECT n."year", n."School 1", n."Method 1", n."W1", n."L1", n."T1", n."Percentage1", n."ID1",
       n."School 2", n."Method 2", n."W2", n."L2", n."T2", n."Percentage2", n."ID2"
FROM "National Champions" AS n
