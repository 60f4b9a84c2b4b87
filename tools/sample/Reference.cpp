// Reference tables: coaches and staffs, awards, halls of fame, All-Americans, pro drafts, poll voters,
// probation cases, future schedules and the weekly column. The people are made up; the schools and
// the records they are tied to come from the generated seasons.
#include "tools/sample/Sample.h"

#include <QSet>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace vtx::tools::sample {

namespace {

// The teams of a season ordered by their rating, best first.
std::vector<int> bestTeams(const World &w, int year)
{
    // A year without a season throws here. The result holds indices into the world's teams, not
    // team IDs, and an inactive team is left out, so the list can be shorter than the team list.
    const auto &ts = w.seasons.at(year);
    std::vector<int> order;
    for (size_t t = 0; t < ts.size(); ++t)
        if (ts[t].active)
            order.push_back(int(t));
    // The stable sort leaves teams of equal rating in index order, so the same world gives the
    // same list on each run. Callers read a position in it as a rank: index 0 is the best team.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return ts[size_t(a)].rating > ts[size_t(b)].rating; });
    return order;
}

// Pro teams of an era, named as they were then.
QStringList proTeams(int year)
{
    // Callers pick from this list by position, so its order and length are part of the result. It
    // holds 8 teams for 1936, 25 for 1967 and 32 from 2002 on. Adding, dropping or moving a name
    // changes which team gets which pick in the draft and in the pro hall below.
    QStringList t = {QStringLiteral("Chicago Bears"), QStringLiteral("Green Bay Packers"),
                     QStringLiteral("New York Giants"), QStringLiteral("Philadelphia Eagles"),
                     QStringLiteral("Detroit Lions")};
    t << (year < 1937 ? QStringLiteral("Boston Redskins") : QStringLiteral("Washington Redskins"));
    t << (year < 1941 ? QStringLiteral("Pittsburgh Pirates") : QStringLiteral("Pittsburgh Steelers"));
    // The conditions are tested from the oldest name to the newest, so each limit is the first
    // year of the next name: 1959 gives Chicago, 1960 St. Louis, 1988 Phoenix and 1994 Arizona.
    t << (year < 1960   ? QStringLiteral("Chicago Cardinals")
          : year < 1988 ? QStringLiteral("St. Louis Cardinals")
          : year < 1994 ? QStringLiteral("Phoenix Cardinals")
                        : QStringLiteral("Arizona Cardinals"));
    if (year >= 1937)
        t << (year < 1946   ? QStringLiteral("Cleveland Rams")
              : year < 1995 ? QStringLiteral("Los Angeles Rams")
                            : QStringLiteral("St. Louis Rams"));
    if (year >= 1950)
        t << QStringLiteral("San Francisco 49ers");
    // The Browns are missing for 1996 through 1998. The Ravens join the list in 1996, so the two
    // appear together from 1999 on.
    if (year >= 1950 && (year < 1996 || year >= 1999))
        t << QStringLiteral("Cleveland Browns");
    if (year >= 1953)
        t << (year < 1984 ? QStringLiteral("Baltimore Colts") : QStringLiteral("Indianapolis Colts"));
    if (year >= 1960)
        t << QStringLiteral("Dallas Cowboys");
    if (year >= 1961)
        t << QStringLiteral("Minnesota Vikings");
    if (year >= 1966)
        t << QStringLiteral("Atlanta Falcons");
    // These ten come in as one block in 1967, which takes the list from 15 teams to 25. Three of
    // them change names over the years, and each name used here before the last one needs an entry
    // in currentFranchise.
    if (year >= 1967) {
        t << QStringLiteral("New Orleans Saints") << QStringLiteral("New York Jets") << QStringLiteral("Buffalo Bills")
          << QStringLiteral("Miami Dolphins") << QStringLiteral("Denver Broncos")
          << QStringLiteral("Kansas City Chiefs") << QStringLiteral("San Diego Chargers")
          << (year < 1971 ? QStringLiteral("Boston Patriots") : QStringLiteral("New England Patriots"))
          << (year < 1982 || year >= 1995 ? QStringLiteral("Oakland Raiders") : QStringLiteral("Los Angeles Raiders"))
          << (year < 1997   ? QStringLiteral("Houston Oilers")
              : year < 1999 ? QStringLiteral("Tennessee Oilers")
                            : QStringLiteral("Tennessee Titans"));
    }
    if (year >= 1968)
        t << QStringLiteral("Cincinnati Bengals");
    if (year >= 1976)
        t << QStringLiteral("Seattle Seahawks") << QStringLiteral("Tampa Bay Buccaneers");
    if (year >= 1995)
        t << QStringLiteral("Carolina Panthers") << QStringLiteral("Jacksonville Jaguars");
    if (year >= 1996)
        t << QStringLiteral("Baltimore Ravens");
    if (year >= 2002)
        t << QStringLiteral("Houston Texans");
    return t;
}

// A franchise under the name it carries today: the draft and the pro hall list every pro team so.
QString currentFranchise(const QString &name)
{
    // The lookup is made once and not repeated on its result, so each entry must lead straight to
    // the final name. The Cardinals therefore have three entries, all ending at Arizona, and no
    // name on the right side is also a key.
    static const std::map<QString, QString> renamed = {
        {QStringLiteral("Boston Redskins"), QStringLiteral("Washington Redskins")},
        {QStringLiteral("Pittsburgh Pirates"), QStringLiteral("Pittsburgh Steelers")},
        {QStringLiteral("Chicago Cardinals"), QStringLiteral("Arizona Cardinals")},
        {QStringLiteral("St. Louis Cardinals"), QStringLiteral("Arizona Cardinals")},
        {QStringLiteral("Phoenix Cardinals"), QStringLiteral("Arizona Cardinals")},
        {QStringLiteral("Cleveland Rams"), QStringLiteral("St. Louis Rams")},
        {QStringLiteral("Los Angeles Rams"), QStringLiteral("St. Louis Rams")},
        {QStringLiteral("Baltimore Colts"), QStringLiteral("Indianapolis Colts")},
        {QStringLiteral("Boston Patriots"), QStringLiteral("New England Patriots")},
        {QStringLiteral("Los Angeles Raiders"), QStringLiteral("Oakland Raiders")},
        {QStringLiteral("Houston Oilers"), QStringLiteral("Tennessee Titans")},
        {QStringLiteral("Tennessee Oilers"), QStringLiteral("Tennessee Titans")}};
    const auto it = renamed.find(name);
    // A name without an entry is already the final one and comes back unchanged.
    return it == renamed.end() ? name : it->second;
}

// Repeated entries weight the draws: four of the twelve are OL, one is QB. The kicker here and the
// punter in kDefense must stay last, at index 11: the draft and the academic teams leave them out
// by using the indices 0 to 10 only. Both arrays must keep twelve entries, since the code below
// takes k % 12 and draws from 0 to 11.
const char *const kOffense[] = {"QB", "RB", "RB", "WR", "WR", "TE", "OL", "OL", "OL", "OL", "C", "K"};
const char *const kDefense[] = {"DL", "DL", "DL", "DL", "LB", "LB", "LB", "DB", "DB", "DB", "DB", "P"};

} // namespace

// The weekly column's story: the week's big game, its upsets, the unbeaten teams left and the games ahead.
static QStringList weeklyStory(const World &w, int week, const std::vector<const Game *> &last,
                               const std::vector<const Game *> &next, const std::function<QString(const Game &)> &score,
                               const std::function<QString(const Game &)> &matchup)
{
    // The list of last week's games must not be empty: its first game is read at once and its size
    // divides the points further down. Both lists come sorted with the most prominent game first,
    // so the front is the game to write about. Each string added to the story is one paragraph's
    // text.
    QStringList story = {QStringLiteral("Sample datafile: this weekly column is written from the made-up results.")};
    const Game &top = *last.front();
    // The week is filled in first, and the four texts then go in with one call, so a percent sign
    // inside a school's name or a score would not be taken for a place marker. A margin of seven
    // points or less counts as a close game.
    story << QStringLiteral("The game of week %1 was %2, and it ended %3%4. %5")
                 .arg(week)
                 .arg(matchup(top), score(top), top.ot ? QStringLiteral(" after overtime") : QString(),
                      std::abs(top.homeScore - top.awayScore) <= 7
                          ? QStringLiteral("It was decided on the last possessions, as the billing promised.")
                          : QStringLiteral("The winners pulled away after halftime and were never in danger."));
    QStringList upsets;
    int homeWins = 0, points = 0;
    // A later game replaces this one only when its total is strictly higher, so among equal totals
    // the more prominent game is kept.
    const Game *highest = last.front();
    for (const Game *g : last) {
        const bool homeWon = g->homeScore > g->awayScore;
        homeWins += homeWon ? 1 : 0;
        points += g->homeScore + g->awayScore;
        if (g->homeScore + g->awayScore > highest->homeScore + highest->awayScore)
            highest = g;
        // A positive home line marks the home team as the underdog. A home win at +10 is an upset,
        // and so is an away win at -14; a line of 3 either way is too small to count. The score
        // check keeps a tie from passing as an away win. The list stops at three, taken in order
        // of prominence.
        if (g->hasLine && upsets.size() < 3 &&
            ((homeWon && g->homeLine >= 7) || (!homeWon && g->homeScore != g->awayScore && g->homeLine <= -7)))
            upsets << QStringLiteral("%1 (%2 points the underdog)").arg(score(*g)).arg(std::abs(g->homeLine));
    }
    story << (upsets.isEmpty()
                  ? QStringLiteral("The favorites held: no team favored by a touchdown or more lost this week.")
                  : QStringLiteral("Upsets of the week: %1. The bookmakers will think again next Saturday.")
                        .arg(upsets.join(QStringLiteral("; "))));
    // The average covers both teams together: 50 games with 2,600 points give 52.0 a game.
    story << QStringLiteral("%1 games were played; the home teams won %2 of them, and the teams scored %3 points a "
                            "game between them. The most points came in %4.")
                 .arg(last.size())
                 .arg(homeWins)
                 .arg(double(points) / double(last.size()), 0, 'f', 1)
                 .arg(score(*highest));
    // The records after this week's games.
    std::vector<int> wins(w.teams.size(), 0), losses(w.teams.size(), 0);
    // The records are counted afresh from all current games, because the story must show the
    // standing as of its own week and not the latest one. An issue for week 3 ignores the results
    // of week 4 even though the world already holds them.
    for (int gi : w.currentGames) {
        const Game &g = w.games[size_t(gi)];
        // A tie adds neither a win nor a loss to either side.
        if (g.week > week || !g.played() || g.homeScore == g.awayScore)
            continue;
        const bool homeWon = g.homeScore > g.awayScore;
        // Each game is booked once for each side, with the result turned round for the away team.
        // A side with a negative index has no entry in the team list and is passed over, which
        // keeps the index into the two vectors valid.
        for (const auto &[t, won] : {std::pair{g.home, homeWon}, std::pair{g.away, !homeWon}})
            if (t >= 0)
                ++(won ? wins : losses)[size_t(t)];
    }
    // A team needs at least one win to be named, so one that has not played yet does not count as
    // unbeaten.
    QStringList unbeaten;
    for (size_t t = 0; t < w.teams.size(); ++t)
        if (wins[t] > 0 && losses[t] == 0)
            unbeaten << QStringLiteral("%1 (%2-0)").arg(w.teams[t].name).arg(wins[t]);
    // The names are printed for up to twelve teams; early in a season, when more are unbeaten, the
    // count replaces a list too long to read.
    if (unbeaten.isEmpty())
        story << QStringLiteral("No team in Division I-A is unbeaten any more.");
    else if (unbeaten.size() <= 12)
        story << QStringLiteral("Unbeaten after week %1: %2.").arg(week).arg(unbeaten.join(QStringLiteral(", ")));
    else
        story << QStringLiteral("%1 teams are still unbeaten after week %2; the list will be shorter soon.")
                     .arg(unbeaten.size())
                     .arg(week);
    // After the last week with scheduled games there is no front game to name, so the paragraph is
    // left out.
    if (!next.empty())
        story << QStringLiteral("Next week brings %1 games. The one to watch is %2; the games to follow are listed "
                                "under the scores.")
                     .arg(next.size())
                     .arg(matchup(*next.front()));
    return story;
}

// Appends the finished tables to out. Most values come from one generator used from top to bottom,
// so a draw added, removed or moved changes the rows of the tables after it. New random values
// should come from a fork of their own, as the renamed players and the voters' outlets do. The
// generator is passed by value, so the caller's copy does not move.
void writeReference(const World &w, Rng rng, std::vector<CsvTable> &out)
{
    const int n = int(w.teams.size());
    // The current season is indexed by the same team index as the world's team list, which is why
    // the loop below can read both with t.
    const auto &now = w.seasons.at(kSeason);

    // ---- Current coaches and staffs ------------------------------------------------------------------
    CsvTable coaches(QStringLiteral("weekly"), QStringLiteral("Coaches"),
                     {QStringLiteral("Coach ID"),
                      QStringLiteral("ID"),
                      QStringLiteral("Type"),
                      QStringLiteral("First Name"),
                      QStringLiteral("Last Name"),
                      QStringLiteral("DOB"),
                      QStringLiteral("Interim"),
                      QStringLiteral("Position 1"),
                      QStringLiteral("Position 2"),
                      QStringLiteral("Position 3"),
                      QStringLiteral("Alma Mater"),
                      QStringLiteral("Alma Mater ID"),
                      QStringLiteral("Grad Year"),
                      QStringLiteral("Telephone"),
                      QStringLiteral("FAX"),
                      QStringLiteral("IsCoordinator"),
                      QStringLiteral("Team Coach Seasons"),
                      QStringLiteral("Team Coach Wins"),
                      QStringLiteral("Team Coach Losses"),
                      QStringLiteral("Team Coach Ties"),
                      QStringLiteral("Overall Coach Seasons"),
                      QStringLiteral("Overall Coach Wins"),
                      QStringLiteral("Overall Coach Losses"),
                      QStringLiteral("Overall Coach Ties")});
    // The tenures are filled in the same loop as the coaches and hold earlier jobs at other
    // schools only; a job at the coach's present school is skipped.
    CsvTable tenures(QStringLiteral("weekly"), QStringLiteral("Coaching Tenures"),
                     {QStringLiteral("First Name"), QStringLiteral("Last Name"), QStringLiteral("Team"),
                      QStringLiteral("First Year"), QStringLiteral("Last Year")});
    // The number runs on across all schools, head coach first and then his staff, so a change in
    // the size of one staff renumbers every coach after it.
    int coachId = 1;
    // Gives the school's ID as the result and its name through the pointer. In about three of ten
    // cases the school is one from outside the team list, and the ID is then empty. Both branches
    // move the shared generator, so the place of the call matters.
    auto almaMater = [&](QString *name) -> QString {
        if (rng.chance(0.7)) {
            const Team &t = w.team(rng.range(0, n - 1));
            *name = t.name;
            return num(t.id);
        }
        *name = rng.pick(w.others);
        return {};
    };
    // Every row of the schools' coaching histories, by coach: (school, row).
    std::map<QString, std::vector<std::pair<int, CoachSeason>>> coachRows;
    // The key is the first and last name joined by a space, and the lookup below must build it the
    // same way. Collecting the rows once for all schools lets a coach's record elsewhere be found
    // without searching every history again for each team.
    for (int year = kFirstYear; year <= kLastHistoric; ++year)
        for (int t = 0; t < n; ++t)
            for (const CoachSeason &c : seasonCoaches(w, t, year))
                coachRows[c.first + QLatin1Char(' ') + c.last].push_back({t, c});
    for (int t = 0; t < n; ++t) {
        const Team &team = w.team(t);
        const TeamSeason &cur = now[size_t(t)];
        // His completed seasons: the sums of his rows in the schools' coaching histories, at this school and
        // at all of them.
        int seasons = 0, cw = 0, cl = 0, ct = 0, oseasons = 0, ow = 0, ol = 0, ot = 0;
        // The lookup uses find, so a coach without earlier rows adds nothing to the map; all his
        // sums stay zero and his row shows a career without completed seasons.
        const auto rows = coachRows.find(cur.coachFirst + QLatin1Char(' ') + cur.coachLast);
        if (rows != coachRows.end()) {
            for (const auto &[school, c] : rows->second) {
                if (school == t) {
                    // A row at this school counts in both sets of sums, a row at another school in
                    // the overall ones only. With three seasons here and five elsewhere the coach
                    // shows 3 team seasons and 8 overall.
                    ++seasons;
                    cw += c.w;
                    cl += c.l;
                    ct += c.t;
                }
                ++oseasons;
                ow += c.w;
                ol += c.l;
                ot += c.t;
            }
        }
        // Earlier head coaching jobs come from the history, where the schools' own coaches agree with them.
        for (const CoachJob &job : headCoachJobs(w, t))
            if (job.team != t)
                tenures.add({cur.coachFirst, cur.coachLast, w.team(job.team).name, num(job.first), num(job.last)});
        // The draws that once made up an earlier job are still made: the tables after this one keep their rows.
        if (rng.chance(0.4) && rng.range(0, n - 1) != t) {
            // The results are dropped on purpose; what counts is that the generator moves on by
            // the same calls with the same ranges. The condition above also draws, and makes its
            // second draw only when the first succeeds.
            rng.range(2, 8);
            rng.range(0, 4);
            rng.uniform();
        }
        // Nobody gets a head job before 27 (his completed seasons and the current one): a long career means an
        // older coach.
        const int born = std::min(rng.range(1944, 1970), kSeason - oseasons - 27);
        QString alma;
        // The school and the first phone number are drawn before the row is built, ahead of the
        // birthday in the row. The calls inside the braces run from left to right, in column
        // order, so moving a column that draws would change the data too.
        const QString almaId = almaMater(&alma);
        const QString phone = phoneFor(team.state, rng);
        coaches.add({num(coachId++),
                     num(team.id),
                     num(0),
                     cur.coachFirst,
                     cur.coachLast,
                     isoDate(QDate(born, rng.range(1, 12), rng.range(1, 28))),
                     yesNo(false),
                     QStringLiteral("Head Coach"),
                     QString(),
                     QString(),
                     alma,
                     almaId,
                     rng.chance(0.05) ? QString() : num(born + 22),
                     phone,
                     phoneFor(team.state, rng),
                     yesNo(false),
                     num(seasons),
                     num(cw),
                     num(cl),
                     num(ct),
                     num(oseasons),
                     num(ow),
                     num(ol),
                     num(ot)});
        // The second position may be null, which gives an empty column. The strings are literals,
        // so the pointers stay valid without being copied.
        struct Staff {
            int type;
            const char *p1, *p2;
            bool coordinator;
        };
        std::vector<Staff> staff = {{1, "Offensive Coordinator", "Quarterbacks", true},
                                    {2, "Defensive Coordinator", "Linebackers", true},
                                    {3, "Offensive Line", nullptr, false},
                                    {3, "Running Backs", nullptr, false},
                                    {3, "Wide Receivers", "Recruiting Coordinator", false},
                                    {3, "Tight Ends", nullptr, false},
                                    {3, "Defensive Line", nullptr, false},
                                    {3, "Secondary", nullptr, false},
                                    {3, "Special Teams Coordinator", "Outside Linebackers", true}};
        // Two separate draws can each add a coordinator, so a staff has nine to eleven coaches.
        // Both draws are made for every team, whatever the other one gave.
        if (rng.chance(0.15))
            staff.insert(staff.begin() + 1, {1, "Co-Offensive Coordinator", "Offensive Line", true});
        if (rng.chance(0.15))
            staff.insert(staff.begin() + 3, {2, "Co-Defensive Coordinator", "Safeties", true});
        // Staff rows fill the same columns as the head coach's row but leave the record columns
        // empty, since wins and losses belong to the head coach. The seasons at the school are
        // drawn up to two more than his completed ones: with 3 completed seasons an assistant gets
        // 1 to 5.
        for (const Staff &s : staff) {
            const Person p = makePerson(rng);
            const int b = rng.range(1950, 1980);
            QString a;
            const QString aId = almaMater(&a);
            coaches.add({num(coachId++),
                         num(team.id),
                         num(s.type),
                         p.first,
                         p.last,
                         isoDate(QDate(b, rng.range(1, 12), rng.range(1, 28))),
                         yesNo(false),
                         QString::fromLatin1(s.p1),
                         s.p2 ? QString::fromLatin1(s.p2) : QString(),
                         QString(),
                         a,
                         aId,
                         num(b + 22),
                         phoneFor(team.state, rng),
                         phoneFor(team.state, rng),
                         yesNo(s.coordinator),
                         num(rng.range(1, std::max(1, seasons + 2))),
                         QString(),
                         QString(),
                         QString(),
                         QString(),
                         QString(),
                         QString(),
                         QString()});
        }
    }
    // The tables are moved out here and must not be used afterwards; a row for either has to be
    // added before this point.
    out.push_back(std::move(coaches));
    out.push_back(std::move(tenures));

    // ---- Awards ---------------------------------------------------------------------------------------
    struct Award {
        // The key does two jobs: it is the award's name in the table, and the code below compares
        // it to choose how winners are found. Renaming Talbrook, Pellow, Hadleigh or the
        // assistants' award means changing those comparisons as well.
        int id;
        const char *key, *medium, *full, *recipient, *namesake;
        int first, big5;
        const char *positions; // space-separated positions of the winners; "" for coaches and teams
    };
    // The order of the awards is the order of their draws, so a new award belongs at the end if
    // the earlier ones are to keep their winners. Repeated positions weight the choice: for the
    // first award QB comes up in two of five cases. The awards with an empty list are handled
    // before the list is split.
    const Award awards[] = {
        {1, "Talbrook", "Talbrook Trophy", "The Talbrook Memorial Trophy", "Outstanding Player", "Edward Talbrook",
         1935, 1, "QB RB WR QB RB"},
        {2, "Ravenell", "Ravenell Award", "The Ravenell Award", "Player of the Year", "Hugh Ravenell", 1937, 1,
         "QB RB WR LB DB"},
        {3, "Thornbury", "Thornbury Award", "The Thornbury Award", "Outstanding Quarterback", "Frank Thornbury", 1977,
         1, "QB"},
        {4, "Bexley", "Bexley Award", "The Bexley Award", "Outstanding Running Back", "Paul Bexley", 1990, 2, "RB"},
        {5, "Lindqvist", "Lindqvist Award", "The Lindqvist Award", "Outstanding Receiver", "Carl Lindqvist", 1994, 2,
         "WR TE"},
        {6, "Aldous", "Aldous Award", "The Aldous Award", "Outstanding Defensive Player", "Ray Aldous", 1986, 2,
         "DL LB DB"},
        {7, "Voss", "Voss Trophy", "The Voss Trophy", "Outstanding Interior Lineman", "Martin Voss", 1946, 1,
         "OL DL C"},
        {8, "Oberholt", "Oberholt Award", "The Oberholt Award", "Outstanding Linebacker", "James Oberholt", 1985, 2,
         "LB"},
        {9, "Pellow", "Pellow Trophy", "The Pellow Trophy", "National Champion Team", "Walter Pellow", 1936, 1, ""},
        {10, "Hadleigh", "Hadleigh Award", "The Hadleigh Award", "Coach of the Year", "George Hadleigh", 1935, 1, ""},
        {11, "AFCA - Assistant", "AFCA Assistant Award", "AFCA Assistant Coach of the Year",
         "Assistant Coach of the Year", "American Football Coaches Association", 1997, 2, ""},
        {12, "D Arvelle", "D Arvelle Award", "The D'Arvelle Award", "Outstanding Place-Kicker", "Louis D'Arvelle", 1992,
         2, "K"},
    };
    // The contact columns stand between the url and the last column. The row built for each award
    // lists its contact values in that same place, so their number and order have to match what
    // contactColumns() returns.
    CsvTable awardInfo(QStringLiteral("weekly"), QStringLiteral("Historic Awards Info"),
                       QStringList{QStringLiteral("ID"), QStringLiteral("Award"), QStringLiteral("Medium Name"),
                                   QStringLiteral("Full Name"), QStringLiteral("Recipient"), QStringLiteral("Namesake"),
                                   QStringLiteral("Namesake Description"), QStringLiteral("Presenter"),
                                   QStringLiteral("First Awarded"), QStringLiteral("url")}
                           << contactColumns() << QStringLiteral("Big 5"));
    CsvTable awardWinners(QStringLiteral("weekly"), QStringLiteral("Historic Awards"),
                          {QStringLiteral("AwardID"),    QStringLiteral("year"),     QStringLiteral("First"),
                           QStringLiteral("Last"),       QStringLiteral("Nickname"), QStringLiteral("Tie"),
                           QStringLiteral("School"),     QStringLiteral("School 2"), QStringLiteral("School 3"),
                           QStringLiteral("School 4"),   QStringLiteral("School 5"), QStringLiteral("School 6"),
                           QStringLiteral("School 7"),   QStringLiteral("position"), QStringLiteral("class"),
                           QStringLiteral("Win Factor"), QStringLiteral("teamid"),   QStringLiteral("TeamID2"),
                           QStringLiteral("TeamID3"),    QStringLiteral("TeamID4"),  QStringLiteral("TeamID5"),
                           QStringLiteral("TeamID6"),    QStringLiteral("TeamID7")});
    CsvTable voting(QStringLiteral("weekly"), QStringLiteral("Talbrook Voting"),
                    {QStringLiteral("year"), QStringLiteral("Rank"), QStringLiteral("First"), QStringLiteral("Last"),
                     QStringLiteral("School"), QStringLiteral("ID"), QStringLiteral("position"),
                     QStringLiteral("class"), QStringLiteral("Points"), QStringLiteral("1st"), QStringLiteral("2nd"),
                     QStringLiteral("3rd")});
    // A winner's row: the first school and team only; the other schools and teams stay empty.
    const auto addWinner = [&](const Award &a, int year, const QString &first, const QString &last,
                               const QString &nickname, bool tie, int team, const QString &position,
                               const QString &classYear, const QString &winFactor) {
        // The row must fill all 23 columns: seven up to the first school, six empty schools,
        // position, class and win factor, the team's ID, and six empty IDs. The team comes in as
        // an index, and its name and ID are looked up here, so the two agree.
        QStringList row = {num(a.id), num(year), first, last, nickname, yesNo(tie), w.team(team).name};
        row << QStringList(6) << position << classYear << winFactor << num(w.team(team).id) << QStringList(6);
        awardWinners.add(row);
    };
    // A player's honours of one career are at one school: a finisher whose name another school's honoured
    // player bears within a few seasons takes another name, drawn apart so that the other draws stay as they
    // were.
    std::map<std::pair<QString, QString>, std::vector<std::pair<int, int>>> careers; // name: (season, team)
    Rng renameRng = rng.fork(0xA3A);
    // Checks a finisher's name and records the season under the name he ends up with. The person
    // is changed in place, so the rows written later show the new name.
    const auto ownName = [&](Person &p, int year, int team) {
        // The awards are worked through one after another, each over all its years, so a recorded
        // season may lie before or after this one; hence the absolute difference. A name honoured
        // at one school in 1990 is barred elsewhere up to 1994 and free again in 1995. At the same
        // school it may return at any time.
        const auto clashes = [&](const Person &q) {
            const auto it = careers.find({q.first, q.last});
            if (it == careers.end())
                return false;
            return std::any_of(it->second.begin(), it->second.end(), [&](const std::pair<int, int> &c) {
                return std::abs(c.first - year) <= 4 && c.second != team;
            });
        };
        // Each new name is checked again, since it may clash as well. The loop draws from the
        // separate generator, so the number of tries leaves the main draws alone.
        while (clashes(p))
            p = makePerson(renameRng);
        // Recorded only after the loop, so the map holds names in use and not the rejected ones.
        careers[{p.first, p.last}].push_back({year, team});
    };
    // The honoured players of the last season who were not seniors: none of them is on a roster of this
    // season, so each went in the next draft.
    struct Leaving {
        Person p;
        int team;
        QString position;
    };
    std::vector<Leaving> leaving;
    // Class "4" is a senior. Any other class in the last historic season puts a copy of the player
    // on the list, which the draft section reads later; the list must therefore be complete before
    // the draft is written. A player with several honours is added each time, and the draft
    // removes the repeats.
    const auto leaves = [&](const Person &p, int year, int team, const QString &position, const QString &classYear) {
        if (year == kLastHistoric && classYear != QLatin1String("4"))
            leaving.push_back({p, team, position});
    };
    // The contact person and the details of each award are drawn before its winners, so the draws
    // run award by award and, within an award, year by year.
    for (const Award &a : awards) {
        const Person c = makePerson(rng);
        awardInfo.add(
            {num(a.id),
             QString::fromLatin1(a.key),
             QString::fromLatin1(a.medium),
             QString::fromLatin1(a.full),
             QString::fromLatin1(a.recipient),
             QString::fromLatin1(a.namesake),
             QStringLiteral("Sample datafile: a made-up award named for %1.").arg(QString::fromLatin1(a.namesake)),
             QStringLiteral("The %1 Foundation (sample)").arg(QString::fromLatin1(a.key)),
             num(a.first),
             QStringLiteral("www.%1award.example").arg(slug(QString::fromLatin1(a.key), QLatin1Char('-')).toLower()),
             c.first,
             c.last,
             QStringLiteral("Executive Director"),
             phoneFor(QStringLiteral("NY"), rng),
             phoneFor(QStringLiteral("NY"), rng),
             QStringLiteral("info@%1award.example").arg(slug(QString::fromLatin1(a.key), QLatin1Char('-')).toLower()),
             QStringLiteral("%1 Plaza").arg(rng.range(10, 999)),
             QString(),
             QStringLiteral("New York"),
             QStringLiteral("NY"),
             zipFor(QStringLiteral("NY"), rng),
             num(a.big5)});
        for (int year = a.first; year <= kLastHistoric; ++year) {
            const std::vector<int> best = bestTeams(w, year);
            // A season with fewer than ten active teams gives no winner and uses no draws. The
            // check also covers the pick among the best six teams below, which has no bound of its
            // own.
            if (best.size() < 10)
                continue;
            const QString key = QString::fromLatin1(a.key);
            if (key == QLatin1String("Pellow")) {
                // The national champion team's trophy goes to the champion the final polls crowned.
                const auto champion = w.nationalChampions.find(year);
                // A year for which no champion is recorded gets no row. Where several are recorded
                // the first one receives the trophy. This branch makes no draws at all.
                if (champion == w.nationalChampions.end() || champion->second.empty())
                    continue;
                const int t = champion->second.front();
                addWinner(a, year, QString(), QString(), QString(), false, t, QString(), QString(), QString());
                continue;
            }
            if (key == QLatin1String("Hadleigh") || key == QLatin1String("AFCA - Assistant")) {
                // The coach comes from one of the six best teams of the season. Hadleigh goes to
                // the head coach that season's data names, so it agrees with the coaching
                // histories; the assistant's name is made up.
                const int t = best[size_t(rng.range(0, 5))];
                const TeamSeason &s = w.seasons.at(year)[size_t(t)];
                // The person is drawn for both awards though only the assistant uses it, so the
                // two take the same draws each year.
                const Person p = makePerson(rng);
                const bool head = key == QLatin1String("Hadleigh");
                addWinner(a, year, head ? s.coachFirst : p.first, head ? s.coachLast : p.last, QString(), false, t,
                          head ? QStringLiteral("Head Coach") : QStringLiteral("Defensive Coordinator"), QString(),
                          QString());
                continue;
            }
            const QStringList positions = QString::fromLatin1(a.positions).split(QLatin1Char(' '));
            const bool talbrook = key == QLatin1String("Talbrook");
            // The chance of two winners is drawn for the voted award too, where the next line then
            // sets it aside.
            const int drawnWinners = rng.chance(0.03) ? 2 : 1;
            const int winners = talbrook ? 1 : drawnWinners; // the voting's points decide, and name one winner
            std::vector<std::pair<Person, int>> finishers;
            // The voted award needs ten finishers, the others one or two. Each comes from the
            // thirteen best teams; in a season with just ten, the ranks 10 to 12 all fall back to
            // index 9, the last team.
            for (int k = 0; k < (talbrook ? 10 : winners); ++k)
                finishers.push_back(
                    {makePerson(rng), best[size_t(std::min<int>(int(best.size()) - 1, rng.range(0, 12)))]});
            // The names are checked after all finishers of the year are drawn, and before any row
            // is written, so every table shows the same name for a player.
            for (auto &[p, t] : finishers)
                ownName(p, year, t);
            if (talbrook) {
                // Each ballot names three players: three points for a first place, two for a second, one for a
                // third. The finishers are ranked by their points, and the winner is the first of them.
                struct Votes {
                    // The finisher is an index into the list above, which stays in the order of
                    // the draws while the votes are sorted. The person and team must be looked up
                    // through it and not by the place in the votes.
                    int finisher, first, second, third;
                    QString position, classYear;
                    int points() const { return 3 * first + 2 * second + third; }
                };
                std::vector<Votes> votes;
                for (size_t k = 0; k < finishers.size(); ++k) {
                    // The ranges settle the winner. The first finisher has at least 3 x 400 + 2 x
                    // 60 + 20 = 1,340 points, any other at most 3 x 125 + 2 x 240 + 200 = 1,055.
                    // For the tenth finisher 120 - 135 can fall below zero even with the draw
                    // added, so the first-place votes are held at zero or more.
                    const int first = k == 0 ? rng.range(400, 700) : std::max(0, 120 - int(k) * 15 + rng.range(0, 20));
                    const int second = k == 0 ? rng.range(60, 200) : std::max(5, 220 - int(k) * 20 + rng.range(0, 40));
                    const int third = rng.range(20, 200);
                    votes.push_back({int(k), first, second, third, positions[rng.range(0, int(positions.size()) - 1)],
                                     num(rng.range(3, 4))});
                }
                // The sort decides the places below the winner, whose votes are drawn from
                // overlapping ranges. Finishers with equal points keep the order in which they
                // were drawn.
                std::stable_sort(votes.begin(), votes.end(),
                                 [](const Votes &x, const Votes &y) { return x.points() > y.points(); });
                for (size_t k = 0; k < votes.size(); ++k) {
                    const auto &[p, t] = finishers[size_t(votes[k].finisher)];
                    voting.add({num(year), num(int(k) + 1), p.first, p.last, w.team(t).name, num(w.team(t).id),
                                votes[k].position, votes[k].classYear, num(votes[k].points()), num(votes[k].first),
                                num(votes[k].second), num(votes[k].third)});
                    // All ten finishers count as honoured, not just the winner, so any of them who
                    // was not a senior goes into the next draft.
                    leaves(p, year, t, votes[k].position, votes[k].classYear);
                }
                const Votes &win = votes[0];
                const auto &[p, t] = finishers[size_t(win.finisher)];
                const QString nickname = rng.chance(0.1) ? QStringLiteral("Bullet") : QString();
                // The win factor is the winner's points over the runner-up's, to three decimals:
                // 1,500 against 1,000 gives 1.500. The divisor exists because there are ten
                // finishers, and it cannot be zero, since each has some second-place and
                // third-place votes.
                addWinner(a, year, p.first, p.last, nickname, false, t, win.position, win.classYear,
                          num(double(win.points()) / votes[1].points(), 3));
                continue;
            }
            // An award shared by two players gets two rows, both marked as a tie, each with its
            // own school, position and class.
            for (int k = 0; k < winners; ++k) {
                const auto &[p, t] = finishers[size_t(k)];
                // Drawn in the row's order.
                const QString nickname = rng.chance(0.1) ? QStringLiteral("Bullet") : QString();
                const QString position = positions[rng.range(0, int(positions.size()) - 1)];
                const QString classYear = num(rng.range(3, 4));
                addWinner(a, year, p.first, p.last, nickname, winners > 1, t, position, classYear, QString());
                leaves(p, year, t, position, classYear);
            }
        }
    }
    // From here on the winners live only in the tables; the list of leaving players is what the
    // draft still uses.
    out.push_back(std::move(awardInfo));
    out.push_back(std::move(awardWinners));
    out.push_back(std::move(voting));

    // ---- Halls of fame --------------------------------------------------------------------------------
    CsvTable cfhof(QStringLiteral("weekly"), QStringLiteral("College Football Hall of Fame"),
                   {QStringLiteral("CFHOF ID"),
                    QStringLiteral("First Name (Formal)"),
                    QStringLiteral("First Name (Familiar)"),
                    QStringLiteral("Middle Name"),
                    QStringLiteral("Last Name"),
                    QStringLiteral("suffix"),
                    QStringLiteral("Nickname"),
                    QStringLiteral("Position 1"),
                    QStringLiteral("Position 2"),
                    QStringLiteral("#"),
                    QStringLiteral("School 1"),
                    QStringLiteral("School 2"),
                    QStringLiteral("School 3"),
                    QStringLiteral("School 4"),
                    QStringLiteral("School 5"),
                    QStringLiteral("School 6"),
                    QStringLiteral("School 7"),
                    QStringLiteral("School 8"),
                    QStringLiteral("Year Start"),
                    QStringLiteral("Year End"),
                    QStringLiteral("Years Off"),
                    QStringLiteral("Year Inducted"),
                    QStringLiteral("ID1"),
                    QStringLiteral("ID2"),
                    QStringLiteral("ID3"),
                    QStringLiteral("ID4"),
                    QStringLiteral("ID5"),
                    QStringLiteral("ID6"),
                    QStringLiteral("ID7"),
                    QStringLiteral("ID8")});
    // Every sixth member is a coach, beginning with the first, which makes 44 of the 260.
    for (int k = 0; k < 260; ++k) {
        const Person p = makePerson(rng);
        const bool coach = k % 6 == 0;
        int start = rng.range(1890, 1992);
        int end = start + (coach ? rng.range(10, 35) : rng.range(2, 3));
        // The class is never earlier than 1951 and never later than the current season. The upper
        // limit can pull a class back to before the required wait is over, or even before the
        // career's end, and the block below repairs that by moving the career.
        const int inducted = std::min(kSeason, std::max(1951, end + rng.range(coach ? 3 : 10, 40)));
        // Players wait ten years after their last season, coaches three: a career that would end too late
        // for its class is moved back.
        const int wait = coach ? 3 : 10;
        if (inducted - end < wait) {
            // The start must be moved before the end, because both shifts are worked out from the
            // end. A coach who ended in 2010 with a class of 2007 has a gap of -3 and needs 3, so
            // both years go back by 6 and he ends in 2004. The career keeps its length.
            start -= wait - (inducted - end);
            end -= wait - (inducted - end);
        }
        QStringList schools, ids;
        const int count = coach ? rng.range(1, 4) : 1;
        // All eight school and ID columns are filled on every pass, with empty strings after the
        // last school, so the row keeps its width. Players have one school, coaches one to four.
        for (int s = 0; s < 8; ++s) {
            if (s < count) {
                // The search wraps round the team list and takes at most n steps, so it ends even
                // if no school is old enough; it is then back at the school first drawn. It
                // compares with the start after the shift above, so it has to come after it.
                int t = rng.range(0, n - 1);
                // A career lies within the school's history: a school that began later gives way to the next
                // one (in alphabetical order) that played by then.
                for (int step = 0; step < n && w.team(t).firstYear > start; ++step)
                    t = (t + 1) % n;
                schools << w.team(t).name;
                ids << num(w.team(t).id);
            } else {
                schools << QString();
                ids << QString();
            }
        }
        QStringList row = {num(1000 + k), p.first,
                           // A familiar name only where it differs from the formal one.
                           p.first.left(4) == QLatin1String("Will") ? QStringLiteral("Bill") : QString(),
                           orNull(p.middle), p.last, rng.chance(0.05) ? QStringLiteral(", Jr.") : QString(),
                           rng.chance(0.5)   ? QStringLiteral("ZZ")
                           : rng.chance(0.5) ? QStringLiteral("Slinger/Bullet")
                                             : QStringLiteral("Moose"),
                           coach ? QStringLiteral("Coach") : QString::fromLatin1(kOffense[k % 12]),
                           coach || rng.chance(0.7) ? QString() : QString::fromLatin1(kDefense[k % 12]),
                           coach ? num(255) : num(rng.range(1, 99))};
        // The school names stand before the years and the IDs at the end, as in the headings,
        // which is why they are collected in two lists. A list appended to the row adds its items
        // one by one.
        row << schools << num(start) << num(end) << (coach && rng.chance(0.2) ? QStringLiteral("1943-1945") : QString())
            << num(inducted) << ids;
        cfhof.add(row);
    }
    out.push_back(std::move(cfhof));
    CsvTable prohof(QStringLiteral("weekly"), QStringLiteral("Pro Football Hall of Fame"),
                    {QStringLiteral("Member ID"),  QStringLiteral("First Name"), QStringLiteral("Last Name"),
                     QStringLiteral("Team 1"),     QStringLiteral("Tenure 1"),   QStringLiteral("Team 2"),
                     QStringLiteral("Tenure 2"),   QStringLiteral("Team 3"),     QStringLiteral("Tenure 3"),
                     QStringLiteral("Team 4"),     QStringLiteral("Tenure 4"),   QStringLiteral("Team 5"),
                     QStringLiteral("Tenure 5"),   QStringLiteral("Nickname"),   QStringLiteral("Positions"),
                     QStringLiteral("School 1"),   QStringLiteral("School 2"),   QStringLiteral("School 3"),
                     QStringLiteral("Year Start"), QStringLiteral("Year End"),   QStringLiteral("Year Inducted"),
                     QStringLiteral("ID1"),        QStringLiteral("ID2")});
    for (int k = 0; k < 120; ++k) {
        const Person p = makePerson(rng);
        const int start = rng.range(1936, 1995), end = start + rng.range(6, 16);
        // The years may still move after the stints are drawn, and the list of teams depends on
        // the year. The raw number is therefore kept and turned into a team later, when the final
        // year and the length of its list are known.
        struct Stint {
            std::uint64_t pick; // the team, drawn before the years are final
            int from, to;
        };
        std::vector<Stint> stints;
        int year = start;
        const int teams = rng.range(1, 3);
        for (int s = 0; s < teams; ++s) {
            // The last stint runs to the end of the career, the earlier ones to a drawn year cut
            // off there. In a career from 1960 to 1972 with three teams, stints to 1965 and then
            // to 1972 leave the third starting in 1973, after the end; the row leaves such a stint
            // out.
            const int to = s == teams - 1 ? end : std::min(end, year + rng.range(2, 8));
            stints.push_back({rng.next(), year, to});
            year = to + 1;
        }
        int t = rng.range(0, n - 1);
        const QString nickname = rng.chance(0.5) ? QStringLiteral("ZZ") : QStringLiteral("Mean Joe");
        // The first class was chosen in 1963.
        const int inducted = std::max(1963, std::min(kSeason, end + rng.range(5, 20)));
        // Five years after the last season: a career that would end too late for its class is moved back.
        const int shift = std::max(0, end + 5 - inducted);
        // He played for his college before he turned pro: a school whose first season came later gives way to
        // the next one (in alphabetical order) that played by then.
        for (int step = 0; step < n && w.team(t).firstYear >= start - shift; ++step)
            t = (t + 1) % n;
        QStringList row = {num(k + 1), p.first, p.last};
        // Five pairs of team and tenure are written whatever the number of stints, to fill the ten
        // columns.
        for (size_t s = 0; s < 5; ++s) {
            // A stint drawn past the end of the career was never played.
            if (s < stints.size() && stints[s].from <= end) {
                // A franchise of those years, under its name of today.
                const QStringList pros = proTeams(stints[s].from - shift);
                // The remainder picks a team from the list of the shifted year. With a shift of 4
                // a stint of 1960-1965 is printed as 1956-1961 and takes a team of 1956. A team
                // drawn as the Baltimore Colts is listed as the Indianapolis Colts.
                row << currentFranchise(pros[int(stints[s].pick % std::uint64_t(pros.size()))])
                    << QStringLiteral("%1-%2").arg(stints[s].from - shift).arg(stints[s].to - shift);
            } else {
                row << QString() << QString();
            }
        }
        // The years are shifted by the same amount as the tenures, so the first tenure begins in
        // the career's first year. The positions go round the defensive list in turn and use no
        // draw.
        row << nickname << QString::fromLatin1(kDefense[k % 12]) << w.team(t).name << QString() << QString()
            << num(start - shift) << num(end - shift) << num(inducted) << num(w.team(t).id) << QString();
        prohof.add(row);
    }
    out.push_back(std::move(prohof));

    // ---- All-Americans -------------------------------------------------------------------------------
    CsvTable consensus(QStringLiteral("weekly"), QStringLiteral("Consensus All-Americans"),
                       {QStringLiteral("year"), QStringLiteral("First"), QStringLiteral("middle"),
                        QStringLiteral("Last"), QStringLiteral("position"), QStringLiteral("Team"),
                        QStringLiteral("ID"), QStringLiteral("O/D"), QStringLiteral("Tie"), QStringLiteral("Height"),
                        QStringLiteral("Weight"), QStringLiteral("class"), QStringLiteral("City"),
                        QStringLiteral("State"), QStringLiteral("High School"), QStringLiteral("Unanimous")});
    CsvTable academic(QStringLiteral("weekly"), QStringLiteral("Academic All-Americans"),
                      {QStringLiteral("year"), QStringLiteral("First"), QStringLiteral("middle"),
                       QStringLiteral("Last"), QStringLiteral("position"), QStringLiteral("Team"), QStringLiteral("ID"),
                       QStringLiteral("Hall of Fame"), QStringLiteral("Honorary"),
                       QStringLiteral("HOF Selection Year")});
    // Each season has 24 places, twelve on offense and twelve on defense, one for each entry of
    // the two position lists in order. Unlike the draft below, this covers the kicker and the
    // punter.
    for (int year = 1924; year <= kLastHistoric; ++year) {
        const std::vector<int> best = bestTeams(w, year);
        for (int k = 0; k < 24; ++k) {
            const bool defense = k >= 12;
            const Person p = makePerson(rng);
            // Schools outside the team list appear in about 12 of 100 places before 1960 and in 2
            // of 100 later. The team on the next line is drawn in either case, and then not used
            // for such a player.
            const bool other = rng.chance(year < 1960 ? 0.12 : 0.02);
            const int t = best[size_t(rng.range(0, std::min<int>(30, int(best.size())) - 1))];
            const QString position = QString::fromLatin1(defense ? kDefense[k - 12] : kOffense[k]);
            const BodyRange body = bodyRange(position);
            // The height is written as feet with the inches as hundredths: 74 inches gives 6 +
            // 0.02 = 6.02, and 71 gives 5.11. The value is therefore not a number of feet to
            // calculate with.
            const int inches = rng.range(body.minInches, body.maxInches);
            const Team &home = w.team(rng.range(0, n - 1));
            const bool unknownTown = rng.chance(0.05); // a home town not known: neither city nor state
            // The list keeps classes from 1996 and high schools from 1998, as its note says; both are drawn in
            // every season, in the row's order, so that the draws after them stay as they were.
            const auto keptFrom = [year](int from, const QString &drawn) { return year >= from ? drawn : QString(); };
            // The O/D column is 0 before 1965, then 1 for offense and 2 for defense. The calls in
            // the braces run in column order, and the values handed to keptFrom are drawn before
            // it decides whether to keep them.
            consensus.add(
                {num(year), p.first, orNull(p.middle), p.last, position, other ? rng.pick(w.others) : w.team(t).name,
                 other ? QString() : num(w.team(t).id),
                 num(year < 1965 ? 0
                     : defense   ? 2
                                 : 1),
                 yesNo(rng.chance(0.03)), num(inches / 12 + (inches % 12) / 100.0, 2),
                 num(rng.range(body.minWeight, body.maxWeight)), keptFrom(1996, num(rng.range(2, 4))),
                 unknownTown ? QStringLiteral("ZZ") : home.city, unknownTown ? QStringLiteral("ZZ") : home.state,
                 keptFrom(1998, QStringLiteral("%1 High School").arg(makePerson(rng).last)), yesNo(rng.chance(0.2))});
        }
        // The academic teams start in 1952 with 22 places, eleven from each position list.
        // Stopping at eleven leaves out the kicker and the punter at the end of the lists.
        if (year >= 1952) {
            for (int k = 0; k < 22; ++k) {
                const Person p = makePerson(rng);
                // Any active team of the season may be drawn here, while the consensus list above
                // keeps to the thirty best.
                const int t = best[size_t(rng.range(0, int(best.size()) - 1))];
                // From 1990 on the first test fails and the chance is not drawn, so the year limit
                // also changes the number of draws. A member's selection year is 15 to 35 years
                // later, held at the current season.
                const bool hof = year < 1990 && rng.chance(0.03);
                academic.add({num(year), p.first, orNull(p.middle), p.last,
                              QString::fromLatin1(k < 11 ? kOffense[k] : kDefense[k - 11]), w.team(t).name,
                              num(w.team(t).id), yesNo(hof), yesNo(rng.chance(0.01)),
                              hof ? num(std::min(kSeason, year + rng.range(15, 35))) : QString()});
            }
        }
    }
    out.push_back(std::move(consensus));
    out.push_back(std::move(academic));

    // ---- Pro drafts (historic datafile) -------------------------------------------------------------
    CsvTable draft(QStringLiteral("historic"), QStringLiteral("NFL Draft"),
                   {QStringLiteral("year"), QStringLiteral("Player First"), QStringLiteral("Player Last"),
                    QStringLiteral("Round"), QStringLiteral("Round Pick"), QStringLiteral("Overall Pick"),
                    QStringLiteral("Positions"), QStringLiteral("School"), QStringLiteral("ID"),
                    QStringLiteral("Pro Team"), QStringLiteral("Draft Note ID")});
    CsvTable notes(QStringLiteral("historic"), QStringLiteral("Draft Notes"),
                   {QStringLiteral("Draft Note ID"), QStringLiteral("Draft Note Description")});
    // Each pick refers to one of these IDs. About 92 of 100 picks use number 3, whose text is
    // empty, and the rest use 1 or 2, so the numbers here and in the draw below have to stay in
    // step.
    notes.add({num(1), QStringLiteral("Pick acquired in a trade")});
    notes.add({num(2), QStringLiteral("Compensatory pick")});
    notes.add({num(3), QString()});
    notes.add({num(4), QStringLiteral("Supplemental draft")});
    // Counted over all the years of the draft together, not for each year.
    int firstRoundKickers = 0;
    // The draft after the last season takes its honoured players who were not seniors: the others early, a
    // kicker or punter in the fourth round. (round, pick in the round) -> the player
    std::map<std::pair<int, int>, Leaving> goingPro;
    {
        // The two counters hand out separate places, one for the early picks and one for the
        // kickers and punters, so each group keeps the order of the honours list.
        int early = 0, late = 0;
        const int picks = int(proTeams(kSeason).size());
        QSet<QString> placed;
        for (const Leaving &l : leaving) {
            // A player honoured by two awards is on the list twice but can be drafted once. Name
            // and team together identify him, and his first entry decides the position shown in
            // the draft.
            const QString key = l.p.first + QLatin1Char('|') + l.p.last + QLatin1Char('|') + num(l.team);
            if (placed.contains(key))
                continue;
            placed.insert(key);
            if (l.position == QLatin1String("K") || l.position == QLatin1String("P")) {
                // The first such player gets the fifth pick of round four, the next one the sixth.
                goingPro[{4, 5 + late++}] = l;
            } else {
                // The places are 3, 6, 9 and so on through the whole draft, then split into round
                // and pick, both counted from one. With 32 picks a round, place 30 is round 1,
                // pick 30, and place 33 is round 2, pick 1. The subtraction of one keeps place 32
                // in the first round.
                const int slot = 3 + 3 * early++; // overall, in steps of three
                goingPro[{1 + (slot - 1) / picks, (slot - 1) % picks + 1}] = l;
            }
        }
    }
    // The draft runs one year past the last historic season, up to the current one. Drafts before
    // 1990 have a single round here, later ones seven.
    for (int year = 1936; year <= kSeason; ++year) {
        const QStringList teams = proTeams(year);
        const int rounds = year < 1990 ? 1 : 7;
        // Each round takes the teams in one order, turned seven places from the round before. In 2005 the
        // order starts where Denver's third-round turn is the 26th, the pick it forfeited.
        const int n = int(teams.size());
        const int denver = int(teams.indexOf(QLatin1String("Denver Broncos")));
        // Solves (k + 3 x 7 + start) % n for Denver at k = 25. In 2005 Denver is at index 19 of
        // 32: 19 - 25 - 21 = -27, and adding 32 gives 5; then 25 + 21 + 5 = 51 leaves 19 again.
        // The remainder of a negative number is negative in C++, so n is added before the second
        // one.
        const int start = year == 2005 ? ((denver - (26 - 1) - 3 * 7) % n + n) % n : 0;
        // The players come from the season before the draft, so the teams are ranked by that
        // season. The first draft here therefore needs the season of 1935.
        const std::vector<int> best = bestTeams(w, std::min(year - 1, kLastHistoric));
        // Counts on through all rounds of the year, while the pick in the round starts again at
        // zero.
        int overall = 0;
        for (int r = 1; r <= rounds; ++r) {
            int roundPick = 0;
            for (int k = 0; k < teams.size(); ++k) {
                const Person p = makePerson(rng);
                // Multiplying the round by seven shifts the order already in round one: of the
                // eight teams of 1936 the first to pick is the one at index 7, the Chicago
                // Cardinals, listed as the Arizona Cardinals.
                const QString proTeam = currentFranchise(teams[(k + r * 7 + start) % n]);
                // Denver forfeited its third-round pick of 2005, and the picks after it moved up a place. The
                // pick is drawn all the same, so that the draws after it stay as they were.
                const bool forfeited = year == 2005 && r == 3 && proTeam == QLatin1String("Denver Broncos");
                // Neither counter moves for the forfeited pick, so the numbers have no gap.
                // Denver's turn would be pick 26 of the round and 90 overall; the next team gets
                // both numbers, and the round ends after 31 picks.
                if (!forfeited) {
                    ++overall;
                    ++roundPick;
                }
                // First rounds go to linemen, backs and receivers of the major programs; a kicker or a
                // punter is taken that early once in a long while, never among the first ten picks.
                const bool first = r == 1;
                // One number serves two limits: below 0.03 in the first round, and only after its
                // tenth pick, and below 0.12 in the others. Drawing it once keeps the count of
                // draws independent of the round.
                const double smallSchool = rng.uniform();
                const bool other = first ? smallSchool < 0.03 && overall > 10 : smallSchool < 0.12;
                // The absolute value of a normal draw makes the best teams the most likely, with
                // likelihood falling down the ranking. The narrower spread of the first round
                // favors strong teams more: 20 places against 35. A draw beyond the list falls to
                // its last team.
                const int t =
                    best[size_t(std::min<int>(int(best.size()) - 1, int(std::abs(rng.normal(0, first ? 20 : 35)))))];
                QString position =
                    QString::fromLatin1(rng.chance(0.5) ? kOffense[rng.range(0, 11)] : kDefense[rng.range(0, 11)]);
                const bool kicker = position == QLatin1String("K") || position == QLatin1String("P");
                // The first round must have more than 20 picks, so among the years divisible by 13
                // up to 2002 only 1976, 1989 and 2002 qualify. The counter also allows no more
                // than four such picks in all drafts together.
                const bool rareKicker = overall > 20 && year % 13 == 0 && firstRoundKickers < 4;
                // The replacement is taken by remainder and not drawn, so it does not move the
                // generator. It stays within the first eleven entries, where no kicker or punter
                // stands: a kicker at pick 15 becomes entry 4 of the offense, a WR. In later
                // rounds kickers and punters stay as drawn.
                if (kicker && first && !rareKicker)
                    position = QString::fromLatin1(position == QLatin1String("K") ? kOffense[overall % 11]
                                                                                  : kDefense[overall % 11]);
                else if (kicker && first)
                    ++firstRoundKickers;
                // A smaller school is drawn as often as ever, so that the draws after it stay as they were.
                const QString otherSchool = smallSchool < 0.12 ? rng.pick(w.others) : QString();
                const QString note = num(rng.chance(0.92) ? 3 : rng.range(1, 2));
                // This has to come after the last draw of the pick and before any row is added.
                if (forfeited)
                    continue;
                // Honoured players are looked up in the current season's draft only; for other
                // years the end iterator means no match. Round and pick are those left after the
                // forfeit count, the same numbers the table shows.
                const auto pro = year == kSeason ? goingPro.find({r, roundPick}) : goingPro.end();
                if (pro != goingPro.end()) {
                    // The honoured player takes the place of the one drawn, with his own position
                    // and school, while the pro team and the note of the pick remain. All draws
                    // have been made by then, so later picks are the same with or without him.
                    const Leaving &l = pro->second;
                    draft.add({num(year), l.p.first, l.p.last, num(r), num(roundPick), num(overall), l.position,
                               w.team(l.team).name, num(w.team(l.team).id), proTeam, note});
                    continue;
                }
                draft.add({num(year), p.first, p.last, num(r), num(roundPick), num(overall), position,
                           other ? otherSchool : w.team(t).name, other ? QString() : num(w.team(t).id), proTeam, note});
            }
        }
    }
    out.push_back(std::move(draft));
    out.push_back(std::move(notes));

    // ---- Poll voters -----------------------------------------------------------------------------------
    CsvTable voters(QStringLiteral("weekly"), QStringLiteral("Poll Voters"),
                    {QStringLiteral("Poll"), QStringLiteral("year"), QStringLiteral("First Name"),
                     QStringLiteral("Last Name"), QStringLiteral("Organization"), QStringLiteral("Type"),
                     QStringLiteral("City"), QStringLiteral("State"), QStringLiteral("ID")});
    // The AP panel: writers of papers of all kinds of names, broadcasters of stations with call letters,
    // one voter an outlet.
    static const char *const papers[] = {"%1 Times",    "%1 Herald",     "%1 Journal",   "%1 Tribune",  "%1 Post",
                                         "%1 Star",     "%1 News",       "%1 Register",  "%1 Courier",  "%1 Dispatch",
                                         "%1 Observer", "%1 Daily News", "%1 Democrat",  "%1 Gazette",  "%1 Press",
                                         "%1 Sun",      "The %1 Leader", "%1 Telegraph", "%1 Enquirer", "%1 Ledger"};
    Rng outletRng = rng.fork(0x0A7); // outlets drawn apart: the draws of the tables after stay as they were
    for (int year = 2003; year <= kSeason; ++year) {
        // The set starts empty each year: an outlet has one voter in a year but may return in the
        // next.
        QSet<QString> outlets;
        for (int k = 0; k < 65; ++k) {
            const Person p = makePerson(rng);
            const Team &t = w.team(rng.range(0, n - 1));
            const bool writer = rng.chance(0.8);
            QString outlet;
            // A name already used this year is drawn again. The retries use the separate
            // generator, and the voter, his town and his kind are fixed before the loop, so they
            // are the same however many tries it takes.
            do {
                if (writer) {
                    outlet = QString::fromLatin1(papers[outletRng.range(0, int(std::size(papers)) - 1)]).arg(t.city);
                } else {
                    // Stations east of the Mississippi take a W, those west of it a K.
                    outlet = QLatin1String(t.campusLongitude > -90 ? "W" : "K");
                    // Three letters follow the first, which gives call signs of four letters such
                    // as WABC or KXYZ.
                    for (int c = 0; c < 3; ++c)
                        outlet += QChar(u'A' + outletRng.range(0, 25));
                    // About 60 of 100 stations are television; the second draw splits the others
                    // evenly, so AM and FM get some 20 each. That draw is made only when the first
                    // one fails.
                    outlet += QLatin1String(outletRng.chance(0.6) ? "-TV" : outletRng.chance(0.5) ? "-AM" : "-FM");
                }
            } while (outlets.contains(outlet));
            outlets.insert(outlet);
            voters.add({QStringLiteral("AP"), num(year), p.first, p.last, outlet,
                        writer ? QStringLiteral("Writer") : QStringLiteral("Broadcaster"), t.city, t.state, QString()});
        }
        std::vector<int> order(static_cast<size_t>(n));
        for (int t = 0; t < n; ++t)
            order[size_t(t)] = t;
        // Shuffling all schools and taking the first 61 gives a panel without repeats. It needs a
        // team list of at least that many.
        rng.shuffle(order);
        for (int k = 0; k < 61; ++k) {
            const int t = order[size_t(k)];
            // The voter is the school's head coach of that same year, so the panel follows the
            // coaching changes of the seasons. Each poll year needs a season in the world, the
            // current one included.
            const TeamSeason &s = w.seasons.at(year)[size_t(t)];
            voters.add({QStringLiteral("USA Today"), num(year), s.coachFirst, s.coachLast, w.team(t).name,
                        QStringLiteral("Coach"), w.team(t).city, w.team(t).state, num(w.team(t).id)});
        }
        // The third panel exists from 2005 on. Its 114 voters are drawn after the other two panels
        // of the year, so a change in its size moves the voters of the following years but not
        // those of 2003 to 2005 in the other panels.
        if (year >= 2005) {
            static const char *const types[] = {"Former Player", "Former Coach", "Former Administrator", "Media"};
            for (int k = 0; k < 114; ++k) {
                const Person p = makePerson(rng);
                const Team &t = w.team(rng.range(0, n - 1));
                voters.add({QStringLiteral("Harris"), num(year), p.first, p.last,
                            rng.chance(0.7) ? t.name : QStringLiteral("Media"),
                            QString::fromLatin1(types[rng.range(0, 3)]), t.city, t.state, QString()});
            }
        }
    }
    out.push_back(std::move(voters));

    // ---- Probation --------------------------------------------------------------------------------------
    CsvTable probation(QStringLiteral("weekly"), QStringLiteral("Probation"),
                       {QStringLiteral("ID"), QStringLiteral("Team"), QStringLiteral("Start Date"),
                        QStringLiteral("End Date"), QStringLiteral("Total Years"), QStringLiteral("TV Years"),
                        QStringLiteral("Bowl Years"), QStringLiteral("Financial Aid"), QStringLiteral("Recruiting"),
                        QStringLiteral("Other Sports"), QStringLiteral("Facts"), QStringLiteral("Violation"),
                        QStringLiteral("Penalty")});
    // The set drops a school drawn twice, and the loop goes on until seven different ones are
    // found. The cases are then written in order of team index, not in the order drawn.
    std::set<int> onProbation;
    while (onProbation.size() < 7)
        onProbation.insert(rng.range(0, n - 1));
    for (int t : onProbation) {
        // Days stop at 28, so the date exists in every month and also after whole years are added
        // or taken away.
        QDate start(rng.range(2003, 2007), rng.range(1, 12), rng.range(1, 28));
        if (start > kDatafileDate) // a case is on the record only once it has been decided
            start = start.addYears(-1);
        const int years = rng.range(2, 4);
        const int bowl = rng.chance(0.3) ? 1 : 0;
        const bool scholarships = rng.chance(0.6), recruiting = rng.chance(0.5);
        const QString otherSports = rng.chance(0.5) ? QStringLiteral("Men's Basketball") : QString();
        // The penalty summary tells the penalties the case's flags and bans give, and no other.
        QStringList penalties = {QStringLiteral("%1 years of probation").arg(years)};
        // The order of these checks is the order of the words: a three-year case with fewer
        // scholarships and a bowl ban reads "3 years of probation, reduced scholarships, a 1-year
        // bowl ban".
        if (scholarships)
            penalties << QStringLiteral("reduced scholarships");
        if (recruiting)
            penalties << QStringLiteral("recruiting restrictions");
        if (bowl)
            penalties << QStringLiteral("a %1-year bowl ban").arg(bowl);
        // The end date is worked out from the start after its correction, so the dates always span
        // the total years shown. The same flags fill the yes/no columns and the summary; a new
        // penalty has to be added to both.
        probation.add({num(w.team(t).id), w.team(t).name, isoDate(start), isoDate(start.addYears(years)), num(years),
                       num(0), num(bowl), yesNo(scholarships), yesNo(recruiting), otherSports,
                       QStringLiteral("Sample datafile: the facts of a made-up case."),
                       QStringLiteral("Sample datafile: improper benefits to student-athletes (made up)."),
                       QStringLiteral("Sample datafile: %1.").arg(penalties.join(QStringLiteral(", ")))});
    }
    out.push_back(std::move(probation));

    // The schedules get a generator of their own, so the number of draws made there does not reach
    // back into this function. The call stands here because it adds its tables to the same list,
    // between the probation cases and the weekly column.
    writeFutureSchedules(w, rng.fork(62), out);

    // ---- The weekly column: one issue each Monday of the season so far --------------------------------
    CsvTable scoop(QStringLiteral("weekly"), QStringLiteral("Scoop"),
                   {QStringLiteral("Date"), QStringLiteral("LeftHeaderTitle"), QStringLiteral("LeftHeader"),
                    QStringLiteral("RightHeaderTitle"), QStringLiteral("RightHeader"), QStringLiteral("Headline"),
                    QStringLiteral("MainStory"), QStringLiteral("Scores"), QStringLiteral("Games")});
    // A game ranks by the sum of both sides' strength, so two good teams outrank one good team
    // with a weak opponent. An away side without a team index counts as -30, which pushes such
    // games down the list.
    const auto prominence = [&](const Game &g) {
        return strengthOf(w, g.home, kSeason) + (g.away >= 0 ? strengthOf(w, g.away, kSeason) : -30);
    };
    for (int week = 1; week <= 11; ++week) {
        // 3 September 2007 is a Monday, and whole weeks are added, so each issue falls on one:
        // week 1 on that day, week 11 on 12 November.
        const QDate issue = QDate(2007, 9, 3).addDays(7 * (week - 1));
        // The pointers lead into the world's own list of games, which does not change here, so no
        // game is copied.
        std::vector<const Game *> last, next;
        for (int gi : w.currentGames) {
            const Game &g = w.games[size_t(gi)];
            if (g.week == week && g.played())
                last.push_back(&g);
            // Next week's games are taken whether they have been played or not, since the issue is
            // written as if it were still looking ahead.
            if (g.week == week + 1)
                next.push_back(&g);
        }
        // The order matters to everything below: the front is the game of the week, and the lists
        // of scores and games run from the most prominent down. Equal games keep the order of the
        // season's list.
        std::stable_sort(last.begin(), last.end(),
                         [&](const Game *a, const Game *b) { return prominence(*a) > prominence(*b); });
        std::stable_sort(next.begin(), next.end(),
                         [&](const Game *a, const Game *b) { return prominence(*a) > prominence(*b); });
        // A week without results has no issue. This also protects the reads of the first game here
        // and in weeklyStory, and the division by the number of games there.
        if (last.empty())
            continue;
        // The winner stands first, because the side to name is chosen by who won: a home win of 31
        // to 28 in two overtimes ends in "(2OT)", a single overtime in "(OT)". In a tie the away
        // team comes first.
        auto score = [&](const Game &g) {
            const bool homeWon = g.homeScore > g.awayScore;
            return QStringLiteral("%1 %2, %3 %4%5")
                .arg(w.sideName(g, homeWon))
                .arg(std::max(g.homeScore, g.awayScore))
                .arg(w.sideName(g, !homeWon))
                .arg(std::min(g.homeScore, g.awayScore))
                .arg(g.ot ? QStringLiteral(" (%1OT)").arg(g.ot > 1 ? QString::number(g.ot) : QString()) : QString());
        };
        const Game &top = *last.front();
        QStringList scores;
        for (const Game *g : last)
            scores << score(*g);
        QStringList games;
        // Ten games are listed at most. The visitors stand first with "at", or "vs." on a neutral
        // field.
        for (size_t k = 0; k < next.size() && k < 10; ++k) {
            const Game &g = *next[k];
            games << QStringLiteral("%1 %2 %3")
                         .arg(w.sideName(g, false), g.neutral ? QStringLiteral("vs.") : QStringLiteral("at"),
                              w.sideName(g, true));
        }
        // The masthead boxes are plain labels: a line or two of text, no rich text.
        const auto matchup = [&](const Game &g) {
            return QStringLiteral("%1 %2 %3")
                .arg(w.sideName(g, false), g.neutral ? QStringLiteral("vs.") : QStringLiteral("at"),
                     w.sideName(g, true));
        };
        // This text stays when no games follow in the next week; the later parts then find an
        // empty list and keep their default text as well.
        QString gameOfWeek = QStringLiteral("An open week for the contenders: the bowl picture waits.");
        if (!next.empty()) {
            const Game &g = *next.front();
            // A time ending in 9 minutes is still to be announced.
            const QString kickoff = g.etTime.minute() % 10 == 9
                                        ? QStringLiteral("time to be announced")
                                        : g.etTime.toString(QStringLiteral("h:mm AP")) + QStringLiteral(" ET");
            // The channel is left out of the sentence when it is empty or one of these two values;
            // any other value is printed as it stands.
            const bool onTv = !g.tv.isEmpty() && g.tv != QLatin1String("Z") && g.tv != QLatin1String("PPV");
            gameOfWeek = QStringLiteral("%1, %2, %3%4.")
                             .arg(matchup(g), g.date.toString(QStringLiteral("dddd, MMMM d")), kickoff,
                                  onTv ? QStringLiteral(" on %1").arg(g.tv) : QString());
        }
        // The upset to watch: a prominent game whose favourite gives a touchdown or more.
        QString upset = QStringLiteral("No favorite of note is on upset alert this week.");
        // The search starts at the second game because the first is already the game of the week
        // in the other box. It ends after the 25 most prominent games, so an obscure one is not
        // picked.
        for (size_t k = 1; k < next.size() && k < 25; ++k) {
            const Game &g = *next[k];
            // The line must be from 7 to 17 points, both included: less is no clear favorite, more
            // leaves little hope for the underdog.
            if (!g.hasLine || std::abs(g.homeLine) < 7 || std::abs(g.homeLine) > 17)
                continue;
            const bool homeFavoured = g.homeLine < 0;
            const QString line = QString::number(std::abs(g.homeLine));
            // The underdog stands first with the points he gets. A home line of -10 gives "away
            // team (+10) at home team", a line of +10 "home team (+10) hosts away team"; on a
            // neutral field the word is "vs." in both cases.
            upset = QStringLiteral("Trap game: %1 (+%2) %3 %4.")
                        .arg(w.sideName(g, !homeFavoured), line,
                             g.neutral      ? QStringLiteral("vs.")
                             : homeFavoured ? QStringLiteral("at")
                                            : QStringLiteral("hosts"),
                             w.sideName(g, homeFavoured));
            // The games are in order of prominence, so the first match is the best known one and
            // the search can stop.
            break;
        }
        // The two boxes and the headline are plain text, while the story, the scores and the games
        // go through rtfDocument. The heading of the games list names the following week, the one
        // of the scores the week just played.
        scoop.add({isoDate(issue), QStringLiteral("Game of the Week"), gameOfWeek, QStringLiteral("Upset Watch"), upset,
                   score(top), rtfDocument(weeklyStory(w, week, last, next, score, matchup)),
                   rtfDocument(scores, QStringLiteral("Scores of Week %1").arg(week)),
                   rtfDocument(games, QStringLiteral("Week %1 Games to Watch").arg(week + 1))});
    }
    out.push_back(std::move(scoop));
}

} // namespace vtx::tools::sample
