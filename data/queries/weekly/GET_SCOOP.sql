-- One issue of the weekly column.
SELECT "Date", "LeftHeaderTitle", "LeftHeader", "RightHeaderTitle", "RightHeader", "Headline", "MainStory", "Scores",
       "Games"
FROM "Scoop"
WHERE "Date" = cdate(:dater)
