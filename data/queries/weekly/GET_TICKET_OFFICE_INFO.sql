SELECT * FROM "Ticket Offices" WHERE "ID" = :teamid
