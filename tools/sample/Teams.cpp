// Per-team tables: the team row, its stadium and attendance, its school, contacts, web links, radio and
// local media, and its (empty) notes row.
#include "tools/sample/Sample.h"

#include <algorithm>
#include <cmath>

namespace vtx::tools::sample {

namespace {
// The prefixes are plain numbers, so a leading zero is missing here: Connecticut's 60 stands for
// 060. zipFor() pads it back to three digits.
struct StateCodes {
    const char *state;
    int zipLow, zipHigh;
    const char *area;
};
// ZIP prefixes and one area code of each state (phone numbers all use the 555 exchange).
const StateCodes kStates[] = {
    {"AL", 350, 369, "205"}, {"AZ", 850, 865, "520"}, {"AR", 716, 729, "479"}, {"CA", 900, 961, "213"},
    {"CO", 800, 816, "303"}, {"CT", 60, 69, "860"},   {"FL", 320, 349, "352"}, {"GA", 300, 319, "404"},
    {"HI", 967, 968, "808"}, {"ID", 832, 838, "208"}, {"IL", 600, 629, "217"}, {"IN", 460, 479, "812"},
    {"IA", 500, 528, "319"}, {"KS", 660, 679, "785"}, {"KY", 400, 427, "502"}, {"LA", 700, 714, "225"},
    {"MA", 10, 27, "617"},   {"MD", 206, 219, "301"}, {"MI", 480, 499, "734"}, {"MN", 550, 567, "612"},
    {"MS", 386, 397, "662"}, {"MO", 630, 658, "573"}, {"NE", 680, 693, "402"}, {"NV", 889, 898, "702"},
    {"NJ", 70, 89, "732"},   {"NM", 870, 884, "505"}, {"NY", 100, 149, "315"}, {"NC", 270, 289, "919"},
    {"OH", 430, 458, "614"}, {"OK", 730, 749, "405"}, {"OR", 970, 979, "541"}, {"PA", 150, 196, "412"},
    {"SC", 290, 299, "864"}, {"TN", 370, 385, "615"}, {"TX", 750, 799, "512"}, {"UT", 840, 847, "801"},
    {"VA", 220, 246, "434"}, {"WA", 980, 994, "206"}, {"WV", 247, 268, "304"}, {"WI", 530, 549, "608"},
    {"WY", 820, 831, "307"}, {"RI", 28, 29, "401"},   {"ON", 0, 0, "416"},
};
// Looks the state up from the top of the table. A state that isn't listed gets the first row,
// Alabama, so callers always have a usable row and need no check of their own.
const StateCodes &codes(const QString &state)
{
    for (const StateCodes &s : kStates)
        if (state == QLatin1String(s.state))
            return s;
    return kStates[0];
}
} // namespace

// Joins a prefix from the state's range, padded to three digits, and a two-digit ending, so the
// result has five characters: prefix 60 and ending 7 give "06007". It takes two draws from rng,
// which matters to writeTeams(), where it is called for the draws alone.
QString zipFor(const QString &state, Rng &rng)
{
    const StateCodes &s = codes(state);
    return QStringLiteral("%1%2")
        .arg(rng.range(s.zipLow, s.zipHigh), 3, 10, QLatin1Char('0'))
        .arg(rng.range(1, 99), 2, 10, QLatin1Char('0'));
}

// Ten digits without punctuation: area code, 555, and a number padded to four digits, so a draw of
// 100 in Ohio gives "6145550100". One draw from rng per call.
QString phoneFor(const QString &state, Rng &rng)
{
    return QString::fromLatin1(codes(state).area) + QStringLiteral("555") +
           QStringLiteral("%1").arg(rng.range(100, 9999), 4, 10, QLatin1Char('0'));
}

// Keeps letters and digits, puts blank in place of each space or hyphen, spells out an ampersand
// and drops the rest: "Texas A&M" with '-' becomes "Texas-AandM". Neighbouring separators aren't
// merged, and case is kept, so callers that need lower case convert the result themselves.
QString slug(const QString &name, QChar blank)
{
    QString out;
    for (const QChar c : name) {
        if (c.isLetterOrNumber())
            out += c;
        else if (c == QLatin1Char(' ') || c == QLatin1Char('-'))
            out += blank;
        else if (c == QLatin1Char('&'))
            out += QStringLiteral("and");
    }
    return out;
}

// Finds the nearest of the 16 colours by squared RGB distance. For (200, 0, 0) dark red is 5184
// away and pure red 3025, so the answer is 12. On equal distances the lower index wins. The index
// itself is written to the datafile, and writeTeams() relies on 0 being black and 15 white, so the
// order of the palette must stay.
int paletteIndex(const QColor &c)
{
    static const QColor palette[16] = {
        QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
    int best = 0;
    // A negative distance means nothing has been compared yet, so the first palette entry is
    // always taken.
    long bestD = -1;
    for (int i = 0; i < 16; ++i) {
        const long dr = c.red() - palette[i].red(), dg = c.green() - palette[i].green(),
                   db = c.blue() - palette[i].blue();
        const long d = dr * dr + dg * dg + db * db;
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

namespace {

// QString::replace() changes the string it is called on, so it works on a copy and leaves the
// caller's name as it was.
QString wikiTitle(const QString &s)
{
    return QString(s).replace(QLatin1Char(' '), QLatin1Char('_'));
}

// The answer steers much of a school's row in writeTeams(): enrollment, test scores, graduation
// rate and which tuition columns are filled. It also decides how many numbers are drawn, so moving
// an id in or out changes the figures that follow it.
bool isPrivate(int id)
{
    static const int ids[] = {67, 193, 749, 415, 509, 674, 657, 736, 513, 574, 663, 698, 718, 719, 77, 51, 688};
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Each id here is also listed in isPrivate(). The others get a null string, which writeTeams()
// passes through orNull().
QString religion(int id)
{
    switch (id) {
    case 67:
    case 513:
        return QStringLiteral("Roman Catholic");
    case 77:
        return QStringLiteral("Latter-day Saints");
    case 51:
        return QStringLiteral("Baptist");
    case 663:
    case 193:
        return QStringLiteral("Methodist");
    case 698:
        return QStringLiteral("Disciples of Christ");
    default:
        return {};
    }
}

// Schools without a song of their own here get one made from the nickname, so the title is never
// blank and can also be used inside the sample lyrics.
QString fightSong(const Team &t)
{
    switch (t.id) {
    case 418:
        return QStringLiteral("The Victors");
    case 796:
        return QStringLiteral("On, Wisconsin!");
    case 726:
        return QStringLiteral("Anchors Aweigh");
    case 513:
        return QStringLiteral("Notre Dame Victory March");
    case 255:
        return QStringLiteral("Ramblin' Wreck from Georgia Tech");
    case 768:
        return QStringLiteral("Hail, West Virginia");
    default:
        return t.nickname + QStringLiteral(" Fight Song");
    }
}

} // namespace

// Scales degrees linearly to the picture, then shifts by the picture's offset of 80 and 210 in the
// box. Longitude -96 and latitude 37 lie halfway both ways: 2550 and 1550, so the result is (2630,
// 1760).
QPointF mapPosition(double latitude, double longitude)
{
    // The bounds of the country on the map picture (vtxgraf), and the School Info box's units.
    constexpr double west = -125.5, east = -66.5, north = 49.8, south = 24.2, width = 5100, height = 3100;
    constexpr double margin = 60; // the dot's radius is 45
    // A campus outside the bounds, such as one in Hawaii, is held at the edge instead of falling
    // off the map. With a margin of 60 and a radius of 45 the whole dot stays on the picture.
    const double x = std::clamp((longitude - west) / (east - west) * width, margin, width - margin);
    // Measured down from the northern bound, because y grows downwards while latitude grows
    // upwards.
    const double y = std::clamp((north - latitude) / (north - south) * height, margin, height - margin);
    return {80 + x, 210 + y};
}

// Works in two passes over the teams: the first fills lookup, info, stadiums and attendance, the
// second the school, contact, link and media tables. Both draw from the same rng, so one draw
// added, dropped or moved changes the figures after it. Within a braced row the cells are
// evaluated left to right, so the order of the columns is also the order of the draws.
void writeTeams(const World &w, Rng rng, std::vector<CsvTable> &out)
{
    // The cells of each row are matched to these names by position alone, here and in the tables
    // below, so a column added to a header needs its cell at the same place in the matching add().
    CsvTable lookup(QStringLiteral("weekly"), QStringLiteral("Team Lookup"),
                    {QStringLiteral("ID"),
                     QStringLiteral("Varsitex Full Name"),
                     QStringLiteral("Varsitex Short Name"),
                     QStringLiteral("Abbreviated Name"),
                     QStringLiteral("Official Name"),
                     QStringLiteral("NCAA Name"),
                     QStringLiteral("Official Nickname"),
                     QStringLiteral("Other Nickname(s)"),
                     QStringLiteral("Mascot Name"),
                     QStringLiteral("Colors"),
                     QStringLiteral("Icon ID"),
                     QStringLiteral("Color 1"),
                     QStringLiteral("Color 2"),
                     QStringLiteral("8-Bit Color 1"),
                     QStringLiteral("8-Bit Color 2"),
                     QStringLiteral("Graph Color"),
                     QStringLiteral("Conference ID"),
                     QStringLiteral("Conference Collapsed ID"),
                     QStringLiteral("City"),
                     QStringLiteral("State")});
    CsvTable info(QStringLiteral("weekly"), QStringLiteral("Team Info"),
                  {QStringLiteral("ID"), QStringLiteral("First Year of Football"),
                   QStringLiteral("Lettermen Returners"), QStringLiteral("Lettermen Lost"),
                   QStringLiteral("Offense Returners"), QStringLiteral("OL Returners"),
                   QStringLiteral("Defense Returners"), QStringLiteral("DL Returners"), QStringLiteral("QB Returner"),
                   QStringLiteral("PK Returner"), QStringLiteral("Punter Returner"), QStringLiteral("Offensive Set"),
                   QStringLiteral("Defensive Set"), QStringLiteral("Historic Results")});
    CsvTable stadiums(QStringLiteral("weekly"), QStringLiteral("Stadiums"),
                      {QStringLiteral("ID"),
                       QStringLiteral("Stadium"),
                       QStringLiteral("City"),
                       QStringLiteral("State"),
                       QStringLiteral("Indoor"),
                       QStringLiteral("Built"),
                       QStringLiteral("Capacity"),
                       QStringLiteral("On Campus"),
                       QStringLiteral("SURFACE"),
                       QStringLiteral("Surface SubType"),
                       QStringLiteral("Previous Season Average Attendance"),
                       QStringLiteral("5-Year Average"),
                       QStringLiteral("Rank"),
                       QStringLiteral("5-Year Rank"),
                       QStringLiteral("Stadium URL"),
                       QStringLiteral("Latitude"),
                       QStringLiteral("Longitude"),
                       QStringLiteral("Max Zoom (Google)"),
                       QStringLiteral("Namesake"),
                       QStringLiteral("Derivation")});
    // The columns stop at 2005, although attendance is worked out through 2006. That last season
    // goes to the Stadiums table as the previous season's average.
    QStringList attHeader = {QStringLiteral("ID")};
    for (int y = 1990; y <= 2005; ++y)
        attHeader << QString::number(y);
    CsvTable attendance(QStringLiteral("weekly"), QStringLiteral("Historic Attendance"), attHeader);

    // Six entries in each list, picked by rng.range(0, 5) below. A longer or shorter list needs
    // that bound changed too.
    static const char *const offense[] = {"Spread",        "Pro-Style", "Multiple",
                                          "Spread Option", "Pro-Set I", "West Coast"};
    static const char *const defense[] = {"4-3", "3-4", "4-2-5", "3-3-5", "Multiple 4-3", "4-3 Cover 2"};

    // Average attendance by season, and the ranks of the last season and the last five.
    const int n = int(w.teams.size());
    // Indexed by team, then by year minus 1990. A 0 means the team didn't play football yet in
    // that season.
    std::vector<std::vector<int>> att(size_t(n), std::vector<int>(17, 0)); // 1990..2006
    for (int t = 0; t < n; ++t) {
        const Team &team = w.team(t);
        // The starting share of seats filled, mostly from tradition: 0.5 gives 0.775 before the
        // random part. The loop below lets it drift from there, so that a team's neighbouring
        // seasons resemble each other.
        double fill = std::clamp(0.55 + team.tradition * 0.45 + rng.normal(0, 0.05), 0.35, 1.04);
        for (int k = 0; k < 17; ++k) {
            const int year = 1990 + k;
            // The share may rise to 1.06, but the crowd below is cut at 1.0. A team above 1.0
            // therefore sells out, and can go on doing so for some seasons before the drift brings
            // it under capacity.
            fill = std::clamp(fill + rng.normal(0, 0.02), 0.3, 1.06);
            // A crowd fits the stadium of its year, which held fewer seats before the present one was built.
            const double capThen = team.capacity * (year < team.built ? 0.7 : 1.0);
            // With 60000 seats in a stadium not built yet and a share of 0.8, the crowd is about
            // 60000 * 0.7 * 0.8 = 33600. The share still drifts in years before the team's first,
            // so the number of draws doesn't depend on firstYear.
            att[size_t(t)][size_t(k)] = team.firstYear > year ? 0 : int(capThen * std::min(fill, 1.0));
        }
    }
    // Both lists have to be complete for all teams before the first stadium row is written, since
    // a rank compares a team with all the others.
    std::vector<int> last(static_cast<size_t>(n)), five(static_cast<size_t>(n));
    for (int t = 0; t < n; ++t) {
        last[size_t(t)] = att[size_t(t)][16];
        int sum = 0, cnt = 0;
        // Indexes 12 to 16 are the seasons 2002 to 2006. Only seasons with a crowd count, so a
        // team that began in 2005 is averaged over two seasons and not pulled down by three zeros.
        // Without such a season the average is 0, which also avoids dividing by zero.
        for (int k = 12; k <= 16; ++k)
            if (att[size_t(t)][size_t(k)] > 0) {
                sum += att[size_t(t)][size_t(k)];
                ++cnt;
            }
        five[size_t(t)] = cnt ? sum / cnt : 0;
    }
    // One more than the number of teams with a strictly larger value, so equal teams share a rank
    // and the next one is skipped: 50, 50 and 40 rank 1, 1 and 3. Each call scans all teams.
    auto rankOf = [&](const std::vector<int> &v, int t) {
        int r = 1;
        for (int o = 0; o < n; ++o)
            if (v[size_t(o)] > v[size_t(t)])
                ++r;
        return r;
    };

    for (int t = 0; t < n; ++t) {
        const Team &team = w.team(t);
        const int c1 = paletteIndex(team.color1), c2 = paletteIndex(team.color2);
        // "Conference ID" takes the division number, while "Conference Collapsed ID" takes the
        // conference as a whole. The graph colour is the first colour unless that is nearest to
        // black (0) or white (15). Then the second is used, whatever it is: black and gold are
        // drawn in the gold's index.
        lookup.add({num(team.id),
                    team.name,
                    team.shortName,
                    team.abbrev,
                    team.official,
                    team.ncaaName,
                    team.nickname,
                    team.id == 768 ? QStringLiteral("Eers") : QString(),
                    orNull(team.mascot),
                    team.colors,
                    num(team.icon),
                    colorValue(team.color1),
                    colorValue(team.color2),
                    num(c1),
                    num(c2),
                    num(c1 == 0 || c1 == 15 ? c2 : c1),
                    num(team.division),
                    num(team.conference()),
                    team.city,
                    team.state});
        // The three teams with the fixed "Triple Option" skip the draw for an offensive set,
        // because only the chosen side of the conditional is evaluated. Changing that list of ids
        // therefore shifts the later figures as well.
        info.add({num(team.id), num(team.firstYear), num(rng.range(38, 58)), num(rng.range(12, 26)),
                  num(rng.range(4, 10)), num(rng.range(1, 5)), num(rng.range(4, 10)), num(rng.range(1, 4)),
                  num(rng.chance(0.6) ? 1 : 0), num(rng.chance(0.7) ? 1 : 0), num(rng.chance(0.75) ? 1 : 0),
                  QString::fromLatin1(team.id == 725 || team.id == 726 || team.id == 721 ? "Triple Option"
                                                                                         : offense[rng.range(0, 5)]),
                  QString::fromLatin1(defense[rng.range(0, 5)]), yesNo(team.tradition >= 0.3)});
        // Built from the stadium's name, so two teams that share a stadium name get the same page.
        const QString stadiumPath = QStringLiteral("stadiums/%1.html").arg(slug(team.stadium).toLower());
        // Latitude and longitude are the stadium's own fields. The map dot of the Schools table
        // uses the campus position instead.
        stadiums.add({num(team.id),
                      team.stadium,
                      team.stadiumCity,
                      team.stadiumState,
                      yesNo(team.indoor),
                      num(team.built),
                      num(team.capacity),
                      yesNo(team.onCampus),
                      num(team.surface),
                      orNull(team.surfaceSubType),
                      num(last[size_t(t)]),
                      num(five[size_t(t)]),
                      num(rankOf(last, t)),
                      num(rankOf(five, t)),
                      stadiumPath,
                      num(team.latitude, 4),
                      num(team.longitude, 4),
                      num(rng.range(15, 17)),
                      team.stadium,
                      QStringLiteral("Sample datafile: the story of how %1 got its name appears here in a published "
                                     "datafile.")
                          .arg(team.stadium)});
        // Seasons before the team's first are left blank and not written as 0. The 16 cells match
        // the header's 1990 to 2005, so a change to one loop needs the same in the other.
        QStringList row = {num(team.id)};
        for (int k = 0; k < 16; ++k)
            row << (att[size_t(t)][size_t(k)] ? num(att[size_t(t)][size_t(k)]) : QString());
        attendance.add(row);
    }
    // The four tables are moved, not copied, and are empty shells for the code below. Nothing may
    // add rows to them after this point.
    out.push_back(std::move(lookup));
    out.push_back(std::move(info));
    out.push_back(std::move(stadiums));
    out.push_back(std::move(attendance));

    // Schools and contacts.
    CsvTable schools(QStringLiteral("weekly"), QStringLiteral("Schools"),
                     {QStringLiteral("ID"),
                      QStringLiteral("Setting"),
                      QStringLiteral("endowment"),
                      QStringLiteral("Selectivity"),
                      QStringLiteral("Founded"),
                      QStringLiteral("Type"),
                      QStringLiteral("Religion"),
                      QStringLiteral("T&F - Public, In-State"),
                      QStringLiteral("T&F - Public, Out-of-State"),
                      QStringLiteral("T&F - Private"),
                      QStringLiteral("Room & Board"),
                      QStringLiteral("Undergraduate Enrollment"),
                      QStringLiteral("Acceptance Rate"),
                      QStringLiteral("Freshman Retention Rate"),
                      QStringLiteral("Student / Faculty Ratio"),
                      QStringLiteral("% Out-of-State"),
                      QStringLiteral("% Faculty Full-Time"),
                      QStringLiteral("% Classes < 20"),
                      QStringLiteral("% Classes >= 50"),
                      QStringLiteral("Alumni Giving Rate"),
                      QStringLiteral("Academic Calendar"),
                      QStringLiteral("SAT/ACT 25th Percentile"),
                      QStringLiteral("SAT/ACT 75th Percentile"),
                      QStringLiteral("All Students"),
                      QStringLiteral("Athletes"),
                      QStringLiteral("Male Athletes"),
                      QStringLiteral("Football Players"),
                      QStringLiteral("GPA"),
                      QStringLiteral("SAT"),
                      QStringLiteral("ACT"),
                      QStringLiteral("Academic Reputation"),
                      QStringLiteral("Graduation Factor"),
                      QStringLiteral("Academic Factor"),
                      QStringLiteral("HWD"),
                      QStringLiteral("Alma Mater"),
                      QStringLiteral("Alma Mater Lyrics"),
                      QStringLiteral("Fight Song"),
                      QStringLiteral("Fight Song Lyrics"),
                      QStringLiteral("X Position"),
                      QStringLiteral("Y Position"),
                      QStringLiteral("Admissions Title"),
                      QStringLiteral("Admissions First"),
                      QStringLiteral("Admissions middle"),
                      QStringLiteral("Admissions Last"),
                      QStringLiteral("Admissions suffix"),
                      QStringLiteral("Admissions Position"),
                      QStringLiteral("Admissions Address 1"),
                      QStringLiteral("Admissions Address 2"),
                      QStringLiteral("Admissions City"),
                      QStringLiteral("Admissions State"),
                      QStringLiteral("Admissions ZIP"),
                      QStringLiteral("Admissions Telephone"),
                      QStringLiteral("Admissions Toll-Free"),
                      QStringLiteral("Admissions FAX"),
                      QStringLiteral("Admissions E-Mail"),
                      QStringLiteral("Admissions URL"),
                      QStringLiteral("GEN Address 1"),
                      QStringLiteral("GEN Address 2"),
                      QStringLiteral("GEN City"),
                      QStringLiteral("GEN State"),
                      QStringLiteral("GEN ZIP"),
                      QStringLiteral("GEN Telephone"),
                      QStringLiteral("School URL"),
                      QStringLiteral("Wikipedia School URL"),
                      QStringLiteral("US News Academic URL"),
                      QStringLiteral("NCAA Graduation Report URL"),
                      QStringLiteral("College Board URL"),
                      QStringLiteral("ACT URL")});
    // Shared by athletic directors and presidents, whose rows are both built by the contact lambda
    // below. Its 15 cells have to follow this list.
    const QStringList contactHeader = {
        QStringLiteral("ID"),        QStringLiteral("Title"),     QStringLiteral("First"),
        QStringLiteral("middle"),    QStringLiteral("Last"),      QStringLiteral("suffix"),
        QStringLiteral("position"),  QStringLiteral("Address 1"), QStringLiteral("Address 2"),
        QStringLiteral("City"),      QStringLiteral("State"),     QStringLiteral("ZIP"),
        QStringLiteral("Telephone"), QStringLiteral("Facsimile"), QStringLiteral("E-Mail")};
    CsvTable ads(QStringLiteral("weekly"), QStringLiteral("Athletic Directors"), contactHeader);
    CsvTable presidents(QStringLiteral("weekly"), QStringLiteral("Presidents"), contactHeader);
    // Holds two people per school: the director first, then the football contact in the "FC"
    // columns. There is no middle name but a hotline and press box numbers, so its row is written
    // out below and doesn't use contact().
    CsvTable sids(QStringLiteral("weekly"), QStringLiteral("Sports Information"),
                  {QStringLiteral("ID"),
                   QStringLiteral("Title"),
                   QStringLiteral("First"),
                   QStringLiteral("Last"),
                   QStringLiteral("suffix"),
                   QStringLiteral("position"),
                   QStringLiteral("Address 1"),
                   QStringLiteral("Address 2"),
                   QStringLiteral("City"),
                   QStringLiteral("State"),
                   QStringLiteral("ZIP"),
                   QStringLiteral("Telephone"),
                   QStringLiteral("Hotline"),
                   QStringLiteral("Facsimile"),
                   QStringLiteral("E-Mail"),
                   QStringLiteral("FC Title"),
                   QStringLiteral("FC First"),
                   QStringLiteral("FC Last"),
                   QStringLiteral("FC suffix"),
                   QStringLiteral("FC Position"),
                   QStringLiteral("FC Telephone"),
                   QStringLiteral("FC E-Mail"),
                   QStringLiteral("Press Box 1"),
                   QStringLiteral("Press Box 2"),
                   QStringLiteral("Secondary Site Press Box"),
                   QStringLiteral("Secondary Site Name")});
    CsvTable tickets(QStringLiteral("weekly"), QStringLiteral("Ticket Offices"),
                     {QStringLiteral("ID"), QStringLiteral("Address 1"), QStringLiteral("Address 2"),
                      QStringLiteral("Address 3"), QStringLiteral("City"), QStringLiteral("State"),
                      QStringLiteral("ZIP"), QStringLiteral("Telephone"), QStringLiteral("800 Telephone"),
                      QStringLiteral("Facsimile"), QStringLiteral("E-Mail"), QStringLiteral("Open"),
                      QStringLiteral("Close")});
    CsvTable radio(QStringLiteral("weekly"), QStringLiteral("Radio Stations"),
                   {QStringLiteral("ID"), QStringLiteral("Flagship Call Letters"), QStringLiteral("Flagship Type"),
                    QStringLiteral("Flagship Frequency"), QStringLiteral("Flagship City"),
                    QStringLiteral("Flagship State"), QStringLiteral("Play-by-Play"), QStringLiteral("Color Analyst"),
                    QStringLiteral("Sideline Reporter"), QStringLiteral("Host")});
    // Several of these columns get only the part that differs by team, such as the slug, the id or
    // the abbreviation, and not a full address.
    CsvTable urls(QStringLiteral("weekly"), QStringLiteral("Team URLs"),
                  {QStringLiteral("ID"), QStringLiteral("SportsLine URL"), QStringLiteral("College Football News URL"),
                   QStringLiteral("ESPNET URL"), QStringLiteral("FOX URL"), QStringLiteral("SI URL"),
                   QStringLiteral("TSN URL"), QStringLiteral("USA Today URL"), QStringLiteral("Yahoo URL"),
                   QStringLiteral("Official URL"), QStringLiteral("Official Football URL"),
                   QStringLiteral("Unofficial Team URL"), QStringLiteral("Conference Football URL"),
                   QStringLiteral("Tarnlink URL"), QStringLiteral("Alumni Tracker URL"),
                   QStringLiteral("Wikipedia Football URL"), QStringLiteral("Wikipedia Athletics URL"),
                   QStringLiteral("Vellacast URL"), QStringLiteral("Team Line Code")});
    CsvTable weather(QStringLiteral("weekly"), QStringLiteral("Weather URLs"),
                     {QStringLiteral("ID"), QStringLiteral("AccuWeather URL"), QStringLiteral("CNN Weather URL"),
                      QStringLiteral("NWS Weather URL"), QStringLiteral("NBC Weather Plus URL"),
                      QStringLiteral("Netscape Weather URL"), QStringLiteral("USA Today Weather URL"),
                      QStringLiteral("TWC Weather URL"), QStringLiteral("WU Weather URL"),
                      QStringLiteral("Yahoo Weather URL"), QStringLiteral("Weather Phone")});
    CsvTable ticketLinks(QStringLiteral("weekly"), QStringLiteral("Ticket Web Links"),
                         {QStringLiteral("ID"), QStringLiteral("Official"), QStringLiteral("TicketTrove URL"),
                          QStringLiteral("SeatSpan URL"), QStringLiteral("StubStation URL"),
                          QStringLiteral("GateCity URL"), QStringLiteral("FanRow URL")});
    CsvTable media(QStringLiteral("weekly"), QStringLiteral("Local Media"),
                   {QStringLiteral("ID"), QStringLiteral("Menu Order"), QStringLiteral("Organization"),
                    QStringLiteral("On Campus"), QStringLiteral("url")});
    // The one table here that belongs to the "notes" group. The others are all "weekly".
    CsvTable notes(QStringLiteral("notes"), QStringLiteral("User Notes"),
                   {QStringLiteral("ID"), QStringLiteral("User Notes")});

    // Indexed by the conference number divided by ten, so conference 90 finds entry 9. Entry 0
    // only fills the place, as the numbers begin at 10.
    static const char *const conferenceSites[] = {"",
                                                  "theacc.com",
                                                  "bigten.org",
                                                  "big12sports.com",
                                                  "bigeast.org",
                                                  "conferenceusa.com",
                                                  "mac-sports.com",
                                                  "themwc.com",
                                                  "pac-10.org",
                                                  "secsports.com",
                                                  "sunbeltsports.org",
                                                  "wacsports.com"};
    for (int t = 0; t < n; ++t) {
        const Team &team = w.team(t);
        const bool priv = isPrivate(team.id);
        const int enrollment = priv ? rng.range(3000, 16000) : rng.range(9000, 42000);
        const int sat25 = priv ? rng.range(1100, 1400) : rng.range(900, 1200);
        // A private school never reaches chance(), so it makes one draw fewer than a public one.
        // About three public schools in ten report ACT scores in place of SAT scores.
        const bool actSchool = !priv && rng.chance(0.3);
        // Centred on 55 for a public school with tradition 0.5 and on 75 for a private one. The
        // clamps here and below keep an extreme draw within believable figures.
        const double grad = std::clamp(45 + team.tradition * 20 + (priv ? 20 : 0) + rng.normal(0, 8), 30.0, 97.0);
        // Centred ten points below the school's overall rate, but with a spread of its own, so a
        // team can still come out above its school.
        const double footballGrad = std::clamp(grad - 10 + rng.normal(0, 8), 25.0, 97.0);
        const double gpa = std::clamp(2.6 + (priv ? 0.4 : 0) + rng.normal(0, 0.15), 2.3, 3.6);
        const double reputation =
            std::clamp(2.4 + (priv ? 0.8 : 0) + team.tradition * 0.8 + rng.normal(0, 0.3), 1.5, 4.9);
        // Each factor is about 1 for a middling school: a football graduation rate of 70 and a
        // reputation of 3.0 both give exactly 1.
        const double gradFactor = footballGrad / 70.0, acadFactor = reputation / 3.0;
        // Drawn before the row because its parts land in several columns far into it. Drawing them
        // in place would give a different person for each column.
        const Person adm = makePerson(rng);
        const QString admPhone = phoneFor(team.state, rng);
        // Every address of the school is in its campus city. The draws once made for its ZIP codes are
        // still made, so that the figures drawn after them stay as they were.
        const auto cityZip = [&] {
            zipFor(team.state, rng);
            return team.zip;
        };
        // Kept for the admissions address, the general address and the weather row. The contact
        // rows below call cityZip() again, which returns the same ZIP but takes its two draws each
        // time.
        const QString zip = cityZip();
        const QString edu = QStringLiteral("www.") + team.domain;
        const QPointF dot = mapPosition(team.campusLatitude, team.campusLongitude);
        // Two draws once placed the dot at random; they are still made so that the figures drawn after them
        // stay as they were.
        rng.range(100, 5000);
        rng.range(100, 3000);
        // Chained chance() calls split what is left: urban 40%, and half of the other 60% each for
        // suburban and rural. A public school fills the in-state and out-of-state tuition and
        // leaves the private one blank, a private school the reverse. ACT schools show "NA" under
        // SAT, the others under ACT. HWD adds both factors and a quarter of the GPA: 1 + 1 + 2.8 /
        // 4 = 2.7, written to one decimal.
        schools.add(
            {num(team.id),
             QString::fromLatin1(rng.chance(0.4)   ? "Urban"
                                 : rng.chance(0.5) ? "Suburban"
                                                   : "Rural"),
             num(double(rng.range(80, priv ? 5000 : 2500)) * 1e6, 0),
             QString::fromLatin1(priv              ? "More selective"
                                 : rng.chance(0.5) ? "Selective"
                                                   : "Less selective"),
             num(team.firstYear - rng.range(5, 60)),
             num(priv ? 1 : 0),
             orNull(religion(team.id)),
             priv ? QString() : num(rng.range(4500, 9500)),
             priv ? QString() : num(rng.range(13000, 26000)),
             priv ? num(rng.range(24000, 36000)) : QString(),
             num(rng.range(6000, 10500)),
             num(enrollment),
             num(rng.range(priv ? 20 : 55, priv ? 60 : 92)),
             num(rng.range(72, 97)),
             QStringLiteral("%1:1").arg(rng.range(8, 22)),
             num(rng.range(5, 60)),
             num(rng.range(70, 98)),
             num(rng.range(20, 70)),
             num(rng.range(2, 22)),
             num(rng.range(6, 35)),
             QString::fromLatin1(rng.chance(0.9)   ? "S"
                                 : rng.chance(0.5) ? "Q"
                                                   : "T"),
             num(actSchool ? rng.range(18, 23) : sat25),
             num(actSchool ? rng.range(24, 29) : sat25 + rng.range(150, 250)),
             num(grad, 0),
             num(grad - rng.range(0, 10), 0),
             num(grad - rng.range(2, 14), 0),
             num(footballGrad, 0),
             num(gpa, 2),
             actSchool ? QStringLiteral("NA") : num(sat25 + 120),
             actSchool ? num(rng.range(20, 26)) : QStringLiteral("NA"),
             num(reputation, 1),
             num(gradFactor, 2),
             num(acadFactor, 2),
             num(gradFactor + acadFactor + gpa / 4.0, 1),
             QStringLiteral("Alma Mater"),
             rtfDocument({QStringLiteral("Sample datafile: the words of %1's alma mater appear here in a published "
                                         "datafile.")
                              .arg(team.name)},
                         QStringLiteral("Alma Mater")),
             fightSong(team),
             rtfDocument({QStringLiteral("Sample datafile: the words of \"%1\" appear here in a published datafile.")
                              .arg(fightSong(team))},
                         fightSong(team)),
             num(qRound(dot.x())),
             num(qRound(dot.y())),
             QStringLiteral("Mr."),
             adm.first,
             orNull(adm.middle),
             adm.last,
             QString(),
             QStringLiteral("Director of Admissions"),
             QStringLiteral("Office of Admissions"),
             QStringLiteral("P.O. Box %1").arg(rng.range(100, 9999)),
             team.city,
             team.state,
             zip,
             admPhone,
             QStringLiteral("800555%1").arg(rng.range(1000, 9999)),
             phoneFor(team.state, rng),
             QStringLiteral("admissions@") + team.domain,
             edu + QStringLiteral("/admissions"),
             QStringLiteral("%1 Administration Building").arg(team.name),
             QString(),
             team.city,
             team.state,
             zip,
             phoneFor(team.state, rng),
             edu,
             wikiTitle(team.official.section(QLatin1Char(','), 0, 0)),
             team.domain,
             QStringLiteral("gradrates/%1.pdf").arg(team.id),
             QStringLiteral("colleges/%1").arg(team.id),
             QStringLiteral("school/%1").arg(team.id)});

        // Draws a new person for each call and adds one row in the order of contactHeader. It
        // draws from the shared rng, so swapping the calls below would swap more than the order of
        // the tables: each office would get the other's people and numbers.
        auto contact = [&](CsvTable &table, const QString &position, const QString &address, const QString &mail) {
            const Person p = makePerson(rng);
            // The suffix brings its own comma and space, so it can be joined directly to the last
            // name. About one person in twelve has it.
            const QString suffix = rng.chance(0.08) ? QStringLiteral(", Jr.") : QString();
            table.add({num(team.id), QString::fromLatin1(rng.chance(0.2) ? "Dr." : "Mr."), p.first, orNull(p.middle),
                       p.last, suffix, position, address, QString(), team.city, team.state, cityZip(),
                       phoneFor(team.state, rng), phoneFor(team.state, rng), mail + QLatin1Char('@') + team.domain});
        };
        contact(ads, QStringLiteral("Director of Athletics"), QStringLiteral("Athletic Department"),
                QStringLiteral("athletics"));
        contact(presidents, QStringLiteral("President"), QStringLiteral("Office of the President"),
                QStringLiteral("president"));
        // Declarators are evaluated in order, so the director is drawn before the football
        // contact.
        const Person sid = makePerson(rng), fc = makePerson(rng);
        // The last two columns serve teams that play away from campus. For a stadium on campus
        // they stay blank and no number is drawn for them.
        sids.add({num(team.id),
                  QStringLiteral("Mr."),
                  sid.first,
                  sid.last,
                  QString(),
                  QStringLiteral("Director of Athletic Communications"),
                  QStringLiteral("Athletic Communications Office"),
                  team.stadium,
                  team.city,
                  team.state,
                  cityZip(),
                  phoneFor(team.state, rng),
                  phoneFor(team.state, rng),
                  phoneFor(team.state, rng),
                  QStringLiteral("sports@") + team.domain,
                  QStringLiteral("Mr."),
                  fc.first,
                  fc.last,
                  QString(),
                  rng.chance(0.1) ? QString() : QStringLiteral("Assistant SID (Football)"),
                  phoneFor(team.state, rng),
                  QStringLiteral("football@") + team.domain,
                  phoneFor(team.state, rng),
                  phoneFor(team.state, rng),
                  team.onCampus ? QString() : phoneFor(team.state, rng),
                  team.onCampus ? QString() : team.stadium});
        // The opening hours are times of day, 08:30 and 17:00, put on the zero day of OLE dates,
        // the usual way to store a time without a date. "NA" stands for an office without a
        // toll-free or fax number.
        tickets.add({num(team.id), QStringLiteral("Athletic Ticket Office"), team.stadium, QString(), team.city,
                     team.state, cityZip(), phoneFor(team.state, rng),
                     rng.chance(0.6) ? QStringLiteral("800555%1").arg(rng.range(1000, 9999)) : QStringLiteral("NA"),
                     rng.chance(0.8) ? phoneFor(team.state, rng) : QStringLiteral("NA"),
                     QStringLiteral("tickets@") + team.domain, QStringLiteral("1899-12-30 08:30:00"),
                     QStringLiteral("1899-12-30 17:00:00")});
        // American stations begin with K in the west and W in the east, divided roughly by the
        // Mississippi. Longitude -90 is close enough to the river for sample data.
        const bool west = team.longitude < -90.0;
        QString call = QString(west ? QLatin1Char('K') : QLatin1Char('W'));
        // Three random letters after the first make a four-letter call sign. Nothing keeps two
        // teams from drawing the same one.
        for (int k = 0; k < 3; ++k)
            call += QChar(QLatin1Char(char('A' + rng.range(0, 25))));
        // Drawn once, because band and frequency must agree. FM runs from 88.1 in steps of 0.2, so
        // a draw of 98 gives 107.7. AM runs from 540 to 1600 in steps of 10.
        const bool fm = rng.chance(0.5);
        // All four are drawn even when the row shows "NA" for the sideline reporter or host, so
        // the number of people drawn is the same for each team. The host may also appear as second
        // analyst, with his last name only.
        const Person pbp = makePerson(rng), color = makePerson(rng), side = makePerson(rng), host = makePerson(rng);
        // The call letters alone: the band is a column of its own, which the windows add to them.
        radio.add({num(team.id), call, fm ? QStringLiteral("FM") : QStringLiteral("AM"),
                   fm ? num(88.1 + rng.range(0, 98) * 0.2, 1) : num(rng.range(54, 160) * 10), team.city, team.state,
                   pbp.first + QLatin1Char(' ') + pbp.last,
                   rng.chance(0.25) ? color.first + QLatin1Char(' ') + color.last + QStringLiteral(" & ") + host.last
                                    : color.first + QLatin1Char(' ') + color.last,
                   rng.chance(0.2) ? QStringLiteral("NA") : side.first + QLatin1Char(' ') + side.last,
                   rng.chance(0.2) ? QStringLiteral("NA") : host.first + QLatin1Char(' ') + host.last});
        // The team's key in most of the links below and in the ticket sellers' addresses: "West
        // Virginia" becomes "west-virginia".
        const QString s = slug(team.name, QLatin1Char('-')).toLower();
        // Joins name and nickname with underscores, as in "West_Virginia_Mountaineers". The
        // football page adds "_football" to it.
        const QString wikiTeam = wikiTitle(team.name + QLatin1Char(' ') + team.nickname);
        // The limit of 11 keeps larger conference numbers inside the table. Conference 120 would
        // land on the last site that way, so the row below leaves its link blank.
        const int confSite = std::min(team.conference() / 10, 11);
        urls.add({num(team.id), team.abbrev, s, num(team.id), s, s, s, s, team.abbrev.toLower(),
                  QStringLiteral("athletics.") + team.domain, QStringLiteral("athletics.%1/football").arg(team.domain),
                  rng.chance(0.5) ? QStringLiteral("www.%1-fans.example").arg(s) : QString(),
                  team.conference() == 120
                      ? QString()
                      : QStringLiteral("www.%1/teams/%2")
                            .arg(QString::fromLatin1(conferenceSites[confSite]), team.abbrev.toLower()),
                  rng.chance(0.3) ? QString() : s, s, wikiTeam + QStringLiteral("_football"), wikiTeam, s,
                  num(rng.range(100, 9999))});
        // The nine links hold only the ZIP code of the campus city. The weather phone goes by the
        // stadium's state, which can differ from the school's.
        weather.add({num(team.id), zip, zip, zip, zip, zip, zip, zip, zip, zip, phoneFor(team.stadiumState, rng)});
        // About seven teams in ten are listed with each seller, and the rest get a blank. Each
        // call makes one draw, listed or not. The parameter is named host2 because host is already
        // the radio host in this scope.
        auto merchant = [&](const char *host2) {
            return rng.chance(0.7) ? QStringLiteral("www.%1/ncaa/%2").arg(QString::fromLatin1(host2), s) : QString();
        };
        ticketLinks.add({num(team.id), QStringLiteral("athletics.%1/tickets").arg(team.domain),
                         merchant("tickettrove.example"), merchant("seatspan.example"), merchant("stubstation.example"),
                         merchant("gatecity.example"), merchant("fanrow.example")});
        const QString citySlug = slug(team.city, QLatin1Char('-')).toLower();
        // The student newspaper has to stay first, because the loop below marks entry 0 as the one
        // on campus. Its title takes the last word of the nickname, so "Yellow Jackets" gives "The
        // Daily Jackets". The channel number is drawn even if that outlet is then cut off by
        // count.
        const QStringList outlets = {
            QStringLiteral("The Daily %1 (student newspaper)").arg(team.nickname.section(QLatin1Char(' '), -1)),
            QStringLiteral("%1 Gazette").arg(team.city),
            QStringLiteral("%1 Sports Radio").arg(team.city),
            QStringLiteral("%1 Evening News").arg(team.city),
            QStringLiteral("Channel %1 Sports").arg(rng.range(2, 13)),
            QStringLiteral("%1 Football Insider").arg(team.name)};
        // Takes the first few outlets in list order, at least three. The upper bound follows the
        // list, so outlets can be added, but the list must not shrink below three.
        const int count = rng.range(3, int(outlets.size()));
        for (int k = 0; k < count; ++k)
            media.add({num(team.id), num(k + 1), outlets[k], yesNo(k == 0),
                       QStringLiteral("http://www.%1-%2.example/").arg(citySlug).arg(k + 1)});
        // Each team gets a row even though nearly all are blank. Only team 768 has a sample note,
        // written as an RTF document.
        notes.add({num(team.id), team.id == 768
                                     ? rtfDocument({QStringLiteral("Sample note: the Backyard Brawl with Pittsburgh "
                                                                   "closes the regular season on December 1."),
                                                    QStringLiteral("Notes written here are kept in vtxnote.sdf.")})
                                     : QString()});
    }
    // The list holds pointers because the elements of a braced list are const: tables listed by
    // value would be copied in and couldn't be moved out again. They follow the four tables
    // already in out, in the order given here.
    for (CsvTable *t :
         {&schools, &ads, &presidents, &sids, &tickets, &radio, &urls, &weather, &ticketLinks, &media, &notes})
        out.push_back(std::move(*t));
}

} // namespace vtx::tools::sample
