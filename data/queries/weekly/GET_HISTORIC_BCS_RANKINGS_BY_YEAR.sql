-- The final BCS standings of one season, with every column any season's layout shows.
SELECT h."Rank", h."Team", h."ID", h."AP", h."AP Points", h."AP %", h."USA Today / ESPN",
       h."USA Today / ESPN Points", h."USA Today / ESPN %", h."Harris", h."Harris Points", h."Harris %",
       h."Poll Average", h."Fenwick & Ramsdell", h."New York Times", h."Glen Morrow", h."Norman Quillby",
       h."Ketter Index", h."Lowell Treadway", h."Hollins", h."Simon Ashgrove", h."Dale Prentiss",
       h."Curtis Elwood", h."Computer Average", h."Schedule Strength", h."Schedule Q-Rank", h."losses",
       h."Subtotal", h."Quality Win Points", h."ABSQW", h."total"
FROM "Historic BCS Rankings" AS h
WHERE h."year" = :year
