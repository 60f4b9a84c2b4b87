#include "platform/ui/ElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace vtx::platform {

namespace {

// A line never measures or shows more than this many characters: no label is as wide as the rest.
constexpr int kLongestShown = 1000;

QString shownPart(const QString &text)
{
    return text.size() > kLongestShown ? text.left(kLongestShown) + QChar(0x2026) : text;
}

} // namespace

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void ElidedLabel::setFullText(const QString &text)
{
    // One line: the breaks of a stored text become blanks.
    m_full =
        QString(text).replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_fullWidth = -1;
    updateGeometry();
    elide();
}

void ElidedLabel::setOwnToolTip(const QString &tip)
{
    m_ownTip = tip;
    elide();
}

void ElidedLabel::setWidestCharacters(int characters)
{
    m_widestCharacters = std::max(1, characters);
    updateGeometry();
}

int ElidedLabel::fullWidth() const
{
    if (m_fullWidth < 0)
        m_fullWidth = fontMetrics().horizontalAdvance(shownPart(m_full));
    return m_fullWidth;
}

// A line as tall as its letters are drawn: the font's rounded height can fall a pixel short of it.
int ElidedLabel::lineHeight() const
{
    return fontMetrics().boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Xg")).height();
}

QSize ElidedLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    const int widest = fontMetrics().averageCharWidth() * m_widestCharacters;
    return QSize(std::min(fullWidth(), widest) + m.left() + m.right() + 2 * margin(),
                 lineHeight() + m.top() + m.bottom() + 2 * margin());
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    const int least = std::min(fullWidth(), fontMetrics().horizontalAdvance(QStringLiteral("W") + QChar(0x2026)));
    return QSize(least + m.left() + m.right() + 2 * margin(),
                 lineHeight() + m.top() + m.bottom() + 2 * margin());
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_fullWidth = -1;
        updateGeometry();
        elide();
    }
}

void ElidedLabel::elide()
{
    const int room = contentsRect().width() - 2 * margin();
    const bool whole = fullWidth() <= room;
    QLabel::setText(whole ? m_full : fontMetrics().elidedText(shownPart(m_full), Qt::ElideRight, std::max(room, 0)));
    // The tool tip holds the whole text, its end included, above the label's own tip.
    setToolTip(whole ? m_ownTip : m_ownTip.isEmpty() ? m_full : m_full + QLatin1Char('\n') + m_ownTip);
}

} // namespace vtx::platform
