// vtxbuild: makes vtxmain.sdf, zezidudu.sdf and vtxnote.sdf from the CSV sources in data/.
#include "tools/DatafileBuilder.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <cstdio>

// Turns the command line into one BuildOptions and hands it to buildDatafiles, which does the
// building and fills the error text when it fails. Checks on the arguments come first, so a bad
// call ends before the build starts. The exit code tells a script what happened: 2 for missing
// options or a config without a password, 1 for a failed build, 0 for success.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Builds the Varsitex Football datafiles from CSV sources."));
    p.addHelpOption();
    p.addOption({QStringLiteral("source"), QStringLiteral("A source folder (schema/, tables/); repeat to overlay."),
                 QStringLiteral("dir")});
    p.addOption({QStringLiteral("out"), QStringLiteral("Folder for the datafiles."), QStringLiteral("dir")});
    p.addOption({QStringLiteral("config"), QStringLiteral("File holding password=<datafile password>."),
                 QStringLiteral("file")});
    p.addOption({QStringLiteral("force"), QStringLiteral("Replace existing datafiles.")});
    // For --help or an unknown option, process() prints its text and ends the program itself, so
    // the code below sees a parsed command line.
    p.process(app);
    if (!p.isSet(QStringLiteral("source")) || !p.isSet(QStringLiteral("out"))) {
        std::fprintf(stderr, "vtxbuild: --source and --out are needed (see --help)\n");
        return 2;
    }
    vtx::tools::BuildOptions o;
    // values() keeps every --source in the order given, which value() would cut to the last one;
    // the overlay needs the whole list.
    o.sources = p.values(QStringLiteral("source"));
    o.outDir = p.value(QStringLiteral("out"));
    o.force = p.isSet(QStringLiteral("force"));
    if (p.isSet(QStringLiteral("config"))) {
        o.password = vtx::tools::readPasswordConfig(p.value(QStringLiteral("config")));
        // Without --config the password keeps the default of BuildOptions; a config that was named
        // but yields none stops here, rather than building as if it had not been given.
        if (o.password.isEmpty()) {
            std::fprintf(stderr, "vtxbuild: no password= line in %s\n", qPrintable(p.value(QStringLiteral("config"))));
            return 2;
        }
    }
    QElapsedTimer t;
    t.start();
    QString error;
    if (!vtx::tools::buildDatafiles(o, &error)) {
        std::fprintf(stderr, "vtxbuild: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("vtxbuild: datafiles written to %s in %lld ms\n", qPrintable(o.outDir), t.elapsed());
    return 0;
}
