// The player and team statistics of earlier seasons (historic datafile): each team's passers, rushers,
// receivers, touchdown scorers and kicker, the national leaders of each category and the teams' national
// ranks; and the weekly datafile's category champions and national trends since 1937, from the same games.
#include "tools/sample/Sample.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace vtx::tools::sample {

namespace {

// Punting is ranked on the net average from 1975, passing defence on pass-efficiency defence from 1990; the
// category champions' footnotes name the record holder of the measure before.
constexpr int kNetPuntingFrom = 1975;
// Each of these years is the first season of its present measure. The season loop uses them to
// pick the formula and markCategoryRecords uses them to leave earlier seasons out of the record,
// so both must read the same constant or values of two different measures would be compared.
constexpr int kPassEfficiencyDefenseFrom = 1990;

// One category in one season. The season loop fills in the first four fields; the two flags wait
// for markCategoryRecords, because a record can only be told once the last season is in.
struct ChampRow {
    QString category;
    // The team is an index into the world's teams, not the id that is printed, and -1 means that
    // no team had games that season.
    int year = 0, team = -1;
    double value = 0; // as the list shows it
    bool note = false, record = false;
};

// The record season of each category (a tie gives a second) within its present measure; the holder of the
// record under the earlier measure is the one its footnote names, and its row carries the note.
void markCategoryRecords(const World &w, std::vector<ChampRow> &rows)
{
    // The category and team are matched by name. The year is the season whose row is given to that
    // team, and from is the first season of the present measure, which no longer belongs to the
    // earlier one.
    struct Earlier {
        const char *category, *team;
        int year, from;
    };
    const Earlier earlier[] = {{"Punting", "Utah", 1971, kNetPuntingFrom},
                               {"Passing Defense", "Penn State", 1938, kPassEfficiencyDefenseFrom}};
    // Lower is better for a category whose name ends in Defense, higher for the others. Values are
    // rounded to two decimals, so a gap of 0.005 separates real differences from floating-point
    // noise: 12.35 beats 12.34, while two values of 12.34 beat each other in neither direction,
    // which is how a tie is recognised below.
    const auto better = [](const QString &category, double a, double b) {
        return category.endsWith(QLatin1String("Defense")) ? a < b - 0.005 : a > b + 0.005;
    };
    // A category without an earlier measure gets 0, so all its seasons compete for the record.
    const auto eraFrom = [&](const QString &category) {
        for (const Earlier &e : earlier)
            if (category == QLatin1String(e.category))
                return e.from;
        return 0;
    };
    // This pass must come before the marking below, since it changes teams and values in the rows.
    // It looks only at seasons before the change of measure and keeps the footnote's season apart
    // from the best of the others. The pointers stay valid because no row is added or removed
    // here.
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
        // Without a row for that season, or without a team of that name, the category is left as
        // it was and gets no note.
        if (!holder || team < 0)
            continue;
        // The row goes to the footnote's team whichever team led the generated season.
        holder->team = team;
        holder->note = true;
        const double margin = QLatin1String(e.category).endsWith(QLatin1String("Defense")) ? -0.4 : 0.4;
        // The value must also beat every other season of the earlier measure, or the list would
        // contradict its footnote. It is replaced only when it doesn't, a tie included: with a
        // best punting value of 45.10 a holder at 44.00 becomes 45.50, and for passing defence a
        // best of 60.00 gives 59.60.
        if (best && !better(holder->category, holder->value, best->value))
            holder->value = std::round((best->value + margin) * 100) / 100;
    }
    // Up to two rows for each category, pointing into the caller's vector.
    std::map<QString, std::vector<ChampRow *>> marked;
    for (ChampRow &r : rows) {
        // Seasons under the earlier measure can't take the record, so a footnote's row carries the
        // note without the record flag.
        if (r.team < 0 || r.year < eraFrom(r.category))
            continue;
        std::vector<ChampRow *> &m = marked[r.category];
        // A better value throws out both rows kept so far, and an equal one joins as long as there
        // is room. Seasons of 30.10, 30.10 and 30.10 keep the first two; a later 30.20 then stands
        // alone.
        if (m.empty() || better(r.category, r.value, m.front()->value))
            m = {&r};
        else if (m.size() < 2 && !better(r.category, m.front()->value, r.value))
            m.push_back(&r);
    }
    for (auto &[category, m] : marked)
        for (ChampRow *r : m)
            r->record = true;
}

// A player of one season, with the figures he is ranked on. The meaning of the slots in s depends
// on the list the player is put in: they follow the statistic columns of that category in
// leaderDefs, so s[4] is yards per game for a rusher but passing yards for a passer. A player on
// several lists is copied and refilled for each.
struct SeasonPlayer {
    int team = -1;
    QString first, last, pos, cls;
    double s[7] = {0, 0, 0, 0, 0, 0, 0};
    int games = 0;
};

// The index is drawn with range(0, 3), so the array and that range have to change together.
const char *const kClasses[] = {"FR", "SO", "JR", "SR"};

} // namespace

// Appends the finished tables to out and leaves what is already there. All seasons give trends and
// champions, those from 1995 also team statistics, and those from 1996 also players. The players'
// names, classes and interception yards come from rng in a fixed order, so an added, removed or
// moved draw changes the sample data after it.
void writeHistoricStatistics(const World &w, Rng &rng, std::vector<CsvTable> &out)
{
    const int n = int(w.teams.size());
    // Forked once, outside the loops, so replacement names run on through the teams and seasons
    // instead of starting over.
    Rng spare = rng.fork(4101);
    // The Rank cell is filled only for a starter among the season's leading passers by yards; the
    // second quarterback's is empty.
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
    // After year and ID come twelve pairs of value and rank. Their order is that of Row::v and
    // lowBest further down, and the three must be changed together.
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
    // The position in this array, counted from 1, is the category number that addLeaders takes.
    // Names and decimals run in parallel, and no category may have more than the seven slots of
    // SeasonPlayer::s.
    const LeaderTable leaderDefs[] = {{"Rushing", {"Att", "Yards", "Avg", "TD", "YDSPG"}, {-1, -1, 2, -1, 2}},
                                      {"Passing Efficiency",
                                       {"Att", "Cmp", "Pct", "Int", "Yards", "TD", "RATING POINTS"},
                                       {-1, -1, 3, -1, -1, -1, 2}},
                                      {"Receiving", {"Rec", "Yards", "TD", "YDSPG"}, {-1, -1, -1, 2}},
                                      {"Scoring", {"TD", "XPT", "FG", "Pts", "PTSPG"}, {-1, -1, -1, -1, 2}},
                                      {"Total Offense", {"Plays", "Yards", "YDSPG"}, {-1, -1, 2}},
                                      {"Interceptions", {"Int", "Yards", "TD", "INTPG"}, {-1, -1, -1, 3}}};
    std::vector<CsvTable> individual;
    // Builds the tables in the order of leaderDefs, so that both can be reached with the same
    // index. The eight fixed columns match the cells addLeaders writes before the statistics.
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
    // The order is that of vals in the season loop, and the position plus one is the ID that links
    // the two trend tables.
    const Trend trendDefs[] = {{"Points per Game", 1, "Single"},           {"Total Yards per Game", 1, "Single"},
                               {"Rushing Yards per Game", 1, "Single"},    {"Passing Yards per Game", 1, "Single"},
                               {"Completion Percentage", 3, "Percentage"}, {"Yards per Play", 2, "Single"},
                               {"Field Goals per Game", 2, "Single"},      {"Punts per Game", 2, "Single"}};
    // For each trend its years with the unrounded values, kept to find the record after the last
    // season.
    std::vector<std::vector<std::pair<int, double>>> trendValues(std::size(trendDefs));
    // The category champions, marked once every season is known: the record season of a category (a tie
    // gives a second), counted from the year its present measure began.
    std::vector<ChampRow> champRows;
    // The stages of a season run from the general to the particular, and the two continue
    // statements on the year cut off the later ones. Whatever all seasons need must therefore
    // stand before the check for 1995.
    for (int year = 1937; year <= kLastHistoric; ++year) {
        const std::vector<SeasonTotals> tot = seasonTotals(w, year);
        const auto &ts = w.seasons.at(year);
        // National averages.
        SideStats all;
        // Games are summed over the teams, so a game between two of them counts twice and the
        // averages are per team. A 28-14 game adds 42 points and 2 games, which makes 21 points
        // per game.
        int games = 0, points = 0;
        for (int t = 0; t < n; ++t) {
            addStats(all, tot[size_t(t)].us);
            games += tot[size_t(t)].games;
            points += ts[size_t(t)].pf;
        }
        // A season without games gets no trend row, which also avoids dividing by zero.
        if (games) {
            // Attempts and plays are raised to at least 1 for the division, so a season without
            // any gives 0. Completion percentage is a fraction here: 12 of 20 is 0.6.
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
            // The -1 makes the first team with games the leader whatever its value, so a
            // low-is-best category isn't beaten by the starting 0. Later teams must be strictly
            // better, so a tie stays with the team that comes first in the world.
            int best = -1;
            double bestValue = 0;
            const bool lowBest = c.endsWith(QLatin1String("Defense"));
            for (int t = 0; t < n; ++t) {
                const SeasonTotals &x = tot[size_t(t)];
                if (!x.games)
                    continue;
                const double g = x.games;
                double v = 0;
                // The order of the tests matters. Passing Defense is tried first with its later
                // measure and falls through to yards per game in earlier seasons. Punting is never
                // named: it is what remains, so a new category needs its own test before the last
                // two branches. From 1975 the opponents' return yards come off, so 60 punts for
                // 2500 yards with 300 returned average 36.67.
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
            // The value is rounded here, so records are compared on the figures the list shows. A
            // season without games still gets a row, with team -1.
            champRows.push_back({c, year, best, std::round(bestValue * 100) / 100});
        }
        // Team statistics and player leaders from 1995.
        if (year < 1995)
            continue;
        // A row holds the printed id instead of a team index, because the extra school of 1995 has
        // no index.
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
            // The values must stand in the order of the table's columns. An average over punts or
            // returns is 0 when there were none.
            rows.push_back({w.team(t).id,
                            {ts[size_t(t)].pf / g, x.us.yards() / g, x.us.rushYds / g, x.us.passYds / g,
                             x.us.punts ? double(x.us.puntYds - x.us.puntRetYds) / x.us.punts : 0,
                             x.us.kr ? double(x.us.krYds) / x.us.kr : 0, ts[size_t(t)].pa / g, x.them.yards() / g,
                             x.them.rushYds / g, passEfficiency(x.them), x.us.pr ? double(x.us.prYds) / x.us.pr : 0,
                             (gained - lost) / g}});
        }
        // It is added before the ranking, so its figures also count in the ranks of the other
        // teams.
        if (year == 1995) // a school that has since dropped football, without a row in the team table
            rows.push_back({534, {21.3, 352.0, 121.5, 230.5, 34.2, 19.8, 27.1, 401.2, 180.3, 131.0, 7.9, -0.45}});
        // True for the four defensive measures, at 6 to 9, where the smallest value ranks first.
        const bool lowBest[12] = {false, false, false, false, false, false, true, true, true, true, false, false};
        // Indexed by statistic first, then by row.
        std::vector<std::vector<int>> rk(12);
        for (int k = 0; k < 12; ++k) {
            std::vector<double> v;
            for (const Row &r : rows)
                v.push_back(r.v[k]);
            rk[size_t(k)].resize(rows.size());
            for (size_t i = 0; i < rows.size(); ++i) {
                // The rank is one more than the number of strictly better teams, so equal teams
                // share a rank and the next one is skipped: 30, 28, 28 and 25 points rank 1, 2, 2
                // and 4. Unrounded values are compared, so two teams that show the same figure can
                // still have different ranks.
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
        // The players' lists begin a year after the team statistics; for 1995 there is only the
        // single rushing row added after the loop.
        if (year < 1996)
            continue;
        // These start empty each season, since the leaders are ranked within one year.
        std::vector<SeasonPlayer> qbs, rbs, wrs, scorers, offense, dbs;
        std::vector<std::pair<int, QStringList>> starters; // team, passing row without its rank
        for (int t = 0; t < n; ++t) {
            const SeasonTotals &x = tot[size_t(t)];
            if (!x.games)
                continue;
            const int id = w.team(t).id;
            // A team's players of a season have names of their own, as its lists tell them apart by name; a
            // name already taken is drawn again from a source of its own, which leaves the other draws as they were.
            std::set<QString> taken;
            // Makes one player of the current team, with a name from rng and then a class from
            // rng. The number of draws from rng doesn't depend on how many names collide.
            auto player = [&](const char *pos) {
                SeasonPlayer p;
                p.team = t;
                Person person = makePerson(rng);
                // The insert is both the test and the booking: it fails for a name already taken,
                // and the name that ends the loop is already in the set.
                while (!taken.insert(person.first + QLatin1Char(' ') + person.last).second)
                    person = makePerson(spare);
                p.first = person.first;
                p.last = person.last;
                p.pos = QString::fromLatin1(pos);
                p.cls = QString::fromLatin1(kClasses[rng.range(0, 3)]);
                p.games = x.games;
                return p;
            };
            // The declarators are evaluated from left to right, so this order decides which name
            // goes to which position.
            SeasonPlayer qb = player("QB"), qb2 = player("QB"), rb = player("RB"), rb2 = player("RB"),
                         wr = player("WR"), wr2 = player("WR"), te = player("TE"), k = player("K"), db = player("CB");
            // The starter gets a fixed share, cut to a whole number, and the second quarterback
            // the remainder, so the two rows add up to the team's total: 401 attempts are split
            // into 352 and 49.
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
            // The lead back scores most of the rushing touchdowns, the quarterback and the second back the rest.
            const int ra1 = int(x.us.rushAtt * 0.5), ry1 = int(x.us.rushYds * 0.52), rt1 = x.us.rushTd * 3 / 5;
            const int ra2 = int(x.us.rushAtt * 0.25), ry2 = int(x.us.rushYds * 0.24), rt2 = x.us.rushTd / 6;
            // The quarterback takes the rushing touchdowns left over, so that all are accounted
            // for: 20 become 12, 3 and 5. Attempts and yards have no such remainder; about a tenth
            // of them appears on no player's row.
            const int ra3 = int(x.us.rushAtt * 0.15), ry3 = int(x.us.rushYds * 0.12), rt3 = x.us.rushTd - rt1 - rt2;
            rushing.add({num(year), num(id), rb.first, rb.last, num(ra1), num(ry1), num(ra1 ? double(ry1) / ra1 : 0, 1),
                         num(rt1)});
            rushing.add({num(year), num(id), rb2.first, rb2.last, num(ra2), num(ry2),
                         num(ra2 ? double(ry2) / ra2 : 0, 1), num(rt2)});
            rushing.add({num(year), num(id), qb.first, qb.last, num(ra3), num(ry3), num(ra3 ? double(ry3) / ra3 : 0, 1),
                         num(rt3)});
            // The four receivers' shares don't reach the team's total, and integer division drops
            // more: 24 passing touchdowns give 8, 6, 3 and 3, and 7 give 2, 1, 0 and 0.
            const int rc1 = int(x.us.passComp * 0.3), rcy1 = int(x.us.passYds * 0.34), rct1 = x.us.passTd / 3;
            const int rc2 = int(x.us.passComp * 0.22), rcy2 = int(x.us.passYds * 0.23), rct2 = x.us.passTd / 4;
            const int rc3 = int(x.us.passComp * 0.12), rcy3 = int(x.us.passYds * 0.1), rct3 = x.us.passTd / 8;
            // The lead back catches a few passes too, some of them for touchdowns.
            const int rc4 = int(x.us.passComp * 0.08), rcy4 = int(x.us.passYds * 0.06), rct4 = x.us.passTd / 8;
            receiving.add({num(year), num(id), wr.first, wr.last, num(rc1), num(rcy1),
                           num(rc1 ? double(rcy1) / rc1 : 0, 1), num(rct1)});
            receiving.add({num(year), num(id), wr2.first, wr2.last, num(rc2), num(rcy2),
                           num(rc2 ? double(rcy2) / rc2 : 0, 1), num(rct2)});
            receiving.add({num(year), num(id), te.first, te.last, num(rc3), num(rcy3),
                           num(rc3 ? double(rcy3) / rc3 : 0, 1), num(rct3)});
            receiving.add({num(year), num(id), rb.first, rb.last, num(rc4), num(rcy4),
                           num(rc4 ? double(rcy4) / rc4 : 0, 1), num(rct4)});
            // Every player who scored is on the Touchdowns list with all his touchdowns, and on the season's
            // scoring list with the kicker.
            const int ret = x.us.prTd + x.us.krTd;
            // Pairs a player with the same touchdown figures that the rushing and receiving rows
            // show, so the lists agree with each other. It points to the local players of this
            // team and is used only within the loop below.
            struct Scorer {
                const SeasonPlayer *player;
                int rush, rec, ret;
            };
            // All of the team's return touchdowns go to the first receiver.
            for (const Scorer &sc : {Scorer{&rb, rt1, rct4, 0}, Scorer{&wr, 0, rct1, ret}, Scorer{&rb2, rt2, 0, 0},
                                     Scorer{&qb, rt3, 0, 0}, Scorer{&wr2, 0, rct2, 0}, Scorer{&te, 0, rct3, 0}}) {
                const int tds = sc.rush + sc.rec + sc.ret;
                if (!tds)
                    continue;
                const SeasonPlayer &p = *sc.player;
                touchdowns.add({num(year), num(id), p.first, p.last, num(tds), num(sc.rush), num(sc.rec), num(sc.ret),
                                num(6 * tds)});
                // A copy, because the player's own slots are filled later for another category.
                // The slots here are those of Scoring: 9 touchdowns make 54 points, which over 12
                // games is 4.5 a game.
                SeasonPlayer scorer = p;
                scorer.s[0] = tds, scorer.s[1] = 0, scorer.s[2] = 0, scorer.s[3] = 6 * tds;
                scorer.s[4] = 6 * tds / double(x.games), scorer.s[5] = scorer.s[6] = 0;
                scorers.push_back(scorer);
            }
            // A kicker with 40 extra points and 15 field goals has 85 points.
            kicking.add(
                {num(year), num(id), k.first, k.last, num(x.us.pat), num(x.us.fg), num(x.us.pat + 3 * x.us.fg)});
            // The slots follow the Passing Efficiency columns. The completion rate is a fraction
            // here, while the team's passing row shows it times 100.
            qb.s[0] = att1, qb.s[1] = cmp1, qb.s[2] = att1 ? double(cmp1) / att1 : 0, qb.s[3] = int1, qb.s[4] = yds1,
            qb.s[5] = td1;
            // The college passing efficiency formula. With 300 attempts, 180 completions, 2400
            // yards, 20 touchdowns and 10 interceptions it gives 42760 / 300, or 142.53.
            qb.s[6] = att1 ? (8.4 * yds1 + 330.0 * td1 + 100.0 * cmp1 - 200.0 * int1) / att1 : 0;
            qbs.push_back(qb);
            rb.s[0] = ra1, rb.s[1] = ry1, rb.s[2] = ra1 ? double(ry1) / ra1 : 0, rb.s[3] = rt1,
            rb.s[4] = ry1 / double(x.games);
            rbs.push_back(rb);
            wr.s[0] = rc1, wr.s[1] = rcy1, wr.s[2] = rct1, wr.s[3] = rcy1 / double(x.games);
            wrs.push_back(wr);
            // The same slots as for the touchdown scorers, as both go into one list. The kicker is
            // added even without any points.
            k.s[0] = 0, k.s[1] = x.us.pat, k.s[2] = x.us.fg, k.s[3] = x.us.pat + 3 * x.us.fg,
            k.s[4] = (x.us.pat + 3 * x.us.fg) / double(x.games);
            scorers.push_back(k);
            // Starts from the passer and replaces his figures with passing and rushing together:
            // plays are attempts plus carries. The rating left in s[6] isn't printed, as this
            // category has three columns.
            SeasonPlayer to = qb;
            to.s[0] = att1 + ra3, to.s[1] = yds1 + ry3, to.s[2] = (yds1 + ry3) / double(x.games);
            to.s[3] = to.s[4] = to.s[5] = 0;
            offense.push_back(to);
            // The cornerback has a third of the team's interceptions, rounded down, so 14 give 4.
            // The yards are drawn even when he has none, which keeps the number of draws the same
            // for each team.
            const int ints = x.them.passInt / 3;
            db.s[0] = ints, db.s[1] = ints * rng.range(0, 18), db.s[2] = 0, db.s[3] = ints / double(x.games);
            dbs.push_back(db);
        }
        // The leaders of each category.
        auto addLeaders = [&](int category, std::vector<SeasonPlayer> list, int keyIndex, int stats) {
            // The list is taken by value, so sorting leaves the caller's order alone; qbs is used
            // again below. The sort is stable, so equal players stay in the order of their teams.
            std::stable_sort(list.begin(), list.end(), [&](const SeasonPlayer &a, const SeasonPlayer &b) {
                return a.s[keyIndex] > b.s[keyIndex];
            });
            const LeaderTable &def = leaderDefs[category - 1];
            // The first fifty are listed, and the rank is simply the position: players with equal
            // figures get successive ranks, unlike the teams above.
            for (size_t r = 0; r < list.size() && r < 50; ++r) {
                const SeasonPlayer &p = list[r];
                QStringList row = {num(year), num(int(r) + 1), p.first,      p.last,
                                   p.pos,     p.cls,           num(p.games), num(w.team(p.team).id)};
                // The column count may not exceed the category's decimals. Whole-number columns
                // are cut to an integer, the others printed with their decimals.
                for (int k = 0; k < stats; ++k)
                    row << (def.decimals[size_t(k)] < 0 ? num(qint64(p.s[k])) : num(p.s[k], def.decimals[size_t(k)]));
                individual[size_t(category - 1)].add(row);
            }
        };
        // The arguments are the category number, the list, the slot to rank by and the number of
        // columns. In each call the ranking slot is the last column.
        addLeaders(1, rbs, 4, 5);
        addLeaders(2, qbs, 6, 7); // ranked by rating points, as the category says
        {
            // The team passing list ranks its starters by yards, not by rating, so it needs an
            // order of its own.
            std::vector<SeasonPlayer> byYards = qbs;
            std::stable_sort(byYards.begin(), byYards.end(),
                             [](const SeasonPlayer &a, const SeasonPlayer &b) { return a.s[4] > b.s[4]; });
            std::map<int, int> rankOf;
            // The ranking goes down to 50 through 2000 and to 100 from 2001. A starter below that
            // gets an empty Rank.
            const size_t ranked = year > 2000 ? 100 : 50;
            for (size_t r = 0; r < byYards.size() && r < ranked; ++r)
                rankOf[byYards[r].team] = int(r) + 1;
            // The rank is the last cell the waiting rows lack. They are added here, so a season's
            // starters follow all its second quarterbacks in the table. The count check keeps a
            // missing team from being given rank 0.
            for (auto &[team, row] : starters)
                passing.add(row << (rankOf.count(team) ? num(rankOf[team]) : QString()));
        }
        addLeaders(3, wrs, 3, 4);
        addLeaders(4, scorers, 4, 5);
        addLeaders(5, offense, 2, 3);
        addLeaders(6, dbs, 3, 4);
    }
    // It needs the rows of all seasons, and it changes teams and values, so it has to run before
    // they are written.
    markCategoryRecords(w, champRows);
    // Only here does the team index become a name and an id. A season without a champion shows a
    // dash, with id and average empty.
    for (const ChampRow &r : champRows)
        champs.add({r.category, num(r.year), r.team < 0 ? QStringLiteral("-") : w.team(r.team).name,
                    r.team < 0 ? QString() : num(w.team(r.team).id), r.team < 0 ? QString() : num(r.value, 2),
                    yesNo(r.note), yesNo(r.record), num(1)});
    // A season whose leaders included a player of the school that has since dropped football.
    individual[0].add({num(1995), num(51), QStringLiteral("Sample"), QStringLiteral("Runner"), QStringLiteral("RB"),
                       QStringLiteral("SR"), num(11), num(534), num(201), num(1012), num(5.03, 2), num(9),
                       num(92.0, 2)});
    for (size_t k = 0; k < std::size(trendDefs); ++k) {
        // Of equal highest values this finds the earliest season. With no values it returns the
        // end, which has to be tested before each use.
        auto best = std::max_element(trendValues[k].begin(), trendValues[k].end(),
                                     [](const auto &a, const auto &b) { return a.second < b.second; });
        // A season that shows the record's figure ties it, and is marked the second record season.
        QString second;
        // Ties are judged on the printed text, while the record itself is chosen on unrounded
        // values. So the second year can be the earlier one: with one decimal, 28.44 in 1990 is
        // the record and 28.41 in 1950 ties it. Only the first such season is kept.
        for (const auto &[year, value] : trendValues[k])
            if (second.isEmpty() && best != trendValues[k].end() && year != best->first &&
                num(value, trendDefs[k].decimals) == num(best->second, trendDefs[k].decimals))
                second = num(year);
        // The eighth trend, Punts per Game, is the one not marked for display.
        trendsInfo.add(
            {num(int(k) + 1), yesNo(k != 7), QString::fromLatin1(trendDefs[k].name), num(trendDefs[k].decimals),
             QString::fromLatin1(trendDefs[k].type), best != trendValues[k].end() ? num(best->first) : QString(),
             second, best != trendValues[k].end() ? num(best->second, trendDefs[k].decimals) : QString(),
             k == 0 ? QStringLiteral("Sample datafile: national averages of the made-up seasons.") : QString()});
    }
    // The order of this list is the order of the tables in out. They are moved, so nothing may
    // read them afterwards.
    for (CsvTable *t :
         {&passing, &rushing, &receiving, &touchdowns, &kicking, &teamStats, &champs, &trendsInfo, &trends})
        out.push_back(std::move(*t));
    // The individual leaders come last, in the order of leaderDefs.
    for (CsvTable &t : individual)
        out.push_back(std::move(t));
}

} // namespace vtx::tools::sample
