#pragma once
// A program folder of the run's own with the sample datafiles built beside the benchmarks and every
// picture the program ships, settings in a folder of their own, and the sample season's dates (November
// 10, 2007, of the 2007 season), for the benchmarks that open windows. The datafiles are not opened: a
// run that starts the main window opens them as the program does.

#include "core/ImageLists.h"
#include "core/ProgramFolder.h"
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
        core::Load_Main_ImageLists(false);
        core::Load_Main_ImageLists(true);
    }

    // The build's program folder, beside the benchmarks' own.
    static QString built() { return QCoreApplication::applicationDirPath() + QLatin1String("/../bin"); }
    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder, m_settings;
};

} // namespace vtx::bench
