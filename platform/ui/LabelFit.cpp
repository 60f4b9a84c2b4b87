#include "platform/ui/LabelFit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

#include <algorithm>

namespace vtx::platform {

int textLines(const QString &text)
{
    return int(text.count(QLatin1Char('\n')) + text.count(QChar::LineSeparator)) + 1;
}

int fontLinesHeight(const QFontMetrics &metrics, int lines, int flags)
{
    // Lines of a letter the font has itself.
    const QString sample = QStringList(std::max(1, lines), QStringLiteral("X")).join(QLatin1Char('\n'));
    return metrics.boundingRect(QRect(), flags & ~int(Qt::TextWordWrap), sample).height();
}

namespace {

// The height a label needs for its text (or, empty, for the line its text will take) without wrapping.
int lineHeight(const QLabel *label, const QString &shown)
{
    const int flags = Qt::AlignLeft | Qt::AlignTop | (label->buddy() ? Qt::TextShowMnemonic : 0);
    const QMargins m = label->contentsMargins();
    return fontLinesHeight(label->fontMetrics(), textLines(shown), flags) + m.top() + m.bottom() +
           2 * label->margin();
}

// A top kept inside the parent for a label `height` pixels tall.
int insideParent(const QLabel *label, int top, int height)
{
    if (const QWidget *parent = label->parentWidget())
        return std::max(0, std::min(top, parent->height() - height));
    return top;
}

// The highest a label may rise to without lying on a shown part above it in its parent.
int freeTopAbove(const QLabel *label)
{
    const QWidget *parent = label->parentWidget();
    if (!parent)
        return 0;
    const QRect own = label->geometry();
    int top = 0;
    for (const QWidget *part : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (part == label || part->isWindow() || part->isHidden())
            continue;
        const QRect r = part->geometry();
        if (r.bottom() < own.top() && r.right() >= own.left() && r.left() <= own.right())
            top = std::max(top, r.bottom() + 1);
    }
    return top;
}

constexpr char kHoldsLine[] = "holdsFontLine";

class FontLineHolder : public QObject {
public:
    explicit FontLineHolder(QLabel *label) : QObject(label)
    {
        setObjectName(QLatin1String(kHoldsLine));
        label->installEventFilter(this);
        hold(label);
    }

    static void hold(QLabel *label)
    {
        // Its text's lines, or one line of a wrapped text: a wrapped label's lines are the window's to fit.
        const int needs = lineHeight(label, label->wordWrap() ? QString() : label->text());
        const int grow = needs - label->height();
        if (grow <= 0)
            return;
        int top = label->y();
        const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
        if (vertical & Qt::AlignBottom)
            top -= grow;
        else if (vertical & Qt::AlignVCenter)
            top -= grow / 2;
        label->setGeometry(label->x(), insideParent(label, top, needs), label->width(), needs);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            hold(static_cast<QLabel *>(watched));
        return false;
    }
};

} // namespace

void fitLabelHeight(QLabel *label)
{
    if (!label)
        return;
    const int needs = label->wordWrap() ? label->heightForWidth(label->width()) : lineHeight(label, label->text());
    if (needs <= label->height())
        return;
    // Rising over the parts above would hide them: past the free room it passes its parent's bottom
    // instead, for the window to make room.
    const int top = std::max(insideParent(label, label->y(), needs), std::min(label->y(), freeTopAbove(label)));
    label->setGeometry(label->x(), top, label->width(), needs);
}

void holdFontLine(QLabel *label)
{
    if (label && !label->findChild<QObject *>(QLatin1String(kHoldsLine), Qt::FindDirectChildrenOnly))
        new FontLineHolder(label);
}

void keepLines(QLabel *label, int lines)
{
    // Measured as the label measures such a text, its margins and frame included.
    const QString text = label->text();
    label->setText(QStringList(std::max(1, lines), QStringLiteral("X")).join(QLatin1Char('\n')));
    const int height = label->sizeHint().height();
    label->setText(text);
    label->setMinimumHeight(height);
}

void keepRoomWhenHidden(QWidget *part)
{
    QSizePolicy policy = part->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    part->setSizePolicy(policy);
}

} // namespace vtx::platform
