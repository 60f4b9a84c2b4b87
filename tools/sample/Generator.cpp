// Runs the stages in order and writes every table; also the rich-text builders shared by the writers.
#include "tools/sample/Sample.h"

#include <QDir>
#include <QSet>
#include <QTimeZone>

namespace vtx::tools::sample {

namespace {
QString rtfEscape(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += ch;
        } else if (u == '\n') {
            out += QLatin1String("\\line ");
        } else if (u < 0x80) {
            out += ch;
        } else {
            out += QStringLiteral("\\u%1?").arg(int(qint16(u)));
        }
    }
    return out;
}
} // namespace

QString rtfDocument(const QStringList &paragraphs, const QString &title)
{
    QString r = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 ");
    if (!title.isEmpty())
        r += QStringLiteral("{\\pard\\qc\\b\\fs28 %1\\par}").arg(rtfEscape(title));
    for (const QString &p : paragraphs)
        r += QStringLiteral("{\\pard\\sa120 %1\\par}").arg(rtfEscape(p));
    r += QLatin1Char('}');
    return r;
}

QString rtfFixedWidth(const QStringList &lines)
{
    QString r = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0\\fs18 ");
    for (const QString &l : lines)
        r += rtfEscape(l) + QStringLiteral("\\par ");
    r += QLatin1Char('}');
    return r;
}

bool generateSample(const Options &options, QString *error)
{
    if (!QTimeZone(QByteArrayLiteral("America/New_York")).isValid()) {
        *error = QStringLiteral("the time-zone database (tzdata) is missing: game times cannot be converted");
        return false;
    }
    World w;
    w.seed = options.seed;
    if (!loadFacts(w, options.factsDir, error))
        return false;
    const Rng root(options.seed);
    generateHistory(w, root.fork(1));
    generateSeason(w, root.fork(2));
    assignEarlierJobs(w, root.fork(7));

    std::vector<CsvTable> out;
    writeTeams(w, root.fork(3), out);
    writeSeasonTables(w, root.fork(4), out);
    writeHistoryTables(w, root.fork(5), out);
    writeReference(w, root.fork(6), out);
    writeRegistry(w, out);
    writeUserNotes(w, out);
    QSet<QString> written;
    for (const CsvTable &t : out) {
        if (!t.write(options.outDir, error))
            return false;
        written.insert(t.kind() + QLatin1Char('/') + t.name() + QLatin1String(".csv"));
    }
    // A table the sample no longer makes would otherwise stay behind from an earlier run.
    for (const char *kind : {"historic", "weekly", "notes"}) {
        QDir dir(options.outDir + QLatin1String("/tables/") + QLatin1String(kind));
        for (const QString &f : dir.entryList({QStringLiteral("*.csv")}, QDir::Files))
            if (!written.contains(QLatin1String(kind) + QLatin1Char('/') + f))
                dir.remove(f);
    }
    return true;
}

} // namespace vtx::tools::sample
