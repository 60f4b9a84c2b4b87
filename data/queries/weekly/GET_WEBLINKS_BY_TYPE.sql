SELECT "ID", "Text", "url", "Visible", "Short Name" FROM "Web Links" WHERE "Type" = :typer ORDER BY "ID"
