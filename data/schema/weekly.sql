-- Weekly statistics datafile (zezidudu.sdf).

-- The key/value table behind READ_TOLVAR_REGISTRY.
CREATE TABLE "Tolvar Registry" (
    "Key" TEXT(64) PRIMARY KEY COLLATE NOCASE,
    "Value" MEMO COLLATE NOCASE
);

CREATE TABLE "Date" (
    "Date" DATETIME
);

CREATE TABLE "Conferences - Expanded" (
    "ID" INTEGER PRIMARY KEY,
    "Full Name" TEXT(255) COLLATE NOCASE,
    "Medium Name" TEXT(255) COLLATE NOCASE,
    "Short Name" TEXT(255) COLLATE NOCASE
);

CREATE TABLE "Team Lookup" (
    "ID" INTEGER PRIMARY KEY,
    "Varsitex Full Name" TEXT(255) COLLATE NOCASE UNIQUE,
    "Official Name" TEXT(255) COLLATE NOCASE,
    "Conference ID" INTEGER
);

CREATE TABLE "Schedule & Results" (
    "Game ID" INTEGER PRIMARY KEY,
    "Team ID" INTEGER,
    "Opponent ID" INTEGER,
    "Date & Time (UTC)" DATETIME,
    "Date & Time (ET)" DATETIME
);
