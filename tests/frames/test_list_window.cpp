// A small list window over the sample teams, built on the shared frame: header clicks re-query in the
// clicked column's order, the year picker keeps its range with its messages, game rows enable the
// matchup button, and the close saves the window's place.

#include "frames/ListWindow.h"

#include "core/Datafiles.h"
#include "core/ImageLists.h"
#include "core/ListTags.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "output/PrintJob.h"
#include "platform/db/Database.h"
#include "platform/os/Process.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::frames::ListColumn;
using vtx::frames::ListWindow;
using vtx::platform::ListView;
using vtx::platform::MessageBox;
namespace db = vtx::platform::db;

namespace {

// Teams by name (ascending first) or by id (descending first); rows are games of each team against
// the next one in the list, the last row against no Division I-A team.
class frmSampleTeams : public ListWindow {
public:
    frmSampleTeams() : ListWindow(QStringLiteral("frmSampleTeams"))
    {
        using namespace vtx::frames::align;
        lsvMain = addList(QStringLiteral("lsvMain"),
                          {{"Team", 3000, L, "ASC", "Varsitex Full Name"}, {"ID", 1000, R, "DESC", "ID"}, {"Note", 1000}},
                          0, [this] { Fill_Teams(); });
        setGameList(lsvMain);
    }

    ListView *lsvMain;
    int fills = 0;
    int yearFills = 0;
    // The conference whose teams the rows are, when they are keyed by it; shown in the Note column.
    QString conference;
    using ListFrame::refillKeepingRows;
    using ListFrame::selectGameRow;
    using ListFrame::setRowKeyFields;
    using ListFrame::sortClause;
    void refill()
    {
        refillKeepingRows([this] { Fill_Teams(); });
    }

protected:
    QString caption() const override { return QStringLiteral("Sample Teams"); }
    void Load_Window() override
    {
        m_IconID = 205;
        setupYearPicker(1990, QStringLiteral("NEWYEARITERATESAMPLE"), 2000);
    }
    void Add_Toolbar_Buttons(vtx::platform::ToolBar *toolbar) override
    {
        addToolbarSeparator(toolbar);
        addGameButtons(toolbar, QStringLiteral("matchup"), 34, false);
    }
    void Fill_Lists() override { Fill_Teams(); }
    void Year_Changed() override { ++yearFills; }

private:
    void Fill_Teams()
    {
        ++fills;
        db::QueryDef q = g_WeeklyDatafile.queryDef(QStringLiteral("GET_ALL_TEAMS"));
        fillList(lsvMain, q, [this](db::Recordset &rs, vtx::platform::ListItem item) {
            const int id = rs.value(QStringLiteral("ID")).toInt();
            item.setText(rs.value(QStringLiteral("Varsitex Full Name")).toString());
            item.setSubItem(1, QString::number(id));
            item.setSubItem(2, conference);
            // Odd ids play a Division I-A opponent, even ones a team outside it.
            item.setTag(QStringLiteral("%1|%2|9/1/2007 7:00 PM").arg(id).arg(id % 2 ? 1 : 0));
            markFavoriteTeam(item, id, true);
        });
    }
};

class ListWindowTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        g_SeasonYear = 2007;
        g_PreviousSeasonYear = 2006;
        g_FavoriteTeamID = 768;
        g_HighlightFavoriteTeam = 1;
        g_HighlightUseBold = 1;
        window.reset(ListWindow::create<frmSampleTeams>());
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        OpenDatafilesTest::TearDown();
    }

    QStringList column(int k) const { return vtx::test::columnTexts(window->lsvMain, k); }
    void clickHeader(int column) { vtx::test::clickColumnHeader(window->lsvMain, column); }

    std::unique_ptr<frmSampleTeams> window;
};

TEST_F(ListWindowTest, LoadsCaptionListAndStandardToolbar)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sample Teams"));
    EXPECT_EQ(window->m_Ready, 1);
    EXPECT_EQ(window->fills, 1); // the year picker's own set-up does not fill a second time
    ASSERT_GT(window->lsvMain->listItems().count(), 10);
    QStringList names = column(0), sorted = names;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(names, sorted);
    // The favourite team's row is highlighted and selected.
    EXPECT_EQ(window->lsvMain->selectedItem().text(), QStringLiteral("West Virginia"));
    EXPECT_TRUE(window->lsvMain->selectedItem().bold());
    QStringList keys;
    for (int i = 1; i <= window->tbrExportCopy->buttons().count(); ++i)
        keys << window->tbrExportCopy->buttons().item(i).key();
    EXPECT_EQ(keys, (QStringList{"export", "copy", "", "print", "printpreview", "", "matchup", "boxscore"}));
    EXPECT_EQ(window->cmdClose->text(), QStringLiteral("&Close"));
}

TEST_F(ListWindowTest, HeaderClicksRequeryInTheColumnsOrder)
{
    const QStringList byName = column(0);
    clickHeader(2); // a new column starts at its own default: descending ids
    EXPECT_EQ(window->sortIndex(window->lsvMain), 1);
    EXPECT_EQ(window->sortClause(window->lsvMain), QStringLiteral("[ID] DESC"));
    QStringList ids = column(1);
    for (int i = 1; i < ids.size(); ++i)
        ASSERT_GT(ids[i - 1].toInt(), ids[i].toInt());
    clickHeader(2); // the sorted column again flips it
    EXPECT_EQ(window->lsvMain->columnHeaders().item(2).tag(), QStringLiteral("DESC|ASC"));
    ids = column(1);
    for (int i = 1; i < ids.size(); ++i)
        ASSERT_LT(ids[i - 1].toInt(), ids[i].toInt());
    clickHeader(1);
    clickHeader(2); // back on ids: the default direction again, whatever it was before
    EXPECT_EQ(window->lsvMain->columnHeaders().item(2).tag(), QStringLiteral("DESC|DESC"));
    clickHeader(1);
    clickHeader(1);
    clickHeader(1); // twice on the sorted column: the first order again
    EXPECT_EQ(column(0), byName);
    const int fills = window->fills;
    clickHeader(3); // a column without a sort field is no sort choice
    EXPECT_EQ(window->fills, fills);
    EXPECT_EQ(window->lsvMain->columnHeaders().item(1).icon(), kSortArrowAscending);
}

// A keyed row is kept by its key alone: a refill for another choice of the window lists the rows of that
// choice, and one with the chosen row's tag (or cells) stands for another thing.
TEST_F(ListWindowTest, ARefillKeepsAKeyedRowOnlyByItsKey)
{
    frmSampleTeams &w = *window;
    w.setRowKeyFields(w.lsvMain, {QStringLiteral("ID")}, [&w] { return w.conference; });
    w.conference = QStringLiteral("Big East");
    w.refill();
    const auto rowOf = [&w](const QString &team) {
        for (const auto &item : w.lsvMain->listItems())
            if (item.text() == team)
                return item;
        return vtx::platform::ListItem();
    };
    w.lsvMain->setSelectedItem(rowOf(QStringLiteral("Syracuse")));
    ASSERT_FALSE(w.lsvMain->selectedItem().isNull());
    // Its sort and a refill for the same choice keep it.
    clickHeader(2);
    EXPECT_EQ(w.lsvMain->selectedItem().text().toStdString(), "Syracuse");
    w.refill();
    EXPECT_EQ(w.lsvMain->selectedItem().text().toStdString(), "Syracuse");
    // Another conference's Syracuse row (the same tag) is another row: the fill's own choice, the favourite
    // team, stands.
    w.conference = QStringLiteral("ACC");
    w.refill();
    EXPECT_EQ(w.lsvMain->selectedItem().text().toStdString(), "West Virginia");
    // A row without a key is still found by its tag.
    w.setRowKeyFields(w.lsvMain, {});
    w.refill();
    w.lsvMain->setSelectedItem(rowOf(QStringLiteral("Syracuse")));
    w.conference = QStringLiteral("Big East");
    w.refill();
    EXPECT_EQ(w.lsvMain->selectedItem().text().toStdString(), "Syracuse");
}

TEST_F(ListWindowTest, YearPickerKeepsItsRange)
{
    // No NEWYEARITERATE key: the latest year is the previous season's.
    EXPECT_EQ(window->latestYear(), 2006);
    EXPECT_EQ(window->earliestYear(), 1990);
    EXPECT_EQ(window->txtYear->text(), QStringLiteral("2000"));
    QLineEdit *box = window->txtYear;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("19"));
    EXPECT_EQ(window->yearFills, 0);
    QTest::keyClicks(box, QStringLiteral("ab")); // letters are dropped
    EXPECT_EQ(box->text(), QStringLiteral("19"));
    QTest::keyClicks(box, QStringLiteral("89"));
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    const auto shown = MessageBox::shownMessages().last();
    EXPECT_EQ(shown.text, QStringLiteral("Year must be between 1990 and 2006, inclusive.\r\n\r\n"
                                         "Click 'OK' to set the year within this range."));
    EXPECT_EQ(shown.icon, MessageBox::Exclamation);
    EXPECT_EQ(box->text(), QStringLiteral("1990"));
    EXPECT_EQ(window->currentYear(), 1990);
    EXPECT_EQ(window->scrYearValue(), 1990);
    EXPECT_GE(window->yearFills, 1);

    QTest::keyClick(box, Qt::Key_Down); // already the earliest year
    EXPECT_EQ(window->currentYear(), 1990);
    EXPECT_EQ(box->selectedText(), QStringLiteral("1990"));
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(window->currentYear(), 1991);
    // The scroll bar's up arrow goes to a later year.
    window->scrYear->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(window->currentYear(), 1992);
    EXPECT_EQ(box->text(), QStringLiteral("1992"));
}

// The datafile messages asked for since the count was cleared.
QStringList datafileMessages()
{
    QStringList texts;
    for (const auto &shown : MessageBox::shownMessages())
        if (shown.text.startsWith(QLatin1String("Unable to read ")))
            texts << shown.text;
    return texts;
}

TEST_F(ListWindowTest, ADamagedTableIsSaidOnceByEachWindowThatMeetsIt)
{
    g_WeeklyDatafile.execute(QStringLiteral("ALTER TABLE \"Team Lookup\" RENAME TO \"Team Lookup (gone)\""));
    MessageBox::clearShownMessages();
    clickHeader(2);
    ASSERT_EQ(datafileMessages().size(), 1);
    EXPECT_TRUE(datafileMessages().first().contains(QLatin1String("no such table: Team Lookup")));
    EXPECT_EQ(window->lsvMain->listItems().count(), 0);
    // The same failure met again by the same window goes on in silence.
    clickHeader(2);
    clickHeader(1);
    EXPECT_EQ(datafileMessages().size(), 1);
    // Another window says it for itself.
    std::unique_ptr<frmSampleTeams> other(ListWindow::create<frmSampleTeams>());
    other->show();
    EXPECT_EQ(datafileMessages().size(), 2);

    g_WeeklyDatafile.execute(QStringLiteral("ALTER TABLE \"Team Lookup (gone)\" RENAME TO \"Team Lookup\""));
    clickHeader(1);
    EXPECT_GT(window->lsvMain->listItems().count(), 10);
    EXPECT_EQ(datafileMessages().size(), 2);
}

TEST_F(ListWindowTest, LatestYearFollowsTheDatafileKey)
{
    g_WeeklyDatafile.execute(QStringLiteral("INSERT INTO \"Tolvar Registry\" (\"Key\", \"Value\") VALUES (?, ?)"),
                             {QStringLiteral("NEWYEARITERATESAMPLE"), QStringLiteral("1")});
    std::unique_ptr<frmSampleTeams> other(ListWindow::create<frmSampleTeams>());
    EXPECT_EQ(other->latestYear(), 2007);
}

TEST_F(ListWindowTest, GameRowsEnableTheMatchupButton)
{
    auto matchup = window->tbrExportCopy->buttons().item(QStringLiteral("matchup"));
    EXPECT_FALSE(matchup.enabled());
    ListView *lsv = window->lsvMain;
    auto pick = [&](bool oddId) {
        for (const auto &item : lsv->listItems())
            if ((item.subItem(1).toInt() % 2 == 1) == oddId)
                return item;
        return vtx::platform::ListItem();
    };
    lsv->setSelectedItem(pick(true));
    window->selectGameRow(lsv);
    EXPECT_NE(g_MatchupTeamID, 0);
    EXPECT_EQ(g_MatchupGameDate, QStringLiteral("9/1/2007 7:00 PM"));
    EXPECT_TRUE(matchup.enabled());

    lsv->setSelectedItem(pick(false));
    lsv->setFocus();
    QTest::keyClick(lsv, Qt::Key_Return); // Enter acts as a double-click
    EXPECT_EQ(g_MatchupOpponentID, 0);
    EXPECT_FALSE(matchup.enabled());
    ASSERT_FALSE(MessageBox::shownMessages().isEmpty());
    EXPECT_EQ(MessageBox::shownMessages().last().text,
              QStringLiteral("Head-to-Head Matchups are available only for games between two NCAA Division I FBS "
                             "teams."));
    EXPECT_TRUE(window->isVisible()); // Enter is not the Close button's
}

TEST_F(ListWindowTest, CopyButtonPutsTheListOnTheClipboard)
{
    QGuiApplication::clipboard()->clear();
    window->toolbarButtonClick(window->tbrExportCopy, QStringLiteral("copy"));
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), window->lsvMain->listItems().count());
    const auto first = window->lsvMain->listItems().item(1);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(first.text() + QLatin1Char('\t') + first.subItem(1)));
}

TEST_F(ListWindowTest, PrintButtonsReachThePrintJob)
{
    if (vtx::platform::os::findProgram(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The print button prints at once; with the PDF flag set the job writes the file instead.
    QTemporaryDir out;
    using namespace vtx::output;
    g_ExportPDF = -1;
    g_ExportPDFFile = out.filePath(QStringLiteral("teams.pdf"));
    window->toolbarButtonClick(window->tbrExportCopy, QStringLiteral("print"));
    ASSERT_TRUE(Print_Succeeded());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {out.filePath(QStringLiteral("teams.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    const QString pdf = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(pdf.contains(QStringLiteral("Sample Teams"))) << "the caption is the title";
    EXPECT_TRUE(pdf.contains(window->lsvMain->listItems().item(1).text()));

    QStringList previewed;
    vtx::platform::setModalHandler([&](QDialog *d) {
        previewed << d->objectName() << g_PrintTitle;
        return int(QDialog::Rejected);
    });
    window->toolbarButtonClick(window->tbrExportCopy, QStringLiteral("printpreview"));
    vtx::platform::closeModalsAtOnce();
    ASSERT_EQ(previewed.size(), 2);
    EXPECT_EQ(previewed[0], QStringLiteral("frmPrint"));
    EXPECT_TRUE(previewed[1].startsWith(QStringLiteral("Sample Teams"))) << previewed[1].toStdString();
}

TEST_F(ListWindowTest, ClosingSavesThePlace)
{
    window->move(123, 77);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(Read_Setting(QStringLiteral("Windows"), QStringLiteral("SampleTeamsXPos")), QStringLiteral("-1"));
    EXPECT_NE(Read_Setting(QStringLiteral("Windows"), QStringLiteral("SampleTeamsYPos")), QStringLiteral("-1"));
}

} // namespace
