// Windows whose standard toolbar acts on a chart or a rich-text pane rather than a list: a chart of a
// conference's wins above the list of the same rows, exported as data and read back; a chart beside its
// list; a key window whose rich-text pane the toolbar exports to RTF and copies.
#include "frames/ListWindow.h"
#include "frames/RichTextPane.h"

#include "core/globals.h"
#include "platform/db/QueryDef.h"
#include "platform/db/Recordset.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/Chart.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/ToolBar.h"
#include "support/OpenDatafiles.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace vtx;
using namespace vtx::frames::align;
using frames::ListWindow;
using frames::RichTextPane;
using platform::Chart;

namespace {

// Builds small list windows and checks where their layout puts the toolbar's target and what
// export and copy take from it. ListWindow::create returns a window that is already laid out and
// filled: Load_Window chooses the target and its place, and Fill_Lists runs the query into list
// and chart together. The tests then press the toolbar's buttons through toolbarButtonClick, with
// the file dialog's answer queued beforehand, and read back the file or the clipboard. One window
// pairs a chart with a list, and the other has only a rich-text pane.
const frames::Columns kWinsColumns = {
    {"Team", 3000, L, "ASC", "Varsitex Full Name"},
    {"W", 800, R, "DESC", "OW"},
};

// One bar per team of the query, and the same rows in the list under it (or beside it).
class frmWinsChart : public ListWindow {
public:
    // The flag is only stored here; Load_Window acts on it once the chart and the list both exist.
    explicit frmWinsChart(bool beside) : ListWindow(QStringLiteral("frmWinsChart")), m_beside(beside)
    {
        chtWins = new Chart(this); // made first: it goes above the list
        // The list's callback goes through Fill_Lists, so a refill redraws the chart from the same
        // rows and the two cannot drift apart.
        lsvWins = addList(QStringLiteral("lsvWins"), kWinsColumns, 0, [this] { Fill_Lists(); });
    }
    Chart *chtWins = nullptr;
    platform::ListView *lsvWins = nullptr;

protected:
    QString caption() const override { return QStringLiteral("ACC Overall Wins"); }
    void Load_Window() override
    {
        // This makes the standard toolbar export and copy the chart instead of the list.
        setPrintTarget(chtWins);
        if (m_beside)
            placeBeside(lsvWins, chtWins);
    }
    void Fill_Lists() override
    {
        platform::db::QueryDef q = core::g_WeeklyDatafile.queryDef(QStringLiteral("GET_RECORDS"));
        q.setParameter(QStringLiteral("IDBottom"), 10);
        q.setParameter(QStringLiteral("IDTop"), 19);
        QStringList teams;
        QList<double> wins;
        // Called once for each row while fillList runs. It writes the list item and collects the
        // same values for the chart, so point i matches the list's row i + 1.
        fillList(lsvWins, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
            teams << rs.value(QStringLiteral("Varsitex Full Name")).toString();
            wins << rs.value(QStringLiteral("OW")).toDouble();
            item.setText(teams.last());
            // Subitem 1 is the W column; the team in the first column is the item's own text.
            item.setSubItem(1, QString::number(wins.last()));
        });
        chtWins->setTitle(caption());
        // The number of points is known only after the query has been read, which is why the rows
        // are gathered first. Setting it again on a refill fits the chart to the new rows.
        chtWins->setPointCount(int(teams.size()));
        for (int i = 0; i < teams.size(); ++i) {
            chtWins->setLabel(i, teams[i]);
            chtWins->setValue(0, i, wins[i]);
        }
        chtWins->refresh();
    }

private:
    bool m_beside = false;
};

class FrameTargetTest : public test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        core::g_ExportPath = m_out.path();
    }
    QString path(const char *name) const { return m_out.filePath(QLatin1String(name)); }
    QTemporaryDir m_out;
};

// The layout row (or nested row) that holds `w`, and its place in it.
std::pair<QBoxLayout *, int> placeOf(QLayout *layout, QWidget *w)
{
    // A null layout also ends here, since qobject_cast of null gives null. That stops the
    // recursion at items that are widgets or spacers rather than nested layouts.
    auto *box = qobject_cast<QBoxLayout *>(layout);
    if (!box)
        return {nullptr, -1};
    // indexOf sees only the direct items of this box and gives -1 when the widget is not among
    // them; nested boxes are searched below.
    if (int at = box->indexOf(w); at >= 0)
        return {box, at};
    // Goes depth first and returns the innermost box that holds the widget, with the index counted
    // within that box.
    for (int i = 0; i < box->count(); ++i)
        if (auto found = placeOf(box->itemAt(i)->layout(), w); found.first)
            return found;
    return {nullptr, -1};
}

} // namespace

TEST_F(FrameTargetTest, ChartAboveItsListShowsTheQueryRowsAndExportsThemAsData)
{
    std::unique_ptr<frmWinsChart> w(ListWindow::create<frmWinsChart>(false));
    Chart *chart = w->chtWins;
    // An empty chart and an empty list would agree with each other, so the test first demands some
    // rows.
    ASSERT_GT(chart->pointCount(), 3);
    ASSERT_EQ(chart->pointCount(), w->lsvWins->listItems().count());
    for (int i = 0; i < chart->pointCount(); ++i) {
        // Chart points count from 0 and list items from 1, so point 0 is compared with item 1.
        EXPECT_EQ(chart->label(i), w->lsvWins->listItems().item(i + 1).text());
        EXPECT_DOUBLE_EQ(chart->value(0, i), w->lsvWins->listItems().item(i + 1).subItem(1).toDouble());
    }
    const auto [chartRow, chartAt] = placeOf(w->layout(), chart);
    const auto [listRow, listAt] = placeOf(w->layout(), w->lsvWins);
    ASSERT_TRUE(chartRow);
    // The two positions can be compared only if both widgets are in the same box, as an index has
    // no meaning outside its own box.
    EXPECT_EQ(chartRow, listRow);
    EXPECT_EQ(chartRow->direction(), QBoxLayout::TopToBottom);
    EXPECT_LT(chartAt, listAt) << "the chart sits above the list";

    // The answer is queued before the click because the export asks for its file during that call.
    platform::setNextFileDialogAnswers({platform::FileDialogAnswer{path("wins.txt"), 1}});
    w->toolbarButtonClick(w->tbrExportCopy, QStringLiteral("export"));
    QFile file(path("wins.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One heading line comes before the points, so point i is on line i + 1.
    ASSERT_EQ(lines.size(), chart->pointCount() + 1);
    EXPECT_EQ(lines[0], QStringLiteral("\tACC Overall Wins"));
    for (int i = 0; i < chart->pointCount(); ++i) {
        const QStringList cells = lines[i + 1].split(QLatin1Char('\t'));
        ASSERT_EQ(cells.size(), 2);
        EXPECT_EQ(cells[0], chart->label(i));
        EXPECT_DOUBLE_EQ(cells[1].toDouble(), chart->value(0, i));
    }

    // The copy puts the chart's picture on the clipboard, not the list's rows.
    QGuiApplication::clipboard()->clear();
    w->toolbarButtonClick(w->tbrExportCopy, QStringLiteral("copy"));
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

TEST_F(FrameTargetTest, ChartBesideItsListSharesOneRow)
{
    std::unique_ptr<frmWinsChart> w(ListWindow::create<frmWinsChart>(true));
    const auto [chartRow, chartAt] = placeOf(w->layout(), w->chtWins);
    const auto [listRow, listAt] = placeOf(w->layout(), w->lsvWins);
    ASSERT_TRUE(chartRow);
    EXPECT_EQ(chartRow, listRow);
    EXPECT_EQ(chartRow->direction(), QBoxLayout::LeftToRight);
    // Stricter than a plain order check: nothing else, not even a spacer, may stand between the
    // list and the chart.
    EXPECT_EQ(listAt + 1, chartAt) << "the chart sits at the list's right";
}

namespace {

// Read as plain text this is "Att = rushing attempts", since the font table, the bold group and
// the other control words leave no characters behind.
const QByteArray kKey = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 {\\b Att} = rushing attempts\\par}";

// A window without a list whose toolbar acts on its rich-text pane.
class frmKey : public ListWindow {
public:
    frmKey() : ListWindow(QStringLiteral("frmKey")) {}
    RichTextPane *rtbKey = nullptr;

protected:
    QString caption() const override { return QStringLiteral("Key to Abbreviations"); }
    void Load_Window() override
    {
        rtbKey = new RichTextPane(this);
        rtbKey->setRtf(kKey);
        // With no list in the window, the pane has to be named as the target for export and copy
        // to act on it.
        setPrintTarget(rtbKey);
    }
    // There is no list to fill; the pane gets its text once, in Load_Window.
    void Fill_Lists() override {}
};

} // namespace

TEST_F(FrameTargetTest, RichTextPaneWindowExportsRtfUnderItsTitleAndCopiesIt)
{
    std::unique_ptr<frmKey> w(ListWindow::create<frmKey>());
    // The toolbar has to be there even though the window has no list, and the clicks below pass
    // this pointer on.
    ASSERT_TRUE(w->tbrExportCopy);
    // placeOf gives -1 for a widget found in no box, so 0 or more means the pane was laid out.
    EXPECT_GE(placeOf(w->layout(), w->rtbKey).second, 0) << "the pane is placed in the window";

    platform::setNextFileDialogAnswers({platform::FileDialogAnswer{path("key.rtf"), 1}});
    w->toolbarButtonClick(w->tbrExportCopy, QStringLiteral("export"));
    QFile f(path("key.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    ASSERT_TRUE(platform::rtf::isRtf(written));
    QTextDocument back;
    ASSERT_TRUE(platform::rtf::readRtf(written, &back));
    // The file is read back and compared as text, so the written RTF may differ from kKey in its
    // control words.
    EXPECT_EQ(back.toPlainText(), QStringLiteral("Att = rushing attempts"));
    // The document takes the window's title.
    EXPECT_TRUE(platform::fileDialogRequests().last().fileName.startsWith(QStringLiteral("Key to Abbreviations")))
        << platform::fileDialogRequests().last().fileName.toStdString();

    QGuiApplication::clipboard()->clear();
    w->toolbarButtonClick(w->tbrExportCopy, QStringLiteral("copy"));
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->text().contains(QStringLiteral("Att = rushing attempts")));
}
