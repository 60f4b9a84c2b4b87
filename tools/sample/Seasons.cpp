// What every season is made of, the history's as the current one's: the points of a game in its era and its
// score, the conferences' title games and divisions, the bowls' names over the years, and the standings and
// ratings tallied from the games.
#include "tools/sample/Sample.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace vtx::tools::sample {

namespace {

// Turns a drawn value into a score a team can finish on. It rounds first, then lifts negatives to
// 0 and moves the totals 1, 4 and 5 to 0, 3 and 6, so 4.4 gives 3 and 4.6 gives 6.
int footballScore(double x)
{
    int v = int(std::lround(x));
    if (v < 0)
        v = 0;
    if (v == 1)
        v = 0;
    if (v == 4 || v == 5)
        v = v == 4 ? 3 : 6;
    return v;
}

} // namespace

double eraPoints(int year)
{
    if (year < 1890)
        return 14;
    if (year < 1906)
        return 15;
    if (year < 1940)
        return 13;
    if (year < 1960)
        return 17;
    if (year < 1980)
        return 19;
    if (year < 1996)
        return 23;
    return 26;
}

// Great-circle distance by the spherical law of cosines, with the Earth's mean radius in km.
// Rounding can push the cosine just past 1 for two teams in one place, and acos would then return
// NaN, hence the clamp.
double distanceKm(const Team &a, const Team &b)
{
    const double p = 0.017453292519943295;
    const double la1 = a.latitude * p, la2 = b.latitude * p, dl = (b.longitude - a.longitude) * p;
    const double c = std::sin(la1) * std::sin(la2) + std::cos(la1) * std::cos(la2) * std::cos(dl);
    return 6371.0 * std::acos(std::clamp(c, -1.0, 1.0));
}

bool hasTitleGame(int conference, int year)
{
    switch (conference) {
    case 90:
        return year >= 1992;
    case 30:
        return year >= 1996;
    case 10:
    case 50:
        return year >= 2005;
    case 60:
        return year >= 1997;
    case 110:
        return year >= 1996 && year <= 1998;
    default:
        return false;
    }
}

QString divisionLetter(const World &w, int team, int conference, int year)
{
    const Team &t = w.team(team);
    // Goes by team id and comes before the conference check below, so a team whose row now carries
    // another conference still gets its letter for these three seasons.
    if (conference == 110 && year >= 1996 && year <= 1998) {
        static const std::set<int> mountain = {721, 77, 156, 473, 719, 732, 704, 811};
        return mountain.count(t.id) ? QStringLiteral("M") : QStringLiteral("W");
    }
    if (conference == 60 && t.id == 388)
        return QStringLiteral("E");
    // These first years repeat those in hasTitleGame() and have to change with them. 99999 keeps
    // the other conferences from ever reaching the letters.
    const int start = conference == 90                         ? 1992
                      : conference == 30                       ? 1996
                      : conference == 60                       ? 1997
                      : (conference == 10 || conference == 50) ? 2005
                                                               : 99999;
    // A division equal to the conference number means the team has no division. Otherwise the last
    // digit decides: 91 in conference 90 gives E, 92 gives W.
    if (year < start || t.conference() != conference || t.division == conference)
        return {};
    const int d = t.division % 10;
    switch (conference) {
    case 10:
        return d == 1 ? QStringLiteral("A") : QStringLiteral("C");
    case 30:
        return d == 1 ? QStringLiteral("N") : QStringLiteral("S");
    default:
        return d == 1 ? QStringLiteral("E") : QStringLiteral("W");
    }
}

// formerYears and the '|'-separated formerNames run in parallel: range k, both ends included,
// belongs to name k. The first range that fits wins.
QString bowlName(const Bowl &b, int year)
{
    // A former name stands in the seasons the bowl had it.
    for (size_t k = 0; k < b.formerYears.size(); ++k)
        if (year >= b.formerYears[k].first && year <= b.formerYears[k].second)
            return b.formerNames.section(QLatin1Char('|'), int(k), int(k));
    return b.mediumName;
}

double strengthOf(const World &w, int team, int year)
{
    const auto it = w.seasons.find(year);
    return it == w.seasons.end() ? 0.0 : it->second[size_t(team)].strength;
}

// Half the margin goes to each side of the era's points. In 2000, strengths 10 and 0 with the home
// field give a margin of 13, so the means are 32.5 and 19.5. Before 1996 a tie stands.
void playGame(Game &g, double homeStrength, double awayStrength, Rng &rng)
{
    const double base = eraPoints(g.season);
    const double adv = g.neutral ? 0.0 : 3.0;
    const double margin = homeStrength - awayStrength + adv;
    const double sd = base * 0.42 + 4.0;
    int h = footballScore(rng.normal(base + margin / 2.0, sd));
    int a = footballScore(rng.normal(base - margin / 2.0, sd));
    g.ot = 0;
    if (h == a && g.season >= 1996) {
        // Overtime: matched possessions, then one side scores and the other does not.
        const double r = rng.uniform();
        g.ot = r < 0.7 ? 1 : r < 0.9 ? 2 : r < 0.97 ? 3 : 4;
        // Each overtime but the last adds 7 to both sides: 21-21 decided in the second becomes
        // 35-28 or 31-28.
        const int matched = 7 * (g.ot - 1);
        const int last = rng.chance(0.6) ? 7 : 3;
        const bool homeWins = rng.uniform() < 0.5 + margin / 60.0;
        h += matched + (homeWins ? last : 0);
        a += matched + (homeWins ? 0 : last);
    }
    g.homeScore = h;
    g.awayScore = a;
}

// Counts from zero each time, so it can be repeated after scores change. The season needs an entry
// for each team index beforehand, because credit() indexes without a check.
void tallyStandings(World &w, int year, bool withRatings)
{
    std::vector<TeamSeason> &ts = w.seasons[year];
    for (TeamSeason &s : ts) {
        s.w = s.l = s.t = s.cw = s.cl = s.ct = s.pf = s.pa = 0;
    }
    std::vector<double> oppRating(ts.size(), 0.0);
    std::vector<int> oppCount(ts.size(), 0);
    auto credit = [&](int team, int us, int them, bool conference) {
        if (team < 0)
            return;
        TeamSeason &s = ts[size_t(team)];
        s.pf += us;
        s.pa += them;
        int &win = us > them ? s.w : us < them ? s.l : s.t;
        ++win;
        if (conference)
            ++(us > them ? s.cw : us < them ? s.cl : s.ct);
    };
    w.forSeason(year, [&](const Game &g) {
        if (!g.played())
            return;
        credit(g.home, g.homeScore, g.awayScore, g.conference);
        credit(g.away, g.awayScore, g.homeScore, g.conference);
    });
    if (!withRatings)
        return;
    // Rating: winning percentage, scoring margin and the winning percentage of the opponents.
    std::vector<double> pct(ts.size(), 0.0);
    for (size_t i = 0; i < ts.size(); ++i) {
        const int n = ts[i].w + ts[i].l + ts[i].t;
        pct[i] = n ? (ts[i].w + ts[i].t / 2.0) / n : 0.0;
    }
    // A second pass, because the opponents' percentages are final only once all games are counted.
    // An opponent without a team index counts as 0.3.
    w.forSeason(year, [&](const Game &g) {
        if (!g.played())
            return;
        if (g.home >= 0) {
            oppRating[size_t(g.home)] += g.away >= 0 ? pct[size_t(g.away)] : 0.3;
            ++oppCount[size_t(g.home)];
        }
        if (g.away >= 0) {
            oppRating[size_t(g.away)] += g.home >= 0 ? pct[size_t(g.home)] : 0.3;
            ++oppCount[size_t(g.away)];
        }
    });
    // A 9-3 team that outscored its opponents by 120, against .500 opposition, gets 45 + 6 + 15 =
    // 66. Teams without a game keep the rating they had.
    for (size_t i = 0; i < ts.size(); ++i) {
        const int n = ts[i].w + ts[i].l + ts[i].t;
        if (!n)
            continue;
        const double sos = oppCount[i] ? oppRating[i] / oppCount[i] : 0.3;
        ts[i].rating = 60.0 * pct[i] + 0.6 * double(ts[i].pf - ts[i].pa) / n + 30.0 * sos;
    }
}

} // namespace vtx::tools::sample
