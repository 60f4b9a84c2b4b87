/*
 * Decides when the start-up reminders are due and builds their texts, without showing anything.
 * The date tests turn dates into day numbers with dayNumber, so a limit of some days is plain
 * subtraction and the time of day counts as a fraction. The text builders join fixed wording with
 * the program title and the caller's facts into one string. They need the title and season globals
 * filled beforehand, while the due tests use their arguments alone.
 */
#include "mainwindow/StartupAlerts.h"

#include "core/Startup.h"
#include "core/globals.h"

#include <QLocale>

namespace vtx::mainwindow {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString LF = QStringLiteral("\n");
const QString TAB = QStringLiteral("\t");
// Julian day of the count's zero; subtracting it makes 12/31/1899 day 1.
const qint64 kDayZero = QDate(1899, 12, 30).toJulianDay();

QString shortDate(const QDate &date) { return date.toString(QStringLiteral("M/d/yyyy")); }

} // namespace

double dayNumber(const QDate &date) { return date.isValid() ? double(date.toJulianDay() - kDayZero) : 0.0; }

double dayNumber(const QDateTime &moment)
{
    if (!moment.isValid())
        return 0.0;
    // 86400000 is the number of milliseconds in a day, so noon on 12/31/1899 gives 1 + 43200000 /
    // 86400000 = 1.5.
    return dayNumber(moment.date()) + moment.time().msecsSinceStartOfDay() / 86400000.0;
}

bool maintenanceDue(qint64 count, int period)
{
    // Must precede the remainder, since a period of 0 would divide by zero and -1 would leave
    // remainder 0 at each start.
    if (period <= 0)
        return false;
    // With period 10 the counts 10, 20 and 30 ask and 11 does not; a count of 0 also gives
    // remainder 0 and asks.
    return count % period == 0;
}

bool newerDatafileDue(const QDateTime &datafileDate, const QDateTime &lastDatafile, const QDateTime &firstDatafile,
                      const QDateTime &breakStart, const QDateTime &now)
{
    // Invalid dates become 0 here: with no known latest datafile l is 0, so l > d fails for a
    // present-day datafile date and nothing is due.
    const double d = dayNumber(datafileDate), l = dayNumber(lastDatafile), f = dayNumber(firstDatafile),
                 b = dayNumber(breakStart), t = dayNumber(now);
    // With d = 90, l = 97, f = 50 and t = 100 the first three tests hold (90 <= 91, 97 > 90, 97 >
    // 50). The latest datafile is 3 days old, so 85 > 97 fails and the answer rests on the break:
    // due with b = 120, not with b = 95. Times of day count too, so d = 91.5 is not yet nine days
    // old at t = 100.
    return d <= t - 9 && l > d && t - 3 > f && (t - 15 > l || t <= b);
}

bool newVersionDue(const QDateTime &versionDue, const QDateTime &now)
{
    // More than one full day must have passed: a due moment of 100.5 turns true just after 101.5,
    // not at it.
    return dayNumber(now) - 1 > dayNumber(versionDue);
}

bool displayNeedsAdvice(const DisplayFacts &facts)
{
    // All three must hold to stay quiet. Height alone is tested, against 600, a lower bar than the
    // 1024 x 768 that displayRecommendations marks, so a 1280 x 720 screen brings up no advice by
    // itself but is starred if advice is shown for another reason.
    return !(facts.colorDepth > 8 && facts.heightPixels > 600 && facts.smallFonts);
}

QString maintenanceQuestion()
{
    return QLatin1String("It is recommended that you periodically perform maintenance on your datafiles.  This "
                         "process takes under two minutes to perform and will allow ") +
           core::g_ProgramTitle +
           QLatin1String(" to run optimally.  Additionally, this process will create backups of all the program's "
                         "datafiles, including the one that stores your User Notes.") +
           CRLF + CRLF + QLatin1String("Do you wish to perform the recommended datafile maintenance now?") + CRLF + CRLF +
           QLatin1String("(NOTE: It is recommended that you close all other running programs before proceeding with "
                         "datafile maintenance)");
}

QString preSeasonReminder(const QString &url)
{
    return QLatin1String("Just a quick reminder that you can keep your copy of ") + core::g_ProgramTitle +
           QLatin1String(" up-to-date each week throughout the season by downloading and importing a FREE, "
                         "cumulative Weekly Statistics Datafile from our website:") +
           CRLF + CRLF + QString(8, QLatin1Char(' ')) + url + CRLF + CRLF +
           QLatin1String("Keep in mind that until you complete your first download and import, most current-season "
                         "statistics will be shown either at 0 (zero), or at their value from the end of last "
                         "season.") +
           CRLF + CRLF + LF + QLatin1String("Would you like to see this reminder again in the future?");
}

QString clockCheck(const QDateTime &now, const QString &zoneName)
{
    const QString app = core::programTitle();
    // The English locale keeps day and month names English whatever the desktop's language; AP
    // switches h to the 12-hour clock, so 15:07 reads 3:07 PM.
    const QString clock = QLocale(QLocale::English).toString(now, QStringLiteral("dddd, MMMM d, yyyy  h:mm AP"));
    return QLatin1String("Please take a moment to verify the accuracy of your computer's Clock and Time Zone "
                         "settings.  These settings are used to calibrate the accurate display of schedule data "
                         "throughout ") +
           app + QLatin1String(".") + CRLF + CRLF + QLatin1String("    Your Current Settings:") + CRLF + CRLF +
           QLatin1String("        Clock:") + TAB + clock + LF + QLatin1String("        Time Zone:") + TAB + zoneName +
           CRLF + CRLF + QLatin1String("If either setting needs correction, simply [1] close ") + app +
           QLatin1String(" and [2] open your desktop's Date & Time settings to make the proper adjustments before "
                         "running ") +
           app + QLatin1String(" again.") + CRLF + CRLF + LF +
           QLatin1String("Would you like to see this reminder again in the future?");
}

QString newerDatafileAlert(const QDate &today, const QString &url)
{
    return QLatin1String("Judging by the date set on your computer [") + shortDate(today) +
           QLatin1String("], a newer ") + core::g_ProgramTitle +
           QLatin1String(" Weekly Statistics Datafile should now be available for FREE download from our website:") +
           CRLF + CRLF + TAB + url + CRLF + CRLF +
           QLatin1String("Download and import it right now to update all of the program's statistics, standings, "
                         "game results, polls, etc.") +
           CRLF + CRLF + LF + QLatin1String("Would you like to see this reminder message again in the future?");
}

QString newVersionAlert(const QDate &today, const QString &url)
{
    return QLatin1String("Judging by the date set on your computer [") + shortDate(today) +
           QLatin1String("], a new enhanced and expanded version of ") + core::programTitle() +
           QLatin1String(" covering the ") + core::g_NextSeasonLabel +
           QLatin1String(" season should soon be available for your download and trial.") + CRLF + CRLF +
           QLatin1String("For details on this exciting new version, please visit our website at:") + CRLF + CRLF +
           TAB + url + CRLF + CRLF + LF +
           QLatin1String("Would you like to see this reminder message again in the future?");
}

QString colorDepthName(int bits)
{
    switch (bits) {
    case 4:
        return QStringLiteral("16 Color (4 bit)");
    case 8:
        return QStringLiteral("256 Color (8 bit)");
    case 16:
        return QStringLiteral("High Color (16 bit)");
    case 24:
        return QStringLiteral("True Color (24 bit)");
    case 32:
        return QStringLiteral("True Color (32 bit)");
    // Other depths, such as 30, have no name; displayRecommendations then shows its label with an
    // empty value.
    default:
        return QString();
    }
}

QString displayRecommendations(const DisplayFacts &facts)
{
    const QString app = core::programTitle();
    const QString mark = QStringLiteral(" *");
    // Either side falling short is enough for the star: 1280 x 720 is marked because 720 is under
    // 768.
    const QString resolutionMark = facts.widthPixels < 1024 || facts.heightPixels < 768 ? mark : QString();
    // Same limit as in displayNeedsAdvice, so 8 bits is starred and 16 is not.
    const QString depthMark = facts.colorDepth <= 8 ? mark : QString();
    // The star belongs to the Large text alone, because + binds tighter than the conditional.
    const QString dpi = facts.smallFonts ? QStringLiteral("Normal (96 DPI)") : QStringLiteral("Large (120 DPI)") + mark;
    return QLatin1String("For best visual results be sure to run ") + app +
           QLatin1String(" with the following recommended Display Properties (please write down for future "
                         "reference):") +
           CRLF + CRLF + TAB + QLatin1String("Screen Resolution:") + TAB +
           QLatin1String("1024 x 768 pixels  [or higher]") + CRLF + TAB + QLatin1String("Color Quality:") + TAB +
           QLatin1String("High Color (16 bit)  [or higher]") + CRLF + TAB + QLatin1String("DPI Setting:") + TAB +
           QLatin1String("Normal (96 DPI)") + CRLF + CRLF + QLatin1String("Your current settings are:") + CRLF + CRLF +
           TAB + QLatin1String("Screen Resolution:") + TAB + QString::number(facts.widthPixels) +
           QLatin1String(" x ") + QString::number(facts.heightPixels) + QLatin1String(" pixels") + resolutionMark +
           CRLF + TAB + QLatin1String("Color Quality:") + TAB + colorDepthName(facts.colorDepth) + depthMark + CRLF +
           TAB + QLatin1String("DPI Setting:") + TAB + dpi + CRLF + CRLF + TAB +
           QLatin1String("* = Setting does not match recommended value") + CRLF + CRLF +
           QLatin1String("To change your Screen Resolution, Color Quality, or DPI Setting settings:") + CRLF + CRLF +
           TAB + QLatin1String("[1] Exit ") + app + QLatin1String("  (** IMPORTANT **)") + CRLF + TAB +
           QLatin1String("[2] Open your desktop's Settings and choose 'Displays' (or 'Display')") + CRLF + TAB +
           QLatin1String("[3] Increase your Screen Resolution and/or Color Quality, and/or") + CRLF + TAB +
           QLatin1String("      decrease your Scale (the desktop's DPI Setting)") + CRLF +
           CRLF + QLatin1String("Do you want to see this reminder again in the future if it still applies?");
}

} // namespace vtx::mainwindow
