#include "platform/ui/WrappedLabel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QHash>

#include <cmath>

namespace vtx::platform {

WrappedLabel::WrappedLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void WrappedLabel::measure() const
{
    if (m_Measured && m_Text == text() && m_Font == font())
        return;
    m_Text = text();
    m_Font = font();
    m_Measured = true;
    m_Paragraphs.clear();
    m_Widest = 0;
    m_WidestWord = 0;
    const QFontMetricsF fm(m_Font);
    // Lines a whole number of pixels apart, as the text layout of every other label sets them.
    m_LineHeight = QFontMetrics(m_Font).height();
    m_Ascent = fm.ascent();
    if (m_Text.isEmpty())
        return;
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    // Words measured one by one (a line's width is its words' and spaces' widths); repeated words once.
    const qreal space = fm.horizontalAdvance(QLatin1Char(' '));
    QHash<QString, qreal> widths;
    for (const QString &text : m_Text.split(breaks)) {
        Paragraph para{text, {}};
        qreal x = 0;
        for (int i = 0; i < text.size();) {
            const int spaces = i;
            while (i < text.size() && text.at(i) == QLatin1Char(' '))
                ++i;
            x += space * (i - spaces);
            if (i >= text.size())
                break;
            const int start = i;
            while (i < text.size() && text.at(i) != QLatin1Char(' '))
                ++i;
            const QString word = text.mid(start, i - start);
            auto known = widths.constFind(word);
            if (known == widths.constEnd())
                known = widths.insert(word, fm.horizontalAdvance(word));
            Word w{start, i, x, x + *known};
            x = w.right;
            m_WidestWord = std::max(m_WidestWord, *known);
            para.words.push_back(w);
        }
        if (!para.words.empty())
            m_Widest = std::max(m_Widest, para.words.back().right);
        m_Paragraphs.push_back(std::move(para));
    }
}

std::vector<WrappedLabel::Line> WrappedLabel::linesAt(int room) const
{
    measure();
    std::vector<Line> lines;
    for (size_t p = 0; p < m_Paragraphs.size(); ++p) {
        const Paragraph &para = m_Paragraphs[p];
        if (para.words.empty()) {
            lines.push_back({int(p), 0, 0});
            continue;
        }
        const qreal indent = para.words.front().left;
        size_t first = 0;
        for (size_t k = 1; k <= para.words.size(); ++k) {
            const bool full = k == para.words.size() || indent + para.words[k].right - para.words[first].left > room;
            if (!full)
                continue;
            const Word &a = para.words[first];
            const Word &b = para.words[k - 1];
            lines.push_back({int(p), a.start, b.end - a.start, indent});
            first = k;
        }
    }
    return lines;
}

int WrappedLabel::textRoom(int widgetWidth) const
{
    return std::max(1, widgetWidth - extraWidth());
}

int WrappedLabel::extraWidth() const
{
    const QMargins m = contentsMargins();
    return m.left() + m.right() + 2 * margin();
}

int WrappedLabel::extraHeight() const
{
    const QMargins m = contentsMargins();
    return m.top() + m.bottom() + 2 * margin();
}

int WrappedLabel::heightForWidth(int width) const
{
    measure();
    return int(std::ceil(qreal(linesAt(textRoom(width)).size()) * m_LineHeight)) + extraHeight();
}

QSize WrappedLabel::sizeHint() const
{
    measure();
    // Like a wrapped QLabel: about eighty characters wide at most.
    const int room = int(std::ceil(std::min(m_Widest, QFontMetricsF(m_Font).averageCharWidth() * 80)));
    const int width = std::max(room, 1) + extraWidth();
    return QSize(width, heightForWidth(width));
}

QSize WrappedLabel::minimumSizeHint() const
{
    measure();
    const int width = int(std::ceil(m_WidestWord)) + extraWidth();
    return QSize(width, heightForWidth(sizeHint().width()));
}

void WrappedLabel::paintEvent(QPaintEvent *)
{
    measure();
    if (m_Paragraphs.empty())
        return;
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QPainter p(this);
    p.setFont(m_Font);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    qreal y = r.top() + m_Ascent;
    for (const Line &line : linesAt(std::max(1, r.width()))) {
        if (line.length > 0)
            p.drawText(QPointF(r.left() + line.indent, y),
                       m_Paragraphs[size_t(line.paragraph)].text.mid(line.start, line.length));
        y += m_LineHeight;
    }
}

} // namespace vtx::platform
