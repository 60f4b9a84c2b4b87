// The document builders of the preview window: one for each kind of source, each starting a new
// document with the same title block, page header and footer.
#include "output/frmPrint.h"

#include "core/Datafiles.h"
#include "core/globals.h"
#include "output/PrintJob.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Chart.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MousePointer.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

namespace vtx::output {

using platform::colorFromValue;

namespace {

// The web address the footer names; no datafile, no address.
QString programUrl()
{
    try {
        // Whatever the read throws is caught here, so a failed lookup costs the footer its address
        // and never stops the document from being built.
        return core::Read_Datafile_Registry(QStringLiteral("TOLVARURL"));
    } catch (...) {
        return {};
    }
}

// The wording follows the flag: true gives "Created using" for a file, false gives "Printed from"
// for paper. With no address the text simply ends after "at".
QString footerText(bool pdf)
{
    return (pdf ? QLatin1String("Created using") : QLatin1String("Printed from")) + QLatin1Char(' ') +
           core::g_ProgramTitle + QLatin1String(" (Datafile Date of ") + core::g_DatafileDate +
           QLatin1String(") - Available for FREE DOWNLOAD AND TRIAL at ") + programUrl();
}

// These flags count as set at -1, not at 1. PDF is left out: it takes its wording through
// startDocument and gets no closing paragraph in Do_ListView.
bool exportingDocument()
{
    return g_ExportDOC == -1 || g_ExportRTF == -1 || g_ExportHTML == -1;
}

// The number a text starts with, as "800Widen" gives 800; 0 when there is none.
int leadingNumber(const QString &text)
{
    // Only digits at the very start count, so "Fine" gives an empty string, which toInt turns into
    // 0. A number too large for an int gives 0 as well.
    int i = 0;
    while (i < text.size() && text[i].isDigit())
        ++i;
    return text.left(i).toInt();
}

// Ties the hourglass to a scope, so that every way out of a builder, the early return in
// Do_ListView included, puts the pointer back. The builders switch it on only when m_Ready is 1.
class BusyPointer {
public:
    explicit BusyPointer(bool on) : m_on(on)
    {
        if (m_on)
            platform::setMousePointer(platform::MousePointer::Hourglass);
    }
    ~BusyPointer()
    {
        // Sets the default pointer rather than the one that was showing before, so nested use
        // would end the hourglass at the inner scope.
        if (m_on)
            platform::setMousePointer(platform::MousePointer::Default);
    }

private:
    bool m_on;
};

} // namespace

// Must come first in every builder, since it replaces m_Document and with it all blocks added so
// far. The layout fields and print globals are read here once; a later change to them shows only
// after another build.
void frmPrint::startDocument(QPageLayout::Orientation orientation)
{
    // The orientation once chosen in Page Setup holds for every document but the grid, which needs landscape.
    if (m_PageSetupChosen && m_OrientationFixed != -1)
        orientation = m_Orientation;
    m_Document = PrintDocument();
    PrintDocument &d = m_Document;
    d.name = QString(g_PrintTitle).replace(QLatin1Char('\n'), QLatin1String(" - ")) + QLatin1String(" - ") +
             core::g_ProgramTitle;
    d.pageLayout = QPageLayout(pageSizeOfCode(m_PaperSize), orientation, m_MarginsInches, QPageLayout::Inch,
                               QMarginsF(0, 0, 0, 0));
    d.alignment = m_Alignment;
    d.penColor = colorFromValue(m_TitleFont.ForeColor);
    d.pageBorder = m_PageBorderMode;
    d.headerFooterColor = colorFromValue(m_TitleFont.ForeColor);
    d.headerFooterFont = printFont(QStringLiteral("Arial"), 7.5);
    // The first page carries no header text, as the title block stands there; later pages repeat
    // the title on one line, its line breaks turned into blanks. The page number likewise appears
    // only from the later footer on.
    d.headerFirst = QStringLiteral("||");
    d.headerLater =
        QString(m_TitleText).replace(QLatin1Char('\n'), QLatin1String("  ")) + QLatin1String("    (continued)||");
    const QString footer = footerText(g_ExportPDF == -1);
    d.footerFirst = footer + QLatin1String("||");
    d.footerLater = footer + QLatin1String("||Page %d");
    // The printer gets the same paper and orientation but zero margins; the margins in inches stay
    // with the document's own layout.
    m_Printer.setPageLayout(QPageLayout(d.pageLayout.pageSize(), orientation, QMarginsF(0, 0, 0, 0)));
}

void frmPrint::addTitleBlock()
{
    m_Document.blocks.emplace_back(
        PrintParagraph{m_TitleText, printFont(m_TitleFont), colorFromValue(m_TitleFont.ForeColor)});
    // A blank 12 point paragraph in white, there only to keep a gap between the title and what
    // follows.
    m_Document.blocks.emplace_back(
        PrintParagraph{QStringLiteral(" "), printFont(QStringLiteral("Arial"), 12), Qt::white});
}

void frmPrint::endDocument()
{
    // While m_Ready is not 1 the document is built without touching the preview, so a caller in
    // that state has to refresh it itself.
    if (vspMain && m_Ready == 1)
        vspMain->updatePreview();
}

void frmPrint::Do_ListView(int landscape)
{
    const BusyPointer busy(m_Ready == 1);
    startDocument(landscape == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    addTitleBlock();
    platform::ListView *list = m_SourceListView;
    // m_SourceListView is a QPointer and turns null when the list is destroyed; the document then
    // holds the title block alone.
    if (!list) {
        endDocument();
        return;
    }
    list->flush();

    PrintTable t;
    platform::ColumnHeaders headers = list->columnHeaders();
    const int n = headers.count();
    const QString firstText = n > 0 ? headers.item(1).text() : QString();
    // A first column with an empty or single-blank heading is left out of the print. This one flag
    // must steer the columns, the cells and the colour keys alike, or they would shift against
    // each other.
    const bool firstPrinted = n > 0 && !firstText.isEmpty() && firstText != QLatin1String(" ");
    const int firstColumn = firstPrinted ? 1 : 2;
    for (int c = firstColumn; c <= n; ++c) {
        const platform::ColumnHeader h = headers.item(c);
        const QString key = h.key();
        const bool fixedWidth = key.contains(QLatin1String("Widen")) || key.contains(QLatin1String("Fine"));
        PrintColumn column;
        // A key such as "800Widen" sets the width to 800 whatever the list shows; other columns
        // keep their width on screen.
        column.widthTwips = fixedWidth ? leadingNumber(key) : h.width();
        if (column.widthTwips >= 1 && column.widthTwips <= 9) {
            // A column all but hidden on screen prints at the width its tag names, or as wide as its texts.
            const int tagged = leadingNumber(h.tag());
            // With a width of 5, a tag of "1200" gives 1200 and a tag without a leading number
            // gives -1. A width of 0 is outside the range and passes through unchanged.
            column.widthTwips = tagged > 0 ? tagged : -1;
        }
        switch (h.alignment()) {
        case platform::ColumnAlignment::Right:
            column.alignment = Qt::AlignRight;
            break;
        case platform::ColumnAlignment::Center:
            column.alignment = Qt::AlignHCenter;
            break;
        default:
            column.alignment = Qt::AlignLeft;
        }
        t.columns << column;
        // A key that holds no width marker is itself the printed heading. Otherwise the text on
        // screen is used, without its asterisks.
        t.header << (!key.isEmpty() && !fixedWidth ? key : h.text().trimmed().remove(QLatin1Char('*')));
    }

    const QColor windowText = platform::systemColor(platform::syscolor::WindowText);
    // Only colours that differ from the normal window text are recorded, so ordinary cells get no
    // entry of their own.
    const auto coloured = [&](const QColor &c) { return c.isValid() && c.rgb() != windowText.rgb(); };
    const platform::ListItems items = list->listItems();
    const int count = items.count();
    t.rows.reserve(count);
    const int cellCount = int(t.columns.size());
    int row = 0;
    for (const platform::ListItem &item : items) {
        ++row;
        QStringList cells;
        cells.reserve(cellCount);
        platform::ListSubItems subs = item.listSubItems();
        if (firstPrinted) {
            QString text = item.text();
            // A cell without text prints its tooltip instead; the sub-items below follow the same
            // rule.
            if (text.isEmpty())
                text = item.toolTipText();
            cells << text;
            if (coloured(item.foreColor()))
                t.cellColors.insert(PrintTable::cellKey(row, 1), item.foreColor());
        }
        // Sub-item k belongs to header k + 1. Sub-item 3 is thus printed in column 4, or in column
        // 3 when the first column is left out. A missing sub-item still adds an empty cell, which
        // keeps the row aligned with the headings.
        for (int k = 1; k <= n - 1; ++k) {
            const platform::ListSubItem sub = subs.item(k);
            QString text = sub.isNull() ? QString() : sub.text();
            if (text.isEmpty() && !sub.isNull())
                text = sub.toolTipText();
            cells << text;
            if (!sub.isNull() && coloured(sub.foreColor()))
                t.cellColors.insert(PrintTable::cellKey(row, firstPrinted ? k + 1 : k), sub.foreColor());
        }
        if (item.bold())
            t.boldRows.insert(row);
        t.rows << cells;
    }

    t.border = m_TableBorderMode;
    t.bodyFont = printFont(m_BodyFont);
    t.headerFont = printFont(m_HeaderFont);
    t.bodyColor = colorFromValue(m_BodyFont.ForeColor);
    t.headerColor = colorFromValue(m_HeaderFont.ForeColor);
    t.headerShade = colorFromValue(m_HeaderFont.BackColor);
    t.bodyShade = colorFromValue(m_BodyFont.BackColor);
    m_Document.blocks.emplace_back(std::move(t));

    // These exports get the footer line as ordinary text after the table, at four fifths of the
    // body size: 8 points for a body of 10.
    if (exportingDocument()) {
        const QColor colour = colorFromValue(m_BodyFont.ForeColor);
        const QFont small = printFont(m_BodyFont.Name, m_BodyFont.Size * 0.8);
        m_Document.blocks.emplace_back(PrintParagraph{QStringLiteral(" "), small, colour});
        m_Document.blocks.emplace_back(PrintParagraph{footerText(true), small, colour});
    }
    endDocument();
}

void frmPrint::Do_RTF()
{
    const BusyPointer busy(m_Ready == 1);
    startDocument(QPageLayout::Portrait);
    addTitleBlock();
    // The clone has no parent, so the shared pointer is its sole owner, and later edits or the end
    // of the source editor leave the printed text alone.
    if (m_SourceRichText)
        m_Document.blocks.emplace_back(
            PrintRichText{std::shared_ptr<QTextDocument>(m_SourceRichText->document()->clone())});
    endDocument();
}

void frmPrint::Do_Picture()
{
    const BusyPointer busy(m_Ready == 1);
    startDocument(m_Orientation);
    addTitleBlock();
    if (g_PrintObject) {
        PrintPicture picture;
        const auto *label = qobject_cast<QLabel *>(g_PrintObject);
        // The order of choice is a chart's own drawing, then the pixmap of a label, and for any
        // other widget, or a label without a pixmap, a grab of what it shows.
        const QPixmap pixmap = label ? label->pixmap() : QPixmap();
        if (const auto *chart = qobject_cast<platform::Chart *>(g_PrintObject))
            picture.image = chart->picture(); // drawn even when the chart was never shown
        else
            picture.image = !pixmap.isNull() ? pixmap.toImage() : g_PrintObject->grab().toImage();
        picture.leftInches = g_PrintPictureLeft;
        picture.topInches = g_PrintPictureTop;
        m_Document.blocks.emplace_back(std::move(picture));
    }
    endDocument();
}

void frmPrint::Do_FlexGrid()
{
    const BusyPointer busy(m_Ready == 1);
    // Has to be set before startDocument, which would otherwise let an orientation chosen in Page
    // Setup override landscape.
    m_OrientationFixed = -1;
    if (cmdButton[1])
        cmdButton[1]->hide();
    startDocument(QPageLayout::Landscape);
    addTitleBlock();
    auto *grid = qobject_cast<platform::GridView *>(g_PrintObject);
    if (grid) {
        // One column is not counted, so a grid of 14 columns gives 13 and prints at 0.95. Up to 12
        // the scale is left at its default; from 16 on the fit is left to the page.
        const int c = grid->cols() - 1;
        PrintPicture picture;
        picture.topInches = 1.75;
        if (c <= 12) {
            picture.leftInches = 0.68;
        } else if (c <= 15) {
            picture.leftInches = 0.5;
            picture.scale = c == 13 ? 0.95 : c == 14 ? 0.89 : 0.83;
        } else {
            picture.leftInches = -1; // centred, and made to fit the page
        }
        // The whole grid, whatever part of it its window shows, drawn row by row as text and lines at the
        // paper's resolution; a grid taller than its page goes on over the next, under its fixed rows again.
        const QHeaderView *heights = grid->verticalHeader();
        for (int r = 0; r < grid->rows(); ++r) {
            // Hidden and zero-height rows make no band, so the number of bands can be smaller than
            // the number of rows.
            if (grid->isRowHidden(r) || heights->sectionSize(r) <= 0)
                continue;
            picture.bands.push_back({heights->sectionPosition(r), heights->sectionSize(r),
                                     std::make_shared<const QPicture>(grid->rowsPicture(r, r))});
            // Counts bands, not rows: with two fixed rows of which one is hidden, the result is 1.
            if (r < grid->fixedRows())
                picture.headingBands = int(picture.bands.size());
        }
        // The same as pixels, for the kinds of file that take a picture.
        const int dpiX = picture.bands.empty() ? 96 : picture.bands.front().drawing->logicalDpiX();
        const int dpiY = picture.bands.empty() ? 96 : picture.bands.front().drawing->logicalDpiY();
        QImage image(grid->horizontalHeader()->length(), heights->length(), QImage::Format_RGB32);
        // At 96 dots per inch this comes to 3780 dots per metre.
        image.setDotsPerMeterX(qRound(dpiX / 0.0254)); // a pixel of the image a pixel of the drawing
        image.setDotsPerMeterY(qRound(dpiY / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        // Every band is played at the origin with no offset for its row, which relies on
        // rowsPicture drawing a row at its place in the grid.
        for (const PictureBand &band : picture.bands)
            painter.drawPicture(QPointF(0, 0), *band.drawing);
        // The painter must let go of the image before it is moved into the picture.
        painter.end();
        picture.image = std::move(image);
        m_Document.blocks.emplace_back(std::move(picture));
    }
    endDocument();
}

} // namespace vtx::output
