SELECT "filename", "Name", "ID" FROM "Dictionaries" WHERE "Type" = :typer ORDER BY "ID"
