// The sample's rules of college football: the built sample keeps every one of them, and a breach in a small
// datafile is caught and named with its rows.
#include "tools/RuleFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace vtx;
using namespace vtx::tools::sample;

TEST(SampleRules, EveryRuleIsNamedOnceWithItsDatafileAndMeaning)
{
    QSet<QString> names;
    for (const SampleRule &r : sampleRules()) {
        EXPECT_FALSE(names.contains(QString::fromUtf8(r.name))) << r.name;
        names.insert(QString::fromUtf8(r.name));
        EXPECT_TRUE(QLatin1String(r.datafile) == QLatin1String("weekly") ||
                    QLatin1String(r.datafile) == QLatin1String("historic"))
            << r.name;
        EXPECT_GT(qstrlen(r.breach), 20u) << r.name;
    }
}

TEST(SampleRules, TheBuiltSampleKeepsEveryRule)
{
    const vtx::test::ProgramFolder folder;
    std::vector<RuleBreach> breaches;
    QString error;
    ASSERT_TRUE(checkSample(folder.dataPath(), vtx::test::testPassword(), &breaches, &error)) << error.toStdString();
    EXPECT_TRUE(breaches.empty()) << describeBreaches(breaches).toStdString();
}

// The faults the sample once had, in a datafile of a few rows: each is caught by its rule, which names
// the rows.
TEST(SampleRules, ABreachIsCaughtAndNamedWithItsRows)
{
    QTemporaryDir fixture;
    ASSERT_TRUE(fixture.isValid());
    const QString src = fixture.path();
    test::writeRuleTable(src, "weekly", "Team Lookup", "ID,Varsitex Full Name\n365,LSU\n590,Rice\n749,Wake Forest\n");
    // Rice twice on one Saturday, and its game at Wake Forest missing from Wake Forest's schedule.
    test::writeRuleTable(src, "weekly", "Future Schedules",
                         "Team,year,Opponent,Date (ET),Where,site\n"
                         "Rice,2008,LSU,2008-09-13,A,\n"
                         "LSU,2008,Rice,2008-09-13,H,\n"
                         "Rice,2008,Wake Forest,2008-09-13,A,\n");
    test::writeRuleTable(src, "weekly", "Probation",
                         "ID,Team,Start Date,End Date,Total Years,TV Years,Bowl Years\n"
                         "466,Nevada,2005-03-01,2049-03-01,44,0,1\n"
                         "404,Memphis,2005-02-02,2008-02-02,3,0,1\n");
    test::writeRuleTable(
        src, "weekly", "Scoop",
        "Date,LeftHeaderTitle,LeftHeader,RightHeaderTitle,RightHeader\n"
        "2007-11-12,Game of the Week,\"{\\rtf1\\ansi Oklahoma at Texas Tech\\par}\",Upset Watch,Trap game.\n");
    // A draft whose second round numbers its picks from 3.
    test::writeRuleTable(
        src, "historic", "NFL Draft",
        "year,Player First,Player Last,Round,Round Pick,Overall Pick\n"
        "1995,Ray,Hollis,1,1,1\n1995,Tom,Baxter,1,2,2\n1995,Carl,Mercer,2,3,3\n1995,Lee,Dorsey,2,4,4\n");
    const std::vector<RuleBreach> breaches = test::breachesOver(src);
    const QStringList want = {"plain masthead texts", "draft picks in order", "probation of one to five years",
                              "future games one a date", "future games on both schedules"};
    EXPECT_EQ(test::brokenRules(breaches), test::sortedNames(want)) << describeBreaches(breaches).toStdString();

    const QString message = describeBreaches(breaches);
    for (const char *row : {"Team=Nevada", "Total Years=44", "Team=Rice", "Opponent=Wake Forest", "Round Pick=3"})
        EXPECT_TRUE(message.contains(QLatin1String(row))) << row << "\n" << message.toStdString();
    EXPECT_FALSE(message.contains(QLatin1String("Team=Memphis"))) << "a three-year case is no breach";
}

TEST(SampleRules, AFolderWithoutDatafilesIsAFaultNotAPass)
{
    QTemporaryDir empty;
    std::vector<RuleBreach> breaches;
    QString error;
    EXPECT_FALSE(checkSample(empty.path(), vtx::test::testPassword(), &breaches, &error));
    EXPECT_TRUE(error.contains(QLatin1String("zezidudu.sdf"))) << error.toStdString();
}

namespace {

// A schedule row of the fixture season: the columns the rules read, the rest left Null.
QString scheduleRow(int row, int game, int teamId, const QString &team, int opponentId, const QString &opponent,
                    const char *where, const QString &day, const char *tv = "ESPN", const char *radio = "XM 191",
                    const char *radioAway = "XM 192")
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7,,%8T12:00:00,%8T12:00:00,0,%9,%10,%11\n")
        .arg(row)
        .arg(game)
        .arg(teamId)
        .arg(team, opponentId ? QString::number(opponentId) : QString(), opponent, QLatin1String(where), day,
             QLatin1String(tv), QLatin1String(radio), QLatin1String(radioAway));
}

} // namespace

// The faults a fan met in a season: each breaks its rule, which names the rows; the rows beside them that
// are right (a school at home eight times, a dot in the map's corner for Hawaii, a varied AP panel, a
// channel to be announced for both schools) break nothing.
TEST(SampleRules, ASeasonsImpossibleFiguresAreCaught)
{
    QTemporaryDir fixture;
    ASSERT_TRUE(fixture.isValid());
    const QString src = fixture.path();
    test::writeRuleTable(src, "weekly", "Team Lookup",
                         "ID,Varsitex Full Name\n37,Auburn\n51,Baylor\n277,Hawaii\n365,LSU\n518,Ohio State\n574,Rice\n"
                         "749,Wake Forest\n756,Washington\n");

    // Norfolk State at LSU and at Rice on one Saturday; LSU and Rice both at home against each other;
    // Baylor at home nine times, Wake Forest eight; one game on a network of later years, one with a
    // satellite channel listed twice.
    QString schedule = QStringLiteral("Game ID,Game Number,Team ID,Team,Opponent ID,Opponent,Where,site,"
                                      "Date & Time (UTC),Date & Time (ET),Postseason,TV,Radio Channel,"
                                      "Radio Away Channel\n");
    schedule += scheduleRow(1, 1, 365, "LSU", 0, "Norfolk State", "H", "2007-09-22");
    schedule += scheduleRow(2, 2, 574, "Rice", 0, "Norfolk State", "H", "2007-09-22");
    schedule += scheduleRow(3, 3, 365, "LSU", 574, "Rice", "H", "2007-10-06", "SECN");
    schedule += scheduleRow(4, 3, 574, "Rice", 365, "LSU", "H", "2007-10-06", "SECN");
    const QDate first(2007, 9, 1);
    for (int k = 0; k < 9; ++k)
        schedule += scheduleRow(10 + k, 10 + k, 51, "Baylor", 0, QStringLiteral("Baylor Opponent %1").arg(k), "H",
                                first.addDays(7 * k).toString(Qt::ISODate), "Z", k == 2 ? "XM 197" : "XM 191",
                                k == 2 ? "XM 197" : "XM 192");
    for (int k = 0; k < 8; ++k)
        schedule += scheduleRow(20 + k, 20 + k, 749, "Wake Forest", 0, QStringLiteral("Wake Opponent %1").arg(k), "H",
                                first.addDays(7 * k).toString(Qt::ISODate), "ESPNU", "XM 000", "XM 000");
    test::writeRuleTable(src, "weekly", "Schedule & Results", schedule.toUtf8().constData());

    // Auburn's dot near Lake Erie; Hawaii's in the map's lower left corner, off the picture's coast.
    test::writeRuleTable(src, "weekly", "Schools",
                         "ID,X Position,Y Position\n37,4000,1000\n277,140,3250\n518,3754,1401\n756,354,476\n");
    test::writeRuleTable(src, "weekly", "Stadiums",
                         "ID,Stadium,Latitude,Longitude\n37,Jordan-Hare Stadium,32.6022,-85.4892\n"
                         "277,Aloha Stadium,21.3728,-157.9303\n518,Ohio Stadium,40.0017,-83.0197\n"
                         "756,Husky Stadium,47.6503,-122.3017\n");

    // 2007: every voter writes for "<City> Gazette"; 2006: four kinds of outlet.
    QString voters = QStringLiteral("Poll,year,First Name,Last Name,Organization,Type\n");
    const char *const kinds[] = {"Times", "Herald", "Journal", "Tribune"};
    for (int k = 0; k < 8; ++k) {
        voters += QStringLiteral("AP,2007,Tom,Voter%1,City%1 Gazette,Writer\n").arg(k);
        voters += QStringLiteral("AP,2006,Tom,Writer%1,City%1 %2,Writer\n").arg(k).arg(QLatin1String(kinds[k % 4]));
    }
    test::writeRuleTable(src, "weekly", "Poll Voters", voters.toUtf8().constData());

    test::writeRuleTable(src, "weekly", "Tolvar Registry",
                         "Key,Value\nTEAMSTATMONSTER_KEY,\"OPtsPG: points per game.  OYPG: yards per game.\"\n"
                         "RULECHANGES,\"{\\rtf1\\ansi {\\pard Kickoffs move back to the 30-yard line.\\par}}\"\n");
    test::writeRuleTable(src, "weekly", "Scoop",
                         "Date,LeftHeaderTitle,LeftHeader,RightHeaderTitle,RightHeader,MainStory\n"
                         "2007-11-12,Game of the Week,Oklahoma at Texas Tech,Upset Watch,Trap game.,"
                         "\"{\\rtf1\\ansi {\\pard The big game of week 11 ended LSU 28, Alabama 21.\\par}}\"\n");

    test::writeRuleTable(src, "weekly", "NCAA:  TOTAL OFFENSE",
                         "ID,Rank,G,Plays,Yards,Yds/Play,YPG\n5,1,10,599,4816,8.04,481.6\n8,2,10,700,3800,5.43,380\n");
    test::writeRuleTable(
        src, "weekly", "NCAA:  TOTAL DEFENSE",
        "ID,Rank,G,Plays,Yards,Yds/Play,YPG\n5,119,10,800,5873,7.34,587.3\n8,1,10,700,3300,4.71,330\n");
    test::writeRuleTable(
        src, "weekly", "NCAA:  INDIVIDUAL RUSHING",
        "Rank,First,Last,pos,cl,GM,ID,Att,Yards,Avg,TD,YDSPG\n"
        "1,Anthony,Willis,RB,FR,10,37,178,1779,9.99,15,177.9\n2,Ray,Hollis,RB,SR,10,51,280,1600,5.71,14,160\n");
    // Passing efficiency as it was: ranked by rating points, its six columns without them.
    test::writeRuleTable(
        src, "weekly", "Individual Statistics Categories",
        "ID,Category Label,Query Name,Caption 1,Width 1,Caption 2,Width 2,Caption 3,Width 3,Caption 4,Width 4,"
        "Caption 5,Width 5,Caption 6,Width 6,Caption 7,Width 7,Columns,Minimum\n"
        "1,Rushing,NCAA:_INDIVIDUAL_RUSHING_LEADERS,Att,600,Yards,700,Avg,700.0,TD,500,Yds/G,700,,,,,5,\n"
        "2,Passing Efficiency,NCAA:_INDIVIDUAL_PASSING_LEADERS,Att,600,Cmp,600,Pct,650,Int,500,Yards,700,TD,"
        "500,Rating,700,6,\n");

    // Next season: Norfolk State signed at Baylor and at Washington for one Saturday; Rice at home to it
    // a week later.
    test::writeRuleTable(src, "weekly", "Future Schedules",
                         "Team,year,Opponent,Date (ET),Where,site\n"
                         "Baylor,2008,Norfolk State,2008-09-06,H,\nWashington,2008,Norfolk State,2008-09-06,H,\n"
                         "Rice,2008,Norfolk State,2008-09-13,H,\n");

    test::writeRuleTable(src, "historic", "Historic Results",
                         "Result ID,Game Number,year,Date,Team,Team ID,Opponent,Opponent ID,Where\n"
                         "1,1,1995,1995-09-23,LSU,365,Northwestern State,,H\n"
                         "2,2,1995,1995-09-23,Rice,574,Northwestern State,,H\n"
                         "3,3,1995,1995-09-30,LSU,365,Rice,574,H\n4,3,1995,1995-09-30,Rice,574,LSU,365,W\n");
    test::writeRuleTable(
        src, "historic", "Historic Individual Passing Efficiency",
        "year,Rank,First,Last,Att,RATING POINTS\n2005,1,Tom,Baxter,300,150.2\n2005,2,Carl,Mercer,310,160.4\n"
        "2004,1,Lee,Dorsey,280,155.0\n2004,2,Ray,Hollis,290,149.9\n");
    // A kicker fourth and a Dartmouth lineman ninth of a first round; a linebacker of LSU tenth.
    QString draft = QStringLiteral("year,Player First,Player Last,Round,Round Pick,Overall Pick,Positions,School,ID\n");
    for (int k = 1; k <= 10; ++k)
        draft += QStringLiteral("2007,Pat,Pick%1,1,%1,%1,%2,%3\n")
                     .arg(k)
                     .arg(QLatin1String(k == 4    ? "K"
                                        : k == 9  ? "OL"
                                        : k == 10 ? "LB"
                                                  : "QB"),
                          QLatin1String(k == 9 ? "Dartmouth," : "LSU,365"));
    test::writeRuleTable(src, "historic", "NFL Draft", draft.toUtf8().constData());
    const std::vector<RuleBreach> breaches = test::breachesOver(src);
    QStringList want = {"future games one a date",
                        "one game a school a day this season",
                        "one game a school a day in history",
                        "five to eight home games",
                        "both schools agree on a game",
                        "a satellite channel for each school",
                        "networks of the season",
                        "map dots at the campuses",
                        "map west left and north up",
                        "AP voters of many outlets",
                        "team stat key in the column headers' words",
                        "documents with content",
                        "a weekly column of a few paragraphs",
                        "a season's yardage",
                        "team yardage within a season's spread",
                        "rushing leaders' yards a carry",
                        "a category shows what it ranks by",
                        "past passing leaders ranked by rating",
                        "kickers and punters rarely in the first round",
                        "first-round picks from major programs"};
    EXPECT_EQ(test::brokenRules(breaches), test::sortedNames(want));

    // Each breach names its rows; the right rows beside them are not named.
    test::NamedRows rows;
    rows["one game a school a day this season"] = {{"School=Norfolk State", "Games=2"}, {"School=Rice"}};
    rows["one game a school a day in history"] = {{"School=Northwestern State"}, {"School=LSU"}};
    rows["future games one a date"] = {{"School=Norfolk State", "2008-09-06", "Games=2"}, {"2008-09-13"}};
    rows["five to eight home games"] = {{"Team=Baylor, Home=9"}, {"Team=Wake Forest"}};
    rows["both schools agree on a game"] = {{"Team=LSU, Opponent=Rice", "Where=H, Opponent's Where=H"}, {}};
    rows["a satellite channel for each school"] = {{"Radio Channel=XM 197"}, {"XM 000", "Wake Forest"}};
    rows["networks of the season"] = {{"TV=SECN"}, {"ESPNU"}};
    rows["map dots at the campuses"] = {{"School=Auburn"}, {"Hawaii", "Ohio State", "Washington"}};
    rows["map west left and north up"] = {{"Auburn"}, {"School=Hawaii", "School=Washington, Other School=Ohio State"}};
    rows["AP voters of many outlets"] = {{"year=2007, Outlet=Gazette, Voters=8"}, {"year=2006"}};
    rows["past passing leaders ranked by rating"] = {{"year=2005, Rank=2"}, {"year=2004"}};
    rows["kickers and punters rarely in the first round"] = {{"Overall Pick=4, Positions=K"}, {}};
    rows["first-round picks from major programs"] = {{"Overall Pick=9", "School=Dartmouth"}, {"School=LSU"}};
    rows["rushing leaders' yards a carry"] = {{"Last=Willis"}, {"Last=Hollis"}};
    rows["a category shows what it ranks by"] = {{"Category Label=Passing Efficiency"}, {"Rushing"}};
    test::expectNamedRows(breaches, rows);
}

// What a fan found on a third evening with the sample: Army and Toledo in BCS bowls, a Rose Bowl without
// its conferences, four final polls in one order, eight home games of twelve, a UPI title after 1995, a
// bowl with several record crowds, a Talbrook factor under 1, a surface spelled "Natural", a "44." rate,
// Tuscaloosa in Michigan, four Ann Arbor ZIP codes and a probation of 2026. Each breaks its rule, which
// names the rows; the right rows beside them break nothing.
TEST(SampleRules, AThirdReadingsImpossibleFiguresAreCaught)
{
    QTemporaryDir fixture;
    ASSERT_TRUE(fixture.isValid());
    const QString src = fixture.path();
    test::writeRuleTable(src, "weekly", "Date", "Date\n2007-11-12\n");
    test::writeRuleTable(src, "weekly", "Team Lookup",
                         "ID,Varsitex Full Name,City,State\n8,Alabama,Tuscaloosa,AL\n235,Florida,Gainesville,FL\n"
                         "418,Michigan,Ann Arbor,MI\n518,Ohio State,Columbus,OH\n657,USC,Los Angeles,CA\n"
                         "721,Air Force,USAF Academy,CO\n725,Army,West Point,NY\n703,Texas,Austin,TX\n");

    // Air Force eight at home and four away in 2006; Texas six and six.
    QString results = QStringLiteral("Result ID,Game Number,year,Date,Team,Team ID,Opponent,Where,Postseason\n");
    for (int k = 0; k < 12; ++k) {
        const QString day = QDate(2006, 9, 2).addDays(7 * k).toString(Qt::ISODate);
        results += QStringLiteral("%1,%1,2006,%2,Air Force,721,Falcon Opponent %3,%4,false\n")
                       .arg(k + 1)
                       .arg(day)
                       .arg(k)
                       .arg(QLatin1String(k < 8 ? "H" : "W"));
        results += QStringLiteral("%1,%1,2006,%2,Texas,703,Longhorn Opponent %3,%4,false\n")
                       .arg(k + 101)
                       .arg(day)
                       .arg(k)
                       .arg(QLatin1String(k % 2 ? "H" : "W"));
    }
    test::writeRuleTable(src, "historic", "Historic Results", results.toUtf8().constData());

    // 2006: Army against Toledo in the Fiesta Bowl, Florida against Ohio State for the title; a 1980 Rose
    // Bowl of Alabama and Army, a 1985 one of Michigan and USC. The Rose Bowl flags two record crowds, the
    // smaller one last; the Holiday Bowl one, its greatest.
    test::writeRuleTable(src, "weekly", "Bowl Games",
                         "Bowl ID,year,Historic Name,winner,WinnerID,loser,LoserID,Attendance,Record Attendance\n"
                         "28,2006,Fiesta Bowl,Army,725,Toledo,,73719,false\n"
                         "32,2006,BCS National Championship Game,Florida,235,Ohio State,518,74628,false\n"
                         "26,1980,Rose Bowl,Alabama,8,Army,725,95424,true\n"
                         "26,1985,Rose Bowl,Michigan,418,USC,657,94318,true\n"
                         "8,1990,Holiday Bowl,Texas,703,Army,725,61441,true\n"
                         "8,1991,Holiday Bowl,Texas,703,Army,725,60000,false\n");
    test::writeRuleTable(src, "weekly", "Historic BCS Rankings",
                         "year,Rank,Team,ID\n2006,1,Ohio State,518\n2006,2,Florida,235\n");
    test::writeRuleTable(src, "weekly", "Historic Standings",
                         "year,ID,Team,Conference ID\n1980,8,Alabama,90\n1980,725,Army,120\n1985,418,Michigan,20\n"
                         "1985,657,USC,80\n");

    // 2006: the AP and USA Today final polls in one order; 2005: two teams the other way round.
    QString polls = QStringLiteral("year,Poll,Week,Final,Ranking,Team,ID\n");
    for (int k = 1; k <= 20; ++k)
        for (const char *poll : {"AP", "USA Today"}) {
            polls += QStringLiteral("2006,%1,16,true,%2,Team %2,%3\n").arg(QLatin1String(poll)).arg(k).arg(1000 + k);
            const int id = qstrcmp(poll, "AP") == 0 || k > 2 ? 1000 + k : 1003 - k;
            polls += QStringLiteral("2005,%1,16,true,%2,Team %3,%3\n").arg(QLatin1String(poll)).arg(k).arg(id);
        }
    test::writeRuleTable(src, "weekly", "Historic Polls", polls.toUtf8().constData());

    test::writeRuleTable(
        src, "weekly", "National Champions",
        "year,School 1,Method 1,School 2,Method 2\n2000,Oklahoma,AUT,ZZ,\n1990,Colorado,A,Georgia Tech,UT\n"
        "1920,California,H,ZZ,\n");
    // Total offense: a 1990 record flagged below the 1980 figure; scoring defence: the fewest points.
    test::writeRuleTable(src, "weekly", "Historic Team Stats Champions",
                         "Category,year,Team,teamid,Average,Record,ID\nTotal Offense,1937,Army,725,400.5,true,1\n"
                         "Total Offense,1980,Texas,703,480.0,true,1\nTotal Offense,1990,Army,725,450.2,true,1\n"
                         "Scoring Defense,1937,Army,725,3.1,true,1\nScoring Defense,2006,Texas,703,12.4,false,1\n");

    // 2006: the winner with a factor under 1, a receiver and senior in his row but a junior quarterback in
    // the voting, whose points are not three, two and one for his votes; 2005 agrees everywhere.
    test::writeRuleTable(src, "weekly", "Historic Awards Info", "ID,Award\n1,Talbrook\n");
    test::writeRuleTable(src, "weekly", "Historic Awards",
                         "AwardID,year,First,Last,School,position,class,Win Factor,teamid\n"
                         "1,2006,Troy,Smithers,Ohio State,WR,4,0.999,518\n1,2005,Reggie,Bushman,USC,RB,3,1.208,657\n");
    test::writeRuleTable(src, "weekly", "Talbrook Voting",
                         "year,Rank,First,Last,School,ID,position,class,Points,1st,2nd,3rd\n"
                         "2006,1,Troy,Smithers,Ohio State,518,QB,3,2687,600,200,100\n"
                         "2006,2,Darren,McFadd,Arkansas,31,RB,2,1575,100,500,275\n"
                         "2005,1,Reggie,Bushman,USC,657,RB,3,1208,300,100,108\n"
                         "2005,2,Vince,Youngs,Texas,703,QB,3,1000,200,150,100\n");

    // Stadiums without a campus dot; a natural field spelled "Natural", another "PAT".
    test::writeRuleTable(
        src, "weekly", "Stadiums",
        "ID,Stadium,Surface SubType\n8,Bryant-Denny Stadium,Natural\n235,Ben Hill Griffin Stadium,PAT\n");
    test::writeRuleTable(src, "weekly", "Schools",
                         "ID,All Students,Athletes,Male Athletes,Football Players,Admissions ZIP,GEN ZIP\n"
                         "418,88,80,75,44.,48109,48109\n518,76,70,66,58,43210,43210\n");
    test::writeRuleTable(src, "weekly", "Presidents",
                         "ID,City,State,ZIP\n418,Ann Arbor,MI,48104\n518,Columbus,OH,43210\n");
    // The juniors of the 2006 voting are back a class up.
    test::writeRuleTable(src, "weekly", "Roster",
                         "ID,First,Last,City,State,class\n418,Jim,Harbin,Tuscaloosa,MI,\n8,Joe,Namat,Tuscaloosa,AL,\n"
                         "518,Art,Schlicht,Springfield,IL,\n518,Troy,Smithers,,,4\n31,Darren,McFadd,,,3\n");
    test::writeRuleTable(src, "weekly", "Probation",
                         "ID,Team,Start Date,End Date,Total Years,TV Years,Bowl Years\n"
                         "466,Nevada,2026-03-01,2030-03-01,4,0,1\n404,Memphis,2005-02-02,2008-02-02,3,0,1\n");
    const std::vector<RuleBreach> breaches = test::breachesOver(src);
    QStringList want = {"home and away games even in history",
                        "BCS bowls of ranked teams",
                        "Rose Bowl of its conferences",
                        "final polls of a season differ",
                        "national champions in their selectors' years",
                        "one record crowd a bowl",
                        "records the best of their rows",
                        "one record season a category",
                        "the Talbrook winner heads the voting",
                        "voting points from the votes",
                        "natural grass without a subtype",
                        "graduation rates in whole percents",
                        "home towns in their own states",
                        "a school's ZIP code is its city's",
                        "probation decided by the datafile's date"};
    EXPECT_EQ(test::brokenRules(breaches), test::sortedNames(want)) << describeBreaches(breaches).toStdString();

    test::NamedRows rows;
    rows["home and away games even in history"] = {{"Team=Air Force", "Home=8, Away=4"}, {"Team=Texas"}};
    rows["BCS bowls of ranked teams"] = {{"Historic Name=Fiesta Bowl", "winner=Army"}, {"Championship"}};
    rows["Rose Bowl of its conferences"] = {{"year=1980, winner=Alabama"}, {"year=1985"}};
    rows["final polls of a season differ"] = {{"year=2006, Poll=AP, Other Poll=USA Today"}, {"year=2005"}};
    rows["national champions in their selectors' years"] = {{"year=2000", "Method=AUT"}, {"year=1990", "year=1920"}};
    rows["one record crowd a bowl"] = {{"Bowl ID=26, year=1985, Attendance=94318"}, {"Bowl ID=8"}};
    rows["records the best of their rows"] = {{"Record=Total Offense, year=1990"}, {"year=1937", "year=1980"}};
    rows["the Talbrook winner heads the voting"] = {{"year=2006", "position=WR", "Voting Position=QB"}, {"year=2005"}};
    rows["voting points from the votes"] = {{"year=2006, Rank=1", "Points=2687"}, {"year=2005"}};
    rows["natural grass without a subtype"] = {{"Surface SubType=Natural"}, {"PAT"}};
    rows["graduation rates in whole percents"] = {{"School=Michigan", "Football Players=44."}, {"Ohio State"}};
    rows["home towns in their own states"] = {{"City=Tuscaloosa, State=MI"}, {"State=AL", "Springfield"}};
    rows["a school's ZIP code is its city's"] = {{"School=Michigan", "ZIP Codes=2"}, {"Ohio State"}};
    rows["probation decided by the datafile's date"] = {{"Team=Nevada", "Start Date=2026-03-01"}, {"Memphis"}};
    test::expectNamedRows(breaches, rows);
}

// What a fan found reading across windows on a fourth evening: Akron's coach with a record his seasons do not
// give, a UNLV hall of famer of 1925, the Chicago Cardinals and the Baltimore Colts beside a footnote of current
// franchises, three record seasons of one category, the Punting footnote over no row, "reduced scholarships" for
// a case without them, a 298-pound kicker, a 303-pound defensive back and a 181-pound lineman, the Big East
// crowning Virginia Tech and Syracuse where its footnote says Miami (FL), and the Southwest playing on in 1996.
// Each breaks its rule, which names the rows; the right rows beside them break nothing.
TEST(SampleRules, AFourthReadingsContradictionsAreCaught)
{
    QTemporaryDir fixture;
    ASSERT_TRUE(fixture.isValid());
    const QString src = fixture.path();
    test::writeRuleTable(src, "weekly", "Date", "Date\n2007-11-12\n");
    test::writeRuleTable(
        src, "weekly", "Team Lookup",
        "ID,Varsitex Full Name\n5,Akron\n415,Miami (FL)\n465,UNLV\n539,Penn State\n688,Syracuse\n732,Utah\n"
        "742,Virginia Tech\n768,West Virginia\n");
    test::writeRuleTable(
        src, "weekly", "Coaches",
        "Coach ID,ID,Type,First Name,Last Name,DOB,Team Coach Seasons,Team Coach Wins,Team Coach Losses,"
        "Team Coach Ties,Overall Coach Seasons,Overall Coach Wins,Overall Coach Losses,Overall Coach Ties\n"
        "1,5,0,Jared,Dunn,1950-01-01,2,9,15,0,2,9,15,0\n2,768,0,Kevin,Hale,1950-01-01,2,15,8,0,3,20,14,0\n");
    test::writeRuleTable(src, "weekly", "Historic Coaches",
                         "ID,year,First,Last,w,l,t\n5,2005,Jared,Dunn,5,7,0\n5,2006,Jared,Dunn,3,9,0\n"
                         "768,2005,Kevin,Hale,8,4,0\n768,2006,Kevin,Hale,7,4,0\n742,2001,Kevin,Hale,5,6,0\n");
    test::writeRuleTable(
        src, "weekly", "College Football Hall of Fame",
        "CFHOF ID,First Name (Formal),Last Name,Position 1,School 1,ID1,Year Start,Year End,Year Inducted\n"
        "1,Walt,Rebel,QB,UNLV,465,1925,1928,1960\n2,Sam,Mountie,QB,West Virginia,768,1990,1993,2005\n");
    test::writeRuleTable(
        src, "weekly", "Historic Standings",
        "year,ID,Team,Conference ID\n1968,465,UNLV,120\n1891,768,West Virginia,120\n"
        "1991,415,Miami (FL),40\n1991,742,Virginia Tech,40\n1991,688,Syracuse,40\n1992,415,Miami (FL),40\n"
        "1992,768,West Virginia,40\n");
    test::writeRuleTable(src, "historic", "NFL Draft",
                         "year,Player First,Player Last,Round,Round Pick,Overall Pick,Pro Team\n"
                         "1950,Leon,Hart,1,1,1,Chicago Cardinals\n1950,Doak,Walker,1,2,2,Chicago Bears\n");
    test::writeRuleTable(
        src, "weekly", "Pro Football Hall of Fame",
        "Member ID,First Name,Last Name,Team 1,Tenure 1,Team 2,Tenure 2,Year Start,Year End,Year Inducted\n"
        "1,Johnny,Unitas,Baltimore Colts,1956-1972,San Diego Chargers,1973-1973,1956,1973,1979\n"
        "2,Dick,Butkus,Chicago Bears,1965-1973,,,1965,1973,1979\n");
    test::writeRuleTable(
        src, "weekly", "Historic Team Stats Champions",
        "Category,year,Team,teamid,Average,Note,Record,ID\n"
        "Scoring Offense,1950,Army,725,30.0,false,true,1\nScoring Offense,1960,Army,725,35.0,false,true,1\n"
        "Scoring Offense,1970,Army,725,40.0,false,true,1\nTotal Offense,1950,Army,725,400.0,false,true,1\n"
        "Total Offense,1960,Army,725,390.0,false,false,1\nPunting,1971,Utah,732,44.0,false,false,1\n"
        "Punting,1980,Utah,732,40.0,false,true,1\nPassing Defense,1938,Penn State,539,30.0,true,false,1\n"
        "Passing Defense,1950,Penn State,539,35.0,false,false,1\n"
        "Passing Defense,1991,Penn State,539,100.0,false,true,1\n");
    test::writeRuleTable(
        src, "weekly", "Probation",
        "ID,Team,Start Date,End Date,Total Years,TV Years,Bowl Years,Financial Aid,Recruiting,Penalty\n"
        "90,Boise State,2005-01-01,2009-01-01,4,0,1,false,true,\"4 years of probation, reduced scholarships.\"\n"
        "527,Oregon,2005-01-01,2008-01-01,3,0,0,true,false,\"3 years of probation, reduced scholarships.\"\n");
    test::writeRuleTable(src, "weekly", "Roster",
                         "ID,First,Last,position,Height,Weight\n5,Kip,Boot,K,5.11,298\n5,Ty,Tackle,OT,6.05,310\n"
                         "5,Dee,Back,CB,0.01,1\n");
    test::writeRuleTable(
        src, "weekly", "Consensus All-Americans",
        "year,First,Last,position,Height,Weight\n1980,Ron,Safety,DB,6.01,303\n1980,Al,Guard,OL,6.02,181\n"
        "1980,Bo,Runner,RB,5.11,205\n");
    test::writeRuleTable(
        src, "weekly", "Historic Conference Champions",
        "year,Conference ID,ID,Team,Shared\n1991,40,742,Virginia Tech,true\n1991,40,688,Syracuse,true\n"
        "1992,40,415,Miami (FL),false\n1995,210,,Nebraska,false\n1996,230,,Texas Tech,false\n");
    test::writeRuleTable(src, "weekly", "Historic Polls",
                         "year,Poll,Week,Final,Ranking,Team,ID\n1992,USA Today,16,true,2,West Virginia,768\n"
                         "1992,USA Today,16,true,3,Miami (FL),415\n1991,USA Today,16,true,2,Miami (FL),415\n"
                         "1991,USA Today,16,true,4,Virginia Tech,742\n");
    const std::vector<RuleBreach> breaches = test::breachesOver(src);
    QStringList want = {"head coaches' records from their seasons",
                        "hall of fame careers within their schools' histories",
                        "drafting teams under their current franchises",
                        "pro hall teams under their current franchises",
                        "one record season a category",
                        "category footnotes over their rows",
                        "penalty texts agree with the case",
                        "heights and weights fit positions",
                        "conference footnotes agree with their rows"};
    EXPECT_EQ(test::brokenRules(breaches), test::sortedNames(want)) << describeBreaches(breaches).toStdString();

    test::NamedRows rows;
    rows["head coaches' records from their seasons"] = {
        {"Last Name=Dunn, School=Akron, Record=at his school", "W=9, L=15", "History W=8, History L=16"}, {"Hale"}};
    rows["hall of fame careers within their schools' histories"] = {
        {"Last=Rebel", "Year Start=1925", "First Season=1968"}, {"Mountie"}};
    rows["drafting teams under their current franchises"] = {{"Pro Team=Chicago Cardinals"}, {"Chicago Bears"}};
    rows["pro hall teams under their current franchises"] = {{"Team=Baltimore Colts"}, {"Butkus", "San Diego"}};
    rows["one record season a category"] = {{"Category=Scoring Offense, Record Seasons=3"},
                                            {"Total Offense", "Punting"}};
    rows["category footnotes over their rows"] = {{"Category=Punting, year=1971"}, {"Passing Defense"}};
    rows["penalty texts agree with the case"] = {{"Team=Boise State"}, {"Oregon"}};
    rows["heights and weights fit positions"] = {{"Last=Boot", "Weight=298", "Last=Safety", "Last=Guard"},
                                                 {"Tackle", "Back", "Runner"}};
    rows["conference footnotes agree with their rows"] = {{"year=1991, Team=Virginia Tech", "year=1991, Team=Syracuse",
                                                           "year=1992, Team=West Virginia, Ranking=2",
                                                           "Conference ID=230, year=1996"},
                                                          {"Conference ID=210"}};
    test::expectNamedRows(breaches, rows);
}
