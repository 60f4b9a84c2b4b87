// The number formats, cell texts, sorts and titles of the statistics windows, without a window.
#include "schedules/StatFormats.h"

#include <gtest/gtest.h>

using namespace vtx::schedules;
using vtx::platform::db::FieldType;

TEST(StatFormats, NumbersTakeTheListsFormats)
{
    struct Case {
        double v;
        const char *format, *text;
    } cases[] = {
        {21.25, "0.0", "21.3"}, {-0.04, "0.0", "0.0"},    {0.5, "0.00", "0.50"},      {0.652, "#.000", ".652"},
        {1, "#.000", "1.000"},  {-0.5, "#.000", "-.500"}, {1234.4, "#,##0", "1,234"}, {-1234567, "#,##0", "-1,234,567"},
        {99.5, "#,##0", "100"}};
    for (const Case &c : cases)
        EXPECT_EQ(formatNumber(c.v, c.format), c.text) << c.v << " " << c.format;
}

TEST(StatFormats, TurnoverMarginShowsItsSignAndAZeroPlainly)
{
    EXPECT_EQ(turnoverMarginText(1.25), "+1.25");
    EXPECT_EQ(turnoverMarginText(-0.5), "- 0.50");
    EXPECT_TRUE(readsBelowZero(turnoverMarginText(-0.5)));
    EXPECT_EQ(turnoverMarginText(0), "0.00");
    EXPECT_EQ(turnoverMarginText(-0.001), "0.00");
    EXPECT_FALSE(readsBelowZero("0.00"));
    EXPECT_FALSE(readsBelowZero("+1.25"));
}

TEST(StatFormats, DefenceSortsAscendingInBothModesTheRestFollowTheMode)
{
    EXPECT_EQ(teamColumnDefaultTag(0, 0), "ASC|ASC");
    EXPECT_EQ(teamColumnDefaultTag(2, 0), "DESC|DESC");
    EXPECT_EQ(teamColumnDefaultTag(2, 1), "ASC|ASC");
    for (int c = 7; c <= 10; ++c)
        EXPECT_EQ(teamColumnDefaultTag(c, 0), "ASC|ASC") << c;
    EXPECT_EQ(teamColumnDefaultTag(12, 0), "DESC|DESC");
    EXPECT_EQ(teamMonsterSort(1, 1, "ASC"), "[OPtsPGRank] ASC, [Varsitex Full Name] ASC");
    EXPECT_EQ(teamMonsterSort(2, 0, "DESC"), "[OYPG] DESC, [Varsitex Full Name] ASC");
    EXPECT_EQ(teamMonsterSort(0, 0, "DESC"), "[Varsitex Full Name] DESC, [Varsitex Full Name] ASC");
}

TEST(StatFormats, TeamMonsterTitlesInBothModes)
{
    const auto current = teamMonsterTitles(0, "November 11, 2007", 0, 119, "Team Name", "Team", "ASC");
    EXPECT_EQ(current.caption, "Team Stat Monster (as of November 11, 2007) - Sorted By Team Name (Ascending)");
    EXPECT_EQ(current.exportTitle, "Team Statistics (as of November 11, 2007) - Sorted By Team (Ascending)");
    EXPECT_EQ(current.printTitle, "Team Statistics (as of November 11, 2007)\nSorted By Team (Ascending)");
    const auto historic = teamMonsterTitles(2005, "x", 1, 117, "Offensive Points Per Game", "Pts/G", "DESC");
    EXPECT_EQ(historic.caption, "2005 Final Team Stat Monster - Sorted By Offensive Points Per Game (Descending)");
    EXPECT_EQ(historic.printTitle, "2005 Final Team Statistical Rankings [out of 117]\nSorted By Pts/G (Descending)");
    EXPECT_TRUE(teamMonsterFootnote(1995, 2007).contains("Pacific dropped"));
    EXPECT_FALSE(teamMonsterFootnote(1996, 2007).contains("Pacific"));
    EXPECT_EQ(teamMonsterFootnote(0, 2007), "2007 statistics include postseason (bowl) games.");
    EXPECT_EQ(teamMonsterFootnote(0, 2007, false), "2007 statistics are for the regular season only.");
}

TEST(StatFormats, PersonalColumnsShowFrom2000UnlessSuppressed)
{
    struct Case {
        int year;
        bool suppressed;
        int category, pos, cl, games;
    } cases[] = {{1999, false, 1, 0, 0, 0},     {2000, false, 1, 520, 420, 420}, {2005, true, 1, 0, 0, 0},
                 {2005, false, 2, 0, 420, 420}, {2005, false, 5, 0, 420, 420},   {2005, false, 7, 0, 420, 420}};
    for (const Case &c : cases) {
        const auto w = personalColumnWidths(c.year, c.suppressed, c.category);
        EXPECT_EQ(w.pos, c.pos) << c.year << " " << c.category;
        EXPECT_EQ(w.cl, c.cl);
        EXPECT_EQ(w.games, c.games);
    }
    EXPECT_EQ(statisticColumnWidth("700.0", 1999), 0);
    EXPECT_EQ(statisticColumnWidth("700.0", 2000), 700);
    EXPECT_EQ(statisticColumnWidth("700", 1999), 700);
    EXPECT_EQ(classText("SR"), "Sr");
    EXPECT_EQ(classText("fr"), "Fr");
}

TEST(StatFormats, StatisticsAreFormattedByTheirDeclaredType)
{
    EXPECT_EQ(statisticText(QVariant(112.456), FieldType::Currency, "YDSPG"), "112.5");
    EXPECT_EQ(statisticText(QVariant(150.123), FieldType::Currency, "rating points"), "150.1");
    EXPECT_EQ(statisticText(QVariant(9.456), FieldType::Currency, "PTSPG"), "9.46");
    EXPECT_EQ(statisticText(QVariant(0.6519), FieldType::Single, "Pct"), ".652");
    EXPECT_EQ(statisticText(QVariant(1234), FieldType::Integer, "Yards"), "1,234");
    EXPECT_EQ(statisticText(QVariant(), FieldType::Integer, "Yards"), " ");
}

TEST(StatFormats, IndividualSortNamesOnlyFieldsOfTheResult)
{
    const QStringList current = {"Rank", "First", "Last", "Full Name", "Varsitex Full Name", "pos", "cl",
                                 "Att",  "Yards", "GM",   "ID"};
    QStringList historic = current;
    historic.insert(7, "year");
    EXPECT_EQ(individualSortField(1, current, false), "[Rank]");
    EXPECT_EQ(individualSortField(5, current, false), "[CL]");
    EXPECT_EQ(individualSortField(7, current, false), "[Att]");
    EXPECT_EQ(individualSortField(7, historic, true), "[Att]");
    EXPECT_EQ(individualSortField(20, current, false), "");
    EXPECT_EQ(individualSortField(7, {"a", "b", "c", "d", "e", "f", "g", "x] ASC, [y"}, false), "");
}

TEST(StatFormats, PastLeadersNamesRatiosAndNotes)
{
    EXPECT_EQ(leaderName("Team", "X"), "[Team]");
    EXPECT_EQ(leaderRatio(0, 0, 100), "0.0");
    EXPECT_EQ(leaderRatio(150, 250, 100), "60.0");
    EXPECT_EQ(historicLeadersCaption(1996, "Ohio State"),
              "1996 Ohio State Offensive Statistics  (Regular Season Only)");
    EXPECT_TRUE(historicLeadersCaption(2001, "X").endsWith("  (Including Bowl Games)"));
    struct Case {
        int year;
        const char *top, *tail;
    } cases[] = {{1996, "Top 50 ", "1996 stats are for regular season only."},
                 {2000, "Top 50 ", "2000 stats include postseason (bowl) games."},
                 {2001, "Top 100 ", "2001 stats include postseason (bowl) games."}};
    for (const Case &c : cases) {
        const QString note = historicLeadersDataNote(c.year);
        EXPECT_TRUE(note.contains(c.top)) << c.year;
        EXPECT_TRUE(note.endsWith(c.tail)) << c.year;
    }
}
