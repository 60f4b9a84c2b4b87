#pragma once
// The years a window's year picker offers, by the window's rule: the earliest year fixed or read from a
// datafile key; the latest year from the season years and the window's NEWYEARITERATE key, if it has one.
// Pure: the frame passes the season years and a reader of datafile keys, so the rule is tested alone.

#include <QString>
#include <functional>

namespace vtx::frames {

struct YearRange {
    int earliest = 0;
    int latest = 0;
    bool contains(int year) const { return year >= earliest && year <= latest; }
    // The nearest end for a year outside the range; a year inside comes back unchanged.
    int clamp(int year) const { return year < earliest ? earliest : (year > latest ? latest : year); }
    // "Year must be between <earliest> and <latest>, inclusive." and the hint after a blank line.
    QString outOfRangeMessage() const;
};

struct YearRangeRule {
    // What the latest year is when the iterate key reads as a number other than 0 / when it does not.
    enum class Latest {
        SeasonOrPrevious,            // season year / previous season
        PreviousPlusOneOrPrevious,   // previous season + 1 / previous season
        SeasonPlusOneOrSeason,       // season year + 1 / season year
        Season,                      // always the season year (no key)
    };
    Latest latest = Latest::SeasonOrPrevious;
    QString iterateKey;   // NEWYEARITERATE<window>; empty for a window with no key
    int earliest = 0;     // the fixed earliest year, also the fallback when earliestKey holds no year
    QString earliestKey;  // a datafile key holding the earliest year; empty when it is fixed
};

using DatafileKeyReader = std::function<QString(const QString &key)>;

// The range by the rule. A missing or non-numeric iterate key counts as 0. An earliest year that comes out
// later than the latest gives a one-year range at the latest year.
YearRange yearRange(const YearRangeRule &rule, int seasonYear, int previousSeasonYear,
                    const DatafileKeyReader &readKey);
// The same over the open weekly datafile and the program's season years; a key that cannot be read counts
// as missing.
YearRange yearRange(const YearRangeRule &rule);

} // namespace vtx::frames
