-- The members of the Pro Football Hall of Fame who went to one school (any of their colleges).
SELECT h."First Name", h."Last Name", h."Team 1", h."Tenure 1", h."Team 2", h."Tenure 2", h."Team 3",
       h."Tenure 3", h."Team 4", h."Tenure 4", h."Team 5", h."Tenure 5", h."Nickname", h."Positions",
       h."School 1", h."School 2", h."School 3", h."Year Start", h."Year End", h."Year Inducted", h."ID1",
       h."ID2",
       h."Last Name" || ' ' || h."First Name" AS "Full Name",
       h."School 1" || COALESCE(', ' || h."School 2", '') || COALESCE(', ' || h."School 3", '') AS "All Schools"
FROM "Pro Football Hall of Fame" AS h
WHERE :Team IN (h."School 1", h."School 2", h."School 3")
