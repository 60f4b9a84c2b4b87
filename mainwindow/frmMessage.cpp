/*
 * Builds a small dialog around one centred label and ties the hourglass pointer to its lifetime:
 * the constructor sets it and the destructor puts the default back.
 */
#include "mainwindow/frmMessage.h"

#include "core/Placement.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vtx::mainwindow {

frmMessage::frmMessage(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmMessage"));
    platform::setMousePointer(platform::MousePointer::Hourglass);

    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    // Plain text: an "&" shows as itself.
    lblMsg->setTextFormat(Qt::PlainText);
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblMsg);

    // The size is fixed before centring, which depends on it; a longer message wraps instead of
    // widening the window.
    setFixedSize(platform::twipsToPixelsX(4770), platform::twipsToPixelsY(990));
    core::Apply_Display_Font(this, 1);
    core::Center_In_Work_Area(this);
}

frmMessage::~frmMessage()
{
    platform::setMousePointer(platform::MousePointer::Default);
}

} // namespace vtx::mainwindow
