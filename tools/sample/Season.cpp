// The current season: the full 2007 schedule with kick-off times, TV and radio, betting lines, and the
// results of the games before the datafile date. West Virginia's schedule and results are the real ones.
#include "tools/sample/Sample.h"

#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <set>

namespace vtx::tools::sample {

// The points are split into scoring plays first, then yards, attempts and touchdown types follow
// from the score and the pass share. The same arguments and the same state of rng give the same
// statistics, so adding, removing or reordering a draw here changes what later draws on that
// stream return.
SideStats makeSideStats(int points, double passShare, Rng &rng)
{
    // If no split is found, as for 1 point, the scoring counts stay 0 and the rest is still drawn.
    SideStats s;
    // Points into touchdowns, kicks, two-point tries and safeties, preferring every extra point made.
    bool found = false;
    // Touchdowns are tried from the most down, then the fewest field goals, safeties and two-point
    // tries, and the first fit wins. For 62 points, ten touchdowns leave 2 points, too few for the
    // extra points; nine leave 8, one kick short of nine, which is accepted.
    for (int td = points / 6; td >= 0 && !found; --td) {
        for (int fg = 0; fg <= 6 && !found; ++fg) {
            for (int sf = 0; sf <= 1 && !found; ++sf) {
                for (int two = 0; two <= std::min(1, td) && !found; ++two) {
                    // What the other plays leave must be extra points.
                    const int pat = points - 6 * td - 3 * fg - 2 * sf - 2 * two;
                    // Each touchdown without a two-point try has its kick, and at most one kick
                    // may be missed. A negative remainder means that the other plays already
                    // exceed the score.
                    if (pat >= 0 && pat <= td - two && (pat == td - two || td - two - pat == 1)) {
                        s.td = td;
                        s.fg = fg;
                        s.safety = sf;
                        s.twoPt = two;
                        s.pat = pat;
                        found = true;
                    }
                }
            }
        }
    }
    // In four games of ten the side also missed one or two field goals, so attempts are at least
    // the field goals made.
    s.fga = s.fg + (rng.chance(0.4) ? rng.range(1, 2) : 0);
    passShare = std::clamp(passShare, 0.1, 0.8);
    // A side gains about 375 yards on 27 points, at a little over five yards a play: about four yards a
    // carry and seven a pass.
    int total = int(200 + 6.5 * points + rng.normal(0, 45));
    // The floor rises with the score, so a high score cannot come with hardly any yards.
    // std::clamp needs its lower bound not above the upper one, which holds up to 150 points: 80 +
    // 4 * 150 = 680.
    total = std::clamp(total, 80 + points * 4, 680);
    s.passYds = int(total * passShare);
    // Taken as the remainder, so that rushing and passing yards add up to the total exactly.
    s.rushYds = total - s.passYds;
    // Between 3.3 and 5.3 yards a carry, in steps of a tenth.
    const double perCarry = 3.3 + 0.1 * rng.range(0, 20);
    // The bounds keep a believable number of carries even when the rushing yards are very low or
    // very high.
    s.rushAtt = std::clamp(int(std::lround(s.rushYds / perCarry)), 22, 62);
    // Between 6 and 8.5 yards an attempt. The floor of six attempts also keeps the pass count
    // above zero for code that divides by it.
    s.passAtt = std::max(6, int(s.passYds / (6.0 + rng.uniform() * 2.5)));
    // Completions are 50 to 68 percent of the attempts, rounded down.
    s.passComp = std::min(s.passAtt, int(s.passAtt * (0.5 + rng.uniform() * 0.18)));
    // The second draw can give 0 too, so a game without an interception has a chance of 0.3 + 0.7
    // / 4, a little under one half.
    s.passInt = rng.chance(0.3) ? 0 : rng.range(0, 3);
    // At most one touchdown comes from a return. It is taken out of the side's touchdowns, not
    // added to them, so the score still holds.
    const int retTd = s.td > 0 && rng.chance(0.06) ? 1 : 0;
    // The passing share of touchdowns is a little above that of yards. With four touchdowns, no
    // return and a share of 0.45, 4 * 0.55 = 2.2 gives two passing and two rushing ones.
    s.passTd = std::min(s.td - retTd, int(std::lround((s.td - retTd) * (passShare + 0.1))));
    // The remainder, so that passing, rushing and return touchdowns together equal s.td.
    s.rushTd = s.td - retTd - s.passTd;
    s.fumLost = rng.range(0, 2);
    // The better a side scores, the less it punts: 28 points give 8 - 4 = 4, one more or less, and
    // a high score still keeps one punt.
    s.punts = std::max(1, 8 - points / 7 + rng.range(-1, 1));
    s.puntYds = s.punts * (37 + rng.range(0, 8));
    s.puntRetYds = rng.range(0, 8) * s.punts / 2;
    s.pr = rng.range(0, 4);
    s.prYds = s.pr * rng.range(3, 13);
    // The return touchdown goes to a punt return half the time; the test of krTd below gives it to
    // a kickoff return otherwise, so exactly one of the two gets it.
    s.prTd = retTd && rng.chance(0.5) ? 1 : 0;
    s.kr = rng.range(2, 6);
    s.krYds = s.kr * rng.range(17, 25);
    s.krTd = retTd && !s.prTd ? 1 : 0;
    // About one first down for every 21 yards, plus up to four.
    s.firstDowns = total / 21 + rng.range(0, 4);
    s.penalties = rng.range(3, 11);
    s.penaltyYds = s.penalties * rng.range(6, 10);
    // Seconds around half of a 60-minute game. Each side is drawn by itself, so the two sides'
    // values need not add up to 3600; the box score derives the home side's time from the away
    // side's.
    s.possessionSeconds = 1800 + int(rng.normal(0, 240));
    return s;
}

namespace {

// The zone is built on the first call and shared afterwards, so the reference stays valid for the
// callers.
const QTimeZone &eastern()
{
    static const QTimeZone z(QByteArrayLiteral("America/New_York"));
    return z;
}

// The zone a stadium keeps its clocks in.
QTimeZone stadiumZone(const Team &t)
{
    // The tests run in order and the exceptions within a state come before the general rule for
    // it; moving one can change the zone of a split state.
    const QString &st = t.stadiumState;
    const QString &city = t.stadiumCity;
    if (st == QLatin1String("HI"))
        return QTimeZone(QByteArrayLiteral("Pacific/Honolulu"));
    // Idaho is split: Moscow is matched here, and the other Idaho cities fall through to the
    // Mountain test below.
    if (st == QLatin1String("CA") || st == QLatin1String("OR") || st == QLatin1String("WA") ||
        st == QLatin1String("NV") || (st == QLatin1String("ID") && city == QLatin1String("Moscow")))
        return QTimeZone(QByteArrayLiteral("America/Los_Angeles"));
    // Arizona keeps standard time all year, so its distance from Eastern changes in the season:
    // noon in Phoenix is 15:00 Eastern in September and 14:00 after the clocks go back in
    // November.
    if (st == QLatin1String("AZ"))
        return QTimeZone(QByteArrayLiteral("America/Phoenix"));
    // El Paso has to be caught here, because the Central list below takes the whole of Texas.
    if (st == QLatin1String("CO") || st == QLatin1String("NM") || st == QLatin1String("UT") ||
        st == QLatin1String("WY") || st == QLatin1String("ID") ||
        (st == QLatin1String("TX") && city == QLatin1String("El Paso")))
        return QTimeZone(QByteArrayLiteral("America/Denver"));
    static const QStringList central = {
        QStringLiteral("AL"), QStringLiteral("AR"), QStringLiteral("IA"), QStringLiteral("IL"), QStringLiteral("KS"),
        QStringLiteral("LA"), QStringLiteral("MN"), QStringLiteral("MO"), QStringLiteral("MS"), QStringLiteral("NE"),
        QStringLiteral("OK"), QStringLiteral("TX"), QStringLiteral("WI")};
    // Tennessee is split as well: Knoxville falls through to Eastern and the other cities are
    // Central.
    if (central.contains(st) || (st == QLatin1String("TN") && city != QLatin1String("Knoxville")))
        return QTimeZone(QByteArrayLiteral("America/Chicago"));
    // A state that no test names, or an empty one, is taken as Eastern.
    return eastern();
}

// One fixed game seen from West Virginia's side; fixWestVirginia turns it into home and away.
struct FixedGame {
    // A team id from the fact files, not an index into World::teams.
    int opponent;
    bool home;
    QDate date;
    // Eastern time. It goes into Game::etTime without conversion, whatever the zone of the
    // stadium.
    QTime time;
    const char *tv;
    int us, them; // -1: not yet played
};

// West Virginia's 2007 season as it was played.
const FixedGame kWestVirginia2007[] = {
    {774, true, QDate(2007, 9, 1), QTime(12, 0), "ESPN2", 62, 24},
    {388, false, QDate(2007, 9, 8), QTime(19, 0), "ESPN2", 48, 23},
    {392, false, QDate(2007, 9, 13), QTime(19, 30), "ESPN", 31, 14},
    {196, true, QDate(2007, 9, 22), QTime(12, 0), "BIGEAST", 48, 7},
    {651, false, QDate(2007, 9, 28), QTime(20, 0), "ESPN", 13, 21},
    {688, true, QDate(2007, 10, 6), QTime(12, 0), "ESPNU", 55, 14},
    {430, true, QDate(2007, 10, 13), QTime(12, 0), "BIGEAST", 38, 13},
    {587, false, QDate(2007, 10, 20), QTime(15, 30), "ABC", 31, 3},
    {367, true, QDate(2007, 11, 1), QTime(19, 30), "ESPN", 38, 31},
    {140, false, QDate(2007, 11, 10), QTime(12, 0), "ESPN2", 28, 23},
    {164, true, QDate(2007, 11, 24), QTime(12, 0), "ESPN", -1, -1},
    {545, true, QDate(2007, 12, 1), QTime(19, 45), "ABC", -1, -1},
};

// Named series of the season.
struct Named {
    // Team ids, in either order: finish() tests both ways round, so the host does not matter.
    int a, b;
    const char *name;
};
// finish() goes through the whole table without stopping, so if a pair were listed twice, the
// later name would win.
const Named kNamedGames[] = {
    {768, 545, "Backyard Brawl"},
    {725, 726, "Army-Navy Game"},
    {522, 703, "Red River Shootout"},
    {8, 37, "Iron Bowl"},
    {77, 732, "Holy War"},
    {756, 754, "Apple Cup"},
    {529, 528, "Civil War"},
    {107, 674, "Big Game"},
    {328, 434, "Border War"},
    {433, 430, "Egg Bowl"},
    {28, 29, "Territorial Cup"},
    {742, 746, "Commonwealth Cup"},
    {367, 334, "Governor's Cup"},
    {418, 518, "The Game"},
    {235, 257, "World's Largest Outdoor Cocktail Party"},
    {147, 648, "Palmetto Bowl"},
    {312, 311, "Cy-Hawk Trophy"},
    {257, 255, "Clean, Old-Fashioned Hate"},
    {694, 8, "Third Saturday in October"},
    {110, 657, "Victory Bell"},
    {156, 811, "Border War"},
};

// Teams whose 2007 season was better than their history alone suggests.
const std::pair<int, double> kStrength2007[] = {
    {365, 10}, {518, 8},  {522, 7}, {768, 10}, {434, 12}, {328, 18}, {257, 6},   {657, 4},  {742, 6},  {28, 10},
    {277, 16}, {67, 8},   {529, 8}, {235, 4},  {703, 2},  {301, 10}, {694, 4},   {147, 4},  {140, 12}, {651, 12},
    {77, 10},  {66, 6},   {37, 2},  {700, 6},  {796, 4},  {746, 4},  {513, -16}, {418, -2}, {463, -8}, {415, -8},
    {688, -6}, {428, -8}, {51, -4}, {193, -4}, {663, -4}, {295, -2}, {31, 4},    {698, 2},  {107, 2},  {110, -2},
};

// Builds the schedule in stages, each working round the games already there. addGame is the one
// place that creates games, and it keeps m_busy, m_opponents and m_count in step with them; code
// that adds a game by another way would let a team play twice in a week. An object is meant for
// one build().
class CurrentSeason {
public:
    // Keeps references, so the world and the random source must outlive the object. The number of
    // teams is read here, so the teams have to be loaded before.
    CurrentSeason(World &w, Rng &rng) : m_w(w), m_rng(rng), m_n(int(w.teams.size())) {}

    // The order of the stages matters: the fixed games take their weeks first, conference and
    // series games come next, and the freer non-conference games fill what is left. Hosts are
    // settled before finish(), which derives times, lines and results from them.
    void build()
    {
        // The vector must already hold an entry for each team, since it is indexed by team below
        // and not resized here.
        std::vector<TeamSeason> &ts = m_w.seasons[kSeason];
        // The bonuses go in before any game is finished, because lines, channels and scores are
        // drawn from the strengths. Ids that are not loaded are skipped.
        for (const auto &[id, bonus] : kStrength2007) {
            const int t = m_w.indexOf(id);
            if (t >= 0)
                ts[size_t(t)].strength += bonus;
        }
        // The season's games are appended from here on without a gap, which lets seasonGames
        // describe them as one range.
        m_first = m_w.games.size();
        m_busy.assign(size_t(m_n), {});
        m_opponents.assign(size_t(m_n), {});
        m_count.assign(size_t(m_n), 0);
        fixWestVirginia();
        fixArmyNavy();
        std::vector<Pending> pending;
        // The pairs are only collected here and in seriesGames; placeBest gives them weeks and
        // hosts.
        conferenceGames(pending);
        seriesGames(pending);
        placeBest(pending);
        nonConference();
        for (int t = 0; t < m_n; ++t)
            fillWithOthers(t);
        // Has to come before finish(): a later change of host would leave the kick-off zone, the
        // line and the score belonging to the wrong side.
        balanceHomeGames();
        for (int gi : m_w.currentGames)
            finish(m_w.games[size_t(gi)]);
        // Runs when hosts and weeks are final, so that a homecoming cannot end up as an away game.
        homecomings();
        // World::forSeason finds nothing for the season until this range is entered, and games
        // appended later would lie outside it.
        m_w.seasonGames[kSeason] = {m_first, m_w.games.size()};
        tallyStandings(m_w, kSeason, true);
    }

private:
    // A game that is wanted but has no week or host yet; a and b are team indexes.
    struct Pending {
        int a, b;
        bool conference;
        // Late games are placed before the others and try the last weeks of the season first.
        bool late;
    };

    // Says whether the calendar lets a team play in that week, not whether the week is still open;
    // free() adds that. The team must be a real index, not -1.
    bool allowed(int team, int week) const
    {
        if (week < 1)
            return false;
        const int c = m_w.team(team).conference();
        // Week 14 belongs to the conference title games, except in conferences without one.
        const int last = (c == 40 || c == 80 || c == 110 || c == 120) ? 14 : 13;
        return week <= last;
    }
    bool free(int team, int week) const
    {
        // A side of -1 has no calendar here and counts as free; the short circuit also keeps -1
        // from being used as an index.
        return team < 0 || (allowed(team, week) && !m_busy[size_t(team)].count(week));
    }
    // Week 1 is 1 September and week 14 is 91 days later, 1 December.
    static QDate saturday(int week) { return QDate(2007, 9, 1).addDays(7 * (week - 1)); }

    // Creates a game on the week's Saturday and books it for both sides. It does not check
    // allowed() or free(), so the caller must. An index is returned and not a reference, because
    // the next push_back may move the games.
    int addGame(int home, int away, int week, bool conference)
    {
        Game g;
        g.season = kSeason;
        g.home = home;
        g.away = away;
        g.week = week;
        g.date = saturday(week);
        g.conference = conference;
        g.number = m_w.nextGameNumber++;
        m_w.games.push_back(std::move(g));
        const int gi = int(m_w.games.size()) - 1;
        m_w.currentGames.push_back(gi);
        // A school outside Division I-A has no entry in these vectors; its side is -1 and is
        // skipped.
        for (int t : {home, away}) {
            if (t < 0)
                continue;
            m_busy[size_t(t)].insert(week);
            ++m_count[size_t(t)];
        }
        // Entered for both teams, so a repeat is noticed from either side.
        if (home >= 0 && away >= 0) {
            m_opponents[size_t(home)].insert(away);
            m_opponents[size_t(away)].insert(home);
        }
        return gi;
    }

    void fixWestVirginia()
    {
        const int wv = m_w.indexOf(768);
        if (wv < 0)
            return;
        for (const FixedGame &f : kWestVirginia2007) {
            const int o = m_w.indexOf(f.opponent);
            // An opponent that is not loaded leaves its week open, and the later stages may fill
            // it.
            if (o < 0)
                continue;
            // Rounds a weekday up to the Saturday that ends its week. 13 September is 12 days on:
            // (12 + 6) / 7 + 1 = 3, and week 3 has its Saturday on the 15th. Saturday the 8th is 7
            // days on and gives week 2.
            const int week = int(QDate(2007, 9, 1).daysTo(f.date) + 6) / 7 + 1;
            // Only the opponent is tested, as West Virginia itself is taken to be in conference
            // 40.
            const bool conf = m_w.team(o).conference() == 40;
            const int gi = addGame(f.home ? wv : o, f.home ? o : wv, week, conf);
            Game &g = m_w.games[size_t(gi)];
            g.date = f.date;
            // A valid time marks the game as fixed for finish(), which then keeps this date and
            // time.
            g.etTime = f.time;
            // A channel set here is kept by broadcast(), which draws one only when the field is
            // empty.
            g.tv = QString::fromLatin1(f.tv);
            // Unplayed games keep the score of -1, which is how played() tells them apart.
            if (f.us >= 0) {
                g.homeScore = f.home ? f.us : f.them;
                g.awayScore = f.home ? f.them : f.us;
            }
            // Keeps balanceHomeGames from turning the game round.
            m_fixed.insert(gi);
        }
    }

    // Army and Navy close the regular season on neutral ground, as every year.
    void fixArmyNavy()
    {
        const int army = m_w.indexOf(725), navy = m_w.indexOf(726);
        if (army < 0 || navy < 0)
            return;
        // The week is booked directly without asking allowed(), so the game stands whatever
        // conference the two teams have. Navy is the first-named side.
        const int gi = addGame(navy, army, 14, false);
        Game &g = m_w.games[size_t(gi)];
        g.date = QDate(2007, 12, 1);
        g.etTime = QTime(12, 0);
        g.tv = QStringLiteral("CBS");
        // A neutral game gets no home advantage in the line and is left out of the home-game
        // balance and of the homecomings.
        g.neutral = true;
        g.site = QStringLiteral("Baltimore, MD (M&T Bank Stadium)");
        m_fixed.insert(gi);
    }

    void conferenceGames(std::vector<Pending> &pending)
    {
        // An ordered map, so conferences are visited by number and the shuffles below draw in the
        // same order on each run. Teams of conference 120 have no conference schedule.
        std::map<int, std::vector<int>> byConf;
        for (int t = 0; t < m_n; ++t)
            if (m_w.team(t).conference() != 120)
                byConf[m_w.team(t).conference()].push_back(t);
        // Pairs that already meet in a fixed game are left out, or they would play twice.
        auto add = [&](int a, int b) {
            if (!m_opponents[size_t(a)].count(b))
                pending.push_back({a, b, true, false});
        };
        for (auto &[c, members] : byConf) {
            std::vector<int> d1, d2;
            // The last digit of the division number tells the halves apart: 2 goes to d2, anything
            // else to d1. A conference without a 2 leaves d2 empty and takes one of the branches
            // below.
            for (int t : members)
                (m_w.team(t).division % 10 == 2 ? d2 : d1).push_back(t);
            if (!d2.empty()) {
                // Every division rival, then the other division in a fixed rotation.
                for (const auto *d : {&d1, &d2})
                    for (size_t i = 0; i < d->size(); ++i)
                        for (size_t j = i + 1; j < d->size(); ++j)
                            add((*d)[i], (*d)[j]);
                m_rng.shuffle(d1);
                m_rng.shuffle(d2);
                // With six teams in each half, d1[i] meets d2[i], d2[i + 1] and d2[i + 2],
                // wrapping round, so each team has 5 + 3 = 8 conference games. With uneven halves
                // it meets d2[i] and d2[i + 2], and the totals differ slightly between teams.
                const int cross = d1.size() == d2.size() ? 3 : 2;
                for (size_t i = 0; i < d1.size(); ++i)
                    for (int k = 0; k < cross; ++k)
                        add(d1[i], d2[(i + size_t(k) * (cross == 2 ? 2 : 1)) % d2.size()]);
            } else if (members.size() == 11) {
                // Eight of ten: every school skips its two neighbours on a shuffled ring.
                m_rng.shuffle(members);
                for (size_t i = 0; i < members.size(); ++i)
                    for (size_t j = i + 1; j < members.size(); ++j) {
                        // The shorter way round the ring. Positions 0 and 10 of 11 are min(10, 1)
                        // = 1 apart, so they are neighbours and do not meet. Of 55 pairs 11 drop
                        // out, and 44 games make eight for each school.
                        const size_t gap = std::min(j - i, members.size() - (j - i));
                        if (gap > 1)
                            add(members[i], members[j]);
                    }
            } else {
                // A single round robin: eight members give seven games each.
                for (size_t i = 0; i < members.size(); ++i)
                    for (size_t j = i + 1; j < members.size(); ++j)
                        add(members[i], members[j]);
            }
        }
    }

    void seriesGames(std::vector<Pending> &pending)
    {
        // Team ids again. Pairs that are already fixed or already collected as conference games
        // are skipped below, so a pair may be listed here without harm; 768 and 388, for instance,
        // also meet in the West Virginia table.
        const int pairs[][2] = {{235, 234}, {257, 255}, {147, 648}, {312, 311}, {367, 334}, {657, 513},
                                {513, 726}, {513, 418}, {513, 416}, {513, 559}, {742, 746}, {28, 29},   {768, 388}};
        for (const auto &p : pairs) {
            const int a = m_w.indexOf(p[0]), b = m_w.indexOf(p[1]);
            if (a < 0 || b < 0 || m_opponents[size_t(a)].count(b))
                continue;
            // The entry already collected stays as it is, so such a game does not become a late
            // one.
            if (std::any_of(pending.begin(), pending.end(),
                            [&](const Pending &x) { return (x.a == a && x.b == b) || (x.a == b && x.b == a); }))
                continue;
            // Two teams of conference 120 do not count as a conference game.
            const int c = m_w.team(a).conference();
            pending.push_back({a, b, c != 120 && c == m_w.team(b).conference(), true});
        }
    }

    // Places the conference and series games week by week; of several shuffles, the one that places
    // the most games is kept.
    void placeBest(std::vector<Pending> pending)
    {
        std::vector<std::set<int>> bestBusy;
        std::vector<std::pair<size_t, int>> best;
        for (int attempt = 0; attempt < 40; ++attempt) {
            // Each attempt starts from the weeks taken by the fixed games and works on its own
            // copy; m_busy changes only when addGame is called at the end.
            std::vector<std::set<int>> busy = m_busy;
            std::vector<std::pair<size_t, int>> placed;
            std::vector<size_t> order(pending.size());
            for (size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            m_rng.shuffle(order);
            // A stable sort brings the late games to the front and keeps the shuffled order within
            // both groups. Being first, the late games find their preferred weeks still open.
            std::stable_sort(order.begin(), order.end(),
                             [&](size_t x, size_t y) { return pending[x].late > pending[y].late; });
            for (size_t i : order) {
                const Pending &p = pending[i];
                std::vector<int> weeks;
                // A late game takes week 13 if it can, then 12, then 14, and moves back towards
                // September only when those are taken.
                if (p.late)
                    weeks = {13, 12, 14, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
                else
                    for (int k = 4; k <= 14; ++k)
                        weeks.push_back(k);
                if (!p.late) {
                    // Ordinary games get weeks 4 to 14 in random order; weeks 3, 2 and 1 are added
                    // after the shuffle and so stay a last resort, which leaves the early weeks to
                    // non-conference games.
                    m_rng.shuffle(weeks);
                    weeks.insert(weeks.end(), {3, 2, 1});
                }
                // The first week open to both teams is taken. A pair that finds none is left out
                // of this attempt.
                for (int wk : weeks) {
                    auto ok = [&](int t) { return allowed(t, wk) && !busy[size_t(t)].count(wk); };
                    if (ok(p.a) && ok(p.b)) {
                        busy[size_t(p.a)].insert(wk);
                        busy[size_t(p.b)].insert(wk);
                        placed.push_back({i, wk});
                        break;
                    }
                }
            }
            // Only a strictly better attempt replaces the best one, so the earliest of equals is
            // kept.
            if (placed.size() > best.size()) {
                best = placed;
                bestBusy = busy;
            }
            // Every pair has a week, so further shuffles cannot improve on it. The number of
            // attempts decides how many draws are used up, and with that everything drawn
            // afterwards.
            if (best.size() == pending.size())
                break;
        }
        // Back in the order of the pending list, so game numbers do not depend on the order of the
        // winning shuffle.
        std::sort(best.begin(), best.end());
        for (const auto &[i, wk] : best) {
            const Pending &p = pending[i];
            // A coin toss for now; balanceHomeGames may turn it round.
            const bool aHome = m_rng.chance(0.5);
            addGame(aHome ? p.a : p.b, aHome ? p.b : p.a, wk, p.conference);
        }
    }

    // Each team in shuffled order picks opponents until it has 12 games less its reserve. An
    // opponent is drawn by distance among the teams that have room, have not met it and share an
    // open week.
    void nonConference()
    {
        // Most schools play one school outside Division I-A; the rest of the non-conference games are
        // between Division I-A schools, nearer ones more often.
        std::vector<int> order;
        for (int t = 0; t < m_n; ++t)
            order.push_back(t);
        m_rng.shuffle(order);
        // Games held back for schools outside Division I-A, which fillWithOthers adds later: none,
        // one or two. West Virginia reserves none, as its season is fixed.
        std::vector<int> reserve(size_t(m_n), 0);
        for (int t : order)
            reserve[size_t(t)] = m_w.team(t).id == 768 ? 0 : (m_rng.chance(0.6) ? 1 : 0) + (m_rng.chance(0.06) ? 1 : 0);
        for (int pass = 0; pass < 3; ++pass) {
            for (int t : order) {
                int guard = 0;
                while (m_count[size_t(t)] + reserve[size_t(t)] < 12 && guard++ < 30) {
                    std::vector<std::pair<int, double>> cands;
                    double total = 0;
                    for (int o = 0; o < m_n; ++o) {
                        // The opponent's own reserve counts too, so choosing it does not use up
                        // the place it holds back.
                        if (o == t || m_opponents[size_t(t)].count(o) || m_count[size_t(o)] + reserve[size_t(o)] >= 12)
                            continue;
                        // Members of one conference meet only by the conference schedule, but
                        // teams of conference 120 may play each other.
                        if (m_w.team(o).conference() == m_w.team(t).conference() && m_w.team(t).conference() != 120)
                            continue;
                        bool common = false;
                        for (int wk = 1; wk <= 14 && !common; ++wk)
                            common = free(t, wk) && free(o, wk);
                        if (!common)
                            continue;
                        // The weight halves at 500 km: 0 km gives 1, 500 km gives 0.5 and 2000 km
                        // gives 0.2.
                        const double wgt = 1.0 / (1.0 + m_w.distance(t, o) / 500.0);
                        cands.push_back({o, wgt});
                        total += wgt;
                    }
                    if (cands.empty())
                        break;
                    // A weighted draw: r is a point on the line of all weights laid end to end,
                    // and the candidate whose stretch uses it up is chosen. The last candidate is
                    // preset in case rounding leaves a little of r over.
                    double r = m_rng.uniform() * total;
                    int o = cands.back().first;
                    for (const auto &[c, wgt] : cands)
                        if ((r -= wgt) <= 0) {
                            o = c;
                            break;
                        }
                    // Non-conference games early in the season.
                    int week = -1;
                    // The earliest week open to both. One exists, since candidates without a
                    // common week were left out above.
                    for (int wk = 1; wk <= 14 && week < 0; ++wk)
                        if (free(t, wk) && free(o, wk))
                            week = wk;
                    const bool home = m_rng.chance(0.5);
                    addGame(home ? t : o, home ? o : t, week, false);
                }
            }
        }
    }

    // Games against schools outside Division I-A fill the free weeks, mostly early in the season and
    // now and then late.
    void fillWithOthers(int t)
    {
        // Outside games count towards the 12 as well, so this also makes up for games that the
        // earlier stages could not place.
        while (m_count[size_t(t)] < 12) {
            std::vector<int> open;
            for (int wk = 1; wk <= 14; ++wk)
                if (free(t, wk))
                    open.push_back(wk);
            // No open week is left, so the team ends with fewer than 12 games.
            if (open.empty())
                return;
            const int wk = m_rng.chance(0.2) ? open.back() : open.front();
            // A school outside Division I-A plays one game a week too.
            std::vector<QString> idle;
            // Looking a school up in m_othersBusy creates an empty set for it, so one without
            // games counts as idle.
            for (const QString &o : m_w.others)
                if (!m_othersBusy[o].count(wk))
                    idle.push_back(o);
            if (idle.empty())
                return;
            const QString other = m_rng.pick(idle);
            m_othersBusy[other].insert(wk);
            // The outside school is entered as the visitor: its index is -1 and its name goes into
            // awayName.
            const int gi = addGame(t, -1, wk, false);
            m_w.games[size_t(gi)].awayName = other;
        }
    }

    // A schedule gives a team about as many home games as away ones: the coin tosses of the games between
    // Division I-A schools are turned round wherever that evens out the two teams' counts. The fixed games
    // and the neutral sites stay as they are.
    void balanceHomeGames()
    {
        // Counts of home games and of all games away from neutral sites. Games against outside
        // schools are included, so a team with two of those at home gets fewer home games against
        // the others.
        std::vector<int> homes(size_t(m_n), 0), games(size_t(m_n), 0);
        for (int gi : m_w.currentGames) {
            const Game &g = m_w.games[size_t(gi)];
            if (g.neutral)
                continue;
            for (int t : {g.home, g.away})
                if (t >= 0)
                    ++games[size_t(t)];
            if (g.home >= 0)
                ++homes[size_t(g.home)];
        }
        // Distance from an even split, a home game more allowed.
        auto cost = [&](int t, int h) {
            // With 12 games the middle is 6.5, so six and seven home games cost the same 0.25;
            // with 11 it is 6. Squaring makes one large imbalance worse than two small ones.
            const double d = h - (games[size_t(t)] + 1) / 2.0;
            return d * d;
        };
        // Passes repeat until none changes anything, because one swap can make another worthwhile.
        // The loop ends, as each swap lowers the total cost and there are finitely many ways to
        // assign the hosts.
        for (bool changed = true; changed;) {
            changed = false;
            for (int gi : m_w.currentGames) {
                Game &g = m_w.games[size_t(gi)];
                if (g.neutral || g.home < 0 || g.away < 0 || m_fixed.count(gi))
                    continue;
                const int h = g.home, a = g.away;
                const double now = cost(h, homes[size_t(h)]) + cost(a, homes[size_t(a)]);
                // With 8 home games of 12 for the host and 5 of 12 for the visitor, the cost is
                // 2.25 + 2.25 = 4.5; turned round it is 0.25 + 0.25 = 0.5, so they are swapped.
                const double flipped = cost(h, homes[size_t(h)] - 1) + cost(a, homes[size_t(a)] + 1);
                // The small margin keeps rounding from making a swap between equal costs look like
                // a gain, which could go on without end.
                if (flipped + 1e-9 < now) {
                    std::swap(g.home, g.away);
                    --homes[size_t(h)];
                    ++homes[size_t(a)];
                    changed = true;
                }
            }
        }
    }

    // Gives one scheduled game its kick-off, name, broadcast and line, and for games before the
    // cutoff its result and statistics. The draws follow the order of currentGames, so a change
    // for one game shifts the games after it.
    void finish(Game &g)
    {
        const Team &host = m_w.team(g.home >= 0 ? g.home : g.away);
        // Read before a time is filled in below; afterwards each game has a valid time and the
        // fixed ones could not be told apart.
        const bool fixed = g.etTime.isValid();
        if (g.home < 0) {
            std::swap(g.home, g.away);
            std::swap(g.homeName, g.awayName);
        }
        // Kick-off: a local time slot at the home stadium, as Eastern time.
        if (!fixed) {
            const double pick = m_rng.uniform();
            // Between two Division I-A teams in weeks 2 to 13, a draw below 0.05 moves the game to
            // Thursday and one from there to 0.08 to Friday. For other games any draw below 0.08
            // means Friday.
            const int dayShift = g.away >= 0 && g.week >= 2 && g.week <= 13 && pick < 0.05 ? -2 : pick < 0.08 ? -1 : 0;
            g.date = g.date.addDays(dayShift);
            static const QTime kSlots[] = {QTime(12, 0), QTime(12, 30), QTime(13, 0), QTime(14, 0), QTime(15, 30),
                                           QTime(16, 0), QTime(18, 0),  QTime(19, 0), QTime(19, 30)};
            QTime local = dayShift ? QTime(19, 30) : kSlots[m_rng.range(0, 8)];
            // Replaces the slot for games in Hawaii, weekday games included.
            if (host.stadiumState == QLatin1String("HI"))
                local = QTime(18, 5);
            const QDateTime at(g.date, local, stadiumZone(host));
            const QDateTime et = at.toTimeZone(eastern());
            // The date is taken from the converted time too, since a late kick-off can fall on the
            // next day in the East: 18:05 in Honolulu on a September Saturday is 00:05 Eastern on
            // Sunday.
            g.date = et.date();
            g.etTime = et.time();
            // Judged by the clock at the stadium, so a 16:00 start in California is a day game
            // although it is 19:00 Eastern.
            g.night = local.hour() >= 18;
        } else {
            g.night = g.etTime.hour() >= 18;
        }
        // Times of the last weeks are mostly still to be announced: the minute is set to end in 9.
        const bool future = !g.played() && QDateTime(g.date, g.etTime).date() >= kDatafileDate;
        // From week 13 on, seven of ten such games are unannounced; in week 12 it is 0.12 * 0.7,
        // about one in twelve. Fixed games keep their times.
        if (future && !fixed && (g.week >= 13 || (g.week == 12 && m_rng.chance(0.12))) && m_rng.chance(0.7)) {
            // A slot of 12:30 becomes 12:29. The date is not touched.
            g.etTime = g.etTime.addSecs(-60);
            // A kick-off still to be announced counts as a day game.
            g.night = false;
        }
        for (const Named &nm : kNamedGames) {
            const int a = m_w.indexOf(nm.a), b = m_w.indexOf(nm.b);
            if ((g.home == a && g.away == b) || (g.home == b && g.away == a))
                g.description = QString::fromLatin1(nm.name);
        }
        broadcast(g);
        const double sh = strengthOf(m_w, g.home, kSeason);
        // An outside school has no strength on record, so one is drawn, usually well below zero.
        const double sa = g.away >= 0 ? strengthOf(m_w, g.away, kSeason) : m_rng.normal(-14, 6);
        if (g.away >= 0) {
            g.hasLine = true;
            // The expected margin with three points for the home side, rounded to half points and
            // negated, because a negative line means favoured. Strengths of 10 and 5.7 give 7.3,
            // then 7.5, stored as -7.5. Games against outside schools get no line.
            g.homeLine = -std::round((sh - sa + (g.neutral ? 0 : 3)) * 2.0) / 2.0;
            g.overUnder = std::round((50 + m_rng.normal(0, 6)) * 2.0) / 2.0;
        }
        const QDateTime kickoff(g.date, g.etTime, eastern());
        // Five in the morning Eastern, so that games of the evening before, late Western ones
        // included, count as played.
        const QDateTime cutoff(kDatafileDate, QTime(5, 0), eastern());
        if (kickoff < cutoff) {
            // Scores entered from the West Virginia table are kept; the others are drawn from the
            // strengths.
            if (!g.played())
                playGame(g, sh, sa, m_rng);
            g.hasStats = true;
            // Each side's share of yards gained by passing, around 45 percent; makeSideStats
            // limits extreme values.
            const double hs = 0.45 + m_rng.normal(0, 0.08), as = 0.45 + m_rng.normal(0, 0.08);
            g.homeStats = makeSideStats(g.homeScore, hs, m_rng);
            g.awayStats = makeSideStats(g.awayScore, as, m_rng);
            // Most games have a box score; some are not in yet.
            if (!m_rng.chance(0.08))
                g.boxScore = boxScoreRtf(m_w, g, m_rng);
        } else {
            // Both scores at -1 mark the game as still to be played.
            g.homeScore = g.awayScore = -1;
        }
    }

    // Expects a real team as the home side, which finish() sees to beforehand. Channels already
    // set are kept, while radio is filled in for every game.
    void broadcast(Game &g)
    {
        const int c = m_w.team(g.home).conference();
        // An outside visitor counts as -20, so a game against one rarely looks prominent.
        const double prominence =
            strengthOf(m_w, g.home, kSeason) + (g.away >= 0 ? strengthOf(m_w, g.away, kSeason) : -20);
        if (g.tv.isEmpty()) {
            // The first entry of each pool has a meaning of its own: prominent games take it
            // without a draw. Reordering a pool therefore changes where the big games are shown.
            QStringList pool;
            switch (c) {
            case 10:
                pool = {QStringLiteral("ABC"), QStringLiteral("ESPN"), QStringLiteral("ESPN2"),
                        QStringLiteral("RAYCOM"), QStringLiteral("LFS")};
                break;
            case 20:
                // Listed twice to double its odds: two in five of the random draws.
                pool = {QStringLiteral("ABC"), QStringLiteral("ESPN"), QStringLiteral("ESPN2"), QStringLiteral("BTN"),
                        QStringLiteral("BTN")};
                break;
            case 30:
                pool = {QStringLiteral("ABC"), QStringLiteral("ESPN"), QStringLiteral("FSN"), QStringLiteral("VS"),
                        QStringLiteral("ESPN2")};
                break;
            case 40:
                pool = {QStringLiteral("ESPN"), QStringLiteral("ESPN2"), QStringLiteral("ESPNU"),
                        QStringLiteral("BIGEAST")};
                break;
            case 80:
                pool = {QStringLiteral("ABC"), QStringLiteral("FSN"), QStringLiteral("VS"), QStringLiteral("ESPN2")};
                break;
            case 90:
                // Lincoln Financial Sports carried the conference's syndicated games in 2007.
                pool = {QStringLiteral("CBS"), QStringLiteral("ESPN"), QStringLiteral("ESPN2"), QStringLiteral("LFS"),
                        QStringLiteral("ESPNU")};
                break;
            case 70:
                pool = {QStringLiteral("MTN"), QStringLiteral("VS"), QStringLiteral("CSTV")};
                break;
            case 50:
                pool = {QStringLiteral("CSTV"), QStringLiteral("ESPN2"), QStringLiteral("ESPNU")};
                break;
            case 60:
                pool = {QStringLiteral("ESPN2"), QStringLiteral("ESPNU"), QStringLiteral("ESPN360")};
                break;
            case 110:
                pool = {QStringLiteral("ESPN2"), QStringLiteral("ESPNU"), QStringLiteral("ESPN360")};
                break;
            case 100:
                pool = {QStringLiteral("ESPN360"), QStringLiteral("ESPNU"), QStringLiteral("Z")};
                break;
            default:
                pool = {QStringLiteral("ESPN2"), QStringLiteral("CSTV")};
                break;
            }
            // Home games of team 513 go to one network, whoever the visitor is and whatever its
            // conference's pool says.
            if (m_w.team(g.home).id == 513)
                g.tv = QStringLiteral("NBC");
            else if (g.away < 0)
                g.tv = m_rng.chance(0.25) ? QStringLiteral("PPV") : QStringLiteral("Z");
            else if (prominence > 16)
                g.tv = pool.first();
            else
                g.tv = pool[m_rng.range(0, int(pool.size()) - 1)];
        }
        // Half of the games on these channels between two Division I-A teams also get an entry in
        // gpTv, with a channel number from 701 to 738.
        if (g.tv == QLatin1String("Z") || g.tv == QLatin1String("ESPN360") || g.tv == QLatin1String("RAYCOM") ||
            g.tv == QLatin1String("LFS")) {
            if (g.away >= 0 && m_rng.chance(0.5)) {
                g.gpTv = QStringLiteral("ESPNGP");
                g.gpChannel = QStringLiteral("GP %1").arg(m_rng.range(701, 738));
            }
        }
        // The conference decides the radio code, and channel() below turns X and S into a
        // satellite service and Z into no channel.
        auto radio = [](const Team &t) {
            const int c = t.conference();
            if (c == 10 || c == 20 || c == 30 || c == 80 || c == 90)
                return QStringLiteral("X");
            if (c == 40 || c == 120)
                return QStringLiteral("S");
            return QStringLiteral("Z");
        };
        // From week 13 on the channel number is not known yet, and 000 stands in for it.
        const bool channelKnown = g.week <= 12;
        auto channel = [&](const QString &code) {
            if (code == QLatin1String("Z"))
                return QString();
            if (!channelKnown)
                return code == QLatin1String("X") ? QStringLiteral("XM 000") : QStringLiteral("Sirius 000");
            return code == QLatin1String("X") ? QStringLiteral("XM %1").arg(m_rng.range(190, 199))
                                              : QStringLiteral("Sirius %1").arg(m_rng.range(122, 139));
        };
        g.homeRadio = radio(m_w.team(g.home));
        g.homeRadioChannel = channel(g.homeRadio);
        g.awayRadio = g.away >= 0 ? radio(m_w.team(g.away)) : QStringLiteral("Z");
        g.awayRadioChannel = channel(g.awayRadio);
        // Each school's broadcast has a satellite channel of its own: the next one of the same range.
        if (channelKnown && !g.awayRadioChannel.isEmpty() && g.awayRadioChannel == g.homeRadioChannel) {
            // Equal channel texts include the service name, so both sides are on the same service
            // and one range serves for both.
            const bool xm = g.awayRadio == QLatin1String("X");
            const int low = xm ? 190 : 122, high = xm ? 199 : 139;
            // The number after the blank: "XM 199" gives 199, the top of its range, so the visitor
            // wraps round to XM 190.
            const int taken = g.homeRadioChannel.section(QLatin1Char(' '), 1).toInt();
            g.awayRadioChannel = QStringLiteral("%1 %2")
                                     .arg(xm ? QStringLiteral("XM") : QStringLiteral("Sirius"))
                                     .arg(taken >= high ? low : taken + 1);
        }
    }

    // Marks at most one home game a team, from weeks 5 to 11 and not at a neutral site.
    void homecomings()
    {
        for (int t = 0; t < m_n; ++t) {
            // A school brings its alumni home for a conference game, when it has one in the weeks of fall.
            std::vector<int> homes, conference;
            for (int gi : m_w.currentGames) {
                const Game &g = m_w.games[size_t(gi)];
                if (g.home == t && !g.neutral && g.week >= 5 && g.week <= 11) {
                    homes.push_back(gi);
                    if (g.conference)
                        conference.push_back(gi);
                }
            }
            if (!conference.empty())
                homes = conference;
            // A team without a home game in those weeks gets no homecoming; the test also keeps
            // pick() from drawing out of an empty list.
            if (!homes.empty())
                m_w.games[size_t(m_rng.pick(homes))].homecoming = true;
        }
    }

    World &m_w;
    // The single stream of the whole build, shared by all stages, so their order is part of the
    // result.
    Rng &m_rng;
    int m_n;
    // For each team index, the weeks already taken.
    std::vector<std::set<int>> m_busy;
    std::vector<std::set<int>> m_opponents;
    // For each team index, the games scheduled so far, those against outside schools included.
    std::vector<int> m_count;
    // Indexes into World::games, not game numbers, of the games whose host must not change.
    std::set<int> m_fixed;
    std::map<QString, std::set<int>> m_othersBusy; // weeks taken of each school outside Division I-A
    size_t m_first = 0;
};

} // namespace

// Lays out the score by periods and the team statistics in fixed columns. The game needs its final
// score and both sides' statistics beforehand. The split by quarters is drawn here and stored
// nowhere else, so a second call with another state of rng gives other quarters.
QString boxScoreRtf(const World &w, const Game &g, Rng &rng)
{
    // Spreads the scoring plays over random quarters. Whatever is moved, the entries add up to the
    // side's final score.
    auto quarters = [&](int points, const SideStats &s) {
        // One more entry when there was overtime; all overtime periods share it.
        std::vector<int> q(size_t(4 + (g.ot ? 1 : 0)), 0);
        int left = points;
        std::vector<int> plays;
        for (int k = 0; k < s.td; ++k)
            plays.push_back(6);
        for (int k = 0; k < s.fg; ++k)
            plays.push_back(3);
        for (int k = 0; k < s.safety; ++k)
            plays.push_back(2);
        for (int p : plays) {
            const int at = rng.range(0, 3);
            q[size_t(at)] += p;
            left -= p;
        }
        // Extra points and two-point tries all fall into one quarter. For 62 points from nine
        // touchdowns, 62 - 54 = 8 are added here.
        q[size_t(rng.range(0, 3))] += left; // the kicks after touchdowns
        if (g.ot) {
            // Overtime points are the last ones of the game: take the regulation share back.
            const int otPoints = 7 * g.ot;
            // Seven points for each overtime period, but not more than the side scored in all.
            int take = std::min(otPoints, points);
            // Points are taken from the fourth quarter backwards. With 14 in the third, 3 in the
            // fourth and one overtime, 3 and then 4 move over, leaving 10 and 0 and putting 7 into
            // overtime.
            for (int k = 3; k >= 0 && take > 0; --k) {
                const int m = std::min(q[size_t(k)], take);
                q[size_t(k)] -= m;
                q[4] += m;
                take -= m;
            }
        }
        return q;
    };
    const QString away = w.sideName(g, false), home = w.sideName(g, true);
    // The away side is drawn first; swapping the two would change both lines.
    const std::vector<int> qa = quarters(g.awayScore, g.awayStats), qh = quarters(g.homeScore, g.homeStats);
    QStringList lines;
    lines << QStringLiteral("%1 at %2").arg(away, home)
          << QStringLiteral("%1%2").arg(g.date.toString(QStringLiteral("dddd, MMMM d, yyyy")),
                                        g.neutral ? QStringLiteral("  (") + g.site + QLatin1Char(')') : QString())
          << QString();
    // An empty text padded to 22 characters, the width of the name column in line() below; a
    // negative width aligns to the left.
    QString head = QStringLiteral("%1").arg(QString(), -22);
    for (size_t k = 0; k < qa.size(); ++k)
        head += QStringLiteral("%1").arg(k < 4 ? QString::number(k + 1) : QStringLiteral("OT"), 5);
    lines << head + QStringLiteral("    Final");
    auto line = [&](const QString &name, const std::vector<int> &q, int total) {
        // Longer names are cut to the column width, or they would push the scores out of line.
        QString l = QStringLiteral("%1").arg(name.left(22), -22);
        for (int v : q)
            l += QStringLiteral("%1").arg(v, 5);
        // Nine characters match the four blanks and "Final" of the heading, so the totals end
        // under its last letter.
        return l + QStringLiteral("%1").arg(total, 9);
    };
    lines << line(away, qa, g.awayScore) << line(home, qh, g.homeScore) << QString();
    auto stat = [&](const QString &label, const QString &a, const QString &h) {
        lines << QStringLiteral("%1%2%3").arg(label, -24).arg(a, 12).arg(h, 12);
    };
    const SideStats &a = g.awayStats, &h = g.homeStats;
    // Eleven characters in a column of twelve leave at least one blank between the two names.
    stat(QStringLiteral("TEAM STATISTICS"), w.sideName(g, false).left(11), w.sideName(g, true).left(11));
    stat(QStringLiteral("First Downs"), QString::number(a.firstDowns), QString::number(h.firstDowns));
    stat(QStringLiteral("Rushes-Yards"), QStringLiteral("%1-%2").arg(a.rushAtt).arg(a.rushYds),
         QStringLiteral("%1-%2").arg(h.rushAtt).arg(h.rushYds));
    stat(QStringLiteral("Passing Yards"), QString::number(a.passYds), QString::number(h.passYds));
    stat(QStringLiteral("Comp-Att-Int"), QStringLiteral("%1-%2-%3").arg(a.passComp).arg(a.passAtt).arg(a.passInt),
         QStringLiteral("%1-%2-%3").arg(h.passComp).arg(h.passAtt).arg(h.passInt));
    stat(QStringLiteral("Total Offense"), QString::number(a.yards()), QString::number(h.yards()));
    stat(QStringLiteral("Punts-Yards"), QStringLiteral("%1-%2").arg(a.punts).arg(a.puntYds),
         QStringLiteral("%1-%2").arg(h.punts).arg(h.puntYds));
    stat(QStringLiteral("Fumbles Lost"), QString::number(a.fumLost), QString::number(h.fumLost));
    stat(QStringLiteral("Penalties-Yards"), QStringLiteral("%1-%2").arg(a.penalties).arg(a.penaltyYds),
         QStringLiteral("%1-%2").arg(h.penalties).arg(h.penaltyYds));
    // Minutes and two-digit seconds: 1805 becomes 30:05.
    auto clock = [](int s) { return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0')); };
    // The home side gets the rest of the 60 minutes, so the two times add up; its own drawn
    // possessionSeconds is not used here.
    stat(QStringLiteral("Time of Possession"), clock(a.possessionSeconds), clock(3600 - a.possessionSeconds));
    lines << QString() << QStringLiteral("Sample datafile: made-up box score.");
    return rtfFixedWidth(lines);
}

// The random source is taken by value, so the caller's copy does not advance, however many draws
// the season needs. The teams and their strengths for the season must already be in the world.
void generateSeason(World &w, Rng rng)
{
    CurrentSeason(w, rng).build();
}

} // namespace vtx::tools::sample
