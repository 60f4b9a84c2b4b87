SELECT "ID", "TreeView Name", "Medium Name", "Icon Number", "Collapsible", "Division Text", "MN", "Full Name"
FROM "Conferences - Expanded"
WHERE "Active" <> 0
ORDER BY "Display Order"
