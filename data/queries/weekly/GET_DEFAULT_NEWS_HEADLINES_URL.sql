SELECT "url", "Text" FROM "Web Links" WHERE "Type" = 'NEWS' AND "ID" = :IDer
