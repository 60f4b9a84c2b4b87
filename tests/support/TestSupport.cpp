#include "support/TestSupport.h"

#include "core/ProgramFolder.h"
#include "tools/DatafileBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace vtx::test {

QString sourceDir() { return QStringLiteral(VTX_SOURCE_DIR); }
QString dataSourceDir() { return sourceDir() + QLatin1String("/data"); }
QString builtProgramDir() { return QStringLiteral(VTX_BUILT_PROGRAM_DIR); }
QString testPassword() { return tools::readPasswordConfig(dataSourceDir() + QLatin1String("/datafile.conf")); }

void buildDatafiles(const QString &outDir, const QStringList &sources)
{
    tools::BuildOptions o;
    o.sources = sources.isEmpty() ? QStringList{dataSourceDir()} : sources;
    o.outDir = outDir;
    o.password = testPassword();
    o.force = true;
    QString error;
    ASSERT_TRUE(tools::buildDatafiles(o, &error)) << error.toStdString();
}

ProgramFolder::ProgramFolder(const QStringList &sources)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("Data"));
    QDir(m_dir.path()).mkpath(QStringLiteral("System"));
    QDir(m_dir.path()).mkpath(QStringLiteral("Sounds"));
    QFile::copy(dataSourceDir() + QLatin1String("/datafile.conf"), m_dir.path() + QLatin1String("/System/datafile.conf"));
    if (sources.isEmpty()) {
        // The sample datafiles are built once per build; each test works on its own copy.
        for (const char *f : {"vtxmain.sdf", "zezidudu.sdf", "vtxnote.sdf"}) {
            const QString name = QString::fromLatin1(f);
            if (!QFile::copy(builtProgramDir() + QLatin1String("/Data/") + name, dataPath() + QLatin1Char('/') + name))
                ADD_FAILURE() << "no built sample datafile " << f;
        }
    } else {
        buildDatafiles(dataPath(), sources);
    }
    core::setProgramFolder(m_dir.path());
}

ProgramFolder::~ProgramFolder() { core::setProgramFolder(QString()); }

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

} // namespace vtx::test
