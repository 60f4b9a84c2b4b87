/*
 * Turns the scanner's control words and symbols into changes of the reader's state, or into
 * characters and paragraph, cell and row ends. A word first meets the destinations, which decide
 * how the rest of its group is read. Font table, colour table, list definition and skipped groups
 * then take their own words and return, so only words in shown text reach the long chain of
 * formatting words. That chain writes to the current group's character and paragraph state and to
 * the row definition at the paragraph's depth. Pending text must be flushed before the format it
 * was read with changes.
 */
#include "platform/rtf/RtfReading.h"

namespace vtx::platform::rtf::reading {

namespace {

// A charset missing from the table reads as 1252: 204 gives 1251, 255 gives 1252. The 0 for symbol
// fonts is a mark and no code page.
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

// Destinations whose contents are never shown.
bool isSkippedDestination(std::string_view word)
{
    // Words are matched whole, so each variant needs its own entry. A field's instruction is
    // listed and its result is not, so a field shows its result.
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

} // namespace

void Reader::controlSymbol(char c)
{
    switch (c) {
    case '\\':
    case '{':
    case '}':
        // In code page 932 these characters can be the second byte of a two-byte character, so
        // they go the way of text bytes and not as finished characters.
        textByte(c);
        break;
    case '~':
        // Bytes still waiting for their code page stand before this character in the text;
        // appended first, it would overtake them.
        flushBytes();
        appendText(QString(QChar(0xA0)));
        break;
    case '_':
        flushBytes();
        appendText(QString(QChar(0x2011)));
        break;
    case '*':
        // Skips a marked group by default. \pn and \nesttableprops, read after the mark, set the
        // destination again for the groups wanted here.
        if (m_g.dest != Dest::ListDef)
            m_g.dest = Dest::Skip;
        break;
    case '\n':
    case '\r':
        // A backslash before a line break counts as \par.
        endParagraph();
        break;
    case '\t':
        appendText(QStringLiteral("\t"));
        break;
    default:
        break; // \- (optional hyphen), \| and others show nothing
    }
}

// Only \fs and the on/off words look at hasParam; the others use param as it comes.
void Reader::controlWord(QByteArrayView word, bool hasParam, int param)
{
    // Compared against many words: a view whose words' lengths are known when compiled.
    const std::string_view w(word.data(), size_t(word.size()));
    // \b and \b1 switch on, \b0 switches off.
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
    // The enclosing group must be shown text, so a list inside a skipped group stays skipped.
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
        // Bullet wins in either order: \pndec after \pnlvlblt changes nothing, while \pnlvlblt
        // after \pndec replaces Decimal.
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
            // Here \f opens a table entry instead of choosing a font; the charset and code page
            // words after it go to this entry.
            m_fontEntry = param;
            m_fontName.clear();
        } else if (w == "fcharset" && m_fonts.size() < kMaxTableEntries) {
            // Indexing adds a missing entry, so the size is checked first to keep a file from
            // growing the table without end.
            m_fonts[m_fontEntry].codePage = codePageOfCharset(param);
        } else if (w == "cpg" && m_fonts.size() < kMaxTableEntries) {
            m_fonts[m_fontEntry].codePage = param;
        } else if (w == "panose" || w == "falt") {
            // the alternative names are not the font's own
        }
        return;
    }
    // m_colorSet tells an entry that names black from one that names no component, as both leave
    // 0, 0, 0.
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
        // The run collected so far belongs to the old format, so each character word here flushes
        // before it changes the state.
        flushRun();
        m_g.chars = CharState();
    } else if (w == "f") {
        flushRun();
        m_g.chars.font = param;
    } else if (w == "fs") {
        flushRun();
        // Half-points: \fs alone gives 12 points, \fs0 is raised to 1 point.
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
        // Also sets the table depth back to 0 and drops the list, so a paragraph in a cell must
        // say \intbl or \itap again.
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
        // 31680 twips are 22 inches.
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
        // Keeps a deeper level already set: \itap2\intbl stays at 2.
        m_g.para.depth = std::max(m_g.para.depth, 1);
    } else if (w == "itap") {
        m_g.para.depth = std::clamp(param, 0, 1 << 16);
    } else if (w == "ilvl") {
        m_g.para.listLevel = std::clamp(param, 0, kMaxListLevel);
    } else if (w == "ls") {
        // The list table is skipped, so the kind of list is not known here; Bullet serves unless a
        // kind is already set.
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
        // Depths 0 and 1 share the first definition, so an outer row may be defined before its
        // \intbl.
        rowDef() = RowDef();
    } else if (w == "trgaph") {
        rowDef().gap = std::clamp(param, 0, 1440);
    } else if (w == "cellx") {
        // \cellx closes a cell described by the words before it. In \clcbpat3\cellx2000\cellx4000
        // the first cell has shade 3, the second 0. The description is cleared even when the row
        // is full, or a dropped cell's edges would pass to the next.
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
    } else if (w == "trftsWidth") {
        rowDef().widthType = std::clamp(param, 0, 3);
    } else if (w == "trwWidth") {
        rowDef().widthValue = std::clamp(param, 0, 1 << 20);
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
        // The letters stand in the order of CellDef's arrays, so \clbrdrl gives 1. Any other
        // letter gives -1, no edge.
        const char *side = std::find(sides, sides + 4, w[6]);
        RowDef &def = rowDef();
        def.borderEdge = side < sides + 4 ? int(side - sides) : -1;
        // Naming an edge marks it as described but without a line, which differs from the -1 of an
        // edge never mentioned.
        if (def.borderEdge >= 0)
            def.cellDef.style[def.borderEdge] = QTextFrameFormat::BorderStyle_None;
    } else if (w.starts_with("brdr") || w == "box" || w.starts_with("trbrdr")) {
        borderWord(w, param);
    } else if (w == "cell") {
        cellEnd(1);
    } else if (w == "nestcell") {
        // A nested cell lies at least two tables deep, even if its paragraph gave a smaller depth;
        // \cell closes one at level 1 whatever the paragraph says.
        cellEnd(std::max(m_g.para.depth, 2));
    } else if (w == "nestrow") {
        rowEnd(std::max(m_g.para.depth, 2));
    } else if (w == "row") {
        rowEnd(1);
    }
}

} // namespace vtx::platform::rtf::reading
