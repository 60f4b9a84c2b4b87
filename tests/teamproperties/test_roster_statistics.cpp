// The Roster and Statistics tabs over the sample season: the roster with its unknown marks and its
// profile, the ranked players from the datafile's driving table (names outside the datafile's schema
// refused), the category ranks with their averages and the comparison with the opponents.

#include "teamproperties/RegisterWindows.h"
#include "teamproperties/RosterPane.h"
#include "teamproperties/StatisticsPane.h"
#include "teamproperties/TeamDatafiles.h"
#include "teamproperties/frmTeamProperties.h"

#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PlainLabel.h"
#include "support/ListReading.h"
#include "support/TeamPropertiesTest.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <cmath>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::platform::MessageBox;
using vtx::teamproperties::frmTeamProperties;
using vtx::teamproperties::RosterPane;
using vtx::teamproperties::RosterPlayer;
using vtx::teamproperties::StatisticsPane;
using vtx::test::columnTexts;

namespace {

using vtx::test::kWestVirginia;

// Fixture for the tests that need the sample datafile and a Team Properties window. Tests that
// change rows do so before openTab, because they check what the tab shows from the datafile as it
// stands at opening. Expected values are mostly counted here with SQL, so they follow the sample
// data instead of being fixed numbers.
class RosterStatisticsTest : public vtx::test::TeamPropertiesTest<> {
protected:
    void SetUp() override
    {
        // A fatal failure inside a called function leaves only that function, so the macro is
        // needed to stop here when the base set-up fails.
        ASSERT_NO_FATAL_FAILURE(TeamPropertiesTest::SetUp());
        // The statistics test expects this same day at the end of the footnote, written as
        // 11/11/2007.
        g_StatsDate = QStringLiteral("November 11, 2007");
    }
    // Returns the first column of the result as a number, with NULL read as 0. The default binds
    // West Virginia to a single "?", so a query without a placeholder must pass {} explicitly.
    static double scalar(const QString &sql, const QVariantList &params = {kWestVirginia})
    {
        return g_WeeklyDatafile.openSql(sql, params).value(0).toDouble();
    }
};

TEST(RosterProfile, HeightsShowFeetAndTheLastTwoDigitsAsInches)
{
    // Heights are stored as feet, with the inches in two decimals: 6.02 is 6 feet 2 inches, or 6 *
    // 12 + 2 = 74. 6.1 and 6.10 are the same double, so both must read as 10 inches (82) and not
    // as 1.
    struct Case {
        QVariant stored;
        const char *shown;
        int inches;
    } cases[] = {{6.02, "6' 2\"", 74}, {6.1, "6' 10\"", 82}, {6.10, "6' 10\"", 82}, {6.0, "6' 0\"", 72},
                 {5.11, "5' 11\"", 71}};
    for (const Case &c : cases) {
        // Set back for each case, so that a height left over from the case before cannot pass the
        // check.
        int inches = 0;
        // The "?" turns a missing result into an ordinary mismatch, so the remaining cases still
        // run.
        EXPECT_EQ(vtx::teamproperties::heightText(c.stored, &inches).value_or("?"), QString::fromLatin1(c.shown));
        EXPECT_EQ(inches, c.inches);
    }
    // 0.01 is the mark of an unknown height and gives no text at all. The inches argument may be
    // left out.
    EXPECT_FALSE(vtx::teamproperties::heightText(0.01));
}

TEST(RosterProfile, UnknownValuesLeaveTheirAveragesAndNoValueGivesNA)
{
    // Every height unknown; one weight unknown; one state unknown; one class unknown.
    const std::vector<RosterPlayer> players = {
        {0.01, 200, 4, QStringLiteral("WV")},
        {0.01, 1, 0, QStringLiteral("PA")},
        {0.01, 301, QVariant(), QStringLiteral("ZZ")},
        {0.01, 250, 5, QStringLiteral("WV")},
    };
    // The second argument is the team's own state, against which the in-state share is counted.
    const auto p = vtx::teamproperties::rosterProfile(players, QStringLiteral("WV"));
    // With every height at the 0.01 mark there is nothing to average, so the text is "NA" and not
    // a height of zero.
    EXPECT_EQ(p.height, QStringLiteral("NA"));
    // The weight of 1 marks an unknown and is left out of both the sum and the count: 751 / 3 =
    // 250.33, shown as 250.
    EXPECT_EQ(p.weight, QStringLiteral("250 lbs"));      // (200 + 301 + 250) / 3, fraction dropped
    // Class 5 counts as four years, and the player with a null class is not counted, while class 0
    // is a known value that lowers the average.
    EXPECT_EQ(p.experience, QStringLiteral("2.67 yrs")); // (4 + 0 + 4) / 3
    // Classes 4 and 5 both count as seniors: two of the three known classes, 66.7 rounded to 67.
    EXPECT_EQ(p.seniors, QStringLiteral("67%"));
    // "ZZ" marks an unknown state, so that player is missing from the divisor as well.
    EXPECT_EQ(p.inState, QStringLiteral("67%")); // two of three known states
}

TEST_F(RosterStatisticsTest, TheRosterAndItsProfileMatchTheSampleTeam)
{
    RosterPane *pane = openTab<RosterPane>(3, kWestVirginia);
    ASSERT_TRUE(pane);
    const int players = int(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Roster\" WHERE \"ID\" = ?")));
    // An empty roster would show one placeholder row and leave the profile checks below with
    // nothing to compare.
    ASSERT_GT(players, 20);
    EXPECT_EQ(pane->lsvRoster->listItems().count(), players);
    EXPECT_EQ(pane->lblUniverse->text(), QStringLiteral("* Out of %1 players").arg(players));
    // Column headers count from 1 with the item's own text as the first, so header 3 stands over
    // subItem(2).
    EXPECT_EQ(pane->lsvRoster->columnHeaders().item(3).text(), QStringLiteral("Player  (First Last)"));

    // The profile against the roster counted here.
    const int pounds = int(scalar(QStringLiteral(
        "SELECT SUM(\"Weight\") / COUNT(*) FROM \"Roster\" WHERE \"ID\" = ? AND \"Weight\" IS NOT NULL AND \"Weight\" <> 1")));
    // The average leaves out null weights and the mark 1, and its fraction is cut off, not
    // rounded.
    EXPECT_EQ(pane->lblWeight->text(), QStringLiteral("%1 lbs").arg(pounds));
    // The comparison yields 0 or 1 for each player, so its average is the share of seniors. The
    // BETWEEN drops null classes and those outside 0 to 7 from the divisor.
    const double seniors = scalar(QStringLiteral("SELECT AVG(\"class\" >= 4) FROM \"Roster\" WHERE \"ID\" = ? AND "
                                                 "\"class\" BETWEEN 0 AND 7"));
    EXPECT_EQ(pane->lblSenior->text(), QStringLiteral("%1%").arg(std::lround(seniors * 100)));
    // States with equal counts are ordered by name, which makes the expected first state definite.
    const QString topState = g_WeeklyDatafile
                                 .openSql(QStringLiteral("SELECT \"State\" FROM \"Roster\" WHERE \"ID\" = ? AND "
                                                         "\"State\" <> 'ZZ' GROUP BY \"State\" ORDER BY COUNT(*) DESC, "
                                                         "\"State\" LIMIT 1"),
                                          {kWestVirginia})
                                 .value(0)
                                 .toString();
    // The label holds one state per line, the most frequent first; section() takes the first of
    // them.
    EXPECT_EQ(pane->lblModal[1]->text().section('\n', 0, 0), topState);
    EXPECT_LE(pane->lblModal[1]->text().split('\n').size(), 3);

    // Last name first: the column and its header change, the ranked players keep the first name first.
    const QStringList before = columnTexts(pane->lsvRoster, 2);
    // Checking the box from code sends the same toggled signal as a click, so the pane lists the
    // roster anew.
    pane->chkNameOrder->setChecked(true);
    EXPECT_EQ(pane->lsvRoster->columnHeaders().item(3).text(), QStringLiteral("Player  (Last, First)"));
    const QString first = pane->lsvRoster->listItems().item(1).subItem(2);
    EXPECT_TRUE(first.contains(QStringLiteral(", "))) << first.toStdString();
    // The choice is kept in the window, not only in the check box.
    EXPECT_EQ(window->m_RosterLastFirst, 1);
    EXPECT_EQ(before.size(), pane->lsvRoster->listItems().count());
}

// A home state's name with line breaks in the datafile takes one line of "Top states", beside its count: cut
// short with "..." where it is longer than its room, and whole in the tool tip.
TEST_F(RosterStatisticsTest, ATopStateWithLineBreaksTakesOneLineBesideItsCount)
{
    // Holds both a bare line feed and a carriage return with line feed, since either would break
    // the line.
    const QString state =
        QStringLiteral("North\nCarolina, the Old North State,\r\nfirst in flight, where the longleaf pines grow tall");
    // All the team's players from its most frequent state get the long name, so the new name takes
    // over that state's count.
    vtx::teamproperties::rosterDatafile().execute(
        QStringLiteral("UPDATE \"Roster\" SET \"State\" = ? WHERE \"ID\" = ? AND \"State\" = (SELECT \"State\" "
                       "FROM \"Roster\" WHERE \"ID\" = ? AND \"State\" <> 'ZZ' GROUP BY \"State\" "
                       "ORDER BY COUNT(*) DESC, \"State\" LIMIT 1)"),
        {state, kWestVirginia, kWestVirginia});
    RosterPane *pane = openTab<RosterPane>(3);
    ASSERT_TRUE(pane);
    // Whether the name is cut depends on the label's final width, which is settled only once the
    // window is shown and its posted layout events have run.
    window->show();
    QApplication::processEvents();
    auto *states = dynamic_cast<vtx::platform::PlainLabel *>(pane->lblModal[1]);
    ASSERT_NE(states, nullptr);
    const QStringList lines = states->text().split(QLatin1Char('\n'));
    // The counts are in lblModal[0], one per line. A name that took two lines would push the
    // following states away from their counts.
    EXPECT_EQ(lines.size(), pane->lblModal[0]->text().split(QLatin1Char('\n')).size()) << states->text().toStdString();
    // The label's text keeps the whole name on one line; the cutting concerns only what is
    // painted.
    EXPECT_EQ(lines.value(0).toStdString(), vtx::platform::oneLine(state).toStdString());
    ASSERT_TRUE(states->isElided()) << "the name is longer than the profile's room";
    const QPoint at = states->rect().center();
    // The tip is asked for by sending the event directly, so the test depends on neither the real
    // pointer nor the hover delay.
    QHelpEvent help(QEvent::ToolTip, at, states->mapToGlobal(at));
    QApplication::sendEvent(states, &help);
    EXPECT_TRUE(QToolTip::text().contains(vtx::platform::oneLine(state))) << QToolTip::text().toStdString();
    // The tool tip is shared by the whole application and would otherwise stay up after this test.
    QToolTip::hideText();
}

TEST_F(RosterStatisticsTest, ACutOffRosterCellShowsItsWholeTextAsATipOnceTheTabIsShown)
{
    // One player's previous school far wider than its column; the window fills the tab, then is shown.
    const QString school = QStringLiteral("Northern Upper Peninsula Community and Technical College of the Arts");
    // The smallest rowid picks exactly one of the team's players, so the long text stands in a
    // single row.
    vtx::teamproperties::rosterDatafile().execute(
        QStringLiteral("UPDATE \"Roster\" SET \"Previous School\" = ? WHERE \"ID\" = ? AND "
                       "rowid = (SELECT MIN(rowid) FROM \"Roster\" WHERE \"ID\" = ?)"),
        {school, kWestVirginia, kWestVirginia});
    RosterPane *pane = openTab<RosterPane>(3);
    ASSERT_TRUE(pane);
    window->show();
    QApplication::processEvents();
    const QStringList schools = columnTexts(pane->lsvRoster, 9);
    const qsizetype row = schools.indexOf(school);
    // indexOf gives -1 when the school is not listed, and the row number is used for the tip
    // below.
    ASSERT_GE(row, 0);
    // Takes a row counted from 0, as in the string list, and adds 1 because list items count from
    // 1.
    auto tipOf = [&](qsizetype r) {
        return pane->lsvRoster->listItems().item(int(r) + 1).listSubItems().item(9).toolTipText();
    };
    EXPECT_EQ(tipOf(row), school);
    // A school that fits its column has no tip.
    const QFontMetrics metrics(pane->lsvRoster->font());
    for (qsizetype r = 0; r < schools.size(); ++r) {
        // Only texts narrower than half the column are checked, which leaves room for cell
        // margins: a text of 50 pixels needs a column of more than 100. Texts near the limit are
        // not judged.
        if (!schools[r].trimmed().isEmpty() &&
            metrics.horizontalAdvance(schools[r]) * 2 < pane->lsvRoster->columnWidth(9)) {
            EXPECT_TRUE(tipOf(r).isEmpty()) << schools[r].toStdString();
        }
    }
}

TEST_F(RosterStatisticsTest, RankedPlayersComeFromSchemaNamesOnlyAndAHostileNameIsRefused)
{
    // One driving row names a table that is a piece of SQL, another a value field that is one.
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Player Statistics Tables & Queries\" SET \"Table Name\" = ? "
                                            "WHERE \"ID\" = 1"),
                             {QStringLiteral("Roster\"; DROP TABLE \"Roster\"; --")});
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Player Statistics Tables & Queries\" SET \"Value Field Name\" = ? "
                                            "WHERE \"ID\" = 2"),
                             {QStringLiteral("RATING POINTS] FROM \"Team Lookup\" --")});
    int parts = 0;
    const QString sql = vtx::teamproperties::rankedPlayersSql(g_WeeklyDatafile, &parts);
    // A refused row adds no part to the query, so four are left after the two changes above.
    EXPECT_EQ(parts, 4);
    EXPECT_FALSE(sql.contains(QStringLiteral("DROP")));

    // A team with a ranked player in a category still named properly shows it; the refused rows none.
    const int team = g_WeeklyDatafile
                         .openSql(QStringLiteral("SELECT \"ID\" FROM \"NCAA:  INDIVIDUAL RECEIVING\" ORDER BY \"Rank\" "
                                                 "LIMIT 1"))
                         .value(0)
                         .toInt();
    // This team holds the best receiving rank, so at least one properly named category has a row
    // to show for it.
    RosterPane *pane = openTab<RosterPane>(3, team);
    ASSERT_TRUE(pane);
    const QStringList categories = columnTexts(pane->lsvLeaders, 2);
    EXPECT_TRUE(categories.contains(QStringLiteral("Receiving Yards")));
    EXPECT_FALSE(categories.contains(QStringLiteral("Rushing")));
    EXPECT_FALSE(categories.contains(QStringLiteral("Passing Efficiency")));
    // The roster table still exists, so the DROP in the changed table name was never run.
    EXPECT_TRUE(g_WeeklyDatafile.tableDef(QStringLiteral("Roster")).has_value());
    EXPECT_TRUE(pane->lblLeaders->text().startsWith(QStringLiteral("&Players ranked among Top 100 ")));
    // Ranks ascending; a click on the Value header orders the values from the highest.
    const QStringList ranks = columnTexts(pane->lsvLeaders, 1);
    // Neighbours are compared as numbers, since as text "10" would come before "2". Equal ranks
    // are allowed.
    for (int i = 1; i < ranks.size(); ++i)
        EXPECT_LE(ranks[i - 1].toInt(), ranks[i].toInt());
    // Header 5 counted from 1 is the column that columnTexts reads as 4.
    vtx::test::clickColumnHeader(pane->lsvLeaders, 5);
    const QStringList values = columnTexts(pane->lsvLeaders, 4);
    for (int i = 1; i < values.size(); ++i)
        EXPECT_GE(values[i - 1].toDouble(), values[i].toDouble());
}

TEST_F(RosterStatisticsTest, ATeamWithoutRosterOrRankedPlayersShowsThePlaceholders)
{
    g_WeeklyDatafile.execute(QStringLiteral("DELETE FROM \"Roster\" WHERE \"ID\" = ?"), {kWestVirginia});
    // A table name cannot be bound as a parameter, so it is put into the quoted identifier. The
    // two spaces after "NCAA:" are part of the names.
    for (const char *t : {"NCAA:  INDIVIDUAL RUSHING", "NCAA:  INDIVIDUAL PASSING EFFICIENCY", "NCAA:  INDIVIDUAL RECEIVING",
                          "NCAA:  INDIVIDUAL SCORING", "NCAA:  INDIVIDUAL TOTAL OFFENSE", "NCAA:  INDIVIDUAL INTERCEPTIONS"})
        g_WeeklyDatafile.execute(QStringLiteral("DELETE FROM \"%1\" WHERE \"ID\" = ?").arg(QString::fromLatin1(t)),
                                 {kWestVirginia});
    RosterPane *pane = openTab<RosterPane>(3, kWestVirginia);
    ASSERT_TRUE(pane);
    // The placeholder is a row of its own, so an empty roster gives a count of 1 and not 0.
    ASSERT_EQ(pane->lsvRoster->listItems().count(), 1);
    EXPECT_EQ(pane->lsvRoster->listItems().item(1).subItem(2), QStringLiteral("[Roster Currently NA]"));
    EXPECT_FALSE(pane->fraProfile->isEnabled());
    ASSERT_EQ(pane->lsvLeaders->listItems().count(), 1);
    EXPECT_EQ(pane->lsvLeaders->listItems().item(1).subItem(2), QStringLiteral("[None]"));
    // Sorting must leave the placeholder row alone, neither dropping nor repeating it.
    vtx::test::clickColumnHeader(pane->lsvLeaders, 3);
    EXPECT_EQ(columnTexts(pane->lsvLeaders, 2), QStringList{QStringLiteral("[None]")});
}

TEST(Statistics, DifferentialsFollowTheSignsOfTheRowAndIndefiniteValues)
{
    // pos and neg are the row's signs for a higher and a lower first value. With "-" and "+" the
    // lower value is the better one, so 2.0 against 3.0 gives "+1.0". A difference of 0.04 rounds
    // to "0.0" and loses its sign, and 10000 or 12000 on either side gives "NA".
    struct Case {
        double a, b;
        const char *pos, *neg, *text;
        bool red;
    } cases[] = {
        {30.0, 20.0, "+", "-", "+10.0", false}, {20.0, 30.0, "+", "-", "-10.0", true},
        {2.0, 3.0, "-", "+", "+1.0", false},    {20.04, 20.0, "+", "-", "0.0", false},
        {10000, 20.0, "+", "-", "NA", false},   {20.0, 12000, "+", "-", "NA", false},
    };
    for (const Case &c : cases) {
        const auto d = vtx::teamproperties::statisticDifferential(c.a, c.b, QString::fromLatin1(c.pos),
                                                                   QString::fromLatin1(c.neg));
        EXPECT_EQ(d.text, QString::fromLatin1(c.text)) << c.a << " " << c.b;
        // Red goes only with a difference against the team: neither "0.0" nor "NA" is red.
        EXPECT_EQ(d.negative, c.red) << c.a << " " << c.b;
    }
    // Average ranks over the ranks present; a rank of 0 is not yet known.
    EXPECT_EQ(vtx::teamproperties::averageRank({10, 20, 0}), QStringLiteral("15.0"));
    // When no rank is known there is nothing to divide by, so the result is "NA", the same as for
    // an empty list.
    EXPECT_EQ(vtx::teamproperties::averageRank({0, 0}), QStringLiteral("NA"));
    EXPECT_EQ(vtx::teamproperties::averageRank({}), QStringLiteral("NA"));
}

TEST_F(RosterStatisticsTest, TheStatisticsTabFollowsTheDrivingTables)
{
    StatisticsPane *pane = openTab<StatisticsPane>(4, kWestVirginia);
    ASSERT_TRUE(pane);
    const int offense = int(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Rank Statistics Queries\" WHERE "
                                                  "\"Offense\" <> 0"),
                                   {}));
    const int defense = int(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Rank Statistics Queries\" WHERE "
                                                  "\"Offense\" = 0"),
                                   {}));
    // List 0 holds the offensive rows and list 1 the defensive ones. The count is asserted because
    // item(1) is read next.
    ASSERT_EQ(pane->lsvStats[0]->listItems().count(), offense);
    ASSERT_EQ(pane->lsvStats[1]->listItems().count(), defense);
    EXPECT_EQ(pane->lsvStats[0]->listItems().item(1).text(), QStringLiteral("Scoring Offense"));
    const int scoringRank = int(scalar(QStringLiteral("SELECT \"Rank\" FROM \"NCAA:  SCORING OFFENSE\" WHERE \"ID\" = ?")));
    EXPECT_EQ(pane->lsvStats[0]->listItems().item(1).subItem(3), QString::number(scoringRank));

    // The offensive average over every offensive row the table holds, not a fixed six.
    double sum = 0;
    // This sum divided by all the rows matches the label only while every offensive row has a
    // rank, because averageRank leaves zeros out of its divisor.
    for (const QString &r : columnTexts(pane->lsvStats[0], 3))
        sum += r.toDouble();
    EXPECT_EQ(pane->lblAvgRank[0]->text(), QString::number(sum / offense, 'f', 1));

    const int teams = int(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Team Lookup\""), {}));
    EXPECT_TRUE(pane->lblFootnote->text().startsWith(QStringLiteral("* Rankings are out of %1 teams").arg(teams)));
    EXPECT_TRUE(pane->lblFootnote->text().endsWith(QStringLiteral("current as of 11/11/2007.")));
    EXPECT_EQ(pane->lsvOtherStats->columnHeaders().item(2).text(), QStringLiteral("WVU"));
    EXPECT_EQ(pane->lsvOtherStats->listItems().count(),
              int(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Other Statistics Queries\""), {})));
    // Opening the tab must not have raised any message on the sample data.
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

TEST_F(RosterStatisticsTest, TheStatisticsListsShowTheirLastColumns)
{
    // On a screen the window fits in the test's fonts: a narrower one cuts its lists to keep it there.
    if (!vtx::test::onScreenOfSize({1280, 960}))
        return;
    StatisticsPane *pane = openTab<StatisticsPane>(4, kWestVirginia);
    ASSERT_TRUE(pane);
    // Column widths and the viewport are compared only after the window is shown and its pending
    // layout events are handled.
    window->show();
    QApplication::processEvents();
    // "Rank*" and "Differential**" in view, not behind a horizontal scroll bar.
    for (vtx::platform::ListView *list : {pane->lsvStats[0], pane->lsvStats[1], pane->lsvOtherStats})
        EXPECT_TRUE(vtx::test::allColumnsInView(list))
            << list->objectName().toStdString() << ": columns end at " << vtx::test::columnsRightEdge(list) << " of "
            << list->viewport()->width();
}

TEST_F(RosterStatisticsTest, AQueryNameOutsideTheProgramsCatalogueIsLeftOut)
{
    // The replacement is a valid query that would run, so it has to be refused for not being a
    // known name, not because it fails.
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Rank Statistics Queries\" SET \"Query Name\" = ? WHERE \"ID\" = 1"),
                             {QStringLiteral("SELECT * FROM \"Team Lookup\"")});
    StatisticsPane *pane = openTab<StatisticsPane>(4, kWestVirginia);
    ASSERT_TRUE(pane);
    EXPECT_FALSE(columnTexts(pane->lsvStats[0], 0).contains(QStringLiteral("Scoring Offense")));
    // Leaving out one row must not take the others with it.
    EXPECT_TRUE(columnTexts(pane->lsvStats[0], 0).contains(QStringLiteral("Total Offense")));
}

} // namespace
