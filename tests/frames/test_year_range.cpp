// The year pickers' ranges: each window's rule over the season years and its datafile keys.
#include "frames/YearRange.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace vtx::frames;
using Latest = YearRangeRule::Latest;

namespace {

// Checks how a rule, two season years and a window's datafile keys become the earliest and latest
// year of a year picker. Table rows pair a rule with the keys a datafile would hold, and a lambda
// takes the place of the datafile and notes which keys are asked for. A second test takes a
// finished range and checks its ends, its clamping and its message. Neither test opens a datafile
// or a window.
struct Case {
    const char *name;
    YearRangeRule rule;
    QHash<QString, QString> keys;
    int earliest;
    int latest;
};

} // namespace

// The on/off key chooses between two latest years: for 2007 and 2006, SeasonOrPrevious gives 2007
// or 2006, PreviousPlusOneOrPrevious gives 2006 + 1 = 2007 or 2006, and SeasonPlusOneOrSeason
// gives 2008 or 2007. A value of -1 counts as on. An earliest year later than the latest, such as
// 2010 against 2007, is pulled back to it, so the range keeps one year.
TEST(YearRange, EachVariantGivesItsRange)
{
    // Season 2007, previous season 2006.
    const Case cases[] = {
        {"historic polls, key on", {Latest::SeasonOrPrevious, "NEWYEARITERATEHISTORICPOLLS", 1936, {}},
         {{"NEWYEARITERATEHISTORICPOLLS", "1"}}, 1936, 2007},
        {"historic polls, key 0", {Latest::SeasonOrPrevious, "NEWYEARITERATEHISTORICPOLLS", 1936, {}},
         {{"NEWYEARITERATEHISTORICPOLLS", "0"}}, 1936, 2006},
        {"missing key counts as 0", {Latest::SeasonOrPrevious, "NEWYEARITERATETEAMRATINGS", 1991, {}}, {}, 1991, 2006},
        {"non-numeric key counts as 0", {Latest::SeasonOrPrevious, "NEWYEARITERATETEAMRATINGS", 1991, {}},
         {{"NEWYEARITERATETEAMRATINGS", "yes"}}, 1991, 2006},
        {"season review, key on", {Latest::PreviousPlusOneOrPrevious, "NEWYEARITERATETHEYEARTHATWAS", 1896, {}},
         {{"NEWYEARITERATETHEYEARTHATWAS", "-1"}}, 1896, 2007},
        {"season review, key 0", {Latest::PreviousPlusOneOrPrevious, "NEWYEARITERATETHEYEARTHATWAS", 1896, {}},
         {{"NEWYEARITERATETHEYEARTHATWAS", "0"}}, 1896, 2006},
        {"pro drafts, key on", {Latest::SeasonPlusOneOrSeason, "NEWYEARITERATENFLDRAFTS", 1936, {}},
         {{"NEWYEARITERATENFLDRAFTS", "1"}}, 1936, 2008},
        {"pro drafts, key 0", {Latest::SeasonPlusOneOrSeason, "NEWYEARITERATENFLDRAFTS", 1936, {}}, {}, 1936, 2007},
        {"poll voters: no iterate key, earliest from the datafile",
         {Latest::Season, {}, 0, "POLLSTERDATAFIRSTYEAR"},
         {{"POLLSTERDATAFIRSTYEAR", "2003"}, {"NEWYEARITERATE", "0"}}, 2003, 2007},
        {"All-Americans: earliest from the datafile",
         {Latest::SeasonOrPrevious, "NEWYEARITERATEALLAMERICANS", 0, "ALLAMERICANCONSENSUSEARLIESTYEAR"},
         {{"ALLAMERICANCONSENSUSEARLIESTYEAR", " 1889 "}, {"NEWYEARITERATEALLAMERICANS", "1"}}, 1889, 2007},
        {"earliest key missing: the fixed fallback",
         {Latest::SeasonOrPrevious, "NEWYEARITERATEALLAMERICANS", 1950, "ALLAMERICANACADEMICEARLIESTYEAR"}, {},
         1950, 2006},
        {"earliest key missing and no fallback: one year", {Latest::Season, {}, 0, "POLLSTERDATAFIRSTYEAR"}, {},
         2007, 2007},
        {"earliest key after the latest year: one year", {Latest::Season, {}, 0, "POLLSTERDATAFIRSTYEAR"},
         {{"POLLSTERDATAFIRSTYEAR", "2010"}}, 2007, 2007},
    };
    for (const Case &c : cases) {
        QStringList asked;
        const YearRange r = yearRange(c.rule, 2007, 2006, [&](const QString &key) {
            asked << key;
            // An absent key comes back as a null string, which is how the rows without keys reach
            // the fallbacks.
            return c.keys.value(key);
        });
        EXPECT_EQ(r.earliest, c.earliest) << c.name;
        EXPECT_EQ(r.latest, c.latest) << c.name;
        // A window with no iterate key never reads one.
        if (c.rule.iterateKey.isEmpty()) {
            // The search is for the common beginning of the iterate keys, so a read of any of them
            // fails the check, including the bare key that the poll voters row sets to 0.
            EXPECT_FALSE(asked.join(',').contains(QStringLiteral("NEWYEARITERATE"))) << c.name;
        }
    }
}

// Both ends belong to the range: 1936 and 2008 stay as typed, while 1935 and 2009 move by one
// year. A typed 0 is treated like any other early year and becomes 1936.
TEST(YearRange, OutOfRangeYearsClampToTheNearestEndWithTheMessage)
{
    const YearRange r{1936, 2008};
    EXPECT_EQ(r.outOfRangeMessage(), QStringLiteral("Year must be between 1936 and 2008, inclusive.\r\n\r\n"
                                                    "Click 'OK' to set the year within this range."));
    const struct {
        int typed;
        bool inside;
        int shown;
    } years[] = {{1935, false, 1936}, {1936, true, 1936}, {1999, true, 1999},
                 {2008, true, 2008},  {2009, false, 2008}, {0, false, 1936}};
    for (const auto &y : years) {
        EXPECT_EQ(r.contains(y.typed), y.inside) << y.typed;
        EXPECT_EQ(r.clamp(y.typed), y.shown) << y.typed;
    }
}
