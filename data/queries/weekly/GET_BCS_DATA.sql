-- The BCS standings of one week of the season.
SELECT s."Rank", s."Team", s."ID", s."Harris", s."Harris Points", s."Harris %", s."USA Today",
       s."USA Today Points", s."USA Today %", s."Fenwick & Ramsdell", s."Norman Quillby", s."Dale Prentiss",
       s."Lowell Treadway", s."Glen Morrow", s."Curtis Elwood", s."Computer %", s."Average"
FROM "BCS Standings" AS s
WHERE s."Week" = :weeknum
