#pragma once
// The RTF reader's state, shared by its parts: the reading of text and formats (RtfReader.cpp), of
// tables (RtfReaderTables.cpp) and of control words (RtfReaderWords.cpp).

#include "platform/rtf/Rtf.h"
#include "platform/rtf/RtfBorders.h"
#include "platform/rtf/TextLimits.h"

#include <QColor>
#include <QHash>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vtx::platform::rtf::reading {

// Groups deeper than kMaxDepth are read with the state of the deepest kept one. Tables are kept
// kMaxTableDepth deep; deeper ones are read as text in the deepest cell kept (cells parted by tabs, rows by
// paragraphs).
constexpr int kMaxTableEntries = 4096; // fonts and colours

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
    int widthType = 0; // \trftsWidth: the table's own width, as \clftsWidth gives a cell's (2 a share, 3 fixed)
    int widthValue = 0;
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
    // The characters' format a paragraph without text was given in a group of its own, which ends before
    // its \par: the paragraph mark keeps it (an empty line keeps its size).
    std::optional<CharState> m_emptyMark;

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

} // namespace vtx::platform::rtf::reading
