-- User notes datafile (vtxnote.sdf): no password.

CREATE TABLE "User Notes" (
    "Team ID" INTEGER PRIMARY KEY,
    "Notes" MEMO COLLATE NOCASE
);
