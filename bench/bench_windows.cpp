// Every window of the team, schedule and statistics windows opened for a sample team or conference on the sample
// datafiles, offscreen on a 1024x768 screen: the time to a filled, shown window against the bare work of the same
// queries through the SQLite library, a bare model fill of the rows they give and that model shown in a plain list view
// in a plain dialog, with a plain bar chart of the same values where the window draws a chart. A Team Properties tab, a
// window of many kinds of widgets (captioned labels in group boxes, tabs, buttons, tool bars), is set against plain
// widgets of its own kinds, texts, fonts and places instead, made from its widget lines as a first opening's bare
// window is, with the same queries' models in its lists. One line per window.
// Target: within 2x for every window, 1.4x for the median. Times vary with the machine's load; the
// instruction counts of callgrind_windows.sh do not.
//
// Then Conference > vs. Conferences' queries as first written, and the first openings from the main
// window (FirstOpenings.h), each run in a process of its own.
//
// Each window has a case in windows() (WindowCases.h): the registered name, the sample it opens for, the
// module variables its opener sets, and its queries with their parameters. The bare windows are made in
// BareWindow.h; this file times and prints them.

#include "bench/BareWindow.h"
#include "bench/BestOf.h"
#include "bench/FirstOpenings.h"
#include "bench/SampleProgram.h"
#include "bench/WindowCases.h"
#include "core/Datafiles.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "history/RegisterWindows.h"
#include "mainwindow/RegisterWindows.h"
#include "matchups/RegisterWindows.h"
#include "polls/RegisterWindows.h"
#include "schedules/RegisterWindows.h"
#include "teamproperties/RegisterWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

using namespace vtx;

namespace {

// The window made, filled, shown and closed. The case's set-up (the options a user chose before, the
// opener's module variables) comes before and is not timed: writing settings is not opening a window.
void showWindow(const bench::WindowCase &w)
{
    if (QWidget *window = core::createWindow(QLatin1String(w.window))) {
        window->show();
        QApplication::processEvents();
        delete window;
    }
    if (w.tearDown)
        w.tearDown();
}

// A cloned case's window opened once, untimed, and its shown widgets written out for its bare window.
bench::WidgetLines describeCase(const bench::WindowCase &w)
{
    bench::WidgetLines out;
    if (!w.cloned)
        return out;
    w.setUp();
    if (QWidget *window = core::createWindow(QLatin1String(w.window))) {
        window->show();
        QApplication::processEvents();
        out.lines = bench::describeWidgets(window);
        bench::widgetPictures(window, out.pictures);
        delete window;
    }
    if (w.tearDown)
        w.tearDown();
    return out;
}

// Conference > vs. Conferences as its queries were first written: each conference pair scanned every
// historic result of the first conference's teams (1.1-1.2 s for the window). The same 22 queries bare,
// for the window's row above.
double scanRecordsAgainstConferences(int conference)
{
    static const char *const scans[] = {
        R"(SELECT r."Team Score", r."Opponent Score" FROM "Team Lookup" AS t
JOIN "Historic Results" AS r ON r."Team ID" = t."ID" JOIN "Team Lookup" AS o ON o."ID" = r."Opponent ID"
WHERE t."Conference Collapsed ID" = ?1 AND o."Conference Collapsed ID" = ?2
  AND r."Team Score" IS NOT NULL AND r."Opponent Score" IS NOT NULL)",
        R"(SELECT r."Team", r."Team Score", r."Opponent", r."Opponent Score", r."year", r."Date",
       r."Postseason Name ID", r."Postseason Name" FROM "Team Lookup" AS t
JOIN "Historic Results" AS r ON r."Team ID" = t."ID" JOIN "Team Lookup" AS o ON o."ID" = r."Opponent ID"
WHERE t."Conference Collapsed ID" = ?1 AND o."Conference Collapsed ID" = ?2
  AND r."Team Score" IS NOT NULL AND r."Opponent Score" IS NOT NULL
ORDER BY r."year" DESC, r."Date" DESC, r."Game" DESC LIMIT 1)"};
    return vtx::bench::bestOf(3, [&] {
        for (int target = 10; target <= 120; target += 10) {
            if (target == conference)
                continue;
            for (const char *sql : scans) {
                sqlite3_stmt *st = nullptr;
                sqlite3_prepare_v2(core::g_HistoricDatafile.handle(), sql, -1, &st, nullptr);
                sqlite3_bind_int(st, 1, conference);
                sqlite3_bind_int(st, 2, target);
                while (sqlite3_step(st) == SQLITE_ROW)
                    sqlite3_column_int(st, 0);
                sqlite3_finalize(st);
            }
        }
    });
}

// The runs that callgrind counts, by these names.
[[gnu::noinline]] void measuredWindow(const bench::WindowCase &w)
{
    showWindow(w);
}

[[gnu::noinline]] void measuredBare(const bench::WindowCase &w, const bench::WidgetLines &clone)
{
    bench::showBare(w, &clone);
}

} // namespace

int main(int argc, char **argv)
{
    // Without a display, the windows open on an offscreen screen of 1024x768 at 96 dpi, the least screen
    // the program is made for, rather than the offscreen platform's own 800x600, where windows too large for
    // it scroll and their scroll areas are timed too. A platform asked for with its own options keeps them.
    QTemporaryDir screenFolder;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")) {
        QFile config(screenFolder.filePath(QStringLiteral("screen.json")));
        if (screenFolder.isValid() && config.open(QIODevice::WriteOnly) &&
            config.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1024, "height": 768,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") > 0) {
            config.close();
            qputenv("QT_QPA_PLATFORM", (QLatin1String("offscreen:configfile=") + config.fileName()).toUtf8());
        }
    }
    QApplication app(argc, argv);
    const bench::SampleProgram sample;
    const QStringList args = QCoreApplication::arguments();
    const bool first = args.size() >= 5 && args.at(1) == QLatin1String("--first");
    if (first) {
        // A first opening starts the main window as the program does.
        core::Write_Setting(QStringLiteral("Paths"), QStringLiteral("DataPath"), core::g_DataPath);
    } else {
        core::Open_Datafiles();
        sample.loadMainPictures();
    }
    teamproperties::registerWindows();
    schedules::registerWindows();
    history::registerWindows();
    matchups::registerWindows();
    polls::registerWindows();
    mainwindow::registerWindows();
    if (first)
        return bench::runFirstOpening(bench::firstOpenings().at(size_t(args.at(2).toInt())), args.at(3), args.at(4));

    if (args.size() >= 3 && args.at(1) == QLatin1String("--once")) {
        // One window case, once warm, for an instruction count under callgrind (see callgrind_windows.sh).
        const bench::WindowCase &w = bench::windows().at(size_t(args.at(2).toInt()));
        const bench::WidgetLines clone = describeCase(w);
        w.setUp();
        showWindow(w);
        bench::showBare(w, &clone);
        w.setUp();
        measuredWindow(w);
        measuredBare(w, clone);
        std::printf("%s\t%s\n", w.window, w.sample);
        return 0;
    }
    if (args.size() >= 5 && args.at(1) == QLatin1String("--repeat")) {
        // One window case or its bare window, again and again, for a profile of one side (perf record).
        const bench::WindowCase &w = bench::windows().at(size_t(args.at(2).toInt()));
        const bool bare = args.at(3) == QLatin1String("bare");
        const bench::WidgetLines clone = describeCase(w);
        for (int i = args.at(4).toInt(); i > 0; --i) {
            w.setUp();
            bare ? bench::showBare(w, &clone) : showWindow(w);
        }
        return 0;
    }
    if (args.size() >= 2 && args.at(1) == QLatin1String("--count")) {
        std::printf("%zu\n", bench::windows().size());
        return 0;
    }

    // "--only frmGraphics frmStadiums ..." measures those windows alone.
    const QStringList only = args.size() >= 3 && args.at(1) == QLatin1String("--only") ? args.mid(2) : QStringList();
    std::printf("%-34s %-28s %10s %10s %7s\n", "window", "for", "shown ms", "bare ms", "ratio");
    std::vector<double> ratios;
    for (const bench::WindowCase &w : bench::windows()) {
        if (!core::isWindowRegistered(QLatin1String(w.window)))
            continue;
        if (!only.isEmpty() && !only.contains(QLatin1String(w.window)))
            continue;
        const bench::WidgetLines clone = describeCase(w);
        const double shown = vtx::bench::bestOf(5, [&] { w.setUp(); }, [&] { showWindow(w); });
        const double bare = vtx::bench::bestOf(5, [&] { bench::showBare(w, &clone); });
        ratios.push_back(shown / std::max(bare, 1e-6));
        std::printf("%-34s %-28s %10.2f %10.2f %7.2f%s\n", w.window, w.sample, shown, bare,
                    shown / std::max(bare, 1e-6), shown / std::max(bare, 1e-6) <= 2.0 ? "" : "  (target <= 2)");
    }
    std::sort(ratios.begin(), ratios.end());
    if (!ratios.empty())
        std::printf("median ratio %.2f (target <= 1.4), highest %.2f\n",
                    (ratios[(ratios.size() - 1) / 2] + ratios[ratios.size() / 2]) / 2, ratios.back());
    std::printf("%-34s %-28s %10.2f %10s %7s  (the window's queries before their index; window target < 150 ms)\n",
                "frmConferenceVsConferences", "Big East, whole-history scan", scanRecordsAgainstConferences(40), "",
                "");
    bench::reportFirstOpenings(bench::firstOpenings(), 5);
    return 0;
}
