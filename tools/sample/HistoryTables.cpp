// Tables of earlier seasons: game-by-game results and player statistics (historic datafile), and the
// standings, champions, polls, ratings, bowls and head coaches that the weekly windows read. Everything
// here is counted from the same games, so records, standings and series agree.
#include "tools/sample/Sample.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace vtx::tools::sample {

namespace {

QString pct(int w, int l, int t)
{
    return w + l + t ? num((w + t / 2.0) / (w + l + t), 4) : num(0.0, 4);
}

// Punting is ranked on the net average from 1975, passing defence on pass-efficiency defence from 1990; the
// category champions' footnotes name the record holder of the measure before.
constexpr int kNetPuntingFrom = 1975;
constexpr int kPassEfficiencyDefenseFrom = 1990;

struct ChampRow {
    QString category;
    int year = 0, team = -1;
    double value = 0; // as the list shows it
    bool note = false, record = false;
};

// The record season of each category (a tie gives a second) within its present measure; the holder of the
// record under the earlier measure is the one its footnote names, and its row carries the note.
void markCategoryRecords(const World &w, std::vector<ChampRow> &rows)
{
    struct Earlier {
        const char *category, *team;
        int year, from;
    };
    const Earlier earlier[] = {{"Punting", "Utah", 1971, kNetPuntingFrom},
                               {"Passing Defense", "Penn State", 1938, kPassEfficiencyDefenseFrom}};
    const auto better = [](const QString &category, double a, double b) {
        return category.endsWith(QLatin1String("Defense")) ? a < b - 0.005 : a > b + 0.005;
    };
    const auto eraFrom = [&](const QString &category) {
        for (const Earlier &e : earlier)
            if (category == QLatin1String(e.category))
                return e.from;
        return 0;
    };
    for (const Earlier &e : earlier) {
        ChampRow *holder = nullptr, *best = nullptr;
        for (ChampRow &r : rows) {
            if (r.category != QLatin1String(e.category) || r.team < 0 || r.year >= e.from)
                continue;
            if (r.year == e.year)
                holder = &r;
            else if (!best || better(r.category, r.value, best->value))
                best = &r;
        }
        int team = -1;
        for (int t = 0; t < int(w.teams.size()); ++t)
            if (w.team(t).name == QLatin1String(e.team))
                team = t;
        if (!holder || team < 0)
            continue;
        holder->team = team;
        holder->note = true;
        const double margin = QLatin1String(e.category).endsWith(QLatin1String("Defense")) ? -0.4 : 0.4;
        if (best && !better(holder->category, holder->value, best->value))
            holder->value = std::round((best->value + margin) * 100) / 100;
    }
    std::map<QString, std::vector<ChampRow *>> marked;
    for (ChampRow &r : rows) {
        if (r.team < 0 || r.year < eraFrom(r.category))
            continue;
        std::vector<ChampRow *> &m = marked[r.category];
        if (m.empty() || better(r.category, r.value, m.front()->value))
            m = {&r};
        else if (m.size() < 2 && !better(r.category, m.front()->value, r.value))
            m.push_back(&r);
    }
    for (auto &[category, m] : marked)
        for (ChampRow *r : m)
            r->record = true;
}

// Each team's games of a season in the order they were played.
std::vector<std::vector<int>> gamesByTeam(const World &w, int year)
{
    std::vector<std::vector<int>> by(w.teams.size());
    const auto it = w.seasonGames.find(year);
    if (it == w.seasonGames.end())
        return by;
    for (size_t i = it->second.first; i < it->second.second; ++i) {
        const Game &g = w.games[i];
        for (int t : {g.home, g.away})
            if (t >= 0)
                by[size_t(t)].push_back(int(i));
    }
    for (auto &v : by)
        std::stable_sort(v.begin(), v.end(), [&](int a, int b) {
            const Game &x = w.games[size_t(a)], &y = w.games[size_t(b)];
            return x.week != y.week ? x.week < y.week : a < b;
        });
    return by;
}

struct SeasonPlayer {
    int team = -1;
    QString first, last, pos, cls;
    double s[7] = {0, 0, 0, 0, 0, 0, 0};
    int games = 0;
};

const char *const kClasses[] = {"FR", "SO", "JR", "SR"};

} // namespace

void writeHistoryTables(World &w, Rng rng, std::vector<CsvTable> &out)
{
    const int n = int(w.teams.size());

    // ---- Historic Results ---------------------------------------------------------------------------
    CsvTable results(QStringLiteral("historic"), QStringLiteral("Historic Results"),
                     {QStringLiteral("Result ID"),
                      QStringLiteral("Game Number"),
                      QStringLiteral("year"),
                      QStringLiteral("Game"),
                      QStringLiteral("Date"),
                      QStringLiteral("Team"),
                      QStringLiteral("Team ID"),
                      QStringLiteral("Opponent"),
                      QStringLiteral("Opponent ID"),
                      QStringLiteral("Where"),
                      QStringLiteral("site"),
                      QStringLiteral("Team Score"),
                      QStringLiteral("Opponent Score"),
                      QStringLiteral("ot"),
                      QStringLiteral("Homecoming"),
                      QStringLiteral("Conference Game"),
                      QStringLiteral("Team Conference ID"),
                      QStringLiteral("Opponent Conference ID"),
                      QStringLiteral("Postseason"),
                      QStringLiteral("Postseason Name"),
                      QStringLiteral("Postseason Name ID"),
                      QStringLiteral("Bowl ID"),
                      QStringLiteral("line"),
                      QStringLiteral("OverUnder"),
                      QStringLiteral("Box Score")});
    CsvTable bowlGames(QStringLiteral("weekly"), QStringLiteral("Bowl Games"),
                       {QStringLiteral("Bowl ID"), QStringLiteral("year"), QStringLiteral("Date"),
                        QStringLiteral("Historic Name"), QStringLiteral("winner"), QStringLiteral("Winner Score"),
                        QStringLiteral("WinnerID"), QStringLiteral("loser"), QStringLiteral("Loser Score"),
                        QStringLiteral("LoserID"), QStringLiteral("Attendance"), QStringLiteral("Record Attendance"),
                        QStringLiteral("TV Share"), QStringLiteral("Notes"), QStringLiteral("MVP(s) 1"),
                        QStringLiteral("MVP(s) 2"), QStringLiteral("MVP(s) Team 1"), QStringLiteral("MVP(s) Team 2")});
    std::vector<QStringList> bowlRows;
    std::map<int, std::pair<int, size_t>> bowlAttendanceRecord; // bowl: (crowd, row)
    int resultId = 1;
    for (int year = kFirstYear; year <= kLastHistoric; ++year) {
        const auto &ts = w.seasons.at(year);
        const std::vector<std::vector<int>> by = gamesByTeam(w, year);
        // A tie-in season's draws for the bowls are made for its line-up without the tie-ins first; a game the
        // tie-ins changed draws on a stream of its own.
        const auto without = w.bowlsWithoutTieIns.find(year);
        const bool tieIns = without != w.bowlsWithoutTieIns.end();
        Rng changed = rng.fork(0xB0E1000ull + std::uint64_t(year));
        const auto drawnFor = [&](const Game &g) {
            if (!tieIns)
                return false;
            for (const Game &d : without->second)
                if (d.bowlId == g.bowlId && d.home == g.home && d.away == g.away)
                    return true;
            return false;
        };
        const auto key = [](const Game &g) { return std::make_tuple(g.bowlId, g.home, g.away); };
        // Box scores of the bowl games of recent seasons, under the winner; one season's are web pages.
        std::map<int, QString> boxes;
        if (year >= 1998) {
            std::map<std::tuple<int, int, int>, QString> drawnBoxes;
            if (tieIns && year != 2003)
                for (const Game &g : without->second)
                    if (g.played())
                        drawnBoxes[key(g)] = boxScoreRtf(w, g, rng);
            w.forSeason(year, [&](const Game &g) {
                if (g.bowlId && g.played())
                    boxes[g.number] =
                        year == 2003
                            ? QStringLiteral("http://www.varsitex.example/boxscores/%1/%2.html").arg(year).arg(g.number)
                        : drawnFor(g) ? drawnBoxes[key(g)]
                        : tieIns      ? boxScoreRtf(w, g, changed)
                                      : boxScoreRtf(w, g, rng);
            });
        }
        for (int t = 0; t < n; ++t) {
            const Team &team = w.team(t);
            if (ts[size_t(t)].noTeam) {
                results.add({num(resultId++), QString(), num(year),    num(1),
                             QString(),       team.name, num(team.id), QStringLiteral("[No Team]"),
                             QString(),       QString(), QString(),    QString(),
                             QString(),       QString(), QString(),    QString(),
                             QString(),       QString(), yesNo(false), QString(),
                             QString(),       QString(), QString(),    QString(),
                             QString()});
                continue;
            }
            int k = 0;
            for (int gi : by[size_t(t)]) {
                const Game &g = w.games[size_t(gi)];
                const bool home = g.home == t;
                const int o = home ? g.away : g.home;
                const int us = home ? g.homeScore : g.awayScore, them = home ? g.awayScore : g.homeScore;
                const bool named = g.postseason || !g.postseasonName.isEmpty();
                QString where;
                if (year >= 1980 || named)
                    where = g.neutral ? QStringLiteral("Z") : home ? QStringLiteral("H") : QStringLiteral("W");
                const bool winner = us > them || (us == them && home);
                const auto box = boxes.find(g.number);
                results.add({num(resultId++),
                             num(g.number),
                             num(year),
                             num(++k),
                             isoDate(g.date),
                             team.name,
                             num(team.id),
                             w.sideName(g, !home),
                             o >= 0 ? num(w.team(o).id) : QString(),
                             where,
                             g.neutral ? g.site : QString(),
                             num(us),
                             num(them),
                             num(g.ot),
                             yesNo(false),
                             yesNo(g.conference),
                             num(ts[size_t(t)].conference),
                             o >= 0 ? num(ts[size_t(o)].conference) : QString(),
                             yesNo(g.postseason),
                             orNull(g.postseasonName),
                             g.postseasonNameId ? num(g.postseasonNameId) : QString(),
                             g.bowlId ? num(g.bowlId) : QString(),
                             g.hasLine ? num(home ? g.homeLine : -g.homeLine, 1) : QString(),
                             g.hasLine && g.overUnder > 0 ? num(g.overUnder, 1) : QString(),
                             box != boxes.end() && winner ? box->second : QString()});
            }
        }
        // A bowl game's crowd, players of the game and TV share.
        struct BowlDraws {
            int attendance = 40000;
            Person mvp1, mvp2;
            QString share;
            bool second = false;
        };
        const auto drawBowl = [&](const Game &g, Rng &from) {
            BowlDraws d;
            for (const Bowl &b : w.bowls)
                if (b.id == g.bowlId)
                    d.attendance = int(b.capacity * (0.75 + from.uniform() * 0.25)); // never above its seats
            d.mvp1 = makePerson(from);
            d.mvp2 = makePerson(from);
            if (year >= 1970)
                d.share = num(3.0 + from.uniform() * 9.0, 1);
            d.second = year >= 1950 && from.chance(0.4);
            return d;
        };
        std::map<std::tuple<int, int, int>, BowlDraws> drawnBowls;
        if (tieIns)
            for (const Game &g : without->second)
                if (g.played())
                    drawnBowls[key(g)] = drawBowl(g, rng);
        w.forSeason(year, [&](const Game &g) {
            if (!g.bowlId || !g.played())
                return;
            const bool homeWon = g.homeScore >= g.awayScore;
            const int win = homeWon ? g.home : g.away, lose = homeWon ? g.away : g.home;
            const BowlDraws d = drawnFor(g) ? drawnBowls[key(g)] : drawBowl(g, tieIns ? changed : rng);
            const int attendance = d.attendance;
            if (year >= 1940 && attendance > bowlAttendanceRecord[g.bowlId].first)
                bowlAttendanceRecord[g.bowlId] = {attendance, bowlRows.size()};
            const Person &mvp1 = d.mvp1, &mvp2 = d.mvp2;
            const bool tie = g.homeScore == g.awayScore;
            bowlRows.push_back({num(g.bowlId), num(year), isoDate(g.date), g.postseasonName, w.sideName(g, homeWon),
                                num(std::max(g.homeScore, g.awayScore)), win >= 0 ? num(w.team(win).id) : QString(),
                                w.sideName(g, !homeWon), num(std::min(g.homeScore, g.awayScore)),
                                lose >= 0 ? num(w.team(lose).id) : QString(),
                                year >= 1940 ? num(attendance) : QString(), yesNo(false), d.share,
                                tie    ? QStringLiteral("Tie game")
                                : g.ot ? QStringLiteral("Overtime")
                                       : QStringLiteral("Z"),
                                year >= 1950 ? mvp1.first + QLatin1Char(' ') + mvp1.last : QString(),
                                d.second ? mvp2.first + QLatin1Char(' ') + mvp2.last : QString(),
                                year >= 1950 ? w.sideName(g, homeWon) : QString(),
                                year >= 1950 ? w.sideName(g, !homeWon) : QString()});
        });
    }
    // A bowl's record crowd is one game, its greatest.
    for (const auto &[bowlId, record] : bowlAttendanceRecord)
        bowlRows[record.second][11] = yesNo(true);
    for (const QStringList &row : bowlRows)
        bowlGames.add(row);
    out.push_back(std::move(results));
    out.push_back(std::move(bowlGames));

    CsvTable teamHistory(QStringLiteral("historic"), QStringLiteral("Team History"),
                         {QStringLiteral("Team"), QStringLiteral("Team ID"), QStringLiteral("Historic Results")});
    for (const Team &t : w.teams)
        teamHistory.add({t.name, num(t.id), yesNo(t.tradition >= 0.25)});
    out.push_back(std::move(teamHistory));

    // ---- Standings, champions, coaches and all-time records (weekly) --------------------------------
    CsvTable standings(QStringLiteral("weekly"), QStringLiteral("Historic Standings"),
                       {QStringLiteral("year"), QStringLiteral("ID"), QStringLiteral("Team"),
                        QStringLiteral("Conference ID"), QStringLiteral("Conference Division"),
                        QStringLiteral("Eligible"), QStringLiteral("Conference Championship Game Winner"),
                        QStringLiteral("Conference Championship Game Runner-Up"), QStringLiteral("cw"),
                        QStringLiteral("cl"), QStringLiteral("CT"), QStringLiteral("C%"), QStringLiteral("OW"),
                        QStringLiteral("OL"), QStringLiteral("ot"), QStringLiteral("O%"), QStringLiteral("PF"),
                        QStringLiteral("PA")});
    CsvTable champions(QStringLiteral("weekly"), QStringLiteral("Historic Conference Champions"),
                       {QStringLiteral("year"), QStringLiteral("Conference ID"), QStringLiteral("ID"),
                        QStringLiteral("Team"), QStringLiteral("cw"), QStringLiteral("cl"), QStringLiteral("CT"),
                        QStringLiteral("C%"), QStringLiteral("Shared"), QStringLiteral("Championship Game Winner"),
                        QStringLiteral("Division")});
    CsvTable coaches(QStringLiteral("weekly"), QStringLiteral("Historic Coaches"),
                     {QStringLiteral("ID"), QStringLiteral("year"), QStringLiteral("First"),
                      QStringLiteral("Middle/Nickname"), QStringLiteral("Last"), QStringLiteral("w"),
                      QStringLiteral("l"), QStringLiteral("t"), QStringLiteral("Percentage"), QStringLiteral("Notes")});
    CsvTable allTime(QStringLiteral("weekly"), QStringLiteral("All-Time Records"),
                     {QStringLiteral("ID"), QStringLiteral("Years"), QStringLiteral("Games"),
                      QStringLiteral("All-Time Wins"), QStringLiteral("All-Time Losses"),
                      QStringLiteral("All-Time Ties"), QStringLiteral("pctg")});
    std::vector<int> years(size_t(n), 0), aw(size_t(n), 0), al(size_t(n), 0), at(size_t(n), 0);
    for (int year = kFirstYear; year <= kLastHistoric; ++year) {
        const auto &ts = w.seasons.at(year);
        std::map<int, std::vector<int>> byConf;
        std::set<int> bowlTeams;
        w.forSeason(year, [&](const Game &g) {
            if (g.bowlId)
                bowlTeams.insert({g.home, g.away});
        });
        for (int t = 0; t < n; ++t) {
            const Team &team = w.team(t);
            const TeamSeason &s = ts[size_t(t)];
            if (s.noTeam) {
                coaches.add({num(team.id), num(year), QStringLiteral("[No Team]"), QString(), QString(), num(0), num(0),
                             num(0), QString(), QString()});
                continue;
            }
            if (!s.active)
                continue;
            // A team that played a bowl was eligible for it.
            const bool eligible = !(year >= 1950 && rng.chance(0.006)) || bowlTeams.count(t);
            standings.add({num(year), num(team.id), team.name, num(s.conference), orNull(s.division), yesNo(eligible),
                           yesNo(s.titleGameWinner), yesNo(s.titleGameRunnerUp), num(s.cw), num(s.cl), num(s.ct),
                           pct(s.cw, s.cl, s.ct), num(s.w), num(s.l), num(s.t), pct(s.w, s.l, s.t), num(s.pf),
                           num(s.pa)});
            if (s.conference != 120)
                byConf[s.conference].push_back(t);
            if (s.w + s.l + s.t > 0) {
                ++years[size_t(t)];
                aw[size_t(t)] += s.w;
                al[size_t(t)] += s.l;
                at[size_t(t)] += s.t;
            }
            // The head coach's record; a season with two coaches is split by the order of the games.
            for (const CoachSeason &c : seasonCoaches(w, t, year))
                coaches.add({num(team.id), num(year), c.first, orNull(c.middle), c.last, num(c.w), num(c.l), num(c.t),
                             pct(c.w, c.l, c.t), orNull(c.notes)});
        }
        // Champions: the title game's winner, else the best conference record (shared when tied). The Big
        // East of 1991 and 1992, whose teams played unequal conference schedules, crowned its best-ranked team.
        for (const auto &[c, members] : byConf) {
            std::vector<int> best;
            const bool titleGame = hasTitleGame(c, year);
            const bool byRanking = c == 40 && (year == 1991 || year == 1992);
            if (byRanking) {
                // The season as the final polls' voters see it.
                std::vector<double> prior(static_cast<size_t>(n));
                for (int t = 0; t < n; ++t)
                    prior[size_t(t)] = ts[size_t(t)].strength;
                const std::vector<double> seen = pollScores(w, year, 1000, prior, 1.2);
                best = {*std::max_element(members.begin(), members.end(),
                                          [&](int a, int b) { return seen[size_t(a)] < seen[size_t(b)]; })};
            }
            for (int t : byRanking ? std::vector<int>() : members) {
                const TeamSeason &s = ts[size_t(t)];
                if (titleGame) {
                    if (s.titleGameWinner)
                        best = {t};
                    continue;
                }
                const double p = s.cw + s.cl + s.ct ? (s.cw + s.ct / 2.0) / (s.cw + s.cl + s.ct) : -1;
                if (p < 0)
                    continue;
                if (best.empty()) {
                    best = {t};
                    continue;
                }
                const TeamSeason &b = ts[size_t(best.front())];
                const double bp = (b.cw + b.ct / 2.0) / std::max(1, b.cw + b.cl + b.ct);
                if (p > bp + 1e-9)
                    best = {t};
                else if (std::abs(p - bp) < 1e-9)
                    best.push_back(t);
            }
            for (int t : best) {
                const TeamSeason &s = ts[size_t(t)];
                champions.add({num(year), num(c), num(w.team(t).id), w.team(t).name, num(s.cw), num(s.cl), num(s.ct),
                               pct(s.cw, s.cl, s.ct), yesNo(best.size() > 1), yesNo(titleGame), orNull(s.division)});
            }
        }
    }
    for (int t = 0; t < n; ++t)
        allTime.add({num(w.team(t).id), num(years[size_t(t)]), num(aw[size_t(t)] + al[size_t(t)] + at[size_t(t)]),
                     num(aw[size_t(t)]), num(al[size_t(t)]), num(at[size_t(t)]),
                     pct(aw[size_t(t)], al[size_t(t)], at[size_t(t)])});
    out.push_back(std::move(standings));
    out.push_back(std::move(champions));
    out.push_back(std::move(coaches));
    out.push_back(std::move(allTime));

    // ---- Polls, ratings, BCS and national champions ------------------------------------------------
    CsvTable polls(QStringLiteral("weekly"), QStringLiteral("Historic Polls"),
                   {QStringLiteral("year"), QStringLiteral("Poll"), QStringLiteral("Week"), QStringLiteral("Final"),
                    QStringLiteral("Ranking"), QStringLiteral("Team"), QStringLiteral("ID"),
                    QStringLiteral("First Place Votes"), QStringLiteral("Points")});
    CsvTable pollWeeks(QStringLiteral("weekly"), QStringLiteral("Historic Poll Weeks"),
                       {QStringLiteral("year"), QStringLiteral("Poll"), QStringLiteral("Week"), QStringLiteral("Date"),
                        QStringLiteral("Preseason"), QStringLiteral("Final")});
    CsvTable ratings(QStringLiteral("weekly"), QStringLiteral("Historic Ratings"),
                     {QStringLiteral("year"), QStringLiteral("System"), QStringLiteral("Rank"), QStringLiteral("Team"),
                      QStringLiteral("ID"), QStringLiteral("OW"), QStringLiteral("OL"), QStringLiteral("OT"),
                      QStringLiteral("OPctg"), QStringLiteral("Rating")});
    CsvTable nationals(QStringLiteral("weekly"), QStringLiteral("National Champions"),
                       {QStringLiteral("year"), QStringLiteral("School 1"), QStringLiteral("Method 1"),
                        QStringLiteral("W1"), QStringLiteral("L1"), QStringLiteral("T1"), QStringLiteral("Percentage1"),
                        QStringLiteral("ID1"), QStringLiteral("School 2"), QStringLiteral("Method 2"),
                        QStringLiteral("W2"), QStringLiteral("L2"), QStringLiteral("T2"), QStringLiteral("Percentage2"),
                        QStringLiteral("ID2")});
    QStringList bcsHeader = {QStringLiteral("year"),
                             QStringLiteral("Rank"),
                             QStringLiteral("Team"),
                             QStringLiteral("ID"),
                             QStringLiteral("AP"),
                             QStringLiteral("AP Points"),
                             QStringLiteral("AP %"),
                             QStringLiteral("USA Today / ESPN"),
                             QStringLiteral("USA Today / ESPN Points"),
                             QStringLiteral("USA Today / ESPN %"),
                             QStringLiteral("Harris"),
                             QStringLiteral("Harris Points"),
                             QStringLiteral("Harris %"),
                             QStringLiteral("Poll Average"),
                             QStringLiteral("Fenwick & Ramsdell"),
                             QStringLiteral("New York Times"),
                             QStringLiteral("Glen Morrow"),
                             QStringLiteral("Norman Quillby"),
                             QStringLiteral("Ketter Index"),
                             QStringLiteral("Lowell Treadway"),
                             QStringLiteral("Hollins"),
                             QStringLiteral("Simon Ashgrove"),
                             QStringLiteral("Dale Prentiss"),
                             QStringLiteral("Curtis Elwood"),
                             QStringLiteral("Computer Average"),
                             QStringLiteral("Schedule Strength"),
                             QStringLiteral("Schedule Q-Rank"),
                             QStringLiteral("losses"),
                             QStringLiteral("Subtotal"),
                             QStringLiteral("Quality Win Points"),
                             QStringLiteral("ABSQW"),
                             QStringLiteral("total")};
    CsvTable bcs(QStringLiteral("weekly"), QStringLiteral("Historic BCS Rankings"), bcsHeader);

    auto pollSize = [](const QString &poll, int year) {
        if (poll == QLatin1String("AP"))
            return year < 1962 ? 20 : year < 1968 ? 10 : year < 1989 ? 20 : 25;
        if (poll == QLatin1String("UPI"))
            return year < 1962 ? 35 : year < 1968 ? 10 : year < 1990 ? 20 : 25;
        return 25;
    };
    for (int year = kFirstYear; year <= kLastHistoric; ++year) {
        const auto &ts = w.seasons.at(year);
        std::vector<double> prior(static_cast<size_t>(n));
        for (int t = 0; t < n; ++t)
            prior[size_t(t)] = ts[size_t(t)].strength;
        // The final polls follow the last bowl, and rank the winner of the title game first. The Harris poll's
        // final ranking is taken before the bowls, on the Sunday after the last game of the regular season and
        // the conference title games.
        QDate finalDate(year + 1, 1, 3), lastBeforeBowls, firstBowl;
        int titleWinner = -1;
        w.forSeason(year, [&](const Game &g) {
            if (!g.bowlId && g.date.isValid() && (!lastBeforeBowls.isValid() || g.date > lastBeforeBowls))
                lastBeforeBowls = g.date;
            if (!g.bowlId || !g.played())
                return;
            if (g.date.isValid() && (!firstBowl.isValid() || g.date < firstBowl))
                firstBowl = g.date;
            if (g.date.isValid() && g.date >= finalDate)
                finalDate = g.date.addDays(1);
            if (g.bowlId == 32)
                titleWinner = g.homeScore > g.awayScore ? g.home : g.away;
        });
        QDate beforeBowls = lastBeforeBowls.isValid() ? lastBeforeBowls.addDays(1) : QDate(year, 12, 5);
        while (beforeBowls.dayOfWeek() != Qt::Sunday && (!firstBowl.isValid() || beforeBowls.addDays(1) < firstBowl))
            beforeBowls = beforeBowls.addDays(1);
        std::map<QString, std::vector<PollEntry>> finals;
        bool ownPoll = false; // the season has the program's own final poll
        struct Def {
            const char *code;
            int from, to, voters, weeklyFrom;
        };
        const Def defs[] = {{"AP", 1936, 9999, 60, 1989},
                            {"UPI", 1950, 1995, 35, 9999},
                            {"USA Today", 1982, 9999, 60, 9999},
                            {"TOLVAR", 1994, 9999, 0, 9999},
                            {"Harris", 2005, 9999, 114, 2005}};
        for (const Def &d : defs) {
            const QString code = QString::fromLatin1(d.code);
            if (year < d.from || year > d.to)
                continue;
            const bool harris = code == QLatin1String("Harris");
            const int size = pollSize(code, year);
            int lastWeek = 0;
            w.forSeason(year, [&](const Game &g) {
                if (g.week < 90)
                    lastWeek = std::max(lastWeek, g.week);
            });
            const bool weekly = year >= d.weeklyFrom;
            const int finalWeek = weekly ? lastWeek + 1 : 0;
            // Each poll's voters see the season with a lean of their own, so that two polls of one season
            // part ways below the top: drawn apart, the other figures stay as they were.
            Rng leanRng = rng.fork(std::uint64_t(year) * 8 + std::uint64_t(&d - defs));
            std::vector<double> lean(size_t(n), 0.0);
            for (double &l : lean)
                l = leanRng.normal(0, 2.5);
            const auto leaning = [&](std::vector<double> sc) {
                for (size_t t = 0; t < sc.size(); ++t)
                    sc[t] += lean[t];
                return sc;
            };
            if (weekly) {
                for (int wk = 0; wk <= lastWeek; ++wk) {
                    const auto sc = leaning(pollScores(w, year, wk, prior, 1.2));
                    const auto poll = runPoll(sc, d.voters, size, 3.0, rng);
                    for (const PollEntry &e : poll)
                        polls.add({num(year), code, num(wk), yesNo(false), num(e.place), w.team(e.team).name,
                                   num(w.team(e.team).id), d.voters ? num(e.firstVotes) : QString(), num(e.points)});
                    QDate day = wk == 0 ? QDate(year, 8, 20) : QDate(year, 9, 1);
                    while (day.dayOfWeek() != Qt::Sunday)
                        day = day.addDays(1);
                    pollWeeks.add({num(year), code, num(wk), isoDate(wk == 0 ? day : day.addDays(7 * (wk - 1))),
                                   yesNo(wk == 0), yesNo(false)});
                }
            }
            // The program's own final poll is its rating's ranking, listed below with the ratings.
            const bool own = code == QLatin1String("TOLVAR");
            pollWeeks.add({num(year), code, num(finalWeek), isoDate(harris ? beforeBowls : finalDate), yesNo(false),
                           yesNo(true)});
            if (own) {
                ownPoll = true;
                continue;
            }
            auto sc = leaning(pollScores(w, year, 1000, prior, 1.2));
            if (titleWinner >= 0)
                sc[size_t(titleWinner)] += 1000.0;
            std::vector<PollEntry> poll = runPoll(sc, d.voters, size, 3.0, rng);
            // The Harris poll's final ranking, taken before the bowls, is the one the BCS standings count. (The
            // poll above is drawn all the same, so that the draws after it stay as they were.)
            if (harris)
                bcsStandings(w, year, &poll);
            finals[code] = poll;
            for (const PollEntry &e : poll)
                polls.add({num(year), code, num(finalWeek), yesNo(true), num(e.place), w.team(e.team).name,
                           num(w.team(e.team).id), d.voters ? num(e.firstVotes) : QString(), num(e.points)});
        }
        // Ratings systems from 1991. The program's own, Tolvar, rates the winner of the title game first, as its
        // final poll does.
        if (year >= 1991) {
            const char *const systems[] = {"Tolvar", "Halvane", "Perrick", "Corbel"};
            const int decimals[] = {2, 1, 3, 0};
            for (int k = 0; k < 4; ++k) {
                std::vector<std::pair<double, int>> order;
                for (int t = 0; t < n; ++t)
                    if (ts[size_t(t)].active)
                        order.push_back({ts[size_t(t)].rating + rng.normal(0, 2.5), t});
                std::sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
                if (k == 0 && titleWinner >= 0) {
                    const auto it = std::find_if(order.begin(), order.end(),
                                                 [&](const auto &e) { return e.second == titleWinner; });
                    if (it != order.end() && it != order.begin()) {
                        const double top = order.front().first + 0.5;
                        order.erase(it);
                        order.insert(order.begin(), {top, titleWinner});
                    }
                }
                if (k == 0 && ownPoll) {
                    const int size = pollSize(QStringLiteral("TOLVAR"), year);
                    for (int r = 0; r < size && r < int(order.size()); ++r)
                        polls.add({num(year), QStringLiteral("TOLVAR"), num(0), yesNo(true), num(r + 1),
                                   w.team(order[size_t(r)].second).name, num(w.team(order[size_t(r)].second).id),
                                   QString(), num(size - r)});
                }
                for (size_t r = 0; r < order.size(); ++r) {
                    const TeamSeason &s = ts[size_t(order[r].second)];
                    const double value = k == 3   ? order[r].first * 10
                                         : k == 2 ? order[r].first / 100.0
                                                  : order[r].first;
                    ratings.add({num(year), QString::fromLatin1(systems[k]), num(int(r) + 1),
                                 w.team(order[r].second).name, num(w.team(order[r].second).id), num(s.w), num(s.l),
                                 num(s.t), pct(s.w, s.l, s.t), num(value, decimals[k])});
                }
            }
        }
        // BCS final standings 1998-2006, each figure by its season's formula. Their draws come from a stream
        // of their own; the share of this one the standings were first drawn from is passed over, so that the
        // later seasons' polls and every figure after them stay as they were.
        const std::vector<BcsRow> bcsRows = bcsStandings(w, year);
        if (year >= 1998) {
            const int computers = year == 1998 ? 3 : year <= 2001 ? 8 : year <= 2003 ? 7 : 6;
            const int perRow = 6 + computers + (year < 2004 ? 2 : 0) + (year >= 2001 && year <= 2003 ? 1 : 0);
            for (size_t k = 0; k < bcsRows.size() * size_t(perRow); ++k)
                rng.next();
        }
        for (const BcsRow &e : bcsRows) {
            const bool pointsEra = year >= 2004, harrisEra = year >= 2005, qualityWins = year >= 2001 && !pointsEra;
            const auto rank = [](int place) { return place ? num(place) : QString(); };
            QStringList row = {num(year), num(e.rank), w.team(e.team).name, num(w.team(e.team).id)};
            // AP, USA Today / ESPN, Harris
            row << rank(e.ap) << (pointsEra && !harrisEra ? num(e.apPoints) : QString())
                << (pointsEra && !harrisEra ? num(e.apPct, 4) : QString());
            row << rank(e.usa) << (pointsEra ? num(e.usaPoints) : QString())
                << (pointsEra ? num(e.usaPct, 4) : QString());
            row << (harrisEra ? rank(e.harris) : QString()) << (harrisEra ? num(e.harrisPoints) : QString())
                << (harrisEra ? num(e.harrisPct, 4) : QString());
            row << (pointsEra ? QString() : num(e.pollAverage, 1));
            for (int c : e.computers)
                row << (c ? num(c) : QString());
            row << num(e.computerAverage, pointsEra ? 3 : 2);
            row << (pointsEra ? QString() : num(e.schedule)) << (pointsEra ? QString() : num(e.scheduleQRank, 2))
                << (pointsEra ? QString() : num(e.losses));
            row << (qualityWins ? num(e.subtotal, 2) : QString()) << (qualityWins ? num(e.qualityWins, 1) : QString())
                << (qualityWins ? num(std::abs(e.qualityWins), 1) : QString()) << num(e.total, pointsEra ? 4 : 2);
            bcs.add(row);
        }
        // National champion: the top of each final poll that selects one, in its years, or the selector of
        // the era before there were polls.
        // A champion has a winning record: a poll's first such team, or none that season.
        const auto winning = [&](int t) { return ts[size_t(t)].w > ts[size_t(t)].l; };
        std::vector<std::pair<QString, int>> picks;
        for (const auto &[poll, letter] : {std::pair{"AP", "A"}, std::pair{"UPI", "U"}, std::pair{"USA Today", "T"}})
            if (finals.count(QString::fromLatin1(poll)))
                for (const PollEntry &e : finals[QString::fromLatin1(poll)])
                    if (winning(e.team)) {
                        picks.push_back({QString::fromLatin1(letter), e.team});
                        break;
                    }
        if (picks.empty()) {
            const auto top = runPoll(pollScores(w, year, 1000, prior, 1.2), 0, n, 0, rng);
            const char *selector = year < 1883 ? "N" : year < 1924 ? "H" : year < 1931 ? "R" : "K";
            for (const PollEntry &e : top)
                if (winning(e.team)) {
                    picks.push_back({QString::fromLatin1(selector), e.team});
                    break;
                }
        }
        if (!picks.empty()) {
            std::map<int, QString> methods;
            for (const auto &[m, t] : picks)
                methods[t] += m;
            std::vector<std::pair<int, QString>> list(methods.begin(), methods.end());
            std::sort(list.begin(), list.end(),
                      [](const auto &a, const auto &b) { return a.second.size() > b.second.size(); });
            auto cells = [&](int t, const QString &m) {
                const TeamSeason &s = ts[size_t(t)];
                return QStringList{w.team(t).name,   m, num(s.w), num(s.l), num(s.t), pct(s.w, s.l, s.t),
                                   num(w.team(t).id)};
            };
            QStringList row = {num(year)};
            row << cells(list[0].first, list[0].second);
            w.nationalChampions[year].push_back(list[0].first);
            if (list.size() > 1)
                w.nationalChampions[year].push_back(list[1].first);
            if (list.size() > 1)
                row << cells(list[1].first, list[1].second);
            else
                row << QStringLiteral("ZZ") << QString() << QString() << QString() << QString() << QString()
                    << QString();
            nationals.add(row);
        }
    }
    out.push_back(std::move(polls));
    out.push_back(std::move(pollWeeks));
    out.push_back(std::move(ratings));
    out.push_back(std::move(bcs));
    out.push_back(std::move(nationals));

    // ---- Player and team statistics of earlier seasons (historic datafile) --------------------------
    CsvTable passing(QStringLiteral("historic"), QStringLiteral("Historic Team Stats Passing"),
                     {QStringLiteral("year"), QStringLiteral("teamid"), QStringLiteral("First Name"),
                      QStringLiteral("Last Name"), QStringLiteral("att"), QStringLiteral("CMP"), QStringLiteral("PCT"),
                      QStringLiteral("YDS"), QStringLiteral("TDS"), QStringLiteral("Int"), QStringLiteral("Rank")});
    CsvTable rushing(QStringLiteral("historic"), QStringLiteral("Historic Team Stats Rushing"),
                     {QStringLiteral("year"), QStringLiteral("teamid"), QStringLiteral("First Name"),
                      QStringLiteral("Last Name"), QStringLiteral("att"), QStringLiteral("YDS"), QStringLiteral("Avg"),
                      QStringLiteral("TDS")});
    CsvTable receiving(QStringLiteral("historic"), QStringLiteral("Historic Team Stats Receiving"),
                       {QStringLiteral("year"), QStringLiteral("teamid"), QStringLiteral("First Name"),
                        QStringLiteral("Last Name"), QStringLiteral("REC"), QStringLiteral("YDS"),
                        QStringLiteral("Avg"), QStringLiteral("TDS")});
    CsvTable touchdowns(QStringLiteral("historic"), QStringLiteral("Historic Team Stats Touchdowns"),
                        {QStringLiteral("year"), QStringLiteral("teamid"), QStringLiteral("First Name"),
                         QStringLiteral("Last Name"), QStringLiteral("TDS"), QStringLiteral("RUSH"),
                         QStringLiteral("REC"), QStringLiteral("ret"), QStringLiteral("PTS")});
    CsvTable kicking(QStringLiteral("historic"), QStringLiteral("Historic Team Stats Kicking"),
                     {QStringLiteral("year"), QStringLiteral("teamid"), QStringLiteral("First Name"),
                      QStringLiteral("Last Name"), QStringLiteral("PAT"), QStringLiteral("fg"), QStringLiteral("PTS")});
    CsvTable teamStats(QStringLiteral("historic"), QStringLiteral("Historic Team Statistics"),
                       {QStringLiteral("year"),       QStringLiteral("ID"),
                        QStringLiteral("OPtsPG"),     QStringLiteral("OPtsPGRank"),
                        QStringLiteral("OYPG"),       QStringLiteral("OYPGRank"),
                        QStringLiteral("ORushYdsPG"), QStringLiteral("ORushYdsPGRank"),
                        QStringLiteral("OPassYdsPG"), QStringLiteral("OPassYdsPGRank"),
                        QStringLiteral("NetPunt"),    QStringLiteral("NetPuntRank"),
                        QStringLiteral("KOR"),        QStringLiteral("KORRank"),
                        QStringLiteral("DPtsPG"),     QStringLiteral("DPtsPGRank"),
                        QStringLiteral("DYPG"),       QStringLiteral("DYPGRank"),
                        QStringLiteral("DRushYdsPG"), QStringLiteral("DRushYdsPGRank"),
                        QStringLiteral("DPassPts"),   QStringLiteral("DPassPtsRank"),
                        QStringLiteral("PR"),         QStringLiteral("PRRank"),
                        QStringLiteral("TO"),         QStringLiteral("TORank")});
    // Individual leaders: one table per category, its statistics in column order with their decimals.
    struct LeaderTable {
        const char *name;
        std::vector<const char *> stats;
        std::vector<int> decimals; // -1 a whole number
    };
    const LeaderTable leaderDefs[] = {{"Rushing", {"Att", "Yards", "Avg", "TD", "YDSPG"}, {-1, -1, 2, -1, 2}},
                                      {"Passing Efficiency",
                                       {"Att", "Cmp", "Pct", "Int", "Yards", "TD", "RATING POINTS"},
                                       {-1, -1, 3, -1, -1, -1, 2}},
                                      {"Receiving", {"Rec", "Yards", "TD", "YDSPG"}, {-1, -1, -1, 2}},
                                      {"Scoring", {"TD", "XPT", "FG", "Pts", "PTSPG"}, {-1, -1, -1, -1, 2}},
                                      {"Total Offense", {"Plays", "Yards", "YDSPG"}, {-1, -1, 2}},
                                      {"Interceptions", {"Int", "Yards", "TD", "INTPG"}, {-1, -1, -1, 3}}};
    std::vector<CsvTable> individual;
    for (const LeaderTable &def : leaderDefs) {
        QStringList header = {QStringLiteral("year"), QStringLiteral("Rank"), QStringLiteral("First"),
                              QStringLiteral("Last"), QStringLiteral("pos"),  QStringLiteral("cl"),
                              QStringLiteral("GM"),   QStringLiteral("ID")};
        for (const char *f : def.stats)
            header << QString::fromLatin1(f);
        individual.emplace_back(QStringLiteral("historic"),
                                QStringLiteral("Historic Individual ") + QString::fromLatin1(def.name), header);
    }
    // Champions of team statistics (weekly) need a value for every season from 1937.
    CsvTable champs(QStringLiteral("weekly"), QStringLiteral("Historic Team Stats Champions"),
                    {QStringLiteral("Category"), QStringLiteral("year"), QStringLiteral("Team"),
                     QStringLiteral("teamid"), QStringLiteral("Average"), QStringLiteral("Note"),
                     QStringLiteral("Record"), QStringLiteral("ID")});
    CsvTable trendsInfo(QStringLiteral("weekly"), QStringLiteral("Historic Statistics Trends Info"),
                        {QStringLiteral("ID"), QStringLiteral("Display"), QStringLiteral("Statistic"),
                         QStringLiteral("Decimal Places"), QStringLiteral("Type"), QStringLiteral("Record Year 1"),
                         QStringLiteral("Record Year 2"), QStringLiteral("Record Value"), QStringLiteral("Notes")});
    CsvTable trends(QStringLiteral("weekly"), QStringLiteral("Historic Statistics Trends"),
                    {QStringLiteral("ID"), QStringLiteral("year"), QStringLiteral("Value")});
    const char *const champCats[] = {"Scoring Offense", "Scoring Defense", "Total Offense",   "Total Defense",
                                     "Rushing Offense", "Rushing Defense", "Passing Offense", "Passing Defense",
                                     "Turnover Margin", "Punting"};
    struct Trend {
        const char *name;
        int decimals;
        const char *type;
    };
    const Trend trendDefs[] = {{"Points per Game", 1, "Single"},           {"Total Yards per Game", 1, "Single"},
                               {"Rushing Yards per Game", 1, "Single"},    {"Passing Yards per Game", 1, "Single"},
                               {"Completion Percentage", 3, "Percentage"}, {"Yards per Play", 2, "Single"},
                               {"Field Goals per Game", 2, "Single"},      {"Punts per Game", 2, "Single"}};
    std::vector<std::vector<std::pair<int, double>>> trendValues(std::size(trendDefs));
    // The category champions, marked once every season is known: the record season of a category (a tie
    // gives a second), counted from the year its present measure began.
    std::vector<ChampRow> champRows;
    for (int year = 1937; year <= kLastHistoric; ++year) {
        const std::vector<SeasonTotals> tot = seasonTotals(w, year);
        const auto &ts = w.seasons.at(year);
        // National averages.
        SideStats all;
        int games = 0, points = 0;
        for (int t = 0; t < n; ++t) {
            addStats(all, tot[size_t(t)].us);
            games += tot[size_t(t)].games;
            points += ts[size_t(t)].pf;
        }
        if (games) {
            const double vals[] = {double(points) / games,
                                   double(all.yards()) / games,
                                   double(all.rushYds) / games,
                                   double(all.passYds) / games,
                                   double(all.passComp) / std::max(1, all.passAtt),
                                   double(all.yards()) / std::max(1, all.plays()),
                                   double(all.fg) / games,
                                   double(all.punts) / games};
            for (size_t k = 0; k < std::size(trendDefs); ++k) {
                trendValues[k].push_back({year, vals[k]});
                trends.add({num(int(k) + 1), num(year), num(vals[k], trendDefs[k].decimals)});
            }
        }
        // Team statistic champions.
        for (const char *cat : champCats) {
            const QString c = QString::fromLatin1(cat);
            if (c == QLatin1String("Turnover Margin") && year < 1992)
                continue;
            int best = -1;
            double bestValue = 0;
            const bool lowBest = c.endsWith(QLatin1String("Defense"));
            for (int t = 0; t < n; ++t) {
                const SeasonTotals &x = tot[size_t(t)];
                if (!x.games)
                    continue;
                const double g = x.games;
                double v = 0;
                if (c == QLatin1String("Scoring Offense"))
                    v = ts[size_t(t)].pf / g;
                else if (c == QLatin1String("Scoring Defense"))
                    v = ts[size_t(t)].pa / g;
                else if (c == QLatin1String("Total Offense"))
                    v = x.us.yards() / g;
                else if (c == QLatin1String("Total Defense"))
                    v = x.them.yards() / g;
                else if (c == QLatin1String("Rushing Offense"))
                    v = x.us.rushYds / g;
                else if (c == QLatin1String("Rushing Defense"))
                    v = x.them.rushYds / g;
                else if (c == QLatin1String("Passing Offense"))
                    v = x.us.passYds / g;
                else if (c == QLatin1String("Passing Defense") && year >= kPassEfficiencyDefenseFrom)
                    v = passEfficiency(x.them);
                else if (c == QLatin1String("Turnover Margin"))
                    v = (x.them.fumLost + x.them.passInt - x.us.fumLost - x.us.passInt) / g;
                else if (c == QLatin1String("Passing Defense"))
                    v = x.them.passYds / g;
                else if (year >= kNetPuntingFrom)
                    v = x.us.punts ? double(x.us.puntYds - x.them.prYds) / x.us.punts : 0;
                else
                    v = x.us.punts ? double(x.us.puntYds) / x.us.punts : 0;
                if (best < 0 || (lowBest ? v < bestValue : v > bestValue)) {
                    best = t;
                    bestValue = v;
                }
            }
            champRows.push_back({c, year, best, std::round(bestValue * 100) / 100});
        }
        // Team statistics and player leaders from 1995.
        if (year < 1995)
            continue;
        struct Row {
            int id;
            double v[12];
        };
        std::vector<Row> rows;
        for (int t = 0; t < n; ++t) {
            const SeasonTotals &x = tot[size_t(t)];
            if (!x.games)
                continue;
            const double g = x.games;
            const int gained = x.them.fumLost + x.them.passInt, lost = x.us.fumLost + x.us.passInt;
            rows.push_back({w.team(t).id,
                            {ts[size_t(t)].pf / g, x.us.yards() / g, x.us.rushYds / g, x.us.passYds / g,
                             x.us.punts ? double(x.us.puntYds - x.us.puntRetYds) / x.us.punts : 0,
                             x.us.kr ? double(x.us.krYds) / x.us.kr : 0, ts[size_t(t)].pa / g, x.them.yards() / g,
                             x.them.rushYds / g, passEfficiency(x.them), x.us.pr ? double(x.us.prYds) / x.us.pr : 0,
                             (gained - lost) / g}});
        }
        if (year == 1995) // a school that has since dropped football, without a row in the team table
            rows.push_back({534, {21.3, 352.0, 121.5, 230.5, 34.2, 19.8, 27.1, 401.2, 180.3, 131.0, 7.9, -0.45}});
        const bool lowBest[12] = {false, false, false, false, false, false, true, true, true, true, false, false};
        std::vector<std::vector<int>> rk(12);
        for (int k = 0; k < 12; ++k) {
            std::vector<double> v;
            for (const Row &r : rows)
                v.push_back(r.v[k]);
            rk[size_t(k)].resize(rows.size());
            for (size_t i = 0; i < rows.size(); ++i) {
                int r = 1;
                for (double o : v)
                    if (lowBest[k] ? o < v[i] : o > v[i])
                        ++r;
                rk[size_t(k)][i] = r;
            }
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            QStringList row = {num(year), num(rows[i].id)};
            for (int k = 0; k < 12; ++k)
                row << num(rows[i].v[k], k == 9 ? 2 : k == 11 ? 2 : 1) << num(rk[size_t(k)][i]);
            teamStats.add(row);
        }
        if (year < 1996)
            continue;
        std::vector<SeasonPlayer> qbs, rbs, wrs, scorers, offense, dbs;
        std::vector<std::pair<int, QStringList>> starters; // team, passing row without its rank
        for (int t = 0; t < n; ++t) {
            const SeasonTotals &x = tot[size_t(t)];
            if (!x.games)
                continue;
            const int id = w.team(t).id;
            auto player = [&](const char *pos) {
                SeasonPlayer p;
                p.team = t;
                const Person person = makePerson(rng);
                p.first = person.first;
                p.last = person.last;
                p.pos = QString::fromLatin1(pos);
                p.cls = QString::fromLatin1(kClasses[rng.range(0, 3)]);
                p.games = x.games;
                return p;
            };
            SeasonPlayer qb = player("QB"), qb2 = player("QB"), rb = player("RB"), rb2 = player("RB"),
                         wr = player("WR"), wr2 = player("WR"), te = player("TE"), k = player("K"), db = player("CB");
            const int att1 = int(x.us.passAtt * 0.88), cmp1 = int(x.us.passComp * 0.88),
                      yds1 = int(x.us.passYds * 0.88);
            const int td1 = int(x.us.passTd * 0.9), int1 = int(x.us.passInt * 0.85);
            // The starter's national rank is known once every team's passers are in.
            starters.push_back({t,
                                {num(year), num(id), qb.first, qb.last, num(att1), num(cmp1),
                                 num(att1 ? 100.0 * cmp1 / att1 : 0, 1), num(yds1), num(td1), num(int1)}});
            passing.add({num(year), num(id), qb2.first, qb2.last, num(x.us.passAtt - att1), num(x.us.passComp - cmp1),
                         num(x.us.passAtt - att1 ? 100.0 * (x.us.passComp - cmp1) / (x.us.passAtt - att1) : 0, 1),
                         num(x.us.passYds - yds1), num(x.us.passTd - td1), num(x.us.passInt - int1), QString()});
            const int ra1 = int(x.us.rushAtt * 0.5), ry1 = int(x.us.rushYds * 0.52), rt1 = x.us.rushTd / 2;
            const int ra2 = int(x.us.rushAtt * 0.25), ry2 = int(x.us.rushYds * 0.24), rt2 = x.us.rushTd / 4;
            const int ra3 = int(x.us.rushAtt * 0.15), ry3 = int(x.us.rushYds * 0.12), rt3 = x.us.rushTd - rt1 - rt2;
            rushing.add({num(year), num(id), rb.first, rb.last, num(ra1), num(ry1), num(ra1 ? double(ry1) / ra1 : 0, 1),
                         num(rt1)});
            rushing.add({num(year), num(id), rb2.first, rb2.last, num(ra2), num(ry2),
                         num(ra2 ? double(ry2) / ra2 : 0, 1), num(rt2)});
            rushing.add({num(year), num(id), qb.first, qb.last, num(ra3), num(ry3), num(ra3 ? double(ry3) / ra3 : 0, 1),
                         num(rt3)});
            const int rc1 = int(x.us.passComp * 0.3), rcy1 = int(x.us.passYds * 0.34), rct1 = x.us.passTd / 3;
            const int rc2 = int(x.us.passComp * 0.22), rcy2 = int(x.us.passYds * 0.23), rct2 = x.us.passTd / 4;
            const int rc3 = int(x.us.passComp * 0.12), rcy3 = int(x.us.passYds * 0.1), rct3 = x.us.passTd / 8;
            receiving.add({num(year), num(id), wr.first, wr.last, num(rc1), num(rcy1),
                           num(rc1 ? double(rcy1) / rc1 : 0, 1), num(rct1)});
            receiving.add({num(year), num(id), wr2.first, wr2.last, num(rc2), num(rcy2),
                           num(rc2 ? double(rcy2) / rc2 : 0, 1), num(rct2)});
            receiving.add({num(year), num(id), te.first, te.last, num(rc3), num(rcy3),
                           num(rc3 ? double(rcy3) / rc3 : 0, 1), num(rct3)});
            const int ret = x.us.prTd + x.us.krTd;
            touchdowns.add({num(year), num(id), rb.first, rb.last, num(rt1), num(rt1), num(0), num(0), num(6 * rt1)});
            touchdowns.add({num(year), num(id), wr.first, wr.last, num(rct1 + ret), num(0), num(rct1), num(ret),
                            num(6 * (rct1 + ret))});
            touchdowns.add({num(year), num(id), rb2.first, rb2.last, num(rt2), num(rt2), num(0), num(0), num(6 * rt2)});
            touchdowns.add(
                {num(year), num(id), wr2.first, wr2.last, num(rct2), num(0), num(rct2), num(0), num(6 * rct2)});
            kicking.add(
                {num(year), num(id), k.first, k.last, num(x.us.pat), num(x.us.fg), num(x.us.pat + 3 * x.us.fg)});
            qb.s[0] = att1, qb.s[1] = cmp1, qb.s[2] = att1 ? double(cmp1) / att1 : 0, qb.s[3] = int1, qb.s[4] = yds1,
            qb.s[5] = td1;
            qb.s[6] = att1 ? (8.4 * yds1 + 330.0 * td1 + 100.0 * cmp1 - 200.0 * int1) / att1 : 0;
            qbs.push_back(qb);
            rb.s[0] = ra1, rb.s[1] = ry1, rb.s[2] = ra1 ? double(ry1) / ra1 : 0, rb.s[3] = rt1,
            rb.s[4] = ry1 / double(x.games);
            rbs.push_back(rb);
            wr.s[0] = rc1, wr.s[1] = rcy1, wr.s[2] = rct1, wr.s[3] = rcy1 / double(x.games);
            wrs.push_back(wr);
            k.s[0] = 0, k.s[1] = x.us.pat, k.s[2] = x.us.fg, k.s[3] = x.us.pat + 3 * x.us.fg,
            k.s[4] = (x.us.pat + 3 * x.us.fg) / double(x.games);
            scorers.push_back(k);
            SeasonPlayer to = qb;
            to.s[0] = att1 + ra3, to.s[1] = yds1 + ry3, to.s[2] = (yds1 + ry3) / double(x.games);
            to.s[3] = to.s[4] = to.s[5] = 0;
            offense.push_back(to);
            const int ints = x.them.passInt / 3;
            db.s[0] = ints, db.s[1] = ints * rng.range(0, 18), db.s[2] = 0, db.s[3] = ints / double(x.games);
            dbs.push_back(db);
        }
        // The leaders of each category.
        auto addLeaders = [&](int category, std::vector<SeasonPlayer> list, int keyIndex, int stats) {
            std::stable_sort(list.begin(), list.end(), [&](const SeasonPlayer &a, const SeasonPlayer &b) {
                return a.s[keyIndex] > b.s[keyIndex];
            });
            const LeaderTable &def = leaderDefs[category - 1];
            for (size_t r = 0; r < list.size() && r < 50; ++r) {
                const SeasonPlayer &p = list[r];
                QStringList row = {num(year), num(int(r) + 1), p.first,      p.last,
                                   p.pos,     p.cls,           num(p.games), num(w.team(p.team).id)};
                for (int k = 0; k < stats; ++k)
                    row << (def.decimals[size_t(k)] < 0 ? num(qint64(p.s[k])) : num(p.s[k], def.decimals[size_t(k)]));
                individual[size_t(category - 1)].add(row);
            }
        };
        addLeaders(1, rbs, 4, 5);
        addLeaders(2, qbs, 6, 7); // ranked by rating points, as the category says
        {
            std::vector<SeasonPlayer> byYards = qbs;
            std::stable_sort(byYards.begin(), byYards.end(),
                             [](const SeasonPlayer &a, const SeasonPlayer &b) { return a.s[4] > b.s[4]; });
            std::map<int, int> rankOf;
            const size_t ranked = year > 2000 ? 100 : 50;
            for (size_t r = 0; r < byYards.size() && r < ranked; ++r)
                rankOf[byYards[r].team] = int(r) + 1;
            for (auto &[team, row] : starters)
                passing.add(row << (rankOf.count(team) ? num(rankOf[team]) : QString()));
        }
        addLeaders(3, wrs, 3, 4);
        addLeaders(4, scorers, 4, 5);
        addLeaders(5, offense, 2, 3);
        addLeaders(6, dbs, 3, 4);
    }
    markCategoryRecords(w, champRows);
    for (const ChampRow &r : champRows)
        champs.add({r.category, num(r.year), r.team < 0 ? QStringLiteral("-") : w.team(r.team).name,
                    r.team < 0 ? QString() : num(w.team(r.team).id), r.team < 0 ? QString() : num(r.value, 2),
                    yesNo(r.note), yesNo(r.record), num(1)});
    // A season whose leaders included a player of the school that has since dropped football.
    individual[0].add({num(1995), num(51), QStringLiteral("Sample"), QStringLiteral("Runner"), QStringLiteral("RB"),
                       QStringLiteral("SR"), num(11), num(534), num(201), num(1012), num(5.03, 2), num(9),
                       num(92.0, 2)});
    for (size_t k = 0; k < std::size(trendDefs); ++k) {
        auto best = std::max_element(trendValues[k].begin(), trendValues[k].end(),
                                     [](const auto &a, const auto &b) { return a.second < b.second; });
        // A season that shows the record's figure ties it, and is marked the second record season.
        QString second;
        for (const auto &[year, value] : trendValues[k])
            if (second.isEmpty() && best != trendValues[k].end() && year != best->first &&
                num(value, trendDefs[k].decimals) == num(best->second, trendDefs[k].decimals))
                second = num(year);
        trendsInfo.add(
            {num(int(k) + 1), yesNo(k != 7), QString::fromLatin1(trendDefs[k].name), num(trendDefs[k].decimals),
             QString::fromLatin1(trendDefs[k].type), best != trendValues[k].end() ? num(best->first) : QString(),
             second, best != trendValues[k].end() ? num(best->second, trendDefs[k].decimals) : QString(),
             k == 0 ? QStringLiteral("Sample datafile: national averages of the made-up seasons.") : QString()});
    }
    for (CsvTable *t :
         {&passing, &rushing, &receiving, &touchdowns, &kicking, &teamStats, &champs, &trendsInfo, &trends})
        out.push_back(std::move(*t));
    for (CsvTable &t : individual)
        out.push_back(std::move(t));
}

} // namespace vtx::tools::sample
