-- A small weekly datafile for the engine's tests: every field type, Nulls and a linked table.
CREATE TABLE "Team Lookup" (
    "ID" INTEGER PRIMARY KEY,
    "Varsitex Full Name" TEXT(255) COLLATE NOCASE,
    "Rating" SINGLE,
    "Founded" DATETIME,
    "Active" YESNO,
    "Notes" MEMO TEXT COLLATE NOCASE
);
CREATE TABLE "Schedule & Results" (
    "Team ID" INTEGER,
    "Opponent" TEXT(255) COLLATE NOCASE,
    "Date & Time (ET)" DATETIME,
    "we" SHORT,
    "they" SHORT
);
