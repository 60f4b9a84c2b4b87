-- Historic information datafile (vtxmain.sdf): game-by-game results of every earlier season, the pro
-- drafts and the historic team and player statistics. Queries of this file also see the weekly
-- "Conferences - Expanded", "Team Lookup" and "Schedule & Results" through the links made at start.

CREATE TABLE "Version" (
    "Version" SINGLE
);

-- One row per game per team that plays Division I-A today: a game between two such teams has two
-- rows with one "Game Number", one from each side. "Where" is where this row's team played: "H" home,
-- "W" away, "Z" neutral site; Null when not known (before 1980 the site is mostly not known).
-- "Opponent ID" is Null for an opponent outside Division I-A; "Opponent" may be "[No Team]" or
-- "[No Records]" in a season without games. "Game" numbers the team's games within its season.
-- "line" is this team's point spread (negative: favoured), from 1985 on.
-- "Box Score" is the game's box score stored under this team (rich text or an "http" address).
CREATE TABLE "Historic Results" (
    "Result ID" INTEGER PRIMARY KEY,
    "Game Number" INTEGER,
    "year" SHORT NOT NULL,
    "Game" SHORT,
    "Date" DATETIME,
    "Team" TEXT(100) NOT NULL COLLATE NOCASE,
    "Team ID" INTEGER,
    "Opponent" TEXT(100) COLLATE NOCASE,
    "Opponent ID" INTEGER,
    "Where" TEXT(1) COLLATE NOCASE,
    "site" TEXT(255) COLLATE NOCASE,
    "Team Score" SHORT,
    "Opponent Score" SHORT,
    "ot" SHORT,
    "Homecoming" YESNO,
    "Conference Game" YESNO,
    "Team Conference ID" SHORT,
    "Opponent Conference ID" SHORT,
    "Postseason" YESNO,
    "Postseason Name" TEXT(255) COLLATE NOCASE,
    -- 195: a tie counted as a win, 196: a tie counted as a loss.
    "Postseason Name ID" SHORT,
    -- Null, or a bowl id (100 and above: a defunct bowl).
    "Bowl ID" SHORT,
    "line" SINGLE,
    "OverUnder" SINGLE,
    "Box Score" MEMO TEXT COLLATE NOCASE
);
CREATE INDEX "Historic Results by Team" ON "Historic Results" ("Team", "year", "Game");
CREATE INDEX "Historic Results by Team ID" ON "Historic Results" ("Team ID", "year");
-- The games between two sets of teams (conference against conference) are found pair by pair.
CREATE INDEX "Historic Results by Team ID and Opponent ID" ON "Historic Results" ("Team ID", "Opponent ID");
CREATE INDEX "Historic Results by Opponent" ON "Historic Results" ("Opponent", "Team");
CREATE INDEX "Historic Results by Date" ON "Historic Results" ("Date", "Team");
-- The other side's row of a game (its box score in a pair's results) is found by the game's number.
CREATE INDEX "Historic Results by Game Number" ON "Historic Results" ("Game Number");

-- Per school: whether its game results before 1985 are complete.
CREATE TABLE "Team History" (
    "Team" TEXT(100) PRIMARY KEY COLLATE NOCASE,
    "Team ID" INTEGER,
    "Historic Results" YESNO
);

-- Team statistics leaders of earlier seasons (from 1996), one row per player and category.
CREATE TABLE "Historic Team Stats Passing" (
    "year" SHORT NOT NULL, "teamid" INTEGER NOT NULL,
    "First Name" TEXT(50) COLLATE NOCASE, "Last Name" TEXT(50) COLLATE NOCASE,
    "att" SHORT, "CMP" SHORT, "PCT" SINGLE, "YDS" SHORT, "TDS" SHORT, "Int" SHORT,
    -- National rank, or Null.
    "Rank" SHORT
);
CREATE INDEX "Historic Team Stats Passing by Team" ON "Historic Team Stats Passing" ("teamid", "year");

CREATE TABLE "Historic Team Stats Rushing" (
    "year" SHORT NOT NULL, "teamid" INTEGER NOT NULL,
    "First Name" TEXT(50) COLLATE NOCASE, "Last Name" TEXT(50) COLLATE NOCASE,
    "att" SHORT, "YDS" SHORT, "Avg" SINGLE, "TDS" SHORT
);
CREATE INDEX "Historic Team Stats Rushing by Team" ON "Historic Team Stats Rushing" ("teamid", "year");

CREATE TABLE "Historic Team Stats Receiving" (
    "year" SHORT NOT NULL, "teamid" INTEGER NOT NULL,
    "First Name" TEXT(50) COLLATE NOCASE, "Last Name" TEXT(50) COLLATE NOCASE,
    "REC" SHORT, "YDS" SHORT, "Avg" SINGLE, "TDS" SHORT
);
CREATE INDEX "Historic Team Stats Receiving by Team" ON "Historic Team Stats Receiving" ("teamid", "year");

CREATE TABLE "Historic Team Stats Touchdowns" (
    "year" SHORT NOT NULL, "teamid" INTEGER NOT NULL,
    "First Name" TEXT(50) COLLATE NOCASE, "Last Name" TEXT(50) COLLATE NOCASE,
    "TDS" SHORT, "RUSH" SHORT, "REC" SHORT, "ret" SHORT, "PTS" SHORT
);
CREATE INDEX "Historic Team Stats Touchdowns by Team" ON "Historic Team Stats Touchdowns" ("teamid", "year");

CREATE TABLE "Historic Team Stats Kicking" (
    "year" SHORT NOT NULL, "teamid" INTEGER NOT NULL,
    "First Name" TEXT(50) COLLATE NOCASE, "Last Name" TEXT(50) COLLATE NOCASE,
    "PAT" SHORT, "fg" SHORT, "PTS" SHORT
);
CREATE INDEX "Historic Team Stats Kicking by Team" ON "Historic Team Stats Kicking" ("teamid", "year");

-- National team statistics of earlier seasons (from 1995, per game; ranks among that season's
-- teams). A team of a season may have no row in "Team Lookup" any more.
CREATE TABLE "Historic Team Statistics" (
    "year" SHORT NOT NULL,
    "ID" INTEGER NOT NULL,
    "OPtsPG" SINGLE, "OPtsPGRank" SHORT,
    "OYPG" SINGLE, "OYPGRank" SHORT,
    "ORushYdsPG" SINGLE, "ORushYdsPGRank" SHORT,
    "OPassYdsPG" SINGLE, "OPassYdsPGRank" SHORT,
    "NetPunt" SINGLE, "NetPuntRank" SHORT,
    "KOR" SINGLE, "KORRank" SHORT,
    "DPtsPG" SINGLE, "DPtsPGRank" SHORT,
    "DYPG" SINGLE, "DYPGRank" SHORT,
    "DRushYdsPG" SINGLE, "DRushYdsPGRank" SHORT,
    "DPassPts" SINGLE, "DPassPtsRank" SHORT,
    "PR" SINGLE, "PRRank" SHORT,
    "TO" SINGLE, "TORank" SHORT,
    PRIMARY KEY ("year", "ID")
);

-- Individual national leaders of earlier seasons, one table per category of the weekly "Individual
-- Statistics Categories", its statistics in column order. The declared types give each statistic its
-- number format (CURRENCY two decimals, SINGLE three).
CREATE TABLE "Historic Individual Rushing" (
    "year" SHORT NOT NULL, "Rank" SHORT, "First" TEXT(50) COLLATE NOCASE, "Last" TEXT(50) COLLATE NOCASE,
    "pos" TEXT(5) COLLATE NOCASE, "cl" TEXT(5) COLLATE NOCASE, "GM" SHORT, "ID" INTEGER,
    "Att" SHORT, "Yards" SHORT, "Avg" CURRENCY, "TD" SHORT, "YDSPG" CURRENCY
);
CREATE INDEX "Historic Individual Rushing by Year" ON "Historic Individual Rushing" ("year", "Rank");
CREATE TABLE "Historic Individual Passing Efficiency" (
    "year" SHORT NOT NULL, "Rank" SHORT, "First" TEXT(50) COLLATE NOCASE, "Last" TEXT(50) COLLATE NOCASE,
    "pos" TEXT(5) COLLATE NOCASE, "cl" TEXT(5) COLLATE NOCASE, "GM" SHORT, "ID" INTEGER,
    "Att" SHORT, "Cmp" SHORT, "Pct" SINGLE, "Int" SHORT, "Yards" SHORT, "TD" SHORT, "RATING POINTS" CURRENCY
);
CREATE INDEX "Historic Individual Passing Efficiency by Year" ON "Historic Individual Passing Efficiency" ("year", "Rank");
CREATE TABLE "Historic Individual Receiving" (
    "year" SHORT NOT NULL, "Rank" SHORT, "First" TEXT(50) COLLATE NOCASE, "Last" TEXT(50) COLLATE NOCASE,
    "pos" TEXT(5) COLLATE NOCASE, "cl" TEXT(5) COLLATE NOCASE, "GM" SHORT, "ID" INTEGER,
    "Rec" SHORT, "Yards" SHORT, "TD" SHORT, "YDSPG" CURRENCY
);
CREATE INDEX "Historic Individual Receiving by Year" ON "Historic Individual Receiving" ("year", "Rank");
CREATE TABLE "Historic Individual Scoring" (
    "year" SHORT NOT NULL, "Rank" SHORT, "First" TEXT(50) COLLATE NOCASE, "Last" TEXT(50) COLLATE NOCASE,
    "pos" TEXT(5) COLLATE NOCASE, "cl" TEXT(5) COLLATE NOCASE, "GM" SHORT, "ID" INTEGER,
    "TD" SHORT, "XPT" SHORT, "FG" SHORT, "Pts" SHORT, "PTSPG" CURRENCY
);
CREATE INDEX "Historic Individual Scoring by Year" ON "Historic Individual Scoring" ("year", "Rank");
CREATE TABLE "Historic Individual Total Offense" (
    "year" SHORT NOT NULL, "Rank" SHORT, "First" TEXT(50) COLLATE NOCASE, "Last" TEXT(50) COLLATE NOCASE,
    "pos" TEXT(5) COLLATE NOCASE, "cl" TEXT(5) COLLATE NOCASE, "GM" SHORT, "ID" INTEGER,
    "Plays" SHORT, "Yards" SHORT, "YDSPG" CURRENCY
);
CREATE INDEX "Historic Individual Total Offense by Year" ON "Historic Individual Total Offense" ("year", "Rank");
CREATE TABLE "Historic Individual Interceptions" (
    "year" SHORT NOT NULL, "Rank" SHORT, "First" TEXT(50) COLLATE NOCASE, "Last" TEXT(50) COLLATE NOCASE,
    "pos" TEXT(5) COLLATE NOCASE, "cl" TEXT(5) COLLATE NOCASE, "GM" SHORT, "ID" INTEGER,
    "Int" SHORT, "Yards" SHORT, "TD" SHORT, "INTPG" SINGLE
);
CREATE INDEX "Historic Individual Interceptions by Year" ON "Historic Individual Interceptions" ("year", "Rank");

-- Pro drafts. "ID" is the school's team id (Null outside Division I-A); "Draft Note ID" 3 is no note.
CREATE TABLE "NFL Draft" (
    "year" SHORT NOT NULL,
    "Player First" TEXT(50) COLLATE NOCASE,
    "Player Last" TEXT(50) COLLATE NOCASE,
    "Round" SHORT,
    "Round Pick" SHORT,
    "Overall Pick" SHORT,
    "Positions" TEXT(20) COLLATE NOCASE,
    "School" TEXT(100) COLLATE NOCASE,
    "ID" INTEGER,
    "Pro Team" TEXT(100) COLLATE NOCASE,
    "Draft Note ID" SHORT
);
CREATE INDEX "NFL Draft by Year" ON "NFL Draft" ("year", "Overall Pick");
CREATE INDEX "NFL Draft by School" ON "NFL Draft" ("ID", "year");

CREATE TABLE "Draft Notes" (
    "Draft Note ID" INTEGER PRIMARY KEY,
    "Draft Note Description" TEXT(255) COLLATE NOCASE
);
