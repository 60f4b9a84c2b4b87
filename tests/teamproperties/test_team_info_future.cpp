// The Team Info and Future Schedules tabs over the sample season: the sheet filled from the team's rows,
// its placeholders when rows are missing (the window stays open), every coordinator of a side named;
// the contracted games by season with the incomplete marks, open dates and the double-click.

#include "teamproperties/FutureSchedulesPane.h"
#include "teamproperties/RegisterWindows.h"
#include "teamproperties/TeamInfoPane.h"
#include "teamproperties/frmTeamProperties.h"

#include "core/Settings.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageBox.h"
#include "support/ListReading.h"
#include "support/TeamPropertiesTest.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::platform::MessageBox;
using vtx::teamproperties::FutureSchedulesPane;
using vtx::teamproperties::frmTeamProperties;
using vtx::teamproperties::TeamInfoPane;
using vtx::test::columnTexts;

namespace {

using vtx::test::kWestVirginia;

// Each test changes the sample rows it needs first and opens the tab afterwards, because the pane
// is filled from the database as it opens. Statements go through run and value, which bind West
// Virginia's ID unless told otherwise.
class TeamInfoFutureTest : public vtx::test::TeamPropertiesTest<vtx::test::EasternUserTest> {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns only from that function; the macro makes
        // this one return as well, so nothing below runs on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(TeamPropertiesTest::SetUp());
        // These globals are set after the base SetUp and before any tab opens. The expected texts
        // rest on them: the note "Records through 2006-07 season.", the first future list headed
        // 2008, and a home opponent written as NOWHERE TECH.
        g_PreviousSeasonLabel = QStringLiteral("2006-07");
        g_NextSeasonYear = 2008;
        g_HomeGamesInUpperCase = 1;
        // The launcher holds a pointer to this fixture, so no browser starts and the addresses
        // collect in opened. It must not outlive the test object.
        setBrowserLauncher([this](const QString &address) { opened << address; });
    }
    void TearDown() override
    {
        // Removed before the base is torn down, so that no call can reach a fixture that is going
        // away.
        setBrowserLauncher({});
        TeamPropertiesTest::TearDown();
    }
    // Returns the first column of the result. The statement needs exactly one placeholder, which
    // takes West Virginia's ID.
    static QVariant value(const QString &sql)
    {
        return g_WeeklyDatafile.openSql(sql, {kWestVirginia}).value(0);
    }
    // The default list fits statements with one placeholder, or with ?1 used repeatedly. Others
    // pass their own list, an empty one when the statement has no placeholder.
    static void run(const QString &sql, const QVariantList &params = {kWestVirginia})
    {
        g_WeeklyDatafile.execute(sql, params);
    }
    // Only the release is sent, with no press before it. sendEvent delivers it before returning
    // and takes no ownership, so the event can live on the stack and the result can be checked on
    // the next line.
    static void click(QWidget *w)
    {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
    }

    // Addresses handed to the browser launcher, in the order they were opened.
    QStringList opened;
};

TEST(TeamInfoFormats, TenuresPercentagesAndTheComputerAverage)
{
    using namespace vtx::teamproperties;
    // Zero and null both give the caller's own first-season wording; a count of 1 must stay
    // singular.
    EXPECT_EQ(tenureText(0, QStringLiteral("1st season")), QStringLiteral("1st season"));
    EXPECT_EQ(tenureText(1, QStringLiteral("1st season")), QStringLiteral("1 season"));
    EXPECT_EQ(tenureText(7, QStringLiteral("First season")), QStringLiteral("7 seasons"));
    EXPECT_EQ(tenureText(QVariant(), QStringLiteral("First season")), QStringLiteral("First season"));
    // No games at all must not end in a division by zero.
    EXPECT_EQ(gamesPercentage(0, 0, 0), QStringLiteral(".000"));
    EXPECT_EQ(gamesPercentage(12, 0, 0), QStringLiteral("1.000"));
    // A tie counts as half a win: (8 + 0.5) / 13 = 0.6538, shown as .654 without the leading zero.
    EXPECT_EQ(gamesPercentage(8, 4, 1), QStringLiteral(".654"));
    // Systems without a rank are left out of the average, not counted as 0.
    EXPECT_EQ(averageComputerRank({10, QVariant(), 20, QVariant()}), QStringLiteral("15"));
    // With every rank null there is nothing to divide by, so the placeholder appears instead of a
    // number.
    EXPECT_EQ(averageComputerRank({QVariant(), QVariant(), QVariant(), QVariant()}), QStringLiteral("--"));
}

TEST_F(TeamInfoFutureTest, TheSheetShowsTheTeamItsSeasonStaffAndStadium)
{
    TeamInfoPane *pane = openTab<TeamInfoPane>(2);
    ASSERT_TRUE(pane);
    // The label may carry more after the name, starting at two blanks and a bracket; only the part
    // before that is compared with the table.
    EXPECT_EQ(pane->lblStadium->text().section(QStringLiteral("  ["), 0, 0),
              value(QStringLiteral("SELECT \"Stadium\" FROM \"Stadiums\" WHERE \"ID\" = ?")).toString());
    EXPECT_TRUE(pane->lblAttendance[1]->text().startsWith(QStringLiteral("Ranks ")));
    EXPECT_EQ(pane->fraTeamDyna[0]->title(), QStringLiteral("2006 records and stats"));
    EXPECT_EQ(pane->fraTeamDyna[3]->title(),
              QStringLiteral("2006 rankings (of %1 teams)")
                  .arg(g_WeeklyDatafile.openSql(QStringLiteral("SELECT COUNT(*) FROM \"Team Lookup\"")).value(0).toInt()));
    // Type 0 picks the row behind lblCoachName; the coordinator test below uses Type 1 for the
    // first coordinator label.
    const QString coach = value(QStringLiteral("SELECT \"First Name\" || ' ' || \"Last Name\" FROM \"Coaches\" WHERE "
                                               "\"ID\" = ? AND \"Type\" = 0"))
                              .toString();
    EXPECT_EQ(pane->lblCoachName->text(), coach);
    EXPECT_TRUE(pane->lblNote->text().startsWith(QStringLiteral("* Records through 2006-07 season.")));
    const QVariant wins = value(QStringLiteral("SELECT \"OW\" FROM \"Historic Standings\" WHERE \"ID\" = ? AND \"year\" = 2006"));
    // The separator is part of the prefix so that 1 win cannot match a record such as "11 - 2".
    EXPECT_TRUE(pane->lblOverallRec->text().startsWith(wins.toString() + QStringLiteral(" - ")));
    EXPECT_TRUE(pane->lblNickname[0]->text().startsWith(QStringLiteral("Nickname")));
    EXPECT_FALSE(pane->lblAllTimeRecord[1]->text().isEmpty());
}

// Nicknames and colours of any length keep the window as it is with ordinary ones, so inside the screen:
// each stays one line, cut short with the whole text in its tool tip; an ordinary text shows whole.
TEST_F(TeamInfoFutureTest, AVeryLongNicknameOrColourKeepsTheWindowOnTheScreen)
{
    // Events are processed after show so that the layout has settled before sizes are read. Called
    // again after each update, it returns the pane to use from then on.
    auto openShown = [this] {
        TeamInfoPane *pane = openTab<TeamInfoPane>(2);
        window->show();
        QCoreApplication::processEvents();
        return pane;
    };
    TeamInfoPane *pane = openShown();
    ASSERT_TRUE(pane);
    // Measured with the sample's own texts, before any update, as the limit for the long ones.
    const QSize ordinary = window->frameGeometry().size();
    EXPECT_FALSE(pane->lblSchoolColors[1]->text().endsWith(QChar(0x2026))) << "an ordinary text shows whole";
    EXPECT_TRUE(pane->lblSchoolColors[1]->toolTip().isEmpty());

    // One text can wrap at its blanks and the other cannot; each would stretch a window in its own
    // way.
    const QString words = QStringLiteral("Mountaineers ").repeated(770); // 10,010 characters with blanks
    const QString solid = QString(10000, QLatin1Char('W'));              // no place to break at all
    for (const QString &text : {words, solid}) {
        run(QStringLiteral("UPDATE \"Team Lookup\" SET \"Other Nickname(s)\" = ?, \"Colors\" = ? WHERE \"ID\" = ?"),
            {text, text, kWestVirginia});
        pane = openShown();
        ASSERT_TRUE(pane);
        EXPECT_LE(window->frameGeometry().width(), ordinary.width());
        EXPECT_LE(window->frameGeometry().height(), ordinary.height());
        // text() returns what the label shows, already shortened, so its width can be measured
        // directly against the space inside the label.
        for (QLabel *label : {pane->lblNickname[1], pane->lblSchoolColors[1]}) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << "the shown part fits its label";
            EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << "cut short, and shown to be";
            // Only the first 100 characters are looked for, anywhere in the tool tip, so other
            // text may stand around them.
            EXPECT_TRUE(label->toolTip().contains(text.left(100))) << "the tool tip holds the text";
        }
    }
}

// Values no field of the sheet can mean show as missing ones, and no number shows digits it does not have.
TEST_F(TeamInfoFutureTest, NumbersOutOfRangeShowAsMissing)
{
    // The smallest 64-bit integer, written as a subtraction so that no literal leaves the 64-bit
    // range. The ranks 0 and -1 lie just below 1, the lowest rank there can be.
    run(QStringLiteral("UPDATE \"Stadiums\" SET \"Capacity\" = -9223372036854775807 - 1, \"Rank\" = 0, "
                       "\"5-Year Rank\" = -1 WHERE \"ID\" = ?"));
    // The largest 64-bit integer, far outside what an int or a four-digit year can hold.
    run(QStringLiteral("UPDATE \"Team Info\" SET \"First Year of Football\" = 9223372036854775807 WHERE \"ID\" = ?"));
    TeamInfoPane *pane = openTab<TeamInfoPane>(2);
    ASSERT_TRUE(pane);
    const int teams = g_WeeklyDatafile.openSql(QStringLiteral("SELECT COUNT(*) FROM \"Team Lookup\"")).value(0).toInt();
    // QString() compares equal to any empty text, so this asks for a blank label, not for "NA".
    EXPECT_EQ(pane->lblCapacity->text(), QString());
    EXPECT_EQ(pane->lblFirstYearofFootball[1]->text(), QString());
    // Both %1 marks are filled by the single arg call; the two lines cover Rank and 5-Year Rank.
    EXPECT_EQ(pane->lblAttendance[1]->text(),
              QStringLiteral("Ranks NA of %1 teams\n\nRanks NA of %1 teams").arg(teams));
}

TEST_F(TeamInfoFutureTest, MissingRowsShowPlaceholdersAndEveryCoordinatorIsNamed)
{
    run(QStringLiteral("DELETE FROM \"Stadiums\" WHERE \"ID\" = ?"));
    run(QStringLiteral("DELETE FROM \"Team Info\" WHERE \"ID\" = ?"));
    // Two of the four rating systems lose their rows, leaving labels 1 and 2 with ranks and labels
    // 0 and 3 with the placeholder.
    run(QStringLiteral("DELETE FROM \"Historic Ratings\" WHERE \"ID\" = ? AND \"System\" IN ('Halvane', 'Corbel')"));
    // ?1 stands in both places, so one bound ID covers a bowl won and a bowl lost.
    run(QStringLiteral("DELETE FROM \"Bowl Games\" WHERE \"year\" = 2006 AND (\"WinnerID\" = ?1 OR \"LoserID\" = ?1)"));
    run(QStringLiteral("DELETE FROM \"Coaches\" WHERE \"ID\" = ? AND \"Type\" = 1"));
    // The three differ on purpose: Ann has 1990 and tenure 0, Bo has no graduation year and tenure
    // 3, Cy has 1992 and tenure 3.
    const char *const names[][2] = {{"Ann", "Abel"}, {"Bo", "Baker"}, {"Cy", "Cole"}};
    for (int i = 0; i < 3; ++i)
        run(QStringLiteral("INSERT INTO \"Coaches\" (\"Coach ID\", \"ID\", \"Type\", \"First Name\", \"Last Name\", "
                           "\"Alma Mater\", \"Grad Year\", \"Team Coach Seasons\") VALUES (?, ?, 1, ?, ?, 'Ohio', ?, ?)"),
            {90000 + i, kWestVirginia, QString::fromLatin1(names[i][0]), QString::fromLatin1(names[i][1]),
             i == 1 ? QVariant() : QVariant(1990 + i), i == 0 ? 0 : 3});

    TeamInfoPane *pane = openTab<TeamInfoPane>(2);
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->lblStadium->text(), QStringLiteral("NA"));
    EXPECT_EQ(pane->lblLettermenRet->text(), QStringLiteral("NA"));
    EXPECT_EQ(pane->lblLettermenPctgRet->text(), QStringLiteral("NA"));
    EXPECT_EQ(pane->lblSpecificPlayers[0]->text(), QStringLiteral("NA"));
    // isVisibleTo tells whether the label would show if the pane did, so it works here although
    // the test never shows the window itself.
    EXPECT_FALSE(pane->lblSchemes->isVisibleTo(pane));
    EXPECT_EQ(pane->lblRanking[0]->text(), QStringLiteral("--"));
    EXPECT_EQ(pane->lblRanking[3]->text(), QStringLiteral("--"));
    const int perrick = pane->lblRanking[1]->text().toInt(), tolvar = pane->lblRanking[2]->text().toInt();
    // The average covers only the two remaining ranks, and halves round away from zero: 10 and 15
    // give 12.5, shown as 13.
    EXPECT_EQ(pane->lblRanking[4]->text(), QString::number(std::lround((perrick + tolvar) / 2.0)));
    EXPECT_EQ(pane->lblBowlName->text(), QStringLiteral("[ No Bowl ]"));
    EXPECT_FALSE(pane->lblBowlName->isEnabled());
    // No link: drawn greyed as any disabled label, not in the link colour.
    EXPECT_EQ(pane->lblBowlName->palette().color(QPalette::Disabled, QPalette::WindowText),
              QLabel().palette().color(QPalette::Disabled, QPalette::WindowText));
    EXPECT_FALSE(pane->lblCoachName->text().isEmpty()); // the steps after the gaps still ran

    EXPECT_EQ(pane->lblCoordinator[0]->text(), QStringLiteral("Ann Abel  &  Bo Baker  &  Cy Cole"));
    // The null year turns into "No Degree" for Bo alone, and the parts keep the order of the names
    // in the label.
    EXPECT_EQ(pane->lblCoordinator[0]->toolTip(),
              QStringLiteral("Ohio  '90   &   Ohio - No Degree   &   Ohio  '92"));
    // This matches Ann's tenure of 0, not the 3 seasons of the other two.
    EXPECT_EQ(pane->lblCoordinatorTenure[0]->text(), QStringLiteral("First season"));
    // Only Type 1 rows were deleted and replaced, so the other side's coordinator is untouched.
    EXPECT_TRUE(pane->lblCoordinator[1]->isEnabled());
}

TEST_F(TeamInfoFutureTest, EachFutureSeasonShowsAllItsGamesWithoutScrolling)
{
    // Created before the tab and alive until the test ends, so the pane is laid out and measured
    // under it.
    const vtx::test::ProgramFontScope font;
    FutureSchedulesPane *pane = openTab<FutureSchedulesPane>(8);
    ASSERT_TRUE(pane);
    window->show();
    QCoreApplication::processEvents();
    // Counted so that the test cannot pass with every list hidden and nothing checked.
    int shown = 0;
    for (vtx::platform::ListView *list : pane->lsvFutureSchedule) {
        if (list->isHidden())
            continue;
        ++shown;
        EXPECT_TRUE(vtx::test::allColumnsInView(list)) << list->objectName().toStdString();
        // Rows count from 0 here, while listItems().item() counts from 1.
        for (int row = 0; row < list->listItems().count(); ++row)
            EXPECT_TRUE(vtx::test::rowShownWhole(list, row)) << list->objectName().toStdString() << " row " << row;
    }
    EXPECT_GT(shown, 0);
}

// Two seasons side by side start at one height, however many games each holds: 2011 beside 2010 with
// fewer games sits no lower.
TEST_F(TeamInfoFutureTest, SeasonsSideBySideStartAtOneHeight)
{
    // The inner query picks two 2011 games to keep and the rest go. Two plain placeholders need
    // the ID bound twice.
    run(QStringLiteral("DELETE FROM \"Future Schedules\" WHERE \"Team\" = ? AND \"year\" = 2011 AND rowid NOT IN "
                       "(SELECT rowid FROM \"Future Schedules\" WHERE \"Team\" = ? AND \"year\" = 2011 LIMIT 2)"),
        {kWestVirginia, kWestVirginia});
    FutureSchedulesPane *pane = openTab<FutureSchedulesPane>(8);
    ASSERT_TRUE(pane);
    window->show();
    QCoreApplication::processEvents();
    // Lists stand in pairs, 0 with 1, 2 with 3; the bound skips a last one without a partner.
    // Index i holds season 2008 + i.
    for (int left = 0; left + 1 < FutureSchedulesPane::kSeasons; left += 2) {
        const int right = left + 1;
        if (pane->lsvFutureSchedule[size_t(left)]->isHidden() || pane->lsvFutureSchedule[size_t(right)]->isHidden())
            continue;
        SCOPED_TRACE(pane->lblFutureSchedule[size_t(right)]->text().toStdString());
        // Positions are mapped to the pane because y() alone is relative to each widget's own
        // parent.
        const auto top = [&](QWidget *w) { return w->mapTo(pane, QPoint(0, 0)).y(); };
        EXPECT_EQ(top(pane->lblFutureSchedule[size_t(left)]), top(pane->lblFutureSchedule[size_t(right)]));
        EXPECT_EQ(top(pane->lsvFutureSchedule[size_t(left)]), top(pane->lsvFutureSchedule[size_t(right)]));
    }
    // Confirms that the pair really is uneven; with equal counts the height checks would prove
    // nothing about it.
    EXPECT_LT(pane->lsvFutureSchedule[3]->listItems().count(), pane->lsvFutureSchedule[2]->listItems().count())
        << "2011 holds fewer games than 2010";
}

TEST_F(TeamInfoFutureTest, FutureSeasonsShowTheirGamesMarksAndOpenDates)
{
    // Written before the tab opens, since the placeholder rows are made while the lists fill.
    Write_Setting(QStringLiteral("Options"), QStringLiteral("FutureSchedulesOpenDatePlaceholders"), 1);
    // 2008: a game on the season's open date, so it gets no placeholder; 2009 keeps its open date.
    const QDateTime open2008 =
        g_WeeklyDatafile.openSql(QStringLiteral("SELECT \"Date (ET)\" FROM \"Standard Open Dates\" WHERE \"year\" = 2008"))
            .value(0)
            .toDateTime();
    // The zeros in the format are literal, so the game is stored at midnight of the open date. 'H'
    // marks a home game, hence the upper-case opponent expected below.
    run(QStringLiteral("INSERT INTO \"Future Schedules\" VALUES ('West Virginia', 2008, 'Nowhere Tech', ?, 'H', NULL)"),
        {open2008.toString(QStringLiteral("yyyy-MM-dd 00:00:00"))});
    // No date and 'N' for the site: expected as "[TBA]", "vs" and the place in brackets after the
    // opponent.
    run(QStringLiteral("INSERT INTO \"Future Schedules\" VALUES ('West Virginia', 2009, 'Faraway State', NULL, 'N', "
                       "'Dallas, TX')"),
        {});
    FutureSchedulesPane *pane = openTab<FutureSchedulesPane>(8);
    ASSERT_TRUE(pane);

    // Counted after the insert, so the added game is included.
    const int games2008 = int(g_WeeklyDatafile
                                  .openSql(QStringLiteral("SELECT COUNT(*) FROM \"Future Schedules\" WHERE \"Team\" = "
                                                          "'West Virginia' AND \"year\" = 2008"))
                                  .value(0)
                                  .toInt());
    EXPECT_EQ(pane->lblFutureSchedule[0]->text(), QStringLiteral(" 2008"));
    ASSERT_FALSE(pane->lsvFutureSchedule[0]->isHidden());
    EXPECT_EQ(pane->lsvFutureSchedule[0]->listItems().count(), games2008);
    // The mark shows how far the season falls short of 12 games: 9 contracted games would read
    // "Incomplete  (-3)*".
    EXPECT_EQ(pane->lblIncomplete[0]->text(), QStringLiteral("Incomplete  (-%1)*").arg(12 - games2008));
    // Joined into one text to search inside the entries, because an open date's entry is padded
    // with blanks and a whole-entry match on "[OPEN]" would miss it.
    EXPECT_FALSE(columnTexts(pane->lsvFutureSchedule[0], 3).join('|').contains(QStringLiteral("[OPEN]")));
    EXPECT_TRUE(columnTexts(pane->lsvFutureSchedule[0], 3).contains(QStringLiteral("NOWHERE TECH")));

    // 2009: the open date as a row in date order, the game without a date last.
    vtx::platform::ListView *list = pane->lsvFutureSchedule[1];
    const QStringList serials = columnTexts(list, 0);
    // Column 0 holds the date as a day number. Equal neighbours are allowed, since two rows may
    // share a day.
    for (int i = 1; i < serials.size(); ++i)
        EXPECT_LE(serials[i - 1].toInt(), serials[i].toInt());
    const QStringList opponents = columnTexts(list, 3);
    EXPECT_EQ(opponents.filter(QStringLiteral("[OPEN]")).size(), 1);
    EXPECT_EQ(opponents.last(), QStringLiteral("Faraway State  [Dallas, TX]"));
    // Items count from 1, so the count itself is the index of the last row.
    const auto last = list->listItems().item(list->listItems().count());
    EXPECT_EQ(last.subItem(1), QStringLiteral("[TBA]"));
    EXPECT_EQ(last.listSubItems().item(1).toolTipText(), QStringLiteral("Game Date TBA"));
    EXPECT_EQ(last.subItem(2), QStringLiteral("vs"));

    // A click on the mark opens that season's submission page.
    click(pane->lblIncomplete[1]);
    // Fatal on purpose, as first() below must not be called on an empty list.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().endsWith(QStringLiteral("future/2009.html"))) << opened.first().toStdString();

    // Double-clicks: the open date explained with its date in full; a first-ever opponent has no series.
    const int openRow = int(opponents.indexOf(QStringLiteral("[OPEN]") + QString(15, QLatin1Char(' ')))) + 1;
    ASSERT_GT(openRow, 0);
    // The handler is given only the list's index, so the row it explains has to be selected first.
    list->setSelectedItem(list->listItems().item(openRow));
    // Earlier messages are dropped so that the counts of 1 and then 2 belong to these
    // double-clicks.
    MessageBox::clearShownMessages();
    pane->lsvFutureSchedule_DblClick(1);
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    const QDate openDate = vtx::teamproperties::serialDate(list->listItems().item(openRow).text().toInt());
    // The C locale gives English day and month names whatever the machine's own locale is.
    EXPECT_TRUE(MessageBox::shownMessages().first().text.startsWith(
        QLocale::c().toString(openDate, QStringLiteral("dddd, MMMM d, yyyy")) +
        QStringLiteral(" has been marked as an 'Open Date' for West Virginia")));
    list->setSelectedItem(last);
    pane->lsvFutureSchedule_DblClick(1);
    // The list of messages was not cleared in between, so the second one brings the total to 2.
    ASSERT_EQ(MessageBox::shownMessages().size(), 2);
    EXPECT_EQ(MessageBox::shownMessages().last().text,
              QStringLiteral("No known historic matchups exist between of West Virginia and Faraway State."));

    // Seasons far ahead hold games without dates only: no mark count beyond the standard, a list shown.
    EXPECT_TRUE(pane->lblFutureNote->text().startsWith(QStringLiteral("Sample datafile")));
}

} // namespace
