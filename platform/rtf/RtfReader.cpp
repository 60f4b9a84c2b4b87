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
    bool inTable = false;
    ListKind list = ListKind::None;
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
    void cellEnd();
    void rowEnd();
    void formatCell(const CellDef &def);
    void borderWord(std::string_view w, int param);
    void formatTable();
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

    // Lists
    QTextList *m_list = nullptr;
    ListKind m_listKind = ListKind::None;
    ListKind m_listDef = ListKind::None; // of the {\*\pn ...} group being read

    // Tables
    QTextTable *m_table = nullptr;
    int m_row = 0;
    // Rows are added in growing batches and the unused ones removed when the table ends: the table's
    // cell grid is rebuilt after each addition, so adding one row at a time would grow as the square.
    int m_rowsUsed = 0;
    int m_col = 0;
    bool m_rowPending = false;  // a \row ended the last row; the next cell text starts a new one
    bool m_cellPending = false; // a \cell ended the last cell; the next text goes into the next one
    int m_rowCells = 0;         // \cellx of the current row definition
    std::vector<CellDef> m_cellDefs;
    CellDef m_cellDef;        // the cell being described
    int m_borderEdge = -1;    // the edge of m_cellDef the border words describe
    bool m_rowHeader = false; // the row repeats at the top of every page
    int m_rowAlign = 0;
    int m_rowGap = -1;           // half the space between cells' texts, in twips
    bool m_inSharedCell = false; // past the widest table kept, several cells share the last one
    bool m_tableFormatted = false;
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
    QTextBlockFormat f;
    static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    f.setAlignment(aligns[p.align]);
    f.setLeftMargin(p.left / double(kTwipsPerPixel));
    f.setRightMargin(p.right / double(kTwipsPerPixel));
    f.setTextIndent(p.first / double(kTwipsPerPixel));
    f.setTopMargin(p.before / double(kTwipsPerPixel));
    f.setBottomMargin(p.after / double(kTwipsPerPixel));
    m_cursor.setBlockFormat(f);
    // An empty paragraph takes the size of the text around it.
    if (m_cursor.block().length() <= 1)
        m_cursor.setBlockCharFormat(charFormat());

    const ListKind kind = m_table ? ListKind::None : p.list;
    if (kind == ListKind::None) {
        m_list = nullptr;
    } else if (m_list && m_listKind == kind) {
        m_list->add(m_cursor.block());
    } else {
        QTextListFormat lf;
        lf.setStyle(kind == ListKind::Bullet ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
        lf.setIndent(0); // the paragraph's own indents place it
        m_list = m_cursor.createList(lf);
        m_listKind = kind;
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

void Reader::enterTableIfNeeded()
{
    if (!m_g.para.inTable) {
        leaveTableIfNeeded();
        return;
    }
    if (!m_table) {
        m_list = nullptr;
        QTextTableFormat tf;
        tf.setCellPadding(2);
        tf.setBorder(1);
        tf.setCellSpacing(0);
        // The table goes after the paragraph that ended last; Qt keeps a paragraph after it.
        m_parPending = false;
        int columns = std::clamp(m_rowCells, 1, kMaxColumns);
        if (!mayMakeCells(columns))
            columns = 1;
        m_table = m_cursor.insertTable(1, columns, tf);
        m_cellsMade += columns;
        m_cursor = m_table->cellAt(0, 0).firstCursorPosition();
        m_row = 0;
        m_rowsUsed = 1;
        m_col = 0;
        m_rowPending = false;
        m_cellPending = false;
        m_inSharedCell = false;
        m_tableFormatted = false;
    }
    if (m_rowPending) {
        m_rowPending = false;
        m_cellPending = false;
        m_parPending = false;
        m_col = 0;
        if (m_rowsUsed == m_table->rows()) {
            const int batch = std::clamp(m_rowsUsed, 1, 1024);
            const int columns = m_table->columns();
            const int rows = mayMakeCells(batch * columns) ? batch : mayMakeCells(columns) ? 1 : 0;
            if (rows > 0) {
                m_table->appendRows(rows);
                m_cellsMade += rows * columns;
            }
        }
        if (m_rowsUsed < m_table->rows()) {
            m_row = m_rowsUsed++;
            m_cursor = m_table->cellAt(m_row, 0).firstCursorPosition();
            m_inSharedCell = false;
        } else {
            m_cursor = m_table->cellAt(m_row, 0).lastCursorPosition();
            m_inSharedCell = true;
        }
    }
    if (m_cellPending) {
        m_cellPending = false;
        m_parPending = false;
        if (m_col >= m_table->columns() && m_table->columns() < kMaxColumns && mayMakeCells(m_table->rows())) {
            m_table->appendColumns(1);
            m_cellsMade += m_table->rows();
        }
        if (m_col >= m_table->columns()) {
            // Past the widest table kept: the rest of the row shares the last cell.
            m_col = m_table->columns() - 1;
            m_cursor = m_table->cellAt(m_row, m_col).lastCursorPosition();
            m_cursor.insertText(QStringLiteral("\t"));
            m_inSharedCell = true;
        } else {
            m_cursor = m_table->cellAt(m_row, m_col).firstCursorPosition();
            m_inSharedCell = false;
        }
    }
}

void Reader::leaveTableIfNeeded()
{
    if (!m_table)
        return;
    if (m_table->rows() > m_rowsUsed)
        m_table->removeRows(m_rowsUsed, m_table->rows() - m_rowsUsed);
    m_cursor = m_table->lastCursorPosition();
    m_cursor.movePosition(QTextCursor::NextBlock);
    m_table = nullptr;
    m_parPending = false;
}

void Reader::cellEnd()
{
    flushRun();
    m_g.para.inTable = true; // a \cell without \intbl still ends a cell of a table
    enterTableIfNeeded();
    openPendingParagraph();
    applyParagraph();
    if (!m_inSharedCell && m_col < int(m_cellDefs.size()))
        formatCell(m_cellDefs[size_t(m_col)]);
    ++m_col;
    ++m_cellsSeen;
    m_cellPending = true;
}

void Reader::rowEnd()
{
    flushRun();
    if (!m_table)
        return;
    if (!m_inSharedCell)
        formatTable();
    m_rowPending = true;
    m_cellPending = false;
}

QColor Reader::tableColor(int index) const
{
    return index > 0 && index < int(m_colors.size()) ? m_colors[size_t(index)] : QColor();
}

void Reader::formatCell(const CellDef &def)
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
    QTextTableCell cell = m_table->cellAt(m_row, m_col);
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

void Reader::formatTable()
{
    QTextTableFormat tf = m_table->format();
    bool changed = false;
    if (m_rowHeader && m_row == tf.headerRowCount()) {
        tf.setHeaderRowCount(m_row + 1);
        changed = true;
    }
    if (!m_tableFormatted) {
        // The first row's definition gives the columns' widths and the table's place.
        m_tableFormatted = true;
        if (int(m_cellDefs.size()) == m_table->columns()) {
            QList<QTextLength> lengths;
            int left = 0;
            for (const CellDef &d : m_cellDefs) {
                if (d.right <= left)
                    break;
                lengths.append(QTextLength(QTextLength::FixedLength, (d.right - left) / double(kTwipsPerPixel)));
                left = d.right;
            }
            if (lengths.size() == m_table->columns())
                tf.setColumnWidthConstraints(lengths);
        }
        if (m_rowGap >= 0)
            tf.setCellPadding(m_rowGap / double(kTwipsPerPixel));
        if (m_rowAlign != 0)
            tf.setAlignment(m_rowAlign == 1 ? Qt::AlignHCenter : Qt::AlignRight);
        changed = true;
    }
    if (changed)
        m_table->setFormat(tf);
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
    if (w == "brdrt" || w == "brdrb" || w == "brdrl" || w == "brdrr" || w == "brdrbtw" || w == "brdrbar" ||
        w == "box" || w.starts_with("trbrdr")) {
        m_borderEdge = -1; // a paragraph's or a row's own border follows
        return;
    }
    if (m_borderEdge < 0)
        return;
    if (w == "brdrw") {
        m_cellDef.width[m_borderEdge] = std::clamp(param, 0, 255);
    } else if (w == "brdrcf") {
        m_cellDef.color[m_borderEdge] = std::max(param, 0);
    } else {
        for (const auto &[word, style] : kBorderWords)
            if (w == word)
                m_cellDef.style[m_borderEdge] = style;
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
        m_g.para.inTable = true;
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
        m_rowCells = 0;
        m_cellDefs.clear();
        m_cellDef = CellDef();
        m_borderEdge = -1;
        m_rowHeader = false;
        m_rowAlign = 0;
        m_rowGap = -1;
    } else if (w == "trgaph") {
        m_rowGap = std::clamp(param, 0, 1440);
    } else if (w == "cellx") {
        if (m_rowCells < kMaxColumns) {
            ++m_rowCells;
            m_cellDef.right = std::clamp(param, 0, 1 << 20);
            m_cellDefs.push_back(m_cellDef);
        }
        m_cellDef = CellDef();
        m_borderEdge = -1;
    } else if (w == "trhdr") {
        m_rowHeader = true;
    } else if (w == "trql") {
        m_rowAlign = 0;
    } else if (w == "trqc") {
        m_rowAlign = 1;
    } else if (w == "trqr") {
        m_rowAlign = 2;
    } else if (w == "clcbpat") {
        m_cellDef.shade = std::max(param, 0);
    } else if (w.starts_with("clbrdr") && w.size() == 7) {
        static constexpr char sides[] = "tlbr";
        const char *side = std::find(sides, sides + 4, w[6]);
        m_borderEdge = side < sides + 4 ? int(side - sides) : -1;
        if (m_borderEdge >= 0)
            m_cellDef.style[m_borderEdge] = QTextFrameFormat::BorderStyle_None;
    } else if (w.starts_with("brdr") || w == "box" || w.starts_with("trbrdr")) {
        borderWord(w, param);
    } else if (w == "cell") {
        cellEnd();
    } else if (w == "nestcell") {
        flushBytes();
        appendText(QStringLiteral("\t"));
    } else if (w == "row") {
        rowEnd();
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
