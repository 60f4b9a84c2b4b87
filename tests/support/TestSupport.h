#pragma once
// Fixtures shared by the tests: temporary folders and datafiles made by the real builder.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vtx::test {

QString sourceDir();                 // the repository
QString dataSourceDir();             // the repository's data/ folder
QString builtProgramDir();           // the build's program folder (sample datafiles already built)
QString testPassword();              // the datafile password of data/datafile.conf

// Builds the three datafiles from `sources` (default: the repository's data/) into `outDir`.
void buildDatafiles(const QString &outDir, const QStringList &sources = {});

// A temporary program folder: Data/ with the sample datafiles of the build (or datafiles freshly built
// from `sources`) and System/datafile.conf. It becomes
// the program folder of the core library for as long as it lives.
class ProgramFolder {
public:
    explicit ProgramFolder(const QStringList &sources = {});
    ~ProgramFolder();
    QString path() const { return m_dir.path(); }
    QString dataPath() const { return m_dir.path() + QLatin1String("/Data"); }

private:
    QTemporaryDir m_dir;
};

// Writes a small text file, making folders as needed.
void writeFile(const QString &path, const QByteArray &content);

} // namespace vtx::test
