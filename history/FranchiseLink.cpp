#include "history/FranchiseLink.h"

#include "core/Controls.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "platform/ui/Colors.h"

#include <QMouseEvent>

namespace vtx::history {

FranchiseLink::FranchiseLink(QWidget *parent)
    : QLabel(QStringLiteral("All pro teams adjusted to reflect current NFL\u00AE franchises"), parent)
{
    setObjectName(QStringLiteral("lblFootnote2"));
    setTextFormat(Qt::PlainText);
    QFont f = font();
    f.setPointSizeF(7);
    f.setBold(true);
    f.setUnderline(true);
    setFont(f);
    setToolTip(QStringLiteral("Click to View Former Names of Current NFL\u00AE Franchises"));
    setCursor(Qt::PointingHandCursor);
    core::Read_Link_Colors();
    setColour(core::g_LinkColor);
}

void FranchiseLink::setColour(qint32 value)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, platform::colorFromValue(value));
    setPalette(p);
}

void FranchiseLink::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        core::Show_NFL_Former_Names();
}

void FranchiseLink::enterEvent(QEnterEvent *event)
{
    setColour(core::g_LinkHoverColor);
    QLabel::enterEvent(event);
}

void FranchiseLink::leaveEvent(QEvent *event)
{
    setColour(core::g_LinkColor);
    QLabel::leaveEvent(event);
}

} // namespace vtx::history
