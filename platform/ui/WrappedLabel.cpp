#include "platform/ui/WrappedLabel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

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
    m_LinesAt.clear();
    m_Widest = 0;
    m_WidestWord = 0;
    const QFontMetricsF fm(m_Font);
    m_LineHeight = fm.ascent() + fm.descent();
    m_Leading = std::max<qreal>(0, fm.leading());
    m_Ascent = fm.ascent();
    if (m_Text.isEmpty())
        return;
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    // Each paragraph shaped whole, as it is drawn: kerning, the space's own advance and fractional
    // advances all count where a line breaks.
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    for (const QString &text : m_Text.split(breaks)) {
        Paragraph para;
        para.text = text;
        while (para.blanks < text.size() && text.at(para.blanks) == QLatin1Char(' '))
            ++para.blanks;
        para.layout = std::make_unique<QTextLayout>(text, m_Font);
        para.layout->setTextOption(option);
        para.layout->setCacheEnabled(true);
        // Laid out once on one unbounded line: its width, its widest unbreakable part and its indent.
        para.layout->beginLayout();
        QTextLine line = para.layout->createLine();
        if (line.isValid())
            line.setLineWidth(1e7);
        para.layout->endLayout();
        if (line.isValid() && para.blanks < text.size()) {
            para.indent = line.cursorToX(para.blanks);
            m_Widest = std::max(m_Widest, line.naturalTextWidth());
            m_WidestWord = std::max(m_WidestWord, para.layout->minimumWidth());
        }
        m_Paragraphs.push_back(std::move(para));
    }
}

const std::vector<WrappedLabel::Line> &WrappedLabel::linesAt(int room) const
{
    measure();
    if (const auto known = m_LinesAt.find(room); known != m_LinesAt.end())
        return known->second;
    std::vector<Line> lines;
    for (size_t p = 0; p < m_Paragraphs.size(); ++p) {
        const Paragraph &para = m_Paragraphs[p];
        QTextLayout &layout = *para.layout;
        // The first line starts with the paragraph's blanks; the lines after it are set in by as much.
        layout.beginLayout();
        for (bool first = true;; first = false) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(std::max<qreal>(1, first ? room : room - para.indent));
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            int start = line.textStart();
            int end = start + line.textLength();
            while (start < end && para.text.at(start) == QLatin1Char(' '))
                ++start;
            while (end > start && para.text.at(end - 1) == QLatin1Char(' '))
                --end;
            lines.push_back({int(p), start, end - start, end > start ? para.indent : 0});
        }
    }
    if (m_LinesAt.size() >= 8)
        m_LinesAt.clear();
    return m_LinesAt[room] = std::move(lines);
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

qreal WrappedLabel::nextLineTop(qreal above) const
{
    return std::ceil(above + m_Leading);
}

int WrappedLabel::heightForWidth(int width) const
{
    measure();
    const size_t lines = linesAt(textRoom(width)).size();
    qreal bottom = 0;
    for (size_t i = 0; i < lines; ++i)
        bottom = nextLineTop(bottom) + m_LineHeight;
    return int(std::ceil(bottom)) + extraHeight();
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
    qreal bottom = 0;
    for (const Line &line : linesAt(std::max(1, r.width()))) {
        const qreal top = nextLineTop(bottom);
        if (line.length > 0)
            p.drawText(QPointF(r.left() + line.indent, r.top() + top + m_Ascent),
                       m_Paragraphs[size_t(line.paragraph)].text.mid(line.start, line.length));
        bottom = top + m_LineHeight;
    }
}

} // namespace vtx::platform
