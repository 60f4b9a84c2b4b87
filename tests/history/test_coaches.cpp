// The coaching windows on the sample: a school's head coaches season by season with co-coaches and
// split seasons on one row (three coaches of one season included), the directory of head coaches with
// ages around a birthday and the team windows it opens, the coordinator panel, and a school's staff.

#include "history/CoachText.h"
#include "history/RegisterWindows.h"
#include "history/frmCoaches.h"
#include "history/frmTeamCoaches.h"
#include "history/frmTeamCoachingStaff.h"

#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBox.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

using namespace vtx::core;
using vtx::test::columnTexts;

namespace {

// Checks the coaching windows and the age calculation against fixed dates, rows written for the
// purpose and the sample's own records. The fixture sets today to 10 November 2007 and chooses
// West Virginia, whose rows have ID 768. Tests that need particular coaches change the datafile
// first and create the window afterwards, because the lists are filled by the time create()
// returns; several tests read them without showing the window. Results are read back as the texts
// of the list's cells, so both the figures and their formatting are held fixed.
TEST(CoachAge, CountsCalendarYearsAroundTheBirthday)
{
    struct Case {
        QDate born, today;
        int age;
    };
    // The age is the difference in years, less one before the birthday. Born 11/10/1950, the coach
    // is 57 - 1 = 56 on 11/9/2007 and 57 a day later. Someone born on 29 February turns a year
    // older on 1 March of a common year, so 28 February 2007 still gives 46.
    const Case cases[] = {
        {{1950, 11, 10}, {2007, 11, 9}, 56},  {{1950, 11, 10}, {2007, 11, 10}, 57},
        {{1950, 11, 10}, {2007, 11, 11}, 57}, {{1950, 12, 31}, {2008, 1, 1}, 57},
        {{1960, 2, 29}, {2007, 2, 28}, 46},   {{1960, 2, 29}, {2007, 3, 1}, 47},
        {{1899, 6, 1}, {2007, 6, 1}, 108},    {{1907, 6, 2}, {2007, 6, 1}, 99},
    };
    for (const Case &c : cases)
        EXPECT_EQ(vtx::history::ageOnDate(c.born, c.today), c.age) << c.born.toString().toStdString() << " on "
                                                                   << c.today.toString().toStdString();
}

class CoachesTest : public vtx::test::EasternUserTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EasternUserTest::SetUp());
        setToday(vtx::test::wall(2007, 11, 10));
        g_FavoriteTeamID = 0;
        g_FilterTeamName = QStringLiteral("West Virginia");
        g_PreviousSeasonLabel = QStringLiteral("2006-07");
    }
    void TearDown() override
    {
        vtx::platform::closeModalsAtOnce();
        EasternUserTest::TearDown();
    }
    void replaceSeason(int year, const QVariantList &rows)
    {
        // The sample's own coaches for that year go first, otherwise they would share the season's
        // row with the new ones.
        g_WeeklyDatafile.execute(QStringLiteral("DELETE FROM \"Historic Coaches\" WHERE \"ID\" = 768 AND \"year\" = ?"),
                                 {year});
        // Each coach takes six values: first name, last name, wins, losses, ties and notes. The
        // list's length must be a multiple of six, as the loop reads up to rows[i + 5]. Ties are
        // stored as 0, so this serves only seasons without ties.
        for (int i = 0; i < rows.size(); i += 6) {
            const double w = rows[i + 2].toDouble(), l = rows[i + 3].toDouble();
            // The stored percentage is worked out from wins and losses, so 3 and 1 give 0.75. A
            // coach without games gets 0.0, which avoids dividing by zero.
            g_WeeklyDatafile.execute(
                QStringLiteral("INSERT INTO \"Historic Coaches\" (\"ID\", \"year\", \"First\", \"Last\", \"w\", \"l\", "
                               "\"t\", \"Percentage\", \"Notes\") VALUES (768, ?, ?, ?, ?, ?, 0, ?, ?)"),
                {year, rows[i], rows[i + 1], rows[i + 2], rows[i + 3], w + l > 0 ? w / (w + l) : 0.0, rows[i + 5]});
        }
    }
    // The cells of one season's row: coach and notes.
    static QStringList season(vtx::history::frmTeamCoaches *w, int year)
    {
        // The first row with that year is taken. A year that is not listed gives an empty list, so
        // the comparison in the test fails plainly.
        for (const auto &item : w->lsvMain->listItems())
            if (item.subItem(1) == QString::number(year))
                return {item.subItem(2), item.subItem(7)};
        return {};
    }
};

TEST_F(CoachesTest, SeasonsOfSeveralCoachesKeepEveryName)
{
    // Each note gives the number of games shown after the name, so "first 04 games" becomes "(4)".
    // Two of the three notes begin with "first", and neither coach may push the other out.
    replaceSeason(2006, {"Al", "Alpha", 2, 2, 0, "first 04 games", "Bo", "Beta", 3, 0, 0, "first 03 games", "Cy",
                         "Gamma", 4, 1, 0, "final 05 games"});
    // Co-coaches are joined by "&" without game counts, as both led the whole season.
    replaceSeason(2005, {"Dan", "Delta", 5, 3, 0, "co-coach", "Ed", "Echo", 5, 3, 0, "co-coach"});
    // The stored note is kept and the window's own remark is added after a semicolon, because ten
    // wins without a loss make a perfect season.
    replaceSeason(2004, {"Dale", "Bryant", 10, 0, 0, "Bowl trip"});
    std::unique_ptr<vtx::history::frmTeamCoaches> w(vtx::frames::ListWindow::create<vtx::history::frmTeamCoaches>());
    w->show();

    EXPECT_EQ(season(w.get(), 2006),
              (QStringList{"Al Alpha (4) / Bo Beta (3) / Cy Gamma (5)", "Split Coaches"}));
    EXPECT_EQ(season(w.get(), 2005), (QStringList{"Dan Delta & Ed Echo", "Co-Coaches"}));
    EXPECT_EQ(season(w.get(), 2004), (QStringList{"Dale Bryant", "Bowl trip; Perfect Season"}));
    // Headers count from 1 and include the row's own text, while sub-items start after it. Header
    // 3 therefore belongs to the cells read with subItem(2).
    EXPECT_EQ(w->lsvMain->columnHeaders().item(3).text(), QStringLiteral("Coach(es)"));
    EXPECT_TRUE(w->lblFootnote[0]->isVisibleTo(w.get()));
    // One row per season, newest first.
    const QStringList years = columnTexts(w->lsvMain, 1);
    EXPECT_EQ(years.first(), QStringLiteral("2006"));
    // Three coaches are stored for 2006, yet the year may appear only once.
    EXPECT_EQ(years.count(QStringLiteral("2006")), 1);
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("West Virginia Historic Coaches (")));
}

// A season's row shows the season's whole record: the games of each coach who split it added up, the one
// record co-coaches shared once.
TEST_F(CoachesTest, ASeasonOfSeveralCoachesShowsTheWholeSeasonsRecord)
{
    replaceSeason(2006, {"Justin", "Thomas", 1, 2, 0, "first 03 games", "Ted", "Logan", 4, 2, 0, "final 06 games"});
    replaceSeason(2005, {"Al", "Alpha", 2, 2, 0, "first 04 games", "Bo", "Beta", 3, 0, 0, "first 03 games", "Cy",
                         "Gamma", 4, 1, 0, "final 05 games"});
    replaceSeason(2004, {"Dan", "Delta", 5, 3, 0, "co-coach", "Ed", "Echo", 5, 3, 0, "co-coach"});
    replaceSeason(2003, {"Fred", "Foxtrot", 3, 0, 0, "first 03 games", "Gus", "Golf", 8, 0, 0, "final 08 games"});
    replaceSeason(2002, {"Hal", "Hotel", 1, 2, 0, "first 03 games", "Ike", "India", 8, 0, 0, "final 08 games"});
    std::unique_ptr<vtx::history::frmTeamCoaches> w(vtx::frames::ListWindow::create<vtx::history::frmTeamCoaches>());
    w->show();

    struct Case {
        int year;
        const char *record; // W, L, T, % and notes
    };
    // For 2006, 1-2 and 4-2 add up to 5-4, and 5 / 9 gives .556. For 2005, 2 + 3 + 4 wins and 2 +
    // 0 + 1 losses make 9-3. The 2004 co-coaches stay at 5-3; counted twice they would show 10-6
    // with the same .625, so the wins and losses are what tell the difference.
    const Case cases[] = {
        {2006, "5 | 4 | 0 | .556 | Split Coaches"},
        {2005, "9 | 3 | 0 | .750 | Split Coaches"},
        {2004, "5 | 3 | 0 | .625 | Co-Coaches"},
        {2003, "11 | 0 | 0 | 1.000 | Split Coaches; Undefeated; Perfect Season"},
        // The season had its losses before the second coach came.
        {2002, "9 | 2 | 0 | .818 | Split Coaches"},
    };
    // The list starts empty for each case, so a season missing from the window compares as an
    // empty text and fails under its own year.
    for (const Case &c : cases) {
        QStringList shown;
        for (const auto &item : w->lsvMain->listItems())
            if (item.subItem(1) == QString::number(c.year))
                shown = {item.subItem(3), item.subItem(4), item.subItem(5), item.subItem(6), item.subItem(7)};
        EXPECT_EQ(shown.join(QStringLiteral(" | ")).toStdString(), c.record) << c.year;
    }
}

TEST_F(CoachesTest, BornColumnTellsTheAgeOnEitherSideOfTheBirthday)
{
    g_CoachesAlumniMode = 0;
    g_WeeklyDatafile.execute(
        QStringLiteral("UPDATE \"Coaches\" SET \"DOB\" = '1950-11-11 00:00:00' WHERE \"ID\" = 768 AND \"Type\" = 0"));
    // Every call creates a new window, so the age is worked out for the day set at that moment.
    // The cell and its tooltip are joined into one text, and a missing West Virginia row gives an
    // empty one.
    auto bornTip = [] {
        std::unique_ptr<vtx::history::frmCoaches> w(vtx::frames::ListWindow::create<vtx::history::frmCoaches>());
        for (const auto &item : w->lsvMain->listItems())
            if (item.text() == QLatin1String("West Virginia"))
                return item.subItem(9) + QLatin1String(" | ") + item.listSubItems().item(9).toolTipText();
        return QString();
    };
    EXPECT_EQ(bornTip(), QStringLiteral("11/11/50 | 56 Years Old"));
    // The coach was born on 11 November 1950. The fixture's day is the eve of his birthday, so
    // moving on by a single day must turn 56 into 57.
    setToday(vtx::test::wall(2007, 11, 11));
    EXPECT_EQ(bornTip(), QStringLiteral("11/11/50 | 57 Years Old"));
}

// A stored birth date that is no real day reads as an unknown one, never as "0/0/00".
TEST_F(CoachesTest, AnImpossibleBirthDateShowsAsNotAvailable)
{
    g_CoachesAlumniMode = 0;
    // The three values fail in different ways: a day its month does not have, text that is no
    // date, and a thirteenth month followed by a time.
    for (const char *stored : {"2007-02-30", "not a date", "2007-13-01 00:00:00"}) {
        SCOPED_TRACE(stored);
        g_WeeklyDatafile.execute(
            QStringLiteral("UPDATE \"Coaches\" SET \"DOB\" = ? WHERE \"ID\" = 768 AND \"Type\" = 0"),
            {QLatin1String(stored)});
        std::unique_ptr<vtx::history::frmCoaches> w(vtx::frames::ListWindow::create<vtx::history::frmCoaches>());
        // An empty start makes the check fail when the West Virginia row is missing, instead of
        // passing over it.
        QString born;
        for (const auto &item : w->lsvMain->listItems())
            if (item.text() == QLatin1String("West Virginia"))
                born = item.subItem(9) + QLatin1String(" | ") + item.listSubItems().item(9).toolTipText();
        EXPECT_EQ(born, QStringLiteral("NA | Not Available"));
    }
}

TEST_F(CoachesTest, DirectoryOpensTheSelectedTeamsStaffAndKeepsTheFilter)
{
    g_CoachesAlumniMode = 0;
    g_FilterTeamName = QStringLiteral("Alabama");
    std::unique_ptr<vtx::history::frmCoaches> w(vtx::frames::ListWindow::create<vtx::history::frmCoaches>());
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("NCAA Division I FBS Head Coaches"));
    EXPECT_EQ(w->lsvMain->listItems().count(), 119);

    // Sorted by wins, the school's record keeps the sort on wins.
    vtx::test::clickColumnHeader(w->lsvMain, 6);
    w->optStatsOption[1]->click();
    // Cells count from 0 and headers from 1, so column 5 is the one sorted by header 6. The values
    // are compared as numbers because "9" would rank above "10" as text.
    const QStringList wins = columnTexts(w->lsvMain, 5);
    EXPECT_GE(wins.first().toInt(), wins.last().toInt());

    for (auto item : w->lsvMain->listItems())
        if (item.text() == QLatin1String("West Virginia"))
            w->lsvMain->setSelectedItem(item);
    // The panel is filled by a direct call for the row just selected. Only the first line of each
    // label is compared, which holds the coordinator's name.
    w->Fill_Coordinators();
    EXPECT_EQ(w->lblOffensiveCoordinator->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Doug Hawkins"));
    EXPECT_EQ(w->lblDefensiveCoordinator->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Gene Willis"));

    // The staff window is opened by its name, so it has to be registered before the double click.
    vtx::history::registerWindows();
    QString opened, title;
    // The handler takes the place of the modal loop and notes the dialog's name and title while
    // the dialog exists. It captures local variables by reference, so it must not run after this
    // test has ended.
    vtx::platform::setModalHandler([&](QDialog *d) {
        opened = d->objectName();
        title = d->windowTitle();
        d->close();
        return 0;
    });
    emit w->lsvMain->dblClick();
    unregisterWindow(QStringLiteral("frmTeamCoachingStaff"));
    EXPECT_EQ(opened, QStringLiteral("frmTeamCoachingStaff"));
    EXPECT_EQ(title, QStringLiteral("West Virginia Assistant Coaches  (Kevin Hale - Head Coach)"));
    // The staff window takes its school from this same global. The directory has to set it to West
    // Virginia for the opening and put Alabama back afterwards.
    EXPECT_EQ(g_FilterTeamName, QStringLiteral("Alabama"));
}

// A fan reads Akron's head coach in the directory and then in Akron's own coaching history: his record at the
// school is the sum of his seasons there, the split season he finished included, through the last completed
// season.
TEST_F(CoachesTest, DirectoryRecordIsTheSumOfTheSchoolsSeasons)
{
    g_CoachesAlumniMode = 0;
    std::unique_ptr<vtx::history::frmCoaches> directory(vtx::frames::ListWindow::create<vtx::history::frmCoaches>());
    directory->show();
    directory->optStatsOption[1]->click();
    QString coach;
    QStringList record;
    for (const auto &item : directory->lsvMain->listItems())
        if (item.text() == QLatin1String("Akron")) {
            coach = item.subItem(1);
            record = {item.subItem(4), item.subItem(5), item.subItem(6), item.subItem(7)};
        }
    // Without a coach the last name would be empty, and since every text contains the empty one,
    // all seasons would count as his.
    ASSERT_FALSE(coach.isEmpty());
    const QString last = coach.section(QLatin1Char(' '), -1);

    g_FilterTeamName = QStringLiteral("Akron");
    std::unique_ptr<vtx::history::frmTeamCoaches> history(
        vtx::frames::ListWindow::create<vtx::history::frmTeamCoaches>());
    int seasons = 0, w = 0, l = 0, t = 0, split = 0;
    for (const auto &item : history->lsvMain->listItems()) {
        // On a split row the last name is the coach who finished the season; a row without " / "
        // is returned whole. The name is searched for instead of compared, because a game count
        // such as "(6)" may follow it.
        const QString name = item.subItem(2).section(QStringLiteral(" / "), -1);
        if (!name.contains(last))
            continue;
        ++seasons;
        if (item.subItem(2).contains(QStringLiteral(" / "))) {
            // A split season's row shows the whole season: his own games are his row of the datafile.
            ++split;
            vtx::platform::db::Recordset own = g_WeeklyDatafile.openSql(
                QStringLiteral(
                    "SELECT c.\"w\", c.\"l\", c.\"t\" FROM \"Historic Coaches\" AS c JOIN \"Team Lookup\" AS "
                    "s ON s.\"ID\" = c.\"ID\" WHERE s.\"Varsitex Full Name\" = 'Akron' AND c.\"year\" = ? "
                    "AND c.\"Last\" = ?"),
                {item.subItem(1).toInt(), last});
            ASSERT_FALSE(own.eof()) << item.subItem(1).toStdString();
            // The season's games must outnumber his own, which shows that the row really includes
            // the other coach and that reading his stored record is necessary.
            EXPECT_GT(item.subItem(3).toInt() + item.subItem(4).toInt(), own.value(0).toInt() + own.value(1).toInt())
                << "the row counts the games of the coach before him too";
            w += own.value(0).toInt();
            l += own.value(1).toInt();
            t += own.value(2).toInt();
            continue;
        }
        w += item.subItem(3).toInt();
        l += item.subItem(4).toInt();
        t += item.subItem(5).toInt();
    }
    EXPECT_EQ(split, 1) << "the sample's coach finished one season another began";
    // This first comparison ties the directory to the coaching history. The fixed figures after it
    // catch an error that both windows share.
    EXPECT_EQ(record,
              (QStringList{QString::number(seasons), QString::number(w), QString::number(l), QString::number(t)}));
    EXPECT_EQ(record,
              (QStringList{QStringLiteral("10"), QStringLiteral("41"), QStringLiteral("68"), QStringLiteral("0")}));
}

TEST_F(CoachesTest, StaffListsAssistantsWithCoordinatorsInBold)
{
    std::unique_ptr<vtx::history::frmTeamCoachingStaff> w(
        vtx::frames::ListWindow::create<vtx::history::frmTeamCoachingStaff>());
    w->show();
    ASSERT_EQ(w->lsvMain->listItems().count(), 9);
    EXPECT_EQ(w->lsvMain->columnHeaders().count(), 5);
    // The names in bold are collected first, so the checks cover both sides: the two coordinators
    // are among them and an ordinary assistant is not.
    QStringList bold;
    for (const auto &item : w->lsvMain->listItems())
        if (item.bold())
            bold << item.text();
    EXPECT_TRUE(bold.contains(QStringLiteral("Doug Hawkins")));
    EXPECT_TRUE(bold.contains(QStringLiteral("Gene Willis")));
    EXPECT_FALSE(bold.contains(QStringLiteral("Phil Price")));
    EXPECT_TRUE(w->lblVoice->text().startsWith(QLatin1Char('(')));
}

TEST_F(CoachesTest, SchoolWithoutStaffShowsDataToCome)
{
    // Every coach of the school is removed, the head coach too. The list then holds a single
    // placeholder row instead of staying empty.
    g_WeeklyDatafile.execute(QStringLiteral("DELETE FROM \"Coaches\" WHERE \"ID\" = 768"));
    std::unique_ptr<vtx::history::frmTeamCoachingStaff> w(
        vtx::frames::ListWindow::create<vtx::history::frmTeamCoachingStaff>());
    EXPECT_EQ(columnTexts(w->lsvMain, 0), QStringList{QStringLiteral("[Assistant Data to Come]")});
}

} // namespace
