-- A small weekly datafile for start-up: the key/value table, the datafile date and the three linked tables.
CREATE TABLE "Tolvar Registry" (
    "Key" TEXT(64) PRIMARY KEY COLLATE NOCASE,
    "Value" MEMO TEXT COLLATE NOCASE
);
CREATE TABLE "Date" ("Date" DATETIME);
CREATE TABLE "Conferences - Expanded" (
    "ID" INTEGER PRIMARY KEY,
    "Full Name" TEXT(255) COLLATE NOCASE
);
CREATE TABLE "Team Lookup" (
    "ID" INTEGER PRIMARY KEY,
    "Varsitex Full Name" TEXT(255) COLLATE NOCASE
);
CREATE TABLE "Schedule & Results" (
    "Game ID" INTEGER PRIMARY KEY,
    "Team ID" INTEGER
);
