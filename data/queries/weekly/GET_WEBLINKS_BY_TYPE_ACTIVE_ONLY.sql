SELECT "Text", "ID", "url" FROM "Web Links" WHERE "Type" = :typer AND "Active" <> 0 ORDER BY "ID"
