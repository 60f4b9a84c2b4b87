-- Whether a school has players in the pro drafts.
SELECT "year" FROM "NFL Draft" WHERE "School" = :WhichTeam LIMIT 1
