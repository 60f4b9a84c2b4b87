// The conference composite schedule over the sample season: a conference's grid against its teams'
// schedules (cells, notes, results, shading and the current week), a team with two games in one week,
// open dates, the header sort and its corner-cell restore, and the game a cell selects. The cell rules
// themselves are checked on their own.

#include "core/GameTime.h"
#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "output/frmPrint.h"
#include "platform/db/Database.h"
#include "platform/os/Process.h"
#include "platform/ui/Colors.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramFont.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "schedules/CompositeCells.h"
#include "schedules/RegisterWindows.h"
#include "schedules/frmConferenceCompositeSchedule.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"
#include "tools/HostileRows.h"
#include "windows/LongTextChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

using namespace vtx::core;
using vtx::schedules::frmConferenceCompositeSchedule;
using vtx::test::wall;

namespace {

constexpr int kWestVirginiaColumn = 8; // the last of the eight teams of conference 40, by name

class CompositeSchedule : public vtx::test::EasternUserTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EasternUserTest::SetUp());
        Initialize_Default_Settings();
        g_SeasonYear = 2007;
        g_ShowMyTimes = 0;
        g_HomeGamesInUpperCase = 1;
        g_DivisionIndicators = 1;
        g_FavoriteTeamID = 0;
        setToday(wall(2007, 11, 10, 12));
        vtx::schedules::registerWindows();
    }
    void TearDown() override
    {
        window.reset();
        EasternUserTest::TearDown();
    }
    void open(int conference)
    {
        g_CurrentConferenceID = conference;
        window.reset(static_cast<frmConferenceCompositeSchedule *>(
            createWindow(QStringLiteral("frmConferenceCompositeSchedule"))));
        ASSERT_NE(window, nullptr);
        window->show();
    }
    QString text(int row, int col) const { return window->vsfMain->textMatrix(row, col); }
    QString tip(int row, int col) const
    {
        return window->vsfMain->cellData(row, col).toString().section(QLatin1Char('|'), 0, 0);
    }

    // Each cell's text, wrapped as the grid draws it, within its cell: no word cut at its ends, no line
    // above or below the row, and each week label on one line.
    void vsfCheck() const
    {
        const vtx::platform::GridView *grid = window->vsfMain;
        for (int row = 1; row < grid->rows(); ++row) {
            const int height = vtx::platform::twipsToPixelsY(grid->rowHeight(row)) - 2;
            for (int col = 0; col < grid->cols(); ++col) {
                const QString text = grid->textMatrix(row, col);
                if (text.isEmpty())
                    continue;
                QFont font = grid->font();
                font.setBold(grid->cellFontBold(row, col));
                if (grid->cellFontSize(row, col) > 0)
                    font.setPointSizeF(grid->cellFontSize(row, col));
                const QFontMetrics metrics(font);
                const int width = vtx::platform::twipsToPixelsX(grid->colWidth(col)) - 6;
                const QRect needs = metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, text);
                // The grid's word wrap breaks at spaces and after hyphens: every piece fits whole.
                for (const QString &piece : QString(text)
                                                .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                                .replace(QLatin1Char('-'), QLatin1String("- "))
                                                .split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    EXPECT_LE(metrics.horizontalAdvance(piece), width)
                        << "row " << row << " column " << col << ": " << piece.toStdString();
                EXPECT_LE(needs.height(), height) << "row " << row << " column " << col << ": " << text.toStdString();
                if (col == 0) {
                    EXPECT_LE(metrics.horizontalAdvance(text), width) << text.toStdString();
                }
            }
        }
    }

    std::unique_ptr<frmConferenceCompositeSchedule> window;
};

TEST_F(CompositeSchedule, AConferenceGridShowsEachTeamsWeekWithNotesResultsShadingAndTheCurrentWeek)
{
    open(40);
    auto *grid = window->vsfMain;
    EXPECT_EQ(window->windowTitle(), QStringLiteral("2007 ") + Get_Conference_Name(40, -1, QString()) +
                                         QStringLiteral(" Composite Schedule"));
    ASSERT_EQ(grid->cols(), 9);
    ASSERT_EQ(grid->rows(), 16); // fourteen weeks and the bowls
    EXPECT_EQ(text(0, kWestVirginiaColumn), QStringLiteral("WVU"));
    EXPECT_EQ(grid->cellData(0, kWestVirginiaColumn).toString(), QStringLiteral("West Virginia"));
    EXPECT_EQ(text(1, 0), QStringLiteral("Sep 1")); // every school of the conference opens on the Saturday
    EXPECT_EQ(text(15, 0), QStringLiteral("Bowls"));
    EXPECT_EQ(grid->cellData(15, 0).toString(), QStringLiteral("Bowl Games"));
    EXPECT_EQ(grid->cellData(1, 0).toString(), QStringLiteral("Games the Week of Saturday, September 1, 2007"));

    const int c = kWestVirginiaColumn;
    // A home game in capitals; with results shown, the score alone is the tool tip.
    EXPECT_EQ(text(1, c), QStringLiteral("WESTERN MICHIGAN"));
    EXPECT_EQ(tip(1, c), QStringLiteral("Won 62-24"));
    // A Thursday game carries its date, and its week label the star.
    EXPECT_EQ(text(3, c), QStringLiteral("@ Maryland\n(9/13)"));
    EXPECT_TRUE(text(3, 0).endsWith(QLatin1Char('*')));
    // A loss shows the winner's score first; the host's homecoming is noted.
    EXPECT_EQ(text(5, c), QStringLiteral("@ South Florida\n[HC]  (9/28)"));
    EXPECT_EQ(tip(5, c), QStringLiteral("Lost 21-13"));
    EXPECT_EQ(text(6, c), QStringLiteral("SYRACUSE"));
    // An unplayed game's tool tip is its kick-off.
    EXPECT_EQ(tip(13, c), QStringLiteral("12:00 PM"));
    const QStringList fields = grid->cellData(13, c).toString().split(QLatin1Char('|'));
    EXPECT_EQ(fields.mid(1), (QStringList{QStringLiteral("768"), QStringLiteral("164"), QStringLiteral("11/24/2007 12:00 PM")}));
    // An open date.
    EXPECT_EQ(text(12, c), QStringLiteral("\u2014"));
    EXPECT_EQ(tip(12, c), QStringLiteral("No Game  (Bye)"));

    // Conference games are shaded in the conference-game colour, others are not.
    const QColor shade = vtx::platform::colorFromValue(window->shadeColor(1));
    EXPECT_EQ(grid->cellBackColor(11, c), shade); // at Cincinnati
    EXPECT_NE(grid->cellBackColor(1, c), shade);  // Western Michigan

    // The program's Saturday selects its week and that week's game.
    EXPECT_EQ(grid->row(), 11);
    EXPECT_EQ(grid->col(), 1);

    // Every team's cell agrees with its schedule: a game where the team plays that week, a dash where not.
    vtx::platform::db::QueryDef q = g_WeeklyDatafile.queryDef(QStringLiteral("GET_TEAM'S_SCHEDULE"));
    for (int col = 1; col < grid->cols(); ++col) {
        q.setParameter(QStringLiteral("ID"), grid->colData(col).toStringList().value(0).toInt());
        int games = 0;
        for (auto rs = q.openRecordset(); !rs.eof(); rs.moveNext())
            ++games;
        int shown = 0;
        for (int row = 1; row < grid->rows(); ++row)
            shown += text(row, col) == QStringLiteral("\u2014") ? 0 : 1;
        EXPECT_EQ(shown, games) << qPrintable(text(0, col));
    }
}

// Over datafiles of long texts (a week label and a team's texts of 10,000 characters) the grid opens at
// its left end with its Week column in view and no empty strip, the view where its scroll bar says, and
// the bar's right arrow scrolls to the right.
TEST_F(CompositeSchedule, OverLongTextsTheGridOpensAtItsLeftEndAndScrollsAsItsBarSays)
{
    g_WeeklyDatafile.close();
    g_HistoricDatafile.close();
    for (const char *file : {"zezidudu.sdf", "vtxmain.sdf"}) {
        QString error;
        ASSERT_TRUE(vtx::tools::makeRowsHostile(m_folder.dataPath() + QLatin1Char('/') + QLatin1String(file), 768,
                                                10000, &error))
            << file << ": " << qPrintable(error);
    }
    Open_Datafiles();
    ASSERT_NO_FATAL_FAILURE(open(40));
    QApplication::processEvents();
    vtx::platform::GridView *grid = window->vsfMain;
    QScrollBar *bar = grid->horizontalScrollBar();
    const auto viewAt = [&] { return grid->horizontalHeader()->offset(); };
    EXPECT_EQ(viewAt(), bar->value()) << "the view stands where its scroll bar says";
    EXPECT_EQ(bar->value(), bar->minimum()) << "the grid opens at its left end";
    EXPECT_EQ(grid->columnViewportPosition(0), 0) << "the Week column is in view";
    const int last = grid->cols() - 1;
    EXPECT_GE(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width())
        << "an empty strip lies right of the last team";
    if (bar->maximum() > bar->minimum()) {
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        QApplication::processEvents();
        EXPECT_EQ(viewAt(), bar->value());
        EXPECT_EQ(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width())
            << "at the right end the last team's column ends at the grid's edge";
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QApplication::processEvents();
        EXPECT_GT(viewAt(), 0) << "the right arrow scrolls to the right";
        EXPECT_EQ(viewAt(), bar->value());
    }
}

// A conference of nineteen teams (the Big East's eight moved into the Big Ten): its grid scrolls its team
// columns sideways under the Week column and the corner, which stay where they are; the bar's thumb stands
// where the view does, at the left edge when the view is, and each click of its right arrow moves both right.
TEST_F(CompositeSchedule, AWideGridScrollsItsTeamsUnderTheWeekColumnAsItsBarShows)
{
    g_WeeklyDatafile.execute(
        QStringLiteral("UPDATE \"Team Lookup\" SET \"Conference ID\" = 20 WHERE \"Conference ID\" = 40"));
    ASSERT_NO_FATAL_FAILURE(open(20));
    QApplication::processEvents();
    vtx::platform::GridView *grid = window->vsfMain;
    ASSERT_EQ(grid->cols(), 20);
    QScrollBar *bar = grid->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->maximum(), bar->minimum());
    const auto thumb = [&] {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
        const QRect slider = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        return std::pair{slider.left() - groove.left(), groove.right() - slider.right()};
    };
    const QRect corner = grid->visualRect(grid->model()->index(0, 0));
    const QRect weekLabel = grid->visualRect(grid->model()->index(3, 0));
    const QImage cornerAtLeft = grid->viewport()->grab(corner).toImage();
    const QImage weekAtLeft = grid->viewport()->grab(weekLabel).toImage();
    EXPECT_EQ(grid->horizontalHeader()->offset(), bar->value());
    EXPECT_EQ(bar->value(), bar->minimum()) << "the grid opens at its left end";
    EXPECT_EQ(thumb().first, 0) << "the thumb stands at the left end of its groove";
    EXPECT_GT(thumb().second, 0);

    int clicks = 0;
    for (int before = -1; bar->value() < bar->maximum() && clicks < 1000; ++clicks) {
        const int thumbBefore = thumb().first;
        before = bar->value();
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QApplication::processEvents();
        ASSERT_GT(bar->value(), before) << "the right arrow scrolls to the right";
        EXPECT_EQ(grid->horizontalHeader()->offset(), bar->value()) << "the view stands where its bar says";
        EXPECT_GE(thumb().first, thumbBefore) << "the thumb follows the view";
    }
    EXPECT_EQ(thumb().second, 0) << "at the right end the thumb stands at the right end of its groove";
    const int last = grid->cols() - 1;
    EXPECT_EQ(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width())
        << "at the right end the last team's column ends at the grid's edge";

    // The corner and the Week column stay put while the teams scroll, and a click there finds them.
    const auto cellAt = [&](const QPoint &p) { return std::pair{grid->indexAt(p).row(), grid->indexAt(p).column()}; };
    EXPECT_EQ(grid->visualRect(grid->model()->index(0, 0)).left(), corner.left());
    EXPECT_TRUE(grid->viewport()->grab(corner).toImage() == cornerAtLeft) << "the corner's \"Week\" scrolled away";
    EXPECT_TRUE(grid->viewport()->grab(weekLabel).toImage() == weekAtLeft) << "a week label scrolled away";
    EXPECT_EQ(cellAt(corner.center()), std::pair(0, 0));
    EXPECT_EQ(cellAt(weekLabel.center()), std::pair(3, 0));
    // A team's cell half under the Week column is chosen, and scrolled into sight, beside it.
    const int firstShown = grid->columnAt(corner.right() + 2);
    ASSERT_GT(firstShown, 1);
    grid->setCurrentCell(5, firstShown - 1);
    QApplication::processEvents();
    EXPECT_GE(grid->columnViewportPosition(firstShown - 1), corner.right() + 1)
        << "the chosen team's cell lies under the Week column";
}

// A week label of any length from the datafile takes the room the dates take: cut short at its right with
// "...", whole in its tool tip, the Week column and the grid as wide as without it.
TEST_F(CompositeSchedule, ALongWeekLabelIsCutAtItsRightAndWholeInItsToolTip)
{
    const QFont kept = QApplication::font();
    QApplication::setFont(vtx::platform::programFont());
    ASSERT_NO_FATAL_FAILURE(open(40));
    QApplication::processEvents();
    const int weekColumn = window->vsfMain->columnWidth(0), gridWidth = window->vsfMain->width();
    const bool scrolls = window->vsfMain->horizontalScrollBar()->isVisible();

    const QString label = QStringLiteral("Opening_week_") + QString(300, QLatin1Char('W'));
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Standard Game Dates\" SET \"Alt Text\" = ? WHERE \"ID\" = "
                                            "(SELECT min(\"ID\") FROM \"Standard Game Dates\")"),
                             {label});
    ASSERT_NO_FATAL_FAILURE(open(40));
    QApplication::processEvents();
    vtx::platform::GridView *grid = window->vsfMain;
    ASSERT_EQ(grid->textMatrix(1, 0), label);
    EXPECT_EQ(grid->columnWidth(0), weekColumn) << "the label widened the Week column";
    EXPECT_EQ(grid->width(), gridWidth);
    EXPECT_EQ(grid->horizontalScrollBar()->isVisible(), scrolls);
    const QString shown = grid->shownText(1, 0);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << qPrintable(shown.right(20));
    EXPECT_TRUE(shown.size() > 1 && label.startsWith(shown.chopped(1))) << qPrintable(shown.left(20));
    QFont bold = grid->font();
    bold.setBold(true);
    EXPECT_LE(QFontMetrics(bold).horizontalAdvance(shown), grid->columnWidth(0) - 6);
    // The other labels show whole.
    for (int row = 2; row < grid->rows(); ++row)
        EXPECT_EQ(grid->shownText(row, 0), grid->textMatrix(row, 0));
    const QRect cell = grid->visualRect(grid->model()->index(1, 0));
    EXPECT_TRUE(vtx::test::toolTipShownFor(grid->viewport(), cell.center()).contains(label));
    QApplication::setFont(kept);
}

TEST_F(CompositeSchedule, ATeamWithTwoGamesInOneWeekShowsBoth)
{
    // A make-up game on the Monday of the Cincinnati week.
    g_WeeklyDatafile.execute(QStringLiteral(
        "INSERT INTO \"Schedule & Results\" (\"Game Number\", \"Team ID\", \"Team\", \"Opponent ID\", \"Opponent\", "
        "\"Where\", \"Date & Time (UTC)\", \"Date & Time (ET)\") VALUES (9999, 768, 'West Virginia', 388, 'Marshall', "
        "'H', '2007-11-12 00:30:00', '2007-11-11 19:30:00')"));
    open(40);
    const QString cell = text(11, kWestVirginiaColumn);
    EXPECT_TRUE(cell.contains(QStringLiteral("@ Cincinnati"))) << qPrintable(cell);
    EXPECT_TRUE(cell.contains(QStringLiteral("MARSHALL"))) << qPrintable(cell);
    EXPECT_TRUE(tip(11, kWestVirginiaColumn).contains(QStringLiteral("Won 28-23"))) << qPrintable(tip(11, 8));
    EXPECT_TRUE(tip(11, kWestVirginiaColumn).contains(QStringLiteral("7:30 PM"))) << qPrintable(tip(11, 8));
}

TEST_F(CompositeSchedule, ACellSelectsItsGameAndAByeClearsIt)
{
    open(40);
    auto *grid = window->vsfMain;
    grid->setCurrentCell(13, kWestVirginiaColumn);
    EXPECT_EQ(g_MatchupTeamID, 768);
    EXPECT_EQ(g_MatchupOpponentID, 164);
    EXPECT_EQ(g_MatchupGameDate, QStringLiteral("11/24/2007 12:00 PM"));
    grid->setCurrentCell(12, kWestVirginiaColumn);
    EXPECT_EQ(g_MatchupTeamID, 0);
    EXPECT_EQ(g_MatchupOpponentID, 0);
    EXPECT_TRUE(g_MatchupGameDate.isEmpty());
}

// The game buttons open the game of the grid's current cell, whatever game another window chose meanwhile, and
// stay on for it when the focus leaves the grid.
TEST_F(CompositeSchedule, TheGameButtonsOpenTheCurrentCellsGame)
{
    QStringList opened;
    const auto game = [] {
        return QStringLiteral("%1/%2 %3").arg(g_MatchupTeamID).arg(g_MatchupOpponentID).arg(g_MatchupGameDate);
    };
    registerWindow(QStringLiteral("frmMatchup"), [&] {
        opened << QLatin1String("matchup ") + game();
        return static_cast<QWidget *>(new QDialog);
    });
    setBoxScoreViewer([&] { opened << QLatin1String("box score ") + game(); });
    vtx::platform::closeModalsAtOnce();
    open(40);
    auto *grid = window->vsfMain;
    // West Virginia's last game played, at Cincinnati, then the one against Connecticut still to come.
    const struct {
        int row;
        const char *key, *game;
    } cases[] = {{11, "boxscore", "box score 768/140 11/10/2007 12:00 PM"},
                 {13, "head-to-head", "matchup 768/164 11/24/2007 12:00 PM"}};
    for (const auto &c : cases) {
        QApplication::setActiveWindow(window.get());
        grid->setFocus();
        grid->setCurrentCell(c.row, kWestVirginiaColumn);
        grid->clearFocus();
        vtx::platform::ToolButton b = window->tbrExportCopy->buttons().item(QLatin1String(c.key));
        ASSERT_TRUE(b.enabled()) << c.key;
        // Another window's game.
        g_MatchupTeamID = 234;
        g_MatchupOpponentID = 457;
        g_MatchupGameDate = QStringLiteral("11/17/2007 3:30 PM");
        opened.clear();
        b.action()->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(opened.join(QLatin1String("; ")).toStdString(), c.game);
    }
    setBoxScoreViewer({});
    unregisterWindow(QStringLiteral("frmMatchup"));
}

TEST_F(CompositeSchedule, AHeaderClickSortsTheWeeksAndKeepsTheCurrentCellsText)
{
    open(40);
    auto *grid = window->vsfMain;
    grid->setCurrentCell(13, kWestVirginiaColumn); // Connecticut
    const QString kept = text(13, kWestVirginiaColumn);
    emit grid->fixedCellClick(0, kWestVirginiaColumn);
    EXPECT_EQ(text(grid->row(), kWestVirginiaColumn), kept);
    EXPECT_NE(text(1, 0), QStringLiteral("Sep 1"));
    // The corner refills in week order.
    window->Fill_Grid();
    EXPECT_EQ(text(1, 0), QStringLiteral("Sep 1"));
}

// The grid saved as a PDF and printed from its preview (to a PDF file, as with no printer installed) holds
// every week and every team, whatever part of it the window shows: here a grid with room for a few weeks,
// scrolled to its end, with a chosen cell. The pages show the cells, not the window: no chosen cell's colour.
TEST_F(CompositeSchedule, ThePdfOfTheGridHoldsEveryWeekWhateverPartTheWindowShows)
{
    for (const char *reader : {"pdftotext", "pdftoppm"})
        if (vtx::platform::os::findProgram(QLatin1String(reader)).isEmpty())
            GTEST_SKIP() << reader << " (poppler-utils) is not installed";
    open(40);
    vtx::platform::GridView *grid = window->vsfMain;
    grid->setFixedHeight(grid->height() / 3); // as a larger text leaves it
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Highlight, QColor(255, 0, 255));
    grid->setPalette(palette);
    grid->setCurrentCell(grid->rows() - 2, 3);
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_GT(grid->verticalScrollBar()->maximum(), 0) << "the window shows only some of the weeks";
    QStringList wanted;
    for (int row = 1; row < grid->rows(); ++row)
        wanted << text(row, 0);
    for (int col = 1; col < grid->cols(); ++col)
        wanted << text(0, col);
    ASSERT_GE(wanted.size(), 20);

    const QTemporaryDir files;
    const QString exported = files.filePath(QStringLiteral("exported.pdf"));
    const QString printed = files.filePath(QStringLiteral("printed.pdf"));
    vtx::platform::setNextFileDialogAnswers({vtx::platform::FileDialogAnswer{exported, 1}});
    window->toolbarButtonClick(window->tbrExportCopy, QStringLiteral("export"));
    vtx::platform::setModalHandler([&](QDialog *d) {
        if (auto *preview = qobject_cast<vtx::output::frmPrint *>(d)) {
            preview->Print_Document();
            return int(QDialog::Rejected);
        }
        auto *dialog = qobject_cast<QPrintDialog *>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(printed);
        return int(QDialog::Accepted);
    });
    window->toolbarButtonClick(window->tbrExportCopy, QStringLiteral("printpreview"));
    vtx::platform::closeModalsAtOnce();
    EXPECT_TRUE(vtx::platform::MessageBox::shownMessages().isEmpty())
        << qPrintable(vtx::platform::MessageBox::shownMessages().value(0).text);

    for (const QString &pdf : {exported, printed}) {
        SCOPED_TRACE(pdf.toStdString());
        const QString words =
            vtx::platform::os::runForOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, 20000)
                .value_or(QString())
                .simplified();
        for (const QString &each : std::as_const(wanted))
            EXPECT_TRUE(words.contains(each.simplified()))
                << qPrintable(each) << " is missing from: " << qPrintable(words);
        const QString pages = files.filePath(QStringLiteral("page"));
        ASSERT_TRUE(vtx::platform::os::runForOutput(
            QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-png"), pdf, pages}, 20000));
        int pageCount = 0, chosenColour = 0;
        for (const QFileInfo &page : QDir(files.path()).entryInfoList({QStringLiteral("page*.png")})) {
            ++pageCount;
            const QImage image(page.filePath());
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    chosenColour += c.red() > 200 && c.green() < 80 && c.blue() > 200;
                }
            QFile::remove(page.filePath());
        }
        EXPECT_GE(pageCount, 1);
        EXPECT_EQ(chosenColour, 0) << "the chosen cell is drawn as chosen";
    }
}

TEST_F(CompositeSchedule, ShadedOpenDatesTakeTheirColourAndTheDashItsInverse)
{
    Write_Setting(QStringLiteral("Options"), QStringLiteral("ShadeOpenDates"), QStringLiteral("1"));
    open(40);
    window->setShadeColor(2, vtx::platform::rgbValue(0, 0, 128));
    EXPECT_EQ(window->vsfMain->cellBackColor(12, kWestVirginiaColumn), QColor(0, 0, 128));
    EXPECT_EQ(window->vsfMain->cellForeColor(12, kWestVirginiaColumn), QColor(255, 255, 127));
    window->close();
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("ShadeOpenDatesColor")),
              QString::number(vtx::platform::rgbValue(0, 0, 128)));
}

TEST_F(CompositeSchedule, ADivisionGridListsOnlyItsTeamsAndSpeaksOfDivisionalGames)
{
    open(31);
    EXPECT_EQ(window->vsfMain->cols(), 7);
    EXPECT_EQ(window->chkShadeConferenceGames->text(), QStringLiteral("&Shade divisional games:"));
    open(30);
    EXPECT_EQ(window->vsfMain->cols(), 13);
    EXPECT_EQ(window->chkShadeConferenceGames->text(), QStringLiteral("&Shade conference games:"));
    EXPECT_TRUE(window->vsfMain->textMatrix(0, 1).endsWith(QLatin1Char(')')));
}

TEST_F(CompositeSchedule, EveryCellAndWeekLabelShowsAllItsLines)
{
    const QFont kept = QApplication::font();
    QApplication::setFont(vtx::platform::programFont());
    for (int conference : {40, 30, 60, 120}) {
        SCOPED_TRACE(conference);
        open(conference);
        vsfCheck();
    }
    QApplication::setFont(kept);
}

// A completed game's win, loss or tie picture lies behind its cell's text: the text keeps a strong
// contrast over it, and the picture still shows around the letters in its own colour.
TEST_F(CompositeSchedule, AResultPictureAndTheCellTextOverItBothRead)
{
    const QFont kept = QApplication::font();
    QApplication::setFont(vtx::platform::programFont());
    // The program folder's win, loss and tie pictures.
    const QString system = g_SystemFilesDir;
    g_SystemFilesDir = vtx::test::builtProgramDir() + QLatin1String("/System");
    open(60);
    g_SystemFilesDir = system;
    vtx::platform::GridView *grid = window->vsfMain;
    const auto luminance = [](const QColor &c) {
        const auto channel = [](int v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const auto apart = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    int checked = 0;
    for (int row = 1; row < grid->rows() && checked < 6; ++row)
        for (int col = 1; col < grid->cols() && checked < 6; ++col) {
            const QPixmap picture = grid->cellPicture(row, col);
            if (picture.isNull() || (row == grid->row() && col == grid->col()))
                continue;
            const QRect cell = grid->visualRect(grid->model()->index(row, col));
            const QImage both = grid->viewport()->grab(cell).toImage();
            grid->setCellPicture(row, col, QPixmap());
            const QImage textOnly = grid->viewport()->grab(cell).toImage();
            grid->setCellPicture(row, col, picture);
            const QColor background = textOnly.pixelColor(1, textOnly.height() / 2);
            const QColor text =
                grid->cellForeColor(row, col).isValid() ? grid->cellForeColor(row, col) : QColor(Qt::black);
            int around = 0, shown = 0, weak = 0;
            for (int y = 1; y < both.height() - 1; ++y)
                for (int x = 1; x < both.width() - 1; ++x) {
                    if (textOnly.pixelColor(x, y) != background || both.pixelColor(x, y) == background)
                        continue; // ink, or nothing of the picture
                    ++around;
                    // Beside the letters the picture may be seen, but faint enough for the text to keep
                    // a strong contrast (7:1) against it.
                    const double l = luminance(both.pixelColor(x, y)), t = luminance(text);
                    if ((std::max(l, t) + 0.05) / (std::min(l, t) + 0.05) < 7)
                        ++weak;
                    if (apart(both.pixelColor(x, y), background) > 20)
                        ++shown;
                }
            const std::string where = "row " + std::to_string(row) + " column " + std::to_string(col) + ": " +
                                      grid->textMatrix(row, col).toStdString();
            EXPECT_EQ(weak, 0) << where << ": the picture darkens the text's ground";
            EXPECT_GT(shown, 30) << where << ": the picture does not show";
            ++checked;
        }
    EXPECT_GT(checked, 0) << "no completed game with a picture";
    QApplication::setFont(kept);
}

// With the favourite team highlighted and the default shadings (conference games, alternate rows), every
// cell's text keeps 4.5:1 against what lies under its letters, the result mark included, and a win's mark
// is told from a loss's on every shading by its colour.
TEST_F(CompositeSchedule, EveryCellsTextReadsOnItsShadingAndWinAndLossMarksDiffer)
{
    const QFont kept = QApplication::font();
    QApplication::setFont(vtx::platform::programFont());
    g_HighlightFavoriteTeam = 1;
    g_HighlightUseBold = 1;
    g_HighlightColor = vtx::platform::rgbValue(48, 140, 198);
    g_FavoriteTeamID = Get_School_ID(QStringLiteral("Syracuse"));
    Write_Setting(QStringLiteral("Options"), QStringLiteral("AlternateRowShading"), QStringLiteral("1"));
    const QString system = g_SystemFilesDir;
    g_SystemFilesDir = vtx::test::builtProgramDir() + QLatin1String("/System");
    open(40);
    g_SystemFilesDir = system;
    vtx::platform::GridView *grid = window->vsfMain;
    QApplication::processEvents();
    // Marks by the shading they lie on: the hue of each win and each loss.
    std::map<QRgb, std::vector<int>> winHues, lossHues;
    int checked = 0, favourites = 0;
    for (int row = 1; row < grid->rows(); ++row)
        for (int col = 1; col < grid->cols(); ++col) {
            const QString words = grid->textMatrix(row, col);
            if (words.isEmpty() || (row == grid->row() && col == grid->col()))
                continue;
            const QRect cell = grid->visualRect(grid->model()->index(row, col));
            const QImage shown = grid->viewport()->grab(cell).toImage();
            // What lies under the letters: the same cell with its words drawn in no colour at all.
            const QColor own = grid->cellForeColor(row, col);
            grid->setCellForeColor(row, col, QColor(0, 0, 0, 0));
            const QImage under = grid->viewport()->grab(cell).toImage();
            grid->setCellForeColor(row, col, own);
            const auto lightness = [](const QColor &c) {
                const auto channel = [](int v) {
                    const double x = v / 255.0;
                    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
                };
                return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
            };
            const auto contrast = [&](const QColor &a, const QColor &b) {
                const double x = lightness(a), y = lightness(b);
                return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
            };
            // The letters' own colour is that of their most covered pixel: the one that stands out most from
            // what lies under it.
            QColor ink;
            double strongest = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (shown.pixel(x, y) != under.pixel(x, y) &&
                        contrast(shown.pixelColor(x, y), under.pixelColor(x, y)) > strongest) {
                        strongest = contrast(shown.pixelColor(x, y), under.pixelColor(x, y));
                        ink = shown.pixelColor(x, y);
                    }
            if (!ink.isValid())
                continue;
            double weakest = 21;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (shown.pixel(x, y) != under.pixel(x, y))
                        weakest = std::min(weakest, contrast(ink, under.pixelColor(x, y)));
            const std::string where =
                "row " + std::to_string(row) + " column " + std::to_string(col) + ": " + words.toStdString();
            EXPECT_GE(weakest, 4.5) << where;
            ++checked;
            if (grid->cellForeColor(row, col).isValid())
                ++favourites;
            // The mark: what differs from the cell's own ground beside it.
            const QString tipText = tip(row, col);
            const bool won = tipText.contains(QLatin1String("Won ")), lost = tipText.contains(QLatin1String("Lost "));
            if (!won && !lost)
                continue;
            const QRgb ground = under.pixel(2, under.height() / 2);
            std::vector<int> hues(36, 0);
            for (int y = 0; y < under.height(); ++y)
                for (int x = 0; x < under.width(); ++x) {
                    const QColor c = under.pixelColor(x, y);
                    if (under.pixel(x, y) != ground && c.hsvSaturation() > 40 && c.hsvHue() >= 0)
                        ++hues[size_t(c.hsvHue() / 10)];
                }
            const int hue = int(std::max_element(hues.begin(), hues.end()) - hues.begin()) * 10;
            (won ? winHues : lossHues)[ground].push_back(hue);
        }
    EXPECT_GT(checked, 40);
    EXPECT_GT(favourites, 0) << "no cell of the favourite team";
    int shadings = 0;
    for (const auto &[ground, wins] : winHues) {
        const auto losses = lossHues.find(ground);
        if (losses == lossHues.end())
            continue;
        ++shadings;
        for (int w : wins)
            for (int l : losses->second) {
                const int apart = std::min(std::abs(w - l), 360 - std::abs(w - l));
                EXPECT_GE(apart, 60) << "on " << qPrintable(QColor(ground).name()) << ": win hue " << w << ", loss hue "
                                     << l;
            }
    }
    EXPECT_GE(shadings, 2) << "wins and losses on too few shadings";
    QApplication::setFont(kept);
}

// ---- the cell rules ----

TEST(CompositeCells, ScoresPutTheWinnerFirstAndNameOvertimes)
{
    using vtx::schedules::compositeScore;
    EXPECT_EQ(compositeScore(7, 24, 17, 0), QStringLiteral("Won 24-17"));
    EXPECT_EQ(compositeScore(-7, 17, 24, 1), QStringLiteral("Lost 24-17 (OT)"));
    EXPECT_EQ(compositeScore(0, 10, 10, 3), QStringLiteral("Tied 10-10 (3 OT)"));
}

TEST(CompositeCells, KickoffTimesAndTimesToBeAnnounced)
{
    using vtx::schedules::withKickoffTime;
    const vtx::core::Kickoff seven{wall(2007, 9, 1, 19, 0), false}, tba{wall(2007, 9, 1, 19, 59), true};
    EXPECT_EQ(withKickoffTime(QString(), seven), QStringLiteral("7:00 PM"));
    EXPECT_EQ(withKickoffTime(QStringLiteral("@ Miami (Ohio)"), seven), QStringLiteral("@ Miami (Ohio)  (7:00 PM)"));
    EXPECT_EQ(withKickoffTime(QString(), tba), QStringLiteral("Game Time TBA"));
    EXPECT_EQ(withKickoffTime(QStringLiteral("x"), tba), QStringLiteral("x  (TBA)"));
}

TEST(CompositeCells, ANarrowColumnTakesTheSmallFontAndATooltip)
{
    using namespace vtx::schedules;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8);
    CompositeText shortGame;
    shortGame.line1 = QStringLiteral("@ Army");
    EXPECT_FALSE(compositeFit(shortGame, 1500, font).small);
    EXPECT_TRUE(compositeFit(shortGame, 1500, font).toolTip.isEmpty());
    CompositeText twoLines;
    twoLines.line1 = QStringLiteral("vs. Middle Tennessee State");
    twoLines.note = QStringLiteral("[Reliant Stadium]  [HC]");
    const CompositeFit fit = compositeFit(twoLines, 1027, font);
    EXPECT_TRUE(fit.small);
    EXPECT_EQ(fit.toolTip, QStringLiteral("vs. Middle Tennessee State  [Reliant Stadium]  [HC]"));
}

TEST(CompositeCells, AWordWiderThanTheColumnTakesTheSmallFontInsteadOfLosingItsEnds)
{
    using namespace vtx::schedules;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8);
    QFont small = font;
    small.setPointSizeF(6);
    const auto twips = [](const QFont &f, const QString &text) {
        return vtx::platform::pixelsToTwipsX(QFontMetrics(f).horizontalAdvance(text));
    };
    const struct {
        const char *line;
        int column;
        bool small;
        bool toolTip;
    } cases[] = {
        {"NORTHWESTERN STATE", 1107, true, false}, // "NORTHWESTERN" alone is wider than the column
        {"@ Boston College", 1107, false, false},  // two short words wrap at the normal size
        {"@ Army", 1107, false, false},
        {"SUPERCALIFRAGILISTICEXPIALIDOCIOUS", 1107, true, true}, // not even at 6 points: the tool tip reads it
        {"LOUISIANA-LAFAYETTE", 1107, false, false},              // broken after its hyphen, as the grid breaks it
        {"@ LOUISIANA-LAFAYETTE", 1107, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        CompositeText cell;
        cell.line1 = QString::fromLatin1(c.line);
        const CompositeFit fit = compositeFit(cell, c.column, font);
        EXPECT_EQ(fit.small, c.small);
        EXPECT_EQ(!fit.toolTip.isEmpty(), c.toolTip);
        if (!c.toolTip) { // every piece the grid may break into shown whole within the column's room
            for (const QString &piece : QString(cell.line1)
                                            .replace(QLatin1Char('-'), QLatin1String("- "))
                                            .split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_LE(twips(fit.small ? small : font, piece),
                          vtx::platform::pixelsToTwipsX(vtx::platform::twipsToPixelsX(c.column) - 6))
                    << piece.toStdString();
        }
    }
}

} // namespace

// The week stamps the grid keeps in its rows read back as the locale reads them, at every hour's edge,
// and a text of another form reads as no moment.
TEST(CompositeWeekStamps, ReadBackAsWritten)
{
    using vtx::schedules::fromWeekStamp;
    using vtx::schedules::weekStamp;
    const QDateTime moments[] = {
        QDateTime(QDate(2007, 11, 10), QTime(0, 0), Qt::UTC), QDateTime(QDate(2007, 1, 1), QTime(0, 59), Qt::UTC),
        QDateTime(QDate(2007, 9, 3), QTime(12, 0), Qt::UTC),  QDateTime(QDate(2007, 12, 31), QTime(12, 30), Qt::UTC),
        QDateTime(QDate(2008, 1, 7), QTime(23, 59), Qt::UTC), QDateTime(QDate(1999, 10, 9), QTime(7, 5), Qt::UTC),
    };
    for (const QDateTime &t : moments) {
        const QString text = weekStamp(t);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(fromWeekStamp(text), t);
        QDateTime byLocale = usEnglish().toDateTime(text, QStringLiteral("M/d/yyyy h:mm AP"));
        byLocale.setTimeSpec(Qt::UTC);
        EXPECT_EQ(fromWeekStamp(text), byLocale);
    }
    for (const char *other : {"", "11/10/2007", "11/10/2007 7:30", "13/10/2007 7:30 PM", "11/10/2007 0:30 PM",
                              "11/10/2007 7:3 PM", "11/10/2007 7:30 XM", "x/10/2007 7:30 PM", "2/30/2007 7:30 PM"})
        EXPECT_FALSE(fromWeekStamp(QString::fromLatin1(other)).isValid()) << other;
}
