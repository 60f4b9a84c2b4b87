// Team Properties on each of its tabs, Stadiums and Coaches opened over datafiles in which one row of every table
// (and every row of the sample team) has 10,000-character texts in all its text columns, and over datafiles in
// which every text cell of every row is 300 characters long (each table's first row 10,000), offscreen: the
// time to a filled, shown window against the same window over the whole sample.
// Target: no window over 500 ms, and within 3x of the same window over the sample.

#include "bench/BestOf.h"
#include "core/Datafiles.h"
#include "core/ImageLists.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "history/RegisterWindows.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramFont.h"
#include "platform/ui/ProgramStyle.h"
#include "teamproperties/RegisterWindows.h"
#include "tools/HostileRows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace vtx;

namespace {

constexpr int kTeam = 768;

// Every text column of the first row of each table, and of the sample team's rows, made 10,000
// characters long.
void makeHostile(const QString &path)
{
    QString error;
    if (!tools::makeRowsHostile(path, kTeam, 10000, &error))
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
}

struct Case {
    const char *window;
    const char *sample;
    std::function<void()> setUp;
    bool chooseTeam = false; // the sample team's row chosen in the list, as a click chooses it
};

// Chooses the sample team's row of the window's list as a click does.
void chooseSampleTeam(QWidget *window)
{
    auto *list = window->findChild<platform::ListView *>(QStringLiteral("lsvMain"));
    if (!list)
        return;
    // The list in focus, as after a click: what shows the chosen row beside it does so while it has the focus.
    QApplication::setActiveWindow(window);
    list->setFocus();
    for (const platform::ListItem &item : list->listItems()) {
        if (item.tag() == QString::number(kTeam)) {
            list->setSelectedItem(item);
            emit list->itemClick(item);
            return;
        }
    }
}

void teamPropertiesAt(int tab)
{
    core::g_PropertiesTeamID = kTeam;
    core::g_CurrentTeamID = kTeam;
    core::Write_Setting(QStringLiteral("Options"), QStringLiteral("StickyTabs"), QStringLiteral("1"));
    core::Write_Setting(QStringLiteral("Options"), QStringLiteral("TeamPropertiesTab"), QString::number(tab));
}

std::vector<Case> cases()
{
    static const char *const tabs[] = {"Schedule and Results", "Team Info",        "Roster",
                                       "Statistics",           "History",          "School Info",
                                       "Contacts and Radio",   "Future Schedules", "User Notes"};
    std::vector<Case> all;
    for (int tab = 1; tab <= 9; ++tab)
        all.push_back({"frmTeamProperties", tabs[tab - 1], [tab] { teamPropertiesAt(tab); }});
    all.push_back({"frmStadiums", "every team", [] {}});
    all.push_back({"frmStadiums", "the team chosen", [] {}, true});
    all.push_back({"frmCoaches", "head coaches", [] { core::g_CoachesAlumniMode = 0; }});
    all.push_back({"frmCoaches", "the team chosen", [] { core::g_CoachesAlumniMode = 0; }, true});
    return all;
}

void showWindow(const Case &c)
{
    c.setUp();
    if (QWidget *window = core::createWindow(QLatin1String(c.window))) {
        window->show();
        QApplication::processEvents();
        if (c.chooseTeam) {
            chooseSampleTeam(window);
            QApplication::processEvents();
        }
        // Drawn once whole, as a screen shows it: long texts cost in their drawing as much as in their layout.
        (void)window->grab();
        delete window;
    } else {
        std::fprintf(stderr, "%s did not open\n", c.window);
    }
}

// Cases whose window or tab holds this text, when the command line names one (to profile a single case).
QString g_only;

bool chosen(const Case &c)
{
    return g_only.isEmpty() || QLatin1String(c.window).contains(g_only, Qt::CaseInsensitive) ||
           QLatin1String(c.sample).contains(g_only, Qt::CaseInsensitive);
}

// Opens the datafiles of `folder`/Data and times every chosen case.
std::vector<double> timeAll(const QString &folder)
{
    core::setProgramFolder(folder);
    core::g_DataPath = folder + QLatin1String("/Data");
    // With the program's pictures, as it starts: a picture button without its picture shows its words.
    core::Load_Main_ImageLists(false);
    core::Load_Main_ImageLists(true);
    core::Open_Datafiles();
    std::vector<double> times;
    for (const Case &c : cases())
        times.push_back(chosen(c) ? vtx::bench::bestOf(3, [&] { showWindow(c); }) : 0.0);
    core::g_WeeklyDatafile.close();
    core::g_HistoricDatafile.close();
    core::g_Workspace.reset();
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc > 1)
        g_only = QString::fromLocal8Bit(argv[1]);
    platform::applyProgramStyle();
    platform::applyProgramFont();
    platform::MessageBox::setUnattended(true);
    QTemporaryDir whole, hostile, everyLong, settings;
    platform::Registry::setStoreFolder(settings.path());
    const QString built = QCoreApplication::applicationDirPath() + QLatin1String("/../bin");
    for (const QTemporaryDir *dir : {&whole, &hostile, &everyLong}) {
        QDir().mkpath(dir->path() + QLatin1String("/Data"));
        QDir().mkpath(dir->path() + QLatin1String("/System"));
        for (const char *name : {"Data/vtxmain.sdf", "Data/zezidudu.sdf", "Data/vtxnote.sdf", "System/datafile.conf"})
            QFile::copy(built + QLatin1Char('/') + QLatin1String(name),
                        dir->path() + QLatin1Char('/') + QLatin1String(name));
        const QDir pictures(built + QLatin1String("/System"));
        for (const QString &picture : pictures.entryList({QStringLiteral("*.png")}, QDir::Files))
            QFile::copy(pictures.filePath(picture), dir->path() + QLatin1String("/System/") + picture);
    }
    for (const char *name : {"/Data/vtxmain.sdf", "/Data/zezidudu.sdf"}) {
        makeHostile(hostile.path() + QLatin1String(name));
        // As the long-text walk makes them: the largest tables keep their latest 2,000 rows.
        QString error;
        if (!tools::makeEveryTextLong(everyLong.path() + QLatin1String(name), 300, 10000, 2000, &error))
            std::fprintf(stderr, "%s: %s\n", name, qPrintable(error));
    }
    core::g_SeasonYear = 2007;
    core::g_PreviousSeasonYear = 2006;
    core::g_NextSeasonYear = 2008;
    core::g_VarsitexDate = QDateTime(QDate(2007, 11, 10), QTime(10, 0), Qt::UTC);
    teamproperties::registerWindows();
    history::registerWindows();

    const std::vector<double> sample = timeAll(whole.path());
    const std::vector<double> long10k = timeAll(hostile.path());
    const std::vector<double> every = timeAll(everyLong.path());
    std::printf("%-20s %-22s %10s %10s %10s %7s\n", "window", "for", "10k ms", "all ms", "sample ms", "ratio");
    const std::vector<Case> all = cases();
    for (size_t i = 0; i < all.size(); ++i) {
        if (!chosen(all[i]))
            continue;
        const double slowest = std::max(long10k[i], every[i]);
        const double ratio = slowest / std::max(sample[i], 1e-6);
        std::printf("%-20s %-22s %10.2f %10.2f %10.2f %7.2f%s\n", all[i].window, all[i].sample, long10k[i], every[i],
                    sample[i], ratio, slowest <= 500.0 && ratio <= 3.0 ? "" : "  (target <= 500 ms, <= 3x)");
    }
    return 0;
}
