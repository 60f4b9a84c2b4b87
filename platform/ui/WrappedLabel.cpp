#include "platform/ui/WrappedLabel.h"

#include "platform/ui/ScreenMetrics.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QToolTip>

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

void WrappedLabel::setMostLines(int lines)
{
    m_MostLines = std::max(0, lines);
    updateGeometry();
    update();
}

int WrappedLabel::mostLines() const
{
    if (m_MostLines > 0)
        return m_MostLines;
    const auto area = workArea();
    const int height = area && area->height() > 0 ? area->height() : 768;
    return std::max(2, height / 2 / std::max(1, QFontMetrics(font()).lineSpacing()));
}

bool WrappedLabel::cutAt(int room) const
{
    measure();
    const std::vector<Line> &lines = linesAt(room);
    if (lines.size() > size_t(mostLines()))
        return true;
    const QFontMetricsF fm(m_Font);
    for (const Line &line : lines)
        if (line.indent +
                fm.horizontalAdvance(m_Measured->paragraphs[size_t(line.paragraph)].text.mid(line.start, line.length)) >
            room + 0.5)
            return true;
    return false;
}

bool WrappedLabel::isElided() const
{
    return !text().isEmpty() && cutAt(textRoom(width()));
}

QString WrappedLabel::shownLine(const std::vector<Line> &lines, size_t index, int room) const
{
    const Line &line = lines[index];
    const QString &paragraph = m_Measured->paragraphs[size_t(line.paragraph)].text;
    const QFontMetrics fm(m_Font);
    const int width = std::max(0, room - int(std::ceil(line.indent)));
    const bool last = index + 1 == size_t(mostLines()) && lines.size() > index + 1;
    if (!last) {
        // Lines broken at blanks fit by their breaking; only a word of its own may be too wide.
        const QString part = paragraph.mid(line.start, line.length);
        return part.contains(QLatin1Char(' ')) ? part : fm.elidedText(part, Qt::ElideRight, width);
    }
    // The last line shown of a text cut short: as much of the rest as fits, then the "...".
    const QChar ellipsis(0x2026);
    QString shown = fm.elidedText(paragraph.mid(line.start), Qt::ElideRight, width);
    if (!shown.endsWith(ellipsis)) {
        while (!shown.isEmpty() && fm.horizontalAdvance(shown + ellipsis) > width)
            shown.chop(1);
        shown += ellipsis;
    }
    return shown;
}

bool WrappedLabel::event(QEvent *event)
{
    // A text drawn short is read whole in the tool tip, above the label's own tip.
    if (event->type() == QEvent::ToolTip && isElided()) {
        const QString own = toolTip();
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                           own.isEmpty() ? text() : text() + QLatin1Char('\n') + own, this);
        return true;
    }
    return QLabel::event(event);
}

int WrappedLabel::heightForWidth(int width) const
{
    measure();
    const size_t lines = std::min(linesAt(textRoom(width)).size(), size_t(mostLines()));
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
    // A word wider than a quarter of the work area is cut short at the label's width.
    const auto area = workArea();
    const int quarter = (area && area->width() > 0 ? area->width() : 1024) / 4;
    const int width = std::min(int(std::ceil(m_Measured->widestWord)), quarter) + extraWidth();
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
    const int room = std::max(1, r.width());
    const std::vector<Line> &lines = linesAt(room);
    const size_t shown = std::min(lines.size(), size_t(mostLines()));
    // Placed in the label's room as a label places its text block, each line aligned on its own.
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    int y = r.top();
    if (align & (Qt::AlignVCenter | Qt::AlignBottom)) {
        qreal height = 0;
        for (size_t i = 0; i < shown; ++i)
            height = nextLineTop(height) + m.lineHeight;
        const int spare = std::max(0, r.height() - int(std::ceil(height)));
        y += align & Qt::AlignBottom ? spare : spare / 2;
    }
    const QFontMetricsF fm(m_Font);
    qreal bottom = 0;
    for (size_t i = 0; i < shown; ++i) {
        const Line &line = lines[i];
        const qreal top = nextLineTop(bottom);
        if (line.length > 0) {
            const QString text = shownLine(lines, i, room);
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
