// The individual Stat Monster over the sample season: the columns each category describes, formats by
// the declared field types, sorting by a column both ways and across categories, the past seasons'
// hidden columns, and a category whose leaders query the program does not know.

#include "schedules/frmStatMonsterIndividual.h"
#include "frames/RichTextPane.h"

#include "StatsWindowFixture.h"
#include "output/Export.h"
#include "platform/ui/Twips.h"
#include "schedules/StatFormats.h"
#include "support/ListReading.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <memory>

using namespace vtx::core;
using vtx::frames::ListWindow;
using vtx::schedules::cellValue;
using vtx::schedules::frmStatMonsterIndividual;

namespace {

class IndividualMonsterTest : public vtx::test::StatsWindowTest {
protected:
    std::unique_ptr<frmStatMonsterIndividual> open(int historic)
    {
        g_StatMonsterHistoric = historic;
        std::unique_ptr<frmStatMonsterIndividual> w(ListWindow::create<frmStatMonsterIndividual>());
        w->show();
        return w;
    }
    static QStringList captions(frmStatMonsterIndividual *w)
    {
        QStringList out;
        for (int i = 1; i <= w->lsvMain->columnHeaders().count(); ++i)
            out << w->lsvMain->columnHeaders().item(i).text();
        return out;
    }
    static int width(frmStatMonsterIndividual *w, int column)
    {
        return w->lsvMain->columnHeaders().item(column).width();
    }
};

TEST_F(IndividualMonsterTest, TheFirstCategoryShowsItsOwnColumnsMinimumAndFormats)
{
    auto w = open(0);
    ASSERT_EQ(w->cboCategory->count(), 6);
    EXPECT_EQ(w->cboCategory->currentText(), "Rushing");
    EXPECT_EQ(captions(w.get()),
              (QStringList{"", "Rank*", "Player", "School", "Pos", "Cl", "G", "Att", "Yards", "Avg", "TD", "Yds/G"}));
    EXPECT_EQ(w->lblFootnote->text(), "* Minimum 75% of games played");
    EXPECT_EQ(w->windowTitle(),
              "Individual Stat Monster (as of November 11, 2007) - Rushing, Sorted By Rank* (Ascending)");
    EXPECT_EQ(w->title(), "Rushing Leaders - Sorted By Rank (Ascending)");
    ASSERT_GT(w->lsvMain->listItems().count(), 10);
    const auto first = w->lsvMain->listItems().item(1);
    EXPECT_EQ(first.subItem(1), "1");
    const QString avg = first.subItem(9), perGame = first.subItem(11);
    EXPECT_EQ(avg.section('.', 1).size(), 2) << avg.toStdString();         // yards per carry, currency: "0.00"
    EXPECT_EQ(perGame.section('.', 1).size(), 1) << perGame.toStdString(); // YDSPG: "0.0"
    for (const QString &cl : column(w->lsvMain, 5))
        EXPECT_TRUE(cl == "Fr" || cl == "So" || cl == "Jr" || cl == "Sr") << cl.toStdString();
    EXPECT_GT(width(w.get(), 5), 0);

    w->cboCategory->setCurrentIndex(1); // passing: no minimum marker in the title, no position column
    EXPECT_EQ(w->statisticColumns(), 7);
    EXPECT_EQ(width(w.get(), 5), 0);
    EXPECT_GT(width(w.get(), 6), 0);
    w->chkKey->click(); // the key under a shorter list
    EXPECT_TRUE(w->rtfKey->isVisible());
    QEvent enter(QEvent::Enter); // the switch's tip, read as the pointer comes over it
    QApplication::sendEvent(w->chkKey, &enter);
    EXPECT_EQ(w->chkKey->toolTip(), "Uncheck to Hide Key");
    EXPECT_TRUE(w->rtfKey->rtbText->toPlainText().contains("Yds/G"));
    EXPECT_LT(w->lsvMain->height(), vtx::platform::twipsToPixelsY(7670));
    w->cboCategory->setCurrentIndex(2);
    EXPECT_EQ(w->lblFootnote->text(), "");
    EXPECT_EQ(captions(w.get())[1], "Rank");
}

TEST_F(IndividualMonsterTest, SortingByAStatisticGoesBothWaysAndANewCategoryStartsAtRank)
{
    auto w = open(0);
    clickHeader(w->lsvMain, 9); // Yards, highest first
    auto yards = column(w->lsvMain, 8);
    EXPECT_TRUE(ordered(yards, [](const QString &a, const QString &b) {
        return cellValue(QString(a).remove(',')) > cellValue(QString(b).remove(','));
    }));
    clickHeader(w->lsvMain, 9);
    yards = column(w->lsvMain, 8);
    EXPECT_TRUE(ordered(yards, [](const QString &a, const QString &b) {
        return cellValue(QString(a).remove(',')) < cellValue(QString(b).remove(','));
    }));
    EXPECT_TRUE(w->windowTitle().endsWith("Sorted By Yards (Ascending)"));
    w->cboCategory->setCurrentIndex(2);
    EXPECT_EQ(w->sortIndex(w->lsvMain), 1);
    EXPECT_EQ(w->lsvMain->listItems().item(1).subItem(1), "1");

    clickHeader(w->lsvMain, 3); // Player survives a new category, ascending again
    clickHeader(w->lsvMain, 3);
    w->cboCategory->setCurrentIndex(3);
    EXPECT_EQ(w->sortIndex(w->lsvMain), 2);
    EXPECT_EQ(w->lsvMain->columnHeaders().item(3).tag(), "ASC|ASC");
    EXPECT_TRUE(w->windowTitle().endsWith("Sorted By Player (Ascending)"));
}

TEST_F(IndividualMonsterTest, PastSeasonsBefore2000HideThePersonalColumnsAndMarkedStatistics)
{
    auto w = open(1);
    EXPECT_EQ(w->txtYear->text(), "2006");
    EXPECT_TRUE(w->windowTitle().startsWith("2006 Final Individual Stat Monster - Rushing"));
    EXPECT_GT(width(w.get(), 5), 0);
    EXPECT_GT(width(w.get(), 10), 0); // "Avg", stored as 600.0
    // The statistics are read one field further right: the attempts column holds whole numbers.
    EXPECT_FALSE(w->lsvMain->listItems().item(1).subItem(7).contains('.'));
    EXPECT_TRUE(w->lsvMain->listItems().item(1).subItem(11).contains('.'));
    w->txtYear->setText("1999");
    for (int c : {5, 6, 7, 10})
        EXPECT_EQ(width(w.get(), c), 0) << c;
    EXPECT_GT(width(w.get(), 8), 0);
    w->txtYear->setText("1995");
    EXPECT_TRUE(column(w->lsvMain, 3).contains("Pacific"));
    EXPECT_EQ(w->lblStatement->text(), "All statistics for seasons prior to 2002 are for the regular season only.");
}

TEST_F(IndividualMonsterTest, TheSuppressKeyHidesThePersonalColumnsInEverySeason)
{
    g_WeeklyDatafile.execute("UPDATE \"Tolvar Registry\" SET \"Value\" = '1' WHERE \"Key\" = ?",
                             {QStringLiteral("STATMONSTERINDIVIDUALSUPRESSPOSCLGM")});
    auto w = open(0);
    for (int c : {5, 6, 7})
        EXPECT_EQ(width(w.get(), c), 0) << c;
}

TEST_F(IndividualMonsterTest, ALeadersQueryNameTheProgramDoesNotKnowShowsAnEmptyList)
{
    // Names a datafile may hold: an unknown query, a table, SQL text. None of them is run.
    for (const char *name : {"NO_SUCH_QUERY", "Team Lookup", "SELECT * FROM \"Team Lookup\""}) {
        g_WeeklyDatafile.execute("UPDATE \"Individual Statistics Categories\" SET \"Query Name\" = ? WHERE \"ID\" = 3",
                                 {QString(name)});
        auto w = open(0);
        EXPECT_GT(w->lsvMain->listItems().count(), 0);
        w->cboCategory->setCurrentIndex(2);
        EXPECT_EQ(w->lsvMain->listItems().count(), 0) << name;
        EXPECT_EQ(w->statisticColumns(), 4);
        w->cboCategory->setCurrentIndex(3);
        EXPECT_GT(w->lsvMain->listItems().count(), 0);
    }
}

} // namespace

namespace {
// Passing efficiency ranks its passers by rating points: the list shows them, highest first, this season
// and a past one, and the exported file carries them.
TEST_F(IndividualMonsterTest, PassingEfficiencyShowsAndExportsTheRatingItIsRankedBy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const int historic : {0, 1}) {
        auto w = open(historic);
        w->cboCategory->setCurrentIndex(1);
        ASSERT_EQ(w->cboCategory->currentText(), "Passing Efficiency");
        const QStringList heads = captions(w.get());
        ASSERT_EQ(heads.last(), "Rating") << heads.join(',').toStdString();
        const int rating = int(heads.size()) - 1; // the cell index of the last column
        EXPECT_GT(width(w.get(), rating + 1), 0);
        const QStringList ratings = column(w->lsvMain, rating);
        ASSERT_GT(ratings.size(), 10);
        for (const QString &r : ratings)
            EXPECT_EQ(r.section('.', 1).size(), 1) << r.toStdString(); // rating points: "0.0"
        EXPECT_TRUE(ordered(ratings, [](const QString &a, const QString &b) { return cellValue(a) > cellValue(b); }))
            << ratings.join(' ').toStdString();

        const QString file = dir.filePath(QStringLiteral("passing%1.csv").arg(historic));
        ASSERT_TRUE(vtx::output::Export_ListView_Text(w->lsvMain, file, QLatin1Char(','), 0));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        ASSERT_GT(lines.size(), 2);
        // The rating closes the header line and the first passer's line.
        EXPECT_TRUE(QString(lines[0]).remove(QLatin1Char('"')).endsWith(QLatin1String(",Rating")))
            << lines[0].toStdString();
        EXPECT_TRUE(QString(lines[1]).remove(QLatin1Char('"')).endsWith(QLatin1Char(',') + ratings.first()))
            << lines[1].toStdString();
    }
}

TEST_F(IndividualMonsterTest, CopiedListCarriesTheHeadersAsShown)
{
    auto w = open(0);
    w->toolbarButtonClick(w->tbrExportCopy, QStringLiteral("copy"));
    const QString first = vtx::test::copiedHeaderLine(QGuiApplication::clipboard()->text());
    EXPECT_EQ(first.split(QLatin1Char('\t')),
              (QStringList{"Rank", "Player", "School", "Pos", "Cl", "G", "Att", "Yards", "Avg", "TD", "Yds/G"}))
        << first.toStdString();
}
} // namespace
