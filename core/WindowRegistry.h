#pragma once
// Windows are opened by name: each window library registers its windows' factories at start, and core
// opens them without including them. Opening a name that nobody registered does nothing.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace vtx::core {

// A factory makes a new top-level window (its load routine runs in it); the caller owns it.
using WindowFactory = std::function<QWidget *()>;

void registerWindow(const QString &name, WindowFactory factory);
void unregisterWindow(const QString &name);
bool isWindowRegistered(const QString &name);
// The names registered so far, in no particular order.
QStringList registeredWindows();
// A new window of that name, or nullptr when none is registered.
QWidget *createWindow(const QString &name);

} // namespace vtx::core
