/*
 * Turns a QTextDocument into RTF bytes. The document's frames are walked recursively: paragraphs
 * become runs of formatted text, pictures become hex PNG data, and a table sends the content of
 * its cells back through the same walk one level deeper. Everything is appended to one shared
 * buffer, and fonts and colours get their numbers on first use as the body is written. The body
 * therefore has to come first; it is then set aside while the header, with the finished font and
 * colour tables, is written in front of it.
 */
#include "platform/rtf/Rtf.h"
#include "platform/rtf/RtfBorders.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace vtx::platform::rtf {

namespace {

constexpr int kTableWidthTwips = 9360; // a letter page less one-inch margins

// Whether a brush gives a colour: a transparent one (as web pages give "background: transparent") is no
// colour at all, and RTF, which has no transparency, would make it black.
bool showsColour(const QBrush &brush)
{
    // Any alpha above 0 counts as a full colour, so a half-transparent red is written as plain
    // red.
    return brush.style() != Qt::NoBrush && brush.color().alpha() > 0;
}

// Holds the state of a single export: the buffer and both tables are never reset, so each export
// needs a fresh Writer. The document is held by reference and must outlive it.
class Writer {
public:
    explicit Writer(const QTextDocument &doc) : m_doc(doc) {}
    QByteArray run(const QPageLayout *page);

private:
    int fontIndex(const QString &family);
    int colorIndex(const QColor &colour);
    void writeItems(QTextFrame::iterator it, int depth, int available);
    void writeTable(const QTextTable *table, int depth, int available);
    void writeRowDefinition(const QTextTable *table, int row, const QList<int> &rights);
    void writeCellDefinition(const QTextTable *table, int row, int column);
    void writeImage(const QTextImageFormat &f);
    void writeParagraphStart(int depth);
    void writeBlock(const QTextBlock &block, int depth);
    void writeText(const QString &text);
    QString family(const QTextCharFormat &f) const;

    const QTextDocument &m_doc;
    // A family's place here is the number written after \f. Entries are only appended, so numbers
    // already in the body stay right.
    QStringList m_fonts;
    // Counted from 0 here, while the numbers written are one higher.
    QList<QColor> m_colors;
    // Takes the body first; run() then swaps it out and builds the header and the final result
    // here.
    QByteArray m_out;
};

QString Writer::family(const QTextCharFormat &f) const
{
    // Only the first family is kept, since a font table entry names one font. A missing list or an
    // empty first name falls back to the document's default font.
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return m_doc.defaultFont().family();
}

int Writer::fontIndex(const QString &family)
{
    int i = m_fonts.indexOf(family);
    if (i < 0) {
        m_fonts.append(family);
        i = m_fonts.size() - 1;
    }
    return i;
}

int Writer::colorIndex(const QColor &colour)
{
    // QColor's comparison also looks at the colour model, so without this step an HSV red and an
    // RGB red would take two entries.
    const QColor c = colour.toRgb();
    int i = m_colors.indexOf(c);
    if (i < 0) {
        m_colors.append(c);
        i = m_colors.size() - 1;
    }
    return i + 1; // entry 0 is the automatic colour
}

void Writer::writeText(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // These three are RTF syntax, so they are escaped with a backslash; a bare brace in the
        // text would open or close a group.
        if (u == '\\' || u == '{' || u == '}') {
            m_out.append('\\').append(char(u));
        } else if (u == '\t') {
            // The space ends the control word and is swallowed by the reader, so it does not show
            // in the text.
            m_out.append("\\tab ");
        } else if (u == QChar::LineSeparator || u == '\n') {
            m_out.append("\\line ");
        } else if (u == 0xA0) {
            m_out.append("\\~");
        } else if (u < 0x20) {
            // control characters have no place in RTF text
        } else if (u < 0x80) {
            m_out.append(char(u));
        } else {
            m_out.append("\\u").append(QByteArray::number(qint16(u))).append('?');
        }
    }
}

// A paragraph `depth` tables deep (0 outside any).
void Writer::writeParagraphStart(int depth)
{
    // \pard clears what the paragraph before it set; without it, alignment and margins would carry
    // over.
    m_out.append("\\pard");
    if (depth > 0)
        m_out.append("\\intbl");
    // Depth 1 is what \intbl already means, so the level is written from 2 up.
    if (depth > 1)
        m_out.append("\\itap").append(QByteArray::number(depth));
}

// Writes a paragraph without its end: the caller adds \par, \cell or \nestcell, depending on what
// follows.
void Writer::writeBlock(const QTextBlock &block, int depth)
{
    const QTextBlockFormat bf = block.blockFormat();
    const QTextList *list = block.textList();
    // A list's own indent is its level; readers that know no levels see it in the paragraph's indent.
    const int listIndent = list ? list->format().indent() : 0;
    writeParagraphStart(depth);
    const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
    // Left alignment gets no word because \pard has just restored it.
    if (a & Qt::AlignHCenter)
        m_out.append("\\qc");
    else if (a & Qt::AlignRight)
        m_out.append("\\qr");
    else if (a & Qt::AlignJustify)
        m_out.append("\\qj");
    auto twips = [](double px) { return QByteArray::number(qRound(px * kTwipsPerPixel)); };
    // \ilvl counts from 0 and stops at 8: an indent of 1 gives \ilvl0, an indent of 12 gives
    // \ilvl8.
    if (listIndent > 0)
        m_out.append("\\ilvl").append(QByteArray::number(std::min(listIndent, 9) - 1));
    // The list's indent is added to the paragraph's own margin: level 2 with an indent width of 40
    // and a margin of 10 makes 90 pixels, then turned into twips.
    if (const double left = bf.leftMargin() + listIndent * m_doc.indentWidth(); left != 0)
        m_out.append("\\li").append(twips(left));
    if (bf.rightMargin() != 0)
        m_out.append("\\ri").append(twips(bf.rightMargin()));
    if (bf.textIndent() != 0)
        m_out.append("\\fi").append(twips(bf.textIndent()));
    if (bf.topMargin() != 0)
        m_out.append("\\sb").append(twips(bf.topMargin()));
    if (bf.bottomMargin() != 0)
        m_out.append("\\sa").append(twips(bf.bottomMargin()));
    if (list) {
        // The three bullet styles share one bullet character. Other styles are numbered in
        // decimal, and as itemNumber counts from 0, the third item gets "3.".
        const bool bullet = list->format().style() == QTextListFormat::ListDisc ||
                            list->format().style() == QTextListFormat::ListCircle ||
                            list->format().style() == QTextListFormat::ListSquare;
        // The list text is for readers that do not number lists themselves.
        const QByteArray item = bullet ? QByteArray("\\u8226?") : QByteArray::number(list->itemNumber(block) + 1) + '.';
        m_out.append("{\\pntext ").append(item).append("\\tab}");
        m_out.append(bullet ? "{\\*\\pn\\pnlvlblt{\\pntxtb\\u8226?}}" : "{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}");
    }
    // A space must end the last control word, or the text could be read as part of it. After the
    // closing brace of the list groups the word is already ended, and a space would show as text.
    if (!m_out.endsWith('}'))
        m_out.append(' ');

    // Called inside a brace group of its own for each run, so the settings lapse at the closing
    // brace and no word is needed to turn bold or italic off again. It may add to the font and
    // colour tables.
    auto writeCharFormat = [&](const QTextCharFormat &f) {
        m_out.append("\\f").append(QByteArray::number(fontIndex(family(f))));
        double pt = f.fontPointSize();
        // A format without a size in points reports 0, and a default font set in pixels reports
        // -1, hence two fallbacks before the size is doubled.
        if (pt <= 0)
            pt = m_doc.defaultFont().pointSizeF();
        if (pt <= 0)
            pt = 12;
        // \fs counts half points: 10.5 pt gives \fs21.
        m_out.append("\\fs").append(QByteArray::number(qRound(pt * 2)));
        // RTF's bold is on or off, so DemiBold and anything heavier become bold.
        if (f.fontWeight() >= QFont::DemiBold)
            m_out.append("\\b");
        if (f.fontItalic())
            m_out.append("\\i");
        if (f.fontUnderline())
            m_out.append("\\ul");
        if (f.fontStrikeOut())
            m_out.append("\\strike");
        if (f.hasProperty(QTextFormat::ForegroundBrush) && showsColour(f.foreground()))
            m_out.append("\\cf").append(QByteArray::number(colorIndex(f.foreground().color())));
        if (f.hasProperty(QTextFormat::BackgroundBrush) && showsColour(f.background()))
            m_out.append("\\highlight").append(QByteArray::number(colorIndex(f.background().color())));
        m_out.append(' ');
    };

    if (block.begin().atEnd()) {
        // An empty paragraph keeps its size through the paragraph mark.
        QTextCharFormat f = block.charFormat();
        if (depth > 0)
            f.clearProperty(QTextFormat::BackgroundBrush); // the cell's shading, written with the cell
        m_out.append('{');
        writeCharFormat(f);
        m_out.append('}');
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.charFormat().isImageFormat()) {
            for (int i = 0; i < fragment.length(); ++i) // one picture a character
                writeImage(fragment.charFormat().toImageFormat());
            continue;
        }
        m_out.append('{');
        writeCharFormat(fragment.charFormat());
        writeText(fragment.text());
        m_out.append('}');
    }
}

void Writer::writeImage(const QTextImageFormat &f)
{
    const QVariant resource = m_doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
    // The document may hold the picture as a pixmap or as an image; the size and the PNG data
    // below are taken from a QImage.
    const QImage image =
        resource.typeId() == QMetaType::QPixmap ? resource.value<QPixmap>().toImage() : resource.value<QImage>();
    if (image.isNull())
        return; // a picture the document does not hold is not made up
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Width and height fall back separately to the picture's own pixels. \picw and \pich give the
    // stored size and the goal words the shown one: a picture 400 pixels wide with a format width
    // of 200 has \picw400 and a goal of 200 pixels in twips.
    const double width = f.width() > 0 ? f.width() : image.width();
    const double height = f.height() > 0 ? f.height() : image.height();
    // The newline before the data ends \pichgoal. PNG data starts with the hex digits 8950, which
    // would otherwise be read as more of its number.
    m_out.append("{\\pict\\pngblip\\picw")
        .append(QByteArray::number(image.width()))
        .append("\\pich")
        .append(QByteArray::number(image.height()))
        .append("\\picwgoal")
        .append(QByteArray::number(qRound(width * kTwipsPerPixel)))
        .append("\\pichgoal")
        .append(QByteArray::number(qRound(height * kTwipsPerPixel)))
        .append('\n')
        .append(png.toHex())
        .append('}');
}

// The border words of one cell edge; nothing when the edge has no line.
QByteArray borderWords(QTextFrameFormat::BorderStyle style)
{
    // An empty result makes writeCellDefinition leave out the whole edge, its \clbrdr word
    // included.
    if (style == QTextFrameFormat::BorderStyle_None)
        return {};
    for (const auto &[word, each] : kBorderWords)
        if (each == style)
            return QByteArray("\\") + word;
    // A style missing from the table still gets a line, a plain single one.
    return "\\brdrs";
}

// What is written here belongs to the next \cellx, so writeRowDefinition calls it just before that
// word, column by column. For a place covered by a spanning cell, cellAt returns that cell, so its
// borders and shading are repeated there.
void Writer::writeCellDefinition(const QTextTable *table, int row, int column)
{
    const QTextTableCellFormat f = table->cellAt(row, column).format().toTableCellFormat();
    struct Edge {
        const char *word;
        QTextFormat::Property style, width, brush;
    };
    static const Edge edges[] = {
        {"\\clbrdrt", QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellTopBorder,
         QTextFormat::TableCellTopBorderBrush},
        {"\\clbrdrl", QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellLeftBorder,
         QTextFormat::TableCellLeftBorderBrush},
        {"\\clbrdrb", QTextFormat::TableCellBottomBorderStyle, QTextFormat::TableCellBottomBorder,
         QTextFormat::TableCellBottomBorderBrush},
        {"\\clbrdrr", QTextFormat::TableCellRightBorderStyle, QTextFormat::TableCellRightBorder,
         QTextFormat::TableCellRightBorderBrush},
    };
    // One edge with a style of its own is enough to set the table's border aside for the cell; its
    // remaining edges are then written only if they have a style too.
    bool ownBorders = false;
    for (const Edge &e : edges)
        ownBorders = ownBorders || f.hasProperty(e.style);
    if (!ownBorders) {
        // A cell without borders of its own takes the table's, in plain lines (Qt's own default style
        // for tables is the web's outset).
        const QByteArray words = table->format().border() > 0 ? QByteArray("\\brdrs") : QByteArray();
        if (!words.isEmpty())
            for (const Edge &e : edges)
                m_out.append(e.word).append(words);
    } else {
        for (const Edge &e : edges) {
            if (!f.hasProperty(e.style))
                continue;
            const QByteArray words = borderWords(QTextFrameFormat::BorderStyle(f.intProperty(e.style)));
            if (words.isEmpty())
                continue;
            m_out.append(e.word).append(words);
            // Clamped so that a hairline rounding to 0 twips still has a width.
            if (f.hasProperty(e.width))
                m_out.append("\\brdrw").append(
                    QByteArray::number(std::clamp(qRound(f.doubleProperty(e.width) * kTwipsPerPixel), 1, 255)));
            const QBrush brush = f.brushProperty(e.brush);
            if (f.hasProperty(e.brush) && showsColour(brush))
                m_out.append("\\brdrcf").append(QByteArray::number(colorIndex(brush.color())));
        }
    }
    if (f.hasProperty(QTextFormat::BackgroundBrush) && showsColour(f.background()))
        m_out.append("\\clcbpat").append(QByteArray::number(colorIndex(f.background().color())));
}

// Each column's right edge within the `available` twips: a fixed width as it is, a share as that share of
// them, and the columns that take the width their text needs share what is left.
QList<int> columnRights(const QTextTable *table, int available)
{
    // Works in two passes: the first adds up the fixed and percentage widths and counts the free
    // columns, the second turns widths into running right edges.
    const int columns = table->columns();
    QList<QTextLength> widths = table->format().columnWidthConstraints();
    // Constraints that do not match the column count are dropped, and every column is then sized
    // as free; a default QTextLength is of variable length.
    if (widths.size() != columns)
        widths = QList<QTextLength>(columns, QTextLength());
    int taken = 0;
    int free = 0;
    for (const QTextLength &w : widths) {
        if (w.type() == QTextLength::FixedLength)
            taken += qRound(w.rawValue() * kTwipsPerPixel);
        else if (w.type() == QTextLength::PercentageLength)
            taken += qRound(w.rawValue() * available / 100);
        else
            ++free;
    }
    // With 9360 available, 3360 taken and two free columns, each gets 3000. The floor of eight
    // pixels a column keeps free columns visible when the others use up the space, and the table
    // then grows wider than available.
    const int share = free ? std::max(available - taken, kTwipsPerPixel * free * 8) / free : 0;
    QList<int> rights;
    int right = 0;
    for (const QTextLength &w : widths) {
        if (w.type() == QTextLength::FixedLength)
            right += qRound(w.rawValue() * kTwipsPerPixel);
        else if (w.type() == QTextLength::PercentageLength)
            right += qRound(w.rawValue() * available / 100);
        else
            right += share;
        // Edges must rise from column to column, since writeTable takes cell widths from their
        // differences. Two columns of width 0 get the edges 1 and 2.
        rights.append(std::max(right, rights.isEmpty() ? 1 : rights.last() + 1));
    }
    return rights;
}

void Writer::writeRowDefinition(const QTextTable *table, int row, const QList<int> &rights)
{
    const QTextTableFormat tf = table->format();
    const Qt::Alignment align = tf.alignment() & Qt::AlignHorizontal_Mask;
    // A padding explicitly set to 0 stays 0; 108 twips is used only where the table sets none.
    const QByteArray gap = tf.hasProperty(QTextFormat::TableCellPadding)
                               ? QByteArray::number(qRound(tf.cellPadding() * kTwipsPerPixel))
                               : QByteArray("108");
    m_out.append("\\trowd\\trgaph").append(gap);
    // Width unit 2 is fiftieths of a percent, so 50 % is written as 2500; unit 3 is twips. A table
    // of variable width gets neither.
    if (const QTextLength width = tf.width(); width.type() == QTextLength::PercentageLength)
        m_out.append("\\trftsWidth2\\trwWidth").append(QByteArray::number(qRound(width.rawValue() * 50)));
    else if (width.type() == QTextLength::FixedLength)
        m_out.append("\\trftsWidth3\\trwWidth").append(QByteArray::number(qRound(width.rawValue() * kTwipsPerPixel)));
    if (align & Qt::AlignHCenter)
        m_out.append("\\trqc");
    else if (align & Qt::AlignRight)
        m_out.append("\\trqr");
    if (row < tf.headerRowCount())
        m_out.append("\\trhdr"); // repeated at the top of every page
    // How each column takes its width, so that a column sized to its text is so again when read back.
    const QList<QTextLength> widths = tf.columnWidthConstraints();
    for (int c = 0; c < table->columns(); ++c) {
        writeCellDefinition(table, row, c);
        // Follows the same rule as columnRights: constraints that do not match the column count
        // are ignored.
        const QTextLength w = widths.size() == table->columns() ? widths[c] : QTextLength();
        if (w.type() == QTextLength::PercentageLength)
            m_out.append("\\clftsWidth2\\clwWidth").append(QByteArray::number(qRound(w.rawValue() * 50)));
        else if (w.type() == QTextLength::FixedLength)
            m_out.append("\\clftsWidth3\\clwWidth").append(QByteArray::number(qRound(w.rawValue() * kTwipsPerPixel)));
        else
            m_out.append("\\clftsWidth1");
        // \cellx closes the definition of its cell, so the borders, shading and width have to
        // stand before it.
        m_out.append("\\cellx").append(QByteArray::number(rights[c]));
    }
}

// A table `depth` deep (1 the outermost). A table inside a cell is written as nested-table RTF: its
// paragraphs carry their depth, its cells and rows end with the nested words, and each row's definition
// follows its cells, with the row again as plain paragraphs for readers that keep no nested tables.
void Writer::writeTable(const QTextTable *table, int depth, int available)
{
    const QList<int> rights = columnRights(table, available);
    for (int r = 0; r < table->rows(); ++r) {
        if (depth == 1) {
            writeRowDefinition(table, r, rights);
            m_out.append('\n');
        }
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // A cell that another spans is written empty: the reader keeps the grid.
            if (cell.row() == r && cell.column() == c) {
                // The content gets the width from the cell's left edge to the right edge of its
                // last spanned column. With edges at 3000, 6000 and 9360, a cell in column 1
                // spanning two columns gets 9360 - 3000 = 6360.
                const int left = cell.column() > 0 ? rights[cell.column() - 1] : 0;
                writeItems(cell.begin(), depth, rights[cell.column() + cell.columnSpan() - 1] - left);
            } else {
                // Without this empty paragraph and the cell end after it, the later cells of the
                // row would slip one column to the left.
                writeParagraphStart(depth);
                m_out.append(' ');
            }
            // This also ends the cell's last paragraph, which writeItems leaves open.
            m_out.append(depth == 1 ? "\\cell\n" : "\\nestcell\n");
        }
        if (depth == 1) {
            m_out.append("\\row\n");
        } else {
            m_out.append("{\\*\\nesttableprops");
            writeRowDefinition(table, r, rights);
            m_out.append("\\nestrow}{\\nonesttables\\par}\n");
        }
    }
}

// The paragraphs and tables of a frame or a table cell, `depth` tables deep.
void Writer::writeItems(QTextFrame::iterator it, int depth, int available)
{
    // \par is held back until something follows, so three paragraphs get two of them. One after
    // the last paragraph of a cell would add an empty line before \cell.
    bool pendingPar = false;
    for (; !it.atEnd(); ++it) {
        // An open paragraph has to be ended before a table, or its text would run into the table's
        // first cell.
        if (const QTextFrame *child = it.currentFrame()) {
            if (pendingPar)
                m_out.append("\\par\n");
            pendingPar = false;
            // Only a table raises the depth; the items of another frame are written at the depth
            // and width of the place around it.
            if (const auto *table = qobject_cast<const QTextTable *>(child))
                writeTable(table, depth + 1, available);
            else
                writeItems(child->begin(), depth, available);
            continue;
        }
        if (pendingPar)
            m_out.append("\\par\n");
        writeBlock(it.currentBlock(), depth);
        pendingPar = true;
    }
}

QByteArray Writer::run(const QPageLayout *page)
{
    // The body first: it fills the font and colour tables that go before it.
    fontIndex(m_doc.defaultFont().family());
    writeItems(m_doc.rootFrame()->begin(), 0, kTableWidthTwips);
    QByteArray body;
    // Leaves m_out empty for the header, so that writeText can serve the font names too.
    std::swap(body, m_out);

    m_out.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
    for (int i = 0; i < m_fonts.size(); ++i) {
        m_out.append("{\\f").append(QByteArray::number(i)).append("\\fnil\\fcharset0 ");
        writeText(m_fonts[i]);
        m_out.append(";}");
    }
    // The lone semicolon is the empty entry 0, the automatic colour; it is why colorIndex adds
    // one.
    m_out.append("}\n{\\colortbl;");
    for (const QColor &c : m_colors)
        m_out.append("\\red")
            .append(QByteArray::number(c.red()))
            .append("\\green")
            .append(QByteArray::number(c.green()))
            .append("\\blue")
            .append(QByteArray::number(c.blue()))
            .append(';');
    m_out.append("}\n");
    // Without a valid page no paper size or margins are written, and the reader uses its own.
    if (page && page->isValid()) {
        const QRectF paper = page->fullRect(QPageLayout::Point);
        const QMarginsF m = page->margins(QPageLayout::Point);
        // Takes points, 20 twips each, unlike the pixel helper in writeBlock: a paper width of 842
        // points gives \paperw16840.
        const auto twips = [](double points) { return QByteArray::number(qRound(points * 20)); };
        m_out.append("\\paperw").append(twips(paper.width())).append("\\paperh").append(twips(paper.height()));
        m_out.append("\\margl").append(twips(m.left())).append("\\margr").append(twips(m.right()));
        m_out.append("\\margt").append(twips(m.top())).append("\\margb").append(twips(m.bottom()));
        if (page->orientation() == QPageLayout::Landscape)
            m_out.append("\\landscape");
        m_out.append('\n');
    }
    m_out.append("\\viewkind4\n");
    m_out.append(body);
    m_out.append("\n}\n");
    return m_out;
}

} // namespace

QByteArray writeRtf(const QTextDocument &doc)
{
    return Writer(doc).run(nullptr);
}

QByteArray writeRtf(const QTextDocument &doc, const QPageLayout &page)
{
    return Writer(doc).run(&page);
}

} // namespace vtx::platform::rtf
