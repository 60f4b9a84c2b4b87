// Tables of earlier seasons: game-by-game results (historic datafile), and the standings, champions, polls,
// ratings, bowls and head coaches that the weekly windows read. Everything here is counted from the same
// games, so records, standings and series agree; the statistics of those games are in HistoryStatistics.cpp.
#include "tools/sample/Sample.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace vtx::tools::sample {

namespace {

// A tie counts as half a win and half a loss: 8-2-1 gives 8.5 / 11, about 0.7727. A record with no
// games returns 0.0 instead of dividing by zero, so a caller that wants an empty cell for such a
// record must not come through here.
QString pct(int w, int l, int t)
{
    return w + l + t ? num((w + t / 2.0) / (w + l + t), 4) : num(0.0, 4);
}

// Each team's games of a season in the order they were played.
std::vector<std::vector<int>> gamesByTeam(const World &w, int year)
{
    // One list for every index in w.teams, so a caller can subscript it by team without a check.
    // The entries are indices into w.games, not copies, and hold only as long as that vector is
    // not reordered.
    std::vector<std::vector<int>> by(w.teams.size());
    // A year without games yields empty lists, not an error.
    const auto it = w.seasonGames.find(year);
    if (it == w.seasonGames.end())
        return by;
    // The season's games lie together in w.games as a half-open range: the second index is one
    // past the last game.
    for (size_t i = it->second.first; i < it->second.second; ++i) {
        const Game &g = w.games[i];
        // A negative side is an opponent outside the team table. Such a game is listed for the
        // other side alone; a game between two teams of the table is listed under both.
        for (int t : {g.home, g.away})
            if (t >= 0)
                by[size_t(t)].push_back(int(i));
    }
    // Order is by week, and within a week by position in w.games; dates are not looked at. The
    // index as second key leaves no two games equal, so the order is the same on every run.
    for (auto &v : by)
        std::stable_sort(v.begin(), v.end(), [&](int a, int b) {
            const Game &x = w.games[size_t(a)], &y = w.games[size_t(b)];
            return x.week != y.week ? x.week < y.week : a < b;
        });
    return by;
}

} // namespace

// The random stream is shared by the sections below, so the order of the draws is part of the
// result: a draw added, dropped or moved changes the figures that come after it. That is why
// several places draw from a fork, or draw a value and then discard it. The stream arrives by
// value, so the caller's own copy does not advance, while the champions found here are written
// back into w.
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
    // Rows of all the seasons wait here because the record crowd of a bowl is known only when the
    // last season has been read.
    std::vector<QStringList> bowlRows;
    std::map<int, std::pair<int, size_t>> bowlAttendanceRecord; // bowl: (crowd, row)
    // Result IDs run on through all seasons and teams, and the rows for seasons without a team
    // take one too. Changing which rows are written therefore renumbers the ones after them.
    int resultId = 1;
    for (int year = kFirstYear; year <= kLastHistoric; ++year) {
        const auto &ts = w.seasons.at(year);
        const std::vector<std::vector<int>> by = gamesByTeam(w, year);
        // A tie-in season's draws for the bowls are made for its line-up without the tie-ins first; a game the
        // tie-ins changed draws on a stream of its own.
        const auto without = w.bowlsWithoutTieIns.find(year);
        const bool tieIns = without != w.bowlsWithoutTieIns.end();
        // The year is part of the fork's number, so each season's changed games have a stream
        // apart from those of other seasons.
        Rng changed = rng.fork(0xB0E1000ull + std::uint64_t(year));
        // A game counts as drawn already only if the bowl, the home side and the away side all
        // agree with the line-up without the tie-ins. The same two teams with home and away
        // exchanged count as a changed game. Without tie-ins the answer is false, and the callers
        // then draw from the main stream.
        const auto drawnFor = [&](const Game &g) {
            if (!tieIns)
                return false;
            for (const Game &d : without->second)
                if (d.bowlId == g.bowlId && d.home == g.home && d.away == g.away)
                    return true;
            return false;
        };
        // Uses the same three fields that drawnFor compares, so a game it accepts can be looked up
        // under this key. The game number plays no part in the match.
        const auto key = [](const Game &g) { return std::make_tuple(g.bowlId, g.home, g.away); };
        // Box scores of the bowl games of recent seasons, under the winner; one season's are web pages.
        std::map<int, QString> boxes;
        if (year >= 1998) {
            // The box scores for the line-up without the tie-ins are made first and kept by key,
            // including those of games that the tie-ins replaced. Leaving out the replaced ones
            // would change how far the main stream is used. The season 2003 needs none, as its
            // cells hold no box score text.
            std::map<std::tuple<int, int, int>, QString> drawnBoxes;
            if (tieIns && year != 2003)
                for (const Game &g : without->second)
                    if (g.played())
                        drawnBoxes[key(g)] = boxScoreRtf(w, g, rng);
            // Only the branch that is chosen is evaluated. A game found in drawnBoxes therefore
            // draws nothing further, and a changed game draws from its own stream, not from the
            // main one.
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
            // A season without a team still gets one row, numbered as game 1 and with the text [No
            // Team] as the opponent, so the gap is stated in the table. Such a team's games, if it
            // had any listed, are not read.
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
            // Numbers the team's games of the season from 1, in the order gamesByTeam gives. The
            // same game can thus have a different number in each team's rows.
            int k = 0;
            for (int gi : by[size_t(t)]) {
                const Game &g = w.games[size_t(gi)];
                const bool home = g.home == t;
                const int o = home ? g.away : g.home;
                // Scores are turned to the row's team: an away side that lost 10-24 gets 10 and 24
                // here, and its opponent's row gets 24 and 10.
                const int us = home ? g.homeScore : g.awayScore, them = home ? g.awayScore : g.homeScore;
                // Before 1980 the place of a game is given only for postseason games and those
                // with a name of their own; for the rest the cell stays empty. From 1980 on it is
                // filled for all games.
                const bool named = g.postseason || !g.postseasonName.isEmpty();
                QString where;
                if (year >= 1980 || named)
                    where = g.neutral ? QStringLiteral("Z") : home ? QStringLiteral("H") : QStringLiteral("W");
                // In a tie the home side counts as the winner, so the box score lands in one row
                // and not in both. The bowl table below settles ties the same way.
                const bool winner = us > them || (us == them && home);
                const auto box = boxes.find(g.number);
                // The line is stored from the home side's view, so the away row changes its sign:
                // -3.5 for the home team is 3.5 for its opponent. An over/under of zero or less is
                // written as empty. An opponent outside the team table keeps its name, while its
                // ID and conference stay empty.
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
            // The crowd stays at this value when no entry of w.bowls has the game's bowl ID; in
            // that case no random number is used for it either.
            int attendance = 40000;
            Person mvp1, mvp2;
            QString share;
            bool second = false;
        };
        // The order of the draws is fixed: crowd, two players, TV share from 1970, second player
        // from 1950. Both people are drawn even in years whose row leaves them out. With 60000
        // seats and a draw of 0.5 the crowd is 60000 * 0.875 = 52500. The stream comes in by
        // reference, so the caller decides which one advances.
        const auto drawBowl = [&](const Game &g, Rng &from) {
            BowlDraws d;
            for (const Bowl &b : w.bowls)
                if (b.id == g.bowlId)
                    d.attendance = int(b.capacity * (0.75 + from.uniform() * 0.25)); // never above its seats
            d.mvp1 = makePerson(from);
            d.mvp2 = makePerson(from);
            if (year >= 1970)
                d.share = num(3.0 + from.uniform() * 9.0, 1);
            // The year is tested first, so a season before 1950 makes no draw for the second
            // player.
            d.second = year >= 1950 && from.chance(0.4);
            return d;
        };
        // As with the box scores, the line-up without the tie-ins is drawn in full from the main
        // stream before the season's real games are visited. The main stream then advances as it
        // would have without the tie-ins.
        std::map<std::tuple<int, int, int>, BowlDraws> drawnBowls;
        if (tieIns)
            for (const Game &g : without->second)
                if (g.played())
                    drawnBowls[key(g)] = drawBowl(g, rng);
        // Bowl games that were not played are passed over before anything is drawn, so they leave
        // no row and do not move the stream.
        w.forSeason(year, [&](const Game &g) {
            if (!g.bowlId || !g.played())
                return;
            const bool homeWon = g.homeScore >= g.awayScore;
            const int win = homeWon ? g.home : g.away, lose = homeWon ? g.away : g.home;
            const BowlDraws d = drawnFor(g) ? drawnBowls[key(g)] : drawBowl(g, tieIns ? changed : rng);
            const int attendance = d.attendance;
            // The row number is taken before the row is pushed, when the size of bowlRows is
            // exactly the index it will get. The comparison is strict, so of two equal crowds the
            // earlier one keeps the record. Seasons before 1940 take no part, as their attendance
            // cell is empty. A bowl not yet in the map starts from a crowd of zero.
            if (year >= 1940 && attendance > bowlAttendanceRecord[g.bowlId].first)
                bowlAttendanceRecord[g.bowlId] = {attendance, bowlRows.size()};
            const Person &mvp1 = d.mvp1, &mvp2 = d.mvp2;
            const bool tie = g.homeScore == g.awayScore;
            // The order must follow the header of bowlGames. Column 11, counted from zero, is the
            // record flag: it is written as no here and set for one row of each bowl after the
            // last season. A tied game is noted as a tie even if it went to overtime.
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
    // The rows go into the table only now, after the record flags have been changed in them.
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
    // Totals by team index that grow through the whole loop over the seasons and are written once
    // after it.
    std::vector<int> years(size_t(n), 0), aw(size_t(n), 0), al(size_t(n), 0), at(size_t(n), 0);
    for (int year = kFirstYear; year <= kLastHistoric; ++year) {
        const auto &ts = w.seasons.at(year);
        // Filled while the standings are written and read once the team loop has ended, since a
        // champion can be chosen only when all members are known. The map hands out the
        // conferences in ascending order of ID.
        std::map<int, std::vector<int>> byConf;
        // Holds the sides of all bowl games of the season. A side outside the team table may enter
        // as a negative index, which matches no team in the loop below.
        std::set<int> bowlTeams;
        w.forSeason(year, [&](const Game &g) {
            if (g.bowlId)
                bowlTeams.insert({g.home, g.away});
        });
        for (int t = 0; t < n; ++t) {
            const Team &team = w.team(t);
            const TeamSeason &s = ts[size_t(t)];
            // A season without a team gives a coach row with the text [No Team] and zero counts,
            // but no standing and no share in the all-time totals. A team that is merely inactive
            // gets no row at all.
            if (s.noTeam) {
                coaches.add({num(team.id), num(year), QStringLiteral("[No Team]"), QString(), QString(), num(0), num(0),
                             num(0), QString(), QString()});
                continue;
            }
            if (!s.active)
                continue;
            // A team that played a bowl was eligible for it.
            const bool eligible = !(year >= 1950 && rng.chance(0.006)) || bowlTeams.count(t);
            // The eligibility draw stands to the left of the bowl test, so from 1950 on it is made
            // for bowl teams as well. Testing the bowl first would skip draws and make later
            // figures depend on who played in one.
            standings.add({num(year), num(team.id), team.name, num(s.conference), orNull(s.division), yesNo(eligible),
                           yesNo(s.titleGameWinner), yesNo(s.titleGameRunnerUp), num(s.cw), num(s.cl), num(s.ct),
                           pct(s.cw, s.cl, s.ct), num(s.w), num(s.l), num(s.t), pct(s.w, s.l, s.t), num(s.pf),
                           num(s.pa)});
            // Teams of conference 120 appear in the standings but are not collected here, so no
            // champion is named for it.
            if (s.conference != 120)
                byConf[s.conference].push_back(t);
            // A season with a 0-0-0 record adds nothing, not even to the number of years.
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
            // Stays empty when no member qualifies, for example when no team is marked as the
            // title game's winner or nobody played a conference game. The conference then has no
            // champion row that year.
            std::vector<int> best;
            const bool titleGame = hasTitleGame(c, year);
            const bool byRanking = c == 40 && (year == 1991 || year == 1992);
            if (byRanking) {
                // The season as the final polls' voters see it.
                std::vector<double> prior(static_cast<size_t>(n));
                for (int t = 0; t < n; ++t)
                    prior[size_t(t)] = ts[size_t(t)].strength;
                // Week 1000 lies beyond all the weeks of a season, and the polls further down use
                // the same number for their final ranking. No lean is added here, so this is the
                // common view before the polls part ways. A conference is in byConf only once it
                // has a member, so the maximum below always exists.
                const std::vector<double> seen = pollScores(w, year, 1000, prior, 1.2);
                best = {*std::max_element(members.begin(), members.end(),
                                          [&](int a, int b) { return seen[size_t(a)] < seen[size_t(b)]; })};
            }
            // With the ranking in force the loop runs over an empty list, so the records cannot
            // replace the team already chosen.
            for (int t : byRanking ? std::vector<int>() : members) {
                const TeamSeason &s = ts[size_t(t)];
                if (titleGame) {
                    if (s.titleGameWinner)
                        best = {t};
                    continue;
                }
                // Ties count half: 5-1-1 gives 5.5 / 7, about 0.786, and loses to 6-1-0 with about
                // 0.857. A team without conference games gets -1 and is skipped, so it cannot
                // share a title with a team that lost all of its games.
                const double p = s.cw + s.cl + s.ct ? (s.cw + s.ct / 2.0) / (s.cw + s.cl + s.ct) : -1;
                if (p < 0)
                    continue;
                if (best.empty()) {
                    best = {t};
                    continue;
                }
                // Comparing with the first entry is enough, because all teams in the list have the
                // same percentage. A better team replaces the whole list; an equal one joins it.
                // The small margin treats fractions such as 4 of 5 and 8 of 10 as equal even if
                // they differ by rounding.
                const TeamSeason &b = ts[size_t(best.front())];
                const double bp = (b.cw + b.ct / 2.0) / std::max(1, b.cw + b.cl + b.ct);
                if (p > bp + 1e-9)
                    best = {t};
                else if (std::abs(p - bp) < 1e-9)
                    best.push_back(t);
            }
            for (int t : best) {
                const TeamSeason &s = ts[size_t(t)];
                // Several rows for one conference mean a shared title, and each of them is then
                // marked as shared. Where the conference had a title game the list holds only its
                // winner, so the flag for the whole conference is right for the row.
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
    // One header serves all the seasons, although the formula changed between them. Cells that a
    // season's formula did not use are left empty, so each row must still supply all 32 columns in
    // this order.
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

    // Number of places by poll and year; each limit is the first year of the next size. AP lists
    // 20 teams through 1961, 10 from 1962 to 1967, 20 from 1968 to 1988 and 25 after that. Polls
    // not named here have 25.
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
        // Negative means that the season has no title game winner; it is tested before it is used
        // as an index.
        int titleWinner = -1;
        // One pass gathers the last day without a bowl, the first bowl, the date of the final
        // polls and the title winner. The final date only moves forward: a last bowl on 8 January
        // puts it on the 9th, while one on 1 January leaves the 3rd as set above.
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
        // Starts on the day after the last game that is not a bowl, or on 5 December if no such
        // game has a date. The loop goes on to the next Sunday but stops short of the first bowl:
        // after a Thursday game it starts on Friday, and stays there if a bowl is played on
        // Saturday.
        QDate beforeBowls = lastBeforeBowls.isValid() ? lastBeforeBowls.addDays(1) : QDate(year, 12, 5);
        while (beforeBowls.dayOfWeek() != Qt::Sunday && (!firstBowl.isValid() || beforeBowls.addDays(1) < firstBowl))
            beforeBowls = beforeBowls.addDays(1);
        std::map<QString, std::vector<PollEntry>> finals;
        bool ownPoll = false; // the season has the program's own final poll
        // The years from and to are both included. A season from weeklyFrom on has a poll for each
        // week as well as the final one, and 9999 there means final polls only. Zero voters leaves
        // the first place votes empty.
        struct Def {
            const char *code;
            int from, to, voters, weeklyFrom;
        };
        // The position in this list is part of the result, both because the polls draw from the
        // main stream in this order and because it numbers each poll's lean stream. For 2005 AP
        // forks with 2005 * 8 = 16040 and Harris with 16044, and 2006 begins at 16048. Eight polls
        // fit before two years would collide, and a new one belongs at the end.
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
            // Weeks numbered 90 or more are ignored, so they cannot stretch the run of weekly
            // polls.
            int lastWeek = 0;
            w.forSeason(year, [&](const Game &g) {
                if (g.week < 90)
                    lastWeek = std::max(lastWeek, g.week);
            });
            const bool weekly = year >= d.weeklyFrom;
            // With weekly polls the final one follows the last week: after week 14 it is week 15.
            // Otherwise it is week 0, the number a weekly poll gives its preseason ranking, and
            // the Final column tells the two apart.
            const int finalWeek = weekly ? lastWeek + 1 : 0;
            // Each poll's voters see the season with a lean of their own, so that two polls of one season
            // part ways below the top: drawn apart, the other figures stay as they were.
            Rng leanRng = rng.fork(std::uint64_t(year) * 8 + std::uint64_t(&d - defs));
            // One offset for each team, drawn once and used for all weeks of this poll and for its
            // final ranking. Drawing it anew each week would make the poll's opinion jump about
            // instead of following the games.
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
                    // The preseason poll falls on the first Sunday from 20 August, week 1 on the
                    // first Sunday from 1 September, and each later week seven days on. In 2005
                    // that Sunday is 4 September, so week 3 is dated the 18th.
                    QDate day = wk == 0 ? QDate(year, 8, 20) : QDate(year, 9, 1);
                    while (day.dayOfWeek() != Qt::Sunday)
                        day = day.addDays(1);
                    pollWeeks.add({num(year), code, num(wk), isoDate(wk == 0 ? day : day.addDays(7 * (wk - 1))),
                                   yesNo(wk == 0), yesNo(false)});
                }
            }
            // The program's own final poll is its rating's ranking, listed below with the ratings.
            const bool own = code == QLatin1String("TOLVAR");
            // The Harris poll alone is dated before the bowls. This row is written for the
            // program's own poll too, although its entries follow later from the ratings.
            pollWeeks.add({num(year), code, num(finalWeek), isoDate(harris ? beforeBowls : finalDate), yesNo(false),
                           yesNo(true)});
            // Leaves before anything is drawn from the main stream and without an entry in finals.
            // The flag tells the ratings section below to write the ranking.
            if (own) {
                ownPoll = true;
                continue;
            }
            auto sc = leaning(pollScores(w, year, 1000, prior, 1.2));
            // A bonus this large lifts the title winner over the spread that lean and noise can
            // cause, so the voters place it first.
            if (titleWinner >= 0)
                sc[size_t(titleWinner)] += 1000.0;
            std::vector<PollEntry> poll = runPoll(sc, d.voters, size, 3.0, rng);
            // The Harris poll's final ranking, taken before the bowls, is the one the BCS standings count. (The
            // poll above is drawn all the same, so that the draws after it stay as they were.)
            if (harris)
                bcsStandings(w, year, &poll);
            // Kept for the choice of national champions below, which looks the polls up by this
            // code.
            finals[code] = poll;
            for (const PollEntry &e : poll)
                polls.add({num(year), code, num(finalWeek), yesNo(true), num(e.place), w.team(e.team).name,
                           num(w.team(e.team).id), d.voters ? num(e.firstVotes) : QString(), num(e.points)});
        }
        // Ratings systems from 1991. The program's own, Tolvar, rates the winner of the title game first, as its
        // final poll does.
        if (year >= 1991) {
            // The place in this list matters: index 0 is the program's own system, and the index
            // also selects the decimals and the scale of the value.
            const char *const systems[] = {"Tolvar", "Halvane", "Perrick", "Corbel"};
            const int decimals[] = {2, 1, 3, 0};
            for (int k = 0; k < 4; ++k) {
                // Each system adds fresh noise to the same underlying rating, so the four rankings
                // are alike but not equal. Inactive teams are left out and use no draw.
                std::vector<std::pair<double, int>> order;
                for (int t = 0; t < n; ++t)
                    if (ts[size_t(t)].active)
                        order.push_back({ts[size_t(t)].rating + rng.normal(0, 2.5), t});
                std::sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
                // The title winner moves to the front with half a point more than the old leader,
                // so 91.2 at the top becomes 91.7 and the values still fall from row to row. The
                // leader's value is read before the erase, which shifts the entries. A winner
                // already in front keeps its value.
                if (k == 0 && titleWinner >= 0) {
                    const auto it = std::find_if(order.begin(), order.end(),
                                                 [&](const auto &e) { return e.second == titleWinner; });
                    if (it != order.end() && it != order.begin()) {
                        const double top = order.front().first + 0.5;
                        order.erase(it);
                        order.insert(order.begin(), {top, titleWinner});
                    }
                }
                // The poll is the top of this very ranking, after the title winner was moved up,
                // so poll and ratings cannot disagree. Points run from 25 for the first place to 1
                // for the 25th. Week 0 matches the final week written to pollWeeks above, as this
                // poll has no weekly edition. Ratings from 1991 to 1993 have no such poll.
                if (k == 0 && ownPoll) {
                    const int size = pollSize(QStringLiteral("TOLVAR"), year);
                    for (int r = 0; r < size && r < int(order.size()); ++r)
                        polls.add({num(year), QStringLiteral("TOLVAR"), num(0), yesNo(true), num(r + 1),
                                   w.team(order[size_t(r)].second).name, num(w.team(order[size_t(r)].second).id),
                                   QString(), num(size - r)});
                }
                for (size_t r = 0; r < order.size(); ++r) {
                    const TeamSeason &s = ts[size_t(order[r].second)];
                    // Only the display changes, after the sorting, so the ranks are not affected.
                    // A rating of 87.4 is shown as 874 by the last system and as 0.874 by the
                    // third.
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
        // The number of draws to pass over depends on the season's formula. In 2002 it is 6 + 7 +
        // 2 + 1 = 16 for each row, in 1998 it is 6 + 3 + 2 = 11 and in 2005 it is 6 + 6 = 12. The
        // total also depends on how many rows bcsStandings returns, so a change in that number
        // shifts all later draws.
        if (year >= 1998) {
            const int computers = year == 1998 ? 3 : year <= 2001 ? 8 : year <= 2003 ? 7 : 6;
            const int perRow = 6 + computers + (year < 2004 ? 2 : 0) + (year >= 2001 && year <= 2003 ? 1 : 0);
            for (size_t k = 0; k < bcsRows.size() * size_t(perRow); ++k)
                rng.next();
        }
        for (const BcsRow &e : bcsRows) {
            // Three periods decide which cells are filled: points and percentages from 2004, the
            // Harris poll from 2005, and quality wins from 2001 to 2003.
            const bool pointsEra = year >= 2004, harrisEra = year >= 2005, qualityWins = year >= 2001 && !pointsEra;
            // A place of zero means unranked and becomes an empty cell.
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
            // Writes one cell for each entry, and the header has ten columns between the poll
            // average and the computer average. The list must therefore have ten entries even in
            // seasons with fewer computers, or the cells after it move out of their columns; zero
            // leaves a cell empty.
            for (int c : e.computers)
                row << (c ? num(c) : QString());
            row << num(e.computerAverage, pointsEra ? 3 : 2);
            row << (pointsEra ? QString() : num(e.schedule)) << (pointsEra ? QString() : num(e.scheduleQRank, 2))
                << (pointsEra ? QString() : num(e.losses));
            // The quality win figure appears twice, once with its sign and once without. Totals
            // have four decimals from 2004 on and two before.
            row << (qualityWins ? num(e.subtotal, 2) : QString()) << (qualityWins ? num(e.qualityWins, 1) : QString())
                << (qualityWins ? num(std::abs(e.qualityWins), 1) : QString()) << num(e.total, pointsEra ? 4 : 2);
            bcs.add(row);
        }
        // National champion: the top of each final poll that selects one, in its years, or the selector of
        // the era before there were polls.
        // A champion has a winning record: a poll's first such team, or none that season.
        const auto winning = [&](int t) { return ts[size_t(t)].w > ts[size_t(t)].l; };
        // Pairs of a selector's letter and the team it chose. Each poll adds one pair at most, and
        // one team may be chosen by several.
        std::vector<std::pair<QString, int>> picks;
        for (const auto &[poll, letter] : {std::pair{"AP", "A"}, std::pair{"UPI", "U"}, std::pair{"USA Today", "T"}})
            if (finals.count(QString::fromLatin1(poll)))
                for (const PollEntry &e : finals[QString::fromLatin1(poll)])
                    if (winning(e.team)) {
                        picks.push_back({QString::fromLatin1(letter), e.team});
                        break;
                    }
        // Reached when the season has no such poll, or when none of them lists a team with a
        // winning record. The ranking then covers up to n teams instead of a poll's usual size, so
        // the search can go far down. If still nobody qualifies, the season gets no row and no
        // entry in w.nationalChampions.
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
            // Joins the letters by team: if AP and UPI chose one team and USA Today another, the
            // first has AU and the second T. Sorting by length then puts the team with more
            // selectors in the first half of the row.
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
            // The row has room for two teams. If three polls chose three different teams, the
            // third is left out, both here and in w.nationalChampions.
            QStringList row = {num(year)};
            row << cells(list[0].first, list[0].second);
            w.nationalChampions[year].push_back(list[0].first);
            if (list.size() > 1)
                w.nationalChampions[year].push_back(list[1].first);
            // Without a second team the seven cells of its half are still written, ZZ for the
            // school and the rest empty, to keep the row at 15 columns.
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

    // Comes last because it takes over the stream as the draws above have left it, and because the
    // season's champions are in w by now.
    writeHistoricStatistics(w, rng, out);
}

} // namespace vtx::tools::sample
