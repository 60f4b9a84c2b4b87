#pragma once
// The sample season generator: a seeded, made-up but self-consistent 2007 season and its history,
// written as the CSV sources that the datafile builder reads. Real facts (the teams of 2007, their
// conferences, stadiums and colours, the bowls of 2007-08) come from the fact files in data/sample.

#include "tools/sample/Rng.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace vtx::tools::sample {

constexpr int kSeason = 2007;       // the season the sample datafiles describe
constexpr int kFirstYear = 1869;    // the first season of history
constexpr int kLastHistoric = 2006; // the last season of the historic datafile
const QDate kDatafileDate(2007, 11, 12);

// One table's rows, written as "<outDir>/tables/<kind>/<name>.csv". A null QString is Null, an empty
// one the empty text. Rows are encoded as they are added: the historic results are large.
class CsvTable {
public:
    CsvTable(QString kind, QString name, const QStringList &header);
    void add(const QStringList &row);
    int size() const { return m_rows; }
    const QString &kind() const { return m_kind; }
    const QString &name() const { return m_name; }
    bool write(const QString &outDir, QString *error) const;

private:
    QString m_kind, m_name;
    int m_columns = 0, m_rows = 0;
    QString m_fault;
    QByteArray m_data;
};

// Cell texts.
QString num(qint64 n);
QString num(double d, int decimals);
QString yesNo(bool b);
QString isoDate(const QDate &d);
QString isoDateTime(const QDateTime &dt); // the wall-clock value, whatever the zone
QString colorValue(const QColor &c);      // 0x00BBGGRR as a decimal number
QString orNull(const QString &s);         // "" becomes Null

// The contact and mailing address columns of the bowls and the awards, "Contact First" to "ZIP Code".
QStringList contactColumns();

struct Team {
    int id = 0;
    QString name, shortName, abbrev, official, ncaaName, nickname, mascot, colors;
    QColor color1, color2;
    int division = 0;
    QString city, state, stadium, stadiumCity, stadiumState, surfaceSubType, domain;
    int capacity = 0, built = 0, surface = 0, firstYear = 0;
    bool onCampus = true, indoor = false;
    double latitude = 0, longitude = 0, tradition = 0.5; // the stadium's place
    double campusLatitude = 0, campusLongitude = 0;      // the campus city's place
    QString zip;                                         // the campus city's ZIP code
    int icon = 0;                                        // position in the team icon strips (alphabetical)
    int conference() const { return division / 10 * 10; }
};

// One side's statistics of a game.
struct SideStats {
    int td = 0, pat = 0, twoPt = 0, fg = 0, fga = 0, safety = 0;
    int rushAtt = 0, rushYds = 0, rushTd = 0;
    int passAtt = 0, passComp = 0, passInt = 0, passYds = 0, passTd = 0;
    int fumLost = 0, punts = 0, puntYds = 0, puntRetYds = 0;
    int pr = 0, prYds = 0, prTd = 0, kr = 0, krYds = 0, krTd = 0;
    int firstDowns = 0, penalties = 0, penaltyYds = 0, possessionSeconds = 0;
    int plays() const { return rushAtt + passAtt; }
    int yards() const { return rushYds + passYds; }
};
SideStats makeSideStats(int points, double passShare, Rng &rng);
void addStats(SideStats &a, const SideStats &b);
double passEfficiency(const SideStats &s);

// A game. Sides are team indexes, or -1 for a school that is not a Division I-A team today (then the
// name fields hold it). For a neutral site "home" is the first-named team.
struct Game {
    int season = 0;
    QDate date;   // invalid when the date is not known
    QTime etTime; // Eastern kick-off; invalid when there is no time (history)
    int home = -1, away = -1;
    QString homeName, awayName;
    bool neutral = false;
    QString site; // Null at the home team's stadium
    int homeScore = -1, awayScore = -1, ot = 0;
    bool conference = false, postseason = false;
    QString postseasonName; // a bowl's name, or the name of a named regular-season game
    int postseasonNameId = 0;
    int bowlId = 0;
    double homeLine = 0; // the home side's spread (negative: favoured); valid when hasLine
    bool hasLine = false;
    double overUnder = 0;
    int week = 0;
    // Current season only.
    QString tv, gpTv, gpChannel, description;
    QString homeRadio, homeRadioChannel, awayRadio, awayRadioChannel;
    bool homecoming = false, night = false;
    QString boxScore; // stored under the home side
    bool hasStats = false;
    SideStats homeStats, awayStats;
    int number = 0; // shared by the rows of the game
    bool played() const { return homeScore >= 0; }
};

// A team's season: conference, division letter, record and strength.
struct TeamSeason {
    bool active = false;
    bool noTeam = false; // the school fielded no team that season
    int conference = 120;
    QString division;
    int w = 0, l = 0, t = 0, cw = 0, cl = 0, ct = 0, pf = 0, pa = 0;
    bool titleGameWinner = false, titleGameRunnerUp = false;
    double strength = 0; // what the results were drawn from
    double rating = 0;   // what the results say
    QString coachFirst, coachMiddle, coachLast, coachNotes;
    QString coach2First, coach2Last, coach2Notes; // a second coach of a split season
    int coach2Games = 0;
};

struct Bowl {
    int id = 0;
    bool active = true;
    int calendarOrder = 0;
    QString shortName, mediumName, fullName, formerNames, location, city, state, stadium, surfaceSubType;
    int capacity = 0, firstYear = 0, lastYear = 0;
    QDate nextDate;
    QTime nextTime;
    QString participant1, participant2, tv;
    int conf1 = 0, conf2 = 0;
    QString conf1Place, conf2Place;
    double payout = 0;
    QString url;
    std::vector<std::pair<int, int>> formerYears; // the seasons of each former name, in their order
};

struct Person {
    QString first, middle, last;
};

// Everything generated, shared by the writers.
struct World {
    std::vector<Team> teams;
    std::map<int, int> teamIndexById;
    std::vector<Bowl> bowls;
    // Conference of a team in a season, from the membership facts (120 when none).
    std::vector<std::vector<std::pair<int, std::pair<int, int>>>> membership; // per team: (conf, (from, to))
    std::vector<QString> others;                    // schools outside Division I-A, for opponents and drafts
    std::vector<Game> games;                        // every game, history and current season
    std::map<int, std::vector<TeamSeason>> seasons; // year -> per team
    std::vector<int> currentGames;                  // indexes of the current season's games
    int nextGameNumber = 1;
    std::vector<float> distances;                         // between every two teams' stadiums, in km
    std::map<int, std::pair<size_t, size_t>> seasonGames; // year -> [first, end) in games
    std::uint64_t seed = 2007;                            // the sample's seed, for streams drawn twice alike
    // Each tie-in season's line-up as the bowls would choose it without their tie-ins: the writers draw for
    // its games first, so that their other draws stay as they are whatever the tie-ins change.
    std::map<int, std::vector<Game>> bowlsWithoutTieIns;
    // Each season's national champions as the final polls crown them, the first-listed first: the history
    // tables' writer fills it, and the champion team's trophy follows it.
    std::map<int, std::vector<int>> nationalChampions;

    template <typename Fn> void forSeason(int year, Fn &&fn) const
    {
        const auto it = seasonGames.find(year);
        if (it == seasonGames.end())
            return;
        for (size_t i = it->second.first; i < it->second.second; ++i)
            fn(games[i]);
    }

    double distance(int a, int b) const { return distances[size_t(a) * teams.size() + size_t(b)]; }
    const Team &team(int index) const { return teams[size_t(index)]; }
    int indexOf(int id) const
    {
        const auto it = teamIndexById.find(id);
        return it == teamIndexById.end() ? -1 : it->second;
    }
    QString sideName(const Game &g, bool home) const
    {
        const int t = home ? g.home : g.away;
        return t >= 0 ? teams[size_t(t)].name : (home ? g.homeName : g.awayName);
    }
    int conferenceOf(int team, int year) const;
};

QString personName(Rng &rng, bool male = true);
QString zipFor(const QString &state, Rng &rng);
QString phoneFor(const QString &state, Rng &rng); // ten digits, always a 555 exchange
QString slug(const QString &name, QChar blank = QLatin1Char('_'));
int paletteIndex(const QColor &c); // nearest of the 16-colour palette
Person makePerson(Rng &rng);

// Shared by the history and the current season.
double eraPoints(int year); // a side's average points in a game of that season
void playGame(Game &g, double homeStrength, double awayStrength, Rng &rng);
double distanceKm(const Team &a, const Team &b);
bool hasTitleGame(int conference, int year);
QString divisionLetter(const World &w, int team, int conference, int year);
QString bowlName(const Bowl &b, int year);
double strengthOf(const World &w, int team, int year);
void tallyStandings(World &w, int year, bool withRatings);

// A team's season totals of the games with statistics: its own and its opponents'.
struct SeasonTotals {
    int games = 0, cgames = 0;
    SideStats us, them;
    int cpf = 0, cpa = 0, cyf = 0, cya = 0;
};
std::vector<SeasonTotals> seasonTotals(const World &w, int year);
// A game's box score laid out for a fixed-width font, as rich text.
QString boxScoreRtf(const World &w, const Game &g, Rng &rng);

// The heights (inches) and weights (pounds) a player of a position is drawn from: no 300-pound kicker.
struct BodyRange {
    int minInches, maxInches, minWeight, maxWeight;
};
BodyRange bodyRange(const QString &position);

// Kick-off times: Eastern wall clock to UTC.
QDateTime easternToUtc(const QDate &date, const QTime &time);
QString abbreviateSchool(const QString &name);

// The school's dot on the program's map of the country (School Info): the map picture spans longitudes
// 125.5 W to 66.5 W and latitudes 49.8 N to 24.2 N, drawn at 5100 by 3100 units, offset by 80 and 210.
// A campus off the picture (Hawaii) keeps to its nearest corner.
QPointF mapPosition(double latitude, double longitude);

// Polls: a ranking from each team's score (teams with a NaN score are not ranked); with voters > 0 each
// voter ranks the teams with noise of his own and the points decide.
struct PollEntry {
    int team = -1, place = 0, firstVotes = 0, points = 0;
};
std::vector<PollEntry> runPoll(const std::vector<double> &scores, int voters, int size, double voterNoise, Rng &rng);
// What voters see of a season after the games of weeks up to `throughWeek` (bowls have week 100).
std::vector<double> pollScores(const World &w, int year, int throughWeek, const std::vector<double> &prior,
                               double priorWeight);

// The final BCS standings of a season 1998-2006 before its bowls, best first: the polls' ranks and points
// (0: unranked), the computers' ranks (0: not counted that season) and the figures of that season's formula.
constexpr int kBcsComputers = 10, kBcsApVoters = 65, kBcsUsaVoters = 61, kBcsHarrisVoters = 114;
struct BcsRow {
    int team = -1, rank = 0;
    int ap = 0, apPoints = 0, usa = 0, usaPoints = 0, harris = 0, harrisPoints = 0;
    double apPct = 0, usaPct = 0, harrisPct = 0, pollAverage = 0;
    std::array<int, kBcsComputers> computers{};
    double computerAverage = 0; // the average ranking until 2003, the share of the computers' points after
    int schedule = 0, losses = 0;
    double scheduleQRank = 0, subtotal = 0, qualityWins = 0, total = 0;
};
// With `harrisPoll`, also the whole Harris poll the standings count (from 2005): the poll's final ranking.
std::vector<BcsRow> bcsStandings(const World &w, int year, std::vector<PollEntry> *harrisPoll = nullptr);

// Stages, in order.
bool loadFacts(World &w, const QString &factsDir, QString *error);
void generateHistory(World &w, Rng rng);
void generateSeason(World &w, Rng rng);

// Head coaching careers: a present coach's seasons at every school, earliest first, and the stage that
// gives some present coaches an earlier job in the history.
struct CoachJob {
    int team = 0, first = 0, last = 0, w = 0, l = 0, t = 0;
};
std::vector<CoachJob> headCoachJobs(const World &w, int team);
// The head coaches' rows of a team's season, as the school's coaching history lists them: its coach, or
// the two coaches of a split season with the games each of them had.
struct CoachSeason {
    QString first, middle, last, notes;
    int w = 0, l = 0, t = 0;
};
std::vector<CoachSeason> seasonCoaches(const World &w, int team, int year);
void assignEarlierJobs(World &w, Rng rng);

// Writers: each adds its tables.
void writeTeams(const World &w, Rng rng, std::vector<CsvTable> &out);
void writeSeasonTables(const World &w, Rng rng, std::vector<CsvTable> &out);
void writeHistoryTables(World &w, Rng rng, std::vector<CsvTable> &out); // also records the national champions
// The player and team statistics of earlier seasons, the category champions and the national trends: the last
// tables writeHistoryTables writes, drawn on its stream.
void writeHistoricStatistics(const World &w, Rng &rng, std::vector<CsvTable> &out);
void writeReference(const World &w, Rng rng, std::vector<CsvTable> &out);
void writeRegistry(const World &w, std::vector<CsvTable> &out);
void writeUserNotes(const World &w, std::vector<CsvTable> &out);
// The non-conference games already agreed for the coming seasons, listed under both teams.
void writeFutureSchedules(const World &w, Rng rng, std::vector<CsvTable> &out);

// Rich-text documents.
QString rtfDocument(const QStringList &paragraphs, const QString &title = {});
QString rtfFixedWidth(const QStringList &lines);

struct Options {
    QString factsDir; // data/sample
    QString outDir;   // receives tables/<kind>/*.csv
    quint64 seed = 2007;
};
bool generateSample(const Options &options, QString *error);

} // namespace vtx::tools::sample
