// The sample's rules of college football: the built sample keeps every one of them, and a breach in a small
// datafile is caught and named with its rows.
#include "support/TestSupport.h"
#include "tools/sample/Checks.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vtx::tools::sample;

namespace {

void writeTable(const QString &root, const char *kind, const char *table, const char *csv)
{
    const QString dir = root + QLatin1String("/tables/") + QLatin1String(kind);
    ASSERT_TRUE(QDir().mkpath(dir));
    QFile f(dir + QLatin1Char('/') + QLatin1String(table) + QLatin1String(".csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(csv);
}

QStringList ruleNames(const std::vector<RuleBreach> &breaches)
{
    QStringList names;
    for (const RuleBreach &b : breaches)
        names << b.rule;
    return names;
}

} // namespace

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
    QTemporaryDir fixture, out;
    ASSERT_TRUE(fixture.isValid() && out.isValid());
    const QString src = fixture.path();
    writeTable(src, "weekly", "Team Lookup", "ID,Varsitex Full Name\n365,LSU\n590,Rice\n749,Wake Forest\n");
    // Rice twice on one Saturday, and its game at Wake Forest missing from Wake Forest's schedule.
    writeTable(src, "weekly", "Future Schedules",
               "Team,year,Opponent,Date (ET),Where,site\n"
               "Rice,2008,LSU,2008-09-13,A,\n"
               "LSU,2008,Rice,2008-09-13,H,\n"
               "Rice,2008,Wake Forest,2008-09-13,A,\n");
    writeTable(src, "weekly", "Probation",
               "ID,Team,Start Date,End Date,Total Years,TV Years,Bowl Years\n"
               "466,Nevada,2005-03-01,2049-03-01,44,0,1\n"
               "404,Memphis,2005-02-02,2008-02-02,3,0,1\n");
    writeTable(src, "weekly", "Scoop",
               "Date,LeftHeaderTitle,LeftHeader,RightHeaderTitle,RightHeader\n"
               "2007-11-12,Game of the Week,\"{\\rtf1\\ansi Oklahoma at Texas Tech\\par}\",Upset Watch,Trap game.\n");
    // A draft whose second round numbers its picks from 3.
    writeTable(src, "historic", "NFL Draft",
               "year,Player First,Player Last,Round,Round Pick,Overall Pick\n"
               "1995,Ray,Hollis,1,1,1\n1995,Tom,Baxter,1,2,2\n1995,Carl,Mercer,2,3,3\n1995,Lee,Dorsey,2,4,4\n");
    vtx::test::buildDatafiles(out.path(), {vtx::test::dataSourceDir(), src});

    std::vector<RuleBreach> breaches;
    QString error;
    ASSERT_TRUE(checkSample(out.path(), vtx::test::testPassword(), &breaches, &error)) << error.toStdString();
    const QStringList want = {"plain masthead texts", "draft picks in order", "probation of one to five years",
                              "future games one a date", "future games on both schedules"};
    QStringList got = ruleNames(breaches);
    got.sort();
    QStringList sorted = want;
    sorted.sort();
    EXPECT_EQ(got, sorted) << describeBreaches(breaches).toStdString();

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
