-- A team's straight-up records since 1985 as favourite and underdog, at home and on the road. "line" is
-- the team's own spread: below 0 it was favoured, above 0 the underdog; an even line counts as neither.
SELECT
  COALESCE(SUM("Where" = 'H' AND "line" < 0 AND "Team Score" > "Opponent Score"), 0) AS "Home Favorite W",
  COALESCE(SUM("Where" = 'H' AND "line" < 0 AND "Team Score" < "Opponent Score"), 0) AS "Home Favorite L",
  COALESCE(SUM("Where" = 'H' AND "line" < 0 AND "Team Score" = "Opponent Score"), 0) AS "Home Favorite T",
  COALESCE(SUM("Where" = 'H' AND "line" > 0 AND "Team Score" > "Opponent Score"), 0) AS "Home Underdog W",
  COALESCE(SUM("Where" = 'H' AND "line" > 0 AND "Team Score" < "Opponent Score"), 0) AS "Home Underdog L",
  COALESCE(SUM("Where" = 'H' AND "line" > 0 AND "Team Score" = "Opponent Score"), 0) AS "Home Underdog T",
  COALESCE(SUM("Where" = 'W' AND "line" < 0 AND "Team Score" > "Opponent Score"), 0) AS "Road Favorite W",
  COALESCE(SUM("Where" = 'W' AND "line" < 0 AND "Team Score" < "Opponent Score"), 0) AS "Road Favorite L",
  COALESCE(SUM("Where" = 'W' AND "line" < 0 AND "Team Score" = "Opponent Score"), 0) AS "Road Favorite T",
  COALESCE(SUM("Where" = 'W' AND "line" > 0 AND "Team Score" > "Opponent Score"), 0) AS "Road Underdog W",
  COALESCE(SUM("Where" = 'W' AND "line" > 0 AND "Team Score" < "Opponent Score"), 0) AS "Road Underdog L",
  COALESCE(SUM("Where" = 'W' AND "line" > 0 AND "Team Score" = "Opponent Score"), 0) AS "Road Underdog T"
FROM "Historic Results"
WHERE "Team" = :Teamer AND "year" >= 1985 AND "Team Score" IS NOT NULL AND "Opponent Score" IS NOT NULL
