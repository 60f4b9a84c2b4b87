// The team Stat Monster over the sample season: values and ranks, the turnover margin, sorting by a
// column both ways, the historic seasons with their year picker, and the display mode kept for the
// next opening.

#include "frames/RichTextPane.h"
#include "schedules/frmStatMonsterTeam.h"

#include "core/WindowRegistry.h"
#include "schedules/RegisterWindows.h"

#include "StatsWindowFixture.h"
#include "core/Settings.h"
#include "schedules/StatFormats.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidgetItem>
#include <memory>

using namespace vtx::core;
using vtx::frames::ListWindow;
using vtx::schedules::cellValue;
using vtx::schedules::frmStatMonsterTeam;

namespace {

class TeamMonsterTest : public vtx::test::StatsWindowTest {
protected:
    std::unique_ptr<frmStatMonsterTeam> open(int historic)
    {
        g_StatMonsterHistoric = historic;
        std::unique_ptr<frmStatMonsterTeam> w(ListWindow::create<frmStatMonsterTeam>());
        w->show();
        return w;
    }
    static bool ascendingNumbers(const QString &a, const QString &b) { return cellValue(a) < cellValue(b); }
    static bool descendingNumbers(const QString &a, const QString &b) { return cellValue(a) > cellValue(b); }
};

TEST_F(TeamMonsterTest, CurrentSeasonShowsEveryTeamsValuesByName)
{
    auto w = open(0);
    ASSERT_EQ(w->lsvMain->listItems().count(), 119);
    EXPECT_EQ(w->windowTitle(), "Team Stat Monster (as of November 11, 2007) - Sorted By Team Name (Ascending)");
    EXPECT_FALSE(w->picCont->isVisible());
    EXPECT_EQ(w->lblFootnote->text(), "2007 statistics include postseason (bowl) games.");
    EXPECT_EQ(w->optShow[1]->text(), "&Rankings  (out of 119)");
    const QStringList names = column(w->lsvMain, 0);
    EXPECT_TRUE(
        ordered(names, [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; }));
    // Turnover margins: signed, green above zero, red below, plain at zero.
    int plus = 0, minus = 0;
    for (const auto &item : w->lsvMain->listItems()) {
        const auto cell = item.listSubItems().item(12);
        if (cell.text().startsWith('+')) {
            ++plus;
            EXPECT_EQ(cell.foreColor(), QColor(0, 128, 0));
        } else if (cell.text().startsWith("- ")) {
            ++minus;
            EXPECT_EQ(cell.foreColor(), QColor(255, 0, 0));
        }
        EXPECT_TRUE(item.subItem(1).contains('.')); // "0.0"
    }
    EXPECT_GT(plus, 0);
    EXPECT_GT(minus, 0);
}

TEST_F(TeamMonsterTest, SortingByAColumnGoesBothWaysAndRanksTurnItsDefault)
{
    auto w = open(0);
    clickHeader(w->lsvMain, 3); // offence: highest first
    EXPECT_TRUE(ordered(column(w->lsvMain, 2), descendingNumbers));
    EXPECT_TRUE(w->windowTitle().endsWith("Sorted By Offensive Total Yards Per Game (Descending)"));
    clickHeader(w->lsvMain, 3);
    EXPECT_TRUE(ordered(column(w->lsvMain, 2), ascendingNumbers));
    clickHeader(w->lsvMain, 9); // defence: lowest first
    EXPECT_TRUE(ordered(column(w->lsvMain, 8), ascendingNumbers));
    clickHeader(w->lsvMain, 3);
    EXPECT_EQ(w->lsvMain->columnHeaders().item(3).tag(), "DESC|DESC");

    w->optShow[1]->click(); // ranks: the column's tag inverts and rank 1 comes first
    EXPECT_EQ(w->displayMode(), 1);
    EXPECT_EQ(w->lsvMain->columnHeaders().item(3).tag(), "ASC|ASC");
    EXPECT_EQ(w->lsvMain->columnHeaders().item(9).tag(), "ASC|ASC"); // defence keeps its direction
    EXPECT_EQ(w->lsvMain->listItems().item(1).subItem(2), "1");
    EXPECT_TRUE(ordered(column(w->lsvMain, 2), ascendingNumbers));
    EXPECT_TRUE(w->exportTitle().startsWith("Team Statistical Rankings [out of 119] (as of"));
    w->optShow[1]->click(); // the mode already chosen refills without touching a tag
    EXPECT_EQ(w->lsvMain->columnHeaders().item(3).tag(), "ASC|ASC");
    w->optShow[0]->click();
    EXPECT_EQ(w->lsvMain->columnHeaders().item(3).tag(), "DESC|DESC");
}

TEST_F(TeamMonsterTest, HistoricSeasonsComeFromTheYearPicker)
{
    auto w = open(1);
    EXPECT_TRUE(w->picCont->isVisible());
    EXPECT_EQ(w->txtYear->text(), "2006");
    EXPECT_TRUE(w->windowTitle().startsWith("2006 Final Team Stat Monster - Sorted By"));
    w->txtYear->setText("1995");
    EXPECT_TRUE(w->lblFootnote->text().contains("Pacific dropped"));
    EXPECT_TRUE(column(w->lsvMain, 0).contains("Pacific*"));
    EXPECT_TRUE(w->windowTitle().startsWith("1995 Final"));
    // The longer note wraps in the list's width instead of widening the window, and shows whole.
    QApplication::processEvents();
    EXPECT_LE(QWidgetItem(w->lblFootnote).sizeHint().width(), w->lsvMain->width());
    EXPECT_LE(w->lblFootnote->heightForWidth(w->lblFootnote->width()), w->lblFootnote->height());
    w->txtYear->setText("2003");
    EXPECT_FALSE(column(w->lsvMain, 0).contains("Pacific*"));
    EXPECT_EQ(w->lblFootnote->text(), "All statistics for seasons prior to 2002 are for the regular season only.");
}

TEST_F(TeamMonsterTest, TheDisplayModeAndTheKeyOutliveTheWindow)
{
    {
        auto w = open(0);
        w->chkKey->click();
        EXPECT_TRUE(w->rtfKey->isVisible());
        // The key explains the abbreviations the column headers show.
        const QString key = w->rtfKey->rtbText->toPlainText();
        for (int c = 2; c <= w->lsvMain->columnHeaders().count(); ++c) {
            const QString head = w->lsvMain->columnHeaders().item(c).text();
            EXPECT_TRUE(key.contains(head + QLatin1Char(':'))) << head.toStdString() << "\n" << key.toStdString();
        }
        EXPECT_FALSE(key.contains("OPtsPG")) << key.toStdString();
        w->optShow[1]->click();
        w->close();
    }
    EXPECT_EQ(Read_Setting("Monster", "ShowRank"), "1");
    auto w = open(0);
    EXPECT_EQ(w->displayMode(), 1);
    EXPECT_TRUE(w->optShow[1]->isChecked());
    EXPECT_EQ(w->lsvMain->columnHeaders().item(2).tag(), "ASC|ASC");
}

} // namespace

namespace {
// The menus open the statistics windows by these names.
TEST_F(TeamMonsterTest, TheWindowsAreRegisteredUnderTheNamesTheMenusOpen)
{
    vtx::schedules::registerWindows();
    for (const char *name :
         {"frmStatMonsterTeam", "frmStatMonsterIndividual", "frmHistoricTeamStatsLeaders", "frmTeamStatsLeaders"}) {
        g_StatMonsterHistoric = 1;
        g_HistoricStatsLeadersTeamID = 768;
        g_HistoricStatsLeadersYear = 2004;
        std::unique_ptr<QWidget> w(createWindow(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->objectName(), name);
        EXPECT_FALSE(w->windowTitle().isEmpty()) << name;
    }
    g_StatMonsterHistoric = 1;
    std::unique_ptr<QWidget> team(createWindow("frmStatMonsterTeam"));
    EXPECT_TRUE(team->windowTitle().startsWith("2006 Final"));
}
} // namespace
