-- The members of the College Football Hall of Fame from one school (any of their schools).
-- part: HALL_OF_FAME_MEMBERS
WHERE :Team IN (h."School 1", h."School 2", h."School 3", h."School 4", h."School 5", h."School 6",
                h."School 7", h."School 8")
