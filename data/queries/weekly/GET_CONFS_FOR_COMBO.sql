SELECT "ID", "Short Name", "Icon Number", "Collapsible", "Medium Name"
FROM "Conferences - Expanded"
WHERE "Active" <> 0 AND "ID" >= 10
ORDER BY "Display Order"
