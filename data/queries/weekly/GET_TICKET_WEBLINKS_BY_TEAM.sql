-- Field 0 is the official page, then one field per merchant in the order of "Ticket Merchants"; the
-- team id comes last.
SELECT "Official", "TicketTrove URL", "SeatSpan URL", "StubStation URL", "GateCity URL", "FanRow URL", "ID"
FROM "Ticket Web Links" WHERE "ID" = :IDer
