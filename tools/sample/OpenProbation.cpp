// Probation cases still open on any date: the probation window lists the cases in force on the machine's
// clock, and the sample's own cases of its season have long ended.
#include "tools/sample/Sample.h"

#include <set>

namespace vtx::tools::sample {

void addOpenProbationCases(const World &w, Rng rng, const std::set<int> &taken, CsvTable &probation)
{
    const int n = int(w.teams.size());
    std::set<int> chosen;
    while (chosen.size() < 3) {
        const int t = rng.range(0, n - 1);
        if (!taken.count(t))
            chosen.insert(t);
    }
    for (int t : chosen) {
        const QDate start(rng.range(2005, 2006), rng.range(1, 12), rng.range(1, 28));
        const QDate end(2049, start.month(), start.day());
        const int years = end.year() - start.year();
        probation.add({num(w.team(t).id), w.team(t).name, isoDate(start), isoDate(end), num(years),
                       num(rng.range(0, 1)), num(rng.range(0, 2)), yesNo(rng.chance(0.5)), yesNo(rng.chance(0.5)),
                       rng.chance(0.5) ? QStringLiteral("Women's Basketball & Track") : QString(),
                       QStringLiteral("Sample datafile: the facts of a made-up case, kept open so that the list always "
                                      "shows a case."),
                       QStringLiteral("Sample datafile: lack of institutional control (made up)."),
                       QStringLiteral("Sample datafile: open-ended probation, reduced scholarships.")});
    }
}

} // namespace vtx::tools::sample
