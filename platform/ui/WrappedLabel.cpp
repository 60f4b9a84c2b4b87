#include "platform/ui/WrappedLabel.h"

#include "platform/ui/ElidedText.h"
#include "platform/ui/ScreenMetrics.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace vtx::platform {

WrappedLabel::WrappedLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

namespace {

const QChar kEllipsis(0x2026);

// How wide the character at `i` is on its own (a surrogate pair as one), stepping past it.
qreal stepOver(const QFontMetricsF &fm, const QString &text, qsizetype &i)
{
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        i += 2;
        return fm.horizontalAdvance(text.mid(i - 2, 2));
    }
    return fm.horizontalAdvance(text.at(i++));
}

QTextOption wrapOption()
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}

// The widest a label can be: the work area's width.
int widestRoom()
{
    const auto area = workArea();
    return area && area->width() > 0 ? area->width() : 1024;
}

} // namespace

std::shared_ptr<WrappedLabel::Measured> WrappedLabel::measured(const QString &text, const QFont &font, int mostLines,
                                                               int widest)
{
    // The notes of the windows opened lately; a label keeps its own for as long as it shows it.
    static QHash<QString, std::shared_ptr<Measured>> kept;
    static QStringList order;
    const QString key = font.key() + QChar(0) + QString::number(mostLines) + QChar(0) + QString::number(widest) +
                        QChar(0) + text;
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
        QStringList paragraphs = text.split(breaks);
        // Each paragraph takes a line at least: past the lines shown and one more, none shows.
        if (paragraphs.size() > mostLines + 1) {
            paragraphs.resize(mostLines + 1);
            m->shortened = true;
        }
        // A part no line can break, counted a character at a time, is kept to a little more than the widest
        // label: shaped, it still fills that label, and it ends in "...". A paragraph is kept as far as its
        // lines that could show reach, each line at most that wide, and a line more.
        const qreal longestPart = 1.25 * widest;
        const qreal ellipsis = fm.horizontalAdvance(kEllipsis);
        for (qsizetype p = 0; p < paragraphs.size(); ++p) {
            const QString &whole = paragraphs.at(p);
            const qreal reach = qreal(mostLines + 2 - p) * longestPart;
            Paragraph para;
            QTextBoundaryFinder finder(QTextBoundaryFinder::Line, whole);
            qreal x = 0;
            for (qsizetype from = 0; from < whole.size();) {
                finder.setPosition(from);
                qsizetype to = finder.toNextBoundary();
                if (to <= from || to > whole.size())
                    to = whole.size();
                qreal part = 0;
                qsizetype i = from;
                while (i < to && part <= longestPart)
                    part += stepOver(fm, whole, i);
                para.text += QStringView(whole).mid(from, i - from);
                if (i < to) {
                    para.text += kEllipsis;
                    part += ellipsis;
                    m->shortened = true;
                }
                x += part;
                para.widestPart = std::max(para.widestPart, part);
                para.breaks.emplace_back(int(para.text.size()), x);
                from = to;
                if (x > reach && from < whole.size()) {
                    para.text += kEllipsis;
                    para.breaks.emplace_back(int(para.text.size()), x + ellipsis);
                    m->shortened = true;
                    break;
                }
            }
            while (para.blanks < para.text.size() && para.text.at(para.blanks) == QLatin1Char(' '))
                ++para.blanks;
            // Shaped whole on one unbounded line, as it is drawn (kerning, the space's own advance and
            // fractional advances all count): its width, its widest unbreakable part and its indent.
            QTextLayout layout(para.text, font);
            layout.setTextOption(wrapOption());
            layout.beginLayout();
            QTextLine line = layout.createLine();
            if (line.isValid())
                line.setLineWidth(1e7);
            layout.endLayout();
            if (line.isValid() && para.blanks < para.text.size()) {
                para.indent = line.cursorToX(para.blanks);
                m->widest = std::max(m->widest, line.naturalTextWidth());
                m->widestWord = std::max(m->widestWord, layout.minimumWidth());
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
    const int lines = mostLines();
    const int widest = widestRoom();
    if (m_Measured && m_Text == text() && m_Font == font() && m_Lines == lines && m_Widest == widest)
        return;
    m_Text = text();
    m_Font = font();
    m_Lines = lines;
    m_Widest = widest;
    m_Measured = measured(m_Text, m_Font, m_Lines, m_Widest);
}

const std::vector<WrappedLabel::Line> &WrappedLabel::linesAt(int room) const
{
    measure();
    Measured &m = *m_Measured;
    if (const auto known = m.linesAt.find(room); known != m.linesAt.end())
        return known->second;
    std::vector<Line> lines;
    // The lines of a paragraph's first `end` characters; how many.
    const auto layOut = [&](int p, qsizetype end) {
        const Paragraph &para = m.paragraphs[size_t(p)];
        QTextLayout layout(para.text.left(end), m.font);
        layout.setTextOption(wrapOption());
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
            int stop = start + line.textLength();
            while (start < stop && para.text.at(start) == QLatin1Char(' '))
                ++start;
            while (stop > start && para.text.at(stop - 1) == QLatin1Char(' '))
                --stop;
            lines.push_back({p, start, stop - start, stop > start ? para.indent : 0});
        }
        return layout.lineCount();
    };
    const int most = m_Lines;
    for (size_t p = 0; p < m.paragraphs.size() && lines.size() <= size_t(most); ++p) {
        const Paragraph &para = m.paragraphs[p];
        // Laid out as far as the lines that can show and one more reach at this width, ending where a line
        // may end: those lines are the paragraph's own. Where they come short, the whole.
        const int left = most - int(lines.size());
        const qreal perLine = std::max<qreal>(room, para.widestPart);
        const qreal reach = (left + 1) * 1.25 * perLine + perLine;
        const auto past = std::lower_bound(para.breaks.begin(), para.breaks.end(), reach,
                                           [](const std::pair<int, qreal> &b, qreal x) { return b.second < x; });
        const qsizetype end = past == para.breaks.end() ? para.text.size() : past->first;
        const size_t before = lines.size();
        if (layOut(int(p), end) <= left && end < para.text.size()) {
            lines.resize(before);
            layOut(int(p), para.text.size());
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

int WrappedLabel::linesWithin(int height) const
{
    measure();
    int lines = 0;
    for (qreal bottom = nextLineTop(0) + m_Measured->lineHeight;
         int(std::ceil(bottom)) + extraHeight() <= height; bottom = nextLineTop(bottom) + m_Measured->lineHeight)
        ++lines;
    return std::max(1, lines);
}

bool WrappedLabel::cutAt(int room) const
{
    measure();
    if (m_Measured->shortened)
        return true;
    const std::vector<Line> &lines = linesAt(room);
    if (lines.size() > size_t(m_Lines))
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
    const bool last = index + 1 == size_t(m_Lines) && lines.size() > index + 1;
    if (!last) {
        // Lines broken at blanks fit by their breaking; only a word of its own may be too wide.
        const QString part = paragraph.mid(line.start, line.length);
        return part.contains(QLatin1Char(' ')) ? part : elidedLine(fm, part, width);
    }
    // The last line shown of a text cut short: as much of the rest as fits, then the "...".
    QString shown = elidedLine(fm, paragraph.mid(line.start), width);
    if (!shown.endsWith(kEllipsis)) {
        while (!shown.isEmpty() && fm.horizontalAdvance(shown + kEllipsis) > width)
            shown.chop(1);
        shown += kEllipsis;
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
    const size_t lines = std::min(linesAt(textRoom(width)).size(), size_t(m_Lines));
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
    const size_t shown = std::min(lines.size(), size_t(m_Lines));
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
