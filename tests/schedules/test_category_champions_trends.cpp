// The category champions and trends windows over the sample: one season a row and a bar, record seasons
// bold and red, the notes and their footnotes, sorting that leaves the chart alone, and the trends'
// formats by decimal places; every year and value of their charts shown whole.

#include "schedules/frmStatMonsterDivision1ATrends.h"
#include "schedules/frmStatMonsterTeamHistoric.h"

#include "StatsWindowFixture.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ReadableToolTip.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"
#include "support/ChartReading.h"
#include "windows/OverlapChecks.h"
#include "windows/WindowPlaces.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <memory>

using namespace vtx;
using namespace vtx::core;
using frames::ListWindow;
using platform::Chart;
using schedules::frmStatMonsterDivision1ATrends;
using schedules::frmStatMonsterTeamHistoric;

namespace {

// Points are compared with exactly this colour, so another shade of red would not count as a
// marked bar.
const QColor kRed(255, 0, 0);

// Opens either window and compares its two views of the same seasons: bold rows in the list and
// red bars in the chart.
class CategoryWindowsTest : public test::StatsWindowTest {
protected:
    // The caller owns the window, which closes down when the returned pointer goes out of scope.
    // Data has to be changed before this call to be seen.
    template <class W> std::unique_ptr<W> open()
    {
        std::unique_ptr<W> w(ListWindow::create<W>());
        w->show();
        return w;
    }
    static void change(const QString &sql, const QVariantList &params = {}) { g_WeeklyDatafile.execute(sql, params); }
    // Sub-item 1 is the year cell, and its bold type is what the tests take as the sign of a
    // record season.
    static bool bold(const platform::ListItem &item) { return item.listSubItems().item(1).bold(); }
    static void choose(QComboBox *combo, const QString &text)
    {
        const int i = combo->findText(text);
        // A missing entry fails the test but only leaves this helper; the caller goes on with the
        // old choice.
        ASSERT_GE(i, 0) << text.toStdString();
        combo->setCurrentIndex(i);
    }
    // Bars in red, by year label.
    static QStringList redYears(const Chart *chart)
    {
        QStringList years;
        for (int i = 0; i < chart->pointCount(); ++i)
            if (chart->pointColor(0, i) == kRed)
                years << chart->label(i);
        return years;
    }
};

TEST_F(CategoryWindowsTest, ChampionsListEverySeasonWithTheRecordSeasonRed)
{
    auto w = open<frmStatMonsterTeamHistoric>();
    EXPECT_EQ(w->windowTitle(), "Statistical Category Champions, 1937 - 2006");
    EXPECT_EQ(w->cboCategory->currentText(), "Scoring Offense");
    // 1937 to 2006, both included, are 70 seasons: one row and one bar for each.
    ASSERT_EQ(w->lsvMain->listItems().count(), 70);
    ASSERT_EQ(w->cfxChart->pointCount(), 70);
    EXPECT_EQ(column(w->lsvMain, 1).first(), "2006"); // newest first
    EXPECT_EQ(w->cfxChart->label(0), "1937");         // the chart runs from the first season

    // Read in the list's own order, newest first, so that the record set and the rows can be
    // walked side by side.
    auto rs = g_WeeklyDatafile.openSql(QStringLiteral("SELECT \"year\", \"Team\", \"Average\", \"Record\" FROM "
                                                      "\"Historic Team Stats Champions\" WHERE \"Category\" = ? "
                                                      "ORDER BY \"year\" DESC"),
                                       {QStringLiteral("Scoring Offense")});
    QStringList records;
    // List items count from 1.
    int row = 1;
    for (; !rs.eof(); rs.moveNext(), ++row) {
        const platform::ListItem item = w->lsvMain->listItems().item(row);
        const QString year = rs.value(QStringLiteral("year")).toString();
        EXPECT_EQ(item.subItem(1), year);
        EXPECT_EQ(item.subItem(2), rs.value(QStringLiteral("Team")).toString());
        // The list shows one decimal, while the chart is compared below with the unrounded
        // average.
        EXPECT_EQ(item.subItem(3), QString::number(rs.value(QStringLiteral("Average")).toDouble(), 'f', 1));
        const bool record = rs.value(QStringLiteral("Record")).toBool();
        EXPECT_EQ(bold(item), record) << year.toStdString();
        if (record)
            records << year;
        // The bar's index is the year less 1937, so 1940 is bar 3, whatever row the season has in
        // the list.
        EXPECT_NEAR(w->cfxChart->value(0, year.toInt() - 1937), rs.value(QStringLiteral("Average")).toDouble(), 1e-4);
    }
    // The record season, a tie at most a second: bold in the list and red in the chart.
    ASSERT_GE(records.size(), 1);
    ASSERT_LE(records.size(), 2);
    QStringList latestFour = records;
    // The records were gathered newest first and the red bars are read oldest first. Four-digit
    // years sort as text in the order of time.
    std::sort(latestFour.begin(), latestFour.end());
    EXPECT_EQ(redYears(w->cfxChart), latestFour);

    // Sorting by team reorders the list only.
    const QStringList labels = [&] {
        QStringList l;
        for (int i = 0; i < w->cfxChart->pointCount(); ++i)
            l << w->cfxChart->label(i);
        return l;
    }();
    // Header 3 stands over sub-item 2, the team.
    clickHeader(w->lsvMain, 3);
    const QStringList teams = column(w->lsvMain, 2);
    EXPECT_TRUE(ordered(teams, [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; }));
    EXPECT_EQ(redYears(w->cfxChart), latestFour);
    EXPECT_EQ(w->cfxChart->label(0), labels.first());
}

TEST_F(CategoryWindowsTest, FourRecordSlotsTakenInListOrder)
{
    // Adds five record seasons to those in the sample, so there are more than the chart has room
    // to mark.
    change(QStringLiteral("UPDATE \"Historic Team Stats Champions\" SET \"Record\" = -1 WHERE \"Category\" = "
                          "'Scoring Offense' AND \"year\" IN (1940, 1950, 1960, 1970, 1980)"));
    auto w = open<frmStatMonsterTeamHistoric>();
    QStringList records;
    for (const auto &item : w->lsvMain->listItems())
        if (bold(item))
            records << item.subItem(1);
    // With four or fewer the limit would not be reached and the test would show nothing.
    ASSERT_GT(records.size(), 4);
    // Newest first: the four latest record seasons take the slots, the earlier ones mark no bar.
    QStringList latestFour = records.mid(0, 4);
    std::sort(latestFour.begin(), latestFour.end());
    EXPECT_EQ(redYears(w->cfxChart), latestFour);
    // 1980, 1970, 1960 and 1950 are all newer than 1940 and come before it in the list, so they
    // alone would fill the four slots.
    EXPECT_FALSE(redYears(w->cfxChart).contains("1940"));
}

TEST_F(CategoryWindowsTest, TurnoverMarginCountsItsBarsFrom1992WithTwoDecimals)
{
    auto w = open<frmStatMonsterTeamHistoric>();
    choose(w->cboCategory, "Turnover Margin");
    // This statistic starts later: 1992 to 2006 are 15 seasons. Bar 0 is now 1992, so the offset
    // from 1937 used for other categories doesn't hold here.
    ASSERT_EQ(w->cfxChart->pointCount(), 15);
    EXPECT_EQ(w->cfxChart->label(0), "1992");
    EXPECT_EQ(w->cfxChart->valueDecimals(), 2);
    const QString average = w->lsvMain->listItems().item(1).subItem(3);
    // Takes the text after the point: "1.25" gives "25", two characters. A value without a point
    // gives an empty text and fails.
    EXPECT_EQ(average.section('.', 1).size(), 2) << average.toStdString();
    // This list hides the fixture's bold() in the rest of the function, which is why the call
    // below needs this->.
    QStringList bold;
    for (const auto &item : w->lsvMain->listItems())
        if (this->bold(item))
            bold << item.subItem(1);
    // The chart marks at most four record seasons, the latest in list order.
    QStringList latestFour = bold.mid(0, 4);
    std::sort(latestFour.begin(), latestFour.end());
    EXPECT_EQ(redYears(w->cfxChart), latestFour);
}

TEST_F(CategoryWindowsTest, NotesMarkTheirRowsAndTheLastInListOrderDecidesTheFootnote)
{
    // A row with Note set is marked "*" and calls for the category's footnote.
    change(QStringLiteral("UPDATE \"Historic Team Stats Champions\" SET \"Note\" = -1 WHERE \"Category\" = 'Punting' "
                          "AND \"year\" = 1980"));
    // With ID 4 the same Note shows as "Tie" and calls for no footnote. Punting thus has both
    // kinds, and Total Defense only the tie.
    change(QStringLiteral("UPDATE \"Historic Team Stats Champions\" SET \"Note\" = -1, \"ID\" = 4 WHERE \"Category\" "
                          "IN ('Punting', 'Total Defense') AND \"year\" = 2003"));
    auto w = open<frmStatMonsterTeamHistoric>();
    choose(w->cboCategory, "Punting");
    // Gives "missing" for a year that isn't listed, so the empty text expected for 1981 proves a
    // row that is there without a note.
    auto note = [&](const char *year) {
        for (const auto &item : w->lsvMain->listItems())
            if (item.subItem(1) == QLatin1String(year))
                return item.subItem(4);
        return QStringLiteral("missing");
    };
    EXPECT_EQ(note("1980"), "*");
    EXPECT_EQ(note("2003"), "Tie");
    EXPECT_EQ(note("1981"), "");
    // Newest first: the "*" of 1980 comes last and turns the footnote on.
    EXPECT_TRUE(w->lblFootnote[1]->text().startsWith("* Beginning in 1975, teams were ranked on net punting"));

    // Also shows that the footnote of the category before is taken away again.
    choose(w->cboCategory, "Total Defense"); // only the tie
    EXPECT_EQ(w->lblFootnote[1]->text(), "");
}

// The footnotes of Punting and Passing Defense show over the rows they name, the record holders of the earlier
// measure; the record season marked is one of the present measure.
TEST_F(CategoryWindowsTest, MeasureFootnotesShowOverTheRowsTheyName)
{
    auto w = open<frmStatMonsterTeamHistoric>();
    struct Case {
        const char *category, *year, *team, *footnote;
        int from;
    };
    // The last number is the first season of the present measure; a record season before it must
    // not be marked.
    const Case cases[] = {{"Punting", "1971", "Utah", "* Beginning in 1975, teams were ranked on net punting", 1975},
                          {"Passing Defense", "1938", "Penn State",
                           "* Beginning in 1990, teams were ranked on pass-efficiency defense", 1990}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.category);
        choose(w->cboCategory, c.category);
        // Each category starts with fresh lists, filled in one pass over its rows.
        QStringList noted, records;
        for (const auto &item : w->lsvMain->listItems()) {
            // Gathers every row with a note as year, team and mark, such as "1971 Utah *".
            // Comparing the whole list proves both that the named row has its mark and that no
            // other row has one.
            if (!item.subItem(4).isEmpty())
                noted << item.subItem(1) + QLatin1Char(' ') + item.subItem(2) + QLatin1Char(' ') + item.subItem(4);
            if (bold(item))
                records << item.subItem(1);
        }
        EXPECT_EQ(noted, QStringList{QStringLiteral("%1 %2 *").arg(QLatin1String(c.year), QLatin1String(c.team))});
        EXPECT_TRUE(w->lblFootnote[1]->text().startsWith(QLatin1String(c.footnote)))
            << w->lblFootnote[1]->text().toStdString();
        // Without a record season the loop over the years would check nothing.
        ASSERT_FALSE(records.isEmpty());
        for (const QString &year : records)
            EXPECT_GE(year.toInt(), c.from);
        // As many red bars as bold rows: these categories stay within the four the chart can mark.
        EXPECT_EQ(redYears(w->cfxChart).size(), records.size());
    }
}

TEST_F(CategoryWindowsTest, TrendsShowTheRecordAndNotesOnce)
{
    auto w = open<frmStatMonsterDivision1ATrends>();
    EXPECT_EQ(w->windowTitle(), "Statistical Category Trends, 1937 - 2006");
    EXPECT_EQ(w->cboCategory->currentText(), "Points per Game");
    // A result of -1 means that the combo box has no such entry.
    EXPECT_EQ(w->cboCategory->findText("Punts per Game"), -1) << "a statistic not for display";
    // The asterisk in the header refers to the note below, and both appear only for a category
    // that has notes.
    EXPECT_EQ(w->lsvMain->columnHeaders().item(3).text(), "Points per Game*");
    EXPECT_EQ(w->lblFootnote[1]->text(), "* NOTES:   Sample datafile: national averages of the made-up seasons.");
    // Two clicks sort by the column and turn it round. The caption must keep a single asterisk;
    // adding it at every refill would give "Points per Game***".
    clickHeader(w->lsvMain, 3);
    clickHeader(w->lsvMain, 3);
    EXPECT_EQ(w->lsvMain->columnHeaders().item(3).text(), "Points per Game*");
    // 1998 and 2002 both show the record 27.0 points a game.
    EXPECT_EQ(redYears(w->cfxChart), (QStringList{"1998", "2002"}));
    // Checked both ways: the two seasons must be bold and all others must not.
    for (const auto &item : w->lsvMain->listItems())
        EXPECT_EQ(bold(item), item.subItem(1) == "1998" || item.subItem(1) == "2002");

    // A category without notes must drop the asterisk and the text left by the one before.
    choose(w->cboCategory, "Total Yards per Game");
    EXPECT_EQ(w->lsvMain->columnHeaders().item(3).text(), "Total Yards per Game");
    EXPECT_EQ(w->lblFootnote[1]->text(), "");
}

// Notes of thousands of characters in lines of their own take the notes' room and no more: cut short there
// with "...", whole in the tool tip, and the list keeps the rows it shows with a note of one line.
TEST_F(CategoryWindowsTest, LongTrendNotesTakeTheirRoomAndLeaveTheListItsRows)
{
    // Measures the list and the note with the sample's short text. The window is gone when the
    // lambda returns, before the long notes are written.
    const auto shown = [this] {
        auto w = open<frmStatMonsterDivision1ATrends>();
        // Lets the pending layout run, so that the heights read are the final ones.
        QApplication::processEvents();
        return std::make_pair(w->lsvMain->viewport()->height(), w->lblFootnote[1]->height());
    };
    const auto [listHeight, notesHeight] = shown();
    QString notes;
    // Mixes LF with CR LF and long runs with short lines, and repeats until there are at least
    // 3000 characters.
    while (notes.size() < 3000)
        notes += QStringLiteral("Averages of the made-up seasons,\nfigured per team\r\nand per game. ");
    // Has no WHERE, so each category gets the long notes, including the one the window opens on.
    // The text goes in as a parameter, which keeps its line breaks out of the SQL.
    change(QStringLiteral("UPDATE \"Historic Statistics Trends Info\" SET \"Notes\" = ?"), {notes});

    auto w = open<frmStatMonsterDivision1ATrends>();
    QApplication::processEvents();
    // Both heights must equal those measured with the short note: neither may the list give up
    // rows nor the label grow.
    EXPECT_EQ(w->lsvMain->viewport()->height(), listHeight);
    EXPECT_EQ(w->lblFootnote[1]->height(), notesHeight);
    // The footnote is held under a more general type, and only the wrapped label can tell whether
    // its text was cut.
    auto *label = dynamic_cast<platform::WrappedLabel *>(w->lblFootnote[1]);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isElided());
    // Asks for the tool tip directly, at the middle of the label, in its own and in screen
    // coordinates, so no mouse or waiting time is needed.
    QHelpEvent help(QEvent::ToolTip, label->rect().center(), label->mapToGlobal(label->rect().center()));
    QApplication::sendEvent(label, &help);
    // The tip must hold the complete text with its heading, including the line breaks the notes
    // themselves contain.
    EXPECT_EQ(platform::withoutBreaks(QToolTip::text()), QStringLiteral("* NOTES:   ") + notes);
    // The tool tip is shared by the whole application and would stay up for the next test.
    QToolTip::hideText();
}

TEST_F(CategoryWindowsTest, TrendValuesFollowTheirDecimalPlaces)
{
    // Two neighbouring years of one statistic, one without a value and one with a fraction, to be
    // found again below under Completion Percentage.
    change(QStringLiteral("UPDATE \"Historic Statistics Trends\" SET \"Value\" = NULL WHERE \"ID\" = 5 AND \"year\" = 1950"));
    change(QStringLiteral("UPDATE \"Historic Statistics Trends\" SET \"Value\" = 0.4567 WHERE \"ID\" = 5 AND \"year\" = 1951"));
    // A number of decimals outside the usual ones, for the statistic chosen last.
    change(QStringLiteral("UPDATE \"Historic Statistics Trends Info\" SET \"Decimal Places\" = 7 WHERE \"ID\" = 6"));
    auto w = open<frmStatMonsterDivision1ATrends>();
    // Returns the value shown for a year, or "missing" if there is no such row, which can't be
    // confused with the "-" of an empty value.
    auto cell = [&](const char *year) {
        for (const auto &item : w->lsvMain->listItems())
            if (item.subItem(1) == QLatin1String(year))
                return item.subItem(2);
        return QStringLiteral("missing");
    };

    choose(w->cboCategory, "Completion Percentage");
    // The list turns the stored fraction into a percentage: 0.4567 becomes 45.67 and is shown as
    // 45.7. The chart keeps the fraction itself.
    EXPECT_EQ(cell("1951"), "45.7");
    EXPECT_EQ(cell("1950"), "-");
    // For a percentage the axis is fixed from 0 to 1, the full range of a fraction, instead of
    // being fitted to the data.
    EXPECT_FALSE(w->cfxChart->autoScale());
    EXPECT_DOUBLE_EQ(w->cfxChart->valueMin(), 0);
    EXPECT_DOUBLE_EQ(w->cfxChart->valueMax(), 1);
    EXPECT_NEAR(w->cfxChart->value(0, 1951 - 1937), 0.4567, 1e-6);
    // A season without a value is hidden but keeps its place: 1950 is point 13, so 1951 remains
    // point 14.
    EXPECT_TRUE(w->cfxChart->isHidden(0, 1950 - 1937));

    // Decimal places the data never holds: one decimal, the value as it is.
    choose(w->cboCategory, "Yards per Play");
    auto rs = g_WeeklyDatafile.openSql(
        QStringLiteral("SELECT \"Value\" FROM \"Historic Statistics Trends\" WHERE \"ID\" = 6 AND \"year\" = 1960"));
    ASSERT_FALSE(rs.eof());
    // The expected text is made from the stored value, with one decimal and no change to a
    // percentage.
    EXPECT_EQ(cell("1960"), QString::number(rs.value(QStringLiteral("Value")).toDouble(), 'f', 1));
    EXPECT_EQ(w->cfxChart->valueDecimals(), 1);
    // The fixed range of the percentage chosen before must not stay in force here.
    EXPECT_TRUE(w->cfxChart->autoScale());
}

TEST_F(CategoryWindowsTest, ChartsShowEveryValueAndYearLabelWhole)
{
    auto champions = open<frmStatMonsterTeamHistoric>();
    auto trends = open<frmStatMonsterDivision1ATrends>();
    // The casts bring two window classes to their common base so that one loop can check both. The
    // pointers only borrow; the two variables above own the windows.
    for (ListWindow *w : {static_cast<ListWindow *>(champions.get()), static_cast<ListWindow *>(trends.get())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        // The window has to be on the screen before the labels its chart has drawn can be judged.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        auto *chart = w->findChild<Chart *>("cfxChart");
        ASSERT_TRUE(chart);
        // The helper describes what it finds wrong, so an empty text is the good result and a
        // failure prints the fault.
        EXPECT_EQ(test::axisLabelFaults(chart), std::string());
        EXPECT_GE(chart->valueAxisTexts().size(), 2) << "a value axis that reads";
        // Any multiple of five passes: a label every 5 or every 10 years, depending on the room.
        EXPECT_EQ(chart->axisLabels().pointStep % 5, 0) << "years by fives";
        EXPECT_FALSE(chart->pointAxisTexts().isEmpty());
    }
}

// At large desktop text on a screen whose work area is lower than the windows (200% on 1920 x 1080), each
// chart keeps the height it is drawn at, its value axis readable: the list under it gives up rows, and the
// window scrolls to what still does not fit.
TEST_F(CategoryWindowsTest, ChartsKeepTheirHeightWhereTheWorkAreaIsLow)
{
    // Ends the test early where such a screen can't be had; nothing is checked then.
    if (!test::onScreenOfSize({1920, 1080}, 200))
        return;
    auto champions = open<frmStatMonsterTeamHistoric>();
    auto trends = open<frmStatMonsterDivision1ATrends>();
    for (ListWindow *w : {static_cast<ListWindow *>(champions.get()), static_cast<ListWindow *>(trends.get())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // Gives the layout time to settle after the window appears, as the height and the position
        // are read next.
        QTest::qWait(50);
        auto *chart = w->findChild<Chart *>("cfxChart");
        ASSERT_TRUE(chart);
        // The height is given in twips and converted for the current screen, so the same figure
        // holds at any text size.
        EXPECT_EQ(chart->height(), platform::twipsToPixelsY(2095));
        EXPECT_GE(chart->valueAxisTexts().size(), 3) << "a value axis that reads";
        EXPECT_EQ(test::axisLabelFaults(chart), std::string());
        const QRect framed = test::frameOrMargins(w);
        // The window with its frame must lie inside the work area, so the chart can't keep its
        // height by pushing the window off the screen.
        EXPECT_TRUE(platform::workArea()->contains(framed)) << qPrintable(test::placeText(framed));
        // What can be reached of the chart, by scrolling if need be, must be its whole rectangle
        // in window coordinates. A part cut off on any side makes the two rectangles differ.
        EXPECT_EQ(test::overlap::reachableInWindow(chart, chart->rect(), w),
                  QRect(chart->mapTo(w, QPoint(0, 0)), chart->size()))
            << "the chart is out of reach";
    }
}

} // namespace
