// The print document written as a web page and as rich text.
#include "output/PrintDocument.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace vtx::output {

namespace {

QString cssColor(const QColor &c)
{
    return c.isValid() ? c.name(QColor::HexRgb) : QStringLiteral("inherit");
}

QString cssFont(const QFont &f)
{
    QString css = QStringLiteral("font-family:'%1';font-size:%2pt;").arg(f.family()).arg(f.pointSizeF());
    css += f.bold() ? QLatin1String("font-weight:bold;") : QLatin1String("font-weight:normal;");
    if (f.italic())
        css += QLatin1String("font-style:italic;");
    if (f.underline() || f.strikeOut())
        css += QStringLiteral("text-decoration:%1%2;")
                   .arg(f.underline() ? QLatin1String("underline ") : QLatin1String(""),
                        f.strikeOut() ? QLatin1String("line-through") : QLatin1String(""));
    return css;
}

const char *alignWord(int alignment)
{
    return alignment == 1 ? "CENTER" : alignment == 2 ? "RIGHT" : "LEFT";
}

QString htmlCell(const QString &text)
{
    // A blank cell keeps its height in every browser.
    if (text.isEmpty() || text == QLatin1String(" "))
        return QStringLiteral("&nbsp;");
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

// Which edges of cell (row, column) carry a line; row 0 is the header, rows 1..rows the body.
struct Edges {
    bool top, bottom, left, right;
};
Edges cellEdges(const TableLines &l, int row, int rows, int column, int columns)
{
    Edges e{};
    e.top = row == 0 ? l.outerTop : row == 1 ? (l.belowHeader || l.betweenRows) : l.betweenRows;
    e.bottom = row == rows && l.outerBottom;
    e.left = column == 0 ? l.outerSides : l.betweenColumns;
    e.right = column == columns - 1 && l.outerSides;
    return e;
}

} // namespace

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
            html += QStringLiteral("<p style=\"margin:0;text-align:%1;%2color:%3\">%4</p>\n")
                        .arg(align, cssFont(p->font), cssColor(p->color), htmlCell(p->text));
        } else if (const auto *t = std::get_if<PrintTable>(&block)) {
            const TableLines lines = tableLines(t->border);
            const int columns = int(t->columns.size()), rows = int(t->rows.size());
            html += QStringLiteral("<DIV ALIGN=%1><TABLE style=\"border-collapse:collapse\">\n")
                        .arg(QLatin1String(alignWord(alignment)));
            const auto cell = [&](const char *tag, int row, int c, const QString &text, const QString &style) {
                const Edges e = cellEdges(lines, row, rows, c, columns);
                QString s = style;
                const auto edge = [&](bool on, const char *side) {
                    s += QStringLiteral("border-%1:%2;").arg(QLatin1String(side), on ? border : QStringLiteral("none"));
                };
                edge(e.top, "top");
                edge(e.bottom || (row == 0 && rows == 0 && (lines.belowHeader || lines.outerBottom)), "bottom");
                edge(e.left, "left");
                edge(e.right, "right");
                const Qt::Alignment a = t->columns[c].alignment;
                s += (a & Qt::AlignRight) ? QLatin1String("text-align:right;")
                     : (a & Qt::AlignHCenter) ? QLatin1String("text-align:center;")
                                              : QLatin1String("text-align:left;");
                if (t->columns[c].widthTwips > 0)
                    s += QStringLiteral("width:%1pt;").arg(t->columns[c].widthTwips / 20.0);
                html += QStringLiteral("<%1 style=\"padding:1pt 3pt;%2\">%3</%1>")
                            .arg(QLatin1String(tag), s, htmlCell(text));
            };
            html += QLatin1String("<tr>");
            const QString headerStyle = cssFont(t->headerFont) + QStringLiteral("color:%1;background-color:%2;")
                                                                     .arg(cssColor(t->headerColor), cssColor(t->headerShade));
            for (int c = 0; c < columns; ++c)
                if (t->columns[c].widthTwips != 0)
                    cell("th", 0, c, t->header.value(c), headerStyle);
            html += QLatin1String("</tr>\n");
            const QString shade = QStringLiteral("background-color:%1;").arg(cssColor(t->bodyShade));
            QFont bold = t->bodyFont;
            bold.setBold(true);
            const QString plainFont = cssFont(t->bodyFont), boldFont = cssFont(bold);
            for (int r = 0; r < rows; ++r) {
                html += QLatin1String("<tr>");
                const QString &font = t->boldRows.contains(r + 1) ? boldFont : plainFont;
                for (int c = 0; c < columns; ++c)
                    if (t->columns[c].widthTwips != 0)
                        cell("td", r + 1, c, t->rows[r].value(c),
                             font + shade + QStringLiteral("color:%1;").arg(cssColor(t->cellColor(r + 1, c + 1))));
                html += QLatin1String("</tr>\n");
            }
            html += QLatin1String("</TABLE></DIV>\n");
        } else if (const auto *rt = std::get_if<PrintRichText>(&block)) {
            const QString inner = rt->document->toHtml();
            const auto m = QRegularExpression(QStringLiteral("<body[^>]*>(.*)</body>"),
                                              QRegularExpression::DotMatchesEverythingOption)
                               .match(inner);
            html += m.hasMatch() ? m.captured(1) : inner;
            html += QLatin1Char('\n');
        } else if (const auto *pic = std::get_if<PrintPicture>(&block)) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            pic->image.save(&buffer, "PNG");
            html += QStringLiteral("<p style=\"text-align:%1\"><img alt=\"\" width=\"%2\" src=\"data:image/png;base64,%3\"></p>\n")
                        .arg(align)
                        .arg(qRound(pic->image.width() * pic->scale))
                        .arg(QString::fromLatin1(png.toBase64()));
        }
    }
    html += QLatin1String("</body>\n</html>\n");
    return html.toUtf8();
}

namespace {

class RtfWriter {
public:
    QByteArray out;

    int color(const QColor &c)
    {
        if (!c.isValid())
            return 0;
        const QRgb rgb = c.rgb() & 0xFFFFFF;
        int i = int(m_colors.indexOf(rgb));
        if (i < 0) {
            m_colors << rgb;
            i = int(m_colors.size()) - 1;
        }
        return i + 1;
    }
    int font(const QString &family)
    {
        int i = int(m_fonts.indexOf(family));
        if (i < 0) {
            m_fonts << family;
            i = int(m_fonts.size()) - 1;
        }
        return i;
    }
    void text(const QString &s)
    {
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar ch = s[i];
            const ushort u = ch.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                out += '\\';
                out += char(u);
            } else if (u == '\n') {
                out += "\\line ";
            } else if (u == '\t') {
                out += "\\tab ";
            } else if (u >= 0x20 && u < 0x80) {
                out += char(u);
            } else if (u >= 0x20 || u == 0xA0) {
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
    }
    void charFormat(const QFont &f, const QColor &c)
    {
        out += "\\f" + QByteArray::number(font(f.family())) + "\\fs" + QByteArray::number(qRound(f.pointSizeF() * 2));
        out += f.bold() ? "\\b" : "\\b0";
        out += f.italic() ? "\\i" : "\\i0";
        out += f.underline() ? "\\ul" : "\\ulnone";
        out += f.strikeOut() ? "\\strike" : "\\strike0";
        out += "\\cf" + QByteArray::number(color(c)) + ' ';
    }
    QByteArray header() const
    {
        QByteArray h = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i) {
            QString name = m_fonts[i];
            name.remove(QLatin1Char(';')).remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('\\'));
            h += "{\\f" + QByteArray::number(i) + "\\fnil " + name.toLatin1() + ";}";
        }
        h += "}\n{\\colortbl;";
        for (QRgb rgb : m_colors)
            h += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue" +
                 QByteArray::number(qBlue(rgb)) + ';';
        h += "}\n";
        return h;
    }

private:
    QVector<QRgb> m_colors;
    QStringList m_fonts;
};

QByteArray alignWordRtf(Qt::Alignment a)
{
    return (a & Qt::AlignRight) ? "\\qr" : (a & Qt::AlignHCenter) ? "\\qc" : "\\ql";
}

} // namespace

QByteArray PrintDocument::toRtf() const
{
    RtfWriter w;
    w.font(QStringLiteral("Arial"));
    const QRectF paper = pageLayout.fullRect(QPageLayout::Point);
    const QMarginsF m = pageLayout.margins(QPageLayout::Point);
    QByteArray &o = w.out;
    o += "\\paperw" + QByteArray::number(qRound(paper.width() * 20)) + "\\paperh" +
         QByteArray::number(qRound(paper.height() * 20)) + "\\margl" + QByteArray::number(qRound(m.left() * 20)) +
         "\\margr" + QByteArray::number(qRound(m.right() * 20)) + "\\margt" + QByteArray::number(qRound(m.top() * 20)) +
         "\\margb" + QByteArray::number(qRound(m.bottom() * 20));
    if (pageLayout.orientation() == QPageLayout::Landscape)
        o += "\\landscape";
    o += '\n';
    const QByteArray paraAlign = alignment == 1 ? "\\qc" : alignment == 2 ? "\\qr" : "\\ql";
    const int pen = w.color(penColor);
    const QByteArray line = "\\brdrs\\brdrw10\\brdrcf" + QByteArray::number(pen);

    for (const PrintBlock &block : blocks) {
        if (const auto *p = std::get_if<PrintParagraph>(&block)) {
            o += "\\pard\\plain" + paraAlign;
            w.charFormat(p->font, p->color);
            w.text(p->text);
            o += "\\par\n";
        } else if (const auto *t = std::get_if<PrintTable>(&block)) {
            const TableLines lines = tableLines(t->border);
            QVector<int> shown;
            for (int c = 0; c < t->columns.size(); ++c)
                if (t->columns[c].widthTwips != 0)
                    shown << c;
            const int rows = int(t->rows.size()), columns = int(shown.size());
            const QByteArray rowAlign = alignment == 1 ? "\\trqc" : alignment == 2 ? "\\trqr" : "\\trql";
            const int headerShade = w.color(t->headerShade), bodyShade = w.color(t->bodyShade);
            QFont bold = t->bodyFont;
            bold.setBold(true);
            const auto row = [&](int r, const QStringList &cells, const QFont &font, bool isHeader) {
                o += "\\trowd\\trgaph60" + rowAlign;
                if (isHeader)
                    o += "\\trhdr";
                int right = 0;
                for (int i = 0; i < columns; ++i) {
                    const int c = shown[i];
                    const Edges e = cellEdges(lines, r, rows, i, columns);
                    const bool bottom = e.bottom || (r == 0 && rows == 0 && (lines.belowHeader || lines.outerBottom));
                    if (e.top)
                        o += "\\clbrdrt" + line;
                    if (bottom)
                        o += "\\clbrdrb" + line;
                    if (e.left)
                        o += "\\clbrdrl" + line;
                    if (e.right)
                        o += "\\clbrdrr" + line;
                    const int shade = isHeader ? headerShade : bodyShade;
                    if (shade)
                        o += "\\clcbpat" + QByteArray::number(shade);
                    right += t->columns[c].widthTwips > 0 ? t->columns[c].widthTwips : 1440;
                    o += "\\cellx" + QByteArray::number(right);
                }
                o += '\n';
                for (int i = 0; i < columns; ++i) {
                    const int c = shown[i];
                    o += "\\pard\\plain\\intbl" + alignWordRtf(t->columns[c].alignment);
                    w.charFormat(font, isHeader ? t->headerColor : t->cellColor(r, c + 1));
                    w.text(cells.value(c));
                    o += "\\cell\n";
                }
                o += "\\row\n";
            };
            row(0, t->header, t->headerFont, true);
            for (int r = 0; r < rows; ++r)
                row(r + 1, t->rows[r], t->boldRows.contains(r + 1) ? bold : t->bodyFont, false);
            o += "\\pard\\plain\n";
        } else if (const auto *rt = std::get_if<PrintRichText>(&block)) {
            for (QTextBlock tb = rt->document->begin(); tb.isValid(); tb = tb.next()) {
                o += "\\pard\\plain" + alignWordRtf(tb.blockFormat().alignment());
                for (auto it = tb.begin(); !it.atEnd(); ++it) {
                    const QTextFragment frag = it.fragment();
                    const QTextCharFormat cf = frag.charFormat();
                    o += '{';
                    QFont f = cf.font();
                    if (f.pointSizeF() <= 0)
                        f.setPointSizeF(rt->document->defaultFont().pointSizeF() > 0 ? rt->document->defaultFont().pointSizeF() : 10);
                    w.charFormat(f, cf.foreground().style() != Qt::NoBrush ? cf.foreground().color() : QColor(Qt::black));
                    w.text(frag.text().replace(QChar::LineSeparator, QLatin1Char('\n')));
                    o += '}';
                }
                o += "\\par\n";
            }
        } else if (const auto *pic = std::get_if<PrintPicture>(&block)) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            pic->image.save(&buffer, "PNG");
            o += "\\pard\\plain" + paraAlign + "{\\pict\\pngblip\\picw" + QByteArray::number(pic->image.width()) +
                 "\\pich" + QByteArray::number(pic->image.height()) + "\\picwgoal" +
                 QByteArray::number(qRound(pic->image.width() * pic->scale * 15)) + "\\pichgoal" +
                 QByteArray::number(qRound(pic->image.height() * pic->scale * 15)) + '\n' + png.toHex() + "}\\par\n";
        }
    }
    o += "}\n";
    return w.header() + o;
}

} // namespace vtx::output
