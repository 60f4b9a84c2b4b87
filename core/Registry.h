#pragma once
// The raw registry routines, for keys outside the settings area (file type, sound events, log-on entry,
// wallpaper, link colours). Shared by the main program and the launcher. They show nothing.

#include "platform/registry/Registry.h"

#include <QString>
#include <QVariant>

namespace vtx::core {

using platform::RootKey;
inline constexpr RootKey HKEY_CLASSES_ROOT = RootKey::ClassesRoot;
inline constexpr RootKey HKEY_CURRENT_USER = RootKey::CurrentUser;

// Creates the key and sets a string value ("" names the key's default value); 0 or the error code.
long Write_Registry_String(RootKey root, const QString &keyPath, const QString &valueName, const QString &data);
// A string value without trailing blanks, a 32-bit value as a signed int; the default for a missing key or
// value, or when the store cannot be read.
QVariant Read_Registry_Value(RootKey root, const QString &keyPath, const QString &valueName,
                             const QVariant &defaultValue);
// Deletes a value below HKEY_CURRENT_USER; 0 or the error code (a missing key gives its open error).
long Delete_Registry_Value(const QString &keyPath, const QString &valueName);

} // namespace vtx::core
