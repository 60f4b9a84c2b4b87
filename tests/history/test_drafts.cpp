// The pro draft windows on the sample: one year's draft in pick order with the first-round note of the
// early years and the forfeited-pick note of 2005, and a school's draftees of one year or of all years.

#include "history/frmDrafts.h"
#include "history/frmTeamNFLDrafts.h"

#include "core/globals.h"
#include "support/ListReading.h"
#include "support/WindowTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

using namespace vtx::core;
using vtx::test::columnTexts;

namespace {

class DraftsTest : public vtx::test::WindowTest<vtx::history::frmDrafts> {
protected:
    // The school is set before a school's draft window is created, as that window takes it from
    // the global.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        g_FilterTeamName = QStringLiteral("West Virginia");
    }
};

TEST_F(DraftsTest, EarlyYearsShowTheFirstRoundOnlyInPickOrder)
{
    std::unique_ptr<vtx::history::frmDrafts> w(vtx::frames::ListWindow::create<vtx::history::frmDrafts>());
    w->show();
    // Setting the text is enough to refill the list; no button has to be pressed.
    w->txtYear->setText(QStringLiteral("1985"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Players Chosen in the 1985 NFL\u00AE Draft**"));
    EXPECT_EQ(w->lblFootnote->text(), QStringLiteral("** Draft data from this year displays 1st Round picks only"));
    const QStringList overall = columnTexts(w->lsvMain, 1);
    ASSERT_EQ(overall.size(), 28);
    // Only the first round is listed, so the overall pick in row i is i + 1, from 1 to 28.
    for (int i = 0; i < overall.size(); ++i)
        EXPECT_EQ(overall[i].toInt(), i + 1);
    EXPECT_EQ(columnTexts(w->lsvMain, 2).count(QStringLiteral("1")), 28);

    // Sorting by round keeps the picks in order.
    vtx::test::clickColumnHeader(w->lsvMain, 3);
    // Header 3 is the round, which columnTexts counts as column 2. All 28 rows are tied at round
    // 1, so this order shows that ties fall back on the pick.
    EXPECT_EQ(columnTexts(w->lsvMain, 1), overall);

    w->txtYear->setText(QStringLiteral("2005"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Players Chosen in the 2005 NFL\u00AE Draft"));
    EXPECT_TRUE(w->lblFootnote->text().startsWith(QStringLiteral("In the 2005 draft, Denver was required")));
    EXPECT_GT(w->lsvMain->listItems().count(), 28);
    // As the note says: the third round one pick short, none of it Denver's.
    const QStringList rounds = columnTexts(w->lsvMain, 2);
    // The column is found by its caption; the index counts from 0, as columnTexts does.
    const QStringList teams =
        columnTexts(w->lsvMain, int(vtx::test::columnCaptions(w->lsvMain).indexOf(QStringLiteral("Drafting Team*"))));
    // Round, team and pick are matched by row number below, so the lists must be equally long.
    ASSERT_EQ(teams.size(), rounds.size());
    EXPECT_EQ(rounds.count(QStringLiteral("3")), rounds.count(QStringLiteral("2")) - 1);
    for (int i = 0; i < rounds.size(); ++i)
        if (rounds[i] == QLatin1String("3")) {
            EXPECT_NE(teams[i], QStringLiteral("Denver Broncos")) << i;
        }
    // Denver's turn was the 26th: the third round keeps the second's order of the teams, the team before
    // Denver picking 25th and the one after it 26th.
    const QStringList picks = columnTexts(w->lsvMain, 3);
    // The second round is kept as a list because its order matters, and the third as a map from
    // team to pick. A team with two picks in the third round keeps the later one.
    QStringList second;
    QMap<QString, QString> thirdPick;
    for (int i = 0; i < rounds.size(); ++i) {
        if (rounds[i] == QLatin1String("2"))
            second << teams[i];
        else if (rounds[i] == QLatin1String("3"))
            thirdPick[teams[i]] = picks[i];
    }
    const qsizetype denver = second.indexOf(QStringLiteral("Denver Broncos"));
    // An index of -1 would pick wrong neighbours below instead of failing.
    ASSERT_GE(denver, 0);
    // The modulo closes the order into a ring. Adding size - 1 steps back without going below
    // zero: with 32 teams, index 0 gives 31. The next line steps from 31 on to 0 in the same way.
    EXPECT_EQ(thirdPick.value(second[(denver + second.size() - 1) % second.size()]).toStdString(), "25");
    EXPECT_EQ(thirdPick.value(second[(denver + 1) % second.size()]).toStdString(), "26");
}

TEST_F(DraftsTest, SchoolDraftsOfOneYearOrOfAllYears)
{
    std::unique_ptr<vtx::history::frmTeamNFLDrafts> w(
        vtx::frames::ListWindow::create<vtx::history::frmTeamNFLDrafts>());
    w->show();
    w->txtYear->setText(QStringLiteral("2005"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("West Virginia Players (1) Chosen in the 2005 NFL\u00AE Draft"));
    EXPECT_EQ(columnTexts(w->lsvMain, 1), QStringList{"2005"});

    w->txtYear->setText(QStringLiteral("2002"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("West Virginia Players (None) Chosen in the 2002 NFL\u00AE Draft"));
    // A year without draftees still has one row, holding "[None]", and the caption says "(None)"
    // rather than 0.
    EXPECT_EQ(columnTexts(w->lsvMain, 2), QStringList{QStringLiteral("[None]")});

    // Option 1 lists all years. The caption then loses its count, and the year box is switched off
    // since it no longer chooses anything.
    w->optYearsOption[1]->click();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("West Virginia Players Chosen in the NFL\u00AE Draft**"));
    const QStringList years = columnTexts(w->lsvMain, 1);
    ASSERT_GT(years.size(), 5);
    EXPECT_EQ(years.first(), QStringLiteral("2006"));
    // Read backwards the years must rise, so the list runs from the newest down; equal years may
    // follow each other. Four-digit years compare as text just as they do as numbers.
    EXPECT_TRUE(std::is_sorted(years.rbegin(), years.rend()));
    EXPECT_FALSE(w->txtYear->isEnabled());
}

TEST_F(DraftsTest, EveryDraftingTeamShowsWhole)
{
    const vtx::test::ProgramFontScope font;
    // Keeps the cut cells of one column. The blanks and the colon are part of the match, so column
    // 7 does not also find column 17.
    const auto draftingTeamCuts = [](vtx::platform::ListView *list, int column) {
        return vtx::test::cutCells(list).filter(QStringLiteral(" column %1: ").arg(column));
    };
    std::unique_ptr<vtx::history::frmDrafts> draft(vtx::frames::ListWindow::create<vtx::history::frmDrafts>());
    draft->show();
    for (int year = 1985; year <= 2007; ++year) {
        draft->txtYear->setText(QString::number(year));
        // Comparing with an empty list, not a count, makes a failure print the cells that were
        // cut.
        EXPECT_EQ(draftingTeamCuts(draft->lsvMain, 7), QStringList()) << year;
    }
    for (const char *school : {"West Virginia", "Florida State", "Miami (Fla.)", "Ohio State"}) {
        // Each school needs a new window, created after the name is set.
        g_FilterTeamName = QLatin1String(school);
        std::unique_ptr<vtx::history::frmTeamNFLDrafts> team(
            vtx::frames::ListWindow::create<vtx::history::frmTeamNFLDrafts>());
        team->show();
        team->optYearsOption[1]->click();
        // The drafting team is column 8 here, one further along than in the year's draft.
        EXPECT_EQ(draftingTeamCuts(team->lsvMain, 8), QStringList()) << school;
    }
}

} // namespace
