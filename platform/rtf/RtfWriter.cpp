#include "platform/rtf/Rtf.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace vtx::platform::rtf {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kTableWidthTwips = 9360; // a letter page less one-inch margins

class Writer {
public:
    explicit Writer(const QTextDocument &doc) : m_doc(doc) {}
    QByteArray run();

private:
    int fontIndex(const QString &family);
    int colorIndex(const QColor &colour);
    void writeFrame(const QTextFrame *frame, bool inTable);
    void writeTable(const QTextTable *table);
    void writeBlock(const QTextBlock &block, bool inTable);
    void writeText(const QString &text);
    QString family(const QTextCharFormat &f) const;

    const QTextDocument &m_doc;
    QStringList m_fonts;
    QList<QColor> m_colors;
    QByteArray m_out;
};

QString Writer::family(const QTextCharFormat &f) const
{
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
        if (u == '\\' || u == '{' || u == '}') {
            m_out.append('\\').append(char(u));
        } else if (u == '\t') {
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

void Writer::writeBlock(const QTextBlock &block, bool inTable)
{
    const QTextBlockFormat bf = block.blockFormat();
    m_out.append("\\pard");
    if (inTable)
        m_out.append("\\intbl");
    const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        m_out.append("\\qc");
    else if (a & Qt::AlignRight)
        m_out.append("\\qr");
    else if (a & Qt::AlignJustify)
        m_out.append("\\qj");
    auto twips = [](double px) { return QByteArray::number(qRound(px * kTwipsPerPixel)); };
    if (bf.leftMargin() != 0)
        m_out.append("\\li").append(twips(bf.leftMargin()));
    if (bf.rightMargin() != 0)
        m_out.append("\\ri").append(twips(bf.rightMargin()));
    if (bf.textIndent() != 0)
        m_out.append("\\fi").append(twips(bf.textIndent()));
    if (bf.topMargin() != 0)
        m_out.append("\\sb").append(twips(bf.topMargin()));
    if (bf.bottomMargin() != 0)
        m_out.append("\\sa").append(twips(bf.bottomMargin()));
    if (const QTextList *list = block.textList()) {
        const bool bullet = list->format().style() == QTextListFormat::ListDisc ||
                            list->format().style() == QTextListFormat::ListCircle ||
                            list->format().style() == QTextListFormat::ListSquare;
        // The list text is for readers that do not number lists themselves.
        const QByteArray item = bullet ? QByteArray("\\u8226?")
                                       : QByteArray::number(list->itemNumber(block) + 1) + '.';
        m_out.append("{\\pntext ").append(item).append("\\tab}");
        m_out.append(bullet ? "{\\*\\pn\\pnlvlblt{\\pntxtb\\u8226?}}" : "{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}");
    }
    if (!m_out.endsWith('}'))
        m_out.append(' ');

    auto writeCharFormat = [&](const QTextCharFormat &f) {
        m_out.append("\\f").append(QByteArray::number(fontIndex(family(f))));
        double pt = f.fontPointSize();
        if (pt <= 0)
            pt = m_doc.defaultFont().pointSizeF();
        if (pt <= 0)
            pt = 12;
        m_out.append("\\fs").append(QByteArray::number(qRound(pt * 2)));
        if (f.fontWeight() >= QFont::DemiBold)
            m_out.append("\\b");
        if (f.fontItalic())
            m_out.append("\\i");
        if (f.fontUnderline())
            m_out.append("\\ul");
        if (f.fontStrikeOut())
            m_out.append("\\strike");
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            m_out.append("\\cf").append(QByteArray::number(colorIndex(f.foreground().color())));
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            m_out.append("\\highlight").append(QByteArray::number(colorIndex(f.background().color())));
        m_out.append(' ');
    };

    if (block.begin().atEnd()) {
        // An empty paragraph keeps its size through the paragraph mark.
        m_out.append('{');
        writeCharFormat(block.charFormat());
        m_out.append('}');
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        m_out.append('{');
        writeCharFormat(fragment.charFormat());
        writeText(fragment.text());
        m_out.append('}');
    }
}

void Writer::writeTable(const QTextTable *table)
{
    const int columns = table->columns();
    for (int r = 0; r < table->rows(); ++r) {
        m_out.append("\\trowd\\trgaph108");
        for (int c = 1; c <= columns; ++c)
            m_out.append("\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx")
                .append(QByteArray::number(kTableWidthTwips * c / columns));
        m_out.append('\n');
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // A cell that another spans is written empty: the reader keeps the grid.
            bool first = true;
            if (cell.row() == r && cell.column() == c) {
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    if (it.currentFrame())
                        continue; // a table inside a table is beyond what we exchange
                    if (!first)
                        m_out.append("\\par\n");
                    writeBlock(it.currentBlock(), true);
                    first = false;
                }
            }
            if (first)
                m_out.append("\\pard\\intbl ");
            m_out.append("\\cell\n");
        }
        m_out.append("\\row\n");
    }
}

void Writer::writeFrame(const QTextFrame *frame, bool inTable)
{
    bool pendingPar = false;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame *child = it.currentFrame()) {
            if (pendingPar)
                m_out.append("\\par\n");
            pendingPar = false;
            if (const auto *table = qobject_cast<const QTextTable *>(child))
                writeTable(table);
            else
                writeFrame(child, inTable);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (pendingPar)
            m_out.append("\\par\n");
        writeBlock(block, inTable);
        pendingPar = true;
    }
}

QByteArray Writer::run()
{
    // The body first: it fills the font and colour tables that go before it.
    fontIndex(m_doc.defaultFont().family());
    writeFrame(m_doc.rootFrame(), false);
    QByteArray body;
    std::swap(body, m_out);

    m_out.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
    for (int i = 0; i < m_fonts.size(); ++i) {
        m_out.append("{\\f").append(QByteArray::number(i)).append("\\fnil\\fcharset0 ");
        writeText(m_fonts[i]);
        m_out.append(";}");
    }
    m_out.append("}\n{\\colortbl;");
    for (const QColor &c : m_colors)
        m_out.append("\\red")
            .append(QByteArray::number(c.red()))
            .append("\\green")
            .append(QByteArray::number(c.green()))
            .append("\\blue")
            .append(QByteArray::number(c.blue()))
            .append(';');
    m_out.append("}\n\\viewkind4\n");
    m_out.append(body);
    m_out.append("\n}\n");
    return m_out;
}

} // namespace

QByteArray writeRtf(const QTextDocument &doc)
{
    return Writer(doc).run();
}

} // namespace vtx::platform::rtf
