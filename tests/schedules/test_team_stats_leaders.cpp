// A team's leaders of a past season in five panels with their totals, the data tools' totals row added
// for the document and removed afterwards, and the returning leaders.

#include "schedules/frmHistoricTeamStatsLeaders.h"
#include "schedules/frmTeamStatsLeaders.h"

#include "StatsWindowFixture.h"
#include "output/PrintJob.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "schedules/StatFormats.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace vtx::core;
using vtx::frames::ListWindow;
using vtx::schedules::frmHistoricTeamStatsLeaders;
using vtx::schedules::frmTeamStatsLeaders;

namespace {

constexpr int kWestVirginia = 768;
constexpr int kDroppedSchool = 534; // no rows of its own after 1995

class TeamStatsLeadersTest : public vtx::test::StatsWindowTest {
protected:
    std::unique_ptr<frmHistoricTeamStatsLeaders> open(int team, int year)
    {
        g_HistoricStatsLeadersTeamID = team;
        g_HistoricStatsLeadersYear = year;
        std::unique_ptr<frmHistoricTeamStatsLeaders> w(ListWindow::create<frmHistoricTeamStatsLeaders>());
        w->show();
        return w;
    }
};

TEST_F(TeamStatsLeadersTest, FivePanelsWithTotalsComputedFromTheirRows)
{
    g_HistoricStatsLeadersDataType = 0;
    auto w = open(kWestVirginia, 2004);
    EXPECT_EQ(w->windowTitle(), "2004 West Virginia Offensive Statistics  (Including Bowl Games)");
    EXPECT_TRUE(w->lblDataNote->text().contains("Top 100 "));
    for (int i = 0; i < frmHistoricTeamStatsLeaders::kPanels; ++i) {
        ASSERT_GT(w->lsvMain[i]->listItems().count(), 0) << i;
        EXPECT_NE(w->lsvMain[i]->listItems().item(1).text(), "NA") << i;
        ASSERT_FALSE(w->lsvTotals[i]->isEmpty()) << i;
        EXPECT_EQ(w->lsvTotals[i]->text(), "  Totals");
    }
    // Passing: sums of attempts and completions, the percentage from them; ordered by yards.
    double att = 0, cmp = 0;
    for (const auto &item : w->lsvMain[0]->listItems()) {
        att += item.subItem(1).toDouble();
        cmp += item.subItem(2).toDouble();
    }
    const auto *totals = w->lsvTotals[0];
    EXPECT_EQ(totals->subItem(1).toDouble(), att);
    EXPECT_EQ(totals->subItem(3), vtx::schedules::leaderRatio(cmp, att, 100));
    EXPECT_TRUE(
        ordered(column(w->lsvMain[0], 4), [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); }));
    clickHeader(w->lsvMain[0], 2); // attempts, most first, then fewest first
    EXPECT_TRUE(
        ordered(column(w->lsvMain[0], 1), [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); }));
    clickHeader(w->lsvMain[0], 2);
    EXPECT_TRUE(
        ordered(column(w->lsvMain[0], 1), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); }));

    w->txtYear->setText("1996");
    EXPECT_EQ(w->windowTitle(), "1996 West Virginia Offensive Statistics  (Regular Season Only)");
    EXPECT_TRUE(w->lblDataNote->text().endsWith("1996 stats are for regular season only."));
}

TEST_F(TeamStatsLeadersTest, DataToolsAddTheTotalsRowForTheDocumentAndRemoveItAfterwards)
{
    g_HistoricStatsLeadersDataType = 0;
    auto w = open(kWestVirginia, 2004);
    w->optDataType[4]->click(); // Kicking
    EXPECT_EQ(g_HistoricStatsLeadersDataType, 4);
    EXPECT_EQ(w->tbrExportCopy->buttons().item("export").toolTipText(), "Export  (Kicking)");
    auto *kicking = w->lsvMain[4];
    const int rows = kicking->listItems().count();
    w->Add_Totals_Row(4);
    ASSERT_EQ(kicking->listItems().count(), rows + 1);
    const auto added = kicking->listItems().item(rows + 1);
    EXPECT_EQ(added.text(), "  Totals");
    EXPECT_TRUE(added.bold());
    EXPECT_EQ(added.subItem(3), w->lsvTotals[4]->subItem(3));
    w->Remove_Totals_Row(4);
    EXPECT_EQ(kicking->listItems().count(), rows);

    QApplication::clipboard()->clear();
    w->toolbarButtonClick(w->tbrExportCopy, "copy"); // the copy ends with the totals; the list keeps none
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains("Kicking Leaders")) << copied.toStdString();
    const QString lastPlayer = kicking->listItems().item(rows).text();
    EXPECT_GT(copied.indexOf("Totals\t"), copied.indexOf(lastPlayer + "\t")) << copied.toStdString();
    EXPECT_EQ(kicking->listItems().count(), rows);
    EXPECT_TRUE(kicking->isVisible());
    EXPECT_TRUE(w->lsvTotals[4]->isVisible());
    EXPECT_FALSE(w->lblPrinting->isVisible());
    w->close();
    EXPECT_EQ(g_HistoricStatsLeadersTeamID, 0);
    EXPECT_EQ(g_HistoricStatsLeadersYear, 2006);

    auto again = open(kWestVirginia, 2004); // the panel chosen last comes back
    EXPECT_TRUE(again->optDataType[4]->isChecked());
}

// One panel is chosen at a time, by its option, its banner or a click into its list, and every data tool
// acts on the one chosen last: choosing a panel chosen before takes it back from the other.
TEST_F(TeamStatsLeadersTest, OnePanelIsChosenAtATimeAndTheDataToolsActOnTheLastOne)
{
    g_HistoricStatsLeadersDataType = 0;
    auto w = open(kWestVirginia, 1996);
    enum How { Option, Banner, List };
    struct Step {
        How how;
        int panel;
        const char *title;
    };
    const Step steps[] = {{Option, 4, "Kicking"},   {Option, 0, "Passing"},   {Banner, 4, "Kicking"},
                          {Banner, 0, "Passing"},   {Option, 3, "Touchdown"}, {Banner, 3, "Touchdown"},
                          {Option, 2, "Receiving"}, {Banner, 1, "Rushing"},   {Option, 2, "Receiving"},
                          {List, 4, "Kicking"},     {Option, 2, "Receiving"}, {List, 0, "Passing"}};
    const char *const hows[] = {" by its option", " by its banner", " by its list"};
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    for (const Step &step : steps) {
        const QString title = QStringLiteral("1996 West Virginia ") + step.title + QStringLiteral(" Leaders");
        SCOPED_TRACE(title.toStdString() + hows[step.how]);
        if (step.how == Option)
            QTest::mouseClick(w->optDataType[step.panel], Qt::LeftButton);
        else if (step.how == Banner)
            QTest::mouseClick(w->lblService[step.panel], Qt::LeftButton);
        else
            QTest::mouseClick(w->lsvMain[step.panel]->viewport(), Qt::LeftButton);
        for (int i = 0; i < frmHistoricTeamStatsLeaders::kPanels; ++i)
            EXPECT_EQ(w->optDataType[i]->isChecked(), i == step.panel) << i;
        EXPECT_EQ(g_HistoricStatsLeadersDataType, step.panel);

        QApplication::clipboard()->clear();
        w->toolbarButtonClick(w->tbrExportCopy, "copy");
        EXPECT_TRUE(QApplication::clipboard()->text().startsWith(title))
            << QApplication::clipboard()->text().left(60).toStdString();
        QString previewed;
        QWidget *document = nullptr;
        vtx::platform::setModalHandler([&](QDialog *) {
            previewed = vtx::output::g_PrintTitle;
            document = vtx::output::g_PrintObject;
            return int(QDialog::Rejected);
        });
        w->toolbarButtonClick(w->tbrPrint, "printpreview");
        vtx::platform::closeModalsAtOnce();
        EXPECT_EQ(previewed, title);
        EXPECT_EQ(document, w->lsvMain[step.panel]);
        // The tools hide the panel's list while they work; the focus leaving it chooses no other panel.
        EXPECT_EQ(g_HistoricStatsLeadersDataType, step.panel);
        for (int i = 0; i < frmHistoricTeamStatsLeaders::kPanels; ++i)
            EXPECT_TRUE(w->lsvMain[i]->isVisible()) << i;
    }
}

TEST_F(TeamStatsLeadersTest, APanelWithoutRowsShowsNAAndExportsNoTotals)
{
    auto w = open(kDroppedSchool, 2001);
    for (int i = 0; i < frmHistoricTeamStatsLeaders::kPanels; ++i) {
        ASSERT_EQ(w->lsvMain[i]->listItems().count(), 1);
        EXPECT_EQ(w->lsvMain[i]->listItems().item(1).text(), "NA");
        EXPECT_FALSE(w->lsvTotals[i]->isVisible());
    }
    w->optDataType[2]->click();
    QApplication::clipboard()->clear();
    w->toolbarButtonClick(w->tbrExportCopy, "copy");
    EXPECT_FALSE(QApplication::clipboard()->text().contains("Totals"));
    EXPECT_TRUE(QApplication::clipboard()->text().contains("NA"));
    EXPECT_EQ(w->lsvMain[2]->listItems().count(), 1);
}

TEST_F(TeamStatsLeadersTest, ReturningLeadersSortByStatisticAndShowNAForATeamWithout)
{
    g_ReturningLeadersTeamID = kWestVirginia;
    std::unique_ptr<frmTeamStatsLeaders> w(ListWindow::create<frmTeamStatsLeaders>());
    EXPECT_EQ(w->windowTitle(), "West Virginia Returning Statistical Leaders for 2007");
    EXPECT_TRUE(w->lblFootnote->text().startsWith("Each player's returning status was determined as of "));
    ASSERT_GT(w->lsvMain->listItems().count(), 1);
    const auto byName = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    clickHeader(w->lsvMain, 1);
    EXPECT_TRUE(ordered(column(w->lsvMain, 0), byName));
    clickHeader(w->lsvMain, 1);
    EXPECT_TRUE(ordered(column(w->lsvMain, 0), [&](const QString &a, const QString &b) { return byName(b, a); }));

    g_ReturningLeadersTeamID = kDroppedSchool;
    std::unique_ptr<frmTeamStatsLeaders> none(ListWindow::create<frmTeamStatsLeaders>());
    ASSERT_EQ(none->lsvMain->listItems().count(), 1);
    EXPECT_EQ(none->lsvMain->listItems().item(1).text(), "Data NA");
    EXPECT_FALSE(none->lsvMain->isEnabled());
}

} // namespace
