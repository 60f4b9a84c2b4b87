#include "platform/ui/WrappedLabel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

#include <cmath>

namespace vtx::platform {

WrappedLabel::WrappedLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

std::shared_ptr<WrappedLabel::Measured> WrappedLabel::measured(const QString &text, const QFont &font)
{
    // The notes of the windows opened lately; a label keeps its own for as long as it shows it.
    static QHash<QString, std::shared_ptr<Measured>> kept;
    static QStringList order;
    const QString key = font.key() + QChar(0) + text;
    if (const auto found = kept.constFind(key); found != kept.constEnd() && (*found)->font == font)
        return *found;

    auto m = std::make_shared<Measured>();
    m->font = font;
    const QFontMetricsF fm(font);
    m->lineHeight = fm.ascent() + fm.descent();
    m->leading = std::max<qreal>(0, fm.leading());
    m->ascent = fm.ascent();
    if (!text.isEmpty()) {
        static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
        // Each paragraph shaped whole, as it is drawn: kerning, the space's own advance and fractional
        // advances all count where a line breaks.
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WordWrap);
        for (const QString &paragraph : text.split(breaks)) {
            Paragraph para;
            para.text = paragraph;
            while (para.blanks < paragraph.size() && paragraph.at(para.blanks) == QLatin1Char(' '))
                ++para.blanks;
            para.layout = std::make_unique<QTextLayout>(paragraph, font);
            para.layout->setTextOption(option);
            para.layout->setCacheEnabled(true);
            // Laid out once on one unbounded line: its width, its widest unbreakable part and its indent.
            para.layout->beginLayout();
            QTextLine line = para.layout->createLine();
            if (line.isValid())
                line.setLineWidth(1e7);
            para.layout->endLayout();
            if (line.isValid() && para.blanks < paragraph.size()) {
                para.indent = line.cursorToX(para.blanks);
                m->widest = std::max(m->widest, line.naturalTextWidth());
                m->widestWord = std::max(m->widestWord, para.layout->minimumWidth());
            }
            m->paragraphs.push_back(std::move(para));
        }
    }
    if (order.size() >= 64)
        kept.remove(order.takeFirst());
    if (!kept.contains(key))
        order << key;
    kept.insert(key, m);
    return m;
}

void WrappedLabel::measure() const
{
    if (m_Measured && m_Text == text() && m_Font == font())
        return;
    m_Text = text();
    m_Font = font();
    m_Measured = measured(m_Text, m_Font);
}

const std::vector<WrappedLabel::Line> &WrappedLabel::linesAt(int room) const
{
    measure();
    Measured &m = *m_Measured;
    if (const auto known = m.linesAt.find(room); known != m.linesAt.end())
        return known->second;
    std::vector<Line> lines;
    for (size_t p = 0; p < m.paragraphs.size(); ++p) {
        const Paragraph &para = m.paragraphs[p];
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
    if (m.linesAt.size() >= 8)
        m.linesAt.clear();
    return m.linesAt[room] = std::move(lines);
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
    return std::ceil(above + m_Measured->leading);
}

int WrappedLabel::heightForWidth(int width) const
{
    measure();
    const size_t lines = linesAt(textRoom(width)).size();
    qreal bottom = 0;
    for (size_t i = 0; i < lines; ++i)
        bottom = nextLineTop(bottom) + m_Measured->lineHeight;
    return int(std::ceil(bottom)) + extraHeight();
}

QSize WrappedLabel::sizeHint() const
{
    measure();
    // Like a wrapped QLabel: about eighty characters wide at most.
    const int room = int(std::ceil(std::min(m_Measured->widest, QFontMetricsF(m_Font).averageCharWidth() * 80)));
    const int width = std::max(room, 1) + extraWidth();
    return QSize(width, heightForWidth(width));
}

QSize WrappedLabel::minimumSizeHint() const
{
    measure();
    const int width = int(std::ceil(m_Measured->widestWord)) + extraWidth();
    return QSize(width, heightForWidth(sizeHint().width()));
}

void WrappedLabel::paintEvent(QPaintEvent *)
{
    measure();
    const Measured &m = *m_Measured;
    if (m.paragraphs.empty())
        return;
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QPainter p(this);
    p.setFont(m_Font);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const std::vector<Line> &lines = linesAt(std::max(1, r.width()));
    // Placed in the label's room as a label places its text block, each line aligned on its own.
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    int y = r.top();
    if (align & (Qt::AlignVCenter | Qt::AlignBottom)) {
        qreal height = 0;
        for (size_t i = 0; i < lines.size(); ++i)
            height = nextLineTop(height) + m.lineHeight;
        const int spare = std::max(0, r.height() - int(std::ceil(height)));
        y += align & Qt::AlignBottom ? spare : spare / 2;
    }
    const QFontMetricsF fm(m_Font);
    qreal bottom = 0;
    for (const Line &line : lines) {
        const qreal top = nextLineTop(bottom);
        if (line.length > 0) {
            const QString text = m.paragraphs[size_t(line.paragraph)].text.mid(line.start, line.length);
            qreal x = r.left() + line.indent;
            if (align & (Qt::AlignRight | Qt::AlignHCenter)) {
                const qreal spare = std::max<qreal>(0, r.width() - line.indent - fm.horizontalAdvance(text));
                x += align & Qt::AlignRight ? spare : spare / 2;
            }
            p.drawText(QPointF(x, y + top + m.ascent), text);
        }
        bottom = top + m.lineHeight;
    }
}

} // namespace vtx::platform
