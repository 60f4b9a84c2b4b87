/*
 * Holds one pointer setting and mirrors it into Qt's override cursor; with no QGuiApplication only
 * the setting changes.
 */
#include "platform/ui/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace vtx::platform {

namespace {
MousePointer g_pointer = MousePointer::Default;
}

void setMousePointer(MousePointer pointer)
{
    g_pointer = pointer;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // One override level only: the pointer is a setting, not a stack.
    if (pointer == MousePointer::Default) {
        // Qt stacks override cursors, so a single restore could uncover another one; the loop
        // empties the stack.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    }
    const QCursor cursor(pointer == MousePointer::Hourglass ? Qt::WaitCursor : Qt::BusyCursor);
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
}

MousePointer mousePointer()
{
    return g_pointer;
}

} // namespace vtx::platform
