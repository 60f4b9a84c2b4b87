#pragma once
// The BCS standings' column layouts: the formula changed over the seasons, so each season range has its
// own poll, computer-ranking, schedule, loss and quality-win columns, formats, first directions and
// column groups.

#include "frames/ListColumns.h"

#include <QString>
#include <vector>

namespace vtx::polls {

struct BcsColumn {
    frames::ListColumn column;
    QString field;    // the standings field the cell shows
    QString format;   // a number format; "" shows the value as stored
    QString nullText; // what a Null value shows
};

// A group label over the columns first..last (1-based list columns); an empty label has no line.
struct BcsGroup {
    QString label;
    int first = 0;
    int last = 0;
};

struct BcsLayout {
    std::vector<BcsColumn> columns;
    // Polls, computer rankings, schedule, quality wins, total or average, losses.
    std::vector<BcsGroup> groups;
};

// The layout of a key: a final season 1998 to 2006, any other key a week of this season.
// `qwCaption` and `qwFormat` are the quality-win column's caption and number format.
BcsLayout bcsLayout(int key, const QString &qwCaption, const QString &qwFormat);

// A key above 1997 is a final season.
inline bool isFinalSeasonKey(int key) { return key > 1997; }

} // namespace vtx::polls
