-- User notes datafile (vtxnote.sdf): no password. One row per team, made with the datafile; the
-- program edits "User Notes" (rich text, Null when the user wrote none) and never adds or deletes rows.

CREATE TABLE "User Notes" (
    "ID" INTEGER PRIMARY KEY,
    "User Notes" MEMO TEXT COLLATE NOCASE
);
