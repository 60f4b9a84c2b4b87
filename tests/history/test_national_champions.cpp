// National championships: every season with its one or two champions (the years whole after any sort), the
// titles of a conference's members and of one school, shared titles marked with the co-champion as a tool
// tip, and coach names.

#include "history/NationalChampions.h"
#include "history/frmChampions.h"
#include "history/frmConferenceNationalChampions.h"
#include "history/frmTeamNationalChampions.h"

#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ListCellDelegate.h"
#include "platform/ui/ListView.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

using namespace vtx::core;
using namespace vtx::history;

namespace {

// The raised 1 that ties a caption or a selection method to its note.
const QString kSuperOne = QString(QChar(0x00B9));

class NationalChampionsTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        g_FavoriteTeamID = 0;
    }
    // Reads the first value of the first row, so it is meant for COUNT queries, which return a row
    // even when nothing matches.
    int storedCount(const QString &sql, const QVariantList &params = {})
    {
        vtx::platform::db::Recordset rs = g_WeeklyDatafile.openSql(sql, params);
        return rs.value(0).toInt();
    }
};

TEST_F(NationalChampionsTest, EverySeasonWithBothChampionsSideBySide)
{
    std::unique_ptr<frmChampions> w(vtx::frames::ListWindow::create<frmChampions>());
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("National Champions"));
    // A season with two champions is still one row, so the rows must equal the stored seasons.
    EXPECT_EQ(w->lsvMain->listItems().count(),
              storedCount(QStringLiteral("SELECT COUNT(*) FROM \"National Champions\"")));
    const QStringList years = vtx::test::columnTexts(w->lsvMain, 1);
    const QStringList second = vtx::test::columnTexts(w->lsvMain, 8);
    // The columns are read as separate lists, and a row number found in the years is valid in the
    // others.
    const int row1976 = years.indexOf(QStringLiteral("1976"));
    ASSERT_GE(row1976, 0);
    EXPECT_EQ(vtx::test::columnTexts(w->lsvMain, 2).at(row1976), QStringLiteral("Nebraska"));
    EXPECT_EQ(second.at(row1976), QStringLiteral("Tennessee"));
    // A single champion leaves the second team's cells blank; the first's figures end with a blank.
    EXPECT_EQ(second.at(years.indexOf(QStringLiteral("2006"))), QStringLiteral(" "));
    // The blank at the end is part of the cell's text and must be kept when the figures are
    // composed.
    EXPECT_TRUE(vtx::test::columnTexts(w->lsvMain, 4).at(0).endsWith(QLatin1Char(' ')));

    // Sorting by the second team puts the seasons of one champion ("ZZ") last.
    vtx::test::clickColumnHeader(w->lsvMain, 9);
    // Header 9 is column 8 here. The blank cells would come first if sorted as shown, but they
    // sort by the stored "ZZ" and so come last. Rows 0 to 11 are the twelve shared seasons, and
    // row 12 is the first with a single champion.
    const QStringList sorted = vtx::test::columnTexts(w->lsvMain, 8);
    EXPECT_EQ(sorted.at(0), QStringLiteral("Georgia"));
    EXPECT_EQ(sorted.at(1), QStringLiteral("Georgia"));
    EXPECT_EQ(sorted.at(11), QStringLiteral("USC"));
    EXPECT_EQ(sorted.at(12), QStringLiteral(" "));
    EXPECT_EQ(w->lblNote[0]->text().split(QStringLiteral("\r\n")).size(), 4);
    EXPECT_TRUE(w->lblNote[1]->text().endsWith(QStringLiteral("T = USA Today  (1982 - present)")));
}

// The list is wider than its window and scrolls sideways: the stretched Year column keeps every year whole
// after each sort, whichever header was clicked.
TEST_F(NationalChampionsTest, TheYearsStayWholeAfterEverySort)
{
    std::unique_ptr<frmChampions> w(vtx::frames::ListWindow::create<frmChampions>());
    w->show();
    // The header gets its final widths when the posted layout events run, so they are handled here
    // and again after each click.
    QApplication::processEvents();
    const int margin = vtx::platform::ListCellDelegate::textMargin(w->lsvMain);
    // Column 2 is clicked again at the end, after other columns have been sorted, because a width
    // could be lost on the way back.
    for (int column : {2, 3, 5, 9, 2}) {
        vtx::test::clickColumnHeader(w->lsvMain, column);
        QApplication::processEvents();
        // The cell's text has a margin on both sides, so twice the margin is taken off the
        // section's width before the years are measured against it.
        const int room = w->lsvMain->header()->sectionSize(1) - 2 * margin;
        const QFontMetrics metrics(w->lsvMain->font());
        for (const QString &year : vtx::test::columnTexts(w->lsvMain, 1))
            ASSERT_LE(metrics.horizontalAdvance(year), room)
                << year.toStdString() << " after a click on column " << column;
    }
}

TEST_F(NationalChampionsTest, FavouriteIsMarkedAsEitherChampion)
{
    // Both settings must stand before the window is created, since the rows are coloured as they
    // are filled.
    g_FavoriteTeamID = 703; // Texas
    g_HighlightFavoriteTeam = 1;
    std::unique_ptr<frmChampions> w(vtx::frames::ListWindow::create<frmChampions>());
    w->show();
    int marked = 0;
    for (const vtx::platform::ListItem item : w->lsvMain->listItems())
        if (item.foreColor() == vtx::platform::colorFromValue(g_HighlightColor))
            ++marked;
    // The favourite may be either champion of a season, so the expected count looks at both ids. A
    // season with the favourite as second champion must be marked too.
    EXPECT_EQ(marked, storedCount(QStringLiteral(
                                      "SELECT COUNT(*) FROM \"National Champions\" WHERE \"ID1\" = ? OR \"ID2\" = ?"),
                                  {703, 703}));
}

TEST_F(NationalChampionsTest, ConferenceTitlesMarkSharedOnesWithTheCoChampion)
{
    // This window has a conference variable of its own and does not follow the current conference.
    g_NationalChampsConferenceID = 30;
    std::unique_ptr<frmConferenceNationalChampions> w(
        vtx::frames::ListWindow::create<frmConferenceNationalChampions>());
    w->show();
    const int titles = w->lsvMain->listItems().count();
    EXPECT_GT(titles, 0);
    // The count in the caption must be the number of rows, followed by the raised 1 of the note.
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Big 12 Conference National Championships (%1)").arg(titles) + kSuperOne);
    const QStringList years = vtx::test::columnTexts(w->lsvMain, 1);
    const QStringList teams = vtx::test::columnTexts(w->lsvMain, 2);
    const int row = years.indexOf(QStringLiteral("1976"));
    ASSERT_GE(row, 0);
    // The star marks a shared title; the other champion is named only in the cell's tool tip.
    EXPECT_EQ(teams.at(row), QStringLiteral("Nebraska*"));
    // indexOf counts rows from 0 and list items count from 1, hence row + 1.
    const QString tip = w->lsvMain->listItems().item(row + 1).listSubItems().item(2).toolTipText();
    EXPECT_TRUE(tip.startsWith(QStringLiteral("Tennessee  ["))) << tip.toStdString();
    // After the bracket come wins, losses and ties, then the share of wins to three places:
    // "10-1-1  (.875)" fits, and so does "(1.000)". A share below one has no leading zero.
    EXPECT_TRUE(tip.contains(QRegularExpression(QStringLiteral("\\]  \\d+-\\d+-\\d+  \\((1\\.000|\\.\\d{3})\\)$"))))
        << tip.toStdString();
    // Sorting keeps the count in the caption.
    vtx::test::clickColumnHeader(w->lsvMain, 3);
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Big 12 Conference National Championships (%1)").arg(titles) + kSuperOne);
}

TEST_F(NationalChampionsTest, ASchoolsTitlesShowTheSharedNoteOnlyWhenShared)
{
    // One school with a shared title and one without, so that the note is seen both shown and
    // hidden.
    const struct {
        const char *school;
        bool shared;
    } cases[] = {{"Nebraska", true}, {"LSU", false}};
    for (const auto &c : cases) {
        g_FilterTeamName = QLatin1String(c.school);
        std::unique_ptr<frmTeamNationalChampions> w(vtx::frames::ListWindow::create<frmTeamNationalChampions>());
        w->show();
        // The school may be first or second champion, so its name is passed twice, once for each
        // placeholder.
        const int titles = storedCount(
            QStringLiteral("SELECT COUNT(*) FROM \"National Champions\" WHERE \"School 1\" = ? OR \"School 2\" = ?"),
            {QLatin1String(c.school), QLatin1String(c.school)});
        EXPECT_EQ(w->lsvMain->listItems().count(), titles) << c.school;
        EXPECT_EQ(w->windowTitle(),
                  QStringLiteral("%1 National Championships (%2)").arg(QLatin1String(c.school)).arg(titles));
        // isVisible() is true only once the window itself is shown, so this check depends on the
        // show() above.
        EXPECT_EQ(w->lblNote[1]->isVisible(), c.shared) << c.school;
        const QStringList methods = vtx::test::columnTexts(w->lsvMain, 2);
        // The note and the raised 1 must agree: at least one method carries the mark when a title
        // is shared, and none does otherwise.
        EXPECT_EQ(
            std::count_if(methods.begin(), methods.end(), [](const QString &m) { return m.endsWith(kSuperOne); }) > 0,
            c.shared);
    }
    // An unknown school gives an empty list and a count of 0, with no placeholder row such as the
    // draft window has.
    g_FilterTeamName = QStringLiteral("No Such School");
    std::unique_ptr<frmTeamNationalChampions> none(vtx::frames::ListWindow::create<frmTeamNationalChampions>());
    EXPECT_EQ(none->lsvMain->listItems().count(), 0);
    EXPECT_EQ(none->windowTitle(), QStringLiteral("No Such School National Championships (0)"));
}

TEST_F(NationalChampionsTest, ASchoolsKeyFollowsItsCaption)
{
    g_FilterTeamName = QStringLiteral("Texas");
    std::unique_ptr<frmTeamNationalChampions> w(vtx::frames::ListWindow::create<frmTeamNationalChampions>());
    w->show();
    // The labels have their final places only after the layout has run.
    QApplication::processEvents();
    // The legend starts beside "* Key:", not across the window's spare width.
    const int gap = w->lblNote[0]->geometry().left() - w->lblNoteLbl->geometry().right();
    // A negative gap would mean that the legend lies over its caption; more than 20 would mean
    // that it has drifted away from it.
    EXPECT_GE(gap, 0);
    EXPECT_LE(gap, 20);
    // Standing close to the caption must not cost the legend its full width.
    EXPECT_GE(w->lblNote[0]->width(), w->lblNote[0]->sizeHint().width());
}

TEST_F(NationalChampionsTest, CoachNamesKeepInitialsAndQuoteNicknames)
{
    // A middle name given as an initial with a full stop is shown plain, a word without one is a
    // nickname in quotes, and NULL leaves a single blank between first and last name.
    const struct {
        QVariant middle;
        const char *name;
    } cases[] = {
        {QStringLiteral("J."), "Bo J. Smith"}, {QStringLiteral("Bear"), "Bo \"Bear\" Smith"}, {QVariant(), "Bo Smith"}};
    for (const auto &c : cases) {
        // The query reads no table: it builds one row with the three column names that coachName
        // looks up, so each case is independent of the sample's coaches.
        vtx::platform::db::Recordset rs = g_WeeklyDatafile.openSql(
            QStringLiteral("SELECT 'Bo' AS \"First\", ? AS \"Middle/Nickname\", 'Smith' AS \"Last\""), {c.middle});
        EXPECT_EQ(coachName(rs), QLatin1String(c.name));
    }
}

} // namespace
