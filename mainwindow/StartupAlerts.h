#pragma once
// The main window's start-up alerts: when each is due and what it says. No window here, so that the date
// rules and the texts are checked without one.

#include <QDateTime>
#include <QString>

namespace vtx::mainwindow {

// A date as the datafiles count it: days since 12/30/1899, the time of day as the fraction. An invalid
// date counts as 0.
double dayNumber(const QDateTime &moment);
double dayNumber(const QDate &date);

// Whether the maintenance question is asked at this start: every `period` starts; a period of 0 or less
// (never written reads -1) never asks.
bool maintenanceDue(qint64 count, int period);

// The newer weekly datafile is due when the datafile is at least nine days old, a later one was
// published, the season's first datafile is more than three days out, and either the latest one is more
// than 15 days old or the break has not started.
bool newerDatafileDue(const QDateTime &datafileDate, const QDateTime &lastDatafile, const QDateTime &firstDatafile,
                      const QDateTime &breakStart, const QDateTime &now);
bool newVersionDue(const QDateTime &versionDue, const QDateTime &now);

struct DisplayFacts {
    int widthPixels = 0;
    int heightPixels = 0;
    int colorDepth = 32;
    bool smallFonts = true;
};
// Advice is given when the depth is 8 bits or less, the screen 600 pixels high or less, or the fonts large.
bool displayNeedsAdvice(const DisplayFacts &facts);

QString maintenanceQuestion();
QString preSeasonReminder(const QString &url);
QString clockCheck(const QDateTime &now, const QString &zoneName);
QString newerDatafileAlert(const QDate &today, const QString &url);
QString newVersionAlert(const QDate &today, const QString &url);
QString displayRecommendations(const DisplayFacts &facts);
QString colorDepthName(int bits);

} // namespace vtx::mainwindow
