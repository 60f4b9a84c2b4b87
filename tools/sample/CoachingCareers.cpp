// Earlier head coaching jobs of the present coaches, written into the history itself: the school's own
// coaching history, the coach's tenures and his career record then tell the same story.
#include "tools/sample/Sample.h"

#include <set>

namespace vtx::tools::sample {

namespace {

QString nameOf(const TeamSeason &s)
{
    return s.coachFirst + QLatin1Char(' ') + s.coachLast;
}

// The seasons of one coach at one school, without a change of coach during any of them.
struct Run {
    int team = 0, first = 0, last = 0;
};

} // namespace

std::vector<CoachJob> headCoachJobs(const World &w, int team)
{
    std::vector<CoachJob> jobs;
    const TeamSeason &now = w.seasons.at(kSeason)[size_t(team)];
    const QString name = nameOf(now);
    for (int t = 0; t < int(w.teams.size()); ++t) {
        for (int year = kFirstYear; year <= kSeason; ++year) {
            const auto it = w.seasons.find(year);
            if (it == w.seasons.end())
                continue;
            const TeamSeason &s = it->second[size_t(t)];
            if (!s.active || nameOf(s) != name)
                continue;
            if (!jobs.empty() && jobs.back().team == t && jobs.back().last == year - 1) {
                jobs.back().last = year;
            } else {
                jobs.push_back({t, year, year, 0, 0, 0});
            }
            jobs.back().w += s.w;
            jobs.back().l += s.l;
            jobs.back().t += s.t;
        }
    }
    std::sort(jobs.begin(), jobs.end(), [](const CoachJob &a, const CoachJob &b) { return a.first < b.first; });
    return jobs;
}

std::vector<CoachSeason> seasonCoaches(const World &w, int team, int year)
{
    const auto it = w.seasons.find(year);
    if (it == w.seasons.end() || !it->second[size_t(team)].active)
        return {};
    const TeamSeason &s = it->second[size_t(team)];
    if (s.coach2Games <= 0)
        return {{s.coachFirst, s.coachMiddle, s.coachLast, QString(), s.w, s.l, s.t}};
    // A split season: the games in their order, the first coach's before the second's.
    std::vector<std::pair<int, const Game *>> games;
    w.forSeason(year, [&](const Game &g) {
        if (g.home == team || g.away == team)
            games.push_back({g.week, &g});
    });
    std::stable_sort(games.begin(), games.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<CoachSeason> rows = {{s.coachFirst, s.coachMiddle, s.coachLast, s.coachNotes},
                                     {s.coach2First, QString(), s.coach2Last, s.coach2Notes}};
    const int firstGames = int(games.size()) - s.coach2Games;
    for (size_t k = 0; k < games.size(); ++k) {
        const Game &g = *games[k].second;
        const int us = g.home == team ? g.homeScore : g.awayScore, them = g.home == team ? g.awayScore : g.homeScore;
        CoachSeason &row = rows[int(k) < firstGames ? 0 : 1];
        (us > them ? row.w : us < them ? row.l : row.t)++;
    }
    return rows;
}

void assignEarlierJobs(World &w, Rng rng)
{
    const int n = int(w.teams.size());
    // Every coach's seasons, by name: a run that is renamed must be its coach's whole career.
    std::map<QString, int> seasonsByName;
    std::vector<Run> runs;
    for (int t = 0; t < n; ++t) {
        Run run{t, 0, -1};
        QString runName;
        bool clean = true;
        for (int year = kFirstYear; year <= kSeason; ++year) {
            const TeamSeason &s = w.seasons.at(year)[size_t(t)];
            const QString name = s.active ? nameOf(s) : QString();
            if (s.active) {
                ++seasonsByName[name];
                if (!s.coach2First.isEmpty())
                    ++seasonsByName[s.coach2First + QLatin1Char(' ') + s.coach2Last];
            }
            if (!name.isEmpty() && name == runName && s.coach2First.isEmpty()) {
                run.last = year;
                continue;
            }
            if (clean && run.last >= run.first && !runName.isEmpty())
                runs.push_back(run);
            run = {t, year, year};
            runName = name;
            clean = s.coach2First.isEmpty();
        }
    }
    std::set<int> renamed; // indexes of runs already given to a coach
    for (int t = 0; t < n; ++t) {
        if (!rng.chance(0.4))
            continue;
        const std::vector<CoachJob> jobs = headCoachJobs(w, t);
        if (jobs.size() != 1 || jobs.front().team != t)
            continue;
        const int since = jobs.front().first;
        const TeamSeason &now = w.seasons.at(kSeason)[size_t(t)];
        std::vector<int> candidates;
        for (size_t r = 0; r < runs.size(); ++r) {
            const Run &run = runs[r];
            const int length = run.last - run.first + 1;
            // A year between the jobs: a coach who took over during a season was still at his old school.
            const TeamSeason &first = w.seasons.at(run.first)[size_t(run.team)];
            if (run.team == t || renamed.count(int(r)) || length < 2 || length > 8 || run.last >= since - 1 ||
                run.last < since - 5 || seasonsByName[nameOf(first)] != length)
                continue;
            candidates.push_back(int(r));
        }
        if (candidates.empty())
            continue;
        const int r = rng.pick(candidates);
        renamed.insert(r);
        for (int year = runs[size_t(r)].first; year <= runs[size_t(r)].last; ++year) {
            TeamSeason &s = w.seasons.at(year)[size_t(runs[size_t(r)].team)];
            s.coachFirst = now.coachFirst;
            s.coachMiddle = now.coachMiddle;
            s.coachLast = now.coachLast;
        }
    }
}

} // namespace vtx::tools::sample
