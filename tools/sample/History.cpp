// The seasons before the current one: schedules, results, bowls, standings and head coaches, drawn
// from each school's strength so that records, standings and series all follow from the games.
#include "tools/sample/Sample.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace vtx::tools::sample {

namespace {

struct Rivalry {
    int a, b, from, to;
    const char *site; // a neutral site, or nullptr
};

// Series that are played every season while both schools play.
const Rivalry kRivalries[] = {
    {768, 545, 1895, 9999, nullptr},
    {725, 726, 1890, 9999, "Philadelphia, PA"},
    {657, 513, 1926, 9999, nullptr},
    {235, 234, 1958, 9999, nullptr},
    {257, 255, 1925, 9999, nullptr},
    {147, 648, 1896, 9999, nullptr},
    {312, 311, 1977, 9999, nullptr},
    {367, 334, 1994, 9999, nullptr},
    {522, 703, 1929, 9999, "Dallas, TX (Cotton Bowl)"},
    {235, 257, 1933, 9999, "Jacksonville, FL"},
    {418, 518, 1918, 9999, nullptr},
    {8, 37, 1948, 9999, "Birmingham, AL (Legion Field)"},
    {742, 746, 1970, 9999, nullptr},
    {28, 29, 1946, 9999, nullptr},
    {110, 657, 1936, 9999, nullptr},
    {107, 674, 1892, 9999, nullptr},
    {756, 754, 1900, 9999, nullptr},
    {529, 528, 1894, 9999, nullptr},
    {539, 545, 1900, 2000, nullptr},
    {513, 726, 1927, 9999, nullptr},
    {513, 418, 1978, 9999, nullptr},
    {77, 732, 1922, 9999, nullptr},
    {156, 811, 1899, 9999, nullptr},
    {463, 522, 1928, 2003, nullptr},
    {694, 8, 1928, 9999, nullptr},
    {365, 433, 1938, 9999, nullptr},
};

constexpr int kRoseBowl = 26, kTitleGame = 32;
constexpr int kTieInsFrom = 1992; // the line-up's conference tie-ins hold from this season

// The bowls of the Bowl Championship Series: the Rose, Sugar, Fiesta and Orange Bowls and the title game.
bool isBcsBowl(int id)
{
    return id == kRoseBowl || id == 27 || id == 28 || id == 29 || id == kTitleGame;
}

// Seasons in which a school fielded no team.
bool noTeam(int id, int year)
{
    if (id == 193)
        return year >= 1895 && year <= 1919;
    if (year == 1943)
        return id == 8 || id == 37 || id == 433 || id == 430 || id == 334 || id == 694;
    return false;
}

int gamesPerSeason(int year, Rng &rng)
{
    if (year < 1880)
        return rng.range(1, 3);
    if (year < 1890)
        return rng.range(3, 6);
    if (year < 1900)
        return rng.range(5, 9);
    if (year < 1930)
        return rng.range(7, 9);
    if (year < 1950)
        return rng.range(8, 10);
    if (year < 1970)
        return 10;
    if (year < 2002)
        return 11;
    if (year < 2006)
        return rng.chance(0.3) ? 12 : 11;
    return 12;
}

int conferenceTarget(int year, int size)
{
    const int t = year < 1920 ? 4 : year < 1950 ? 5 : year < 1970 ? 6 : year < 1990 ? 7 : 8;
    return std::min(size - 1, t);
}

QDate seasonStart(int year)
{
    // The first Saturday on or after a date that moves earlier over the eras.
    QDate d = year < 1900   ? QDate(year, 10, 1)
              : year < 1930 ? QDate(year, 9, 24)
              : year < 1970 ? QDate(year, 9, 17)
              : year < 1990 ? QDate(year, 9, 6)
                            : QDate(year, 8, 30);
    while (d.dayOfWeek() != Qt::Saturday)
        d = d.addDays(1);
    return d;
}

const char *titleGameSite(int conference, int year)
{
    switch (conference) {
    case 90:
        return year < 1994 ? "Birmingham, AL (Legion Field)" : "Atlanta, GA (Georgia Dome)";
    case 30:
        return year % 2 ? "Kansas City, MO (Arrowhead Stadium)" : "San Antonio, TX (Alamodome)";
    case 10:
        return "Jacksonville, FL (Jacksonville Municipal Stadium)";
    case 110:
        return "Las Vegas, NV (Sam Boyd Stadium)";
    case 60:
        return year >= 2004 ? "Detroit, MI (Ford Field)" : nullptr;
    default:
        return nullptr;
    }
}

class SeasonBuilder {
public:
    SeasonBuilder(World &w, int year, Rng &rng) : m_w(w), m_year(year), m_rng(rng), m_n(int(w.teams.size())) {}

    void build()
    {
        std::vector<TeamSeason> &ts = m_w.seasons[m_year];
        m_target.assign(size_t(m_n), 0);
        m_played.assign(size_t(m_n), {});
        for (int t = 0; t < m_n; ++t) {
            if (!ts[size_t(t)].active)
                continue;
            m_target[size_t(t)] = gamesPerSeason(m_year, m_rng);
        }
        const size_t firstGame = m_w.games.size();
        m_first = firstGame;
        pairRivalries();
        pairConferences();
        fillNonConference();
        assignDates(firstGame);
        balanceHomeGames();
        for (size_t i = firstGame; i < m_w.games.size(); ++i)
            play(m_w.games[i]);
        titleGames();
        markRange();
        tallyStandings(m_w, m_year, true);
        bowls();
        markRange();
        tallyStandings(m_w, m_year, true);
    }

private:
    bool met(int a, int b) const { return m_played[size_t(a)].count(b) > 0; }
    int count(int t) const { return int(m_played[size_t(t)].size()) + m_others[size_t(t)]; }
    bool active(int t) const { return m_w.seasons[m_year][size_t(t)].active; }
    int conf(int t) const { return m_w.seasons[m_year][size_t(t)].conference; }

    Game &newGame(int home, int away)
    {
        Game g;
        g.season = m_year;
        g.home = home;
        g.away = away;
        g.number = m_w.nextGameNumber++;
        m_w.games.push_back(std::move(g));
        if (home >= 0 && away >= 0) {
            m_played[size_t(home)].insert(away);
            m_played[size_t(away)].insert(home);
        }
        return m_w.games.back();
    }

    void pairRivalries()
    {
        m_others.assign(size_t(m_n), 0);
        for (const Rivalry &r : kRivalries) {
            const int a = m_w.indexOf(r.a), b = m_w.indexOf(r.b);
            if (a < 0 || b < 0 || m_year < r.from || m_year > r.to || !active(a) || !active(b) || met(a, b))
                continue;
            if (count(a) >= m_target[size_t(a)] || count(b) >= m_target[size_t(b)])
                continue;
            const bool aHome = (m_year % 2) == 0;
            Game &g = newGame(aHome ? a : b, aHome ? b : a);
            g.conference = conf(a) == conf(b) && conf(a) != 120;
            if (r.site) {
                g.neutral = true;
                g.site = QString::fromLatin1(r.site);
            }
            m_late.insert(int(m_w.games.size()) - 1);
            m_series.insert(g.number);
        }
    }

    // A schedule gives a team about as many home games as away ones: a game's coin toss is turned round
    // wherever that evens out the two sides' counts. The series keep their turns, neutral sites stay.
    void balanceHomeGames()
    {
        std::vector<int> lead(size_t(m_n), 0); // home games less away games
        for (size_t i = m_first; i < m_w.games.size(); ++i) {
            const Game &g = m_w.games[i];
            if (g.neutral)
                continue;
            if (g.home >= 0)
                ++lead[size_t(g.home)];
            if (g.away >= 0)
                --lead[size_t(g.away)];
        }
        // Each turn lowers the sum of the squared leads, so the passes end.
        for (bool changed = true; changed;) {
            changed = false;
            for (size_t i = m_first; i < m_w.games.size(); ++i) {
                Game &g = m_w.games[i];
                if (g.neutral || m_series.count(g.number))
                    continue;
                const int h = g.home, a = g.away;
                const bool evener = h >= 0 && a >= 0 ? lead[size_t(h)] - lead[size_t(a)] > 2
                                    : h >= 0         ? lead[size_t(h)] > 1
                                                     : lead[size_t(a)] < -1;
                if (!evener)
                    continue;
                std::swap(g.home, g.away);
                std::swap(g.homeName, g.awayName);
                if (h >= 0)
                    lead[size_t(h)] -= 2;
                if (a >= 0)
                    lead[size_t(a)] += 2;
                changed = true;
            }
        }
    }

    void pairConferences()
    {
        std::map<int, std::vector<int>> groups;
        for (int t = 0; t < m_n; ++t)
            if (active(t) && conf(t) != 120)
                groups[conf(t)].push_back(t);
        for (auto &[c, members] : groups) {
            if (members.size() < 2)
                continue;
            const int k = conferenceTarget(m_year, int(members.size()));
            std::vector<std::pair<int, int>> pairs;
            for (size_t i = 0; i < members.size(); ++i)
                for (size_t j = i + 1; j < members.size(); ++j)
                    pairs.push_back({members[i], members[j]});
            m_rng.shuffle(pairs);
            std::map<int, int> degree;
            for (int t : members)
                for (int o : m_played[size_t(t)])
                    if (conf(o) == c)
                        ++degree[t];
            for (int pass = 0; pass < 2; ++pass) {
                for (const auto &[a, b] : pairs) {
                    if (met(a, b) || degree[a] >= k || degree[b] >= k)
                        continue;
                    if (count(a) >= m_target[size_t(a)] || count(b) >= m_target[size_t(b)])
                        continue;
                    const bool aHome = m_rng.chance(0.5);
                    Game &g = newGame(aHome ? a : b, aHome ? b : a);
                    g.conference = true;
                    m_late.insert(int(m_w.games.size()) - 1);
                    ++degree[a];
                    ++degree[b];
                }
            }
        }
    }

    void fillNonConference()
    {
        std::vector<int> order;
        for (int t = 0; t < m_n; ++t)
            if (active(t))
                order.push_back(t);
        m_rng.shuffle(order);
        const double pOther = m_year < 1900 ? 0.45 : m_year < 1950 ? 0.35 : m_year < 1980 ? 0.2 : 0.15;
        for (int t : order) {
            int guard = 0;
            while (count(t) < m_target[size_t(t)] && guard++ < 40) {
                int partner = -1;
                if (!m_rng.chance(pOther)) {
                    // A school nearby is the likelier opponent.
                    double total = 0;
                    std::vector<std::pair<int, double>> cands;
                    for (int o = 0; o < m_n; ++o) {
                        if (o == t || !active(o) || met(t, o) || count(o) >= m_target[size_t(o)])
                            continue;
                        if (conf(o) == conf(t) && conf(t) != 120)
                            continue;
                        const double wgt = 1.0 / (1.0 + m_w.distance(t, o) / 400.0);
                        cands.push_back({o, wgt});
                        total += wgt;
                    }
                    if (!cands.empty()) {
                        double r = m_rng.uniform() * total;
                        for (const auto &[o, wgt] : cands) {
                            partner = o;
                            if ((r -= wgt) <= 0)
                                break;
                        }
                    }
                }
                const bool home = m_rng.chance(partner >= 0 ? 0.5 : 0.8);
                if (partner >= 0) {
                    newGame(home ? t : partner, home ? partner : t);
                } else {
                    Game &g = newGame(home ? t : -1, home ? -1 : t);
                    (home ? g.awayName : g.homeName) = m_rng.pick(m_w.others);
                    ++m_others[size_t(t)];
                }
            }
        }
    }

    void assignDates(size_t firstGame)
    {
        const QDate start = seasonStart(m_year);
        int weeks = 0;
        for (int t = 0; t < m_n; ++t)
            weeks = std::max(weeks, m_target[size_t(t)] + 2);
        std::vector<std::set<int>> busy(static_cast<size_t>(m_n));
        std::vector<size_t> order;
        for (size_t i = firstGame; i < m_w.games.size(); ++i)
            order.push_back(i);
        // Series and conference games first, from the end of the season back; the others fill the
        // weeks left, from the start.
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return m_late.count(int(a)) > m_late.count(int(b)); });
        std::vector<int> earlyWeeks, lateWeeks;
        for (int k = 0; k < weeks; ++k)
            earlyWeeks.push_back(k);
        for (int k = weeks - 1; k >= 0; --k)
            lateWeeks.push_back(k);
        std::vector<size_t> dropped;
        for (size_t gi : order) {
            Game &g = m_w.games[gi];
            const std::vector<int> &tries = m_late.count(int(gi)) ? lateWeeks : earlyWeeks;
            int chosen = -1;
            for (int wk : tries) {
                if ((g.home >= 0 && busy[size_t(g.home)].count(wk)) || (g.away >= 0 && busy[size_t(g.away)].count(wk)))
                    continue;
                chosen = wk;
                break;
            }
            if (chosen < 0) {
                dropped.push_back(gi);
                continue;
            }
            if (g.home >= 0)
                busy[size_t(g.home)].insert(chosen);
            if (g.away >= 0)
                busy[size_t(g.away)].insert(chosen);
            g.week = chosen + 1;
            if (m_year >= 1890)
                g.date = start.addDays(7 * chosen);
        }
        // A game that found no free week is not played.
        std::sort(dropped.rbegin(), dropped.rend());
        for (size_t gi : dropped)
            m_w.games.erase(m_w.games.begin() + long(gi));
        // A school outside Division I-A plays one game a week too: a second game drawn for the same
        // week goes to a school still free.
        std::map<QString, std::set<int>> othersBusy;
        Rng spare = m_rng.fork(std::uint64_t(1000 + m_year)); // the season's other draws stay as they were
        for (size_t gi = firstGame; gi < m_w.games.size(); ++gi) {
            Game &g = m_w.games[gi];
            if (g.home >= 0 && g.away >= 0)
                continue;
            QString &name = g.home < 0 ? g.homeName : g.awayName;
            if (othersBusy[name].count(g.week)) {
                std::vector<QString> idle;
                for (const QString &o : m_w.others)
                    if (!othersBusy[o].count(g.week))
                        idle.push_back(o);
                if (!idle.empty())
                    name = spare.pick(idle);
            }
            othersBusy[name].insert(g.week);
        }
    }

    void play(Game &g) { play(g, m_rng); }

    void play(Game &g, Rng &rng)
    {
        const double sh = g.home >= 0 ? strengthOf(m_w, g.home, m_year) : otherStrength();
        const double sa = g.away >= 0 ? strengthOf(m_w, g.away, m_year) : otherStrength();
        playGame(g, sh, sa, rng);
        if (m_year >= 1937) {
            const double share = m_year < 1960 ? 0.22 : m_year < 1980 ? 0.32 : m_year < 1996 ? 0.4 : 0.46;
            g.hasStats = true;
            g.homeStats = makeSideStats(g.homeScore, share + rng.normal(0, 0.06), rng);
            g.awayStats = makeSideStats(g.awayScore, share + rng.normal(0, 0.06), rng);
        }
        if (m_year >= 1985 && g.home >= 0 && g.away >= 0) {
            g.hasLine = true;
            g.homeLine = -std::round((sh - sa + (g.neutral ? 0 : 3)) * 2.0) / 2.0;
            if (m_year >= 2005)
                g.overUnder = std::round((2 * eraPoints(m_year) + rng.normal(0, 4)) * 2.0) / 2.0;
        }
        // A few named regular-season games.
        if (!g.neutral && !g.conference && m_year >= 1983 && m_year <= 2002 && g.week == 1 && g.home >= 0 &&
            g.away >= 0 && rng.chance(0.08)) {
            g.neutral = true;
            g.site = QStringLiteral("East Rutherford, NJ (Giants Stadium)");
            g.postseasonName = QStringLiteral("Kickoff Classic");
            g.postseasonNameId = 190;
        }
    }

    void markRange() { m_w.seasonGames[m_year] = {m_first, m_w.games.size()}; }

    double otherStrength() { return m_rng.normal(m_year < 1930 ? -2.0 : -12.0, 6.0); }

    void titleGames()
    {
        markRange();
        tallyStandings(m_w, m_year, false);
        std::vector<TeamSeason> &ts = m_w.seasons[m_year];
        std::set<int> confs;
        for (int t = 0; t < m_n; ++t)
            if (active(t) && hasTitleGame(conf(t), m_year))
                confs.insert(conf(t));
        QDate day(m_year, 12, 1);
        while (day.dayOfWeek() != Qt::Saturday)
            day = day.addDays(1);
        for (int c : confs) {
            std::map<QString, int> best;
            for (int t = 0; t < m_n; ++t) {
                if (!active(t) || conf(t) != c || ts[size_t(t)].division.isEmpty())
                    continue;
                const QString &d = ts[size_t(t)].division;
                auto better = [&](int a, int b) {
                    const TeamSeason &x = ts[size_t(a)], &y = ts[size_t(b)];
                    const double px = x.cw - x.cl, py = y.cw - y.cl;
                    if (px != py)
                        return px > py;
                    return x.w - x.l > y.w - y.l;
                };
                if (!best.count(d) || better(t, best[d]))
                    best[d] = t;
            }
            if (best.size() != 2)
                continue;
            const int a = best.begin()->second, b = std::next(best.begin())->second;
            // After both teams' last regular-season game.
            QDate date = day;
            for (bool clash = true; clash;) {
                clash = false;
                m_w.forSeason(m_year, [&](const Game &x) {
                    if (x.date == date && (x.home == a || x.away == a || x.home == b || x.away == b))
                        clash = true;
                });
                if (clash)
                    date = date.addDays(7);
            }
            Game &g = newGame(a, b);
            g.date = date;
            g.week = 99;
            const char *site = titleGameSite(c, m_year);
            g.neutral = site != nullptr;
            if (site)
                g.site = QString::fromLatin1(site);
            g.postseasonName = QStringLiteral("%1 Championship Game")
                                   .arg(c == 90   ? QStringLiteral("SEC")
                                        : c == 30 ? QStringLiteral("Big 12")
                                        : c == 10 ? QStringLiteral("ACC")
                                        : c == 50 ? QStringLiteral("C-USA")
                                        : c == 60 ? QStringLiteral("MAC")
                                                  : QStringLiteral("WAC"));
            g.postseasonNameId = 150 + c / 10;
            play(g);
            if (g.homeScore == g.awayScore) {
                g.homeScore += 3; // a title game is decided
                g.homeStats = makeSideStats(g.homeScore, 0.45, m_rng);
            }
            const bool homeWon = g.homeScore > g.awayScore;
            ts[size_t(homeWon ? a : b)].titleGameWinner = true;
            ts[size_t(homeWon ? b : a)].titleGameRunnerUp = true;
        }
    }

    // The BCS standings of the season: its ranked teams, best first, as the final standings list them.
    std::vector<int> bcsStandings() const
    {
        std::vector<double> prior(static_cast<size_t>(m_n));
        for (int t = 0; t < m_n; ++t)
            prior[size_t(t)] = strengthOf(m_w, t, m_year);
        const std::vector<double> sc = pollScores(m_w, m_year, 99, prior, 1.2);
        std::vector<int> order;
        for (int t = 0; t < m_n; ++t)
            if (!std::isnan(sc[size_t(t)]))
                order.push_back(t);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return sc[size_t(a)] > sc[size_t(b)]; });
        order.resize(std::min(order.size(), size_t(m_year >= 2004 ? 25 : 15)));
        return order;
    }

    struct Pairing {
        const Bowl *bowl;
        int a, o;
    };

    // The season's line-up: each bowl's two teams, in the order the bowls choose. With `tieIns` the bowls
    // of the line-up take their conferences' teams by place, and a team of six wins and no more losses is
    // eligible; without them the oldest bowls take the best teams of a winning record.
    std::vector<Pairing> lineUp(bool tieIns) const
    {
        std::vector<const Bowl *> open;
        for (const Bowl &b : m_w.bowls) {
            if (m_year < b.firstYear || m_year > b.lastYear)
                continue;
            if (b.id == 26 && m_year > 1901 && m_year < 1915)
                continue; // the Rose Bowl was played once, then again from the 1915 season
            open.push_back(&b);
        }
        const bool bcsEra = m_year >= 1998;
        const auto conferencePlays = [&](int c) {
            for (int t = 0; t < m_n; ++t)
                if (active(t) && conf(t) == c)
                    return true;
            return false;
        };
        const auto tiedIn = [&](const Bowl *b) {
            return tieIns && b->active && !isBcsBowl(b->id) && b->conf1 && b->conf2 && conferencePlays(b->conf1) &&
                   conferencePlays(b->conf2);
        };
        // In the BCS seasons the BCS bowls choose first, the title game ahead of them; with the tie-ins the
        // Rose, Sugar, Orange and Fiesta Bowls choose first in every season, then the bowls of the line-up,
        // a bowl whose places are all high first (a conference's second team before its seventh).
        const auto rank = [&](const Bowl *b) {
            if (!tieIns)
                return !bcsEra ? 2 : b->id == kTitleGame ? 0 : isBcsBowl(b->id) ? 1 : 2;
            return b->id == kTitleGame ? 0 : isBcsBowl(b->id) ? 1 : tiedIn(b) ? 2 : 3;
        };
        const auto place = [&](const Bowl *b) {
            if (!tiedIn(b))
                return 0;
            const int p1 = b->conf1Place.mid(1).toInt(), p2 = b->conf2Place.mid(1).toInt();
            return std::max(p1, p2) * 100 + std::min(p1, p2);
        };
        std::stable_sort(open.begin(), open.end(), [&](const Bowl *x, const Bowl *y) {
            if (rank(x) != rank(y))
                return rank(x) < rank(y);
            if (place(x) != place(y))
                return place(x) < place(y);
            return x->firstYear < y->firstYear;
        });
        const std::vector<TeamSeason> &ts = m_w.seasons.at(m_year);
        std::vector<int> pool;
        for (int t = 0; t < m_n; ++t) {
            const TeamSeason &s = ts[size_t(t)];
            const bool eligible = tieIns ? s.w >= 6 && s.w >= s.l : s.w >= s.l + 2 && (m_year < 1970 || s.w >= 6);
            if (active(t) && eligible)
                pool.push_back(t);
        }
        std::sort(pool.begin(), pool.end(), [&](int a, int b) { return ts[size_t(a)].rating > ts[size_t(b)].rating; });
        const std::vector<int> standings = bcsEra ? bcsStandings() : std::vector<int>();
        std::set<int> invited;
        // The first team of `from` that is still free and meets `fits`, taken; -1 when there is none.
        const auto take = [&](const std::vector<int> &from, const std::function<bool(int)> &fits) {
            for (int t : from)
                if (!invited.count(t) && fits(t)) {
                    invited.insert(t);
                    return t;
                }
            return -1;
        };
        const auto any = [](int) { return true; };
        const auto member = [&](int c) { return [this, c](int t) { return conf(t) == c; }; };
        // The Rose Bowl's conferences send their best team, eligible or not.
        std::vector<int> byRating;
        for (int t = 0; t < m_n; ++t)
            if (active(t))
                byRating.push_back(t);
        std::sort(byRating.begin(), byRating.end(),
                  [&](int a, int b) { return ts[size_t(a)].rating > ts[size_t(b)].rating; });
        // Each conference's places in the bowls of the line-up, and the bowls that have chosen: a conference's
        // teams go to its places in their order, so that a place is left to another conference's team only
        // when the conference has no team for it and none for the places below.
        std::map<int, std::vector<std::pair<int, const Bowl *>>> places; // conference: (place, bowl)
        for (const Bowl *b : open)
            if (tiedIn(b))
                for (const auto &[c, p] : {std::pair{b->conf1, b->conf1Place}, std::pair{b->conf2, b->conf2Place}})
                    if (p.mid(1).toInt() > 0)
                        places[c].push_back({p.mid(1).toInt(), b});
        std::set<const Bowl *> decided;
        const auto freeOf = [&](int c) {
            return int(
                std::count_if(pool.begin(), pool.end(), [&](int t) { return !invited.count(t) && conf(t) == c; }));
        };
        // The places of conference `c` still to choose, above place `above` (0: all of them), `b`'s aside.
        const auto pending = [&](int c, int above, const Bowl *b) {
            const auto it = places.find(c);
            if (it == places.end())
                return 0;
            return int(std::count_if(it->second.begin(), it->second.end(), [&](const auto &e) {
                return e.second != b && !decided.count(e.second) && (above == 0 || e.first < above);
            }));
        };
        // A conference's best eligible team left for its place `place` in bowl `b`, unless the places above
        // still to choose need every one of them.
        const auto takeFor = [&](int c, const QString &place, const Bowl *b) {
            const int p = place.mid(1).toInt();
            if (p > 0 && freeOf(c) <= pending(c, p, b))
                return -1;
            return take(pool, member(c));
        };
        // A team its conference's places still to choose do not need.
        const auto spare = [&](int t, const Bowl *b) { return freeOf(conf(t)) > pending(conf(t), 0, b); };
        std::vector<Pairing> chosen;
        for (const Bowl *b : open) {
            if (int(pool.size()) -
                    int(std::count_if(pool.begin(), pool.end(), [&](int t) { return invited.count(t) > 0; })) <
                2)
                break;
            int a = -1, o = -1;
            if (bcsEra && b->id == kTitleGame) {
                a = take(standings, any);
                o = take(standings, any);
            } else if (bcsEra && b->id == kRoseBowl) {
                a = take(standings, member(20));
                o = take(standings, member(80));
                if (a < 0 && o < 0)
                    a = take(byRating, member(20));
            } else if (bcsEra && isBcsBowl(b->id)) {
                // Each BCS bowl's conference champion, when ranked; the rest are the best ranked teams left.
                a = take(standings, member(b->id == 27 ? 90 : b->id == 28 ? 30 : 10));
            } else if (tiedIn(b)) {
                // Each conference's best eligible team left for its place; a conference with none gives its place
                // to an eligible team of another conference than the opponent's that no place still needs, one
                // of the bowl's own conferences first.
                a = takeFor(b->conf1, b->conf1Place, b);
                o = takeFor(b->conf2, b->conf2Place, b);
                const auto fallback = [&](int other) {
                    const auto apart = [&](int t) { return other < 0 || conf(t) != conf(other); };
                    int t = take(pool, [&](int x) {
                        return apart(x) && spare(x, b) && (conf(x) == b->conf1 || conf(x) == b->conf2);
                    });
                    if (t < 0)
                        t = take(pool, [&](int x) { return apart(x) && spare(x, b); });
                    if (t < 0)
                        t = take(pool, apart);
                    return t;
                };
                if (a < 0)
                    a = fallback(o);
                if (o < 0)
                    o = fallback(a);
            } else if (b->id == kRoseBowl && m_year >= 1946) {
                a = take(byRating, member(20));
                o = take(byRating, member(80));
            } else if (b->id == kRoseBowl && m_year >= 1920) {
                a = take(byRating, member(80));
            }
            if (bcsEra && isBcsBowl(b->id)) {
                if (a < 0)
                    a = take(standings, any);
                if (o < 0)
                    o = take(standings, any);
            }
            if (a < 0)
                a = take(pool, any);
            if (o < 0) {
                // An opponent from another conference, among the next few teams when there is one.
                std::vector<int> next;
                for (int t : pool)
                    if (!invited.count(t) && next.size() < 3)
                        next.push_back(t);
                o = take(next, [&](int t) { return conf(t) != conf(a) || conf(a) == 120; });
                if (o < 0)
                    o = take(pool, any);
            }
            if (a < 0 || o < 0)
                break;
            decided.insert(b);
            chosen.push_back({b, a, o});
        }
        return chosen;
    }

    Game &newBowlGame(const Pairing &p)
    {
        const Bowl *b = p.bowl;
        Game &g = newGame(p.a, p.o);
        g.neutral = true;
        g.postseason = true;
        g.bowlId = b->id;
        g.postseasonName = bowlName(*b, m_year);
        g.postseasonNameId = b->id;
        g.site = b->city + QStringLiteral(", ") + b->state;
        const QDate d2007 = b->nextDate.isValid() ? b->nextDate : QDate(2007, 12, 28);
        g.date = QDate(d2007.month() == 1 ? m_year + 1 : m_year, d2007.month(), d2007.day());
        if (!g.date.isValid())
            g.date = QDate(m_year, 12, 28);
        g.week = 100;
        return g;
    }

    void bowls()
    {
        // The line-up the bowls choose without their tie-ins is drawn on the season's stream in every season,
        // so that a change to the tie-ins leaves the seasons after as they are.
        const size_t first = m_w.games.size();
        for (const Pairing &p : lineUp(false))
            play(newBowlGame(p));
        if (m_year < kTieInsFrom)
            return;
        // From the tie-in seasons on the bowls follow their tie-ins. A game of the same bowl and the same two
        // teams stands as drawn; a game the tie-ins change is drawn on a stream of its own, in the number of
        // a game set aside.
        std::vector<Game> &drawn = m_w.bowlsWithoutTieIns[m_year];
        drawn.assign(m_w.games.begin() + long(first), m_w.games.end());
        m_w.games.erase(m_w.games.begin() + long(first), m_w.games.end());
        const std::vector<Pairing> pairings = lineUp(true);
        std::vector<int> stands(pairings.size(), -1);
        std::set<int> spare;
        for (size_t k = 0; k < drawn.size(); ++k) {
            const Game &g = drawn[k];
            for (size_t i = 0; i < pairings.size(); ++i)
                if (pairings[i].bowl->id == g.bowlId &&
                    std::min(pairings[i].a, pairings[i].o) == std::min(g.home, g.away) &&
                    std::max(pairings[i].a, pairings[i].o) == std::max(g.home, g.away))
                    stands[i] = int(k);
            if (std::find(stands.begin(), stands.end(), int(k)) == stands.end())
                spare.insert(g.number);
        }
        Rng own = m_rng.fork(std::uint64_t(5000 + m_year));
        for (size_t i = 0; i < pairings.size(); ++i) {
            if (stands[i] >= 0) {
                m_w.games.push_back(drawn[size_t(stands[i])]);
                continue;
            }
            Game &g = newBowlGame(pairings[i]);
            if (!spare.empty()) {
                --m_w.nextGameNumber;
                g.number = *spare.begin();
                spare.erase(spare.begin());
            }
            play(g, own);
        }
        std::sort(m_w.games.begin() + long(first), m_w.games.end(),
                  [](const Game &x, const Game &y) { return x.number < y.number; });
    }

    World &m_w;
    int m_year;
    Rng &m_rng;
    int m_n;
    size_t m_first = 0;
    std::vector<int> m_target, m_others;
    std::vector<std::set<int>> m_played;
    std::set<int> m_late;
    std::set<int> m_series; // game numbers of the yearly series, whose home side takes turns
};

// Head coaches: a coach stays until he leaves, more often after a poor season.
void assignCoaches(World &w, Rng &rng)
{
    const int n = int(w.teams.size());
    std::vector<Person> current(static_cast<size_t>(n));
    std::vector<bool> has(size_t(n), false);
    std::vector<double> lastPct(size_t(n), 0.5);
    // Every head coach has a name of his own, so that no two careers seem to run at two schools at once.
    // A name already taken is replaced from a source of its own, which leaves the other draws as they were.
    Rng spare = rng.fork(77);
    std::set<QString> taken;
    const auto newCoach = [&] {
        Person p = makePerson(rng);
        while (!taken.insert(p.first + QLatin1Char(' ') + p.last).second)
            p = makePerson(spare);
        return p;
    };
    for (int year = kFirstYear; year <= kSeason; ++year) {
        auto it = w.seasons.find(year);
        if (it == w.seasons.end())
            continue;
        for (int t = 0; t < n; ++t) {
            TeamSeason &s = it->second[size_t(t)];
            if (!s.active)
                continue;
            if (!has[size_t(t)] || rng.chance(lastPct[size_t(t)] < 0.35 ? 0.3 : 0.09)) {
                current[size_t(t)] = newCoach();
                has[size_t(t)] = true;
            }
            s.coachFirst = current[size_t(t)].first;
            s.coachMiddle = current[size_t(t)].middle;
            s.coachLast = current[size_t(t)].last;
            const int games = s.w + s.l + s.t;
            lastPct[size_t(t)] = games ? (s.w + s.t / 2.0) / games : 0.5;
            // Now and then a coach leaves during the season.
            if (year < kSeason && games >= 8 && rng.chance(0.02)) {
                const int first = rng.range(3, games - 3);
                s.coachNotes = QStringLiteral("first %1 games").arg(first, 2, 10, QLatin1Char('0'));
                current[size_t(t)] = newCoach();
                s.coach2First = current[size_t(t)].first;
                s.coach2Last = current[size_t(t)].last;
                s.coach2Games = games - first;
                s.coach2Notes = QStringLiteral("final %1 games").arg(games - first, 2, 10, QLatin1Char('0'));
            }
        }
    }
}

} // namespace

void generateHistory(World &w, Rng rng)
{
    const int n = int(w.teams.size());
    w.games.reserve(80000);
    std::vector<double> deviation(size_t(n), 0.0);
    // The schools' standings drift on a stream of their own: the current season, drawn from them, stays as it
    // is when the earlier seasons' games are drawn differently.
    Rng drift = rng.fork(11);
    for (int year = kFirstYear; year <= kSeason; ++year) {
        std::vector<TeamSeason> &ts = w.seasons[year];
        ts.assign(size_t(n), TeamSeason());
        for (int t = 0; t < n; ++t) {
            const Team &team = w.team(t);
            TeamSeason &s = ts[size_t(t)];
            if (year < team.firstYear)
                continue;
            deviation[size_t(t)] = 0.8 * deviation[size_t(t)] + drift.normal(0, 4.0);
            const double youth = year - team.firstYear < 5 ? -6.0 : 0.0;
            const double scale = year < 1920 ? 1.5 : 1.0;
            // The current season keeps closer to each school's standing; its own story is added later.
            const double dev = year == kSeason ? 0.3 * deviation[size_t(t)] : deviation[size_t(t)];
            s.strength = scale * ((team.tradition - 0.5) * 32.0 + dev) + youth;
            // The Big East of 1991 and 1992 crowned its best-ranked team, Miami (FL) both times, as the
            // conference's champions list tells: those Miami teams were among the nation's best.
            if (team.name == QLatin1String("Miami (FL)") && (year == 1991 || year == 1992))
                s.strength = std::max(s.strength, 28.0);
            if (noTeam(team.id, year)) {
                s.noTeam = true;
                continue;
            }
            s.active = true;
            s.conference = year == kSeason ? team.conference() : w.conferenceOf(t, year);
            s.division = divisionLetter(w, t, s.conference, year);
        }
        if (year == kSeason)
            break; // the current season is made by its own stage, from the strengths set here
        SeasonBuilder(w, year, rng).build();
    }
    assignCoaches(w, rng);
}

} // namespace vtx::tools::sample
