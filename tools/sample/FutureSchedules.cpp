// Future schedules: the non-conference games the schools have already agreed for the coming seasons.
// A school, in Division I-A or not, plays at most once on a date, and a game between two Division I-A teams is listed
// under both with the same date and site.
#include "tools/sample/Sample.h"

#include <map>
#include <set>

namespace vtx::tools::sample {

void writeFutureSchedules(const World &w, Rng rng, std::vector<CsvTable> &out)
{
    const int n = int(w.teams.size());
    CsvTable future(QStringLiteral("weekly"), QStringLiteral("Future Schedules"),
                    {QStringLiteral("Team"), QStringLiteral("year"), QStringLiteral("Opponent"),
                     QStringLiteral("Date (ET)"), QStringLiteral("Where"), QStringLiteral("site")});
    CsvTable openDates(QStringLiteral("weekly"), QStringLiteral("Standard Open Dates"),
                       {QStringLiteral("year"), QStringLiteral("Date (ET)")});
    constexpr int kWeeks = 4; // the non-conference games fill the first weeks of a season
    for (int year = kSeason + 1; year <= kSeason + 10; ++year) {
        QDate first(year, 8, 30);
        while (first.dayOfWeek() != Qt::Saturday)
            first = first.addDays(1);
        openDates.add({num(year), isoDate(first.addDays(7 * 13))});
        // Further ahead fewer games are signed, and their dates are not yet set.
        const int target = year < kSeason + 4 ? 4 : year < kSeason + 7 ? 2 : 1;
        const bool dated = year <= kSeason + 3;
        std::vector<std::array<bool, kWeeks>> busy(size_t(n), std::array<bool, kWeeks>{});
        std::vector<int> count(size_t(n), 0);
        std::set<std::pair<int, int>> paired;
        std::vector<std::set<QString>> guests(static_cast<size_t>(n)); // schools outside Division I-A each team hosts
        std::map<QString, std::set<int>> othersBusy; // the dated weeks of the schools outside Division I-A
        std::vector<int> order(static_cast<size_t>(n));
        for (int t = 0; t < n; ++t)
            order[size_t(t)] = t;
        rng.shuffle(order);
        for (int t : order) {
            for (int guard = 0; count[size_t(t)] < target && guard < 40; ++guard) {
                std::vector<int> free;
                for (int k = 0; k < kWeeks; ++k)
                    if (!busy[size_t(t)][size_t(k)])
                        free.push_back(k);
                if (free.empty())
                    break;
                const int week = rng.pick(free);
                const QString date = dated ? isoDate(first.addDays(7 * week)) : QString();
                if (rng.chance(0.25)) {
                    // A school outside Division I-A plays one game on a date too.
                    std::vector<QString> idle;
                    for (const QString &o : w.others)
                        if (!othersBusy[o].count(week))
                            idle.push_back(o);
                    if (idle.empty())
                        continue;
                    const QString other = rng.pick(idle);
                    if (!guests[size_t(t)].insert(other).second)
                        continue;
                    if (dated)
                        othersBusy[other].insert(week);
                    future.add({w.team(t).name, num(year), other, date, QStringLiteral("H"), QString()});
                    busy[size_t(t)][size_t(week)] = true;
                    ++count[size_t(t)];
                    continue;
                }
                const int o = rng.range(0, n - 1);
                if (o == t || count[size_t(o)] >= target || busy[size_t(o)][size_t(week)] ||
                    w.team(o).conference() == w.team(t).conference() || paired.count({std::min(t, o), std::max(t, o)}))
                    continue;
                const bool neutral = rng.chance(0.05);
                const QString site = neutral ? QStringLiteral("Charlotte, NC (Bank of America Stadium)") : QString();
                future.add({w.team(t).name, num(year), w.team(o).name, date,
                            neutral ? QStringLiteral("N") : QStringLiteral("H"), site});
                future.add({w.team(o).name, num(year), w.team(t).name, date,
                            neutral ? QStringLiteral("N") : QStringLiteral("A"), site});
                busy[size_t(t)][size_t(week)] = busy[size_t(o)][size_t(week)] = true;
                ++count[size_t(t)];
                ++count[size_t(o)];
                paired.insert({std::min(t, o), std::max(t, o)});
            }
        }
    }
    out.push_back(std::move(future));
    out.push_back(std::move(openDates));
}

} // namespace vtx::tools::sample
