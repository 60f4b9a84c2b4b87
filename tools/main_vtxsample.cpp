// vtxsample: writes the CSV sources of the sample datafiles (a made-up 2007 season and its history).
#include "tools/DatafileBuilder.h"
#include "tools/sample/Checks.h"
#include "tools/sample/Sample.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

// Runs in one of two modes. With --check it opens datafiles that are already built, runs the
// sample's rules on them and returns; otherwise it generates the CSV sources from the fact files
// and a seed. The check comes first and ignores --facts, --out and --seed. The exit code is 2 for
// unusable arguments, 1 when the generator or the check fails or a rule is broken, and 0
// otherwise.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Writes the CSV sources of the Varsitex Football sample datafiles."));
    p.addHelpOption();
    p.addOption({QStringLiteral("facts"),
                 QStringLiteral("Folder of the fact files (teams.csv, membership.csv, bowls.csv)."),
                 QStringLiteral("dir")});
    p.addOption({QStringLiteral("out"), QStringLiteral("Folder that receives tables/<kind>/<Table>.csv."),
                 QStringLiteral("dir")});
    p.addOption({QStringLiteral("seed"), QStringLiteral("Seed of the generator (default 2007)."), QStringLiteral("n"),
                 QStringLiteral("2007")});
    p.addOption({QStringLiteral("check"),
                 QStringLiteral("Check the built sample datafiles in this folder against the sample's rules instead."),
                 QStringLiteral("dir")});
    p.addOption({QStringLiteral("config"), QStringLiteral("File holding password=<datafile password> (with --check)."),
                 QStringLiteral("file")});
    p.process(app);
    // This branch returns on every path, so --facts and --out are demanded only of a run that
    // generates.
    if (p.isSet(QStringLiteral("check"))) {
        // Unlike in vtxbuild, a config that yields no password is not refused here: the empty
        // string goes on to checkSample, just as when --config is absent.
        const QString password = p.isSet(QStringLiteral("config"))
                                     ? vtx::tools::readPasswordConfig(p.value(QStringLiteral("config")))
                                     : QString();
        std::vector<vtx::tools::sample::RuleBreach> breaches;
        QString error;
        // A false result means the check itself could not be carried out and error says why;
        // broken rules come back in breaches with a true result, so both must be looked at before
        // the sample counts as good.
        if (!vtx::tools::sample::checkSample(p.value(QStringLiteral("check")), password, &breaches, &error)) {
            std::fprintf(stderr, "vtxsample: %s\n", qPrintable(error));
            return 1;
        }
        if (!breaches.empty()) {
            std::fprintf(stderr, "vtxsample: the sample breaks %d of its %d rules:\n%s", int(breaches.size()),
                         int(vtx::tools::sample::sampleRules().size()),
                         qPrintable(vtx::tools::sample::describeBreaches(breaches)));
            return 1;
        }
        std::printf("vtxsample: the sample keeps all %d rules\n", int(vtx::tools::sample::sampleRules().size()));
        return 0;
    }
    if (!p.isSet(QStringLiteral("facts")) || !p.isSet(QStringLiteral("out"))) {
        std::fprintf(stderr, "vtxsample: --facts and --out are needed (see --help)\n");
        return 2;
    }
    vtx::tools::sample::Options o;
    o.factsDir = p.value(QStringLiteral("facts"));
    o.outDir = p.value(QStringLiteral("out"));
    bool ok = false;
    // The default passes through the same conversion as a typed seed. Text that is not wholly a
    // number, such as 20x7, clears ok and ends the run below instead of quietly seeding with 0.
    o.seed = p.value(QStringLiteral("seed")).toULongLong(&ok);
    if (!ok) {
        std::fprintf(stderr, "vtxsample: the seed must be a whole number\n");
        return 2;
    }
    QElapsedTimer t;
    t.start();
    QString error;
    if (!vtx::tools::sample::generateSample(o, &error)) {
        std::fprintf(stderr, "vtxsample: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("vtxsample: sample sources written to %s in %lld ms\n", qPrintable(o.outDir), t.elapsed());
    return 0;
}
