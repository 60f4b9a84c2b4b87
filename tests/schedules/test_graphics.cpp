// The graphs window over the sample season: bars equal to the standings and statistics of the teams
// shown, in the order asked for; the custom conference's teams as given; the messages that move the
// value when the per-game box or the figures refuse it; the chart's switches kept for the next opening;
// and a conference's chart readable at the window's size, with the strips over the chart's bottom edge.

#include "schedules/frmGraphics.h"

#include "StatsWindowFixture.h"
#include "core/ImageLists.h"
#include "core/Settings.h"
#include "core/Toolbars.h"
#include "frames/ConferencePicker.h"
#include "core/Lookups.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "support/ChartReading.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QToolBar>
#include <memory>

using namespace vtx;
using namespace vtx::core;
using frames::ListWindow;
using platform::Chart;
using platform::MessageBox;
using schedules::frmGraphics;

namespace {

struct Row {
    QString team;
    QVariant value;
};

class GraphicsTest : public test::StatsWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StatsWindowTest::SetUp());
        Initialize_Default_Settings();
        g_CurrentConferenceID = 40;
        g_StatisticsMode = 1;
        g_SortMethod = 0;
        g_StatsPerGame = 0;
        g_ConferencesCollapsed = 0;
        g_DatafileDate = QStringLiteral("November 11, 2007");
    }
    std::unique_ptr<frmGraphics> open()
    {
        std::unique_ptr<frmGraphics> w(ListWindow::create<frmGraphics>());
        w->show();
        return w;
    }
    // The teams of a range of conference ids and one field, straight from the records table.
    static std::vector<Row> records(int bottom, int top, const QString &field, const QString &order)
    {
        std::vector<Row> rows;
        auto rs = g_WeeklyDatafile.openSql(QStringLiteral("SELECT \"Team\", \"%1\" AS v FROM \"Records\" WHERE "
                                                          "\"CID\" BETWEEN ? AND ? ORDER BY %2")
                                               .arg(field, order),
                                           {bottom, top});
        for (; !rs.eof(); rs.moveNext())
            rows.push_back({rs.value(QStringLiteral("Team")).toString(), rs.value(QStringLiteral("v"))});
        return rows;
    }
    static void expectBars(const Chart *chart, const std::vector<Row> &rows)
    {
        ASSERT_EQ(chart->pointCount(), int(rows.size()));
        for (int i = 0; i < chart->pointCount(); ++i) {
            EXPECT_EQ(chart->label(i), rows[size_t(i)].team) << i;
            EXPECT_NEAR(chart->value(0, i), rows[size_t(i)].value.toDouble(), 1e-4) << qPrintable(rows[size_t(i)].team);
        }
    }
};

TEST_F(GraphicsTest, BarsAreTheConferencesStandingsInTheOrderAsked)
{
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "Graphical Standings & Statistics");
    EXPECT_EQ(w->selectedType(), 0);
    EXPECT_EQ(w->cfxGraph->title(), "Big East Overall Wins as of November 11, 2007");
    expectBars(w->cfxGraph, records(40, 49, "OW", "\"Team\""));
    // Each bar in its team's second colour.
    EXPECT_EQ(w->cfxGraph->pointColor(0, 0), platform::colorFromValue(Get_Team_Color2(w->barTeams().at(0))));

    // Conference losses by value: fewest first, ties by name.
    w->cboMethod->setCurrentIndex(0);
    w->optType[1]->click();
    w->optOrder[1]->click();
    expectBars(w->cfxGraph, records(40, 49, "cl", "\"cl\" ASC, \"Team\" COLLATE NOCASE ASC"));
    EXPECT_TRUE(w->cfxGraph->title().endsWith("Conference Losses as of November 11, 2007"));

    // Per game in overall mode: the field read is the one with "/G".
    w->cboMethod->setCurrentIndex(1);
    w->optType[3]->click();
    w->chkPerGame->click();
    expectBars(w->cfxGraph, records(40, 49, "OPF/G", "\"OPF/G\" DESC, \"Team\" COLLATE NOCASE ASC"));
    EXPECT_TRUE(w->cfxGraph->title().endsWith("Overall Points For Per Game as of November 11, 2007"));
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
}

TEST_F(GraphicsTest, AllTeamsAndADivisionTakeTheirIdRanges)
{
    struct Case {
        int id;
        int bottom, top;
    } cases[] = {{0, 10, 200}, {11, 11, 11}, {30, 30, 39}};
    for (const Case &c : cases) {
        g_CurrentConferenceID = c.id;
        auto w = open();
        SCOPED_TRACE(c.id);
        expectBars(w->cfxGraph, records(c.bottom, c.top, "OW", "\"Team\""));
    }
}

TEST_F(GraphicsTest, CustomConferenceShowsItsTeamsOnly)
{
    g_CurrentConferenceID = 1;
    g_CustomConferenceTeams = QStringLiteral("768,545");
    auto w = open();
    ASSERT_EQ(w->cfxGraph->pointCount(), 2);
    EXPECT_EQ(w->cfxGraph->label(0), "Pittsburgh");
    EXPECT_EQ(w->cfxGraph->label(1), "West Virginia");
    EXPECT_EQ(w->barTeams(), (QList<int>{545, 768}));

    // Text that is no team id never reaches the query.
    g_CustomConferenceTeams = QStringLiteral("768) OR (1=1");
    auto hostile = open();
    EXPECT_EQ(hostile->cfxGraph->pointCount(), 0);
    g_CustomConferenceTeams.clear();
}

TEST_F(GraphicsTest, PerGameAndConferenceFiguresMoveTheValueWithAMessage)
{
    auto w = open();
    MessageBox::clearShownMessages();
    w->chkPerGame->click();
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    EXPECT_EQ(MessageBox::shownMessages().last().text,
              "Changing graphs display mode to Overall Points For since current main screen sort method (Overall "
              "Wins) does not have meaning on a per-game basis.");
    EXPECT_EQ(w->selectedType(), 3);
    EXPECT_FALSE(w->optType[0]->isEnabled());
    EXPECT_FALSE(w->optType[7]->isEnabled());
    w->chkPerGame->click();

    w->optType[6]->click();
    MessageBox::clearShownMessages();
    w->cboMethod->setCurrentIndex(0);
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    EXPECT_EQ(MessageBox::shownMessages().last().text,
              "Changing display method to Conference Points Against since Conference Yards Against is not available.");
    EXPECT_EQ(w->selectedType(), 4);
    EXPECT_TRUE(w->cfxGraph->title().endsWith("Conference Points Against as of November 11, 2007"));
}

TEST_F(GraphicsTest, ConferenceFiguresAtLoadNeverStartOnAValueTheyLack)
{
    g_StatisticsMode = 0;
    g_SortMethod = 9; // the team list sorted by yards for
    auto w = open();
    EXPECT_EQ(w->selectedType(), 3);
    EXPECT_FALSE(w->optType[5]->isEnabled());
    expectBars(w->cfxGraph, records(40, 49, "CPF", "\"Team\""));
}

TEST_F(GraphicsTest, DoubleClickOnABarNamesItsTeam)
{
    auto w = open();
    ASSERT_GT(w->cfxGraph->pointCount(), 1);
    g_PropertiesTeamID = 0;
    emit w->cfxGraph->pointDoubleClicked(0, 1);
    EXPECT_EQ(g_PropertiesTeamID, w->barTeams().at(1));
}

TEST_F(GraphicsTest, ChartSwitchesAndOrderAreKeptForTheNextOpening)
{
    {
        auto w = open();
        ASSERT_TRUE(w->tbrChart);
        EXPECT_TRUE(w->cfxGraph->threeD());
        EXPECT_FALSE(w->cfxGraph->legendVisible());
        for (const char *name : {"3D", "Vertical Gridlines", "Legend"})
            w->tbrChart->findChild<QAction *>(name)->trigger();
        w->optOrder[1]->click();
        w->close();
    }
    EXPECT_EQ(Read_Setting("Options", "GraphsIn3D"), "0");
    EXPECT_EQ(Read_Setting("Options", "GraphsGridVertical"), "False");
    EXPECT_EQ(Read_Setting("Options", "GraphsGridHorizontal"), "True");
    EXPECT_EQ(Read_Setting("Options", "GraphsShowLegend"), "1");
    EXPECT_EQ(Read_Setting("Options", "GraphsOrder"), "1");
    auto again = open();
    EXPECT_FALSE(again->cfxGraph->threeD());
    EXPECT_FALSE(again->cfxGraph->pointGrid());
    EXPECT_TRUE(again->cfxGraph->legendVisible());
    EXPECT_TRUE(again->optOrder[1]->isChecked());
}

TEST_F(GraphicsTest, TheBigTenShowsElevenVisibleBarsWithReadableNamesIn3DByDefault)
{
    g_CurrentConferenceID = 20;
    auto w = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    Chart *chart = w->cfxGraph;
    ASSERT_EQ(chart->pointCount(), 11);
    EXPECT_TRUE(chart->threeD()) << "3-D on the first run";
    // The white teams' bars too stand out from the chart's background.
    const QColor background = chart->colors().background.isValid() ? chart->colors().background : QColor(Qt::white);
    EXPECT_EQ(test::barsLikeBackground(chart, background), std::vector<int>());
    // Every team named, whole, and no two alike.
    EXPECT_EQ(test::axisLabelFaults(chart), std::string());
    EXPECT_EQ(chart->axisLabels().pointStep, 1);
    const QStringList names = chart->pointAxisTexts();
    ASSERT_EQ(names.size(), 11);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(names[i] == chart->label(i) || names[i] == chart->shortLabel(i)) << qPrintable(names[i]);
    EXPECT_TRUE(names.contains("Michigan"));
    EXPECT_FALSE(names.contains("Michigan State") && names.contains("Michigan St."));

    // The 3-D switch changes the picture and the setting follows it.
    const QImage deep = chart->picture();
    w->tbrChart->findChild<QAction *>("3D")->trigger();
    EXPECT_FALSE(chart->threeD());
    EXPECT_NE(chart->picture(), deep);
    w->tbrChart->findChild<QAction *>("3D")->trigger();
    EXPECT_EQ(chart->picture(), deep);

    // A narrow window still names every team, turned or by its short name.
    w->resize(w->minimumSize());
    QTest::qWait(20);
    EXPECT_EQ(test::axisLabelFaults(chart), std::string());
    EXPECT_EQ(chart->axisLabels().pointStep, 1);
}

TEST_F(GraphicsTest, ExportAndWallpaperStripsSitOverTheChartsBottomEdgeWithTheFootnote)
{
    // On the smallest screen the window is laid out for: a narrower one cuts it to keep it there.
    if (!vtx::test::onScreenOfSize({1024, 768}))
        return;
    // The toolbar pictures the program shows, so that the strips have their true widths.
    const QString oldSystem = g_SystemFilesDir;
    g_SystemFilesDir = test::builtProgramDir() + QLatin1String("/System");
    if (mainImageLists().imlToolbarIcons.count() == 0)
        Load_ImageList_Strip(&mainImageLists().imlToolbarIcons, QStringLiteral("tools32.dll"), 100);
    g_SystemFilesDir = oldSystem;
    auto w = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QWidget *container = w->picGraph;
    auto *exportStrip = w->findChild<platform::ToolBar *>("tbrExportCopy");
    ASSERT_TRUE(exportStrip && w->tbrWallpaper && w->lblFootnote);
    EXPECT_TRUE(container->isAncestorOf(exportStrip));
    EXPECT_TRUE(container->isAncestorOf(w->tbrWallpaper));
    EXPECT_FALSE(exportStrip->buttons().item("export").isNull());
    EXPECT_FALSE(w->tbrWallpaper->buttons().item("wallpaper").isNull());
    EXPECT_TRUE(exportStrip->buttons().item("wallpaper").isNull());
    auto rectIn = [&](QWidget *child) { return QRect(child->mapTo(container, QPoint(0, 0)), child->size()); };
    const QRect chart = rectIn(w->cfxGraph);
    for (QWidget *strip : {static_cast<QWidget *>(exportStrip), static_cast<QWidget *>(w->tbrWallpaper),
                           static_cast<QWidget *>(w->lblFootnote)}) {
        SCOPED_TRACE(strip->objectName().toStdString());
        const QRect r = rectIn(strip);
        EXPECT_TRUE(strip->isVisible());
        EXPECT_TRUE(chart.contains(r)) << "over the chart";
        EXPECT_GE(r.top(), chart.bottom() - 40) << "at its bottom edge, in the chart's bottom margin";
    }
    // The wallpaper strip after the export strip, the footnote whole beside its button.
    EXPECT_LT(rectIn(exportStrip).right(), rectIn(w->tbrWallpaper).left());
    EXPECT_LE(rectIn(w->tbrWallpaper).left(), platform::twipsToPixelsX(2950) + 3);
    EXPECT_GE(rectIn(w->lblFootnote).left(), rectIn(w->tbrWallpaper).right());
    EXPECT_GE(w->lblFootnote->width(), w->lblFootnote->sizeHint().width());
    EXPECT_EQ(w->lblFootnote->text(), "Right-click on any bar in graph for associated team and value\n"
                                      "Double-click on any bar for Team Properties screen");
    EXPECT_LE(rectIn(w->lblFootnote).right(), chart.right() - platform::twipsToPixelsX(460) + 2);
    // With room for it, the wallpaper strip starts 2950 twips from the chart's left.
    w->resize(1000, w->height());
    QTest::qWait(20);
    EXPECT_NEAR(rectIn(w->tbrWallpaper).left(), platform::twipsToPixelsX(2950), 3);
}

} // namespace
