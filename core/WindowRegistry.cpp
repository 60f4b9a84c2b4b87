#include "core/WindowRegistry.h"

#include <QHash>

namespace vtx::core {

namespace {
QHash<QString, WindowFactory> &factories()
{
    static QHash<QString, WindowFactory> f;
    return f;
}
} // namespace

void registerWindow(const QString &name, WindowFactory factory)
{
    factories().insert(name, std::move(factory));
}

void unregisterWindow(const QString &name)
{
    factories().remove(name);
}

bool isWindowRegistered(const QString &name)
{
    return factories().contains(name);
}

QStringList registeredWindows()
{
    return factories().keys();
}

QWidget *createWindow(const QString &name)
{
    const auto it = factories().constFind(name);
    return it == factories().constEnd() ? nullptr : (*it)();
}

} // namespace vtx::core
