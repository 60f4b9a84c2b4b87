SELECT "School URL", "Wikipedia School URL", "US News Academic URL", "NCAA Graduation Report URL",
       "College Board URL", "ACT URL"
FROM "Schools" WHERE "ID" = :teamid
