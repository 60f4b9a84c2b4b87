// What a fan read across the National Champions, BCS and Bowls windows of the sample, and found to
// contradict itself: each contradiction breaks its rule of vtxsample --check, which names the rows; the
// right rows beside them break nothing.
#include "tools/RuleFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace vtx;
using namespace vtx::tools::sample;

TEST(SampleChampionsAndBowls, ContradictionsAcrossWindowsAreCaught)
{
    QTemporaryDir fixture;
    ASSERT_TRUE(fixture.isValid());
    const QString src = fixture.path();

    // Rutgers champion at 0-3; Nebraska at 12-0 where its season reads 11-1; Colorado as its season gives.
    test::writeRuleTable(src, "weekly", "National Champions",
                         "year,School 1,Method 1,W1,L1,T1,Percentage1,ID1,School 2\n"
                         "1869,Rutgers,N,0,3,0,0,594,ZZ\n1990,Colorado,AUT,11,1,1,0.8846,157,ZZ\n"
                         "1995,Nebraska,AUT,12,0,0,1,463,ZZ\n");
    test::writeRuleTable(
        src, "weekly", "Historic Standings",
        "year,ID,Team,Conference ID,Eligible,OW,OL,ot\n"
        "1869,594,Rutgers,120,true,0,3,0\n1990,157,Colorado,210,true,11,1,1\n1995,463,Nebraska,210,true,11,1,0\n"
        "1950,518,Ohio State,20,true,8,2,0\n1950,107,California,80,true,9,1,0\n"
        "1985,418,Michigan,20,true,10,1,1\n1985,657,USC,80,true,8,4,0\n"
        "2003,540,Purdue,20,true,5,7,0\n2003,682,TCU,50,true,11,2,0\n2003,257,Georgia,90,true,10,3,0\n"
        "2004,766,Wisconsin,20,true,6,6,0\n2004,37,Auburn,90,true,8,5,0\n"
        "2005,416,Michigan State,20,true,8,4,0\n2005,694,Tennessee,90,true,6,7,0\n"
        "2006,404,Memphis,50,true,7,5,0\n2006,31,Arkansas,90,true,8,5,0\n2006,518,Ohio State,20,true,12,1,0\n"
        "2006,322,Iowa,20,true,8,4,0\n"
        "2006,522,Oklahoma,30,true,12,2,0\n");

    // 2002 as its formula gives, one AP tie; 2003: three teams at AP #2 and Ohio State's poll average 1.0
    // with AP 2 and USA 1; 2004 and 2006 in points.
    test::writeRuleTable(
        src, "weekly", "Historic BCS Rankings",
        "year,Rank,Team,ID,AP,AP Points,AP %,USA Today / ESPN,USA Today / ESPN Points,USA Today / ESPN %,Harris,"
        "Harris Points,Harris %,Poll Average,Fenwick & Ramsdell,New York Times,Glen Morrow,Norman Quillby,"
        "Lowell Treadway,Dale Prentiss,Curtis Elwood,Computer Average,Schedule Strength,Schedule Q-Rank,losses,"
        "Subtotal,Quality Win Points,ABSQW,total\n"
        "2002,1,Miami (FL),415,1,,,1,,,,,,1.0,1,1,2,1,1,1,2,1.17,10,0.40,0,2.57,-0.5,0.5,2.07\n"
        "2002,2,Ohio State,518,2,,,2,,,,,,2.0,2,2,1,2,2,2,1,1.67,20,0.80,0,4.47,0,0,4.47\n"
        "2002,3,Georgia,257,2,,,3,,,,,,2.5,3,3,3,3,3,3,3,3.00,25,1.00,1,7.50,0,0,7.50\n"
        "2003,1,Ohio State,518,2,,,1,,,,,,1.0,1,1,1,1,1,1,1,1.00,25,1.00,1,4.00,0,0,4.00\n"
        "2003,2,Miami (FL),415,2,,,3,,,,,,2.5,2,2,2,2,2,2,2,2.00,25,1.00,1,6.50,0,0,6.50\n"
        "2003,3,Michigan,418,2,,,2,,,,,,2.0,3,3,3,3,3,3,3,3.00,25,1.00,2,8.00,0,0,8.00\n"
        "2004,1,Oklahoma,522,2,1560,0.96,1,1525,1.0,,,,,1,,3,2,1,1,1,0.990,,,,,,,0.9833\n"
        "2006,1,Ohio State,518,,,,1,1525,1.0,1,2850,1.0,,1,,1,1,1,1,1,1.000,,,,,,,1.0\n"
        "2006,2,Oklahoma,522,,,,2,1464,0.96,2,2736,0.96,,2,,2,2,2,2,2,0.960,,,,,,,0.96\n");

    // Oklahoma wins the 2006 title game, first in the final USA Today poll but second to Auburn in the AP's.
    test::writeRuleTable(src, "weekly", "Historic Poll Weeks",
                         "year,Poll,Week,Date,Preseason,Final\n2006,AP,16,2007-01-09,false,true\n"
                         "2006,USA Today,16,2007-01-09,false,true\n");
    test::writeRuleTable(
        src, "weekly", "Historic Polls",
        "year,Poll,Week,Final,Ranking,Team,ID\n2006,AP,16,true,1,Auburn,37\n2006,AP,16,true,2,Oklahoma,522\n"
        "2006,USA Today,16,true,1,Oklahoma,522\n2006,USA Today,16,true,2,Auburn,37\n");

    // The Big Ten's and the SEC's bowl: Memphis against Arkansas while an 8-4 Iowa stays home, a Wisconsin of
    // 5-6 before it; right are Michigan State against a Tennessee of 6-6 before it, and TCU in the Big Ten's
    // place of a season whose Big Ten had no eligible team left. The Rose Bowl under its first name in 1901
    // and in 1950.
    test::writeRuleTable(src, "weekly", "Bowls",
                         "ID,Active,Short Name,Medium Name,Former Name(s),Conf ID 1,Conf ID 2\n"
                         "25,true,Capital One,Capital One Bowl,Tangerine Bowl,20,90\n"
                         "26,true,Rose,Rose Bowl,Tournament East-West Football Game,20,80\n"
                         "32,true,BCS Championship,BCS National Championship Game,,0,0\n");
    test::writeRuleTable(src, "weekly", "Bowl Games",
                         "Bowl ID,year,Date,Historic Name,winner,Winner Score,WinnerID,loser,Loser Score,LoserID\n"
                         "25,2006,2007-01-01,Capital One Bowl,Memphis,24,404,Arkansas,17,31\n"
                         "25,2005,2006-01-01,Capital One Bowl,Michigan State,31,416,Tennessee,21,694\n"
                         "25,2004,2005-01-01,Capital One Bowl,Wisconsin,27,766,Auburn,20,37\n"
                         "25,2003,2004-01-01,Capital One Bowl,TCU,30,682,Georgia,27,257\n"
                         "26,1901,1902-01-01,Tournament East-West Football Game,Michigan,49,418,Stanford,0,\n"
                         "26,1950,1951-01-01,Tournament East-West Football Game,Ohio State,17,518,California,14,107\n"
                         "26,1985,1986-01-01,Rose Bowl,Michigan,24,418,USC,14,657\n"
                         "32,2006,2007-01-08,BCS National Championship Game,Oklahoma,31,522,Ohio State,24,518\n");
    const std::vector<RuleBreach> breaches = test::breachesOver(src);
    QStringList want = {"national champions with winning records",   "BCS poll ranks one a team",
                        "BCS figures by their season's formula",     "the title game's winner first in the final polls",
                        "bowls of their tie-ins and eligible teams", "a bowl's former names in their years"};
    EXPECT_EQ(test::brokenRules(breaches), test::sortedNames(want)) << describeBreaches(breaches).toStdString();

    test::NamedRows rows;
    rows["national champions with winning records"] = {{"year=1869, School=Rutgers", "year=1995, School=Nebraska"},
                                                       {"Colorado"}};
    rows["BCS poll ranks one a team"] = {{"year=2003, Poll=AP"}, {"year=2002", "USA Today"}};
    rows["BCS figures by their season's formula"] = {{"year=2003, Rank=1, Team=Ohio State"},
                                                     {"year=2002", "year=2004", "year=2006", "Miami", "Michigan"}};
    rows["the title game's winner first in the final polls"] = {{"winner=Oklahoma, Poll=AP", "First=Auburn"},
                                                                {"Poll=USA Today"}};
    rows["bowls of their tie-ins and eligible teams"] = {
        {"year=2006, Bowl=Capital One Bowl, Team=Memphis", "Team=Wisconsin, Conference=20", "W=5, L=6"},
        {"Arkansas", "Michigan State", "Tennessee", "Auburn", "TCU", "Georgia"}};
    rows["a bowl's former names in their years"] = {{"year=1950, Historic Name=Tournament East-West Football Game"},
                                                    {"year=1901", "year=1985", "year=2006"}};
    test::expectNamedRows(breaches, rows);
}
