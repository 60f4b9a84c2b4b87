#pragma once
// A datafile made hostile, for the tests and measurements of long texts: one row of every table, and every
// row of one team, given a long text in each of its text columns. The program's own tables (versions,
// keys, the datafile date) stay as start-up needs them, and so do the columns that name the kind of a web
// link, by which the program picks the links of its menus.

#include <QString>

namespace vtx::tools {

// False, with the engine's message, when the file cannot be opened or a table cannot be changed.
bool makeRowsHostile(const QString &datafilePath, int teamId, int length, QString *error = nullptr);

// Every text cell of every row made long: its own text with each blank turned to "_", run on with "W" to
// `length` characters (`firstRowLength` in each table's first row), so that equal texts stay equal and unique
// ones unique, and no word has a blank to wrap at. A table of more than `mostRows` rows (0: no limit) first
// keeps only its last `mostRows`, so that the file stays small. False, with the engine's message, on a failure.
bool makeEveryTextLong(const QString &datafilePath, int length, int firstRowLength, int mostRows,
                       QString *error = nullptr);

// Every text cell of every row made long in words: its own text, then a run of words in many scripts (accents,
// Greek, Cyrillic, CJK, Arabic, an emoji) with "&", "<b>bold</b>", tabs and line breaks among them, to `length`
// characters (`firstRowLength` in each table's first row, a quarter of `length` in every other row, as long as
// a name or caption, so that texts of neighbouring rows differ in length). Equal texts stay equal and unique
// ones unique; a text already longer is kept. The largest tables are cut as by makeEveryTextLong.
bool makeEveryTextWordy(const QString &datafilePath, int length, int firstRowLength, int mostRows,
                        QString *error = nullptr);

// The words makeEveryTextWordy runs a text on with, from their start.
QString wordyRun(int length);

// Every number cell that is no row's key set, row by row and column by column in turn, to 2^63 - 1, -2^63,
// 1e308, -1e308 or the text "NaN" (every sixth left as it was), and every date cell to the first moment of
// the year 1 or the last minute of 9999 (every third left). A change that would make two rows' keys equal
// is left out. False, with the engine's message, on a failure.
bool makeNumbersExtreme(const QString &datafilePath, QString *error = nullptr);

} // namespace vtx::tools
