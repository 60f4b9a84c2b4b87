#include "platform/ui/ProgramStyle.h"

#include "platform/ui/DatafileText.h"
#include "platform/ui/ReadableToolTip.h"
#include "platform/ui/ScreenMetrics.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace vtx::platform {

namespace {

// A caption keeps clear of the frame's rounded corners and a letter's room at each end.
int captionRoomIn(int frameWidth, const QFontMetrics &fm)
{
    return frameWidth - 2 * fm.averageCharWidth() - 8;
}

} // namespace

namespace {

// The most a combo box's or frame caption's text asks for.
int widestText()
{
    const auto area = workArea();
    return (area && area->width() > 0 ? area->width() : 1024) / 2;
}

} // namespace

ProgramStyle::ProgramStyle(QStyle *base) : QProxyStyle(base) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // The arrows and the like point the other way for right-to-left text: one kept icon for each direction.
    const Qt::LayoutDirection direction = option   ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    const quint64 key = (quint64(icon) << 1) | (direction == Qt::RightToLeft ? 1 : 0);
    const auto kept = m_icons.constFind(key);
    if (kept != m_icons.constEnd())
        return *kept;
    QIcon loaded = QProxyStyle::standardIcon(icon, option, widget);
    m_icons.insert(key, loaded);
    return loaded;
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                                     const QWidget *widget) const
{
    if (type == CT_MenuItem && qobject_cast<const QComboBox *>(widget)) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem shown(*item);
            shown.text = oneLine(item->text);
            return QProxyStyle::sizeFromContents(type, &shown, contents, widget);
        }
    }
    QSize bounded = contents;
    // A combo box stands in a row with others: a third of the work area is its most.
    if (type == CT_ComboBox)
        bounded.setWidth(std::min(bounded.width(), widestText() * 2 / 3));
    else if (type == CT_GroupBox)
        bounded.setWidth(std::min(bounded.width(), widestText()));
    return QProxyStyle::sizeFromContents(type, option, bounded, widget);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (element == CE_ComboBoxLabel) {
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            QStyleOptionComboBox shown(*combo);
            int room = subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget).width() - 2;
            if (!combo->currentIcon.isNull())
                room -= combo->iconSize.width() + 4;
            shown.currentText =
                combo->fontMetrics.elidedText(oneLine(combo->currentText), Qt::ElideRight, std::max(room, 0));
            QProxyStyle::drawControl(element, &shown, painter, widget);
            return;
        }
    }
    // A drop-down's list draws its items as menu entries: one line each.
    if (element == CE_MenuItem && qobject_cast<const QComboBox *>(widget)) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem shown(*item);
            shown.text = oneLine(item->text);
            QProxyStyle::drawControl(element, &shown, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    if (control == CC_GroupBox) {
        if (const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
            QStyleOptionGroupBox shown(*box);
            const int room = captionRoomIn(box->rect.width(), box->fontMetrics);
            shown.text =
                box->fontMetrics.elidedText(box->text, Qt::ElideRight, std::max(room, 0), Qt::TextShowMnemonic);
            QProxyStyle::drawComplexControl(control, &shown, painter, widget);
            return;
        }
    }
    if (control == CC_ScrollBar && (option->subControls & SC_ScrollBarSlider)) {
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            // The desktop style may draw the thumb lighter than its groove, where it reads as the groove and the
            // groove as the thumb: the bar seems to run backwards. The thumb is drawn a shade toward the text's
            // colour, standing out from the groove in a light scheme and a dark one.
            QStyleOptionSlider track(*bar);
            track.subControls &= ~SC_ScrollBarSlider;
            QProxyStyle::drawComplexControl(control, &track, painter, widget);
            QStyleOptionSlider thumb(*bar);
            thumb.subControls = SC_ScrollBarSlider;
            const QColor button = bar->palette.color(QPalette::Button);
            const QColor text = bar->palette.color(QPalette::WindowText);
            const auto mix = [](int from, int to) { return from + (to - from) * 3 / 10; };
            thumb.palette.setColor(QPalette::Button,
                                   QColor(mix(button.red(), text.red()), mix(button.green(), text.green()),
                                          mix(button.blue(), text.blue())));
            QProxyStyle::drawComplexControl(control, &thumb, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ProgramStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QGroupBox *>(widget))
        widget->installEventFilter(this);
}

void ProgramStyle::unpolish(QWidget *widget)
{
    if (qobject_cast<QGroupBox *>(widget))
        widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool ProgramStyle::eventFilter(QObject *watched, QEvent *event)
{
    // Every tool tip of the program, whoever shows it, made readable once shown: handled here whole (the
    // widget and the parents it passes to), then wrapped.
    if (event->type() == QEvent::ToolTip && watched->isWidgetType() && m_applicationWide && !m_inToolTip) {
        m_inToolTip = true;
        QCoreApplication::sendEvent(watched, event);
        m_inToolTip = false;
        if (QToolTip::isVisible())
            makeShownToolTipReadable(static_cast<QHelpEvent *>(event)->globalPos());
        event->accept();
        return true;
    }
    // A caption drawn short is read whole in the frame's tool tip, above the frame's own tip.
    if (event->type() == QEvent::ToolTip) {
        auto *box = qobject_cast<QGroupBox *>(watched);
        const QPoint at = static_cast<QHelpEvent *>(event)->pos();
        // On the caption only: a tip asked of a part of the frame's contents passes to the frame too.
        if (box && at.y() < box->contentsRect().top() && captionCutShort(box)) {
            QString whole = box->title();
            whole.remove(QRegularExpression(QStringLiteral("&(?!&)"))).replace(QLatin1String("&&"), QLatin1String("&"));
            const QString own = box->toolTip();
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                               own.isEmpty() ? whole : whole + QLatin1Char('\n') + own, box);
            return true;
        }
    }
    return QProxyStyle::eventFilter(watched, event);
}

int captionRoom(const QGroupBox *box)
{
    return captionRoomIn(box->width(), box->fontMetrics());
}

bool captionCutShort(const QGroupBox *box)
{
    return !box->title().isEmpty() &&
           box->fontMetrics().size(Qt::TextShowMnemonic, box->title()).width() > captionRoom(box);
}

// A new desktop theme or style brings its own icons.
void ProgramStyle::polish(QApplication *app)
{
    m_icons.clear();
    QProxyStyle::polish(app);
    if (app && !m_applicationWide) {
        app->installEventFilter(this);
        m_applicationWide = true;
    }
}

void ProgramStyle::unpolish(QApplication *app)
{
    m_icons.clear();
    if (app && m_applicationWide) {
        app->removeEventFilter(this);
        m_applicationWide = false;
    }
    QProxyStyle::unpolish(app);
}

void applyProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
}

} // namespace vtx::platform
