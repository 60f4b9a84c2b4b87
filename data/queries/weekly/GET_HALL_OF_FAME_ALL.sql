-- Every member of the College Football Hall of Fame. "Full Name", "All Positions" and "All Schools" are
-- sort names.
SELECT h."First Name (Formal)", h."First Name (Familiar)", h."Middle Name", h."Last Name", h."suffix",
       h."CFHOF ID", h."Nickname", h."Position 1", h."Position 2", h."#", h."School 1", h."School 2",
       h."School 3", h."School 4", h."School 5", h."School 6", h."School 7", h."School 8", h."Year Start",
       h."Year End", h."Years Off", h."Year Inducted", h."ID1", h."ID2", h."ID3", h."ID4", h."ID5", h."ID6",
       h."ID7", h."ID8",
       h."Last Name" || COALESCE(h."suffix", '') || ' ' || h."First Name (Formal)" AS "Full Name",
       h."Position 1" || COALESCE('/' || h."Position 2", '') AS "All Positions",
       h."School 1" || COALESCE(', ' || h."School 2", '') || COALESCE(', ' || h."School 3", '')
           || COALESCE(', ' || h."School 4", '') || COALESCE(', ' || h."School 5", '')
           || COALESCE(', ' || h."School 6", '') || COALESCE(', ' || h."School 7", '')
           || COALESCE(', ' || h."School 8", '') AS "All Schools"
FROM "College Football Hall of Fame" AS h
