SELECT "Description", "Word Count", "Name", "filename", "Base Language", "Type"
FROM "Dictionaries" WHERE "ID" = :IDer
