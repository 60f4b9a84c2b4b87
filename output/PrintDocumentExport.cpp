// The print document written as a web page and as rich text.
#include "output/PrintDocument.h"

#include "platform/rtf/Rtf.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

namespace vtx::output {

namespace {

// An invalid colour becomes "inherit", so the element takes its parent's colour; a valid one is
// written as #rrggbb, without its alpha.
QString cssColor(const QColor &c)
{
    return c.isValid() ? c.name(QColor::HexRgb) : QStringLiteral("inherit");
}

// Each declaration ends in a semicolon, so callers append "color:..." or further styles straight
// after the result. The font needs a size in points, as pointSizeF() gives -1 for one set in
// pixels.
QString cssFont(const QFont &f)
{
    QString css = QStringLiteral("font-family:'%1';font-size:%2pt;").arg(f.family()).arg(f.pointSizeF());
    // Normal weight is written out too, because browsers show th cells bold by default and a plain
    // header font would otherwise come out bold.
    css += f.bold() ? QLatin1String("font-weight:bold;") : QLatin1String("font-weight:normal;");
    if (f.italic())
        css += QLatin1String("font-style:italic;");
    // Both decorations go into one declaration, as a second text-decoration would replace the
    // first: a font with both gives "text-decoration:underline line-through;".
    if (f.underline() || f.strikeOut())
        css += QStringLiteral("text-decoration:%1%2;")
                   .arg(f.underline() ? QLatin1String("underline ") : QLatin1String(""),
                        f.strikeOut() ? QLatin1String("line-through") : QLatin1String(""));
    return css;
}

// Any value other than 1 or 2 counts as left. toHtml puts the word into the DIV as it is and
// lowers its case for the text-align styles.
const char *alignWord(int alignment)
{
    return alignment == 1 ? "CENTER" : alignment == 2 ? "RIGHT" : "LEFT";
}

QString htmlCell(const QString &text)
{
    // A blank cell keeps its height in every browser.
    if (text.isEmpty() || text == QLatin1String(" "))
        return QStringLiteral("&nbsp;");
    // Escaping comes first; done after the replacement, it would turn the inserted <br> tags into
    // visible text.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

// Which edges of cell (row, column) carry a line; row 0 is the header, rows 1..rows the body.
struct Edges {
    bool top, bottom, left, right;
};
// A line between two cells belongs to the lower or the right-hand one, as its top or left edge, so
// it is set once. Bottom and right are set only at the table's outer edge. With only belowHeader
// on and three body rows, row 1 gets a top line and no other cell gets any.
Edges cellEdges(const TableLines &l, int row, int rows, int column, int columns)
{
    Edges e{};
    // The line under the header is the top of row 1, and either flag draws it; from row 2 on only
    // betweenRows counts.
    e.top = row == 0 ? l.outerTop : row == 1 ? (l.belowHeader || l.betweenRows) : l.betweenRows;
    e.bottom = row == rows && l.outerBottom;
    e.left = column == 0 ? l.outerSides : l.betweenColumns;
    e.right = column == columns - 1 && l.outerSides;
    return e;
}

} // namespace

// Writes the blocks in list order into one string, with all styles inline. The page setup, the
// page border and the page header and footer are not written, and the layout is not used, so no
// paint device is needed.
QByteArray PrintDocument::toHtml() const
{
    QString html;
    html.reserve(4096);
    html += QLatin1String("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>") + name.toHtmlEscaped() +
            QLatin1String("</title>\n</head>\n<body>\n");
    const QString align = QString::fromLatin1(alignWord(alignment)).toLower();
    const QString border = QStringLiteral("%1 solid 0.75pt").arg(cssColor(penColor));
    for (const PrintBlock &block : blocks) {
        if (const auto *p = std::get_if<PrintParagraph>(&block)) {
            // The four texts are filled in by a single arg() call, so a "%1" within the
            // paragraph's own text is left as it is. A blank paragraph gets &nbsp; from htmlCell
            // and keeps its line.
            html += QStringLiteral("<p style=\"margin:0;text-align:%1;%2color:%3\">%4</p>\n")
                        .arg(align, cssFont(p->font), cssColor(p->color), htmlCell(p->text));
        } else if (const auto *t = std::get_if<PrintTable>(&block)) {
            const TableLines lines = tableLines(t->border);
            const int columns = int(t->columns.size()), rows = int(t->rows.size());
            html += QStringLiteral("<DIV ALIGN=%1><TABLE style=\"border-collapse:collapse\">\n")
                        .arg(QLatin1String(alignWord(alignment)));
            // Appends one cell to html. Row 0 is the header and c is the index into the table's
            // columns, hidden ones included; the callers leave out columns of width 0.
            const auto cell = [&](const char *tag, int row, int c, const QString &text, const QString &style) {
                const Edges e = cellEdges(lines, row, rows, c, columns);
                QString s = style;
                const auto edge = [&](bool on, const char *side) {
                    s += QStringLiteral("border-%1:%2;").arg(QLatin1String(side), on ? border : QStringLiteral("none"));
                };
                edge(e.top, "top");
                // A table without body rows has no row 1 to carry the line below the header as its
                // top edge, so the header cell draws it as its bottom edge.
                edge(e.bottom || (row == 0 && rows == 0 && (lines.belowHeader || lines.outerBottom)), "bottom");
                edge(e.left, "left");
                edge(e.right, "right");
                const Qt::Alignment a = t->columns[c].alignment;
                s += (a & Qt::AlignRight)     ? QLatin1String("text-align:right;")
                     : (a & Qt::AlignHCenter) ? QLatin1String("text-align:center;")
                                              : QLatin1String("text-align:left;");
                // Twips become points: 1440 / 20 = 72pt, one inch. A negative width is left out,
                // and the browser fits the column to its texts.
                if (t->columns[c].widthTwips > 0)
                    s += QStringLiteral("width:%1pt;").arg(t->columns[c].widthTwips / 20.0);
                html += QStringLiteral("<%1 style=\"padding:1pt 3pt;%2\">%3</%1>")
                            .arg(QLatin1String(tag), s, htmlCell(text));
            };
            html += QLatin1String("<tr>");
            const QString headerStyle =
                cssFont(t->headerFont) +
                QStringLiteral("color:%1;background-color:%2;").arg(cssColor(t->headerColor), cssColor(t->headerShade));
            // value(c) gives an empty string where the header list is shorter than the columns, so
            // each shown column still gets its cell; the body rows below work the same way.
            for (int c = 0; c < columns; ++c)
                if (t->columns[c].widthTwips != 0)
                    cell("th", 0, c, t->header.value(c), headerStyle);
            html += QLatin1String("</tr>\n");
            const QString shade = QStringLiteral("background-color:%1;").arg(cssColor(t->bodyShade));
            QFont bold = t->bodyFont;
            bold.setBold(true);
            // Both font styles are built once here and shared by all the rows, which differ only
            // in which one they take.
            const QString plainFont = cssFont(t->bodyFont), boldFont = cssFont(bold);
            for (int r = 0; r < rows; ++r) {
                html += QLatin1String("<tr>");
                // boldRows and cellColors count from 1, while r and c count from 0, hence the + 1
                // here and in the colour lookup.
                const QString &font = t->boldRows.contains(r + 1) ? boldFont : plainFont;
                for (int c = 0; c < columns; ++c)
                    if (t->columns[c].widthTwips != 0)
                        cell("td", r + 1, c, t->rows[r].value(c),
                             font + shade + QStringLiteral("color:%1;").arg(cssColor(t->cellColor(r + 1, c + 1))));
                html += QLatin1String("</tr>\n");
            }
            html += QLatin1String("</TABLE></DIV>\n");
        } else if (const auto *rt = std::get_if<PrintRichText>(&block)) {
            // The document pointer must be set, as it is used without a test. QTextDocument writes
            // a complete page of its own, which cannot be nested in this one as it stands.
            const QString inner = rt->document->toHtml();
            // Takes only what stands between the body tags. The dot has to match line feeds too,
            // since the body runs over many lines; if nothing matches, the whole text is taken.
            const auto m = QRegularExpression(QStringLiteral("<body[^>]*>(.*)</body>"),
                                              QRegularExpression::DotMatchesEverythingOption)
                               .match(inner);
            html += m.hasMatch() ? m.captured(1) : inner;
            html += QLatin1Char('\n');
        } else if (const auto *pic = std::get_if<PrintPicture>(&block)) {
            // The picture is compressed in memory and embedded as base64, so the page needs no
            // image file beside it.
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            pic->image.save(&buffer, "PNG");
            // Only the width is given, so the browser keeps the proportions: an image 400 pixels
            // wide at scale 0.5 shows 200 wide, with its full pixels still embedded.
            html += QStringLiteral(
                        "<p style=\"text-align:%1\"><img alt=\"\" width=\"%2\" src=\"data:image/png;base64,%3\"></p>\n")
                        .arg(align)
                        .arg(qRound(pic->image.width() * pic->scale))
                        .arg(QString::fromLatin1(png.toBase64()));
        }
    }
    html += QLatin1String("</body>\n</html>\n");
    // The encoding has to agree with the charset named in the page's head.
    return html.toUtf8();
}

namespace {

// An invalid colour sets no foreground, which leaves the text in the default colour.
QTextCharFormat charFormat(const QFont &font, const QColor &color)
{
    QTextCharFormat f;
    f.setFont(font);
    // Comes after setFont, so that the family list ends up holding just the one name.
    f.setFontFamilies({font.family()});
    if (color.isValid())
        f.setForeground(color);
    return f;
}

// Reduces the flags to a single horizontal one: vertical flags are dropped, and anything neither
// right nor centred, such as justified, becomes left.
Qt::Alignment horizontal(Qt::Alignment a)
{
    return (a & Qt::AlignRight) ? Qt::AlignRight : (a & Qt::AlignHCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
}

// The table with its lines drawn cell by cell, the header row repeated at the top of every page; false
// when no column is shown.
bool insertTable(QTextCursor &cursor, const PrintTable &t, Qt::Alignment align, const QColor &pen)
{
    // Maps the columns of the inserted table to those of the model. With the first of three
    // columns hidden it holds 1, 2, so table column 0 shows model column 1.
    QVector<int> shown;
    for (int c = 0; c < t.columns.size(); ++c)
        if (t.columns[c].widthTwips != 0)
            shown << c;
    // Returns before anything is inserted, so the cursor stays where it was and the caller can go
    // on in the same paragraph.
    if (shown.isEmpty())
        return false;
    const TableLines lines = tableLines(t.border);
    const int rows = int(t.rows.size()), columns = int(shown.size());
    // 1440 twips an inch / 15 = 96 pixels an inch, so the cell padding of 60 twips becomes 4
    // pixels.
    constexpr double kTwipsPerPixel = 15;

    QTextTableFormat tf;
    tf.setAlignment(align);
    tf.setCellSpacing(0);
    tf.setCellPadding(60 / kTwipsPerPixel);
    tf.setHeaderRowCount(1);
    QList<QTextLength> widths;
    // A column to be fitted to its texts (width below 0) gets a fixed 1440 twips here, that is 96
    // pixels or one inch.
    for (int c : shown)
        widths << QTextLength(QTextLength::FixedLength,
                              (t.columns[c].widthTwips > 0 ? t.columns[c].widthTwips : 1440) / kTwipsPerPixel);
    tf.setColumnWidthConstraints(widths);
    QTextTable *table = cursor.insertTable(rows + 1, columns, tf);

    QFont bold = t.bodyFont;
    bold.setBold(true);
    const double lineWidth = 10 / kTwipsPerPixel; // half a point
    for (int r = 0; r <= rows; ++r) {
        const bool isHeader = r == 0;
        // Row 0 of the inserted table is the header, so r already counts body rows from 1, as
        // boldRows and cellColor expect.
        const QFont &font = isHeader ? t.headerFont : t.boldRows.contains(r) ? bold : t.bodyFont;
        for (int i = 0; i < columns; ++i) {
            const int c = shown[i];
            QTextTableCell cell = table->cellAt(r, i);
            // The edges go by i, the place among the shown columns, so the outer sides fall on the
            // first and last column shown. Alignment, text and colour go by c, the model's column.
            const Edges e = cellEdges(lines, r, rows, i, columns);
            const bool bottom = e.bottom || (isHeader && rows == 0 && (lines.belowHeader || lines.outerBottom));
            QTextTableCellFormat cf = cell.format().toTableCellFormat();
            // Sets one side of the cell through the three setters passed in. The style is set even
            // when the line is off, while width and brush are needed only for a drawn line.
            const auto edge = [&](bool on, auto setStyle, auto setWidth, auto setBrush) {
                (cf.*setStyle)(on ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
                if (on) {
                    (cf.*setWidth)(lineWidth);
                    (cf.*setBrush)(QBrush(pen));
                }
            };
            edge(e.top, &QTextTableCellFormat::setTopBorderStyle, &QTextTableCellFormat::setTopBorder,
                 &QTextTableCellFormat::setTopBorderBrush);
            edge(bottom, &QTextTableCellFormat::setBottomBorderStyle, &QTextTableCellFormat::setBottomBorder,
                 &QTextTableCellFormat::setBottomBorderBrush);
            edge(e.left, &QTextTableCellFormat::setLeftBorderStyle, &QTextTableCellFormat::setLeftBorder,
                 &QTextTableCellFormat::setLeftBorderBrush);
            edge(e.right, &QTextTableCellFormat::setRightBorderStyle, &QTextTableCellFormat::setRightBorder,
                 &QTextTableCellFormat::setRightBorderBrush);
            // The cell's own format is also its first paragraph's character format.
            const QTextCharFormat f = charFormat(font, isHeader ? t.headerColor : t.cellColor(r, c + 1));
            cf.merge(f);
            const QColor shade = isHeader ? t.headerShade : t.bodyShade;
            if (shade.isValid())
                cf.setBackground(shade);
            cell.setFormat(cf);

            QTextCursor in = cell.firstCursorPosition();
            QTextBlockFormat bf;
            bf.setAlignment(horizontal(t.columns[c].alignment));
            in.setBlockFormat(bf);
            const QStringList &texts = isHeader ? t.header : t.rows[r - 1];
            // A line feed would make insertText start a new paragraph; the line separator breaks
            // the line and keeps the cell's text in one. value() returns a copy, so the table's
            // own text is not changed.
            in.insertText(texts.value(c).replace(QLatin1Char('\n'), QChar::LineSeparator), f);
        }
    }
    // Leaves the table for the paragraph that follows it. toRtf counts on the cursor being there
    // when it sets reuse after a table.
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    return true;
}

// Rich text as it prints: characters without a size of their own take the document's.
void insertRichText(QTextCursor &cursor, const QTextDocument &source)
{
    // Works on a clone, because the sizes are written into the text and the source must stay as it
    // is.
    const std::unique_ptr<QTextDocument> copy(source.clone());
    // A default font sized in pixels has no point size, and 10 is taken instead.
    const double points = source.defaultFont().pointSizeF() > 0 ? source.defaultFont().pointSizeF() : 10;
    for (QTextBlock b = copy->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            // Text with a size of its own keeps it. The rest would take the target document's
            // default of 10 points once inserted, so with a source default of 12 it is given 12
            // explicitly. Only the size is merged; the other character properties stay.
            if (frag.charFormat().hasProperty(QTextFormat::FontPointSize))
                continue;
            QTextCursor c(copy.get());
            c.setPosition(frag.position());
            c.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
            QTextCharFormat size;
            size.setFontPointSize(points);
            c.mergeCharFormat(size);
        }
    }
    cursor.insertFragment(QTextDocumentFragment(copy.get()));
}

} // namespace

// Builds a temporary QTextDocument from the blocks, all through one cursor that moves on to the
// end, and hands it to writeRtf with the page layout. Page header, footer and page border are not
// passed on.
QByteArray PrintDocument::toRtf() const
{
    QTextDocument doc;
    QFont base(QStringLiteral("Arial"));
    base.setPointSizeF(10);
    doc.setDefaultFont(base);
    QTextCursor cursor(&doc);
    const Qt::Alignment align = alignment == 1 ? Qt::AlignHCenter : alignment == 2 ? Qt::AlignRight : Qt::AlignLeft;
    // Each block starts a paragraph of its own; the document's first one, and the one Qt keeps after a
    // table, are already there.
    bool reuse = true;
    // Must run before a block's content is inserted. For a paragraph, a table and a picture no
    // block is added: the paragraph takes the document's first one, and the picture takes the one
    // after the table. The block format is set each time, so the alignment of the paragraph before
    // does not carry over.
    const auto newParagraph = [&](Qt::Alignment a) {
        if (!reuse)
            cursor.insertBlock();
        reuse = false;
        QTextBlockFormat bf;
        bf.setAlignment(a);
        cursor.setBlockFormat(bf);
    };
    int pictures = 0;
    for (const PrintBlock &block : blocks) {
        if (const auto *p = std::get_if<PrintParagraph>(&block)) {
            newParagraph(align);
            const QTextCharFormat f = charFormat(p->font, p->color);
            // Gives the paragraph itself the font as well, so that one without text still has this
            // font's line height.
            cursor.setBlockCharFormat(f);
            cursor.insertText(QString(p->text).replace(QLatin1Char('\n'), QChar::LineSeparator), f);
        } else if (const auto *t = std::get_if<PrintTable>(&block)) {
            // When no column is shown, reuse keeps its value, and the next block starts just as if
            // the table were not in the list.
            if (insertTable(cursor, *t, align, penColor))
                reuse = true; // the empty paragraph after the table
        } else if (const auto *rt = std::get_if<PrintRichText>(&block)) {
            newParagraph(Qt::AlignLeft);
            insertRichText(cursor, *rt->document);
        } else if (const auto *pic = std::get_if<PrintPicture>(&block)) {
            // Skipped before newParagraph, so a missing image leaves no empty paragraph behind.
            if (pic->image.isNull())
                continue;
            newParagraph(align);
            // Resources are found by name, so each picture needs its own number; a repeated name
            // would replace the earlier image.
            const QString name = QStringLiteral("picture%1.png").arg(++pictures);
            doc.addResource(QTextDocument::ImageResource, QUrl(name), pic->image);
            QTextImageFormat f;
            f.setName(name);
            // Scales only the size shown; the image in the resource keeps all its pixels.
            f.setWidth(pic->image.width() * pic->scale);
            f.setHeight(pic->image.height() * pic->scale);
            cursor.insertImage(f);
        }
    }
    return platform::rtf::writeRtf(doc, pageLayout);
}

} // namespace vtx::output
