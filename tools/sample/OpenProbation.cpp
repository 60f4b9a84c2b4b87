// Probation cases in force in the years the program is used: the probation window lists the cases in force
// on the machine's clock, and the cases of the sample's own season have long ended. Like every case they
// run one to five years.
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
        const QDate start(rng.range(2025, 2026), rng.range(1, 6), rng.range(1, 28));
        const int years = rng.range(4, 5);
        const QDate end = start.addYears(years);
        const int bowl = rng.range(0, std::min(2, years));
        probation.add({num(w.team(t).id), w.team(t).name, isoDate(start), isoDate(end), num(years),
                       num(rng.range(0, 1)), num(bowl), yesNo(rng.chance(0.5)), yesNo(rng.chance(0.5)),
                       rng.chance(0.5) ? QStringLiteral("Women's Basketball & Track") : QString(),
                       QStringLiteral("Sample datafile: the facts of a made-up case, dated so that the list shows "
                                      "cases in force today."),
                       QStringLiteral("Sample datafile: lack of institutional control (made up)."),
                       QStringLiteral("Sample datafile: %1 years of probation, reduced scholarships.").arg(years)});
    }
}

} // namespace vtx::tools::sample
