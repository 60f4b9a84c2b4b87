-- A bowl's name in one season.
SELECT "Historic Name" FROM "Bowl Games" WHERE "Bowl ID" = :IDer AND "year" = :whichyear
