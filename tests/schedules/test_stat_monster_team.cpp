// The team Stat Monster over the sample season: values and ranks, the turnover margin, sorting by a
// column both ways, the historic seasons with their year picker, and the display mode kept for the
// next opening.

#include "frames/RichTextPane.h"
#include "schedules/frmStatMonsterIndividual.h"
#include "schedules/frmStatMonsterTeam.h"

#include "core/WindowRegistry.h"
#include "schedules/RegisterWindows.h"

#include "StatsWindowFixture.h"
#include "core/Settings.h"
#include "output/PrintJob.h"
#include "schedules/StatFormats.h"
#include "support/PdfReading.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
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

// The current season's note says bowl games are in the statistics only once one was played by their date,
// in the team and the individual monster alike.
TEST_F(TeamMonsterTest, CurrentNoteCountsBowlsOnlyOncePlayedByTheStatisticsDate)
{
    // A game of Dec 29 made a bowl game.
    g_WeeklyDatafile.execute(QStringLiteral(
        "UPDATE \"Schedule & Results\" SET \"Bowl ID\" = 1, \"Date & Time (UTC)\" = '2007-12-29 20:00:00' "
        "WHERE \"Game ID\" = (SELECT MIN(\"Game ID\") FROM \"Schedule & Results\")"));
    const struct {
        const char *statsDate;
        const char *note;
    } cases[] = {
        {"November 11, 2007", "2007 statistics are for the regular season only."},
        {"December 28, 2007", "2007 statistics are for the regular season only."},
        {"December 29, 2007", "2007 statistics include postseason (bowl) games."},
        {"January 8, 2008", "2007 statistics include postseason (bowl) games."},
        {"after the bowls", "2007 statistics include postseason (bowl) games."},
    };
    const QString kept = g_StatsDate;
    for (const auto &c : cases) {
        g_StatsDate = QLatin1String(c.statsDate);
        auto w = open(0);
        EXPECT_EQ(w->lblFootnote->text(), c.note) << c.statsDate;
        std::unique_ptr<vtx::schedules::frmStatMonsterIndividual> individual(
            ListWindow::create<vtx::schedules::frmStatMonsterIndividual>());
        individual->show();
        EXPECT_EQ(individual->lblStatement->text(), c.note) << "individual, " << c.statsDate;
    }
    g_StatsDate = kept;
}

TEST_F(TeamMonsterTest, CurrentSeasonShowsEveryTeamsValuesByName)
{
    auto w = open(0);
    ASSERT_EQ(w->lsvMain->listItems().count(), 119);
    EXPECT_EQ(w->windowTitle(), "Team Stat Monster (as of November 11, 2007) - Sorted By Team Name (Ascending)");
    EXPECT_FALSE(w->picCont->isVisible());
    EXPECT_EQ(w->lblFootnote->text(), "2007 statistics are for the regular season only.") << "no bowl by Nov 11";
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
// Saved as PDF on A4 portrait with side margins of 1.00 and 0.70 inch, the list is wider than the page:
// its type gets smaller, and every caption word prints whole and clear of its neighbours.
TEST_F(TeamMonsterTest, OnANarrowPageEveryCaptionWordPrintsWholeAndApart)
{
    auto w = open(0);
    Reset_Print_Settings();
    Write_Setting(QStringLiteral("Printing"), QStringLiteral("PaperSize"), QStringLiteral("9"));
    Write_Setting(QStringLiteral("Printing"), QStringLiteral("MarginLeft"), QStringLiteral("1.00"));
    Write_Setting(QStringLiteral("Printing"), QStringLiteral("MarginRight"), QStringLiteral("0.70"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("monster.pdf"));
    vtx::output::g_ExportPDF = -1;
    vtx::output::g_ExportPDFFile = pdf;
    vtx::output::Print_Object(w->lsvMain, w->windowTitle(), 0);
    ASSERT_TRUE(vtx::output::Print_Succeeded());

    const QList<vtx::test::PdfWord> words = vtx::test::pdfWords(pdf);
    ASSERT_FALSE(words.isEmpty());
    QStringList printed;
    for (const auto &word : words)
        printed << word.text;
    // The columns print under the long names their keys hold ("Offensive Rushing Yards Per Game").
    auto headers = w->lsvMain->columnHeaders();
    for (int c = 1; c <= headers.count(); ++c)
        for (const QString &word : headers.item(c).key().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_TRUE(printed.contains(word)) << word.toStdString() << " is not printed whole";
    EXPECT_EQ(vtx::test::overlappingWords(words).join(QLatin1String(", ")).toStdString(), "");
}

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
