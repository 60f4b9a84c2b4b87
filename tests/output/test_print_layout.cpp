// Where the printed page and the preview put things: the page footer within a narrow page's margins,
// two pages side by side in the preview, and the print button's tool tip with and without a printer.
#include "core/Settings.h"
#include "core/globals.h"
#include "output/PrintDocument.h"
#include "output/PrintJob.h"
#include "output/frmPrint.h"
#include "platform/os/Process.h"
#include "platform/registry/Registry.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/PdfReading.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vtx::output;

namespace {

// A4 upright with side margins of 1.00 and 0.70 inches: the footer's long left part and the page number
// at its right both stay on the page, one beside the other.
TEST(PrintPageFooter, FitsANarrowPageBesideThePageNumber)
{
    if (vtx::platform::os::findProgram(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    PrintDocument doc;
    doc.pageLayout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(1.0, 0.5, 0.7, 0.75),
                                 QPageLayout::Inch);
    doc.headerFooterFont = printFont(QStringLiteral("Arial"), 7.5);
    const QString footer = QStringLiteral("Printed from Varsitex Football 2008 (Datafile Date of November 10, 2007) - "
                                          "Available for FREE DOWNLOAD AND TRIAL at www.varsitex.example");
    doc.footerFirst = footer + QLatin1String("||");
    doc.footerLater = footer + QLatin1String("||Page %d");
    for (int i = 0; i < 200; ++i)
        doc.blocks.emplace_back(PrintParagraph{QStringLiteral("Line %1").arg(i), printFont(QStringLiteral("Arial"), 10),
                                               Qt::black});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("footer.pdf"));
    {
        QPdfWriter writer(pdf);
        // The document paints from the paper's corner: the writer's page has no margins of its own.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(600);
        QPainter painter(&writer);
        doc.paintAll(painter, &writer, 1, 2);
    }
    const QList<vtx::test::PdfWord> words = vtx::test::pdfWords(pdf, 2);
    const double pageWidth = QPageSize(QPageSize::A4).size(QPageSize::Point).width();
    QList<vtx::test::PdfWord> footerWords;
    double footerTop = 0;
    for (const auto &w : words)
        if (w.text == QLatin1String("Printed"))
            footerTop = w.box.top();
    ASSERT_GT(footerTop, 0) << "the footer prints";
    for (const auto &w : words)
        if (std::abs(w.box.top() - footerTop) < 3)
            footerWords << w;
    QStringList texts;
    for (const auto &w : std::as_const(footerWords)) {
        texts << w.text;
        EXPECT_GE(w.box.left(), 72 * 1.0 - 0.5) << w.text.toStdString() << " left of the margin";
        EXPECT_LE(w.box.right(), pageWidth - 72 * 0.7 + 0.5) << w.text.toStdString() << " past the right margin";
    }
    EXPECT_TRUE(texts.contains(QLatin1String("www.varsitex.example"))) << texts.join(' ').toStdString();
    EXPECT_TRUE(texts.contains(QLatin1String("Page")));
    EXPECT_EQ(vtx::test::overlappingWords(footerWords).join(QLatin1String(", ")).toStdString(), "");
}

class PreviewLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vtx::platform::Registry::setStoreFolder(m_settings.path());
        vtx::platform::MessageBox::setUnattended(true);
        vtx::core::g_ProgramTitle = QStringLiteral("Varsitex Football 2008");
        vtx::core::g_DatafileDate = QStringLiteral("November 10, 2007");
        vtx::core::Reset_Print_Settings();
        vtx::platform::closeModalsAtOnce();
        auto headers = m_list.columnHeaders();
        headers.add(QString(), QStringLiteral("Team"), 2000);
        for (int r = 1; r <= 250; ++r)
            m_list.listItems().add(QString(), QStringLiteral("Team%1").arg(r));
    }
    void TearDown() override
    {
        vtx::platform::closeModalsAtOnce();
        vtx::platform::Registry::setStoreFolder(QString());
    }
    QTemporaryDir m_settings;
    vtx::platform::ListView m_list;
};

// The page items of the preview in page order, as the viewport shows them.
QList<QRect> shownPages(QPrintPreviewWidget *preview)
{
    QList<QRect> out;
    auto *view = preview->findChild<QGraphicsView *>();
    if (!view || !view->scene())
        return out;
    for (QGraphicsItem *item : view->scene()->items(Qt::AscendingOrder))
        out << view->mapFromScene(item->sceneBoundingRect()).boundingRect();
    return out;
}

// "Two Pages" shows a page and the next one side by side, the odd page on the left, both whole in view.
TEST_F(PreviewLayoutTest, TwoPagesStandSideBySide)
{
    QList<QRect> first, later;
    QRect viewport;
    int pages = 0;
    vtx::platform::setModalHandler([&](QDialog *d) {
        auto *window = qobject_cast<frmPrint *>(d);
        if (!window)
            return int(QDialog::Rejected);
        window->resize(900, 700);
        QApplication::processEvents();
        pages = window->vspMain->pageCount();
        window->cboZoom->setCurrentIndex(10); // Two Pages
        QApplication::processEvents();
        viewport = window->vspMain->findChild<QGraphicsView *>()->viewport()->rect();
        first = shownPages(window->vspMain);
        window->setCurrentPage(3);
        QApplication::processEvents();
        later = shownPages(window->vspMain);
        return int(QDialog::Rejected);
    });
    Print_Object(&m_list, QStringLiteral("Teams"), -1);
    ASSERT_GE(pages, 4);
    for (const auto &[shown, page] : {std::pair{&first, 1}, std::pair{&later, 3}}) {
        SCOPED_TRACE(page);
        ASSERT_GE(shown->size(), page + 1);
        const QRect left = shown->at(page - 1), right = shown->at(page);
        EXPECT_NEAR(left.top(), right.top(), 1) << "on one row";
        EXPECT_LT(left.right(), right.left() + 2) << "page " << page << " on the left";
        EXPECT_TRUE(viewport.adjusted(-1, -1, 1, 1).contains(left)) << "whole in view";
        EXPECT_TRUE(viewport.adjusted(-1, -1, 1, 1).contains(right)) << "whole in view";
    }
}

// A grid taller than its page goes on over as many pages as it needs, as many in the preview as in the PDF:
// each row whole on one page and none twice, in their order, and every page under the grid's fixed row.
TEST_F(PreviewLayoutTest, AGridTallerThanItsPageGoesOnOverPagesUnderItsFixedRow)
{
    if (vtx::platform::os::findProgram(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    vtx::platform::GridView grid;
    grid.setCols(4);
    grid.setRows(61);
    grid.setTextMatrix(0, 0, QStringLiteral("Heading"));
    for (int r = 0; r < grid.rows(); ++r) {
        grid.setRowHeight(r, 400);
        for (int c = 1; r > 0 && c < grid.cols(); ++c)
            grid.setTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
        if (r > 0)
            grid.setTextMatrix(r, 0, QStringLiteral("Row%1").arg(r));
    }
    int previewPages = 0;
    vtx::platform::setModalHandler([&](QDialog *d) {
        if (auto *window = qobject_cast<frmPrint *>(d))
            previewPages = window->vspMain->pageCount();
        return int(QDialog::Rejected);
    });
    Print_Object(&grid, QStringLiteral("Weeks"), -1);
    const QTemporaryDir files;
    g_ExportHTML = g_ExportRTF = g_ExportDOC = 0;
    g_ExportPDF = -1;
    g_ExportPDFFile = files.filePath(QStringLiteral("weeks.pdf"));
    Print_Object(&grid, QStringLiteral("Weeks"), 0);
    ASSERT_TRUE(Print_Succeeded());

    QStringList rows;
    int pages = 0;
    for (int page = 1;; ++page) {
        const QList<vtx::test::PdfWord> words = vtx::test::pdfWords(g_ExportPDFFile, page);
        if (words.isEmpty())
            break;
        pages = page;
        QSet<QString> onPage;
        for (const auto &w : words)
            onPage.insert(w.text);
        EXPECT_TRUE(onPage.contains(QStringLiteral("Heading"))) << "page " << page;
        for (const auto &w : words)
            if (w.text.startsWith(QLatin1String("Row"))) {
                rows << w.text;
                const QString last = QStringLiteral("r%1c3").arg(w.text.mid(3));
                EXPECT_TRUE(onPage.contains(last)) << qPrintable(w.text) << " and " << qPrintable(last) << " apart";
            }
    }
    QStringList wanted;
    for (int r = 1; r < grid.rows(); ++r)
        wanted << QStringLiteral("Row%1").arg(r);
    EXPECT_EQ(rows, wanted);
    EXPECT_GE(pages, 3);
    EXPECT_EQ(previewPages, pages);
}

// With no printer the button names none: no empty brackets.
TEST_F(PreviewLayoutTest, PrintToolTipNamesThePrinterOrNothing)
{
    EXPECT_EQ(printToolTip(QStringLiteral("Print Document"), QString()), "Print Document");
    EXPECT_EQ(printToolTip(QStringLiteral("Print"), QStringLiteral("Office")), "Print  (Office)");
    QString tip;
    vtx::platform::setModalHandler([&](QDialog *d) {
        if (auto *window = qobject_cast<frmPrint *>(d))
            tip = window->tbrPrint->buttons().item(QStringLiteral("print")).toolTipText();
        return int(QDialog::Rejected);
    });
    Print_Object(&m_list, QStringLiteral("Teams"), -1);
    EXPECT_FALSE(tip.contains(QLatin1String("()"))) << tip.toStdString();
    EXPECT_TRUE(tip.startsWith(QLatin1String("Print Document"))) << tip.toStdString();
}

} // namespace
