#include "platform/ui/ReadableToolTip.h"

#include <QApplication>
#include <QLabel>
#include <QPoint>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>

namespace vtx::platform {

namespace {

// The break put where a line is made to end: drawn as a new line, and told from the text's own breaks.
constexpr QChar kBreak = QChar::LineSeparator;
// A readable line, in average characters of the tip's font.
constexpr int kReadableLine = 80;

QLabel *shownTipLabel()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::ToolTip && w->objectName() == QLatin1String("qtooltip_label"))
            return qobject_cast<QLabel *>(w);
    return nullptr;
}

} // namespace

QString wrappedText(const QString &text, const QFont &font, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QString wrapped;
    wrapped.reserve(text.size() + text.size() / 40);
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        if (p > 0)
            wrapped += QLatin1Char('\n');
        QTextLayout layout(paragraphs[p], font);
        layout.setTextOption(option);
        layout.beginLayout();
        bool first = true;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (!first)
                wrapped += kBreak;
            wrapped += paragraphs[p].mid(line.textStart(), line.textLength());
            first = false;
        }
        layout.endLayout();
    }
    return wrapped;
}

QString withoutBreaks(const QString &shown)
{
    return QString(shown).remove(kBreak);
}

void makeShownToolTipReadable(const QPoint &globalPos)
{
    QLabel *tip = shownTipLabel();
    if (!tip)
        return;
    // A tip shows its text as typed: a datafile text holding "<b>" is never drawn bold. The program gives
    // no tip in markup.
    const bool madePlain = tip->textFormat() != Qt::PlainText;
    if (madePlain) {
        const QString text = tip->text();
        tip->setTextFormat(Qt::PlainText);
        tip->setWordWrap(false);
        tip->setText(text);
    }
    const QMargins m = tip->contentsMargins();
    const int frame = m.left() + m.right() + 2 * tip->margin();
    const int readable = tip->fontMetrics().averageCharWidth() * kReadableLine;
    const bool wide = tip->sizeHint().width() > readable + frame;
    if (!wide && !madePlain)
        return;
    const QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, readable + frame, 10000);
    if (wide) {
        const QString whole = withoutBreaks(tip->text());
        tip->setWordWrap(false);
        tip->setText(wrappedText(whole, tip->font(), std::min(readable, area.width() - frame)));
        // A text too long for the screen's height in readable lines takes the screen's width.
        if (tip->sizeHint().height() > area.height())
            tip->setText(wrappedText(whole, tip->font(), area.width() - frame));
    }
    const QSize size = tip->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX));
    // Below and right of the pointer where it fits, else above or left of it, and never past the screen's edge.
    QPoint at = globalPos + QPoint(2, 16);
    if (at.x() + size.width() > area.right() + 1)
        at.rx() = std::max(area.left(), area.right() + 1 - size.width());
    if (at.y() + size.height() > area.bottom() + 1)
        at.ry() = std::max(area.top(), globalPos.y() - 4 - size.height());
    // In one step: a shown window's new size may reach it only once the screen has answered.
    tip->setGeometry(QRect(at, size));
}

} // namespace vtx::platform
