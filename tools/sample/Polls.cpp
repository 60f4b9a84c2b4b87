// Poll rankings from records and strength, shared by the current season and the historic polls.
#include "tools/sample/Sample.h"

#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace vtx::tools::sample {

// The same clock time gives different UTC times over a season, because the offset comes from the
// zone's rules for that date: noon in early September is 16:00 UTC, noon in late November 17:00
// UTC.
QDateTime easternToUtc(const QDate &date, const QTime &time)
{
    static const QTimeZone eastern(QByteArrayLiteral("America/New_York"));
    return QDateTime(date, time, eastern).toUTC();
}

// The replacements run in this order on the whole name and match by case. The spaces are part of
// the patterns, so "Southeast " does not match inside "Southeastern ". "Southeast Missouri State"
// becomes "SE Missouri St.".
QString abbreviateSchool(const QString &name)
{
    QString s = name;
    s.replace(QStringLiteral(" State"), QStringLiteral(" St."));
    s.replace(QStringLiteral("Southeastern "), QStringLiteral("SE "));
    s.replace(QStringLiteral("Southeast "), QStringLiteral("SE "));
    s.replace(QStringLiteral("Northwestern "), QStringLiteral("NW "));
    s.replace(QStringLiteral("Charleston Southern"), QStringLiteral("Charleston So."));
    return s;
}

// A NaN score keeps a team out of the poll. With voters at zero or less the scores alone set the
// order and no first-place votes are given. Otherwise each voter ranks the scores with his own
// noise added. First place earns size points, the last listed place one.
std::vector<PollEntry> runPoll(const std::vector<double> &scores, int voters, int size, double voterNoise, Rng &rng)
{
    const size_t n = scores.size();
    std::vector<int> eligible;
    for (size_t i = 0; i < n; ++i)
        if (!std::isnan(scores[i]))
            eligible.push_back(int(i));
    std::vector<PollEntry> out;
    if (eligible.empty())
        return out;
    std::vector<int> points(n, 0), firsts(n, 0);
    if (voters <= 0) {
        std::vector<int> order = eligible;
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return scores[size_t(a)] > scores[size_t(b)]; });
        for (int k = 0; k < size && k < int(order.size()); ++k)
            points[size_t(order[size_t(k)])] = size - k;
    } else {
        std::vector<std::pair<double, int>> ballot;
        for (int v = 0; v < voters; ++v) {
            ballot.clear();
            for (int t : eligible)
                ballot.push_back({scores[size_t(t)] + rng.normal(0, voterNoise), t});
            // Just the places a ballot lists need sorting; the min keeps the middle iterator in
            // range when fewer teams than size are eligible.
            std::partial_sort(ballot.begin(), ballot.begin() + std::min<long>(size, long(ballot.size())), ballot.end(),
                              [](const auto &a, const auto &b) { return a.first > b.first; });
            for (int k = 0; k < size && k < int(ballot.size()); ++k)
                points[size_t(ballot[size_t(k)].second)] += size - k;
            ++firsts[size_t(ballot[0].second)];
        }
    }
    std::vector<int> order = eligible;
    // Level points are split by the raw score, so ranks run 1, 2, 3 without shared places.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (points[size_t(a)] != points[size_t(b)])
            return points[size_t(a)] > points[size_t(b)];
        return scores[size_t(a)] > scores[size_t(b)];
    });
    for (int k = 0; k < size && k < int(order.size()); ++k) {
        const int t = order[size_t(k)];
        if (points[size_t(t)] <= 0)
            break;
        out.push_back({t, k + 1, firsts[size_t(t)], points[size_t(t)]});
    }
    return out;
}

// A team at 5-1 with a prior of 10 at weight 1, a margin sum of 60 and an opponent sum of 48
// scores 10 + 30 - 10 + 2 + 6.4 = 38.4. Inactive teams stay NaN, which runPoll leaves out.
std::vector<double> pollScores(const World &w, int year, int throughWeek, const std::vector<double> &prior,
                               double priorWeight)
{
    const size_t n = w.teams.size();
    std::vector<int> wins(n, 0), losses(n, 0), games(n, 0), margin(n, 0);
    std::vector<double> opp(n, 0.0);
    const auto &ts = w.seasons.at(year);
    w.forSeason(year, [&](const Game &x) {
        if (!x.played() || x.week > throughWeek)
            return;
        {
            for (int side = 0; side < 2; ++side) {
                const int t = side ? x.away : x.home;
                if (t < 0)
                    continue;
                const int us = side ? x.awayScore : x.homeScore, them = side ? x.homeScore : x.awayScore;
                ++games[size_t(t)];
                wins[size_t(t)] += us > them;
                losses[size_t(t)] += us < them;
                // One rout cannot carry a team: a 63-0 win counts as 28.
                margin[size_t(t)] += std::clamp(us - them, -28, 28);
                const int o = side ? x.home : x.away;
                opp[size_t(t)] += o >= 0 ? ts[size_t(o)].strength : -15.0;
            }
        }
    });
    std::vector<double> s(n, std::nan(""));
    for (size_t t = 0; t < n; ++t) {
        if (!ts[t].active)
            continue;
        const double p = t < prior.size() ? prior[t] : ts[t].strength;
        // Without games the averages would divide by zero, so the prior stands alone, unweighted.
        if (!games[t]) {
            s[t] = p;
            continue;
        }
        s[t] =
            priorWeight * p + 6.0 * wins[t] - 10.0 * losses[t] + 0.2 * margin[t] / games[t] + 0.8 * opp[t] / games[t];
    }
    return s;
}

} // namespace vtx::tools::sample
