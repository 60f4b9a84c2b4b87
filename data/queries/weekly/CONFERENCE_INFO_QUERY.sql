-- One conference's facts, offices, contacts and membership history.
SELECT e."Medium Name", e."Full Name", i."url", i."Football URL", i."Founded", i."Original Name", i."Team Count",
       i."Divisions", i."Division 1", i."Division 1 Count", i."Division 2", i."Division 2 Count", i."Division 3",
       i."Division 3 Count", i."Address 1", i."Address 2", i."City", i."State", i."ZIP", i."Commissioner Title",
       i."Commissioner First", i."Commissioner Middle", i."Commissioner Last", i."Commissioner Phone",
       i."Commissioner Facsimile", i."Commissioner E-Mail", i."Media Relations Director Title",
       i."Media Relations Director First", i."Media Relations Director Middle", i."Media Relations Director Last",
       i."Media Relations Director Phone", i."Media Relations Director Facsimile",
       i."Media Relations Director E-Mail", i."Charter", i."Added", i."Left"
FROM "Conference Info" AS i
JOIN "Conferences - Expanded" AS e ON e."ID" = i."ID"
WHERE i."ID" = :ConferenceID
