#include "core/WaitMessage.h"

#include "core/WindowRegistry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace vtx::core {

namespace {
QPointer<QWidget> &waitWindow()
{
    static QPointer<QWidget> w;
    return w;
}
} // namespace

void Show_Wait_Message(int show, const QString &text)
{
    QPointer<QWidget> &w = waitWindow();
    if (show != -1) {
        if (w) {
            w->close();
            delete w.data();
        }
        return;
    }
    if (!w)
        w = createWindow(QStringLiteral("frmMessage"));
    if (!w)
        return;
    if (auto *label = w->findChild<QLabel *>(QStringLiteral("lblMsg")))
        label->setText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    w->show();
    w->raise();
    // Let it paint before the long operation holds the event loop.
    QCoreApplication::processEvents();
}

} // namespace vtx::core
