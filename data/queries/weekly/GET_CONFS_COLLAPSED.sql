SELECT "ID", "Icon Number", "Collapsible", "Medium Name", "TreeView Name"
FROM "Conferences - Expanded"
WHERE "Active" <> 0 AND "Collapsible" = 0
ORDER BY "Display Order"
