-- Weekly statistics datafile (zezidudu.sdf): the current season's teams, schedules, statistics and
-- polls, the history that the weekly windows read, the reference tables and the key/value table.
-- Text is COLLATE NOCASE throughout: school names are join keys and are compared without case.
-- Yes/no fields hold -1 and 0; dates are "YYYY-MM-DD HH:MM:SS".

-- ---------------------------------------------------------------------------------------------
-- Datafile facts

-- The key/value table behind READ_TOLVAR_REGISTRY.
CREATE TABLE "Tolvar Registry" (
    "Key" TEXT(64) PRIMARY KEY COLLATE NOCASE,
    "Value" MEMO TEXT COLLATE NOCASE
);

CREATE TABLE "Date" (
    "Date" DATETIME
);

CREATE TABLE "Latest Historic Datafile Version" (
    "Latest Historic Datafile Version" SINGLE
);

-- ---------------------------------------------------------------------------------------------
-- Conferences

-- One row per tree node and picker entry: 0 all, 1 custom, 10..110 conferences, their divisions,
-- 120 no conference, 210/220/230 the conferences that no longer exist (Active false).
-- "Display Order" is the tree, menu and picker order; "Collapsible" is false for a top-level row,
-- true for a division.
CREATE TABLE "Conferences - Expanded" (
    "ID" INTEGER PRIMARY KEY,
    "Display Order" INTEGER NOT NULL,
    "Full Name" TEXT(255) COLLATE NOCASE,
    "Medium Name" TEXT(255) COLLATE NOCASE,
    "Short Name" TEXT(255) COLLATE NOCASE,
    "Abbreviated Name" TEXT(50) COLLATE NOCASE,
    "TreeView Name" TEXT(255) COLLATE NOCASE,
    -- Division rows: the division's letter ("A", "C", "N", ...); Null for a conference.
    "suffix" TEXT(5) COLLATE NOCASE,
    -- Conference rows with divisions: "Atlantic & Coastal" style text; Null otherwise.
    "Division Text" TEXT(255) COLLATE NOCASE,
    -- The group name that print titles and tool tips use.
    "MN" TEXT(255) COLLATE NOCASE,
    "Icon Number" SHORT,
    "Collapsible" YESNO,
    "Active" YESNO NOT NULL DEFAULT -1,
    -- Sort key that puts the six major conferences first in season reviews.
    "Big 5" SHORT
);

-- Read as a table in stored order (rows 0 and 1 first): the primary key gives that order.
CREATE TABLE "Conferences - Collapsed" (
    "ID" INTEGER PRIMARY KEY,
    "Medium Name" TEXT(255) COLLATE NOCASE,
    "Icon Number" SHORT
);

-- Read as a table in stored order; the custom conference builder skips the first two rows (0 and 1).
CREATE TABLE "Conference Info" (
    "ID" INTEGER PRIMARY KEY,
    "url" TEXT(255) COLLATE NOCASE,
    "Football URL" TEXT(255) COLLATE NOCASE,
    "Founded" SHORT,
    "Original Name" TEXT(255) COLLATE NOCASE,
    "Team Count" SHORT,
    "Divisions" YESNO,
    "Division 1" TEXT(100) COLLATE NOCASE,
    "Division 1 Count" SHORT,
    "Division 2" TEXT(100) COLLATE NOCASE,
    "Division 2 Count" SHORT,
    "Division 3" TEXT(100) COLLATE NOCASE,
    "Division 3 Count" SHORT,
    "Address 1" TEXT(255) COLLATE NOCASE,
    "Address 2" TEXT(255) COLLATE NOCASE,
    "City" TEXT(100) COLLATE NOCASE,
    "State" TEXT(2) COLLATE NOCASE,
    "ZIP" TEXT(10) COLLATE NOCASE,
    "Commissioner Title" TEXT(50) COLLATE NOCASE,
    "Commissioner First" TEXT(50) COLLATE NOCASE,
    "Commissioner Middle" TEXT(50) COLLATE NOCASE,
    "Commissioner Last" TEXT(50) COLLATE NOCASE,
    "Commissioner Phone" TEXT(20) COLLATE NOCASE,
    "Commissioner Facsimile" TEXT(20) COLLATE NOCASE,
    "Commissioner E-Mail" TEXT(100) COLLATE NOCASE,
    "Media Relations Director Title" TEXT(50) COLLATE NOCASE,
    "Media Relations Director First" TEXT(50) COLLATE NOCASE,
    "Media Relations Director Middle" TEXT(50) COLLATE NOCASE,
    "Media Relations Director Last" TEXT(50) COLLATE NOCASE,
    "Media Relations Director Phone" TEXT(20) COLLATE NOCASE,
    "Media Relations Director Facsimile" TEXT(20) COLLATE NOCASE,
    "Media Relations Director E-Mail" TEXT(100) COLLATE NOCASE,
    -- Lists of schools, each entry ended by "|"; "Added"/"Left" entries read "<school>  (<note>)".
    "Charter" MEMO TEXT COLLATE NOCASE,
    "Added" MEMO TEXT COLLATE NOCASE,
    "Left" MEMO TEXT COLLATE NOCASE
);

-- ---------------------------------------------------------------------------------------------
-- Teams (one row per Division I-A team; the id is the NCAA team code)

CREATE TABLE "Team Lookup" (
    "ID" INTEGER PRIMARY KEY,
    -- The school name of every game row and every name parameter.
    "Varsitex Full Name" TEXT(100) NOT NULL UNIQUE COLLATE NOCASE,
    "Varsitex Short Name" TEXT(50) COLLATE NOCASE,
    "Abbreviated Name" TEXT(20) COLLATE NOCASE,
    "Official Name" TEXT(255) COLLATE NOCASE,
    "NCAA Name" TEXT(100) COLLATE NOCASE,
    "Official Nickname" TEXT(100) COLLATE NOCASE,
    "Other Nickname(s)" TEXT(255) COLLATE NOCASE,
    "Mascot Name" TEXT(100) COLLATE NOCASE,
    "Colors" TEXT(100) COLLATE NOCASE,
    -- Index in the team icon strips; 120 is the blank icon.
    "Icon ID" SHORT,
    -- 0x00BBGGRR colours and their 16-colour palette stand-ins.
    "Color 1" INTEGER,
    "Color 2" INTEGER,
    "8-Bit Color 1" SHORT,
    "8-Bit Color 2" SHORT,
    "Graph Color" SHORT,
    -- The division id (the conference id when it has none) and that id rounded down to tens.
    "Conference ID" SHORT,
    "Conference Collapsed ID" SHORT,
    "City" TEXT(100) COLLATE NOCASE,
    "State" TEXT(2) COLLATE NOCASE
);

CREATE TABLE "Team Info" (
    "ID" INTEGER PRIMARY KEY,
    "First Year of Football" SHORT,
    "Lettermen Returners" SHORT,
    "Lettermen Lost" SHORT,
    "Offense Returners" SHORT,
    "OL Returners" SHORT,
    "Defense Returners" SHORT,
    "DL Returners" SHORT,
    -- Shown through a 1/0 yes/no formatter, so these three hold 1 and 0, not -1.
    "QB Returner" SHORT,
    "PK Returner" SHORT,
    "Punter Returner" SHORT,
    "Offensive Set" TEXT(100) COLLATE NOCASE,
    "Defensive Set" TEXT(100) COLLATE NOCASE,
    -- True when the team's game results before 1985 are complete.
    "Historic Results" YESNO
);

-- One home stadium per team, keyed by the team id (which also serves as the stadium id).
CREATE TABLE "Stadiums" (
    "ID" INTEGER PRIMARY KEY,
    "Stadium" TEXT(255) COLLATE NOCASE,
    "City" TEXT(100) COLLATE NOCASE,
    "State" TEXT(2) COLLATE NOCASE,
    "Indoor" YESNO,
    "Built" SHORT,
    "Capacity" INTEGER,
    "On Campus" YESNO,
    -- 0 natural grass, 1 artificial turf.
    "SURFACE" SHORT,
    "Surface SubType" TEXT(100) COLLATE NOCASE,
    "Previous Season Average Attendance" INTEGER,
    "5-Year Average" INTEGER,
    "Rank" SHORT,
    "5-Year Rank" SHORT,
    "Stadium URL" TEXT(255) COLLATE NOCASE,
    "Latitude" DOUBLE,
    "Longitude" DOUBLE,
    "Max Zoom (Google)" SHORT,
    "Namesake" TEXT(255) COLLATE NOCASE,
    "Derivation" MEMO TEXT COLLATE NOCASE
);

-- Average home attendance by season, one column per season named by its year. The newest season
-- is "Previous Season Average Attendance" of "Stadiums".
CREATE TABLE "Historic Attendance" (
    "ID" INTEGER PRIMARY KEY,
    "1990" INTEGER, "1991" INTEGER, "1992" INTEGER, "1993" INTEGER, "1994" INTEGER,
    "1995" INTEGER, "1996" INTEGER, "1997" INTEGER, "1998" INTEGER, "1999" INTEGER,
    "2000" INTEGER, "2001" INTEGER, "2002" INTEGER, "2003" INTEGER, "2004" INTEGER,
    "2005" INTEGER
);

CREATE TABLE "Schools" (
    "ID" INTEGER PRIMARY KEY,
    "Setting" TEXT(50) COLLATE NOCASE,
    "endowment" CURRENCY,
    "Selectivity" TEXT(50) COLLATE NOCASE,
    "Founded" SHORT,
    -- 0 public, 1 private.
    "Type" SHORT,
    "Religion" TEXT(100) COLLATE NOCASE,
    "T&F - Public, In-State" CURRENCY,
    "T&F - Public, Out-of-State" CURRENCY,
    "T&F - Private" CURRENCY,
    "Room & Board" CURRENCY,
    "Undergraduate Enrollment" INTEGER,
    -- Rates and percentages are 0..100.
    "Acceptance Rate" SINGLE,
    "Freshman Retention Rate" SINGLE,
    "Student / Faculty Ratio" TEXT(10) COLLATE NOCASE,
    "% Out-of-State" SINGLE,
    "% Faculty Full-Time" SINGLE,
    "% Classes < 20" SINGLE,
    "% Classes >= 50" SINGLE,
    "Alumni Giving Rate" SINGLE,
    -- "S" semester, "Q" quarter, "T" trimester.
    "Academic Calendar" TEXT(2) COLLATE NOCASE,
    "SAT/ACT 25th Percentile" SHORT,
    "SAT/ACT 75th Percentile" SHORT,
    -- Graduation rates; text because a rate may carry a note mark.
    "All Students" TEXT(10) COLLATE NOCASE,
    "Athletes" TEXT(10) COLLATE NOCASE,
    "Male Athletes" TEXT(10) COLLATE NOCASE,
    "Football Players" TEXT(10) COLLATE NOCASE,
    "GPA" SINGLE,
    "SAT" TEXT(10) COLLATE NOCASE,
    "ACT" TEXT(10) COLLATE NOCASE,
    "Academic Reputation" SINGLE,
    "Graduation Factor" SINGLE,
    "Academic Factor" SINGLE,
    "HWD" SINGLE,
    "Alma Mater" TEXT(100) COLLATE NOCASE,
    "Alma Mater Lyrics" MEMO TEXT COLLATE NOCASE,
    "Fight Song" TEXT(100) COLLATE NOCASE,
    "Fight Song Lyrics" MEMO TEXT COLLATE NOCASE,
    "X Position" SHORT,
    "Y Position" SHORT,
    "Admissions Title" TEXT(20) COLLATE NOCASE,
    "Admissions First" TEXT(50) COLLATE NOCASE,
    "Admissions middle" TEXT(50) COLLATE NOCASE,
    "Admissions Last" TEXT(50) COLLATE NOCASE,
    "Admissions suffix" TEXT(20) COLLATE NOCASE,
    "Admissions Position" TEXT(100) COLLATE NOCASE,
    "Admissions Address 1" TEXT(255) COLLATE NOCASE,
    "Admissions Address 2" TEXT(255) COLLATE NOCASE,
    "Admissions City" TEXT(100) COLLATE NOCASE,
    "Admissions State" TEXT(2) COLLATE NOCASE,
    "Admissions ZIP" TEXT(10) COLLATE NOCASE,
    "Admissions Telephone" TEXT(20) COLLATE NOCASE,
    "Admissions Toll-Free" TEXT(20) COLLATE NOCASE,
    "Admissions FAX" TEXT(20) COLLATE NOCASE,
    "Admissions E-Mail" TEXT(100) COLLATE NOCASE,
    "Admissions URL" TEXT(255) COLLATE NOCASE,
    "GEN Address 1" TEXT(255) COLLATE NOCASE,
    "GEN Address 2" TEXT(255) COLLATE NOCASE,
    "GEN City" TEXT(100) COLLATE NOCASE,
    "GEN State" TEXT(2) COLLATE NOCASE,
    "GEN ZIP" TEXT(10) COLLATE NOCASE,
    "GEN Telephone" TEXT(20) COLLATE NOCASE,
    "School URL" TEXT(255) COLLATE NOCASE,
    "Wikipedia School URL" TEXT(255) COLLATE NOCASE,
    "US News Academic URL" TEXT(255) COLLATE NOCASE,
    "NCAA Graduation Report URL" TEXT(255) COLLATE NOCASE,
    "College Board URL" TEXT(255) COLLATE NOCASE,
    "ACT URL" TEXT(255) COLLATE NOCASE
);

-- Contacts: one row per team in each table.
CREATE TABLE "Athletic Directors" (
    "ID" INTEGER PRIMARY KEY,
    "Title" TEXT(20) COLLATE NOCASE,
    "First" TEXT(50) COLLATE NOCASE,
    "middle" TEXT(50) COLLATE NOCASE,
    "Last" TEXT(50) COLLATE NOCASE,
    -- The first character is a separator (", Jr.").
    "suffix" TEXT(20) COLLATE NOCASE,
    "position" TEXT(100) COLLATE NOCASE,
    "Address 1" TEXT(255) COLLATE NOCASE,
    "Address 2" TEXT(255) COLLATE NOCASE,
    "City" TEXT(100) COLLATE NOCASE,
    "State" TEXT(2) COLLATE NOCASE,
    "ZIP" TEXT(10) COLLATE NOCASE,
    "Telephone" TEXT(20) COLLATE NOCASE,
    "Facsimile" TEXT(20) COLLATE NOCASE,
    "E-Mail" TEXT(100) COLLATE NOCASE
);

CREATE TABLE "Sports Information" (
    "ID" INTEGER PRIMARY KEY,
    "Title" TEXT(20) COLLATE NOCASE,
    "First" TEXT(50) COLLATE NOCASE,
    "Last" TEXT(50) COLLATE NOCASE,
    "suffix" TEXT(20) COLLATE NOCASE,
    "position" TEXT(100) COLLATE NOCASE,
    "Address 1" TEXT(255) COLLATE NOCASE,
    "Address 2" TEXT(255) COLLATE NOCASE,
    "City" TEXT(100) COLLATE NOCASE,
    "State" TEXT(2) COLLATE NOCASE,
    "ZIP" TEXT(10) COLLATE NOCASE,
    "Telephone" TEXT(20) COLLATE NOCASE,
    "Hotline" TEXT(20) COLLATE NOCASE,
    "Facsimile" TEXT(20) COLLATE NOCASE,
    "E-Mail" TEXT(100) COLLATE NOCASE,
    "FC Title" TEXT(20) COLLATE NOCASE,
    "FC First" TEXT(50) COLLATE NOCASE,
    "FC Last" TEXT(50) COLLATE NOCASE,
    "FC suffix" TEXT(20) COLLATE NOCASE,
    "FC Position" TEXT(100) COLLATE NOCASE,
    "FC Telephone" TEXT(20) COLLATE NOCASE,
    "FC E-Mail" TEXT(100) COLLATE NOCASE,
    "Press Box 1" TEXT(20) COLLATE NOCASE,
    "Press Box 2" TEXT(20) COLLATE NOCASE,
    "Secondary Site Press Box" TEXT(20) COLLATE NOCASE,
    "Secondary Site Name" TEXT(100) COLLATE NOCASE
);

CREATE TABLE "Presidents" (
    "ID" INTEGER PRIMARY KEY,
    "Title" TEXT(20) COLLATE NOCASE,
    "First" TEXT(50) COLLATE NOCASE,
    "middle" TEXT(50) COLLATE NOCASE,
    "Last" TEXT(50) COLLATE NOCASE,
    "suffix" TEXT(20) COLLATE NOCASE,
    "position" TEXT(100) COLLATE NOCASE,
    "Address 1" TEXT(255) COLLATE NOCASE,
    "Address 2" TEXT(255) COLLATE NOCASE,
    "City" TEXT(100) COLLATE NOCASE,
    "State" TEXT(2) COLLATE NOCASE,
    "ZIP" TEXT(10) COLLATE NOCASE,
    "Telephone" TEXT(20) COLLATE NOCASE,
    "Facsimile" TEXT(20) COLLATE NOCASE,
    "E-Mail" TEXT(100) COLLATE NOCASE
);

CREATE TABLE "Ticket Offices" (
    "ID" INTEGER PRIMARY KEY,
    "Address 1" TEXT(255) COLLATE NOCASE,
    "Address 2" TEXT(255) COLLATE NOCASE,
    "Address 3" TEXT(255) COLLATE NOCASE,
    "City" TEXT(100) COLLATE NOCASE,
    "State" TEXT(2) COLLATE NOCASE,
    "ZIP" TEXT(10) COLLATE NOCASE,
    "Telephone" TEXT(20) COLLATE NOCASE,
    -- "NA" when the office has none.
    "800 Telephone" TEXT(20) COLLATE NOCASE,
    "Facsimile" TEXT(20) COLLATE NOCASE,
    "E-Mail" TEXT(100) COLLATE NOCASE,
    "Open" DATETIME,
    "Close" DATETIME
);

CREATE TABLE "Radio Stations" (
    "ID" INTEGER PRIMARY KEY,
    "Flagship Call Letters" TEXT(20) COLLATE NOCASE,
    "Flagship Type" TEXT(5) COLLATE NOCASE,
    "Flagship Frequency" TEXT(10) COLLATE NOCASE,
    "Flagship City" TEXT(100) COLLATE NOCASE,
    "Flagship State" TEXT(2) COLLATE NOCASE,
    -- "NA" when not stored; "&" in a value names several people.
    "Play-by-Play" TEXT(100) COLLATE NOCASE,
    "Color Analyst" TEXT(100) COLLATE NOCASE,
    "Sideline Reporter" TEXT(100) COLLATE NOCASE,
    "Host" TEXT(100) COLLATE NOCASE
);

-- ---------------------------------------------------------------------------------------------
-- Web links

-- Team pages. Fields without scheme: "Official Football URL", "Official URL", "Unofficial Team URL",
-- "Conference Football URL", "Tarnlink URL"; the others go between key/value prefixes and suffixes.
CREATE TABLE "Team URLs" (
    "ID" INTEGER PRIMARY KEY,
    "SportsLine URL" TEXT(255) COLLATE NOCASE,
    "College Football News URL" TEXT(255) COLLATE NOCASE,
    "ESPNET URL" TEXT(255) COLLATE NOCASE,
    "FOX URL" TEXT(255) COLLATE NOCASE,
    "SI URL" TEXT(255) COLLATE NOCASE,
    "TSN URL" TEXT(255) COLLATE NOCASE,
    "USA Today URL" TEXT(255) COLLATE NOCASE,
    "Yahoo URL" TEXT(255) COLLATE NOCASE,
    "Official URL" TEXT(255) COLLATE NOCASE,
    "Official Football URL" TEXT(255) COLLATE NOCASE,
    "Unofficial Team URL" TEXT(255) COLLATE NOCASE,
    "Conference Football URL" TEXT(255) COLLATE NOCASE,
    -- Null: the recruiting service's front page.
    "Tarnlink URL" TEXT(255) COLLATE NOCASE,
    "Alumni Tracker URL" TEXT(255) COLLATE NOCASE,
    "Wikipedia Football URL" TEXT(255) COLLATE NOCASE,
    "Wikipedia Athletics URL" TEXT(255) COLLATE NOCASE,
    "Vellacast URL" TEXT(255) COLLATE NOCASE,
    "Team Line Code" SHORT
);

-- Weather pages of a game site, keyed by the home team's id.
CREATE TABLE "Weather URLs" (
    "ID" INTEGER PRIMARY KEY,
    "AccuWeather URL" TEXT(255) COLLATE NOCASE,
    "CNN Weather URL" TEXT(255) COLLATE NOCASE,
    "NWS Weather URL" TEXT(255) COLLATE NOCASE,
    "NBC Weather Plus URL" TEXT(255) COLLATE NOCASE,
    "Netscape Weather URL" TEXT(255) COLLATE NOCASE,
    "USA Today Weather URL" TEXT(255) COLLATE NOCASE,
    "TWC Weather URL" TEXT(255) COLLATE NOCASE,
    "WU Weather URL" TEXT(255) COLLATE NOCASE,
    "Yahoo Weather URL" TEXT(255) COLLATE NOCASE,
    "Weather Phone" TEXT(20) COLLATE NOCASE
);

-- Only its fields matter: "Official" first, then one "<merchant> URL" per ticket merchant, in the
-- order of GET_TICKET_WEBLINKS_BY_TEAM. Its one row holds each merchant's front page.
CREATE TABLE "Ticket Merchants" (
    "Official" TEXT(255) COLLATE NOCASE,
    "TicketTrove URL" TEXT(255) COLLATE NOCASE,
    "SeatSpan URL" TEXT(255) COLLATE NOCASE,
    "StubStation URL" TEXT(255) COLLATE NOCASE,
    "GateCity URL" TEXT(255) COLLATE NOCASE,
    "FanRow URL" TEXT(255) COLLATE NOCASE
);

-- Each team's ticket pages, merchant columns as in "Ticket Merchants" (Null: no page).
CREATE TABLE "Ticket Web Links" (
    "ID" INTEGER PRIMARY KEY,
    "Official" TEXT(255) COLLATE NOCASE,
    "TicketTrove URL" TEXT(255) COLLATE NOCASE,
    "SeatSpan URL" TEXT(255) COLLATE NOCASE,
    "StubStation URL" TEXT(255) COLLATE NOCASE,
    "GateCity URL" TEXT(255) COLLATE NOCASE,
    "FanRow URL" TEXT(255) COLLATE NOCASE
);

CREATE TABLE "Local Media" (
    "ID" INTEGER NOT NULL,
    "Menu Order" SHORT NOT NULL,
    "Organization" TEXT(255) COLLATE NOCASE,
    "On Campus" YESNO,
    "url" TEXT(255) COLLATE NOCASE,
    PRIMARY KEY ("ID", "Menu Order")
);

-- Menu links by type: "WEBPORTAL", "RSS", "PODCAST", "WEATHER", "TEAM" and "NEWS". "ID" is the
-- menu item the row fills (the position for NEWS). TEAM rows exist for every id 0 to 19; rows 8, 12,
-- 14, 16 and 18 are the separators, with "Text" "-" (the menu fill hides the items after the
-- last row, so the separators need rows of their own).
CREATE TABLE "Web Links" (
    "Type" TEXT(20) NOT NULL COLLATE NOCASE,
    "ID" SHORT NOT NULL,
    "Text" TEXT(255) COLLATE NOCASE,
    "Short Name" TEXT(100) COLLATE NOCASE,
    "url" TEXT(255) COLLATE NOCASE,
    "Visible" YESNO,
    "Active" YESNO,
    PRIMARY KEY ("Type", "ID")
);

-- ---------------------------------------------------------------------------------------------
-- Program texts and look-up lists

CREATE TABLE "Tip of the Day" (
    "TipID" INTEGER PRIMARY KEY,
    "New" YESNO,
    "Tip Text" MEMO TEXT COLLATE NOCASE
);

-- In the weekly datafile: it is the only one the options dialog has open.
CREATE TABLE "Dictionaries" (
    "ID" INTEGER PRIMARY KEY,
    -- "Dictionary" or "Thesaurus".
    "Type" TEXT(20) COLLATE NOCASE,
    "Name" TEXT(100) COLLATE NOCASE,
    "filename" TEXT(100) COLLATE NOCASE,
    "Description" TEXT(255) COLLATE NOCASE,
    "Word Count" INTEGER,
    "Base Language" TEXT(5) COLLATE NOCASE
);

-- The n-th row has ID n: the options dialog stores the position as the id. 10 is the conference
-- leaders (built in code); 12 and 13 name queries that give school names, the others team ids.
CREATE TABLE "Custom Conferences" (
    "ID" INTEGER PRIMARY KEY,
    "Name" TEXT(100) COLLATE NOCASE,
    "Query Name" TEXT(100) COLLATE NOCASE
);

CREATE TABLE "Date and Time Formats" (
    "ID" INTEGER PRIMARY KEY,
    "Formatting Code" TEXT(100) COLLATE NOCASE
);

-- Walked in stored order.
CREATE TABLE "AutoCorrect" (
    "String" TEXT(100) COLLATE NOCASE,
    "Replacement" TEXT(100) COLLATE NOCASE
);

-- ---------------------------------------------------------------------------------------------
-- The current season's games

CREATE TABLE "TV Networks" (
    "Code" TEXT(20) PRIMARY KEY COLLATE NOCASE,
    "Full Name" TEXT(100) COLLATE NOCASE,
    "Abbreviation" TEXT(20) COLLATE NOCASE,
    -- Network icons sit 120 cells after this number in the team icon strips.
    "Icon ID" SHORT,
    "URL" TEXT(255) COLLATE NOCASE,
    "Sort" SHORT
);

-- Satellite radio networks: "S" and "X"; "Z" is none.
CREATE TABLE "Radio Networks" (
    "Code" TEXT(5) PRIMARY KEY COLLATE NOCASE,
    "Full Name" TEXT(100) COLLATE NOCASE,
    "Short Name" TEXT(20) COLLATE NOCASE,
    "Icon ID" SHORT,
    "URL" TEXT(255) COLLATE NOCASE
);

-- The season's standard game weeks, ids 1..N in order; the last is the bowl week (key BOWLWEEKNUMBER).
-- "Day Range Start"/"Day Range End" are minutes around the week's standard kick-off; the TV range is
-- absolute, its end exclusive.
CREATE TABLE "Standard Game Dates" (
    "ID" INTEGER PRIMARY KEY,
    "Description" TEXT(100) COLLATE NOCASE,
    "Date & Time (UTC)" DATETIME,
    "Date & Time (ET)" DATETIME,
    "Day Range Start" INTEGER,
    "Day Range End" INTEGER,
    "Alt Text" TEXT(50) COLLATE NOCASE,
    "TV Listings Day Range Start (UTC)" DATETIME,
    "TV Listings Day Range end (UTC)" DATETIME
);

-- One row per game per Division I-A team: a game between two such teams has two rows with the same
-- "Game Number", one from each side; a game against another opponent has one.
-- "Where" is where this row's team plays: "H", "A" or "N". "site" is Null at the home team's stadium.
-- "Opponent ID" is Null when the opponent is not a Division I-A team.
-- A kick-off whose minute ends in 9 is still to be announced.
-- "we"/"they" are this row's team's and its opponent's points, Null until the game is played.
-- "line" is this team's point spread (negative: favoured); "Favorite" a team name, "YY" even, "ZZ" none.
-- "Radio"/"Radio Away" are the satellite radio network codes of this team and its opponent.
CREATE TABLE "Schedule & Results" (
    "Game ID" INTEGER PRIMARY KEY,
    "Game Number" INTEGER NOT NULL,
    "Team ID" INTEGER NOT NULL,
    "Team" TEXT(100) NOT NULL COLLATE NOCASE,
    "Opponent ID" INTEGER,
    "Opponent" TEXT(100) NOT NULL COLLATE NOCASE,
    "Abbreviated Opponent" TEXT(50) COLLATE NOCASE,
    "Where" TEXT(1) COLLATE NOCASE,
    "site" TEXT(255) COLLATE NOCASE,
    "Date & Time (UTC)" DATETIME NOT NULL,
    "Date & Time (ET)" DATETIME NOT NULL,
    "Week ID" SHORT,
    "Conference Game" YESNO,
    "Postseason" YESNO,
    "Bowl ID" SHORT,
    "Homecoming" YESNO,
    "Night Game" YESNO,
    "Description" TEXT(255) COLLATE NOCASE,
    "we" SHORT,
    "they" SHORT,
    "ot" SHORT,
    "TV" TEXT(20) COLLATE NOCASE,
    "ESPN GP TV" TEXT(20) COLLATE NOCASE,
    "ESPN GamePlan Channel" TEXT(20) COLLATE NOCASE,
    "Radio" TEXT(5) COLLATE NOCASE,
    "Radio Channel" TEXT(10) COLLATE NOCASE,
    "Radio Away" TEXT(5) COLLATE NOCASE,
    "Radio Away Channel" TEXT(10) COLLATE NOCASE,
    "Favorite" TEXT(100) COLLATE NOCASE,
    "line" SINGLE,
    "OverUnder" SINGLE,
    -- Rich text; under one of the two rows of a game.
    "Box Score" MEMO TEXT COLLATE NOCASE
);
CREATE INDEX "Schedule & Results by Team" ON "Schedule & Results" ("Team", "Date & Time (UTC)");
CREATE INDEX "Schedule & Results by Team ID" ON "Schedule & Results" ("Team ID", "Date & Time (UTC)");
CREATE INDEX "Schedule & Results by Time" ON "Schedule & Results" ("Date & Time (UTC)");
CREATE INDEX "Schedule & Results by ET" ON "Schedule & Results" ("Date & Time (ET)");

-- Season records and statistics per team; the next-game fields are rewritten by the team list.
-- "Team" is the team's "Varsitex Full Name"; "CID" its division id, which the records' id ranges select
-- (10-200 all, a conference and its divisions, one division). Percentages are fractions.
-- "OT" is overall ties (the schedules' "ot" counts overtimes). "Conference ID" is the next opponent's
-- division id (0 when none), copied from the schedule query.
CREATE TABLE "Records" (
    "ID" INTEGER PRIMARY KEY,
    "Team" TEXT(100) NOT NULL UNIQUE COLLATE NOCASE,
    "CID" SHORT,
    "cw" SHORT, "cl" SHORT, "ct" SHORT, "C%" SINGLE,
    "OW" SHORT, "OL" SHORT, "OT" SHORT, "O%" SINGLE,
    "CG" SHORT, "OG" SHORT,
    "CPF" INTEGER, "CPA" INTEGER, "CYF" INTEGER, "CYA" INTEGER,
    "OPF" INTEGER, "OPA" INTEGER, "OYF" INTEGER, "OYA" INTEGER,
    "CPF/G" SINGLE, "CPA/G" SINGLE, "CYF/G" SINGLE, "CYA/G" SINGLE,
    "OPF/G" SINGLE, "OPA/G" SINGLE, "OYF/G" SINGLE, "OYA/G" SINGLE,
    "Rating" SINGLE,
    "Date & Time (UTC)" DATETIME,
    "Date & Time (ET)" DATETIME,
    "Opponent" TEXT(100) COLLATE NOCASE,
    "Opponent ID" INTEGER,
    "Where" TEXT(1) COLLATE NOCASE,
    "site" TEXT(255) COLLATE NOCASE,
    "Homecoming" YESNO,
    "Conference ID" SHORT
);

-- National team statistics of the season (all games played so far). Each has the team's "ID", its
-- national "Rank" and games "G".
CREATE TABLE "NCAA:  TOTAL OFFENSE" (
    "ID" INTEGER PRIMARY KEY, "Rank" SHORT, "G" SHORT,
    "Plays" SHORT, "Yards" INTEGER, "Yds/Play" SINGLE, "TDs" SHORT, "YPG" SINGLE
);
CREATE TABLE "NCAA:  TOTAL DEFENSE" (
    "ID" INTEGER PRIMARY KEY, "Rank" SHORT, "G" SHORT,
    "Plays" SHORT, "Yards" INTEGER, "Yds/Play" SINGLE, "TDs" SHORT, "YPG" SINGLE
);
CREATE TABLE "NCAA:  RUSHING OFFENSE" (
    "ID" INTEGER PRIMARY KEY, "Rank" SHORT, "G" SHORT,
    "Att" SHORT, "Yards" INTEGER, "Avg" SINGLE, "TDs" SHORT, "YPG" SINGLE
);
CREATE TABLE "NCAA:  RUSHING DEFENSE" (
    "ID" INTEGER PRIMARY KEY, "Rank" SHORT, "G" SHORT,
    "Att" SHORT, "Yards" INTEGER, "Avg" SINGLE, "TDs" SHORT, "YPG" SINGLE
);
CREATE TABLE "NCAA:  PASSING OFFENSE" (
    "ID" INTEGER PRIMARY KEY, "Rank" SHORT, "G" SHORT,
    "Att" SHORT, "Comp" SHORT, "Int" SHORT, "Yards" INTEGER, "Yds/Att" SINGLE, "TDs" SHORT, "YPG" SINGLE
);
CREATE TABLE "NCAA:  PASSING DEFENSE" (
    "ID" INTEGER PRIMARY KEY, "Rank" SHORT, "G" SHORT,
    "Att" SHORT, "Comp" SHORT, "Int" SHORT, "Yards" INTEGER, "Yds/Att" SINGLE, "TDs" SHORT, "YPG" SINGLE
);
CREATE TABLE "NCAA:  PASS EFFICIENCY DEFENSE" (
    "ID" INTEGER PRIMARY KEY, "Rank" SHORT, "G" SHORT,
    "Att" SHORT, "Comp" SHORT, "Int" SHORT, "Yards" INTEGER, "TDs" SHORT, "Rating" SINGLE
);
CREATE TABLE "NCAA:  SCORING OFFENSE" (
    "ID" INTEGER PRIMARY KEY, "Rank" SHORT, "G" SHORT,
    "TDs" SHORT, "PAT" SHORT, "2PT" SHORT, "FG" SHORT, "Safety" SHORT, "Points" SHORT, "Avg" SINGLE
);
CREATE TABLE "NCAA:  SCORING DEFENSE" (
    "ID" INTEGER PRIMARY KEY, "Rank" SHORT, "G" SHORT,
    "Points" SHORT, "Avg" SINGLE
);
CREATE TABLE "NCAA:  TURNOVER MARGIN" (
    "ID" INTEGER PRIMARY KEY, "Rank" SHORT, "G" SHORT,
    "Fum Gained" SHORT, "Int Gained" SHORT, "Total Gained" SHORT,
    "Fum Lost" SHORT, "Int Lost" SHORT, "Total Lost" SHORT, "Margin" SHORT, "Avg" SINGLE
);
CREATE TABLE "NCAA:  NET PUNTING" (
    "ID" INTEGER PRIMARY KEY, "Rank" SHORT, "G" SHORT,
    "Punts" SHORT, "Yards" INTEGER, "Ret Yds" SHORT, "Net Avg" SINGLE
);
CREATE TABLE "NCAA:  PUNT RETURNS" (
    "ID" INTEGER PRIMARY KEY, "Rank" SHORT, "G" SHORT,
    "Ret" SHORT, "Yards" SHORT, "TDs" SHORT, "Avg" SINGLE
);
CREATE TABLE "NCAA:  KICKOFF RETURNS" (
    "ID" INTEGER PRIMARY KEY, "Rank" SHORT, "G" SHORT,
    "Ret" SHORT, "Yards" SHORT, "TDs" SHORT, "Avg" SINGLE
);

-- Individual national leaders. "Table ID" is the row of "Player Statistics Tables & Queries" that
-- names the table; "ID" the player's team. "cl" is the class as printed ("Sr", "JR", ...).
CREATE TABLE "NCAA:  INDIVIDUAL RUSHING" (
    "Rank" SHORT, "First" TEXT(50) COLLATE NOCASE, "Last" TEXT(50) COLLATE NOCASE,
    "pos" TEXT(5) COLLATE NOCASE, "cl" TEXT(5) COLLATE NOCASE, "GM" SHORT, "ID" INTEGER, "Table ID" INTEGER,
    "Att" SHORT, "Yards" SHORT, "Avg" CURRENCY, "TD" SHORT, "YDSPG" CURRENCY
);
CREATE TABLE "NCAA:  INDIVIDUAL PASSING EFFICIENCY" (
    "Rank" SHORT, "First" TEXT(50) COLLATE NOCASE, "Last" TEXT(50) COLLATE NOCASE,
    "pos" TEXT(5) COLLATE NOCASE, "cl" TEXT(5) COLLATE NOCASE, "GM" SHORT, "ID" INTEGER, "Table ID" INTEGER,
    "Att" SHORT, "Cmp" SHORT, "Pct" SINGLE, "Int" SHORT, "Yards" SHORT, "TD" SHORT, "RATING POINTS" CURRENCY
);
CREATE TABLE "NCAA:  INDIVIDUAL RECEIVING" (
    "Rank" SHORT, "First" TEXT(50) COLLATE NOCASE, "Last" TEXT(50) COLLATE NOCASE,
    "pos" TEXT(5) COLLATE NOCASE, "cl" TEXT(5) COLLATE NOCASE, "GM" SHORT, "ID" INTEGER, "Table ID" INTEGER,
    "Rec" SHORT, "Yards" SHORT, "TD" SHORT, "YDSPG" CURRENCY
);
CREATE TABLE "NCAA:  INDIVIDUAL SCORING" (
    "Rank" SHORT, "First" TEXT(50) COLLATE NOCASE, "Last" TEXT(50) COLLATE NOCASE,
    "pos" TEXT(5) COLLATE NOCASE, "cl" TEXT(5) COLLATE NOCASE, "GM" SHORT, "ID" INTEGER, "Table ID" INTEGER,
    "TD" SHORT, "XPT" SHORT, "FG" SHORT, "Pts" SHORT, "PTSPG" CURRENCY
);
CREATE TABLE "NCAA:  INDIVIDUAL TOTAL OFFENSE" (
    "Rank" SHORT, "First" TEXT(50) COLLATE NOCASE, "Last" TEXT(50) COLLATE NOCASE,
    "pos" TEXT(5) COLLATE NOCASE, "cl" TEXT(5) COLLATE NOCASE, "GM" SHORT, "ID" INTEGER, "Table ID" INTEGER,
    "Plays" SHORT, "Yards" SHORT, "YDSPG" CURRENCY
);
CREATE TABLE "NCAA:  INDIVIDUAL INTERCEPTIONS" (
    "Rank" SHORT, "First" TEXT(50) COLLATE NOCASE, "Last" TEXT(50) COLLATE NOCASE,
    "pos" TEXT(5) COLLATE NOCASE, "cl" TEXT(5) COLLATE NOCASE, "GM" SHORT, "ID" INTEGER, "Table ID" INTEGER,
    "Int" SHORT, "Yards" SHORT, "TD" SHORT, "INTPG" SINGLE
);

-- The ranked-player tables the Roster and Statistics tabs walk, in stored order.
CREATE TABLE "Player Statistics Tables & Queries" (
    "ID" INTEGER PRIMARY KEY,
    "Table Name" TEXT(100) COLLATE NOCASE,
    "Value Field Name" TEXT(50) COLLATE NOCASE,
    "Category Label" TEXT(100) COLLATE NOCASE,
    "Category Suffix" TEXT(50) COLLATE NOCASE
);

-- Stored order is list order; each query takes "ID" and gives the value field and "Rank".
CREATE TABLE "Rank Statistics Queries" (
    "ID" INTEGER PRIMARY KEY,
    "Query Name" TEXT(100) COLLATE NOCASE,
    "Offense" YESNO,
    "Category Label" TEXT(100) COLLATE NOCASE,
    "Value Field Name" TEXT(50) COLLATE NOCASE,
    "Category Suffix" TEXT(50) COLLATE NOCASE
);

-- Row i is statistic i of GET_COMPARATIVE_STATS_SIGN; each query takes "ID" (a team id) and gives
-- the team's value and its opponents' value (10000 or more: undefined).
CREATE TABLE "Other Statistics Queries" (
    "ID" INTEGER PRIMARY KEY,
    "Query Name" TEXT(100) COLLATE NOCASE,
    "Category Label" TEXT(100) COLLATE NOCASE,
    "Category Label Short" TEXT(50) COLLATE NOCASE,
    "Sign If Pos" TEXT(5) COLLATE NOCASE,
    "Sign If Neg" TEXT(5) COLLATE NOCASE
);

-- The individual Stat Monster's categories. The descriptor query returns "ID", then the caption and
-- width (twips as text; ".0" hides the column before 2000) of each statistic column, then "Columns"
-- and "Minimum". "Query Name" names the leaders query, in the weekly and the historic datafile alike;
-- the declared types of its statistic fields give their number formats.
CREATE TABLE "Individual Statistics Categories" (
    "ID" INTEGER PRIMARY KEY,
    "Category Label" TEXT(100) COLLATE NOCASE,
    "Query Name" TEXT(100) COLLATE NOCASE,
    "Caption 1" TEXT(20) COLLATE NOCASE, "Width 1" TEXT(10) COLLATE NOCASE,
    "Caption 2" TEXT(20) COLLATE NOCASE, "Width 2" TEXT(10) COLLATE NOCASE,
    "Caption 3" TEXT(20) COLLATE NOCASE, "Width 3" TEXT(10) COLLATE NOCASE,
    "Caption 4" TEXT(20) COLLATE NOCASE, "Width 4" TEXT(10) COLLATE NOCASE,
    "Caption 5" TEXT(20) COLLATE NOCASE, "Width 5" TEXT(10) COLLATE NOCASE,
    "Caption 6" TEXT(20) COLLATE NOCASE, "Width 6" TEXT(10) COLLATE NOCASE,
    "Caption 7" TEXT(20) COLLATE NOCASE, "Width 7" TEXT(10) COLLATE NOCASE,
    "Columns" SHORT,
    "Minimum" TEXT(100) COLLATE NOCASE
);

-- Each team's returning leaders of last season, by statistic.
CREATE TABLE "Returning Stats Leaders" (
    "ID" INTEGER NOT NULL,
    "Stat ID" SHORT NOT NULL,
    "Statistic Name" TEXT(50) COLLATE NOCASE,
    "Player First" TEXT(50) COLLATE NOCASE,
    "Player Last" TEXT(50) COLLATE NOCASE,
    "Value" SINGLE,
    PRIMARY KEY ("ID", "Stat ID")
);

-- Roster unknown marks: "#" 255, "Height" 0.01 (feet + inches/100), "Weight" 1, "class" Null,
-- "ZZ" in text fields. "class" 0 Freshman .. 7 Senior (7th-Yr).
CREATE TABLE "Roster" (
    "ID" INTEGER NOT NULL,
    "#" SHORT,
    "First" TEXT(50) COLLATE NOCASE,
    "Last" TEXT(50) COLLATE NOCASE,
    "position" TEXT(10) COLLATE NOCASE,
    "Height" SINGLE,
    "Weight" SHORT,
    "class" SHORT,
    "City" TEXT(100) COLLATE NOCASE,
    "State" TEXT(2) COLLATE NOCASE,
    "Previous School" TEXT(100) COLLATE NOCASE
);
CREATE INDEX "Roster by Team" ON "Roster" ("ID");

-- ---------------------------------------------------------------------------------------------
-- Polls and rankings

-- The poll table behind the current-polls query: one row per team, poll
-- and week, with a key of its own so that the window's edits go back to their rows.
-- Weekly polls of the current season: "AP", "USA Today", "Harris" and the program's own "TOLVAR";
-- week 0 is the preseason. The game columns are rewritten by the current-polls window; "Date (ET)" of
-- 1/1/1980 marks a team without an id, Null a team whose season is over. "Change" is negative for a rise.
CREATE TABLE "Polls" (
    "Poll Row ID" INTEGER PRIMARY KEY,
    "Poll" TEXT(20) NOT NULL COLLATE NOCASE,
    "Week" SHORT NOT NULL,
    "Date" DATETIME,
    "Place" SHORT,
    "School" TEXT(100) COLLATE NOCASE,
    "ID" INTEGER,
    "1st Place Votes" SHORT,
    "Points" INTEGER,
    "Previous Week" SHORT,
    "Change" SHORT,
    "OW" SHORT,
    "OL" SHORT,
    "O%" SINGLE,
    "Date (ET)" DATETIME,
    "Date (UTC)" DATETIME,
    "Opponent" TEXT(100) COLLATE NOCASE,
    "Where" TEXT(1) COLLATE NOCASE,
    "site" TEXT(255) COLLATE NOCASE,
    "Homecoming" YESNO,
    "we" SHORT,
    "they" SHORT
);
CREATE INDEX "Polls by Week" ON "Polls" ("Poll", "Week", "Place");

-- Final (and, from the first weekly year, weekly) polls of earlier seasons: "AP", "UPI", "USA Today",
-- "TOLVAR", "Harris". The current season's final polls are added after the bowls.
CREATE TABLE "Historic Polls" (
    "year" SHORT NOT NULL,
    "Poll" TEXT(20) NOT NULL COLLATE NOCASE,
    "Week" SHORT NOT NULL,
    "Final" YESNO,
    "Ranking" SHORT,
    "Team" TEXT(100) COLLATE NOCASE,
    "ID" INTEGER,
    "First Place Votes" SHORT,
    "Points" INTEGER
);
CREATE INDEX "Historic Polls by Year" ON "Historic Polls" ("year", "Poll", "Week");
CREATE INDEX "Historic Polls by Team" ON "Historic Polls" ("Team");

CREATE TABLE "Historic Poll Weeks" (
    "year" SHORT NOT NULL,
    "Poll" TEXT(20) NOT NULL COLLATE NOCASE,
    "Week" SHORT NOT NULL,
    "Date" DATETIME,
    "Preseason" YESNO,
    "Final" YESNO,
    PRIMARY KEY ("year", "Poll", "Week")
);

-- "Type" is the voter's kind ("Writer", "Coach", "Panelist"); for coaches "ID" is the coach's team.
CREATE TABLE "Poll Voters" (
    "Poll" TEXT(20) NOT NULL COLLATE NOCASE,
    "year" SHORT NOT NULL,
    "First Name" TEXT(50) COLLATE NOCASE,
    "Last Name" TEXT(50) COLLATE NOCASE,
    "Organization" TEXT(100) COLLATE NOCASE,
    "Type" TEXT(20) COLLATE NOCASE,
    "City" TEXT(100) COLLATE NOCASE,
    "State" TEXT(2) COLLATE NOCASE,
    "ID" INTEGER
);

CREATE TABLE "BCS Weeks" (
    "Week" SHORT PRIMARY KEY,
    "Date" DATETIME
);

-- The current season's standings, one row per ranked team per week.
CREATE TABLE "BCS Standings" (
    "Week" SHORT NOT NULL,
    "Rank" SHORT NOT NULL,
    "Team" TEXT(100) COLLATE NOCASE,
    "ID" INTEGER,
    "Harris" SHORT, "Harris Points" INTEGER, "Harris %" SINGLE,
    "USA Today" SHORT, "USA Today Points" INTEGER, "USA Today %" SINGLE,
    "Fenwick & Ramsdell" SHORT, "Norman Quillby" SHORT, "Dale Prentiss" SHORT,
    "Lowell Treadway" SHORT, "Glen Morrow" SHORT, "Curtis Elwood" SHORT,
    "Computer %" SINGLE,
    "Average" SINGLE,
    PRIMARY KEY ("Week", "Rank", "Team")
);

-- Final standings 1998 to 2006; each season fills the columns of its own layout.
CREATE TABLE "Historic BCS Rankings" (
    "year" SHORT NOT NULL,
    "Rank" SHORT,
    "Team" TEXT(100) COLLATE NOCASE,
    "ID" INTEGER,
    "AP" SHORT, "AP Points" INTEGER, "AP %" SINGLE,
    "USA Today / ESPN" SHORT, "USA Today / ESPN Points" INTEGER, "USA Today / ESPN %" SINGLE,
    "Harris" SHORT, "Harris Points" INTEGER, "Harris %" SINGLE,
    "Poll Average" SINGLE,
    "Fenwick & Ramsdell" SHORT, "New York Times" SHORT, "Glen Morrow" SHORT, "Norman Quillby" SHORT,
    "Ketter Index" SHORT, "Lowell Treadway" SHORT, "Hollins" SHORT, "Simon Ashgrove" SHORT,
    "Dale Prentiss" SHORT, "Curtis Elwood" SHORT,
    "Computer Average" SINGLE,
    "Schedule Strength" SHORT,
    "Schedule Q-Rank" SINGLE,
    "losses" SHORT,
    "Subtotal" SINGLE,
    "Quality Win Points" SINGLE,
    "ABSQW" SINGLE,
    "total" SINGLE
);

-- Computer rating systems; one must be "Tolvar". "Decimals" is how a rating is shown.
CREATE TABLE "Rating Systems" (
    "ID" INTEGER PRIMARY KEY,
    "Name" TEXT(50) NOT NULL UNIQUE COLLATE NOCASE,
    "Decimals" SHORT,
    "Details" MEMO TEXT COLLATE NOCASE
);

CREATE TABLE "Historic Ratings" (
    "year" SHORT NOT NULL,
    "System" TEXT(50) NOT NULL COLLATE NOCASE,
    "Rank" SHORT,
    "Team" TEXT(100) COLLATE NOCASE,
    "ID" INTEGER,
    "OW" SHORT, "OL" SHORT, "OT" SHORT, "OPctg" SINGLE,
    "Rating" DOUBLE
);
CREATE INDEX "Historic Ratings by Year" ON "Historic Ratings" ("year", "System");

-- ---------------------------------------------------------------------------------------------
-- History (the weekly windows read it from here; game-by-game results are in the historic datafile)

-- One row per team per season. "Conference ID" is the conference the team played in that season
-- (120 independent; 210/220/230 the defunct ones); "Conference Division" its division letter.
-- "Team" is the school's name as it is spelled today.
CREATE TABLE "Historic Standings" (
    "year" SHORT NOT NULL,
    "ID" INTEGER,
    "Team" TEXT(100) NOT NULL COLLATE NOCASE,
    "Conference ID" SHORT,
    "Conference Division" TEXT(1) COLLATE NOCASE,
    "Eligible" YESNO,
    "Conference Championship Game Winner" YESNO,
    "Conference Championship Game Runner-Up" YESNO,
    "cw" SHORT, "cl" SHORT, "CT" SHORT, "C%" SINGLE,
    "OW" SHORT, "OL" SHORT, "ot" SHORT, "O%" SINGLE,
    "PF" INTEGER, "PA" INTEGER,
    PRIMARY KEY ("year", "Team")
);
CREATE INDEX "Historic Standings by Team" ON "Historic Standings" ("Team", "year");
CREATE INDEX "Historic Standings by Conference" ON "Historic Standings" ("year", "Conference ID");

-- Conference champions per season; co-champions are several rows of one season.
CREATE TABLE "Historic Conference Champions" (
    "year" SHORT NOT NULL,
    "Conference ID" SHORT NOT NULL,
    "ID" INTEGER,
    "Team" TEXT(100) COLLATE NOCASE,
    "cw" SHORT, "cl" SHORT, "CT" SHORT, "C%" SINGLE,
    "Shared" YESNO,
    "Championship Game Winner" YESNO,
    "Division" TEXT(1) COLLATE NOCASE
);

-- All-time records through the previous season; they equal the sums of the historic results.
CREATE TABLE "All-Time Records" (
    "ID" INTEGER PRIMARY KEY,
    "Years" SHORT,
    "Games" SHORT,
    "All-Time Wins" SHORT,
    "All-Time Losses" SHORT,
    "All-Time Ties" SHORT,
    "pctg" SINGLE
);

-- National champions per season. "Method" letters name the selectors; "School 2" "ZZ" when one.
CREATE TABLE "National Champions" (
    "year" SHORT PRIMARY KEY,
    "School 1" TEXT(100) COLLATE NOCASE, "Method 1" TEXT(20) COLLATE NOCASE,
    "W1" SHORT, "L1" SHORT, "T1" SHORT, "Percentage1" SINGLE, "ID1" INTEGER,
    "School 2" TEXT(100) COLLATE NOCASE, "Method 2" TEXT(20) COLLATE NOCASE,
    "W2" SHORT, "L2" SHORT, "T2" SHORT, "Percentage2" SINGLE, "ID2" INTEGER
);

-- Bowls: current (Active) and defunct (id 100 and above). The next game's fields describe the coming
-- game of a current bowl ("TBA" participants until they are known).
CREATE TABLE "Bowls" (
    "ID" INTEGER PRIMARY KEY,
    "Active" YESNO,
    "Calendar Order" SHORT,
    "Short Name" TEXT(50) COLLATE NOCASE,
    "Medium Name" TEXT(100) COLLATE NOCASE,
    "Full Name" TEXT(255) COLLATE NOCASE,
    "Former Name(s)" TEXT(255) COLLATE NOCASE,
    "Long Full Name" YESNO,
    "Location" TEXT(100) COLLATE NOCASE,
    "Years" TEXT(50) COLLATE NOCASE,
    "Icon ID" SHORT,
    "url" TEXT(255) COLLATE NOCASE,
    "Stadium" TEXT(255) COLLATE NOCASE,
    "Capacity" INTEGER,
    "Surface SubType" TEXT(100) COLLATE NOCASE,
    "Next Date/Time (UTC)" DATETIME,
    "Next Date/Time (ET)" DATETIME,
    "Participant 1" TEXT(100) COLLATE NOCASE,
    "Participant 2" TEXT(100) COLLATE NOCASE,
    "Long Participants" YESNO,
    "Team 1" TEXT(100) COLLATE NOCASE,
    "Team 2" TEXT(100) COLLATE NOCASE,
    "Long Teams" YESNO,
    "Payout" CURRENCY,
    "TV" TEXT(20) COLLATE NOCASE,
    "Radio 1" TEXT(5) COLLATE NOCASE,
    "Radio 1 Channel" TEXT(10) COLLATE NOCASE,
    "Radio 2" TEXT(5) COLLATE NOCASE,
    "Radio 2 Channel" TEXT(10) COLLATE NOCASE,
    "Conf ID 1" SHORT, "Conf ID 1 Place" TEXT(20) COLLATE NOCASE,
    "Conf ID 2" SHORT, "Conf ID 2 Place" TEXT(20) COLLATE NOCASE,
    "Contact First" TEXT(50) COLLATE NOCASE,
    "Contact Last" TEXT(50) COLLATE NOCASE,
    "Contact Title" TEXT(100) COLLATE NOCASE,
    "Contact Phone" TEXT(20) COLLATE NOCASE,
    "Contact Facsimile" TEXT(20) COLLATE NOCASE,
    "Contact E-Mail" TEXT(100) COLLATE NOCASE,
    "Address 1" TEXT(255) COLLATE NOCASE,
    "Address 2" TEXT(255) COLLATE NOCASE,
    "City" TEXT(100) COLLATE NOCASE,
    "State" TEXT(2) COLLATE NOCASE,
    "ZIP Code" TEXT(10) COLLATE NOCASE
);

-- Every bowl game played, winner first. "Historic Name" is the bowl's name in that season;
-- "Notes" "Z" is none.
CREATE TABLE "Bowl Games" (
    "Bowl ID" INTEGER NOT NULL,
    "year" SHORT NOT NULL,
    "Date" DATETIME,
    "Historic Name" TEXT(255) COLLATE NOCASE,
    "winner" TEXT(100) COLLATE NOCASE,
    "Winner Score" SHORT,
    "WinnerID" INTEGER,
    "loser" TEXT(100) COLLATE NOCASE,
    "Loser Score" SHORT,
    "LoserID" INTEGER,
    "Attendance" INTEGER,
    "Record Attendance" YESNO,
    "TV Share" SINGLE,
    "Notes" TEXT(255) COLLATE NOCASE,
    "MVP(s) 1" TEXT(100) COLLATE NOCASE,
    "MVP(s) 2" TEXT(100) COLLATE NOCASE,
    "MVP(s) Team 1" TEXT(100) COLLATE NOCASE,
    "MVP(s) Team 2" TEXT(100) COLLATE NOCASE,
    PRIMARY KEY ("Bowl ID", "year")
);

-- Awards; "Award" is the key ("D Arvelle" for the award with an apostrophe).
CREATE TABLE "Historic Awards Info" (
    "ID" INTEGER PRIMARY KEY,
    "Award" TEXT(50) NOT NULL UNIQUE COLLATE NOCASE,
    "Medium Name" TEXT(100) COLLATE NOCASE,
    "Full Name" TEXT(255) COLLATE NOCASE,
    "Recipient" TEXT(100) COLLATE NOCASE,
    "Namesake" TEXT(100) COLLATE NOCASE,
    "Namesake Description" MEMO TEXT COLLATE NOCASE,
    "Presenter" TEXT(255) COLLATE NOCASE,
    "First Awarded" SHORT,
    "url" TEXT(255) COLLATE NOCASE,
    "Contact First" TEXT(50) COLLATE NOCASE,
    "Contact Last" TEXT(50) COLLATE NOCASE,
    "Contact Title" TEXT(100) COLLATE NOCASE,
    "Contact Phone" TEXT(20) COLLATE NOCASE,
    "Contact Facsimile" TEXT(20) COLLATE NOCASE,
    "Contact E-Mail" TEXT(100) COLLATE NOCASE,
    "Address 1" TEXT(255) COLLATE NOCASE,
    "Address 2" TEXT(255) COLLATE NOCASE,
    "City" TEXT(100) COLLATE NOCASE,
    "State" TEXT(2) COLLATE NOCASE,
    "ZIP Code" TEXT(10) COLLATE NOCASE,
    -- Sort key that puts the major awards first in season reviews.
    "Big 5" SHORT
);

-- One row per winner; co-winners ("Tie") are rows of one year. Schools 2-7 for a shared team award.
-- "class" 1..4 (Fr. to Sr.).
CREATE TABLE "Historic Awards" (
    "AwardID" INTEGER NOT NULL,
    "year" SHORT NOT NULL,
    "First" TEXT(50) COLLATE NOCASE,
    "Last" TEXT(50) COLLATE NOCASE,
    "Nickname" TEXT(50) COLLATE NOCASE,
    "Tie" YESNO,
    "School" TEXT(100) COLLATE NOCASE,
    "School 2" TEXT(100) COLLATE NOCASE, "School 3" TEXT(100) COLLATE NOCASE,
    "School 4" TEXT(100) COLLATE NOCASE, "School 5" TEXT(100) COLLATE NOCASE,
    "School 6" TEXT(100) COLLATE NOCASE, "School 7" TEXT(100) COLLATE NOCASE,
    "position" TEXT(20) COLLATE NOCASE,
    "class" SHORT,
    "Win Factor" SINGLE,
    "teamid" INTEGER,
    "TeamID2" INTEGER, "TeamID3" INTEGER, "TeamID4" INTEGER, "TeamID5" INTEGER, "TeamID6" INTEGER,
    "TeamID7" INTEGER
);

-- The top-10 finishers of the top player award's vote each year.
CREATE TABLE "Talbrook Voting" (
    "year" SHORT NOT NULL,
    "Rank" SHORT NOT NULL,
    "First" TEXT(50) COLLATE NOCASE,
    "Last" TEXT(50) COLLATE NOCASE,
    "School" TEXT(100) COLLATE NOCASE,
    "ID" INTEGER,
    "position" TEXT(20) COLLATE NOCASE,
    "class" SHORT,
    "Points" SHORT,
    "1st" SHORT, "2nd" SHORT, "3rd" SHORT
);

-- Current coaches of every school in one table, head coaches and assistants alike: the head coach
-- directory, a school's staff and its coordinators all read it.
-- Current coaches. "Type" 0 head coach, 1 offensive coordinator, 2 defensive coordinator, 3 other
-- assistant; a team's rows in staff order (co-coordinators are two rows of one type).
CREATE TABLE "Coaches" (
    "Coach ID" INTEGER PRIMARY KEY,
    "ID" INTEGER NOT NULL,
    "Type" SHORT NOT NULL,
    "First Name" TEXT(50) COLLATE NOCASE,
    "Last Name" TEXT(50) COLLATE NOCASE,
    "DOB" DATETIME,
    "Interim" YESNO,
    "Position 1" TEXT(100) COLLATE NOCASE,
    "Position 2" TEXT(100) COLLATE NOCASE,
    "Position 3" TEXT(100) COLLATE NOCASE,
    "Alma Mater" TEXT(100) COLLATE NOCASE,
    "Alma Mater ID" INTEGER,
    -- Null: no degree.
    "Grad Year" SHORT,
    "Telephone" TEXT(20) COLLATE NOCASE,
    "FAX" TEXT(20) COLLATE NOCASE,
    "IsCoordinator" YESNO,
    "Team Coach Seasons" SHORT,
    "Team Coach Wins" SHORT, "Team Coach Losses" SHORT, "Team Coach Ties" SHORT,
    "Overall Coach Seasons" SHORT,
    "Overall Coach Wins" SHORT, "Overall Coach Losses" SHORT, "Overall Coach Ties" SHORT
);
CREATE INDEX "Coaches by Team" ON "Coaches" ("ID", "Type");

-- Other Division I-A schools a head coach led as head coach.
CREATE TABLE "Coaching Tenures" (
    "First Name" TEXT(50) COLLATE NOCASE,
    "Last Name" TEXT(50) COLLATE NOCASE,
    "Team" TEXT(100) COLLATE NOCASE,
    "First Year" SHORT,
    "Last Year" SHORT
);

-- Head coaches of every season. "Notes": "co-coach", or "first nn games"/"final nn games" (the game
-- count in characters 7-8) in a season with two coaches. "First" may be a marker such as "[No Coach]".
CREATE TABLE "Historic Coaches" (
    "ID" INTEGER NOT NULL,
    "year" SHORT NOT NULL,
    "First" TEXT(50) COLLATE NOCASE,
    "Middle/Nickname" TEXT(50) COLLATE NOCASE,
    "Last" TEXT(50) COLLATE NOCASE,
    "w" SHORT, "l" SHORT, "t" SHORT,
    "Percentage" SINGLE,
    "Notes" TEXT(100) COLLATE NOCASE
);
CREATE INDEX "Historic Coaches by Team" ON "Historic Coaches" ("ID", "year");

CREATE TABLE "College Football Hall of Fame" (
    "CFHOF ID" INTEGER PRIMARY KEY,
    "First Name (Formal)" TEXT(50) COLLATE NOCASE,
    "First Name (Familiar)" TEXT(50) COLLATE NOCASE,
    "Middle Name" TEXT(50) COLLATE NOCASE,
    "Last Name" TEXT(50) COLLATE NOCASE,
    "suffix" TEXT(20) COLLATE NOCASE,
    -- Several nicknames separated by "/"; "ZZ" none.
    "Nickname" TEXT(100) COLLATE NOCASE,
    "Position 1" TEXT(20) COLLATE NOCASE,
    "Position 2" TEXT(20) COLLATE NOCASE,
    "#" SHORT,
    "School 1" TEXT(100) COLLATE NOCASE, "School 2" TEXT(100) COLLATE NOCASE,
    "School 3" TEXT(100) COLLATE NOCASE, "School 4" TEXT(100) COLLATE NOCASE,
    "School 5" TEXT(100) COLLATE NOCASE, "School 6" TEXT(100) COLLATE NOCASE,
    "School 7" TEXT(100) COLLATE NOCASE, "School 8" TEXT(100) COLLATE NOCASE,
    "Year Start" SHORT,
    "Year End" SHORT,
    "Years Off" TEXT(50) COLLATE NOCASE,
    "Year Inducted" SHORT,
    "ID1" INTEGER, "ID2" INTEGER, "ID3" INTEGER, "ID4" INTEGER,
    "ID5" INTEGER, "ID6" INTEGER, "ID7" INTEGER, "ID8" INTEGER
);

CREATE TABLE "Pro Football Hall of Fame" (
    "Member ID" INTEGER PRIMARY KEY,
    "First Name" TEXT(50) COLLATE NOCASE,
    "Last Name" TEXT(50) COLLATE NOCASE,
    "Team 1" TEXT(100) COLLATE NOCASE, "Tenure 1" TEXT(20) COLLATE NOCASE,
    "Team 2" TEXT(100) COLLATE NOCASE, "Tenure 2" TEXT(20) COLLATE NOCASE,
    "Team 3" TEXT(100) COLLATE NOCASE, "Tenure 3" TEXT(20) COLLATE NOCASE,
    "Team 4" TEXT(100) COLLATE NOCASE, "Tenure 4" TEXT(20) COLLATE NOCASE,
    "Team 5" TEXT(100) COLLATE NOCASE, "Tenure 5" TEXT(20) COLLATE NOCASE,
    "Nickname" TEXT(100) COLLATE NOCASE,
    "Positions" TEXT(50) COLLATE NOCASE,
    "School 1" TEXT(100) COLLATE NOCASE, "School 2" TEXT(100) COLLATE NOCASE, "School 3" TEXT(100) COLLATE NOCASE,
    "Year Start" SHORT,
    "Year End" SHORT,
    "Year Inducted" SHORT,
    "ID1" INTEGER, "ID2" INTEGER
);

-- "ID" is Null for a school outside Division I-A. "O/D": 0 both, 1 offense, 2 defense, 255 not given.
-- "class" 1..4; hometown "City"/"State" "ZZ" when unknown.
CREATE TABLE "Consensus All-Americans" (
    "year" SHORT NOT NULL,
    "First" TEXT(50) COLLATE NOCASE,
    "middle" TEXT(50) COLLATE NOCASE,
    "Last" TEXT(50) COLLATE NOCASE,
    "position" TEXT(20) COLLATE NOCASE,
    "Team" TEXT(100) COLLATE NOCASE,
    "ID" INTEGER,
    "O/D" SHORT,
    "Tie" YESNO,
    "Height" SINGLE,
    "Weight" SHORT,
    "class" SHORT,
    "City" TEXT(100) COLLATE NOCASE,
    "State" TEXT(2) COLLATE NOCASE,
    "High School" TEXT(100) COLLATE NOCASE,
    "Unanimous" YESNO
);

CREATE TABLE "Academic All-Americans" (
    "year" SHORT NOT NULL,
    "First" TEXT(50) COLLATE NOCASE,
    "middle" TEXT(50) COLLATE NOCASE,
    "Last" TEXT(50) COLLATE NOCASE,
    "position" TEXT(20) COLLATE NOCASE,
    "Team" TEXT(100) COLLATE NOCASE,
    "ID" INTEGER,
    "Hall of Fame" YESNO,
    "Honorary" YESNO,
    "HOF Selection Year" SHORT
);

-- Probation cases; "Team" is the school name.
CREATE TABLE "Probation" (
    "ID" INTEGER PRIMARY KEY,
    "Team" TEXT(100) COLLATE NOCASE,
    "Start Date" DATETIME,
    "End Date" DATETIME,
    "Total Years" SHORT,
    "TV Years" SHORT,
    "Bowl Years" SHORT,
    "Financial Aid" YESNO,
    "Recruiting" YESNO,
    "Other Sports" TEXT(255) COLLATE NOCASE,
    "Facts" MEMO TEXT COLLATE NOCASE,
    "Violation" MEMO TEXT COLLATE NOCASE,
    "Penalty" MEMO TEXT COLLATE NOCASE
);

-- Officials' signals in combo order; "Icon ID" is the picture (1-47).
CREATE TABLE "Official Signals" (
    "ID" INTEGER PRIMARY KEY,
    "Description" TEXT(100) COLLATE NOCASE,
    "Icon ID" SHORT
);

-- Other fouls shown with the same signal picture.
CREATE TABLE "Official Signal Uses" (
    "Icon ID" SHORT NOT NULL,
    "Description" TEXT(100) COLLATE NOCASE
);

-- The weekly column, one issue per date (a date without time of day).
CREATE TABLE "Scoop" (
    "Date" DATETIME PRIMARY KEY,
    "LeftHeaderTitle" TEXT(100) COLLATE NOCASE,
    "LeftHeader" MEMO TEXT COLLATE NOCASE,
    "RightHeaderTitle" TEXT(100) COLLATE NOCASE,
    "RightHeader" MEMO TEXT COLLATE NOCASE,
    "Headline" TEXT(255) COLLATE NOCASE,
    "MainStory" MEMO TEXT COLLATE NOCASE,
    "Scores" MEMO TEXT COLLATE NOCASE,
    "Games" MEMO TEXT COLLATE NOCASE
);

-- Contracted games of the next ten seasons. "Date (ET)" Null when the date is not set; "Where" Null
-- is a home game.
CREATE TABLE "Future Schedules" (
    "Team" TEXT(100) NOT NULL COLLATE NOCASE,
    "year" SHORT NOT NULL,
    "Opponent" TEXT(100) NOT NULL COLLATE NOCASE,
    "Date (ET)" DATETIME,
    "Where" TEXT(1) COLLATE NOCASE,
    "site" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "Future Schedules by Team" ON "Future Schedules" ("Team", "year");

CREATE TABLE "Standard Open Dates" (
    "year" SHORT NOT NULL,
    "Date (ET)" DATETIME NOT NULL
);

-- Team statistic champions by season ("-" when none): one row per category and season.
CREATE TABLE "Historic Team Stats Categories" (
    "ID" INTEGER PRIMARY KEY,
    "Category" TEXT(100) NOT NULL UNIQUE COLLATE NOCASE
);

CREATE TABLE "Historic Team Stats Champions" (
    "Category" TEXT(100) NOT NULL COLLATE NOCASE,
    "year" SHORT NOT NULL,
    "Team" TEXT(100) COLLATE NOCASE,
    "teamid" INTEGER,
    "Average" SINGLE,
    "Note" YESNO,
    "Record" YESNO,
    "ID" SHORT,
    PRIMARY KEY ("Category", "year", "ID")
);

-- National averages of team statistics by season; "Display" offers the statistic in the picker.
CREATE TABLE "Historic Statistics Trends Info" (
    "ID" INTEGER PRIMARY KEY,
    "Display" YESNO,
    "Statistic" TEXT(100) COLLATE NOCASE,
    "Decimal Places" SHORT,
    "Type" TEXT(20) COLLATE NOCASE,
    "Record Year 1" SHORT,
    "Record Year 2" SHORT,
    "Record Value" SINGLE,
    "Notes" MEMO TEXT COLLATE NOCASE
);

CREATE TABLE "Historic Statistics Trends" (
    "ID" INTEGER NOT NULL,
    "year" SHORT NOT NULL,
    "Value" SINGLE,
    PRIMARY KEY ("ID", "year")
);
