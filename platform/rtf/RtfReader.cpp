#include "platform/rtf/Rtf.h"
#include "platform/rtf/RtfBorders.h"

#include <QColor>
#include <QHash>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace vtx::platform::rtf {

namespace {

// Deeper groups are read with the state of the deepest kept one: enough for any real document.
constexpr int kMaxDepth = 200;
constexpr int kMaxTableEntries = 4096; // fonts and colours
constexpr int kMaxColumns = 63;        // Word's own limit
// Tables inside tables are kept this many deep; deeper ones are read as text in the deepest cell kept (cells
// parted by tabs, rows by paragraphs): the editor's layout of nested tables doubles its time with each level.
constexpr int kMaxTableDepth = 8;
constexpr int kMaxListLevel = 8; // Word's nine levels

enum class Dest { Text, Skip, FontTable, ColorTable, ListDef };
enum class ListKind { None, Bullet, Decimal };

struct CharState {
    int font = -1;
    int halfPoints = 24; // 12 points when a document says nothing
    int color = 0;
    int highlight = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool operator==(const CharState &) const = default;
};

struct ParaState {
    int align = 0; // 0 left, 1 centre, 2 right, 3 justified
    int left = 0;  // twips
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    int depth = 0; // how many tables deep the paragraph lies: 0 outside any, 1 in a cell of an outermost table
    ListKind list = ListKind::None;
    int listLevel = -1; // -1 when the paragraph's indents alone place the list
};

struct Group {
    Dest dest = Dest::Text;
    CharState chars;
    ParaState para;
    int uc = 1;
};

// A cell of a row definition: its edges (top, left, bottom, right), shading and right edge, in twips.
struct CellDef {
    int style[4] = {-1, -1, -1, -1}; // QTextFrameFormat::BorderStyle; -1 when the edge is not described
    int width[4] = {-1, -1, -1, -1};
    int color[4] = {0, 0, 0, 0};
    int shade = 0;
    int right = 0;
    int widthType = 0; // \clftsWidth: 1 sized to its text, 2 a share (\clwWidth in fiftieths of a percent),
                       // 3 fixed; 0 when not said, the right edges then fix the width
    int widthValue = 0;
};

// A row's definition: its cells' edges and right edges, whether it repeats on every page, its place and the
// space between its cells' texts. An outer row's comes before its cells, a nested row's after them.
struct RowDef {
    int cells = 0; // \cellx words
    std::vector<CellDef> cellDefs;
    CellDef cellDef;     // the cell being described
    int borderEdge = -1; // the edge of cellDef the border words describe
    bool header = false; // the row repeats at the top of every page
    int align = 0;
    int gap = -1; // half the space between cells' texts, in twips
};

// A table being read, at one depth.
struct TableLevel {
    QTextTable *table = nullptr;
    int row = 0;
    // Rows are added in growing batches and the unused ones removed when the table ends: the table's
    // cell grid is rebuilt after each addition, so adding one row at a time would grow as the square.
    int rowsUsed = 0;
    int col = 0;
    bool rowPending = false;   // a row end ended the last row; the next cell text starts a new one
    bool cellPending = false;  // a cell end ended the last cell; the next text goes into the next one
    bool inSharedCell = false; // past the widest table kept, several cells share the last one
    bool formatted = false;
};

struct Font {
    QString name;
    int codePage = -1; // -1: the document's; 0: a symbol font, bytes as they are
};

int codePageOfCharset(int charset)
{
    // Symbol fonts (2) take their bytes as they are.
    static const std::pair<int, int> table[] = {
        {0, 1252},   {2, 0},      {77, 10000}, {128, 932},  {129, 949},  {134, 936},  {136, 950}, {161, 1253},
        {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874}, {238, 1250},
    };
    for (const auto &[set, codePage] : table)
        if (set == charset)
            return codePage;
    return 1252;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Destinations whose contents are never shown.
bool isSkippedDestination(std::string_view word)
{
    static constexpr std::string_view words[] = {
        "stylesheet",
        "info",
        "pict",
        "object",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "listtable",
        "listoverridetable",
        "generator",
        "themedata",
        "pntext",
        "listtext",
        "fldinst",
        "footnote",
        "annotation",
        "revtbl",
        "rsidtbl",
        "xmlnstbl",
        "latentstyles",
        "datastore",
        "colorschememapping",
        "filetbl",
        "template",
        "private",
        "atnid",
        "atnauthor",
        "bkmkstart",
        "bkmkend",
        "nonesttables", // a nested table's rows again, for readers that keep no nested tables
    };
    for (const std::string_view w : words)
        if (word == w)
            return true;
    return false;
}

class Reader {
public:
    Reader(const QByteArray &in, QTextDocument *doc) : m_in(in), m_doc(doc), m_cursor(doc) {}

    void run();
    // Whether the document's closing brace was reached: what follows a damage or a cut is never read.
    bool reachedEnd() const { return m_reachedEnd; }

private:
    void controlWord(QByteArrayView word, bool hasParam, int param);
    void controlSymbol(char c);
    void textByte(char c);
    void appendText(const QString &s);
    void flushBytes();
    void flushRun();
    void openPendingParagraph();
    void endParagraph();
    void applyParagraph();
    void enterTableIfNeeded();
    void leaveTableIfNeeded();
    bool openTable();
    void leaveTable();
    void moveToPendingCell(TableLevel &t);
    void cellEnd(int level);
    void rowEnd(int level);
    void formatCell(const TableLevel &t, int column, const CellDef &def);
    void borderWord(std::string_view w, int param);
    // `room` is the width in twips of the cell that holds a nested table (0 when not known).
    void formatTable(TableLevel &t, const RowDef &def, int room);
    // The definition the row words describe: of the table at the paragraph's depth.
    RowDef &rowDef() { return m_rowDefs[size_t(std::clamp(m_g.para.depth, 1, kMaxTableDepth) - 1)]; }
    QColor tableColor(int index) const;
    QTextCharFormat charFormat();
    QStringDecoder *decoder(int codePage);
    int currentCodePage() const;

    const QByteArray &m_in;
    QTextDocument *m_doc;
    QTextCursor m_cursor;
    std::vector<Group> m_stack;
    Group m_g;
    int m_extraDepth = 0; // groups opened beyond kMaxDepth
    bool m_reachedEnd = false;
    int m_skipFallback = 0;

    QString m_run;
    QByteArray m_bytes; // 8-bit text waiting for its code page
    CharState m_runChars;
    bool m_formatValid = false;
    QTextCharFormat m_format;

    int m_docCodePage = 1252;
    int m_defaultFont = 0;
    QHash<int, Font> m_fonts;
    int m_fontEntry = 0;
    QByteArray m_fontName;
    std::vector<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;

    // A \par ends its paragraph at once, but the next one is made only when something goes into it: a
    // closing \par leaves no empty paragraph, and a table after it takes its place.
    bool m_parPending = false;

    // Lists: the list of each level the last list paragraph continues; an item ends the lists below it.
    std::vector<std::pair<QTextList *, ListKind>> m_lists;
    ListKind m_listDef = ListKind::None; // of the {\*\pn ...} group being read

    // Tables: the ones open, outermost first, and the row definition of each depth.
    std::vector<TableLevel> m_tables;
    std::array<RowDef, kMaxTableDepth> m_rowDefs;
    // Cells are made only as fast as \cell words come, whatever the row definitions say.
    int m_cellsSeen = 0;
    int m_cellsMade = 0;
    bool mayMakeCells(int n) const { return m_cellsMade + n <= 4 * m_cellsSeen + 2 * kMaxColumns; }
};

int Reader::currentCodePage() const
{
    if (m_g.chars.font >= 0) {
        auto it = m_fonts.constFind(m_g.chars.font);
        if (it != m_fonts.constEnd() && it->codePage >= 0)
            return it->codePage;
    }
    return m_docCodePage;
}

QStringDecoder *Reader::decoder(int codePage)
{
    auto it = m_decoders.find(codePage);
    if (it != m_decoders.end())
        return it->second.get();
    const QByteArray name = codePage == 10000 ? QByteArray("macintosh")
                            : codePage == 932 ? QByteArray("Shift_JIS")
                                              : "windows-" + QByteArray::number(codePage);
    auto d = std::make_unique<QStringDecoder>(name.constData(), QStringDecoder::Flag::Stateless);
    if (!d->isValid())
        d = std::make_unique<QStringDecoder>("windows-1252", QStringDecoder::Flag::Stateless);
    return m_decoders.emplace(codePage, std::move(d)).first->second.get();
}

void Reader::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    const int codePage = currentCodePage();
    const QString s = codePage == 0 ? QString::fromLatin1(m_bytes) : decoder(codePage)->decode(m_bytes);
    m_bytes.clear();
    appendText(s);
}

void Reader::textByte(char c)
{
    if (m_skipFallback > 0) {
        --m_skipFallback;
        return;
    }
    switch (m_g.dest) {
    case Dest::Skip:
    case Dest::ListDef: // the list's own number text
        return;
    case Dest::FontTable:
        if (c == ';') {
            if (m_fonts.size() < kMaxTableEntries) {
                Font &f = m_fonts[m_fontEntry];
                f.name = QString::fromLatin1(m_fontName).trimmed();
            }
            m_fontName.clear();
        } else if (m_fontName.size() < 256) {
            m_fontName.append(c);
        }
        return;
    case Dest::ColorTable:
        if (c == ';' && int(m_colors.size()) < kMaxTableEntries) {
            m_colors.push_back(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
            m_red = m_green = m_blue = 0;
            m_colorSet = false;
        }
        return;
    case Dest::Text:
        break;
    }
    if (static_cast<unsigned char>(c) >= 0x80) {
        m_bytes.append(c);
        return;
    }
    flushBytes();
    m_run.append(QLatin1Char(c));
}

void Reader::appendText(const QString &s)
{
    if (m_g.dest != Dest::Text || s.isEmpty())
        return;
    m_run.append(s);
}

QTextCharFormat Reader::charFormat()
{
    if (m_formatValid && m_runChars == m_g.chars)
        return m_format;
    const CharState &c = m_g.chars;
    QTextCharFormat f;
    const int font = c.font >= 0 ? c.font : m_defaultFont;
    const auto it = m_fonts.constFind(font);
    if (it != m_fonts.constEnd() && !it->name.isEmpty())
        f.setFontFamilies({it->name});
    f.setFontPointSize(c.halfPoints / 2.0);
    if (c.bold)
        f.setFontWeight(QFont::Bold);
    f.setFontItalic(c.italic);
    f.setFontUnderline(c.underline);
    f.setFontStrikeOut(c.strike);
    if (c.color > 0 && c.color < int(m_colors.size()) && m_colors[c.color].isValid())
        f.setForeground(m_colors[c.color]);
    if (c.highlight > 0 && c.highlight < int(m_colors.size()) && m_colors[c.highlight].isValid())
        f.setBackground(m_colors[c.highlight]);
    m_format = f;
    m_runChars = c;
    m_formatValid = true;
    return f;
}

void Reader::flushRun()
{
    flushBytes();
    if (m_run.isEmpty())
        return;
    enterTableIfNeeded();
    openPendingParagraph();
    m_cursor.insertText(m_run, charFormat());
    m_run.clear();
}

void Reader::openPendingParagraph()
{
    if (m_parPending) {
        m_cursor.insertBlock();
        m_parPending = false;
    }
}

void Reader::applyParagraph()
{
    const ParaState &p = m_g.para;
    // A list paragraph of a known level stands in its list's indent; its own indent is what lies beyond.
    const ListKind kind = m_tables.empty() ? p.list : ListKind::None;
    const int listIndent = kind != ListKind::None && p.listLevel >= 0 ? p.listLevel + 1 : 0;
    double left = p.left / double(kTwipsPerPixel);
    if (listIndent > 0)
        left = std::max(left - listIndent * m_doc->indentWidth(), 0.0);
    QTextBlockFormat f;
    static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    f.setAlignment(aligns[p.align]);
    f.setLeftMargin(left);
    f.setRightMargin(p.right / double(kTwipsPerPixel));
    f.setTextIndent(p.first / double(kTwipsPerPixel));
    f.setTopMargin(p.before / double(kTwipsPerPixel));
    f.setBottomMargin(p.after / double(kTwipsPerPixel));
    m_cursor.setBlockFormat(f);
    // An empty paragraph takes the size of the text around it.
    if (m_cursor.block().length() <= 1)
        m_cursor.setBlockCharFormat(charFormat());

    if (kind == ListKind::None) {
        m_lists.clear();
        return;
    }
    const size_t level = size_t(std::max(p.listLevel, 0));
    m_lists.resize(level + 1);
    auto &[list, listKind] = m_lists[level];
    if (list && listKind == kind) {
        list->add(m_cursor.block());
    } else {
        QTextListFormat lf;
        lf.setStyle(kind == ListKind::Bullet ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
        lf.setIndent(listIndent); // none: the paragraph's own indents place it
        list = m_cursor.createList(lf);
        listKind = kind;
    }
}

void Reader::endParagraph()
{
    flushRun();
    enterTableIfNeeded();
    openPendingParagraph();
    applyParagraph();
    m_parPending = true;
}

// Makes the open tables those of the paragraph's depth, and puts the cursor in the cell its text goes into.
void Reader::enterTableIfNeeded()
{
    const size_t depth = size_t(std::min(m_g.para.depth, kMaxTableDepth));
    while (m_tables.size() > depth)
        leaveTable();
    for (size_t i = 0; i < depth; ++i) {
        if (i == m_tables.size() && !openTable())
            break;
        moveToPendingCell(m_tables[i]);
    }
}

bool Reader::openTable()
{
    int columns = std::clamp(m_rowDefs[m_tables.size()].cells, 1, kMaxColumns);
    if (!mayMakeCells(columns)) {
        if (!m_tables.empty())
            return false; // a nested table that cannot be made is read as text in its cell
        columns = 1;
    }
    m_lists.clear();
    QTextTableFormat tf;
    tf.setCellPadding(2);
    tf.setBorder(1);
    tf.setCellSpacing(0);
    // The table goes after the paragraph that ended last; Qt keeps a paragraph after it.
    m_parPending = false;
    TableLevel t;
    t.table = m_cursor.insertTable(1, columns, tf);
    t.rowsUsed = 1;
    m_cellsMade += columns;
    m_cursor = t.table->cellAt(0, 0).firstCursorPosition();
    m_tables.push_back(t);
    return true;
}

void Reader::moveToPendingCell(TableLevel &t)
{
    if (t.rowPending) {
        t.rowPending = false;
        t.cellPending = false;
        m_parPending = false;
        t.col = 0;
        if (t.rowsUsed == t.table->rows()) {
            const int batch = std::clamp(t.rowsUsed, 1, 1024);
            const int columns = t.table->columns();
            const int rows = mayMakeCells(batch * columns) ? batch : mayMakeCells(columns) ? 1 : 0;
            if (rows > 0) {
                t.table->appendRows(rows);
                m_cellsMade += rows * columns;
            }
        }
        if (t.rowsUsed < t.table->rows()) {
            t.row = t.rowsUsed++;
            m_cursor = t.table->cellAt(t.row, 0).firstCursorPosition();
            t.inSharedCell = false;
        } else {
            m_cursor = t.table->cellAt(t.row, 0).lastCursorPosition();
            t.inSharedCell = true;
        }
    }
    if (t.cellPending) {
        t.cellPending = false;
        m_parPending = false;
        if (t.col >= t.table->columns() && t.table->columns() < kMaxColumns && mayMakeCells(t.table->rows())) {
            t.table->appendColumns(1);
            m_cellsMade += t.table->rows();
        }
        if (t.col >= t.table->columns()) {
            // Past the widest table kept: the rest of the row shares the last cell.
            t.col = t.table->columns() - 1;
            m_cursor = t.table->cellAt(t.row, t.col).lastCursorPosition();
            m_cursor.insertText(QStringLiteral("\t"));
            t.inSharedCell = true;
        } else {
            m_cursor = t.table->cellAt(t.row, t.col).firstCursorPosition();
            t.inSharedCell = false;
        }
    }
}

void Reader::leaveTable()
{
    TableLevel &t = m_tables.back();
    if (t.table->rows() > t.rowsUsed)
        t.table->removeRows(t.rowsUsed, t.table->rows() - t.rowsUsed);
    m_cursor = t.table->lastCursorPosition();
    m_cursor.movePosition(QTextCursor::NextBlock);
    // A nested table's rows are described after their cells: the next one at this depth starts undescribed.
    if (m_tables.size() > 1)
        m_rowDefs[m_tables.size() - 1] = RowDef();
    m_tables.pop_back();
    m_parPending = false;
}

void Reader::leaveTableIfNeeded()
{
    while (!m_tables.empty())
        leaveTable();
}

// The end of a cell of the table `level` deep (1 the outermost).
void Reader::cellEnd(int level)
{
    flushRun();
    if (level > kMaxTableDepth) {
        appendText(QStringLiteral("\t")); // a cell of a table too deep to keep
        return;
    }
    m_g.para.depth = level; // a cell end without \intbl still ends a cell of a table
    enterTableIfNeeded();
    if (int(m_tables.size()) < level) {
        appendText(QStringLiteral("\t"));
        return;
    }
    openPendingParagraph();
    applyParagraph();
    TableLevel &t = m_tables.back();
    // An outer row is described before its cells, a nested one after them.
    const RowDef &def = m_rowDefs[size_t(level - 1)];
    if (level == 1 && !t.inSharedCell && t.col < int(def.cellDefs.size()))
        formatCell(t, t.col, def.cellDefs[size_t(t.col)]);
    ++t.col;
    ++m_cellsSeen;
    t.cellPending = true;
}

void Reader::rowEnd(int level)
{
    flushRun();
    if (level > kMaxTableDepth) {
        endParagraph(); // a row of a table too deep to keep
        return;
    }
    if (int(m_tables.size()) < level)
        return;
    while (int(m_tables.size()) > level)
        leaveTable();
    TableLevel &t = m_tables.back();
    const RowDef &def = m_rowDefs[size_t(level - 1)];
    if (!t.inSharedCell) {
        if (level > 1)
            for (int c = 0; c < std::min(t.col, int(def.cellDefs.size())); ++c)
                formatCell(t, c, def.cellDefs[size_t(c)]);
        int room = 0;
        if (level > 1) {
            const std::vector<CellDef> &outer = m_rowDefs[size_t(level - 2)].cellDefs;
            const int column = m_tables[m_tables.size() - 2].col;
            if (column >= 0 && column < int(outer.size()))
                room = outer[size_t(column)].right - (column > 0 ? outer[size_t(column - 1)].right : 0);
        }
        formatTable(t, def, room);
    }
    t.rowPending = true;
    t.cellPending = false;
}

QColor Reader::tableColor(int index) const
{
    return index > 0 && index < int(m_colors.size()) ? m_colors[size_t(index)] : QColor();
}

void Reader::formatCell(const TableLevel &t, int column, const CellDef &def)
{
    static const QTextFormat::Property styles[] = {
        QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellLeftBorderStyle,
        QTextFormat::TableCellBottomBorderStyle, QTextFormat::TableCellRightBorderStyle};
    static const QTextFormat::Property widths[] = {QTextFormat::TableCellTopBorder, QTextFormat::TableCellLeftBorder,
                                                   QTextFormat::TableCellBottomBorder,
                                                   QTextFormat::TableCellRightBorder};
    static const QTextFormat::Property brushes[] = {
        QTextFormat::TableCellTopBorderBrush, QTextFormat::TableCellLeftBorderBrush,
        QTextFormat::TableCellBottomBorderBrush, QTextFormat::TableCellRightBorderBrush};
    QTextTableCell cell = t.table->cellAt(t.row, column);
    QTextCharFormat f = cell.format();
    // An edge the row does not describe has no line.
    for (int i = 0; i < 4; ++i) {
        f.setProperty(styles[i], def.style[i] < 0 ? int(QTextFrameFormat::BorderStyle_None) : def.style[i]);
        if (def.width[i] >= 0)
            f.setProperty(widths[i], def.width[i] / double(kTwipsPerPixel));
        if (const QColor c = tableColor(def.color[i]); c.isValid())
            f.setProperty(brushes[i], QBrush(c));
    }
    if (const QColor c = tableColor(def.shade); c.isValid())
        f.setBackground(c);
    cell.setFormat(f);
}

void Reader::formatTable(TableLevel &t, const RowDef &def, int room)
{
    QTextTableFormat tf = t.table->format();
    bool changed = false;
    if (def.header && t.row == tf.headerRowCount()) {
        tf.setHeaderRowCount(t.row + 1);
        changed = true;
    }
    if (!t.formatted) {
        // The first row's definition gives the columns' widths and the table's place.
        t.formatted = true;
        if (int(def.cellDefs.size()) == t.table->columns()) {
            QList<QTextLength> lengths;
            int left = 0;
            for (const CellDef &d : def.cellDefs) {
                if (d.right <= left)
                    break;
                if (d.widthType == 1)
                    lengths.append(QTextLength());
                else if (d.widthType == 2)
                    lengths.append(QTextLength(QTextLength::PercentageLength, std::min(d.widthValue / 50.0, 100.0)));
                else
                    lengths.append(QTextLength(QTextLength::FixedLength, (d.right - left) / double(kTwipsPerPixel)));
                left = d.right;
            }
            // A nested table wider than the cell that holds it (as notes kept before its widths were
            // written) is narrowed to the cell, so that it does not run out of its table.
            if (room > 0 && def.cellDefs.back().right > room &&
                std::all_of(lengths.begin(), lengths.end(),
                            [](const QTextLength &l) { return l.type() == QTextLength::FixedLength; }))
                for (QTextLength &l : lengths)
                    l = QTextLength(QTextLength::FixedLength, l.rawValue() * room / def.cellDefs.back().right);
            if (lengths.size() == t.table->columns())
                tf.setColumnWidthConstraints(lengths);
        }
        if (def.gap >= 0)
            tf.setCellPadding(def.gap / double(kTwipsPerPixel));
        if (def.align != 0)
            tf.setAlignment(def.align == 1 ? Qt::AlignHCenter : Qt::AlignRight);
        changed = true;
    }
    if (changed)
        t.table->setFormat(tf);
}

void Reader::controlSymbol(char c)
{
    switch (c) {
    case '\\':
    case '{':
    case '}':
        textByte(c);
        break;
    case '~':
        flushBytes();
        appendText(QString(QChar(0xA0)));
        break;
    case '_':
        flushBytes();
        appendText(QString(QChar(0x2011)));
        break;
    case '*':
        if (m_g.dest != Dest::ListDef)
            m_g.dest = Dest::Skip;
        break;
    case '\n':
    case '\r':
        endParagraph();
        break;
    case '\t':
        appendText(QStringLiteral("\t"));
        break;
    default:
        break; // \- (optional hyphen), \| and others show nothing
    }
}

// The words that describe a line: of a cell edge after \clbrdrX; others (paragraph and row borders) are
// not kept.
void Reader::borderWord(std::string_view w, int param)
{
    RowDef &def = rowDef();
    if (w == "brdrt" || w == "brdrb" || w == "brdrl" || w == "brdrr" || w == "brdrbtw" || w == "brdrbar" ||
        w == "box" || w.starts_with("trbrdr")) {
        def.borderEdge = -1; // a paragraph's or a row's own border follows
        return;
    }
    if (def.borderEdge < 0)
        return;
    if (w == "brdrw") {
        def.cellDef.width[def.borderEdge] = std::clamp(param, 0, 255);
    } else if (w == "brdrcf") {
        def.cellDef.color[def.borderEdge] = std::max(param, 0);
    } else {
        for (const auto &[word, style] : kBorderWords)
            if (w == word)
                def.cellDef.style[def.borderEdge] = style;
    }
}

void Reader::controlWord(QByteArrayView word, bool hasParam, int param)
{
    // Compared against many words: a view whose words' lengths are known when compiled.
    const std::string_view w(word.data(), size_t(word.size()));
    auto on = [&] { return !hasParam || param != 0; };
    if (w == "u") {
        flushBytes();
        if (m_g.dest == Dest::FontTable)
            m_fontName.append('?');
        else
            appendText(QString(QChar(char16_t(param < 0 ? param + 65536 : param))));
        m_skipFallback = m_g.uc;
        return;
    }
    if (w == "bin") {
        return; // handled by the scanner
    }

    // Destinations first: they change how the rest of the group is read.
    if (w == "fonttbl") {
        m_g.dest = Dest::FontTable;
        return;
    }
    if (w == "colortbl") {
        m_g.dest = Dest::ColorTable;
        return;
    }
    if (isSkippedDestination(w)) {
        m_g.dest = Dest::Skip;
        return;
    }
    if (w == "pn" && !m_stack.empty() && m_stack.back().dest == Dest::Text) {
        // Old-style list numbering: its words describe the paragraph that holds the group.
        m_g.dest = Dest::ListDef;
        m_listDef = ListKind::None;
        return;
    }
    if (w == "nesttableprops" && !m_stack.empty() && m_stack.back().dest == Dest::Text) {
        // A nested row's definition and its end, after its cells.
        m_g.dest = Dest::Text;
        return;
    }
    if (m_g.dest == Dest::ListDef) {
        if (w == "pnlvlblt")
            m_listDef = ListKind::Bullet;
        else if ((w == "pnlvlbody" || w == "pndec") && m_listDef == ListKind::None)
            m_listDef = ListKind::Decimal;
        return;
    }
    if (m_g.dest == Dest::Skip)
        return;
    if (m_g.dest == Dest::FontTable) {
        if (w == "f") {
            m_fontEntry = param;
            m_fontName.clear();
        } else if (w == "fcharset" && m_fonts.size() < kMaxTableEntries) {
            m_fonts[m_fontEntry].codePage = codePageOfCharset(param);
        } else if (w == "cpg" && m_fonts.size() < kMaxTableEntries) {
            m_fonts[m_fontEntry].codePage = param;
        } else if (w == "panose" || w == "falt") {
            // the alternative names are not the font's own
        }
        return;
    }
    if (m_g.dest == Dest::ColorTable) {
        if (w == "red")
            m_red = std::clamp(param, 0, 255), m_colorSet = true;
        else if (w == "green")
            m_green = std::clamp(param, 0, 255), m_colorSet = true;
        else if (w == "blue")
            m_blue = std::clamp(param, 0, 255), m_colorSet = true;
        return;
    }

    // Document
    if (w == "ansicpg") {
        if (param > 0)
            m_docCodePage = param;
    } else if (w == "mac") {
        m_docCodePage = 10000;
    } else if (w == "pc") {
        m_docCodePage = 437;
    } else if (w == "pca") {
        m_docCodePage = 850;
    } else if (w == "deff") {
        m_defaultFont = param;
    } else if (w == "uc") {
        m_g.uc = std::clamp(param, 0, 8);
    }
    // Characters
    else if (w == "plain") {
        flushRun();
        m_g.chars = CharState();
    } else if (w == "f") {
        flushRun();
        m_g.chars.font = param;
    } else if (w == "fs") {
        flushRun();
        m_g.chars.halfPoints = hasParam ? std::clamp(param, 2, 3276) : 24;
    } else if (w == "b") {
        flushRun();
        m_g.chars.bold = on();
    } else if (w == "i") {
        flushRun();
        m_g.chars.italic = on();
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "ulth") {
        flushRun();
        m_g.chars.underline = on();
    } else if (w == "ulnone") {
        flushRun();
        m_g.chars.underline = false;
    } else if (w == "strike" || w == "striked") {
        flushRun();
        m_g.chars.strike = on();
    } else if (w == "cf") {
        flushRun();
        m_g.chars.color = std::max(param, 0);
    } else if (w == "highlight" || w == "cb" || w == "chcbpat") {
        flushRun();
        m_g.chars.highlight = std::max(param, 0);
    }
    // Paragraphs
    else if (w == "pard") {
        flushRun();
        m_g.para = ParaState();
    } else if (w == "par" || w == "page" || w == "sect") {
        endParagraph();
    } else if (w == "ql") {
        m_g.para.align = 0;
    } else if (w == "qc") {
        m_g.para.align = 1;
    } else if (w == "qr") {
        m_g.para.align = 2;
    } else if (w == "qj") {
        m_g.para.align = 3;
    } else if (w == "li" || w == "lin") {
        m_g.para.left = std::clamp(param, -31680, 31680);
    } else if (w == "ri" || w == "rin") {
        m_g.para.right = std::clamp(param, -31680, 31680);
    } else if (w == "fi") {
        m_g.para.first = std::clamp(param, -31680, 31680);
    } else if (w == "sb") {
        m_g.para.before = std::clamp(param, 0, 31680);
    } else if (w == "sa") {
        m_g.para.after = std::clamp(param, 0, 31680);
    } else if (w == "intbl") {
        m_g.para.depth = std::max(m_g.para.depth, 1);
    } else if (w == "itap") {
        m_g.para.depth = std::clamp(param, 0, 1 << 16);
    } else if (w == "ilvl") {
        m_g.para.listLevel = std::clamp(param, 0, kMaxListLevel);
    } else if (w == "ls") {
        if (m_g.para.list == ListKind::None)
            m_g.para.list = ListKind::Bullet;
    }
    // Special characters
    else if (w == "tab") {
        flushBytes();
        appendText(QStringLiteral("\t"));
    } else if (w == "line") {
        flushBytes();
        appendText(QString(QChar(QChar::LineSeparator)));
    } else if (w == "emdash") {
        flushBytes();
        appendText(QString(QChar(0x2014)));
    } else if (w == "endash") {
        flushBytes();
        appendText(QString(QChar(0x2013)));
    } else if (w == "bullet") {
        flushBytes();
        appendText(QString(QChar(0x2022)));
    } else if (w == "lquote") {
        flushBytes();
        appendText(QString(QChar(0x2018)));
    } else if (w == "rquote") {
        flushBytes();
        appendText(QString(QChar(0x2019)));
    } else if (w == "ldblquote") {
        flushBytes();
        appendText(QString(QChar(0x201C)));
    } else if (w == "rdblquote") {
        flushBytes();
        appendText(QString(QChar(0x201D)));
    } else if (w == "emspace" || w == "enspace" || w == "qmspace") {
        flushBytes();
        appendText(QStringLiteral(" "));
    }
    // Tables
    else if (w == "trowd") {
        rowDef() = RowDef();
    } else if (w == "trgaph") {
        rowDef().gap = std::clamp(param, 0, 1440);
    } else if (w == "cellx") {
        RowDef &def = rowDef();
        if (def.cells < kMaxColumns) {
            ++def.cells;
            def.cellDef.right = std::clamp(param, 0, 1 << 20);
            def.cellDefs.push_back(def.cellDef);
        }
        def.cellDef = CellDef();
        def.borderEdge = -1;
    } else if (w == "clftsWidth") {
        rowDef().cellDef.widthType = std::clamp(param, 0, 3);
    } else if (w == "clwWidth") {
        rowDef().cellDef.widthValue = std::clamp(param, 0, 1 << 20);
    } else if (w == "trhdr") {
        rowDef().header = true;
    } else if (w == "trql") {
        rowDef().align = 0;
    } else if (w == "trqc") {
        rowDef().align = 1;
    } else if (w == "trqr") {
        rowDef().align = 2;
    } else if (w == "clcbpat") {
        rowDef().cellDef.shade = std::max(param, 0);
    } else if (w.starts_with("clbrdr") && w.size() == 7) {
        static constexpr char sides[] = "tlbr";
        const char *side = std::find(sides, sides + 4, w[6]);
        RowDef &def = rowDef();
        def.borderEdge = side < sides + 4 ? int(side - sides) : -1;
        if (def.borderEdge >= 0)
            def.cellDef.style[def.borderEdge] = QTextFrameFormat::BorderStyle_None;
    } else if (w.starts_with("brdr") || w == "box" || w.starts_with("trbrdr")) {
        borderWord(w, param);
    } else if (w == "cell") {
        cellEnd(1);
    } else if (w == "nestcell") {
        cellEnd(std::max(m_g.para.depth, 2));
    } else if (w == "nestrow") {
        rowEnd(std::max(m_g.para.depth, 2));
    } else if (w == "row") {
        rowEnd(1);
    }
}

void Reader::run()
{
    const char *p = m_in.constData();
    const char *const end = p + m_in.size();
    while (p < end) {
        const char c = *p;
        if (c == '{') {
            flushBytes();
            ++p;
            if (int(m_stack.size()) < kMaxDepth)
                m_stack.push_back(m_g);
            else
                ++m_extraDepth;
            m_skipFallback = 0;
        } else if (c == '}') {
            ++p;
            flushRun();
            const Dest was = m_g.dest;
            if (m_extraDepth > 0) {
                --m_extraDepth;
            } else if (m_stack.size() > 1) {
                m_g = m_stack.back();
                m_stack.pop_back();
            } else {
                m_reachedEnd = true; // the document's closing brace
                break;
            }
            if (was == Dest::ListDef && m_g.dest == Dest::Text && m_listDef != ListKind::None)
                m_g.para.list = m_listDef;
            if (was == Dest::FontTable && m_g.dest != Dest::FontTable && !m_fontName.isEmpty()) {
                m_fonts[m_fontEntry].name = QString::fromLatin1(m_fontName).trimmed();
                m_fontName.clear();
            }
            m_skipFallback = 0;
        } else if (c == '\\') {
            ++p;
            if (p >= end)
                break;
            if (isLetter(*p)) {
                const char *w = p;
                while (p < end && isLetter(*p) && p - w < 32)
                    ++p;
                while (p < end && isLetter(*p)) // overlong words are cut, not grown
                    ++p;
                const QByteArrayView word(w, std::min<qsizetype>(p - w, 32));
                bool hasParam = false;
                bool negative = false;
                long long value = 0;
                if (p < end && *p == '-' && p + 1 < end && isDigit(p[1])) {
                    negative = true;
                    ++p;
                }
                while (p < end && isDigit(*p)) {
                    hasParam = true;
                    if (value < 100000000000LL)
                        value = value * 10 + (*p - '0');
                    ++p;
                }
                if (p < end && *p == ' ')
                    ++p;
                value = std::clamp(negative ? -value : value, -2147483647LL, 2147483647LL);
                const int param = int(value);
                if (word == "bin") {
                    flushBytes();
                    // Binary data belongs to pictures and objects; step over it.
                    p += std::clamp<qsizetype>(param, 0, end - p);
                    continue;
                }
                if (word != "u" && m_skipFallback > 0) {
                    // A control word stands in for one fallback character.
                    --m_skipFallback;
                    continue;
                }
                if (word != "u")
                    flushBytes();
                controlWord(word, hasParam, param);
            } else if (*p == '\'') {
                ++p;
                const int hi = p < end ? hexValue(*p) : -1;
                const int lo = p + 1 < end ? hexValue(p[1]) : -1;
                if (hi < 0 || lo < 0)
                    continue;
                p += 2;
                textByte(char(hi * 16 + lo));
            } else {
                const char sym = *p++;
                if (sym != '\\' && sym != '{' && sym != '}')
                    flushBytes();
                controlSymbol(sym);
            }
        } else if (c == '\r' || c == '\n' || c == '\0') {
            ++p;
        } else {
            textByte(c);
            ++p;
        }
    }
    flushRun();
    leaveTableIfNeeded();
    if (!m_parPending)
        applyParagraph(); // the last paragraph had no \par of its own
}

} // namespace

bool readRtf(const QByteArray &rtf, QTextDocument *doc, bool *whole)
{
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    // One edit of the whole document: its layout, and whatever watches its changes, see the finished
    // document once instead of every run as it is read.
    QTextCursor edit(doc);
    edit.beginEditBlock();
    doc->clear();
    const bool read = rtf.size() <= kMaxInputSize && isRtf(rtf);
    if (whole)
        *whole = false;
    if (read) {
        Reader reader(rtf, doc);
        reader.run();
        if (whole)
            *whole = reader.reachedEnd();
    }
    edit.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    return read;
}

} // namespace vtx::platform::rtf
