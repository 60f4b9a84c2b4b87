#include "output/SystemInfo.h"

#include "core/ProgramFolder.h"
#include "core/Startup.h"
#include "core/globals.h"
#include "output/OutsidePrograms.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QTimeZone>
#include <QVBoxLayout>

#include <sqlite3.h>

namespace vtx::output {

namespace {

QString line(const char *name, const QString &value)
{
    return QLatin1String(name) + QLatin1String(":  ") + (value.isEmpty() ? QStringLiteral("(none)") : value) +
           QLatin1Char('\n');
}

QString screenText(const QScreen *screen)
{
    const QRect g = screen->geometry();
    const QRect a = screen->availableGeometry();
    return QStringLiteral("%1, %2 x %3 pixels (work area %4 x %5), %6 bits per pixel, %7 DPI, scale %8, %9 Hz")
        .arg(screen->name().isEmpty() ? QStringLiteral("unnamed") : screen->name())
        .arg(g.width())
        .arg(g.height())
        .arg(a.width())
        .arg(a.height())
        .arg(screen->depth())
        .arg(qRound(screen->logicalDotsPerInch()))
        .arg(screen->devicePixelRatio())
        .arg(qRound(screen->refreshRate()));
}

} // namespace

QString systemInformationText()
{
    const core::ProgramVersion v = core::programVersion();
    QString text;
    text += line("Program", core::programTitle() + QStringLiteral(" %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    text += line("Program folder", core::programFolder());
    text += line("Settings file", platform::Registry::storeFile(platform::RootKey::CurrentUser));
    text += line("Operating system", QSysInfo::prettyProductName());
    text += line("Kernel", QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion() +
                               QLatin1String(" (") + QSysInfo::currentCpuArchitecture() + QLatin1Char(')'));
    text += line("Desktop", qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    text += line("Session type", qEnvironmentVariable("XDG_SESSION_TYPE"));
    text += line("Window system", QGuiApplication::platformName());
    text += line("Qt", QString::fromLatin1(qVersion()) + QLatin1String(" (built with ") +
                           QLatin1String(QT_VERSION_STR) + QLatin1Char(')'));
    text += line("SQLite", QString::fromLatin1(sqlite3_libversion()));
    text += line("Sound output devices", QString::number(platform::audio::outputDeviceCount()));
    text += line("Time zone", QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    text += line("Display font", QApplication::font().family() + QStringLiteral(", %1 points").arg(QApplication::font().pointSizeF()));
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i)
        text += line(i == 0 ? "Screen" : "Other screen", screenText(screens[i]));
    return text;
}

void Run_System_Info()
{
    QDialog dialog(platform::dialogOwner());
    dialog.setObjectName(QStringLiteral("frmSystemInfo"));
    dialog.setWindowTitle(QStringLiteral("System Information"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *txtInfo = new QPlainTextEdit(&dialog);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setReadOnly(true);
    txtInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtInfo->setPlainText(systemInformationText());
    layout->addWidget(txtInfo);
    auto *buttons = new QHBoxLayout;
    auto *cmdCopy = new QPushButton(QStringLiteral("&Copy"), &dialog);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdCopy->setToolTip(QStringLiteral("Copy System Information to the Clipboard"));
    cmdCopy->setAutoDefault(false);
    auto *cmdClose = new QPushButton(QStringLiteral("&Close"), &dialog);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    QObject::connect(cmdCopy, &QPushButton::clicked, &dialog,
                     [txtInfo] { QGuiApplication::clipboard()->setText(txtInfo->toPlainText()); });
    QObject::connect(cmdClose, &QPushButton::clicked, &dialog, &QDialog::reject);
    // Wide enough for the longest facts, within a 1024 x 768 screen.
    dialog.resize(std::min(720, txtInfo->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 90),
                  std::min(520, txtInfo->fontMetrics().lineSpacing() * 22));
    platform::showModal(&dialog);
}

} // namespace vtx::output
