#pragma once
// The document of a print job: a title block, a table, rich text or a picture, with page header and
// footer, borders and page setup. It is laid out into pages for one paint device at a time and painted
// page by page onto a printer, a PDF writer, the preview or an image; the same model is written as a web
// page or rich text. Table rows and cells are kept as data, so any text fits in a cell.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <variant>
#include <vector>

class QPagedPaintDevice;
class QPicture;
class QPainter;
class QPaintDevice;
class QTextDocument;

namespace vtx::output {

// Fonts and colours of the title, the table header and the table body, as the Printing settings keep
// them; colours are 0x00BBGGRR.
struct PrintFontSpec {
    QString Name;
    int Size = 8;
    qint32 ForeColor = 0;
    qint32 BackColor = 0xFFFFFF;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
};

QFont printFont(const PrintFontSpec &spec);
QFont printFont(const QString &name, double points, bool bold = false, bool italic = false, bool underline = false,
                bool strikethrough = false);

// Table borders, numbered as the preview's list shows them.
enum TableBorderStyle {
    TableBorderNone,
    TableBorderBottom,
    TableBorderTop,
    TableBorderTopBottom,
    TableBorderBox,
    TableBorderColumns,
    TableBorderNoSides,
    TableBorderAll,
    TableBorderBoxRows,
    TableBorderBoxColumns,
    TableBorderBelowHeader,
    TableBorderStyleCount
};
enum PageBorderStyle {
    PageBorderNone,
    PageBorderBottom,
    PageBorderTop,
    PageBorderTopBottom,
    PageBorderBox,
    PageBorderStyleCount
};

// The lines a table border style draws.
struct TableLines {
    bool outerTop = false, outerBottom = false, outerSides = false;
    bool belowHeader = false, betweenRows = false, betweenColumns = false;
};
TableLines tableLines(int style);

struct PrintParagraph {
    QString text; // line feeds start new lines
    QFont font;
    QColor color;
};

struct PrintColumn {
    Qt::Alignment alignment = Qt::AlignLeft;
    int widthTwips = 1440; // 0 hides the column; below 0 fits the column to its texts
};

struct PrintTable {
    QVector<PrintColumn> columns;
    QStringList header;
    QVector<QStringList> rows; // body rows in list order
    QFont headerFont, bodyFont;
    QColor headerColor, bodyColor;
    QColor headerShade, bodyShade;
    QSet<int> boldRows;                // body rows from 1
    QHash<quint64, QColor> cellColors; // cellKey(row from 1, column from 1)
    int border = TableBorderAll;

    static quint64 cellKey(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }
    QColor cellColor(int row, int column) const { return cellColors.value(cellKey(row, column), bodyColor); }
};

struct PrintRichText {
    std::shared_ptr<QTextDocument> document;
};

// A band of a picture drawn as lines and text, at its place in the picture.
struct PictureBand {
    int top = 0, height = 0; // in the picture's pixels
    std::shared_ptr<const QPicture> drawing;
};

struct PrintPicture {
    QImage image;
    double leftInches = 1, topInches = 1; // from the paper's corner; below 0 centres it across the page
    double scale = 1;                     // 1 is the picture's size at 96 dots an inch
    // Where there are bands, the pages show them in place of the image: lines and text at the paper's
    // resolution, the image's pixels taken at the bands' own resolution (the screen's). A page may end between
    // two bands, so a picture taller than the room left goes on over as many pages as it needs, each continued
    // part under the first `headingBands` bands again (a grid's rows and its fixed rows). Without bands the
    // image is made smaller to fit the page. The web page and the rich text take the image.
    std::vector<PictureBand> bands;
    int headingBands = 0;
};

using PrintBlock = std::variant<PrintParagraph, PrintTable, PrintRichText, PrintPicture>;

class PrintDocument {
public:
    PrintDocument();
    ~PrintDocument();
    PrintDocument(PrintDocument &&) noexcept;
    PrintDocument &operator=(PrintDocument &&) noexcept;

    // Paper, orientation and margins (the margins are the document's own; it is painted on the full page).
    QPageLayout pageLayout;
    int alignment = 1;           // 0 left, 1 centre, 2 right: the title and the table
    QColor penColor = Qt::black; // lines and borders
    int pageBorder = PageBorderBottom;
    bool showMargins = false; // margin lines, in the preview only

    // Page header and footer: "left|centre|right", "%d" the page number; the first page and the others.
    QString headerFirst, headerLater, footerFirst, footerLater;
    QFont headerFooterFont;
    QColor headerFooterColor = Qt::black;

    QString name; // the job's name

    std::vector<PrintBlock> blocks;

    // Lays out the document for the device (again when the device's resolution or the page changed) and
    // gives the number of pages.
    int pageCount(QPaintDevice *device);
    // Paints page `page` (from 1) with the painter's origin at the paper's top-left corner, in the
    // device's own units.
    void paintPage(QPainter &painter, QPaintDevice *device, int page);
    // Every page in turn onto a paged device the painter is open on (a printer or a PDF writer); false
    // when the device refuses a page.
    bool paintAll(QPainter &painter, QPagedPaintDevice *device, int fromPage = 1, int toPage = 0);
    // A page as an image at the given resolution.
    QImage pageImage(int page, int dotsPerInch);

    // The whole document as a web page and as rich text (the Word document is the same rich text).
    QByteArray toHtml() const;
    QByteArray toRtf() const;

    // Forgets the layout, so that the next paint lays the document out again.
    void invalidate();

private:
    struct Layout;
    std::unique_ptr<Layout> m_layout;
    void layOut(QPaintDevice *device);
};

} // namespace vtx::output
