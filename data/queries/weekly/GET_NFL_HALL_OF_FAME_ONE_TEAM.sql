-- The members of the Pro Football Hall of Fame who went to one school (any of their colleges).
-- part: NFL_HALL_OF_FAME_MEMBERS
WHERE :Team IN (h."School 1", h."School 2", h."School 3")
