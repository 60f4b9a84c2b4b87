#include "core/Registry.h"

namespace vtx::core {

using platform::Registry;

long Write_Registry_String(RootKey root, const QString &keyPath, const QString &valueName, const QString &data)
{
    return Registry::writeString(root, keyPath, valueName, data);
}

QVariant Read_Registry_Value(RootKey root, const QString &keyPath, const QString &valueName,
                             const QVariant &defaultValue)
{
    const std::optional<QVariant> v = Registry::readValue(root, keyPath, valueName);
    if (!v)
        return defaultValue;
    if (v->typeId() == QMetaType::QString) {
        QString text = v->toString();
        // A string value ends at its terminating zero; blanks after the text are dropped.
        const qsizetype zero = text.indexOf(QChar(0));
        if (zero >= 0)
            text.truncate(zero);
        while (!text.isEmpty() && text.back() == QLatin1Char(' '))
            text.chop(1);
        return text;
    }
    // A 32-bit value reads as a signed 32-bit whole number.
    return int(qint32(v->toUInt()));
}

long Delete_Registry_Value(const QString &keyPath, const QString &valueName)
{
    return Registry::deleteValue(RootKey::CurrentUser, keyPath, valueName);
}

} // namespace vtx::core
