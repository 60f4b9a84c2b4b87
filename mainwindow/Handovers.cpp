#include "mainwindow/Handovers.h"

#include "output/Export.h"
#include "output/PrintJob.h"
#include "platform/ui/ListView.h"

#include <QDesktopServices>
#include <QUrl>

namespace vtx::mainwindow {

void openWebAddress(const QString &address)
{
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto")))
        return;
    QDesktopServices::openUrl(url);
}

void printTeamList(platform::ListView *list, const QString &title, int preview)
{
    output::Print_Object(list, title, preview);
}

void exportTeamList(platform::ListView *list, int mode, const QString &title)
{
    output::Export_ListView(list, mode, 0, title, 0);
}

// The datafile import and the web-link routines come with their own libraries' work; until then these
// commands leave everything as it is.
void importWeeklyDatafile() {}
void openTeamWebLink(int, int) {}
void openTicketsWebLink(int, int) {}
void openWeatherWebLink(int, int) {}
void showStadiumMap(int, int) {}
void fillLocalMediaMenu(QMenu *, int) {}
void fillTicketsMenu(QMenu *, int) {}

} // namespace vtx::mainwindow
