SELECT "Place" FROM "Polls"
WHERE "School" = :SchoolName AND "Poll" = :pollname AND "Week" = :PollWeek
ORDER BY "Place"
