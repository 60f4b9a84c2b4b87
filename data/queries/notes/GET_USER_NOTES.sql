SELECT "User Notes".rowid AS "__rowid", "User Notes"."ID", "User Notes"."User Notes"
FROM "User Notes" WHERE "User Notes"."ID" = :teamid
