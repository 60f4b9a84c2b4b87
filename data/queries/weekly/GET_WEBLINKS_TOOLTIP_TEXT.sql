SELECT "Short Name", "Visible", "Text" FROM "Web Links" WHERE "Type" = :LinkType AND "ID" = :LinkID
