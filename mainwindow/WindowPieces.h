#pragma once
// Small pieces the main window's and the options dialog's files share: the settings section and setting
// reads, a check box's stored value, a day as the date boxes write it, a link label's colour.

#include "core/Settings.h"
#include "platform/ui/Colors.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QString>

namespace vtx::mainwindow {

inline const QString kOptions = QStringLiteral("Options");

inline QString setting(const char *section, const char *key)
{
    return core::Read_Setting(QLatin1String(section), QLatin1String(key));
}

inline bool isOne(const QString &value)
{
    return value.trimmed() == QLatin1String("1");
}

inline int checkValue(const QAbstractButton *box)
{
    return box->isChecked() ? 1 : 0;
}

inline QString usDay(const QDateTime &t)
{
    return QLocale::c().toString(t.date(), QStringLiteral("M/d/yyyy"));
}

inline void paintLink(QLabel *label, qint32 colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, platform::colorFromValue(colour));
    label->setPalette(p);
}

} // namespace vtx::mainwindow
