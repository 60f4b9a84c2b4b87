// The BCS standings window: the completed weeks of the season and the final seasons as its entries, each
// season's own columns, formats, first directions and column groups, the top two rows in bold, and the
// year it was opened for put back when it closes.

#include "polls/BcsHeaderBand.h"
#include "polls/frmBCS.h"

#include "core/globals.h"
#include "platform/ui/Twips.h"
#include "support/ListReading.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace vtx::core;
using vtx::polls::frmBCS;

namespace {

// Drives the BCS standings window as a user would and reads the results back as text. Each test
// opens it for a year through the g_BCSYear global, may pick another ranking from the box or click
// a column header, and then checks the list, the group labels above it or the notes. The window
// has to be open before any of the reading helpers are called, since they all go through it.
class BcsTest : public vtx::test::WindowTest<frmBCS> {
protected:
    void open(int year)
    {
        // The global is set first because the window is opened for the year it finds there. Zero
        // brings up the current season's latest week, while a year such as 2003 brings up that
        // season's final ranking.
        g_BCSYear = year;
        openWindow();
    }
    void choose(const QString &text)
    {
        // findText answers -1 for a missing entry, and setting that index would clear the box, so
        // the helper stops here instead.
        const int i = window->cboRanking->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        window->cboRanking->setCurrentIndex(i);
    }
    QStringList captions() const { return vtx::test::columnCaptions(window->lsvMain); }
    QStringList groups() const
    {
        QStringList out;
        // A hidden label gives an empty text rather than being skipped, so position 3 is the
        // fourth label whichever ones a season shows. isVisible() is also false while the window
        // itself is not shown.
        for (QLabel *l : window->picHeader->lblGroup)
            out << (l->isVisible() ? l->text() : QString());
        return out;
    }
    // Counts from 0, whereas columnHeaders() and clickColumnHeader() count from 1: the column read
    // here as 18 has header 19.
    QStringList column(int k) const { return vtx::test::columnTexts(window->lsvMain, k); }

};

TEST_F(BcsTest, OpensOnTheLatestWeekOfTheSeason)
{
    open(0);
    QStringList entries;
    for (int i = 0; i < window->cboRanking->count(); ++i)
        entries << window->cboRanking->itemText(i);
    EXPECT_EQ(entries.mid(0, 5), (QStringList{"2007  (November 11)", "2007  (November 4)", "2007  (October 28)",
                                             "2007  (October 21)", "2007  (October 14)"}));
    // After the five weeks of the current season come only finals, one for each earlier season,
    // newest first.
    EXPECT_EQ(entries.mid(5), (QStringList{"2006  (FINAL)", "2005  (FINAL)", "2004  (FINAL)", "2003  (FINAL)",
                                          "2002  (FINAL)", "2001  (FINAL)", "2000  (FINAL)", "1999  (FINAL)",
                                          "1998  (FINAL)"}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("BCS (Bowl Championship Series) Rankings - 2007  (November 11)"));
    EXPECT_EQ(captions(), (QStringList{"", "#", "Team", "HI", "HI Pts", "HI %", "USA", "USA Pts", "USA %", "FR",
                                       "Qby", "Prn", "Trw", "Mrw", "Elw", "Comp %", "TOTAL"}));
    EXPECT_EQ(groups(), (QStringList{"Polls  (2)", "Computer Rankings  (6)", "", "", "Average", ""}));
    EXPECT_EQ(window->lsvMain->listItems().count(), 25);
    EXPECT_EQ(column(1).mid(0, 3), (QStringList{"1", "2", "3"}));
    // Rows ranked 1 and 2 are bold, with their cells.
    const auto items = window->lsvMain->listItems();
    EXPECT_TRUE(items.item(1).bold());
    // Sub-item 16 is TOTAL, the last of the 17 columns, so this shows that the bold reaches the
    // end of the row.
    EXPECT_TRUE(items.item(2).listSubItems().item(16).bold());
    EXPECT_FALSE(items.item(3).bold());
    // "#.0000" without a leading zero, "#,##0" with grouping.
    for (const QString &avg : column(16))
        EXPECT_TRUE(avg.startsWith(QLatin1Char('.')) || avg.startsWith(QLatin1String("1."))) << avg.toStdString();
    EXPECT_TRUE(window->lblFootnote->isHidden());
}

TEST_F(BcsTest, TheLastGroupLineEndsWithTheStretchedTotalColumn)
{
    for (int year : {0, 2006, 1998}) {
        SCOPED_TRACE(year);
        open(year);
        // Pending layout and resize events are handled first; the positions read below would
        // otherwise be those from before the last column was stretched.
        QApplication::processEvents();
        const QHeaderView *header = window->lsvMain->header();
        const int last = header->count() - 1;
        const int right = header->sectionViewportPosition(last) + header->sectionSize(last);
        // The column's end is known in the list's viewport and the line's end in the band, so both
        // origins are taken to the window. With the end at 900, the viewport at 12 and the band at
        // 10, the end lies at 902 in the band.
        const int inBand = window->lsvMain->viewport()->mapTo(window.get(), QPoint(right, 0)).x() -
                           window->picHeader->mapTo(window.get(), QPoint(0, 0)).x();
        // The largest right end is the end of the last group, whatever order the lines are kept
        // in.
        int lineEnd = 0;
        for (const auto &line : window->picHeader->lines)
            lineEnd = std::max(lineEnd, line.right);
        // Inset about 100 twips from the column's end, as at every other group's ends.
        EXPECT_NEAR(lineEnd, inBand - vtx::platform::twipsToPixelsX(100), 1);
        // The stretched column has to end inside the viewport, without running past its right
        // edge.
        EXPECT_LE(right, window->lsvMain->viewport()->width());
    }
}

TEST_F(BcsTest, FinalSeasonsInTheirOwnColumns)
{
    // One row for each distinct layout to be covered. From 2001 to 2003 the list loses one column,
    // 21 to 20, as the computer rankings go from 8 to 7; an empty text stands for a hidden label.
    const struct {
        int year;
        int columns;
        const char *computers;
        const char *fourth;
        const char *fifth;
    } cases[] = {
        {1998, 14, "Computer Rankings  (3)", "", "Total"},
        {2000, 19, "Computer Rankings  (8)", "", "Total"},
        {2001, 21, "Computer Rankings  (8)", "Q Wins", "Total"},
        {2003, 20, "Computer Rankings  (7)", "Q Wins", "Total"},
        {2004, 17, "Computer Rankings  (6)", "", "Average"},
        {2006, 17, "Computer Rankings  (6)", "", "Average"},
    };
    for (const auto &c : cases) {
        open(c.year);
        const QString year = QString::number(c.year);
        EXPECT_EQ(window->cboRanking->currentText(), year + QStringLiteral("  (FINAL)"));
        EXPECT_EQ(captions().size(), c.columns) << c.year;
        const QStringList g = groups();
        EXPECT_EQ(g[1], QString::fromLatin1(c.computers)) << c.year;
        EXPECT_EQ(g[3], QString::fromLatin1(c.fourth)) << c.year;
        EXPECT_EQ(g[4], QString::fromLatin1(c.fifth)) << c.year;
        EXPECT_GT(window->lsvMain->listItems().count(), 0) << c.year;
        // The first row has to carry rank 1 before any header is clicked, which covers the first
        // sort of every layout.
        EXPECT_EQ(window->lsvMain->listItems().item(1).subItem(1), QStringLiteral("1")) << c.year;
    }
}

TEST_F(BcsTest, QualityWinColumnTakesItsCaptionAndFormatFromTheDatafile)
{
    open(2003);
    EXPECT_EQ(captions()[18], QStringLiteral("QW"));
    // Header 19 is the same column as captions()[18].
    EXPECT_EQ(window->lsvMain->columnHeaders().item(19).key(), QStringLiteral("750Widen"));
    for (const QString &qw : column(18))
        EXPECT_TRUE(qw == QLatin1String("0.0") || qw.contains(QLatin1Char('.'))) << qw.toStdString();
    // A first click on the quality-win column sorts descending by the absolute points.
    vtx::test::clickColumnHeader(window->lsvMain, 19);
    // The shown texts may carry a sign, so the sign is dropped before comparing: -1.2 has to come
    // ahead of 0.8.
    QList<double> points;
    for (const QString &qw : column(18))
        points << std::abs(qw.toDouble());
    for (int i = 1; i < points.size(); ++i)
        EXPECT_GE(points[i - 1], points[i]);
}

TEST_F(BcsTest, FromTwoThousandFourPointsSortDescendingAndRanksAscending)
{
    open(2004);
    vtx::test::clickColumnHeader(window->lsvMain, 5); // AP Pts
    // The grouping comma is taken out because toInt() fails on "1,599" and would give 0.
    QList<int> pts;
    for (const QString &p : column(4))
        pts << QString(p).remove(QLatin1Char(',')).toInt();
    // With fewer than two rows the order check below would compare nothing, and front() needs at
    // least one.
    ASSERT_GT(pts.size(), 1);
    // A first value above 1000 makes sure that the next line has a number long enough to need its
    // comma.
    EXPECT_GT(pts.front(), 1000);
    EXPECT_TRUE(column(4).front().contains(QLatin1Char(',')));
    for (int i = 1; i < pts.size(); ++i)
        EXPECT_GE(pts[i - 1], pts[i]);
    vtx::test::clickColumnHeader(window->lsvMain, 2); // back to "#", ascending
    EXPECT_EQ(column(1).front(), QStringLiteral("1"));
}

TEST_F(BcsTest, AnotherWeekRebuildsTheSameColumnsWithFreshDirections)
{
    open(0);
    // Sorting by TOTAL first gives the window a state that the change of week has to discard.
    vtx::test::clickColumnHeader(window->lsvMain, 17);
    const QString sortedTag = window->lsvMain->columnHeaders().item(17).tag();
    choose(QStringLiteral("2007  (October 14)"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("BCS (Bowl Championship Series) Rankings - 2007  (October 14)"));
    EXPECT_EQ(column(1).front(), QStringLiteral("1"));
    // Choosing a week builds the headers anew, so the tag is back at its first directions and the
    // click above has left no trace.
    EXPECT_EQ(window->lsvMain->columnHeaders().item(17).tag(), QStringLiteral("DESC|DESC"));
    EXPECT_NE(sortedTag, QString());
}

TEST_F(BcsTest, ClosingPutsTheYearBack)
{
    open(2002);
    EXPECT_EQ(g_BCSYear, 2002);
    window->close();
    // Closing returns the global to 0, so the next opening without a year starts at the current
    // season and not at 2002 again.
    EXPECT_EQ(g_BCSYear, 0);
}

TEST_F(BcsTest, KeyNotesCarryTheDatafilesDescriptions)
{
    open(0);
    // A note is one label text with its lines parted by CR LF; splitting at that pair leaves no
    // stray carriage return on the pieces compared below.
    const QStringList note0 = window->lblNote[0]->text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(note0.front(), QStringLiteral("POLLS"));
    EXPECT_EQ(note0[1], QStringLiteral("        HI = Harris Interactive Poll Rank"));
    EXPECT_TRUE(note0.contains(QStringLiteral("COMPUTER RANKINGS")));
    EXPECT_TRUE(note0.back().startsWith(QStringLiteral("        Dale Prentiss")));
    EXPECT_TRUE(window->lblNote[2]->text().contains(QStringLiteral("Quality Win Points")));
}

} // namespace
