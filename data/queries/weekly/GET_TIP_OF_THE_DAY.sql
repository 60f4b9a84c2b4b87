SELECT "New", "Tip Text" FROM "Tip of the Day" WHERE "TipID" = :TipID
