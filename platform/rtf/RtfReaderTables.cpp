#include "platform/rtf/RtfReading.h"

namespace vtx::platform::rtf::reading {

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
            // A table that takes a share of the page, its columns told only by their edges (as a word
            // processor writes them for its own page): the columns share the table in proportion, so that
            // a page-wide cell fills its row rather than standing narrow beside an empty one.
            const int right = def.cellDefs.back().right;
            if (def.widthType == 2 && right > 0 && lengths.size() == t.table->columns() &&
                std::all_of(def.cellDefs.begin(), def.cellDefs.end(),
                            [](const CellDef &d) { return d.widthType == 0; })) {
                int from = 0;
                for (size_t i = 0; i < def.cellDefs.size(); ++i) {
                    lengths[qsizetype(i)] =
                        QTextLength(QTextLength::PercentageLength, (def.cellDefs[i].right - from) * 100.0 / right);
                    from = def.cellDefs[i].right;
                }
            }
            if (lengths.size() == t.table->columns())
                tf.setColumnWidthConstraints(lengths);
        }
        // A table as wide as the page (as a web page's often is) stays so, whatever its columns say.
        if (def.widthType == 2 && def.widthValue > 0)
            tf.setWidth(QTextLength(QTextLength::PercentageLength, std::min(def.widthValue / 50.0, 100.0)));
        else if (def.widthType == 3 && def.widthValue > 0)
            tf.setWidth(QTextLength(QTextLength::FixedLength, def.widthValue / double(kTwipsPerPixel)));
        if (def.gap >= 0)
            tf.setCellPadding(def.gap / double(kTwipsPerPixel));
        if (def.align != 0)
            tf.setAlignment(def.align == 1 ? Qt::AlignHCenter : Qt::AlignRight);
        changed = true;
    }
    if (changed)
        t.table->setFormat(tf);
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

} // namespace vtx::platform::rtf::reading
