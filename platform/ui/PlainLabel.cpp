#include "platform/ui/PlainLabel.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <climits>

namespace vtx::platform {

namespace {

// The room under which a text that does not wrap is kept: one measure serves every room.
constexpr int kAnyRoom = INT_MIN;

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
    const QRect box = fontMetrics().boundingRect(0, 0, room, 2000, flags, m_Text);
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
    return sizeForWidth(-1);
}

QSize PlainLabel::minimumSizeHint() const
{
    if (text().isEmpty())
        return QLabel::minimumSizeHint();
    ensurePolished();
    const QSize preferred = sizeForWidth(-1);
    // One line's height at most, and the narrowest the text allows.
    return QSize(sizeForWidth(0).width(), std::min(preferred.height(), sizeForWidth(QWIDGETSIZE_MAX).height()));
}

int PlainLabel::heightForWidth(int width) const
{
    if (text().isEmpty())
        return QLabel::heightForWidth(width);
    return sizeForWidth(width).height();
}

} // namespace vtx::platform
