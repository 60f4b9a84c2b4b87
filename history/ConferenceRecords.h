#pragma once
// Counting won-lost-tied records from game rows, for the records against conferences.

#include "frames/ListColumns.h"

#include <QString>

namespace vtx::platform::db {
class Recordset;
}

namespace vtx::history {

// Conference icons lie this far into the main window's toolbar pictures.
constexpr int kConferenceIconOffset = 18;

// The columns of a record against the conferences: the conference, its games, W, L, T and percentage and
// the last meeting's year, then the window's own result and last-meeting columns.
frames::Columns conferenceRecordColumns(const frames::ListColumn &result, const frames::ListColumn &lastMeeting);

struct Record {
    int w = 0, l = 0, t = 0;
    int games() const { return w + l + t; }
    // A game by its two scores: the first side's win, loss or tie.
    void count(int score, int opponentScore);
    Record &operator+=(const Record &other);
};

// (W + T / 2) / (W + L + T + 0.00001), 0 without games.
double winPercentage(int w, int l, int t);
// "#.000": ".667", "1.000", ".000".
QString formatPercentage(double pct);

// Counts every remaining row of "Team Score" against "Opponent Score".
Record countGames(platform::db::Recordset &rs);

// "W", "L" or "T" for the first side.
QString resultLetter(int score, int opponentScore);

// The text after a game at a bowl or other named post-season game: "   [Name]"; "" without one.
QString postseasonSuffix(const platform::db::Recordset &rs);

// The game's date as "dddd, mmmm d, yyyy"; "" without a date.
QString longGameDate(const platform::db::Recordset &rs);

// The season the tabulation runs through: the current one when the datafile key reads as a number
// other than 0, else the previous one.
QString coverageSeasonLabel(const QString &key);

} // namespace vtx::history
