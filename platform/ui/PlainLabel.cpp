#include "platform/ui/PlainLabel.h"

#include "platform/ui/ElidedText.h"
#include "platform/ui/LabelFit.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

#include <algorithm>
#include <climits>

namespace vtx::platform {

namespace {

// The room under which a text that does not wrap is kept: one measure serves every room.
constexpr int kAnyRoom = INT_MIN;

// A one-line text of more characters than a caption or a name has is cut short where it has no room.
constexpr int kLongText = 100;

// The room a long text asks for, in average characters.
constexpr int kLongAsks = 30;

} // namespace

PlainLabel::PlainLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

PlainLabel::PlainLabel(const QString &text, QWidget *parent) : PlainLabel(parent)
{
    setText(text);
}

QRect PlainLabel::textBox(int room, int flags) const
{
    if (m_Text != text() || m_Font != font()) {
        m_Text = text();
        m_Font = font();
        m_Measures.clear();
    }
    const int key = (flags & Qt::TextWordWrap) ? room : kAnyRoom;
    for (const Measure &m : m_Measures)
        if (m.room == key && m.flags == flags)
            return m.box;
    QRect box = fontMetrics().boundingRect(0, 0, room, 2000, flags, m_Text);
    // Lines that do not wrap take the label's own font's line each, whatever face draws a glyph of them.
    if (!(flags & Qt::TextWordWrap))
        box.setHeight(fontLinesHeight(fontMetrics(), textLines(m_Text), flags));
    // A layout tries a handful of widths; a label resized by hand through many keeps the latest few.
    if (m_Measures.size() >= 16)
        m_Measures.erase(m_Measures.begin());
    m_Measures.push_back({key, flags, box});
    return box;
}

QSize PlainLabel::sizeForWidth(int width) const
{
    if (minimumWidth() > 0)
        width = std::max(width, minimumWidth());
    const QMargins margins = contentsMargins();
    const QSize marginSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    int hextra = 2 * margin();
    int vextra = hextra;
    const QFontMetrics fm = fontMetrics();
    const bool wrap = wordWrap();
    const int align =
        int(QStyle::visualAlignment(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment())) |
        (wrap ? int(Qt::TextWordWrap) : 0);
    int indentation = indent();
    if (indentation < 0 && frameWidth())
        indentation = fm.horizontalAdvance(QLatin1Char('x')) - 2 * margin();
    if (indentation > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            hextra += indentation;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            vextra += indentation;
    }
    // Centring is left out of the measure: only the size is wanted.
    int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    if (buddy() && text().contains(QLatin1Char('&'))) {
        flags |= Qt::TextShowMnemonic;
        QStyleOption option;
        option.initFrom(this);
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            flags |= Qt::TextHideMnemonic;
    }
    // A wrapped text with no width given tries eighty characters, then half and a quarter of that
    // while it stays within a few lines.
    const bool tryWidth = width < 0 && wrap;
    if (tryWidth)
        width = std::min(fm.averageCharWidth() * 80, maximumWidth());
    else if (width < 0)
        width = 2000;
    width -= hextra + marginSize.width();
    QRect box = textBox(width, flags);
    if (tryWidth && box.height() < 4 * fm.lineSpacing() && box.width() > width / 2)
        box = textBox(width / 2, flags);
    if (tryWidth && box.height() < 2 * fm.lineSpacing() && box.width() > width / 4)
        box = textBox(width / 4, flags);
    return (QSize(box.width() + hextra, box.height() + vextra) + marginSize).expandedTo(minimumSize());
}

QSize PlainLabel::sizeHint() const
{
    // An empty label is sized by QLabel's own rule for a label without text, which measures nothing.
    if (text().isEmpty())
        return QLabel::sizeHint();
    ensurePolished();
    QSize size = sizeForWidth(-1);
    // A long text asks for no more room than a name of some thirty characters: a window keeps the size its
    // other parts give it, whatever the datafile holds, and the text is cut short there.
    if (isLong())
        size.setWidth(std::min(size.width(), std::max(fontMetrics().averageCharWidth() * kLongAsks, minimumWidth())));
    return size;
}

QSize PlainLabel::minimumSizeHint() const
{
    if (text().isEmpty())
        return QLabel::minimumSizeHint();
    ensurePolished();
    const QSize preferred = sizeForWidth(-1);
    // One line's height at most, and the narrowest the text allows.
    int width = sizeForWidth(0).width();
    if (isLong()) {
        // A long line may be cut short to its first letter and the "...".
        const QMargins m = contentsMargins();
        width = std::max(minimumWidth(), fontMetrics().horizontalAdvance(QStringLiteral("W") + QChar(0x2026)) +
                                             m.left() + m.right() + 2 * margin());
    }
    return QSize(width, std::min(preferred.height(), sizeForWidth(QWIDGETSIZE_MAX).height()));
}

bool PlainLabel::isLong() const
{
    if (wordWrap() || text().size() <= kLongText)
        return false;
    // Any one line of more characters than a caption or a name has; several short lines are not long.
    qsizetype start = 0;
    for (qsizetype end = text().indexOf(QLatin1Char('\n')); end >= 0; end = text().indexOf(QLatin1Char('\n'), start)) {
        if (end - start > kLongText)
            return true;
        start = end + 1;
    }
    return text().size() - start > kLongText;
}

bool PlainLabel::isElided() const
{
    return !wordWrap() && !text().isEmpty() && sizeForWidth(-1).width() > width();
}

void PlainLabel::paintEvent(QPaintEvent *event)
{
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QStringList lines = text().split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line = elidedLine(fontMetrics(), line, room.width());
    }
    int align = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    // A buddy's label shows its access key as QLabel shows it.
    if (buddy()) {
        align |= Qt::TextShowMnemonic;
        QStyleOption option;
        option.initFrom(this);
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            align |= Qt::TextHideMnemonic;
    }
    style()->drawItemText(&painter, room, align, palette(), isEnabled(), lines.join(QLatin1Char('\n')),
                          foregroundRole());
}

QString PlainLabel::shownText() const
{
    if (!buddy())
        return text();
    // "&&" shows one ampersand; a lone "&" marks the access key and shows nothing.
    QString shown;
    shown.reserve(text().size());
    for (qsizetype i = 0; i < text().size(); ++i) {
        if (text().at(i) == QLatin1Char('&') && i + 1 < text().size())
            ++i;
        shown += text().at(i);
    }
    return shown;
}

bool PlainLabel::event(QEvent *event)
{
    // A text drawn short is read whole in the tool tip, above the label's own tip unless that tip only
    // repeats the text on one line.
    if (event->type() == QEvent::ToolTip && isElided()) {
        const QString own = toolTip();
        const QString whole = shownText();
        const bool repeats = own.simplified() == whole.simplified();
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                           own.isEmpty() || repeats ? whole : whole + QLatin1Char('\n') + own, this);
        return true;
    }
    return QLabel::event(event);
}

int PlainLabel::heightForWidth(int width) const
{
    if (text().isEmpty())
        return QLabel::heightForWidth(width);
    return sizeForWidth(width).height();
}

} // namespace vtx::platform
