#include "platform/rtf/TextLimits.h"

#include <QLocale>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace vtx::platform::rtf {

namespace {

bool isOneOf(QStringView name, std::initializer_list<const char *> names)
{
    for (const char *n : names)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Elements that hold nothing.
bool holdsNothing(QStringView name)
{
    return isOneOf(name, {"br", "hr", "img", "meta"});
}

// Elements that end the one before where it is of the same kind and left open.
bool endsItsLike(QStringView name)
{
    return isOneOf(name, {"p", "li", "dt", "dd"});
}

// One pass over HTML that splits it into tags as the editor's HTML reader does (every "<" begins one, a
// quoted value may hold a ">", a tag ends at the next ">" after its attributes) and follows, from the tags,
// how deep its elements nest and what its tables hold. Where the text is ill-formed, the nesting is counted
// deeper and the rows wider than the editor could make them, never less.
class HtmlScan {
public:
    explicit HtmlScan(QStringView html) : m_s(html) {}

    bool withinLimits()
    {
        const qsizetype n = m_s.size();
        while (m_at < n) {
            const qsizetype open = m_s.indexOf(u'<', m_at);
            if (open < 0)
                break;
            m_at = open + 1;
            skipBlanks();
            if (at(u'!')) {
                ++m_at;
                if (at(u'-') && at(u'-', 1)) {
                    const qsizetype end = m_s.indexOf(u"-->", m_at + 2);
                    m_at = end < 0 ? n : end + 3;
                } else {
                    skipPast(u'>');
                }
                continue;
            }
            if (at(u'/')) {
                ++m_at;
                const Word name = word();
                skipPast(u'>');
                if (name.entity || !endTag(name.text.trimmed()))
                    return false;
                continue;
            }
            const Word name = word();
            int colSpan = 1, rowSpan = 1;
            const bool cell = isOneOf(name.text, {"td", "th"});
            // A tag without a name ("<<", "a <= b") makes the reader count the element after it twice over.
            if (name.text.isEmpty() || name.entity ||
                (m_at < n && m_s[m_at].isSpace() && !attributes(cell, &colSpan, &rowSpan)))
                return false;
            if (!startTag(name.text, colSpan, rowSpan, finishTag()))
                return false;
        }
        return endOfText();
    }

private:
    struct Word {
        QStringView text;
        bool entity = false; // a character reference stands in it
    };

    bool at(QChar c, qsizetype ahead = 0) const { return m_at + ahead < m_s.size() && m_s[m_at + ahead] == c; }

    void skipBlanks()
    {
        while (m_at < m_s.size() && m_s[m_at].isSpace() && m_s[m_at] != QChar::ParagraphSeparator)
            ++m_at;
    }

    // Past the ">" that ends a start tag; whether a "/" before it closes the element at once.
    bool finishTag()
    {
        const qsizetype end = m_s.indexOf(u'>', m_at);
        const bool closed = m_s.sliced(m_at, (end < 0 ? m_s.size() : end) - m_at).contains(u'/');
        m_at = end < 0 ? m_s.size() : end + 1;
        return closed;
    }

    void skipPast(QChar c)
    {
        const qsizetype end = m_s.indexOf(c, m_at);
        m_at = end < 0 ? m_s.size() : end + 1;
    }

    // A name or value: in double or single quotes, or up to a blank, "<", ">", "=" or "/>".
    Word word()
    {
        const qsizetype n = m_s.size();
        Word w;
        if (at(u'"') || at(u'\'')) {
            const QChar quote = m_s[m_at++];
            const qsizetype end = m_s.indexOf(quote, m_at);
            w.text = m_s.sliced(m_at, (end < 0 ? n : end) - m_at);
            w.entity = quote == u'"' && w.text.contains(u'&');
            m_at = end < 0 ? n : end + 1;
            return w;
        }
        const qsizetype start = m_at;
        while (m_at < n) {
            const QChar c = m_s[m_at];
            if (c == u'>' || c == u'<' || c == u'=' || c.isSpace() || (c == u'/' && at(u'>', 1)))
                break;
            ++m_at;
        }
        w.text = m_s.sliced(start, m_at - start);
        w.entity = w.text.contains(u'&');
        return w;
    }

    // The attributes of a tag, up to its ">" or "/"; the spans of a cell. False where a span, or any
    // attribute's name, is written with character references.
    bool attributes(bool cell, int *colSpan, int *rowSpan)
    {
        while (m_at < m_s.size()) {
            skipBlanks();
            if (at(u'>') || at(u'/'))
                break;
            const Word key = word();
            if (key.text.isEmpty())
                break;
            if (key.entity)
                return false;
            skipBlanks();
            if (!at(u'='))
                continue;
            ++m_at;
            skipBlanks();
            const Word value = word();
            const bool col = isOneOf(key.text, {"colspan"});
            if (cell && (col || isOneOf(key.text, {"rowspan"})) &&
                (value.entity || !readSpan(value.text, col ? colSpan : rowSpan)))
                return false;
        }
        return true;
    }

    // A span as the reader takes it: a whole number, below 1 counting as 1, or nothing that counts.
    // Digits beyond any limit are counted no further.
    static bool readSpan(QStringView value, int *span)
    {
        value = value.trimmed();
        bool negative = false;
        if (!value.isEmpty() && (value.front() == u'+' || value.front() == u'-')) {
            negative = value.front() == u'-';
            value = value.sliced(1);
        }
        qint64 number = 0;
        for (QChar c : value) {
            if (c < u'0' || c > u'9')
                return false;
            number = std::min<qint64>(number * 10 + (c.unicode() - u'0'), kMaxInsertCells + 1);
        }
        *span = negative || number < 1 ? 1 : int(number);
        return true;
    }

    // Tables are taken only as written whole: each row straight inside its table (or the table's head, body
    // or foot), each cell straight inside its row, each table at the top or inside a cell, each closed by
    // its own end tag in turn. The reader mends other tables by guesses of its own (a table around a lone
    // cell, cells counted twice), which no count here could follow.
    enum class Kind { Table, Row, Cell, HeaderCell, Head, Body, Foot, Caption };
    struct Open {
        Kind kind = Kind::Table;
        qsizetype elements = 0; // other elements open when it was
        int width = 0;          // a row's columns so far, with those the cells above still take
        // A table's widest row and rows, and its cells that reach into rows below: rows still taken, columns.
        int widest = 0;
        qsizetype rows = 0;
        std::vector<std::pair<int, int>> reaching;
    };

    static std::optional<Kind> kindOf(QStringView name)
    {
        static const struct {
            const char *name;
            Kind kind;
        } kinds[] = {{"table", Kind::Table}, {"tr", Kind::Row},     {"td", Kind::Cell},    {"th", Kind::HeaderCell},
                     {"thead", Kind::Head},  {"tbody", Kind::Body}, {"tfoot", Kind::Foot}, {"caption", Kind::Caption}};
        for (const auto &k : kinds)
            if (name.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0)
                return k.kind;
        return std::nullopt;
    }

    bool topIs(std::initializer_list<Kind> kinds) const
    {
        return !m_open.empty() && std::find(kinds.begin(), kinds.end(), m_open.back().kind) != kinds.end();
    }

    Open &innermostTable()
    {
        for (auto it = m_open.rbegin(); it != m_open.rend(); ++it)
            if (it->kind == Kind::Table)
                return *it;
        return m_open.front(); // a row or cell is always inside a table
    }

    int tablesOpen() const
    {
        return int(std::count_if(m_open.begin(), m_open.end(), [](const Open &o) { return o.kind == Kind::Table; }));
    }

    bool open(Kind kind, int colSpan, int rowSpan)
    {
        switch (kind) {
        case Kind::Table:
            if ((!m_open.empty() && !topIs({Kind::Cell, Kind::HeaderCell})) || tablesOpen() >= kMaxTableDepth)
                return false;
            break;
        case Kind::Row: {
            if (!topIs({Kind::Table, Kind::Head, Kind::Body, Kind::Foot}))
                return false;
            // The columns that cells of the rows above still take in this one.
            Open &table = innermostTable();
            int taken = 0;
            for (const auto &[rows, columns] : table.reaching)
                taken += rows > 0 ? columns : 0;
            push(kind).width = taken;
            return taken <= kMaxColumns;
        }
        case Kind::Cell:
        case Kind::HeaderCell: {
            if (!topIs({Kind::Row}) || colSpan > kMaxColumns || rowSpan > kMaxInsertCells)
                return false;
            const int width = m_open.back().width += colSpan;
            Open &table = innermostTable();
            if (rowSpan > 1)
                table.reaching.emplace_back(rowSpan, colSpan);
            if (width > kMaxColumns || table.reaching.size() > size_t(kMaxColumns) ||
                m_cells + (table.rows + 1) * std::max(table.widest, width) > kMaxInsertCells)
                return false;
            break;
        }
        default: // a table's head, body, foot or caption
            if (!topIs({Kind::Table}))
                return false;
            break;
        }
        push(kind);
        return true;
    }

    Open &push(Kind kind)
    {
        Open &o = m_open.emplace_back();
        o.kind = kind;
        o.elements = qsizetype(m_elements.size());
        return o;
    }

    bool close(Kind kind)
    {
        if (!topIs({kind}))
            return false;
        const Open o = std::move(m_open.back());
        m_open.pop_back();
        // What was opened inside it is closed with it.
        while (qsizetype(m_elements.size()) > o.elements)
            closeElement();
        if (kind == Kind::Row) {
            Open &table = innermostTable();
            table.widest = std::max(table.widest, o.width);
            ++table.rows;
            for (auto &reach : table.reaching)
                --reach.first;
            std::erase_if(table.reaching, [](const std::pair<int, int> &r) { return r.first <= 0; });
        } else if (kind == Kind::Table) {
            m_cells += o.rows * o.widest;
        }
        return m_cells <= kMaxInsertCells;
    }

    void closeElement()
    {
        m_lists -= isOneOf(m_elements.back(), {"ul", "ol"}) ? 1 : 0;
        m_elements.pop_back();
    }

    // A start tag; `closed` when it ends the element at once ("<br/>").
    bool startTag(QStringView name, int colSpan, int rowSpan, bool closed)
    {
        if (const std::optional<Kind> kind = kindOf(name))
            return !closed && open(*kind, colSpan, rowSpan) && deepEnough();
        if (closed || holdsNothing(name))
            return true;
        // A term or its description outside a list of terms is moved out of any table it is in.
        if (isOneOf(name, {"dt", "dd"}) && !m_open.empty() &&
            std::none_of(m_elements.begin() + m_open.back().elements, m_elements.end(),
                         [](const QString &e) { return e == QLatin1String("dl"); }))
            return false;
        if (endsItsLike(name) && !m_elements.empty() && name.compare(m_elements.back(), Qt::CaseInsensitive) == 0)
            return true;
        m_elements.push_back(name.toString().toLower());
        m_lists += isOneOf(name, {"ul", "ol"}) ? 1 : 0;
        return m_lists <= kMaxListLevel + 1 && deepEnough();
    }

    bool endTag(QStringView name)
    {
        if (const std::optional<Kind> kind = kindOf(name))
            return close(*kind);
        // Others are counted open until their end tag comes while they are the innermost, so that no count
        // falls short of the reader's; one that would close a table part opened inside it is not taken.
        for (qsizetype i = qsizetype(m_elements.size()) - 1; i >= 0; --i) {
            if (name.compare(m_elements[size_t(i)], Qt::CaseInsensitive) != 0)
                continue;
            if (!m_open.empty() && m_open.back().elements > i)
                return false;
            if (i == qsizetype(m_elements.size()) - 1)
                closeElement();
            break;
        }
        return true;
    }

    bool endOfText() const { return m_open.empty(); }

    // Each table open nests a row and a cell in it.
    bool deepEnough() const { return qsizetype(m_elements.size()) + 3 * tablesOpen() <= kMaxDepth; }

    QStringView m_s;
    qsizetype m_at = 0;
    std::vector<Open> m_open;        // tables and their parts open, outermost first
    std::vector<QString> m_elements; // other elements open, outermost first
    int m_lists = 0;
    qsizetype m_cells = 0; // of the tables closed
};

// Whether the tables in the frame, and those inside them, keep to the limits; `cells` counts theirs.
bool tablesFit(const QTextFrame *frame, int depth, qsizetype *cells)
{
    for (const QTextFrame *child : frame->childFrames()) {
        const auto *table = qobject_cast<const QTextTable *>(child);
        if (table) {
            *cells += qsizetype(table->rows()) * table->columns();
            if (depth >= kMaxTableDepth || table->columns() > kMaxColumns || *cells > kMaxInsertCells)
                return false;
        }
        if (!tablesFit(child, table ? depth + 1 : depth, cells))
            return false;
    }
    return true;
}

// Where a paragraph's text is broken so that no part is longer than kMaxParagraphLength: after the last blank
// in the last quarter of each part, or at the part's end where that has none, never inside a surrogate pair.
QList<qsizetype> paragraphBreaks(QStringView text)
{
    QList<qsizetype> breaks;
    qsizetype start = 0;
    while (text.size() - start > kMaxParagraphLength) {
        qsizetype cut = start + kMaxParagraphLength;
        qsizetype blank = cut - 1;
        while (blank > cut - kMaxParagraphLength / 4 && !text[blank].isSpace())
            --blank;
        if (text[blank].isSpace())
            cut = blank + 1;
        else if (text[cut - 1].isHighSurrogate())
            --cut;
        breaks.append(cut);
        start = cut;
    }
    return breaks;
}

bool endsParagraph(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator;
}

} // namespace

bool htmlWithinLimits(QStringView html)
{
    return HtmlScan(html).withinLimits();
}

bool fitsAtCaret(const QTextDocument &doc)
{
    qsizetype cells = 0;
    if (!tablesFit(doc.rootFrame(), 0, &cells))
        return false;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (const QTextList *list = b.textList(); list && list->format().indent() > kMaxListLevel + 1)
            return false;
    return true;
}

int breakLongParagraphs(QTextDocument *doc, int from, int to)
{
    QTextBlock block = doc->findBlock(std::max(0, from));
    const QTextBlock last = to < 0 ? doc->lastBlock() : doc->findBlock(to);
    std::vector<int> breaks;
    int broken = 0;
    for (; block.isValid(); block = block.next()) {
        if (block.length() - 1 > kMaxParagraphLength) {
            ++broken;
            for (const qsizetype at : paragraphBreaks(block.text()))
                breaks.push_back(block.position() + int(at));
        }
        if (block == last)
            break;
    }
    // From the end, so that the places before stay where they were; each new paragraph takes the format of
    // the one it is broken from.
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (auto at = breaks.crbegin(); at != breaks.crend(); ++at) {
        cursor.setPosition(*at);
        cursor.insertBlock();
    }
    cursor.endEditBlock();
    return broken;
}

int breakLongParagraphs(QString &text)
{
    if (text.size() <= kMaxParagraphLength)
        return 0;
    QString out;
    int broken = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !endsParagraph(text[end]))
            ++end;
        const QStringView paragraph = QStringView(text).mid(start, end - start);
        const QList<qsizetype> breaks = paragraphBreaks(paragraph);
        broken += breaks.isEmpty() ? 0 : 1;
        qsizetype from = 0;
        for (const qsizetype at : breaks) {
            out += paragraph.mid(from, at - from);
            out += QLatin1Char('\n');
            from = at;
        }
        out += paragraph.mid(from);
        if (end < text.size())
            out += text[end];
        start = end + 1;
    }
    if (broken > 0)
        text = out;
    return broken;
}

QString brokenParagraphsText()
{
    const QString most = QLocale(QLocale::English).toString(kMaxParagraphLength);
    return QStringLiteral("Paragraphs longer than %1 characters were broken into shorter ones: a paragraph here "
                          "holds at most %1 characters.")
        .arg(most);
}

} // namespace vtx::platform::rtf
