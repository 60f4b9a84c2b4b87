#pragma once
// A program folder of the run's own with the sample datafiles built beside the benchmarks and every
// picture the program ships, settings in a folder of their own, and the sample season's dates (November
// 10, 2007, of the 2007 season), for the benchmarks that open windows. The datafiles are not opened: a
// run that starts the main window opens them as the program does.

#include "core/ImageLists.h"
#include "core/Placement.h"
#include "core/ProgramFolder.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ProgramFont.h"
#include "platform/ui/ProgramStyle.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vtx::bench {

class SampleProgram {
public:
    SampleProgram()
    {
        platform::applyProgramStyle();
        platform::applyProgramFont();
        platform::Registry::setStoreFolder(m_settings.path());
        QDir().mkpath(m_folder.path() + QLatin1String("/Data"));
        QDir().mkpath(m_folder.path() + QLatin1String("/System"));
        for (const char *name : {"Data/vtxmain.sdf", "Data/zezidudu.sdf", "Data/vtxnote.sdf", "System/datafile.conf"})
            QFile::copy(built() + QLatin1Char('/') + QLatin1String(name),
                        m_folder.path() + QLatin1Char('/') + QLatin1String(name));
        // Windows find their pictures where the program has them, not after a search for a missing file.
        const QString system = built() + QLatin1String("/System/");
        for (const QString &name : QDir(system).entryList(QDir::Files))
            QFile::copy(system + name, m_folder.path() + QLatin1String("/System/") + name);
        core::setProgramFolder(m_folder.path());
        core::g_DataPath = m_folder.path() + QLatin1String("/Data");
        core::g_SeasonYear = 2007;
        core::g_PreviousSeasonYear = 2006;
        core::g_NextSeasonYear = 2008;
        core::g_VarsitexDate = QDateTime(QDate(2007, 11, 10), QTime(10, 0), Qt::UTC);
    }

    // The main window's picture strips loaded, as the main window loads them at start-up: the windows'
    // toolbars and headers show their pictures, not their words.
    void loadMainPictures() const
    {
        core::MainImageLists &l = core::mainImageLists();
        const auto pick = [](const char *low, const char *high) {
            return core::Pick_By_Color_Depth(QLatin1String(low), QLatin1String(high));
        };
        core::Load_ImageList_Strip(&l.imlTeamIcons, pick("vtxtl16.dll", "vtxtl32.dll"), 439);
        core::Load_ImageList_Strip(&l.imlTeamIconsSmall, pick("vtxts16.dll", "vtxts32.dll"), 439);
        core::Load_ImageList_Strip(&l.imlTeamIconsTaskBar, pick("task16.dll", "task32.dll"), 120);
        core::Load_ImageList_Strip(&l.imlToolbarIcons, pick("tools16.dll", "tools32.dll"), 100);
        core::Load_ImageList_Strip(&l.imlMap, QStringLiteral("vtxgraf.dll"), 1);
        core::Load_ImageList_Strip(&l.imlOrganizationLogos, pick("org16.dll", "org32.dll"), 3);
        core::Load_ImageList_Strip(&l.imlBowlLogosSmall, pick("smallb16.dll", "smallb32.dll"), 34);
        core::Load_ImageList_Strip(&l.imlXClose, QStringLiteral("xclose.dll"), 1);
        core::Load_ImageList_Strip(&l.imlMisc, QStringLiteral("vtxmisc.dll"), 12);
        core::Load_ImageList_Strip(&l.imlMisc32, pick("misc16.dll", "misc32.dll"), 15);
        core::Load_ImageList_Strip(&l.imlRTFToolbarIcons, pick("rttool16.dll", "rttool32.dll"), 31);
    }

    // The build's program folder, beside the benchmarks' own.
    static QString built() { return QCoreApplication::applicationDirPath() + QLatin1String("/../bin"); }
    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder, m_settings;
};

} // namespace vtx::bench
