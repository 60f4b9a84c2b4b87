// The final BCS standings of a season before its bowls, figured by that season's formula from polls and
// computer rankings of their own: the bowls invite from them and the historic table lists them.
#include "tools/sample/Sample.h"

#include <algorithm>
#include <cmath>

namespace vtx::tools::sample {

namespace {

double rounded(double v, int decimals)
{
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

// Which computer rankings a season's formula counts, in the table's column order (Fenwick & Ramsdell,
// New York Times, Glen Morrow, Norman Quillby, Ketter Index, Lowell Treadway, Hollins, Simon Ashgrove,
// Dale Prentiss, Curtis Elwood).
std::array<bool, kBcsComputers> computersOf(int year)
{
    const bool c98 = year == 1998, c99 = year == 1999 || year == 2000, c01 = year == 2001,
               c02 = year == 2002 || year == 2003, c04 = year >= 2004;
    return {true,
            c98 || c99 || c02,
            true,
            c99 || c01 || c02 || c04,
            c99,
            c99 || c01 || c02 || c04,
            c99 || c01,
            c99 || c01,
            c01 || c02 || c04,
            c01 || c02 || c04};
}

} // namespace

std::vector<BcsRow> bcsStandings(const World &w, int year, std::vector<PollEntry> *harrisPoll)
{
    if (year < 1998 || year > kLastHistoric)
        return {};
    const int n = int(w.teams.size());
    const auto &ts = w.seasons.at(year);
    Rng rng = Rng(w.seed).fork(0xBC50000ull + std::uint64_t(year));
    std::vector<double> prior(static_cast<size_t>(n));
    for (int t = 0; t < n; ++t)
        prior[size_t(t)] = ts[size_t(t)].strength;
    // Before the bowls: the regular season and the conference title games.
    const std::vector<double> sc = pollScores(w, year, 99, prior, 1.2);

    // The human polls, each voter panel with a lean of its own; 25 points for a first place.
    const bool harrisEra = year >= 2005, pointsEra = year >= 2004;
    const auto humanPoll = [&](int voters, std::vector<PollEntry> *whole = nullptr) {
        std::vector<double> lean = sc;
        for (double &v : lean)
            if (!std::isnan(v))
                v += rng.normal(0, 2.0);
        const auto poll = runPoll(lean, voters, 25, 3.0, rng);
        if (whole)
            *whole = poll;
        std::vector<std::pair<int, int>> placePoints(size_t(n), {0, 0});
        for (const PollEntry &e : poll)
            placePoints[size_t(e.team)] = {e.place, e.points};
        return placePoints;
    };
    const auto ap = !harrisEra ? humanPoll(kBcsApVoters) : std::vector<std::pair<int, int>>(size_t(n), {0, 0});
    const auto usa = humanPoll(kBcsUsaVoters);
    const auto harris =
        harrisEra ? humanPoll(kBcsHarrisVoters, harrisPoll) : std::vector<std::pair<int, int>>(size_t(n), {0, 0});

    // Each computer ranks every team, one place a team.
    const auto on = computersOf(year);
    std::vector<std::array<int, kBcsComputers>> comp(static_cast<size_t>(n));
    for (int c = 0; c < kBcsComputers; ++c) {
        std::vector<std::pair<double, int>> order;
        for (int t = 0; t < n; ++t)
            if (!std::isnan(sc[size_t(t)]))
                order.push_back({sc[size_t(t)] + rng.normal(0, 2.5), t});
        std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        for (size_t r = 0; r < order.size(); ++r)
            comp[size_t(order[r].second)][size_t(c)] = on[size_t(c)] ? int(r) + 1 : 0;
    }

    // Strength of schedule: the opponents' average standing; losses before the bowls; the wins, for the
    // quality-win points.
    std::vector<double> opp(static_cast<size_t>(n), 0.0);
    std::vector<int> games(size_t(n), 0), losses(size_t(n), 0);
    std::vector<std::vector<int>> beat(static_cast<size_t>(n));
    w.forSeason(year, [&](const Game &g) {
        if (!g.played() || g.week > 99)
            return;
        for (int side = 0; side < 2; ++side) {
            const int t = side ? g.away : g.home, o = side ? g.home : g.away;
            if (t < 0)
                continue;
            const int us = side ? g.awayScore : g.homeScore, them = side ? g.homeScore : g.awayScore;
            ++games[size_t(t)];
            opp[size_t(t)] += o >= 0 ? ts[size_t(o)].strength : -15.0;
            losses[size_t(t)] += us < them;
            if (us > them && o >= 0)
                beat[size_t(t)].push_back(o);
        }
    });
    std::vector<int> byOpp;
    for (int t = 0; t < n; ++t)
        if (!std::isnan(sc[size_t(t)]))
            byOpp.push_back(t);
    std::stable_sort(byOpp.begin(), byOpp.end(), [&](int a, int b) {
        return opp[size_t(a)] / std::max(1, games[size_t(a)]) > opp[size_t(b)] / std::max(1, games[size_t(b)]);
    });
    std::vector<int> schedule(size_t(n), 0);
    for (size_t r = 0; r < byOpp.size(); ++r)
        schedule[size_t(byOpp[r])] = int(r) + 1;

    // The teams of the standings: the season's best before the bowls, whom the BCS bowls invite.
    std::vector<int> best;
    for (int t = 0; t < n; ++t)
        if (!std::isnan(sc[size_t(t)]))
            best.push_back(t);
    std::stable_sort(best.begin(), best.end(), [&](int a, int b) { return sc[size_t(a)] > sc[size_t(b)]; });
    best.resize(std::min(best.size(), size_t(pointsEra ? 25 : 15)));

    std::vector<BcsRow> rows;
    for (int t : best) {
        BcsRow r;
        r.team = t;
        r.ap = ap[size_t(t)].first;
        r.apPoints = ap[size_t(t)].second;
        r.usa = usa[size_t(t)].first;
        r.usaPoints = usa[size_t(t)].second;
        r.harris = harris[size_t(t)].first;
        r.harrisPoints = harris[size_t(t)].second;
        r.computers = comp[size_t(t)];
        r.schedule = schedule[size_t(t)];
        r.losses = losses[size_t(t)];
        if (!pointsEra) {
            // A team one poll leaves out counts as its 26th.
            r.pollAverage = ((r.ap ? r.ap : 26) + (r.usa ? r.usa : 26)) / 2.0;
            // The computers' average, the worst ranking of each team dropped where there are more than three.
            int sum = 0, worst = 0, count = 0;
            for (int c = 0; c < kBcsComputers; ++c)
                if (on[size_t(c)]) {
                    sum += r.computers[size_t(c)];
                    worst = std::max(worst, r.computers[size_t(c)]);
                    ++count;
                }
            r.computerAverage = rounded(count > 3 ? double(sum - worst) / (count - 1) : double(sum) / count, 2);
            r.scheduleQRank = r.schedule / 25.0;
            r.subtotal = r.pollAverage + r.computerAverage + r.scheduleQRank + r.losses;
            r.total = r.subtotal;
        } else {
            r.apPct = rounded(double(r.apPoints) / (25 * kBcsApVoters), 4);
            r.usaPct = rounded(double(r.usaPoints) / (25 * kBcsUsaVoters), 4);
            r.harrisPct = rounded(double(r.harrisPoints) / (25 * kBcsHarrisVoters), 4);
            // A computer gives 25 points for a first place down to 1 for a 25th; each team's best and worst
            // are dropped, out of 100.
            std::vector<int> pts;
            for (int c = 0; c < kBcsComputers; ++c)
                if (on[size_t(c)])
                    pts.push_back(std::max(0, 26 - r.computers[size_t(c)]));
            std::sort(pts.begin(), pts.end());
            int sum = 0;
            for (size_t k = 1; k + 1 < pts.size(); ++k)
                sum += pts[k];
            r.computerAverage = sum / 100.0;
            r.total = rounded(((harrisEra ? r.harrisPct : r.apPct) + r.usaPct + r.computerAverage) / 3.0, 4);
        }
        rows.push_back(r);
    }
    const auto order = [&](std::vector<BcsRow> &v) {
        std::stable_sort(v.begin(), v.end(), [&](const BcsRow &a, const BcsRow &b) {
            if (std::abs(a.total - b.total) > 1e-9)
                return pointsEra ? a.total > b.total : a.total < b.total;
            return sc[size_t(a.team)] > sc[size_t(b.team)];
        });
    };
    order(rows);
    // Quality wins: a win over the first of the standings takes 1.5 off the total, over the fifteenth 0.1.
    if (year >= 2001 && !pointsEra) {
        std::vector<int> place(size_t(n), 0);
        for (size_t k = 0; k < rows.size() && k < 15; ++k)
            place[size_t(rows[k].team)] = int(k) + 1;
        for (BcsRow &r : rows) {
            r.qualityWins = 0;
            for (int o : beat[size_t(r.team)])
                if (place[size_t(o)])
                    r.qualityWins -= (16 - place[size_t(o)]) / 10.0;
            r.qualityWins = rounded(r.qualityWins, 1);
            r.total = r.subtotal + r.qualityWins;
        }
        order(rows);
    }
    for (size_t k = 0; k < rows.size(); ++k)
        rows[k].rank = int(k) + 1;
    return rows;
}

} // namespace vtx::tools::sample
