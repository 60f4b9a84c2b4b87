#pragma once
// The settings file as the main window's tests read and write it.

#include "core/Settings.h"

#include <QLatin1String>
#include <QString>
#include <QVariant>

namespace vtx::test {

inline QString setting(const char *section, const char *key)
{
    return core::Read_Setting(QLatin1String(section), QLatin1String(key));
}

inline void setSetting(const char *section, const char *key, const QVariant &value)
{
    core::Write_Setting(QLatin1String(section), QLatin1String(key), value);
}

} // namespace vtx::test
