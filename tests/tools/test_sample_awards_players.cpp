// What a fan read across the Awards, Historic Polls, Team Ratings Systems, All-Americans, Hall of Fame, NFL
// Drafts, Contacts and Radio, Bowls, Stadiums, team statistics leaders and Stat Monster windows of the sample,
// and found to contradict itself: each contradiction breaks its rule of vtxsample --check, which names the
// rows; the right rows beside them break nothing.
#include "tools/RuleFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vtx;
using namespace vtx::tools::sample;

TEST(SampleAwardsAndPlayers, ContradictionsAcrossWindowsAreCaught)
{
    QTemporaryDir fixture;
    ASSERT_TRUE(fixture.isValid());
    const QString src = fixture.path();

    // The champion team's trophy: Auburn in Oklahoma's season and Central Michigan in a season Penn State and
    // Nebraska shared are wrong; Miami (FL) in its own season and Nebraska as the co-champion are right.
    // The awards of the last season: a junior Talbrook winner found nowhere, a junior linebacker on his
    // roster still a junior; right are a junior on his roster as a senior, a junior in the next draft and a
    // senior. Reggie Pearson, an Oklahoma junior, is a Louisville senior the next season; Sam Rover's move
    // from Rice is in his row, and an older Reggie Pearson is another man.
    test::writeRuleTable(src, "weekly", "Historic Awards Info",
                         "ID,Award,Recipient\n1,Talbrook,Outstanding Player\n3,Thornbury,Outstanding Quarterback\n"
                         "5,Lindqvist,Outstanding Receiver\n6,Aldous,Outstanding Defensive Player\n"
                         "8,Oberholt,Outstanding Linebacker\n9,Pellow,National Champion Team\n"
                         "12,D Arvelle,Outstanding Place-Kicker\n");
    test::writeRuleTable(src, "weekly", "Historic Awards",
                         "AwardID,year,First,Last,School,School 2,position,class,Win Factor,teamid\n"
                         "9,2006,,,Auburn,,,,,37\n9,2005,,,Miami (FL),,,,,415\n9,1994,,,Central Michigan,,,,,129\n"
                         "9,1995,,,Nebraska,,,,,463\n"
                         "1,2006,Tyrone,Davis,Maryland,,QB,3,1.500,392\n5,2006,Todd,Wilson,Marshall,,WR,3,,388\n"
                         "6,2006,Derek,Morgan,Ohio State,,DL,3,,518\n8,2006,Mark,Wright,Texas,,LB,3,,703\n"
                         "12,2006,Vince,Lane,Pittsburgh,,K,4,,545\n"
                         "3,1972,Reggie,Pearson,Nebraska,,QB,4,,463\n3,1992,Reggie,Pearson,Oklahoma,,QB,3,,522\n"
                         "3,1996,Sam,Rover,Texas,Rice,QB,4,,703\n");
    test::writeRuleTable(src, "weekly", "Talbrook Voting",
                         "year,Rank,First,Last,School,ID,position,class,Points,1st,2nd,3rd\n"
                         "2006,1,Tyrone,Davis,Maryland,392,QB,3,900,200,100,100\n"
                         "2006,2,Ray,Senior,Auburn,37,RB,4,600,100,100,100\n"
                         "1993,4,Reggie,Pearson,Louisville,367,QB,4,740,83,186,119\n"
                         "1995,6,Sam,Rover,Rice,574,QB,3,300,50,50,50\n");
    test::writeRuleTable(src, "weekly", "National Champions",
                         "year,School 1,Method 1,School 2,Method 2\n2006,Oklahoma,AT,ZZ,\n2005,Miami (FL),AT,ZZ,\n"
                         "1994,Penn State,AT,Nebraska,U\n1995,Penn State,AT,Nebraska,U\n");
    test::writeRuleTable(src, "weekly", "Roster",
                         "ID,First,Last,position,class\n388,Todd,Wilson,WR,4\n703,Mark,Wright,LB,3\n");
    // Denver picks 26th in the third round of 2005 as in the second, that round is as long as the second and
    // the picks after Denver's keep their places: its note says Denver forfeited its 26th pick and the later
    // picks moved up a place. The picks before it and the second round are right. Derek Morgan goes in 2007.
    static const char *const kDraftOrder[] = {
        "Miami Dolphins",      "Minnesota Vikings",    "New England Patriots", "New Orleans Saints",
        "New York Giants",     "New York Jets",        "Oakland Raiders",      "Philadelphia Eagles",
        "Pittsburgh Steelers", "San Diego Chargers",   "San Francisco 49ers",  "Seattle Seahawks",
        "St. Louis Rams",      "Tampa Bay Buccaneers", "Tennessee Titans",     "Washington Redskins",
        "Arizona Cardinals",   "Atlanta Falcons",      "Baltimore Ravens",     "Buffalo Bills",
        "Carolina Panthers",   "Chicago Bears",        "Cincinnati Bengals",   "Cleveland Browns",
        "Dallas Cowboys",      "Denver Broncos",       "Detroit Lions",        "Green Bay Packers",
        "Houston Texans",      "Indianapolis Colts",   "Jacksonville Jaguars", "Kansas City Chiefs"};
    QByteArray draft("year,Player First,Player Last,Round,Round Pick,Overall Pick,Pro Team,ID,School\n"
                     "2007,Derek,Morgan,1,1,1,Oakland Raiders,518,Ohio State\n");
    int overall = 0;
    for (int round = 2; round <= 3; ++round)
        for (int pick = 1; pick <= 32; ++pick)
            draft += QStringLiteral("2005,Al,Round%1Pick%2,%1,%2,%3,%4,463,Nebraska\n")
                         .arg(round)
                         .arg(pick)
                         .arg(++overall)
                         .arg(QLatin1String(kDraftOrder[pick - 1]))
                         .toUtf8();
    test::writeRuleTable(src, "historic", "NFL Draft", draft.constData());

    // The program's own final poll against its rating: 2006 with the first two swapped and 2004 without the
    // rating's second team; 2005 agrees. The Harris final of 2005 is dated after the bowls and swaps the first
    // two of the BCS standings' Harris poll; the one of 2006 is right.
    test::writeRuleTable(src, "weekly", "Historic Polls",
                         "year,Poll,Week,Final,Ranking,Team,ID,Points\n2006,TOLVAR,0,true,1,Oklahoma,522,25\n"
                         "2006,TOLVAR,0,true,2,Auburn,37,24\n2005,TOLVAR,0,true,1,Miami (FL),415,25\n"
                         "2005,TOLVAR,0,true,2,BYU,77,24\n2004,TOLVAR,0,true,1,Utah,732,25\n"
                         "2004,TOLVAR,0,true,3,Auburn,37,23\n2006,Harris,15,true,1,Ohio State,518,2850\n"
                         "2006,Harris,15,true,2,Oklahoma,522,2736\n2005,Harris,15,true,1,BYU,77,2850\n"
                         "2005,Harris,15,true,2,Miami (FL),415,2736\n");
    test::writeRuleTable(
        src, "weekly", "Historic BCS Rankings",
        "year,Rank,Team,ID,AP,AP Points,AP %,USA Today / ESPN,USA Today / ESPN Points,USA Today / ESPN %,Harris,"
        "Harris Points,Harris %,Poll Average,Fenwick & Ramsdell,New York Times,Glen Morrow,Norman Quillby,"
        "Lowell Treadway,Dale Prentiss,Curtis Elwood,Computer Average,Schedule Strength,Schedule Q-Rank,losses,"
        "Subtotal,Quality Win Points,ABSQW,total\n"
        "2006,1,Ohio State,518,,,,1,1525,1.0,1,2850,1.0,,1,,1,1,1,1,1,1.000,,,,,,,1.0\n"
        "2006,2,Oklahoma,522,,,,2,1464,0.96,2,2736,0.96,,2,,2,2,2,2,2,0.960,,,,,,,0.96\n"
        "2005,1,Miami (FL),415,,,,1,1525,1.0,1,2850,1.0,,1,,1,1,1,1,1,1.000,,,,,,,1.0\n"
        "2005,2,BYU,77,,,,2,1464,0.96,2,2736,0.96,,2,,2,2,2,2,2,0.960,,,,,,,0.96\n");
    test::writeRuleTable(src, "weekly", "Historic Ratings",
                         "year,System,Rank,Team,ID\n2006,Tolvar,1,Auburn,37\n2006,Tolvar,2,Oklahoma,522\n"
                         "2005,Tolvar,1,Miami (FL),415\n2005,Tolvar,2,BYU,77\n2005,Tolvar,3,Oklahoma,522\n"
                         "2004,Tolvar,1,Utah,732\n2004,Tolvar,2,Hawaii,277\n2004,Tolvar,3,Auburn,37\n"
                         "2004,Halvane,2,Texas,703\n");
    test::writeRuleTable(src, "weekly", "Historic Poll Weeks",
                         "year,Poll,Week,Date,Preseason,Final\n2005,Harris,14,2005-12-04,false,false\n"
                         "2005,Harris,15,2006-01-07,false,true\n2006,Harris,14,2006-12-03,false,false\n"
                         "2006,Harris,15,2006-12-10,false,true\n");

    // The Mountain West's third place, the Armed Forces Bowl, without a Mountain West team while its fourth
    // place has TCU; the Pac-10's seventh place there goes without while its fifth has Arizona State, which is
    // right. The Las Vegas Bowl of 2006 draws more than its stadium holds; a full house in 2005 and the New
    // Mexico Bowl's crowd fit.
    test::writeRuleTable(src, "weekly", "Bowls",
                         "ID,Active,Medium Name,Stadium,Capacity,Conf ID 1,Conf ID 1 Place,Conf ID 2,Conf ID 2 Place\n"
                         "4,true,New Mexico Bowl,University Stadium,37370,70,#4,110,#4\n"
                         "5,true,Las Vegas Bowl,Sam Boyd Stadium,40000,70,#1,80,#5\n"
                         "16,true,Armed Forces Bowl,Amon G. Carter Stadium,44008,70,#3,80,#7\n");
    test::writeRuleTable(
        src, "weekly", "Bowl Games",
        "Bowl ID,year,Date,Historic Name,winner,Winner Score,WinnerID,loser,Loser Score,LoserID,Attendance\n"
        "4,2006,2006-12-23,New Mexico Bowl,TCU,37,698,Hawaii,7,277,34111\n"
        "5,2006,2006-12-21,Las Vegas Bowl,Utah,25,732,Arizona State,14,28,41900\n"
        "16,2006,2006-12-23,Armed Forces Bowl,West Virginia,31,768,Louisiana-Monroe,24,498,\n"
        "5,2005,2005-12-22,Las Vegas Bowl,Utah,20,732,Arizona State,17,28,40000\n");
    test::writeRuleTable(src, "weekly", "Historic Standings",
                         "year,ID,Team,Conference ID,Eligible,OW,OL,ot\n2006,698,TCU,70,true,11,2,0\n"
                         "2006,277,Hawaii,110,true,8,5,0\n2006,732,Utah,70,true,9,4,0\n"
                         "2006,28,Arizona State,80,true,7,6,0\n2006,768,West Virginia,40,true,9,4,0\n"
                         "2006,498,Louisiana-Monroe,100,true,7,6,0\n2005,732,Utah,70,true,8,4,0\n"
                         "2005,28,Arizona State,80,true,7,5,0\n2002,231,Florida International,120,true,2,8,0\n"
                         "1887,539,Penn State,120,true,2,0,0\n");

    // Class before 1996 and a high school before 1998 in the consensus list, whose note says they are kept
    // from those years; 1997 with a class and 1998 with both are right.
    test::writeRuleTable(src, "weekly", "Consensus All-Americans",
                         "year,First,Last,position,class,High School\n1975,Lee,Early,QB,3,\n"
                         "1997,Max,Prep,RB,4,Central High School\n1997,Ned,Class,WR,4,\n"
                         "1998,Oz,Full,TE,3,Lincoln High School\n");
    // A pro from 1944 for FIU, whose first season is 2002; a Penn State pro of 1950 is right.
    test::writeRuleTable(
        src, "weekly", "Pro Football Hall of Fame",
        "Member ID,First Name,Last Name,Team 1,Tenure 1,School 1,ID1,Year Start,Year End,Year Inducted\n"
        "1,Terrell,Ford,Chicago Bears,1944-1954,Florida International,231,1944,1954,1970\n"
        "2,Len,Lion,Detroit Lions,1950-1960,Penn State,539,1950,1960,1970\n");
    // Call letters with their band, which the window adds again.
    test::writeRuleTable(
        src, "weekly", "Radio Stations",
        "ID,Flagship Call Letters,Flagship Type\n5,WGCH,AM\n8,WDMZ-FM,FM\n9,KXYZ-AM,AM\n388,WCQR,FM\n");
    // Alabama's crowd of 1992 above the seats of today and UAB's of last season; Akron's fit.
    test::writeRuleTable(src, "weekly", "Stadiums",
                         "ID,Stadium,Capacity,Previous Season Average Attendance,5-Year Average\n"
                         "8,Bryant-Denny Stadium,92138,90000,91000\n9,Legion Field,71594,75000,60000\n"
                         "5,Rubber Bowl,30000,20000,21000\n");
    test::writeRuleTable(src, "weekly", "Historic Attendance",
                         "ID,1990,1992,2005\n8,88000,97666,90000\n9,60000,61000,62000\n5,25000,,29000\n");

    // West Virginia's Touchdowns list of 2006 without its quarterback's six rushing touchdowns and with two
    // receiving touchdowns of Brandon Myles as three; Steve Slaton's rushing and receiving touchdowns, Sam
    // Moore's four and Darius Reynaud's return are right.
    test::writeRuleTable(src, "historic", "Historic Team Stats Rushing",
                         "year,teamid,First Name,Last Name,att,YDS,Avg,TDS\n2006,768,Steve,Slaton,200,1200,6.0,12\n"
                         "2006,768,Sam,Moore,80,400,5.0,4\n2006,768,Curtis,James,90,500,5.6,6\n");
    test::writeRuleTable(src, "historic", "Historic Team Stats Receiving",
                         "year,teamid,First Name,Last Name,REC,YDS,Avg,TDS\n2006,768,Darius,Reynaud,40,600,15.0,5\n"
                         "2006,768,Brandon,Myles,30,300,10.0,2\n2006,768,Steve,Slaton,10,100,10.0,1\n");
    test::writeRuleTable(src, "historic", "Historic Team Stats Touchdowns",
                         "year,teamid,First Name,Last Name,TDS,RUSH,REC,ret,PTS\n2006,768,Steve,Slaton,13,12,1,0,78\n"
                         "2006,768,Sam,Moore,4,4,0,0,24\n2006,768,Darius,Reynaud,6,0,5,1,36\n"
                         "2006,768,Brandon,Myles,3,0,3,0,18\n");
    test::writeRuleTable(src, "historic", "Historic Team Stats Kicking",
                         "year,teamid,First Name,Last Name,PAT,fg,PTS\n2006,768,Pat,McAfee,50,20,110\n");
    // The Scoring leaders of 2006 without Slaton's 78 points in 13 games, with Reynaud's 36 as 30 and with a
    // third-best scorer of 7.20 points a game; the kicker's points and a third of 9.10 in 2005 are right.
    QByteArray results("Result ID,year,Team,Team ID,Opponent,Team Score,Opponent Score\n");
    for (int game = 1; game <= 13; ++game)
        results += QStringLiteral("%1,2006,West Virginia,768,Opponent %1,30,20\n").arg(game).toUtf8();
    test::writeRuleTable(src, "historic", "Historic Results", results.constData());
    test::writeRuleTable(src, "historic", "Historic Individual Scoring",
                         "year,Rank,First,Last,pos,cl,GM,ID,TD,XPT,FG,Pts,PTSPG\n"
                         "2006,1,Kevin,Runner,RB,SR,12,545,17,0,0,102,8.50\n"
                         "2006,2,Pat,McAfee,K,JR,13,768,0,50,20,110,8.46\n"
                         "2006,3,Lou,Carrier,RB,JR,12,8,12,0,0,72,7.20\n"
                         "2006,4,Darius,Reynaud,WR,JR,13,768,5,0,0,30,2.31\n"
                         "2005,3,Tom,Scorer,RB,SR,11,8,16,4,0,100,9.10\n");
    // This season's Scoring leaders without Colt Hamilton's eleven touchdown catches, with Lou Russell's
    // fifteen rushing touchdowns as fourteen and with Ray Ross third at 7.20 points a game; Clay Brooks's four
    // touchdown catches score too little to be listed.
    test::writeRuleTable(src, "weekly", "NCAA:  INDIVIDUAL RUSHING",
                         "Rank,First,Last,pos,cl,GM,ID,Table ID,Att,Yards,Avg,TD,YDSPG\n"
                         "1,Lou,Russell,RB,JR,10,518,1,268,1532,5.72,15,153.2\n"
                         "2,Ray,Ross,RB,SR,10,768,1,250,1400,5.6,12,140\n");
    test::writeRuleTable(src, "weekly", "NCAA:  INDIVIDUAL RECEIVING",
                         "Rank,First,Last,pos,cl,GM,ID,Table ID,Rec,Yards,TD,YDSPG\n"
                         "1,Colt,Hamilton,WR,SR,10,518,3,70,1100,11,110\n2,Clay,Brooks,WR,JR,10,768,3,60,900,4,90\n");
    test::writeRuleTable(src, "weekly", "NCAA:  INDIVIDUAL SCORING",
                         "Rank,First,Last,pos,cl,GM,ID,Table ID,TD,XPT,FG,Pts,PTSPG\n"
                         "1,Lou,Russell,RB,JR,10,518,4,14,0,0,84,8.4\n2,Pat,Boot,K,SR,10,768,4,0,50,10,80,8\n"
                         "3,Ray,Ross,RB,SR,10,768,4,12,0,0,72,7.2\n4,Joe,Leg,K,SO,10,5,4,0,30,10,60,6\n");

    const std::vector<RuleBreach> breaches = test::breachesOver(src);
    const QStringList want = {"the Pellow Trophy to a national champion",
                              "the Tolvar poll is the Tolvar rating's ranking",
                              "the Harris final poll before the bowls",
                              "the Harris final poll is the one the BCS standings count",
                              "bowl places filled in their order",
                              "non-senior honourees return or go pro",
                              "one school a player",
                              "consensus class and high school in their years",
                              "pro hall careers after their colleges began",
                              "the 2005 draft without Denver's third-round pick",
                              "a radio station's band named once",
                              "attendance within capacity",
                              "bowl crowds within capacity",
                              "touchdown scorers with their touchdowns",
                              "past scoring leaders rank every scorer",
                              "scoring leaders rank every scorer"};
    EXPECT_EQ(test::brokenRules(breaches), test::sortedNames(want)) << describeBreaches(breaches).toStdString();

    test::NamedRows rows;
    rows["the Pellow Trophy to a national champion"] = {
        {"year=2006, Trophy Team=Auburn, Champion=Oklahoma", "year=1994, Trophy Team=Central Michigan"},
        {"Miami", "year=1995"}};
    rows["the Tolvar poll is the Tolvar rating's ranking"] = {
        {"year=2006, Ranking=1, Poll Team=Oklahoma, Rating Team=Auburn", "year=2006, Ranking=2, Poll Team=Auburn",
         "year=2004, Ranking=2, Poll Team=Null, Rating Team=Hawaii"},
        {"year=2005", "Rank=3", "Texas"}};
    rows["the Harris final poll before the bowls"] = {{"year=2005, Week=15"}, {"year=2006"}};
    rows["the Harris final poll is the one the BCS standings count"] = {
        {"year=2005, Team=Miami (FL), BCS Harris=1, BCS Points=2850, Final Ranking=2", "year=2005, Team=BYU"},
        {"year=2006"}};
    rows["bowl places filled in their order"] = {
        {"year=2006, Bowl=Armed Forces Bowl, Conference=70, Place Without Its Team=#3, Other Bowl=New Mexico Bowl, "
         "Conference Team=TCU, Its Place=4"},
        {"Conference=80", "year=2005"}};
    rows["non-senior honourees return or go pro"] = {
        {"Honour=Talbrook, First=Tyrone, Last=Davis", "Honour=Talbrook #1, First=Tyrone", "Last=Wright"},
        {"Wilson", "Morgan", "Lane", "Senior", "Pearson"}};
    rows["one school a player"] = {
        {"year=1992, Honour=Thornbury, First=Reggie, Last=Pearson, class=3, School=Oklahoma, Later Year=1993"},
        {"year=1972", "Rover"}};
    rows["consensus class and high school in their years"] = {{"year=1975, First=Lee", "year=1997, First=Max"},
                                                              {"Ned", "Oz"}};
    rows["pro hall careers after their colleges began"] = {
        {"Last Name=Ford, School=Florida International, Year Start=1944, First Season=2002"}, {"Lion"}};
    rows["the 2005 draft without Denver's third-round pick"] = {
        {"Round=3, Round Pick=26, Overall Pick=58, Pro Team=Denver Broncos", "Picks=32, Second Round Picks=32",
         "Round=3, Round Pick=27, Overall Pick=59, Pro Team=Detroit Lions, Pick After The Forfeit=26"},
        {"Round=2", "Dallas Cowboys", "Pro Team=Miami Dolphins"}};
    rows["a radio station's band named once"] = {{"Flagship Call Letters=WDMZ-FM", "Flagship Call Letters=KXYZ-AM"},
                                                 {"WGCH", "WCQR"}};
    rows["attendance within capacity"] = {
        {"Stadium=Bryant-Denny Stadium, Capacity=92138, Season=1992, Attendance=97666",
         "Stadium=Legion Field, Capacity=71594, Season=previous season, Attendance=75000"},
        {"Rubber Bowl", "Season=1990", "Season=2005"}};
    rows["bowl crowds within capacity"] = {
        {"Bowl=Las Vegas Bowl, Stadium=Sam Boyd Stadium, Capacity=40000, year=2006, Attendance=41900"},
        {"year=2005", "New Mexico", "Armed Forces"}};
    rows["touchdown scorers with their touchdowns"] = {
        {"First Name=Curtis, Last Name=James, Rushing TD=6, Receiving TD=0, RUSH=0",
         "First Name=Brandon, Last Name=Myles, Rushing TD=0, Receiving TD=2, RUSH=0, REC=3"},
        {"Slaton", "Moore", "Reynaud"}};
    rows["past scoring leaders rank every scorer"] = {
        {"year=2006, First Name=Steve, Last Name=Slaton, teamid=768, Games=13, Points=78, Scoring Pts=Null",
         "First Name=Darius, Last Name=Reynaud, teamid=768, Games=13, Points=36, Scoring Pts=30",
         "year=2006, First Name=Lou, Last Name=Carrier"},
        {"McAfee", "Moore", "Myles", "year=2005", "Kevin"}};
    rows["scoring leaders rank every scorer"] = {
        {"First=Colt, Last=Hamilton, ID=518, GM=10, Touchdowns=11, Scoring TD=Null",
         "First=Lou, Last=Russell, ID=518, GM=10, Touchdowns=15, Scoring TD=14", "First=Ray, Last=Ross"},
        {"Brooks", "Boot", "Leg"}};
    test::expectNamedRows(breaches, rows);
}
