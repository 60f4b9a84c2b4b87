// Tables of the current season: the schedule rows, records, national statistics, polls, BCS standings,
// the bowl line-up, coaches, rosters and player statistics.
#include "tools/sample/Sample.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace vtx::tools::sample {

namespace {

// A zero divisor gives 0, so a team with no games, carries or attempts prints a plain 0 in its
// averages instead of an infinity or NaN.
double div0(double a, double b)
{
    return b ? a / b : 0.0;
}

// National ranks of one value: 1 for the best.
std::vector<int> ranks(const std::vector<double> &v, bool highBest)
{
    // A rank is one more than the number of strictly better values, so equal values share a rank
    // and the next one is skipped: 30, 20, 20, 10 with highBest set gives 1, 2, 2, 4. The result
    // keeps the order of the input, which lets the callers index it by team.
    std::vector<int> r(v.size(), 0);
    for (size_t i = 0; i < v.size(); ++i) {
        int k = 1;
        for (size_t j = 0; j < v.size(); ++j)
            if (highBest ? v[j] > v[i] : v[j] < v[i])
                ++k;
        r[i] = k;
    }
    return r;
}

// One generated roster entry. The defaults are placeholders that the roster loop overwrites field
// by field; the leader lists later keep copies of it.
struct Player {
    int number = 0;
    QString first, last, position;
    // Feet before the point and inches as hundredths after it, not decimal feet: 6.02 is 6 feet 2
    // and 5.11 is 5 feet 11.
    double height = 6.0;
    // cls runs from 0 to 6 and is turned into FR, SO, JR or SR by the classes array in the leaders
    // lambda, which has to cover that whole range.
    int weight = 200, cls = 0;
    QString city, state, previous;
};

// Position of the k-th player on a roster. The array has 49 entries and a roster 85 players, so
// the loop goes round once and then repeats the first 36 entries, stopping among the linebackers.
// A team thus gets six QB but one K, P and LS. A position looked up by byPos must stay in this
// array, or its fallback player is used.
const char *const kPositions[] = {"QB", "QB", "QB", "RB", "RB", "RB", "FB", "WR", "WR", "WR", "WR", "WR", "TE",
                                  "TE", "OT", "OT", "OT", "OT", "OG", "OG", "OG", "OG", "C",  "C",  "DE", "DE",
                                  "DE", "DE", "DT", "DT", "DT", "DT", "LB", "LB", "LB", "LB", "LB", "LB", "CB",
                                  "CB", "CB", "CB", "S",  "S",  "S",  "S",  "K",  "P",  "LS"};

} // namespace

// Height range in inches, then weight range, for one position. The group codes OL, DL and DB are
// accepted beside the single positions, and a code that is not in the map falls back to 70 to 76
// inches and 180 to 240 in weight.
BodyRange bodyRange(const QString &position)
{
    // Being static, the map is built on the first call and reused, which matters because the
    // roster loop asks for a range once per player.
    static const std::map<QString, BodyRange> ranges = {
        {QStringLiteral("QB"), {72, 77, 195, 235}}, {QStringLiteral("RB"), {68, 73, 185, 225}},
        {QStringLiteral("FB"), {70, 74, 225, 250}}, {QStringLiteral("WR"), {69, 76, 170, 210}},
        {QStringLiteral("TE"), {74, 78, 235, 265}}, {QStringLiteral("OL"), {74, 79, 285, 325}},
        {QStringLiteral("OT"), {75, 79, 290, 325}}, {QStringLiteral("OG"), {74, 78, 285, 320}},
        {QStringLiteral("C"), {73, 77, 280, 310}},  {QStringLiteral("DL"), {74, 78, 255, 305}},
        {QStringLiteral("DE"), {74, 78, 245, 275}}, {QStringLiteral("DT"), {73, 78, 280, 320}},
        {QStringLiteral("LB"), {72, 76, 220, 245}}, {QStringLiteral("DB"), {69, 74, 175, 205}},
        {QStringLiteral("CB"), {69, 73, 175, 200}}, {QStringLiteral("S"), {70, 74, 190, 212}},
        {QStringLiteral("K"), {69, 75, 170, 210}},  {QStringLiteral("P"), {71, 76, 180, 215}},
        {QStringLiteral("LS"), {72, 76, 225, 250}}};
    const auto it = ranges.find(position);
    return it == ranges.end() ? BodyRange{70, 76, 180, 240} : it->second;
}

// Adds b to a field by field. A counter that is added to SideStats needs a line here as well,
// otherwise the season totals built by seasonTotals leave it out.
void addStats(SideStats &a, const SideStats &b)
{
    a.td += b.td;
    a.pat += b.pat;
    a.twoPt += b.twoPt;
    a.fg += b.fg;
    a.fga += b.fga;
    a.safety += b.safety;
    a.rushAtt += b.rushAtt;
    a.rushYds += b.rushYds;
    a.rushTd += b.rushTd;
    a.passAtt += b.passAtt;
    a.passComp += b.passComp;
    a.passInt += b.passInt;
    a.passYds += b.passYds;
    a.passTd += b.passTd;
    a.fumLost += b.fumLost;
    a.punts += b.punts;
    a.puntYds += b.puntYds;
    a.puntRetYds += b.puntRetYds;
    a.pr += b.pr;
    a.prYds += b.prYds;
    a.prTd += b.prTd;
    a.kr += b.kr;
    a.krYds += b.krYds;
    a.krTd += b.krTd;
    a.firstDowns += b.firstDowns;
}

// Passing efficiency as the NCAA rates it.
double passEfficiency(const SideStats &s)
{
    // Without attempts there is nothing to divide by, so the rating is 0. Example: 10 attempts, 6
    // completions, 80 yards, 1 touchdown and no interception give (672 + 330 + 600) / 10 = 160.2.
    if (!s.passAtt)
        return 0;
    return (8.4 * s.passYds + 330.0 * s.passTd + 100.0 * s.passComp - 200.0 * s.passInt) / s.passAtt;
}

std::vector<SeasonTotals> seasonTotals(const World &w, int year)
{
    std::vector<SeasonTotals> tot(w.teams.size());
    w.forSeason(year, [&](const Game &g) {
        // Games without statistics are left out of the game count too, so x.games is the right
        // divisor for averages over x.us and x.them.
        if (!g.played() || !g.hasStats)
            return;
        // A game is entered twice, once from each side, with us and them swapped. What one team
        // gained is therefore what the other allowed.
        for (int side = 0; side < 2; ++side) {
            const int t = side ? g.away : g.home;
            // A negative index marks a side that has no entry in w.teams. It gets no totals, but
            // its opponent still counts the game when the loop reaches the other side.
            if (t < 0)
                continue;
            SeasonTotals &x = tot[size_t(t)];
            const SideStats &us = side ? g.awayStats : g.homeStats, &them = side ? g.homeStats : g.awayStats;
            ++x.games;
            addStats(x.us, us);
            addStats(x.them, them);
            // Conference games are counted a second time in the c fields, as a subset of the
            // season sums above. The scores are turned round for the away side in the same way as
            // the statistics.
            if (g.conference) {
                ++x.cgames;
                x.cpf += side ? g.awayScore : g.homeScore;
                x.cpa += side ? g.homeScore : g.awayScore;
                x.cyf += us.yards();
                x.cya += them.yards();
            }
        }
    });
    return tot;
}

// Builds the tables one after another and appends them to out in a fixed order. Later blocks reuse
// tot, games, nextGame, prior and pollWeeks from earlier ones, so the blocks cannot be moved
// freely. The random draws also follow this order: an extra draw from rng changes the generated
// values after it. w.seasons must hold both kSeason and the season before it, since both are read
// with at().
void writeSeasonTables(const World &w, Rng rng, std::vector<CsvTable> &out)
{
    const int n = int(w.teams.size());
    // Season records, indexed by team like w.teams and tot.
    const auto &ts = w.seasons.at(kSeason);

    // ---- Schedule & Results ---------------------------------------------------------------------------
    CsvTable sched(QStringLiteral("weekly"), QStringLiteral("Schedule & Results"),
                   {QStringLiteral("Game ID"),
                    QStringLiteral("Game Number"),
                    QStringLiteral("Team ID"),
                    QStringLiteral("Team"),
                    QStringLiteral("Opponent ID"),
                    QStringLiteral("Opponent"),
                    QStringLiteral("Abbreviated Opponent"),
                    QStringLiteral("Where"),
                    QStringLiteral("site"),
                    QStringLiteral("Date & Time (UTC)"),
                    QStringLiteral("Date & Time (ET)"),
                    QStringLiteral("Week ID"),
                    QStringLiteral("Conference Game"),
                    QStringLiteral("Postseason"),
                    QStringLiteral("Bowl ID"),
                    QStringLiteral("Homecoming"),
                    QStringLiteral("Night Game"),
                    QStringLiteral("Description"),
                    QStringLiteral("we"),
                    QStringLiteral("they"),
                    QStringLiteral("ot"),
                    QStringLiteral("TV"),
                    QStringLiteral("ESPN GP TV"),
                    QStringLiteral("ESPN GamePlan Channel"),
                    QStringLiteral("Radio"),
                    QStringLiteral("Radio Channel"),
                    QStringLiteral("Radio Away"),
                    QStringLiteral("Radio Away Channel"),
                    QStringLiteral("Favorite"),
                    QStringLiteral("line"),
                    QStringLiteral("OverUnder"),
                    QStringLiteral("Box Score")});
    // Computed once and shared by the records, the national statistics and the player shares
    // further down, which keeps those tables consistent with each other.
    const std::vector<SeasonTotals> tot = seasonTotals(w, kSeason);
    std::vector<int> games;
    for (int gi : w.currentGames)
        games.push_back(gi);
    // Sorted by date, then Eastern kick-off time, with the game number to settle equal times. Both
    // the Game ID values and the search for the next game depend on this chronological order.
    std::sort(games.begin(), games.end(), [&](int a, int b) {
        const Game &x = w.games[size_t(a)], &y = w.games[size_t(b)];
        if (x.date != y.date)
            return x.date < y.date;
        if (x.etTime != y.etTime)
            return x.etTime < y.etTime;
        return x.number < y.number;
    });
    // The ID counts rows, not games: a game between two listed teams takes two consecutive IDs,
    // while Game Number is the same on both rows.
    int gameId = 1;
    for (int gi : games) {
        const Game &g = w.games[size_t(gi)];
        const QDateTime et(g.date, g.etTime);
        const QDateTime utc = easternToUtc(g.date, g.etTime);
        // The line is given from the home side, so a negative one makes the home team the
        // favorite: -6.5 names the home team and 6.5 the away team. ZZ is written when there is no
        // line and YY when the line is exactly 0.
        QString favorite = QStringLiteral("ZZ");
        if (g.hasLine)
            favorite = g.homeLine < 0   ? w.team(g.home).name
                       : g.homeLine > 0 ? w.team(g.away).name
                                        : QStringLiteral("YY");
        // One row per side, each seen from that team. A side without an index gets no row and
        // appears just as the opponent on the other one.
        for (int side = 0; side < 2; ++side) {
            const int t = side ? g.away : g.home;
            if (t < 0)
                continue;
            // The opponent may have no index. Its ID cell then stays empty, and the name and
            // abbreviation are taken from the text that sideName gives instead of from a team
            // record.
            const int o = side ? g.home : g.away;
            // The second argument picks the side whose name is wanted, true for the home one. The
            // home row passes false and so gets the away team's name.
            const QString oppName = w.sideName(g, side == 0 ? false : true);
            // A neutral site wins over home and away, so both rows of such a game say N, and the
            // site column is filled for them.
            const QString where = g.neutral ? QStringLiteral("N") : side ? QStringLiteral("A") : QStringLiteral("H");
            const int we = side ? g.awayScore : g.homeScore, they = side ? g.homeScore : g.awayScore;
            // The cells must stay in the order of the header above. Everything that depends on the
            // side is mirrored for the away row: scores, the two radio pairs and the line, where a
            // home line of -6.5 becomes 6.5. Scores and overtime stay empty until the game is
            // played, and the box score goes on the home row so that it is not listed twice.
            sched.add({num(gameId++),
                       num(g.number),
                       num(w.team(t).id),
                       w.team(t).name,
                       o >= 0 ? num(w.team(o).id) : QString(),
                       oppName,
                       o >= 0 ? w.team(o).abbrev : abbreviateSchool(oppName),
                       where,
                       g.neutral ? g.site : QString(),
                       isoDateTime(utc),
                       isoDateTime(et),
                       num(g.week),
                       yesNo(g.conference),
                       yesNo(false),
                       QString(),
                       yesNo(g.homecoming),
                       yesNo(g.night),
                       orNull(g.description),
                       g.played() ? num(we) : QString(),
                       g.played() ? num(they) : QString(),
                       g.played() ? num(g.ot) : QString(),
                       g.tv,
                       orNull(g.gpTv),
                       orNull(g.gpChannel),
                       side ? g.awayRadio : g.homeRadio,
                       orNull(side ? g.awayRadioChannel : g.homeRadioChannel),
                       side ? g.homeRadio : g.awayRadio,
                       orNull(side ? g.homeRadioChannel : g.awayRadioChannel),
                       favorite,
                       g.hasLine ? num(side ? -g.homeLine : g.homeLine, 1) : QString(),
                       g.hasLine ? num(g.overUnder, 1) : QString(),
                       side == 0 ? orNull(g.boxScore) : QString()});
        }
    }
    out.push_back(std::move(sched));

    // ---- Next game of each team as of the datafile date ---------------------------------------------
    const QDateTime from = easternToUtc(kDatafileDate, QTime(5, 0));
    // Index into w.games of the first coming game per team, or -1 when none is left. Since games
    // is in time order, the first hit is the earliest and later ones must not replace it.
    std::vector<int> nextGame(size_t(n), -1);
    for (int gi : games) {
        const Game &g = w.games[size_t(gi)];
        // Compared in UTC against 5:00 AM Eastern on the datafile date. A game that starts exactly
        // then still counts as coming, and one earlier that morning belongs to the past.
        if (easternToUtc(g.date, g.etTime) < from)
            continue;
        for (int t : {g.home, g.away})
            if (t >= 0 && nextGame[size_t(t)] < 0)
                nextGame[size_t(t)] = gi;
    }

    // ---- Records -----------------------------------------------------------------------------------
    CsvTable records(QStringLiteral("weekly"), QStringLiteral("Records"),
                     {QStringLiteral("ID"),
                      QStringLiteral("Team"),
                      QStringLiteral("CID"),
                      QStringLiteral("cw"),
                      QStringLiteral("cl"),
                      QStringLiteral("ct"),
                      QStringLiteral("C%"),
                      QStringLiteral("OW"),
                      QStringLiteral("OL"),
                      QStringLiteral("OT"),
                      QStringLiteral("O%"),
                      QStringLiteral("CG"),
                      QStringLiteral("OG"),
                      QStringLiteral("CPF"),
                      QStringLiteral("CPA"),
                      QStringLiteral("CYF"),
                      QStringLiteral("CYA"),
                      QStringLiteral("OPF"),
                      QStringLiteral("OPA"),
                      QStringLiteral("OYF"),
                      QStringLiteral("OYA"),
                      QStringLiteral("CPF/G"),
                      QStringLiteral("CPA/G"),
                      QStringLiteral("CYF/G"),
                      QStringLiteral("CYA/G"),
                      QStringLiteral("OPF/G"),
                      QStringLiteral("OPA/G"),
                      QStringLiteral("OYF/G"),
                      QStringLiteral("OYA/G"),
                      QStringLiteral("Rating"),
                      QStringLiteral("Date & Time (UTC)"),
                      QStringLiteral("Date & Time (ET)"),
                      QStringLiteral("Opponent"),
                      QStringLiteral("Opponent ID"),
                      QStringLiteral("Where"),
                      QStringLiteral("site"),
                      QStringLiteral("Homecoming"),
                      QStringLiteral("Conference ID")});
    // One row per team in team order. The first 30 cells are the record and its averages, the last
    // 8 describe the next game.
    for (int t = 0; t < n; ++t) {
        const Team &team = w.team(t);
        const TeamSeason &s = ts[size_t(t)];
        const SeasonTotals &x = tot[size_t(t)];
        // The game counts come from the win, loss and tie record, not from the box statistics in
        // tot, and they are the divisors of the percentages and averages in this row.
        const int cg = s.cw + s.cl + s.ct, og = s.w + s.l + s.t;
        // Teams of conference 120 get a conference percentage of 0 whatever their counts say.
        const bool independent = team.conference() == 120;
        // A tie counts as half a win: 5-2-1 gives (5 + 0.5) / 8 = 0.6875. With no games the
        // percentage is 0. Points for and against are taken from the season record, yards and the
        // conference sums from tot.
        QStringList row = {num(team.id),
                           team.name,
                           num(team.division),
                           num(s.cw),
                           num(s.cl),
                           num(s.ct),
                           num(independent || !cg ? 0.0 : (s.cw + s.ct / 2.0) / cg, 4),
                           num(s.w),
                           num(s.l),
                           num(s.t),
                           num(og ? (s.w + s.t / 2.0) / og : 0.0, 4),
                           num(cg),
                           num(og),
                           num(x.cpf),
                           num(x.cpa),
                           num(x.cyf),
                           num(x.cya),
                           num(s.pf),
                           num(s.pa),
                           num(x.us.yards()),
                           num(x.them.yards()),
                           num(div0(x.cpf, cg), 1),
                           num(div0(x.cpa, cg), 1),
                           num(div0(x.cyf, cg), 1),
                           num(div0(x.cya, cg), 1),
                           num(div0(s.pf, og), 1),
                           num(div0(s.pa, og), 1),
                           num(div0(x.us.yards(), og), 1),
                           num(div0(x.them.yards(), og), 1),
                           num(s.rating, 1)};
        const int gi = nextGame[size_t(t)];
        // Both branches must add eight cells, or the row no longer lines up with the header.
        // Without a next game the IDs are 0 and the flag is no.
        if (gi < 0) {
            row << QString() << QString() << QStringLiteral("") << num(0) << QStringLiteral("") << QStringLiteral("")
                << yesNo(false) << num(0);
        } else {
            const Game &g = w.games[size_t(gi)];
            const bool home = g.home == t;
            // An opponent without an index is written with its abbreviated name and the ID 0,
            // unlike the schedule, which leaves that ID cell empty.
            const int o = home ? g.away : g.home;
            row << isoDateTime(easternToUtc(g.date, g.etTime)) << isoDateTime(QDateTime(g.date, g.etTime))
                << (o >= 0 ? w.team(o).name : abbreviateSchool(w.sideName(g, !home))) << num(o >= 0 ? w.team(o).id : 0)
                << (g.neutral ? QStringLiteral("N")
                    : home    ? QStringLiteral("H")
                              : QStringLiteral("A"))
                << (g.neutral ? g.site : QString()) << yesNo(g.homecoming) << num(o >= 0 ? w.team(o).division : 0);
        }
        records.add(row);
    }
    out.push_back(std::move(records));

    // ---- National team statistics --------------------------------------------------------------------
    auto table = [&](const QString &name, const QStringList &fields, const std::vector<double> &key, bool highBest,
                     const std::function<QStringList(int)> &cells) {
        // Builds one national table. Each has the team ID, the rank and the number of games in
        // front, then the given fields, so cells must return one value per field in the same
        // order.
        QStringList header = {QStringLiteral("ID"), QStringLiteral("Rank"), QStringLiteral("G")};
        header << fields;
        CsvTable tbl(QStringLiteral("weekly"), name, header);
        // The rank is taken from the unrounded key, so two teams that print the same average can
        // still have different ranks.
        const std::vector<int> r = ranks(key, highBest);
        // Rows are written in team order, not by rank; a reader that wants a ranking has to sort
        // on the Rank column.
        for (int t = 0; t < n; ++t) {
            QStringList row = {num(w.team(t).id), num(r[size_t(t)]), num(tot[size_t(t)].games)};
            row << cells(t);
            tbl.add(row);
        }
        out.push_back(std::move(tbl));
    };
    // Scratch buffer for the ranking keys. The fill lambda overwrites it for every team and
    // returns a copy, so the key handed to one table is not touched by the next call.
    std::vector<double> v(static_cast<size_t>(n));
    auto fill = [&](const std::function<double(int)> &f) {
        for (int t = 0; t < n; ++t)
            v[size_t(t)] = f(t);
        return v;
    };
    // Games with statistics, but at least 1, so a team that has not played divides by 1 and gets
    // 0. Returning a double also keeps integer yards from being divided as integers.
    auto G = [&](int t) { return double(std::max(1, tot[size_t(t)].games)); };
    table(QStringLiteral("NCAA:  TOTAL OFFENSE"),
          {QStringLiteral("Plays"), QStringLiteral("Yards"), QStringLiteral("Yds/Play"), QStringLiteral("TDs"),
           QStringLiteral("YPG")},
          fill([&](int t) { return tot[size_t(t)].us.yards() / G(t); }), true, [&](int t) {
              const SideStats &s = tot[size_t(t)].us;
              return QStringList{num(s.plays()), num(s.yards()), num(div0(s.yards(), s.plays()), 2), num(s.td),
                                 num(s.yards() / G(t), 1)};
          });
    // The defensive tables read them, which is what the opponents gained, and pass false so that
    // the lowest value ranks first.
    table(QStringLiteral("NCAA:  TOTAL DEFENSE"),
          {QStringLiteral("Plays"), QStringLiteral("Yards"), QStringLiteral("Yds/Play"), QStringLiteral("TDs"),
           QStringLiteral("YPG")},
          fill([&](int t) { return tot[size_t(t)].them.yards() / G(t); }), false, [&](int t) {
              const SideStats &s = tot[size_t(t)].them;
              return QStringList{num(s.plays()), num(s.yards()), num(div0(s.yards(), s.plays()), 2), num(s.td),
                                 num(s.yards() / G(t), 1)};
          });
    // The flag picks the side to read and the ranking direction together: own figures with the
    // highest first, then opponents' figures with the lowest first. The tables come out as rushing
    // and passing offense, then rushing and passing defense.
    for (bool offense : {true, false}) {
        table(offense ? QStringLiteral("NCAA:  RUSHING OFFENSE") : QStringLiteral("NCAA:  RUSHING DEFENSE"),
              {QStringLiteral("Att"), QStringLiteral("Yards"), QStringLiteral("Avg"), QStringLiteral("TDs"),
               QStringLiteral("YPG")},
              fill([&](int t) { return (offense ? tot[size_t(t)].us : tot[size_t(t)].them).rushYds / G(t); }), offense,
              [&](int t) {
                  const SideStats &s = offense ? tot[size_t(t)].us : tot[size_t(t)].them;
                  return QStringList{num(s.rushAtt), num(s.rushYds), num(div0(s.rushYds, s.rushAtt), 2), num(s.rushTd),
                                     num(s.rushYds / G(t), 1)};
              });
        table(offense ? QStringLiteral("NCAA:  PASSING OFFENSE") : QStringLiteral("NCAA:  PASSING DEFENSE"),
              {QStringLiteral("Att"), QStringLiteral("Comp"), QStringLiteral("Int"), QStringLiteral("Yards"),
               QStringLiteral("Yds/Att"), QStringLiteral("TDs"), QStringLiteral("YPG")},
              fill([&](int t) { return (offense ? tot[size_t(t)].us : tot[size_t(t)].them).passYds / G(t); }), offense,
              [&](int t) {
                  const SideStats &s = offense ? tot[size_t(t)].us : tot[size_t(t)].them;
                  return QStringList{num(s.passAtt),
                                     num(s.passComp),
                                     num(s.passInt),
                                     num(s.passYds),
                                     num(div0(s.passYds, s.passAtt), 2),
                                     num(s.passTd),
                                     num(s.passYds / G(t), 1)};
              });
    }
    // The key is the rating of the opponents' passing over the season sums, not an average of game
    // ratings and not divided by games. A low rating is the better defense. With no passes faced
    // the rating is 0, which ranks first.
    table(QStringLiteral("NCAA:  PASS EFFICIENCY DEFENSE"),
          {QStringLiteral("Att"), QStringLiteral("Comp"), QStringLiteral("Int"), QStringLiteral("Yards"),
           QStringLiteral("TDs"), QStringLiteral("Rating")},
          fill([&](int t) { return passEfficiency(tot[size_t(t)].them); }), false, [&](int t) {
              const SideStats &s = tot[size_t(t)].them;
              return QStringList{num(s.passAtt), num(s.passComp), num(s.passInt),
                                 num(s.passYds), num(s.passTd),   num(passEfficiency(s), 2)};
          });
    // Points come from the season record, while the touchdowns, kicks and safeties beside them
    // come from the box statistics.
    table(QStringLiteral("NCAA:  SCORING OFFENSE"),
          {QStringLiteral("TDs"), QStringLiteral("PAT"), QStringLiteral("2PT"), QStringLiteral("FG"),
           QStringLiteral("Safety"), QStringLiteral("Points"), QStringLiteral("Avg")},
          fill([&](int t) { return ts[size_t(t)].pf / G(t); }), true, [&](int t) {
              const SideStats &s = tot[size_t(t)].us;
              return QStringList{num(s.td),
                                 num(s.pat),
                                 num(s.twoPt),
                                 num(s.fg),
                                 num(s.safety),
                                 num(ts[size_t(t)].pf),
                                 num(ts[size_t(t)].pf / G(t), 1)};
          });
    table(QStringLiteral("NCAA:  SCORING DEFENSE"), {QStringLiteral("Points"), QStringLiteral("Avg")},
          fill([&](int t) { return ts[size_t(t)].pa / G(t); }), false, [&](int t) {
              return QStringList{num(ts[size_t(t)].pa), num(ts[size_t(t)].pa / G(t), 1)};
          });
    // What the opponents lost is what the team gained, so them supplies the gained columns and us
    // the lost ones. With 10 fumbles and 12 interceptions gained against 8 and 9 lost, the margin
    // is 22 - 17 = 5, or 0.5 over ten games.
    table(QStringLiteral("NCAA:  TURNOVER MARGIN"),
          {QStringLiteral("Fum Gained"), QStringLiteral("Int Gained"), QStringLiteral("Total Gained"),
           QStringLiteral("Fum Lost"), QStringLiteral("Int Lost"), QStringLiteral("Total Lost"),
           QStringLiteral("Margin"), QStringLiteral("Avg")},
          fill([&](int t) {
              const SeasonTotals &x = tot[size_t(t)];
              // The difference is an integer; G returns a double, so the fraction survives the
              // division. A negative margin is normal and ranks below zero.
              return (x.them.fumLost + x.them.passInt - x.us.fumLost - x.us.passInt) / G(t);
          }),
          true, [&](int t) {
              const SeasonTotals &x = tot[size_t(t)];
              const int gained = x.them.fumLost + x.them.passInt, lost = x.us.fumLost + x.us.passInt;
              return QStringList{
                  num(x.them.fumLost), num(x.them.passInt), num(gained),        num(x.us.fumLost),
                  num(x.us.passInt),   num(lost),           num(gained - lost), num((gained - lost) / G(t), 2)};
          });
    table(QStringLiteral("NCAA:  NET PUNTING"),
          {QStringLiteral("Punts"), QStringLiteral("Yards"), QStringLiteral("Ret Yds"), QStringLiteral("Net Avg")},
          fill([&](int t) {
              const SideStats &s = tot[size_t(t)].us;
              // Return yards are taken off before dividing by the punts: 50 punts for 2000 yards
              // with 300 returned give 1700 / 50 = 34. This key is per punt, not per game.
              return div0(s.puntYds - s.puntRetYds, s.punts);
          }),
          true, [&](int t) {
              const SideStats &s = tot[size_t(t)].us;
              return QStringList{num(s.punts), num(s.puntYds), num(s.puntRetYds),
                                 num(div0(s.puntYds - s.puntRetYds, s.punts), 2)};
          });
    // Ranked by yards per return. A team without returns has an average of 0 and so shares its
    // rank with others at 0.
    table(QStringLiteral("NCAA:  PUNT RETURNS"),
          {QStringLiteral("Ret"), QStringLiteral("Yards"), QStringLiteral("TDs"), QStringLiteral("Avg")},
          fill([&](int t) { return div0(tot[size_t(t)].us.prYds, tot[size_t(t)].us.pr); }), true, [&](int t) {
              const SideStats &s = tot[size_t(t)].us;
              return QStringList{num(s.pr), num(s.prYds), num(s.prTd), num(div0(s.prYds, s.pr), 2)};
          });
    // Same scheme as the punt returns, on the kickoff counters.
    table(QStringLiteral("NCAA:  KICKOFF RETURNS"),
          {QStringLiteral("Ret"), QStringLiteral("Yards"), QStringLiteral("TDs"), QStringLiteral("Avg")},
          fill([&](int t) { return div0(tot[size_t(t)].us.krYds, tot[size_t(t)].us.kr); }), true, [&](int t) {
              const SideStats &s = tot[size_t(t)].us;
              return QStringList{num(s.kr), num(s.krYds), num(s.krTd), num(div0(s.krYds, s.kr), 2)};
          });

    // ---- Weeks of the season -------------------------------------------------------------------------
    CsvTable weeks(QStringLiteral("weekly"), QStringLiteral("Standard Game Dates"),
                   {QStringLiteral("ID"), QStringLiteral("Description"), QStringLiteral("Date & Time (UTC)"),
                    QStringLiteral("Date & Time (ET)"), QStringLiteral("Day Range Start"),
                    QStringLiteral("Day Range End"), QStringLiteral("Alt Text"),
                    QStringLiteral("TV Listings Day Range Start (UTC)"),
                    QStringLiteral("TV Listings Day Range end (UTC)")});
    // Weeks 1 to 14 are the Saturdays from September 1 to December 1, seven days apart. Week 15
    // stands for the whole bowl season and does not follow that step.
    for (int wk = 1; wk <= 15; ++wk) {
        const bool bowlWeek = wk == 15;
        const QDate sat = bowlWeek ? QDate(2007, 12, 22) : QDate(2007, 9, 1).addDays(7 * (wk - 1));
        // The TV week runs from Tuesday 5:00 AM to the next Tuesday (the bowl week to January 8).
        const QDate tvStart = bowlWeek ? QDate(2007, 12, 18) : sat.addDays(-4);
        // The end of one regular week is the start of the next: week 1 ends on September 4, where
        // week 2 begins. Between the end of week 14 on December 4 and the bowl week on December 18
        // there is a gap.
        const QDate tvEnd = bowlWeek ? QDate(2008, 1, 8) : sat.addDays(3);
        // The bowl week's day range is -4 and 17 days of 1440 minutes, which from December 22
        // reaches December 18 and January 8. These are the same days as tvStart and tvEnd, so the
        // two must be changed together.
        weeks.add({num(wk), bowlWeek ? QStringLiteral("Bowl Games") : QStringLiteral("Week %1").arg(wk),
                   isoDateTime(easternToUtc(sat, QTime(12, 0))), isoDateTime(QDateTime(sat, QTime(12, 0))),
                   num(bowlWeek ? -4 * 1440 : -2 * 1440 - 420), num(bowlWeek ? 17 * 1440 : 2459),
                   bowlWeek ? QStringLiteral("Bowls") : QString(), isoDateTime(easternToUtc(tvStart, QTime(5, 0))),
                   isoDateTime(easternToUtc(tvEnd, QTime(5, 0)))});
    }
    out.push_back(std::move(weeks));

    // ---- Polls -------------------------------------------------------------------------------------
    CsvTable polls(QStringLiteral("weekly"), QStringLiteral("Polls"),
                   {QStringLiteral("Poll Row ID"), QStringLiteral("Poll"),
                    QStringLiteral("Week"),        QStringLiteral("Date"),
                    QStringLiteral("Place"),       QStringLiteral("School"),
                    QStringLiteral("ID"),          QStringLiteral("1st Place Votes"),
                    QStringLiteral("Points"),      QStringLiteral("Previous Week"),
                    QStringLiteral("Change"),      QStringLiteral("OW"),
                    QStringLiteral("OL"),          QStringLiteral("O%"),
                    QStringLiteral("Date (ET)"),   QStringLiteral("Date (UTC)"),
                    QStringLiteral("Opponent"),    QStringLiteral("Where"),
                    QStringLiteral("site"),        QStringLiteral("Homecoming"),
                    QStringLiteral("we"),          QStringLiteral("they")});
    // Settings of one poll. Zero voters leaves the first-place votes column empty, firstWeek is
    // the first week with a ranking (0 comes before the season's first week), and noise is handed
    // on to runPoll.
    struct PollDef {
        const char *code;
        int voters, firstWeek;
        double noise;
    };
    const PollDef pollDefs[] = {
        {"AP", 65, 0, 3.0}, {"USA Today", 61, 0, 3.2}, {"Harris", 114, 4, 3.4}, {"TOLVAR", 0, 0, 0}};
    // Last week that is polled. The BCS block reads the polls up to week 11, so a smaller value
    // here would make it index past the end of byWeek.
    const int currentWeek = 11;
    // Starting score per team from before the season: its strength, a fifth of how far last
    // season's rating was from 50, and a small random part. A rating of 60 adds 2 points. The
    // polls and the BCS computers share this one vector, so they start from the same opinion.
    std::vector<double> prior(static_cast<size_t>(n));
    for (int t = 0; t < n; ++t)
        prior[size_t(t)] =
            ts[size_t(t)].strength + 0.2 * (w.seasons.at(kSeason - 1)[size_t(t)].rating - 50) + rng.normal(0, 2);
    // Rankings by poll code and then by week number, kept for the BCS standings.
    std::map<QString, std::vector<std::vector<PollEntry>>> pollWeeks;
    int pollRow = 1;
    // Each poll votes with its own fork under its own salt, 100 to 103 in the order of pollDefs,
    // so putting a poll in the middle of that list changes the salts of those after it.
    std::uint64_t pollSalt = 100;
    for (const PollDef &pd : pollDefs) {
        Rng prng = rng.fork(pollSalt++);
        // Indexed directly by week from 0 to currentWeek. Weeks before the poll's first one stay
        // as empty lists, so Harris has nothing in 0 to 3.
        std::vector<std::vector<PollEntry>> byWeek(size_t(currentWeek + 1));
        // Place in the previous week by team, with 0 for unranked.
        std::vector<int> lastPlace(size_t(n), 0);
        for (int wk = pd.firstWeek; wk <= currentWeek; ++wk) {
            const std::vector<double> sc = pollScores(w, kSeason, wk, prior, 1.2);
            const std::vector<PollEntry> poll = runPoll(sc, pd.voters, 25, pd.noise, prng);
            byWeek[size_t(wk)] = poll;
            // Week 0 has a fixed date in August. From week 1 on, a poll is released on the day
            // after the week's Saturday: September 2 for week 1, November 11 for week 11.
            const QDate release = wk == 0 ? QDate(2007, 8, 18) : QDate(2007, 9, 2).addDays(7 * (wk - 1));
            std::vector<int> place(size_t(n), 0);
            for (const PollEntry &e : poll) {
                place[size_t(e.team)] = e.place;
                // The record at the time of the poll.
                int ow = 0, ol = 0;
                // Walks the season again for each ranked team and counts its played games up to
                // and including the poll week, so old polls show the record of their time and not
                // the current one.
                w.forSeason(kSeason, [&](const Game &g) {
                    if (!g.played() || g.week > wk || (g.home != e.team && g.away != e.team))
                        return;
                    const int us = g.home == e.team ? g.homeScore : g.awayScore;
                    const int them = g.home == e.team ? g.awayScore : g.homeScore;
                    // The comparisons add 1 or 0, and a tie adds to neither side. It is therefore
                    // missing from the percentage as well.
                    ow += us > them;
                    ol += us < them;
                });
                // In a poll's first week, and for a team that was unranked the week before, prev
                // is 0 and both the previous place and the change are left empty. The change is
                // new minus old, so a climb from 8 to 5 shows as -3.
                const int prev = wk > pd.firstWeek ? lastPlace[size_t(e.team)] : 0;
                QStringList row = {num(pollRow++),
                                   QString::fromLatin1(pd.code),
                                   num(wk),
                                   isoDate(release),
                                   num(e.place),
                                   w.team(e.team).name,
                                   num(w.team(e.team).id),
                                   pd.voters ? num(e.firstVotes) : QString(),
                                   num(e.points),
                                   prev ? num(prev) : QString(),
                                   prev ? num(e.place - prev) : QString(),
                                   num(ow),
                                   num(ol),
                                   ow + ol ? num(double(ow) / (ow + ol), 4) : QString()};
                // The latest poll alone lists the coming game, since nextGame is relative to the
                // datafile date and would be wrong for earlier weeks. Both branches add eight
                // cells; the two score columns stay empty in either case.
                const int gi = wk == currentWeek ? nextGame[size_t(e.team)] : -1;
                if (gi >= 0) {
                    const Game &g = w.games[size_t(gi)];
                    const bool home = g.home == e.team;
                    row << isoDateTime(QDateTime(g.date, g.etTime)) << isoDateTime(easternToUtc(g.date, g.etTime))
                        << w.sideName(g, !home)
                        << (g.neutral ? QStringLiteral("N")
                            : home    ? QStringLiteral("H")
                                      : QStringLiteral("A"))
                        << (g.neutral ? g.site : QString()) << yesNo(g.homecoming) << QString() << QString();
                } else {
                    row << QString() << QString() << QString() << QString() << QString() << QString() << QString()
                        << QString();
                }
                polls.add(row);
            }
            // The whole vector is replaced, so a team that dropped out goes back to 0 and counts
            // as new when it returns.
            lastPlace = place;
        }
        pollWeeks[QString::fromLatin1(pd.code)] = byWeek;
    }
    out.push_back(std::move(polls));

    // ---- BCS standings (weekly from mid-October) --------------------------------------------------
    CsvTable bcsWeeks(QStringLiteral("weekly"), QStringLiteral("BCS Weeks"),
                      {QStringLiteral("Week"), QStringLiteral("Date")});
    CsvTable bcs(QStringLiteral("weekly"), QStringLiteral("BCS Standings"),
                 {QStringLiteral("Week"), QStringLiteral("Rank"), QStringLiteral("Team"), QStringLiteral("ID"),
                  QStringLiteral("Harris"), QStringLiteral("Harris Points"), QStringLiteral("Harris %"),
                  QStringLiteral("USA Today"), QStringLiteral("USA Today Points"), QStringLiteral("USA Today %"),
                  QStringLiteral("Fenwick & Ramsdell"), QStringLiteral("Norman Quillby"),
                  QStringLiteral("Dale Prentiss"), QStringLiteral("Lowell Treadway"), QStringLiteral("Glen Morrow"),
                  QStringLiteral("Curtis Elwood"), QStringLiteral("Computer %"), QStringLiteral("Average")});
    for (int b = 1; b <= 5; ++b) {
        // BCS week 1 is poll week 7 and BCS week 5 is poll week 11. The dates agree with the poll
        // releases: week 7 came out on October 14.
        const int wk = 6 + b;
        bcsWeeks.add({num(b), isoDate(QDate(2007, 10, 14).addDays(7 * (b - 1)))});
        // The keys must match the codes in pollDefs exactly. The map's operator[] would create an
        // empty list for an unknown code, and the week index would then be out of range.
        const std::vector<PollEntry> &harris = pollWeeks[QStringLiteral("Harris")][size_t(wk)];
        const std::vector<PollEntry> &coaches = pollWeeks[QStringLiteral("USA Today")][size_t(wk)];
        const std::vector<double> sc = pollScores(w, kSeason, wk, prior, 1.2);
        std::vector<std::vector<int>> computers;
        // Six computer rankings are made from the same scores as the polls, each with its own
        // random shift per team. NaN scores are passed over and use up no random draw.
        for (int c = 0; c < 6; ++c) {
            std::vector<double> noisy = sc;
            for (double &x : noisy)
                if (!std::isnan(x))
                    x += rng.normal(0, 4);
            // Turns the ranked list into a place per team, with 0 for a team that is not in that
            // computer's top 25.
            std::vector<int> place(size_t(n), 0);
            for (const PollEntry &e : runPoll(noisy, 0, 25, 0, rng))
                place[size_t(e.team)] = e.place;
            computers.push_back(place);
        }
        // Shares of one team in the standings, as fractions where 1.0 is the maximum score.
        struct Row {
            int team;
            double harrisPct, coachPct, compPct, avg;
        };
        std::vector<Row> rows;
        for (int t = 0; t < n; ++t) {
            Row r{t, 0, 0, 0, 0};
            // The divisors are the voters times 25 points: 114 * 25 = 2850 for Harris and 61 * 25
            // = 1525 for USA Today. They are not derived from pollDefs, so a new voter count there
            // has to be carried over here. A team that is not in the poll keeps 0.
            for (const PollEntry &e : harris)
                if (e.team == t)
                    r.harrisPct = e.points / 2850.0;
            for (const PollEntry &e : coaches)
                if (e.team == t)
                    r.coachPct = e.points / 1525.0;
            // A computer gives 25 points for first place down to 1 for 25th, and 0 when the team
            // is unranked.
            std::vector<int> pts;
            for (const auto &c : computers)
                pts.push_back(c[size_t(t)] ? 26 - c[size_t(t)] : 0);
            std::sort(pts.begin(), pts.end());
            // After sorting, the lowest and the highest score are dropped and the middle four, at
            // most 100 points, are added. Places 1, 1, 2, 3, 4 and unranked give 0, 22, 23, 24,
            // 25, 25, so 94 / 100 = 0.94. The fixed indices depend on there being exactly six
            // computers.
            r.compPct = (pts[1] + pts[2] + pts[3] + pts[4]) / 100.0;
            r.avg = (r.harrisPct + r.coachPct + r.compPct) / 3.0;
            // Teams with no points from any source are dropped, so the table can have fewer than
            // 25 rows but no row with an average of 0.
            if (r.avg > 0)
                rows.push_back(r);
        }
        std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.avg > b.avg; });
        for (size_t k = 0; k < rows.size() && k < 25; ++k) {
            const Row &r = rows[k];
            // Place, points and share for one poll. A team can be in the standings without being
            // in this poll; then the first two cells are empty and the share is 0, which still
            // makes three cells.
            auto pollCells = [&](const std::vector<PollEntry> &p, double pct) {
                for (const PollEntry &e : p)
                    if (e.team == r.team)
                        return QStringList{num(e.place), num(e.points), num(pct, 4)};
                return QStringList{QString(), QString(), num(0.0, 4)};
            };
            QStringList row = {num(b), num(int(k) + 1), w.team(r.team).name, num(w.team(r.team).id)};
            row << pollCells(harris, r.harrisPct) << pollCells(coaches, r.coachPct);
            // One column per computer, in the order they were generated, matching the six names in
            // the header.
            for (const auto &c : computers)
                row << (c[size_t(r.team)] ? num(c[size_t(r.team)]) : QString());
            row << num(r.compPct, 3) << num(r.avg, 4);
            bcs.add(row);
        }
    }
    out.push_back(std::move(bcsWeeks));
    out.push_back(std::move(bcs));

    // ---- Bowls: the line-up of the coming bowl season, and the defunct bowls ------------------------
    CsvTable bowls(QStringLiteral("weekly"), QStringLiteral("Bowls"),
                   QStringList{QStringLiteral("ID"),
                               QStringLiteral("Active"),
                               QStringLiteral("Calendar Order"),
                               QStringLiteral("Short Name"),
                               QStringLiteral("Medium Name"),
                               QStringLiteral("Full Name"),
                               QStringLiteral("Former Name(s)"),
                               QStringLiteral("Long Full Name"),
                               QStringLiteral("Location"),
                               QStringLiteral("Years"),
                               QStringLiteral("Icon ID"),
                               QStringLiteral("url"),
                               QStringLiteral("Stadium"),
                               QStringLiteral("Capacity"),
                               QStringLiteral("Surface SubType"),
                               QStringLiteral("Next Date/Time (UTC)"),
                               QStringLiteral("Next Date/Time (ET)"),
                               QStringLiteral("Participant 1"),
                               QStringLiteral("Participant 2"),
                               QStringLiteral("Long Participants"),
                               QStringLiteral("Team 1"),
                               QStringLiteral("Team 2"),
                               QStringLiteral("Long Teams"),
                               QStringLiteral("Payout"),
                               QStringLiteral("TV"),
                               QStringLiteral("Radio 1"),
                               QStringLiteral("Radio 1 Channel"),
                               QStringLiteral("Radio 2"),
                               QStringLiteral("Radio 2 Channel"),
                               QStringLiteral("Conf ID 1"),
                               QStringLiteral("Conf ID 1 Place"),
                               QStringLiteral("Conf ID 2"),
                               QStringLiteral("Conf ID 2 Place")}
                       << contactColumns());
    for (const Bowl &b : w.bowls) {
        // Drawn for defunct bowls too, as the contact cells at the end of the row are filled for
        // both kinds.
        const Person contact = makePerson(rng);
        const QString years = b.active ? QStringLiteral("%1-present").arg(b.firstYear)
                                       : QStringLiteral("%1-%2").arg(b.firstYear).arg(b.lastYear);
        // The former names are stored with a vertical bar between them and written as a
        // comma-separated list; the replacement works on a copy, so the bowl itself is unchanged.
        // Names over 36 characters set the long-name flag, and bowls with an ID above 100 get icon
        // 0.
        QStringList row = {num(b.id),
                           yesNo(b.active),
                           num(b.calendarOrder),
                           b.shortName,
                           b.mediumName,
                           b.fullName,
                           orNull(QString(b.formerNames).replace(QLatin1Char('|'), QStringLiteral(", "))),
                           yesNo(b.fullName.size() > 36),
                           b.location,
                           years,
                           num(b.id <= 100 ? b.id : 0),
                           orNull(b.url),
                           b.stadium,
                           num(b.capacity),
                           orNull(b.surfaceSubType)};
        // An active bowl without a valid date is treated like a defunct one here. The blank cells
        // in the other branch must number 18, exactly as many as this one adds, because the
        // contact columns follow.
        if (b.active && b.nextDate.isValid()) {
            row << isoDateTime(easternToUtc(b.nextDate, b.nextTime)) << isoDateTime(QDateTime(b.nextDate, b.nextTime))
                << b.participant1 << b.participant2 << yesNo(false) << QStringLiteral("TBA") << QStringLiteral("TBA")
                << yesNo(false) << num(b.payout, 0) << b.tv << QStringLiteral("X") << QStringLiteral("XM 000")
                << QStringLiteral("S") << QStringLiteral("Sirius 000") << (b.conf1 ? num(b.conf1) : QString())
                << orNull(b.conf1Place) << (b.conf2 ? num(b.conf2) : QString()) << orNull(b.conf2Place);
        } else {
            for (int k = 0; k < 18; ++k)
                row << QString();
        }
        // These cells continue the row under contactColumns(), so their number and order have to
        // match it. A bowl in ON gets a fixed postal code, and the others one drawn for their
        // state.
        row << contact.first << contact.last << QStringLiteral("Executive Director") << phoneFor(b.state, rng)
            << phoneFor(b.state, rng)
            << QStringLiteral("info@%1").arg(slug(b.shortName, QLatin1Char('-')).toLower() +
                                             QStringLiteral("bowl.example"))
            << QStringLiteral("%1 Bowl Office").arg(b.shortName) << QString() << b.city << b.state
            << (b.state == QLatin1String("ON") ? QStringLiteral("M5V") : zipFor(b.state, rng));
        bowls.add(row);
    }
    out.push_back(std::move(bowls));

    // ---- Rosters and player statistics ----------------------------------------------------------------
    CsvTable roster(QStringLiteral("weekly"), QStringLiteral("Roster"),
                    {QStringLiteral("ID"), QStringLiteral("#"), QStringLiteral("First"), QStringLiteral("Last"),
                     QStringLiteral("position"), QStringLiteral("Height"), QStringLiteral("Weight"),
                     QStringLiteral("class"), QStringLiteral("City"), QStringLiteral("State"),
                     QStringLiteral("Previous School")});
    CsvTable returning(QStringLiteral("weekly"), QStringLiteral("Returning Stats Leaders"),
                       {QStringLiteral("ID"), QStringLiteral("Stat ID"), QStringLiteral("Statistic Name"),
                        QStringLiteral("Player First"), QStringLiteral("Player Last"), QStringLiteral("Value")});
    // One candidate for a leader table. The meaning of a to f depends on the list it is in, so the
    // place that fills a list and the lambdas that print it must agree. The player is a copy
    // because the roster it comes from is discarded after each team.
    struct Leader {
        int team;
        Player p;
        double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
        int games = 0;
    };
    std::vector<Leader> rushers, passers, receivers, scorers, offense, interceptors;
    // Team indices by state, used below to find home towns in a school's own state.
    std::map<QString, std::vector<int>> teamsOfState;
    for (int t = 0; t < n; ++t)
        teamsOfState[w.team(t).state].push_back(t);
    for (int t = 0; t < n; ++t) {
        const Team &team = w.team(t);
        std::vector<Player> players;
        // Jersey numbers already taken on this team.
        std::set<int> numbers;
        for (int k = 0; k < 85; ++k) {
            Player p;
            const Person person = makePerson(rng);
            p.first = person.first;
            p.last = person.last;
            p.position = QString::fromLatin1(kPositions[size_t(k) % std::size(kPositions)]);
            const BodyRange body = bodyRange(p.position);
            const int inches = rng.range(body.minInches, body.maxInches);
            // Splits inches into the feet.inches form: 74 gives 6 + 2 / 100 = 6.02, and 71 gives
            // 5.11. Two digits are needed after the point so that 10 and 11 inches stay distinct
            // from 1.
            p.height = inches / 12 + (inches % 12) / 100.0;
            p.weight = rng.range(body.minWeight, body.maxWeight);
            // Gives 0 to 5, now and then one more, so 6 is the highest value.
            p.cls = rng.range(0, 5) + (rng.chance(0.05) ? 1 : 0);
            int number = rng.range(1, 99);
            // A taken number moves on to the next one, with 99 wrapping round to 1. The loop ends
            // because 85 players cannot use up 99 numbers; a roster of 100 would never leave it.
            while (numbers.count(number))
                number = number % 99 + 1;
            numbers.insert(number);
            p.number = numbers.size() > 95 ? 255 : number;
            // A few players carry 255 instead of a jersey number, so that value can occur more
            // than once on a team. The number first drawn stays in the set and is not given to a
            // teammate.
            if (rng.chance(0.03))
                p.number = 255;
            // The index is drawn whether or not the player turns out to be from the school's
            // state. It serves as a direct team index in one case and is reduced to the size of
            // the in-state list in the other.
            const int drawn = rng.range(0, n - 1);
            const bool unknownTown = rng.chance(0.03);
            // Most players come from the school's own state; a home town keeps its own state.
            const std::vector<int> &inState = teamsOfState[team.state];
            const Team &home =
                rng.chance(0.6) && !inState.empty() ? w.team(inState[size_t(drawn) % inState.size()]) : w.team(drawn);
            // City and state become ZZ together. The previous school is still named after the real
            // home town when it is a community college.
            p.city = unknownTown ? QStringLiteral("ZZ") : home.city;
            p.state = unknownTown ? QStringLiteral("ZZ") : home.state;
            p.previous = rng.chance(0.08) ? QStringLiteral("%1 Community College").arg(home.city)
                                          : QStringLiteral("%1 High School").arg(makePerson(rng).last);
            players.push_back(p);
            // About one weight in a hundred is written as 1 and one class in a hundred is left
            // blank. This affects just the row: the player in the list keeps his drawn values, so
            // the leader tables still show his class.
            roster.add({num(team.id), num(p.number), p.first, p.last, p.position, num(p.height, 2),
                        rng.chance(0.01) ? num(1) : num(p.weight), rng.chance(0.01) ? QString() : num(p.cls), p.city,
                        p.state, p.previous});
        }
        // Finds the player with the given position, counting from 0 in roster order. k goes up on
        // matching players alone, because the position is tested first. If there is none, the
        // first player is returned. The result refers into players, which must not grow while it
        // is in use.
        auto byPos = [&](const char *pos, int which) -> const Player & {
            int k = 0;
            for (const Player &p : players)
                if (p.position == QLatin1String(pos) && k++ == which)
                    return p;
            return players.front();
        };
        const SeasonTotals &x = tot[size_t(t)];
        // At least 1, for the per-game averages of a team without statistics.
        const int g = std::max(1, x.games);
        // The starters' shares of the team's totals.
        const Player &qb = byPos("QB", 0), &rb = byPos("RB", 0), &wr = byPos("WR", 0), &k = byPos("K", 0),
                     &cb = byPos("CB", 0);
        // The lead back carries half the time, gains more a carry than the others and scores most of the
        // rushing touchdowns; he catches a few touchdown passes too.
        const int rbYds = int(x.us.rushYds * 0.58), rbAtt = int(x.us.rushAtt * 0.48), rbTd = x.us.rushTd * 3 / 5;
        // Integer division rounds down: 24 touchdown passes give the back 3 and, with the third
        // taken further down, the receiver 8. The two shares together stay below the team's total.
        const int rbCatchTd = x.us.passTd / 8;
        const int qbRush = int(x.us.rushYds * 0.15);
        // Here a is attempts, b yards, c yards per carry, d touchdowns and e yards per game.
        rushers.push_back(
            {t, rb, double(rbAtt), double(rbYds), div0(rbYds, rbAtt), double(rbTd), rbYds / double(g), 0, g});
        // The starter gets 92 percent of attempts, completions and yards and 95 percent of the
        // touchdowns, cut to whole numbers, but all of the team's interceptions.
        const int qbAtt = int(x.us.passAtt * 0.92), qbCmp = int(x.us.passComp * 0.92), qbYds = int(x.us.passYds * 0.92);
        const int qbTd = int(x.us.passTd * 0.95), qbInt = x.us.passInt;
        SideStats q;
        q.passAtt = qbAtt;
        q.passComp = qbCmp;
        q.passYds = qbYds;
        q.passTd = qbTd;
        q.passInt = qbInt;
        // Here a is attempts, b completions, c the completion share, d interceptions, e yards and
        // f touchdowns.
        passers.push_back(
            {t, qb, double(qbAtt), double(qbCmp), div0(qbCmp, qbAtt), double(qbInt), double(qbYds), double(qbTd), g});
        passers.back().games = g;
        const int rec = int(x.us.passComp * 0.3), recYds = int(x.us.passYds * 0.34), recTd = x.us.passTd / 3;
        // Here a is receptions, b yards, c touchdowns and d yards per game.
        receivers.push_back({t, wr, double(rec), double(recYds), double(recTd), recYds / double(g), 0, 0, g});
        // The scoring list ranks every scorer: the kicker, the lead back and the leading receiver.
        const int kPts = x.us.pat + 3 * x.us.fg, rbScored = rbTd + rbCatchTd;
        // For the scorers a is touchdowns, b extra points, c field goals, d points and e points
        // per game. A kicker with 40 extra points and 15 field goals has 40 + 45 = 85 points; the
        // other two rows count 6 per touchdown. The same player can thus be in two lists with
        // different meanings of the fields.
        scorers.push_back({t, k, 0, double(x.us.pat), double(x.us.fg), double(kPts), kPts / double(g), 0, g});
        scorers.push_back({t, rb, double(rbScored), 0, 0, double(rbScored * 6), rbScored * 6.0 / g, 0, g});
        scorers.push_back({t, wr, double(recTd), 0, 0, double(recTd * 6), recTd * 6.0 / g, 0, g});
        // Plays are the quarterback's passes plus 12 percent of the team's carries, and yards his
        // passing plus 15 percent of the team's rushing. Here a is plays, b yards and c yards per
        // game.
        offense.push_back({t, qb, double(qbAtt + int(x.us.rushAtt * 0.12)), double(qbYds + qbRush),
                           (qbYds + qbRush) / double(g), 0, 0, 0, g});
        // Interceptions thrown by the opponents are those the team made; a third of them goes to
        // the first cornerback.
        const int ints = x.them.passInt / 3;
        // A single draw sets the yards per interception, so the total is a multiple of the count,
        // and 0 when there are none. Here a is interceptions, b yards, c touchdowns, fixed at 0,
        // and d the number per game.
        interceptors.push_back({t, cb, double(ints), double(ints * rng.range(0, 20)), 0, ints / double(g), 0, 0, g});
        for (int sid = 1; sid <= 6; ++sid) {
            if (rng.chance(0.15))
                continue; // last season's leader of this statistic has left
            static const char *const names[] = {"Passing Yards", "Rushing Yards", "Receptions",
                                                "Tackles",       "Sacks",         "Interceptions"};
            // Any player on the roster can be picked, whatever his position. The upper bound 84
            // goes with the 85 players made above and must change with that number.
            const Player &p = players[size_t(rng.range(0, 84))];
            // The range follows the statistic's number, in the order of names above.
            const double value = sid == 1   ? rng.range(1200, 3600)
                                 : sid == 2 ? rng.range(500, 1500)
                                 : sid == 3 ? rng.range(30, 90)
                                 : sid == 4 ? rng.range(60, 140)
                                 : sid == 5 ? rng.range(4, 13)
                                            : rng.range(2, 7);
            returning.add(
                {num(team.id), num(sid), QString::fromLatin1(names[sid - 1]), p.first, p.last, num(value, 0)});
        }
    }
    out.push_back(std::move(roster));
    out.push_back(std::move(returning));

    // Writes one leader table. The list is taken by value, so sorting it leaves the caller's
    // vector as it was. As in the team tables, cells must return one value per entry in fields.
    auto leaders = [&](const QString &table, int tableId, std::vector<Leader> list, const QStringList &fields,
                       const std::function<double(const Leader &)> &key,
                       const std::function<QStringList(const Leader &)> &cells) {
        QStringList header = {QStringLiteral("Rank"), QStringLiteral("First"),   QStringLiteral("Last"),
                              QStringLiteral("pos"),  QStringLiteral("cl"),      QStringLiteral("GM"),
                              QStringLiteral("ID"),   QStringLiteral("Table ID")};
        header << fields;
        CsvTable tbl(QStringLiteral("weekly"), table, header);
        // Highest key first. Being stable, the sort keeps players with equal keys in the order in
        // which the teams were processed.
        std::stable_sort(list.begin(), list.end(), [&](const Leader &a, const Leader &b) { return key(a) > key(b); });
        // Indexed by cls: 0 and 1 are FR, 2 is SO, 3 is JR, and the rest SR.
        static const char *const classes[] = {"FR", "FR", "SO", "JR", "SR", "SR", "SR", "SR"};
        for (size_t r = 0; r < list.size() && r < 100; ++r) {
            const Leader &l = list[r];
            // The rank is the row number, so equal players get different ranks here, unlike in the
            // team tables.
            QStringList row = {num(int(r) + 1),
                               l.p.first,
                               l.p.last,
                               l.p.position,
                               QString::fromLatin1(classes[l.p.cls % 8]),
                               num(l.games),
                               num(w.team(l.team).id),
                               num(tableId)};
            row << cells(l);
            tbl.add(row);
        }
        out.push_back(std::move(tbl));
    };
    // Ranked by yards per game, not by total yards. The counts are held as doubles and converted
    // to qint64 so that they print as whole numbers.
    leaders(
        QStringLiteral("NCAA:  INDIVIDUAL RUSHING"), 1, rushers,
        {QStringLiteral("Att"), QStringLiteral("Yards"), QStringLiteral("Avg"), QStringLiteral("TD"),
         QStringLiteral("YDSPG")},
        [](const Leader &l) { return l.e; },
        [](const Leader &l) {
            return QStringList{num(qint64(l.a)), num(qint64(l.b)), num(l.c, 2), num(qint64(l.d)), num(l.e, 2)};
        });
    // Ranked by the same formula as passEfficiency, written out on the Leader fields. It stands
    // once in the key and once in the cells, and the two must stay alike, or the order would no
    // longer fit the printed rating.
    leaders(
        QStringLiteral("NCAA:  INDIVIDUAL PASSING EFFICIENCY"), 2, passers,
        {QStringLiteral("Att"), QStringLiteral("Cmp"), QStringLiteral("Pct"), QStringLiteral("Int"),
         QStringLiteral("Yards"), QStringLiteral("TD"), QStringLiteral("RATING POINTS")},
        [](const Leader &l) { return l.a ? (8.4 * l.e + 330 * l.f + 100 * l.b - 200 * l.d) / l.a : 0; },
        [](const Leader &l) {
            const double eff = l.a ? (8.4 * l.e + 330 * l.f + 100 * l.b - 200 * l.d) / l.a : 0;
            return QStringList{num(qint64(l.a)), num(qint64(l.b)), num(l.c, 3), num(qint64(l.d)),
                               num(qint64(l.e)), num(qint64(l.f)), num(eff, 2)};
        });
    leaders(
        QStringLiteral("NCAA:  INDIVIDUAL RECEIVING"), 3, receivers,
        {QStringLiteral("Rec"), QStringLiteral("Yards"), QStringLiteral("TD"), QStringLiteral("YDSPG")},
        [](const Leader &l) { return l.d; },
        [](const Leader &l) {
            return QStringList{num(qint64(l.a)), num(qint64(l.b)), num(qint64(l.c)), num(l.d, 2)};
        });
    // The list has three entries per team, so teammates can appear in the same table; the cut to
    // 100 rows falls on the combined ranking.
    leaders(
        QStringLiteral("NCAA:  INDIVIDUAL SCORING"), 4, scorers,
        {QStringLiteral("TD"), QStringLiteral("XPT"), QStringLiteral("FG"), QStringLiteral("Pts"),
         QStringLiteral("PTSPG")},
        [](const Leader &l) { return l.e; },
        [](const Leader &l) {
            return QStringList{num(qint64(l.a)), num(qint64(l.b)), num(qint64(l.c)), num(qint64(l.d)), num(l.e, 2)};
        });
    leaders(
        QStringLiteral("NCAA:  INDIVIDUAL TOTAL OFFENSE"), 5, offense,
        {QStringLiteral("Plays"), QStringLiteral("Yards"), QStringLiteral("YDSPG")},
        [](const Leader &l) { return l.c; },
        [](const Leader &l) {
            return QStringList{num(qint64(l.a)), num(qint64(l.b)), num(l.c, 2)};
        });
    // Per-game values are small here, so they are printed with three decimals: 5 interceptions in
    // 11 games show as 0.455.
    leaders(
        QStringLiteral("NCAA:  INDIVIDUAL INTERCEPTIONS"), 6, interceptors,
        {QStringLiteral("Int"), QStringLiteral("Yards"), QStringLiteral("TD"), QStringLiteral("INTPG")},
        [](const Leader &l) { return l.d; },
        [](const Leader &l) {
            return QStringList{num(qint64(l.a)), num(qint64(l.b)), num(qint64(l.c)), num(l.d, 3)};
        });

    // ---- The datafile's date --------------------------------------------------------------------------
    CsvTable date(QStringLiteral("weekly"), QStringLiteral("Date"), {QStringLiteral("Date")});
    // A single row with the date from which the next games above were determined.
    date.add({isoDate(kDatafileDate)});
    out.push_back(std::move(date));
}

} // namespace vtx::tools::sample
