-- One week's poll of one season, with first-place votes and points.
SELECT "Ranking", "Team", "First Place Votes", "Points", "ID"
FROM "Historic Polls"
WHERE "year" = :whichyear AND "Week" = :weeker AND "Poll" = :pollname
