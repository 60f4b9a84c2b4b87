#include "mainwindow/Handovers.h"

#include <QDesktopServices>
#include <QUrl>

namespace vtx::mainwindow {

void openWebAddress(const QString &address)
{
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                           scheme != QLatin1String("mailto")))
        return;
    QDesktopServices::openUrl(url);
}

// Printing, export, the datafile import and the web-link routines come with their own libraries' work;
// until then these commands leave everything as it is.
void printTeamList(platform::ListView *, const QString &, int) {}
void exportTeamList(platform::ListView *, int, const QString &) {}
void importWeeklyDatafile() {}
void openTeamWebLink(int, int) {}
void openTicketsWebLink(int, int) {}
void openWeatherWebLink(int, int) {}
void showStadiumMap(int, int) {}
void fillLocalMediaMenu(QMenu *, int) {}
void fillTicketsMenu(QMenu *, int) {}

} // namespace vtx::mainwindow
