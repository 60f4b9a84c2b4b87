// The real facts the sample is built around (teams, conference membership, bowls), the CSV writer and
// the cell formats shared by every table.
#include "tools/DatafileBuilder.h"
#include "tools/sample/Sample.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <algorithm>

namespace vtx::tools::sample {

// ---------------------------------------------------------------------------------------------
// Cells and the writer

QString num(qint64 n)
{
    return QString::number(n);
}
QString num(double d, int decimals)
{
    // The 'f' format never falls back to an exponent and pads with zeros, so num(2.5, 2) gives
    // "2.50" and a column keeps a steady number of decimals.
    return QString::number(d, 'f', decimals);
}
QString yesNo(bool b)
{
    // The lower-case word is also what loadFacts looks for when it reads a flag, so both
    // directions use one spelling.
    return b ? QStringLiteral("true") : QStringLiteral("false");
}
QString isoDate(const QDate &d)
{
    // An invalid date becomes a null string, not an empty one. csvCell tells the two apart: null
    // leaves the cell blank, empty writes a pair of quotes.
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}
QString isoDateTime(const QDateTime &dt)
{
    // The clock time is written just as dt holds it, without a zone or fractions of a second, so
    // any conversion has to happen before the call.
    return dt.isValid() ? dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}
QString colorValue(const QColor &c)
{
    // Red sits in the lowest byte and blue in the highest, the reverse of the usual #RRGGBB
    // reading. #FF8000 gives 255 + 128 * 256 + 0 = 33023. Widening to qint64 first also picks the
    // integer overload of num.
    return num(qint64(c.red()) | (qint64(c.green()) << 8) | (qint64(c.blue()) << 16));
}
QString orNull(const QString &s)
{
    // Turns an empty but non-null string into a null one, so that csvCell leaves the cell blank
    // instead of writing "".
    return s.isEmpty() ? QString() : s;
}

namespace {
// The quoting rule for one cell. Null and empty strings are different values here and must stay
// so: a null leaves nothing between the commas, an empty string is written as "". Callers choose
// between them, for instance through orNull.
QString csvCell(const QString &v)
{
    if (v.isNull())
        return {};
    // Besides the characters that would break the line into wrong cells, a space at either end
    // forces quotes, so that a reader which trims bare cells still keeps it.
    if (v.isEmpty() || v.contains(QLatin1Char(',')) || v.contains(QLatin1Char('"')) || v.contains(QLatin1Char('\n')) ||
        v.contains(QLatin1Char('\r')) || v.startsWith(QLatin1Char(' ')) || v.endsWith(QLatin1Char(' '))) {
        QString q = v;
        // A quote inside a quoted cell is doubled, so the text 6" pipe is written as "6"" pipe".
        // This has to come before the outer quotes are added, or those would be doubled too.
        q.replace(QLatin1Char('"'), QLatin1String("\"\""));
        return QLatin1Char('"') + q + QLatin1Char('"');
    }
    return v;
}
} // namespace

QStringList contactColumns()
{
    // A row that fills these columns needs its eleven cells in exactly this order: CsvTable::add
    // compares the number of cells, not their meaning, so swapped cells would go through
    // unnoticed.
    return {QStringLiteral("Contact First"), QStringLiteral("Contact Last"),      QStringLiteral("Contact Title"),
            QStringLiteral("Contact Phone"), QStringLiteral("Contact Facsimile"), QStringLiteral("Contact E-Mail"),
            QStringLiteral("Address 1"),     QStringLiteral("Address 2"),         QStringLiteral("City"),
            QStringLiteral("State"),         QStringLiteral("ZIP Code")};
}

namespace {
void appendLine(QByteArray &out, const QStringList &cells)
{
    // The comma goes before each cell but the first, so no line ends with a stray separator. Null
    // cells still get their comma, which keeps later cells in their columns.
    for (int i = 0; i < cells.size(); ++i) {
        if (i)
            out += ',';
        out += csvCell(cells[i]).toUtf8();
    }
    // A bare line feed on every platform: the table is kept as bytes and the file is opened
    // without text translation, so the comparison in write sees the same bytes that were written.
    out += '\n';
}
} // namespace

// The kind becomes the folder and the name the file's stem when the table is written. The header
// fixes the number of cells that add will accept, and becomes the first line of the data.
CsvTable::CsvTable(QString kind, QString name, const QStringList &header)
    : m_kind(std::move(kind)), m_name(std::move(name)), m_columns(int(header.size()))
{
    appendLine(m_data, header);
}

void CsvTable::add(const QStringList &row)
{
    // A row of the wrong size is dropped, and the fault is remembered instead of returned. Callers
    // can therefore add rows without checking each one, but they must look at the result of write,
    // where the fault comes out.
    if (row.size() != m_columns) {
        // Only the first fault is kept, since it lies nearest to the cause; later ones are often
        // its repeats.
        if (m_fault.isEmpty())
            m_fault = QStringLiteral("%1: a row of %2 cells for %3 fields").arg(m_name).arg(row.size()).arg(m_columns);
        return;
    }
    appendLine(m_data, row);
    // Counts data rows only; the header line is not included.
    ++m_rows;
}

bool CsvTable::write(const QString &outDir, QString *error) const
{
    // A table with a faulty row is not written at all, so an earlier file at that path stays as it
    // was.
    if (!m_fault.isEmpty()) {
        *error = m_fault;
        return false;
    }
    const QString dir = outDir + QLatin1String("/tables/") + m_kind;
    // mkpath makes the missing parent folders as well and also succeeds when the folder is already
    // there, so no check is needed beforehand.
    if (!QDir().mkpath(dir)) {
        *error = QStringLiteral("%1 cannot be made").arg(dir);
        return false;
    }
    const QString path = dir + QLatin1Char('/') + m_name + QLatin1String(".csv");
    // Unchanged files keep their time stamps, so that the datafiles are only rebuilt for a change.
    QFile old(path);
    // The sizes are compared first, so a file of another length is never read. A file that doesn't
    // exist simply fails to open and falls through to the writing below.
    if (old.open(QIODevice::ReadOnly) && old.size() == m_data.size() && old.readAll() == m_data)
        return true;
    // The read handle has to go before the same path is opened for writing, as some platforms
    // refuse to truncate a file that is still open. Closing is harmless if the open failed.
    old.close();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(m_data) != m_data.size()) {
        *error = QStringLiteral("%1 cannot be written").arg(path);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// People

namespace {
// A drawn number picks a name by its position, so adding, removing or moving an entry changes the
// people that the same random numbers produce.
const char *const kFirstNames[] = {
    "Aaron",  "Adam",    "Alan",   "Alex",    "Andre",    "Andrew",  "Anthony", "Antonio", "Austin",  "Ben",   "Bill",
    "Blake",  "Bobby",   "Brad",   "Brandon", "Brent",    "Brian",   "Bruce",   "Bryan",   "Calvin",  "Carl",  "Carlos",
    "Chad",   "Charles", "Chris",  "Clay",    "Cody",     "Colt",    "Corey",   "Craig",   "Curtis",  "Dale",  "Dan",
    "Darius", "Darnell", "Darren", "Dave",    "Derek",    "Derrick", "Devin",   "Dominic", "Don",     "Doug",  "Drew",
    "Dustin", "Dwayne",  "Earl",   "Eddie",   "Eric",     "Ernie",   "Frank",   "Fred",    "Gary",    "Gene",  "George",
    "Glen",   "Grant",   "Greg",   "Hank",    "Harold",   "Howard",  "Isaac",   "Jack",    "Jake",    "Jamal", "James",
    "Jared",  "Jason",   "Jay",    "Jeff",    "Jerome",   "Jerry",   "Jesse",   "Jim",     "Joe",     "Joel",  "John",
    "Jon",    "Jordan",  "Josh",   "Justin",  "Keith",    "Ken",     "Kevin",   "Kyle",    "Lance",   "Larry", "Lee",
    "Leon",   "Lou",     "Marcus", "Mark",    "Marshall", "Matt",    "Maurice", "Michael", "Mike",    "Nate",  "Neil",
    "Nick",   "Noah",    "Omar",   "Owen",    "Pat",      "Paul",    "Pete",    "Phil",    "Quentin", "Ralph", "Randy",
    "Ray",    "Reggie",  "Rich",   "Rick",    "Rob",      "Rod",     "Roger",   "Ron",     "Russ",    "Ryan",  "Sam",
    "Scott",  "Sean",    "Seth",   "Shane",   "Stan",     "Steve",   "Ted",     "Terrell", "Terry",   "Tim",   "Todd",
    "Tom",    "Tony",    "Travis", "Trent",   "Troy",     "Tyler",   "Tyrone",  "Vince",   "Walt",    "Wayne", "Will",
    "Zach"};
const char *const kWomenNames[] = {"Amy",   "Angela", "Ann",   "Barbara", "Beth", "Carol",  "Diane",  "Donna",
                                   "Ellen", "Gail",   "Janet", "Jean",    "Joan", "Karen",  "Kathy",  "Laura",
                                   "Linda", "Lisa",   "Mary",  "Nancy",   "Pam",  "Sandra", "Sharon", "Susan"};
// Neighbours matter here: makePerson moves on to the next entry when the last name equals the
// first, so two equal names must not stand side by side. Blake, Grant, Howard, James, Jordan,
// Marshall, Scott and Todd occur in both lists.
const char *const kLastNames[] = {
    "Adams",    "Alston",   "Anderson", "Archer",     "Avery",    "Bailey",   "Baker",    "Barnes",    "Bell",
    "Bennett",  "Blake",    "Bowman",   "Boyd",       "Bradley",  "Brooks",   "Brown",    "Bryant",    "Burke",
    "Butler",   "Caldwell", "Campbell", "Carlson",    "Carter",   "Chambers", "Clark",    "Coleman",   "Collins",
    "Cooper",   "Crawford", "Cross",    "Cunningham", "Daniels",  "Davis",    "Dawson",   "Dixon",     "Douglas",
    "Duncan",   "Dunn",     "Edwards",  "Ellis",      "Evans",    "Ferguson", "Fisher",   "Fleming",   "Fletcher",
    "Ford",     "Foster",   "Fowler",   "Franklin",   "Freeman",  "Fuller",   "Gardner",  "Garrett",   "Gibson",
    "Gilbert",  "Gordon",   "Graham",   "Grant",      "Graves",   "Green",    "Griffin",  "Hale",      "Hall",
    "Hamilton", "Hammond",  "Harper",   "Harris",     "Hart",     "Hawkins",  "Hayes",    "Henderson", "Hicks",
    "Hill",     "Holland",  "Holmes",   "Hopkins",    "Howard",   "Hudson",   "Hughes",   "Hunt",      "Jackson",
    "James",    "Jenkins",  "Johnson",  "Jones",      "Jordan",   "Keller",   "Kelly",    "Kennedy",   "King",
    "Knight",   "Lambert",  "Lane",     "Lawson",     "Lewis",    "Lindsey",  "Logan",    "Lowe",      "Lyons",
    "Malone",   "Marshall", "Martin",   "Mason",      "Matthews", "McBride",  "McCoy",    "McDaniel",  "Meyer",
    "Miller",   "Mitchell", "Monroe",   "Moore",      "Morgan",   "Morris",   "Murphy",   "Nash",      "Nelson",
    "Newton",   "Nichols",  "Norris",   "Oliver",     "Owens",    "Palmer",   "Parker",   "Patterson", "Payne",
    "Pearson",  "Perkins",  "Perry",    "Peters",     "Phillips", "Pierce",   "Porter",   "Powell",    "Price",
    "Quinn",    "Ramsey",   "Reed",     "Reeves",     "Reynolds", "Rhodes",   "Richards", "Riley",     "Roberts",
    "Robinson", "Rogers",   "Ross",     "Russell",    "Sanders",  "Saunders", "Scott",    "Shaw",      "Simmons",
    "Simpson",  "Sims",     "Slater",   "Smith",      "Spencer",  "Stanley",  "Stephens", "Stewart",   "Stone",
    "Sullivan", "Sutton",   "Tate",     "Taylor",     "Thomas",   "Thompson", "Todd",     "Tucker",    "Turner",
    "Vaughn",   "Wade",     "Walker",   "Wallace",    "Walsh",    "Ward",     "Warren",   "Watkins",   "Watson",
    "Weaver",   "Webb",     "Welch",    "Wells",      "West",     "Wheeler",  "White",    "Whitfield", "Wilkins",
    "Williams", "Willis",   "Wilson",   "Wolfe",      "Wood",     "Woods",    "Wright",   "Young"};
const char kInitials[] = "ABCDEFGHJKLMNPRSTW";
} // namespace

QString personName(Rng &rng, bool male)
{
    // The upper bound is the last index and comes from the table's own size, so the lists can grow
    // without a change here.
    if (male)
        return QString::fromLatin1(kFirstNames[rng.range(0, int(std::size(kFirstNames)) - 1)]);
    return QString::fromLatin1(kWomenNames[rng.range(0, int(std::size(kWomenNames)) - 1)]);
}

// The draws happen in a fixed order: first name, last name, whether there is a middle initial,
// then the initial. The generator is shared with the caller, so an added or moved draw changes
// everyone made after this person as well.
Person makePerson(Rng &rng)
{
    Person p;
    p.first = personName(rng);
    // The index is kept, not just the name, so that a clash can be settled without another draw.
    // Jordan with the last name Jordan becomes Jordan Keller; the modulo wraps from the final
    // entry, Young, to Adams.
    const int last = rng.range(0, int(std::size(kLastNames)) - 1);
    p.last = QString::fromLatin1(kLastNames[last]);
    // Some words are both first and last names: nobody is called "Jordan Jordan".
    if (p.last == p.first)
        p.last = QString::fromLatin1(kLastNames[(last + 1) % int(std::size(kLastNames))]);
    // The string holds 18 letters, but sizeof counts its closing zero too and gives 19. The last
    // valid index is therefore 19 - 2 = 17, the W; with - 1 the zero itself could be drawn.
    // Without an initial, middle keeps its default.
    if (rng.chance(0.4))
        p.middle = QString(QLatin1Char(kInitials[rng.range(0, int(sizeof(kInitials)) - 2)])) + QLatin1Char('.');
    return p;
}

// ---------------------------------------------------------------------------------------------
// Facts

int World::conferenceOf(int team, int year) const
{
    // The team is a position in the teams list, not an ID, and loadFacts must have filled the
    // membership before. Both ends of a span count as inside. If spans overlap, the one that
    // stands first in membership.csv wins.
    for (const auto &m : membership[size_t(team)])
        if (year >= m.second.first && year <= m.second.second)
            return m.first;
    // Reached when no span covers the year, including for a team without any membership row. The
    // caller can't tell this from a row that names conference 120 itself.
    return 120;
}

namespace {

// A parsed file with its header line split off, so that rows holds only data and cells can be
// found by column name instead of by place.
struct CsvFile {
    QStringList header;
    QList<QStringList> rows;
    // Gives -1 for an unknown name, and the match is exact, including case. A list's value() turns
    // -1 into an empty string, while operator[] must never be given it.
    int col(const QString &name) const { return int(header.indexOf(name)); }
};

// The result is filled only on success; on failure it stays untouched and the error names the
// path.
bool readCsv(const QString &path, CsvFile *out, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 cannot be read").arg(path);
        return false;
    }
    QString perr;
    QList<QStringList> rows = parseCsv(f.readAll(), &perr);
    // A file without any line is an error of its own, because takeFirst below needs at least the
    // header.
    if (!perr.isEmpty() || rows.isEmpty()) {
        *error = QStringLiteral("%1: %2").arg(path, perr.isEmpty() ? QStringLiteral("empty") : perr);
        return false;
    }
    // takeFirst also removes the header from rows, so the loops over rows need not skip a line.
    out->header = rows.takeFirst();
    out->rows = rows;
    return true;
}

// Schools outside Division I-A: opponents of every era and the schools of some draftees.
const char *const kOthers[] = {"Appalachian State",
                               "Georgia Southern",
                               "Furman",
                               "Wofford",
                               "The Citadel",
                               "Elon",
                               "Western Carolina",
                               "Chattanooga",
                               "Samford",
                               "McNeese State",
                               "Northwestern State",
                               "Nicholls State",
                               "Southeastern Louisiana",
                               "Sam Houston State",
                               "Stephen F. Austin",
                               "Texas State",
                               "Central Arkansas",
                               "Montana",
                               "Montana State",
                               "Weber State",
                               "Idaho State",
                               "Northern Arizona",
                               "Sacramento State",
                               "Portland State",
                               "Eastern Washington",
                               "UC Davis",
                               "Cal Poly",
                               "Southern Utah",
                               "Northern Iowa",
                               "Southern Illinois",
                               "Illinois State",
                               "Indiana State",
                               "Youngstown State",
                               "Western Illinois",
                               "Missouri State",
                               "South Dakota State",
                               "North Dakota State",
                               "Delaware",
                               "Richmond",
                               "James Madison",
                               "William & Mary",
                               "Villanova",
                               "Maine",
                               "New Hampshire",
                               "Massachusetts",
                               "Rhode Island",
                               "Hofstra",
                               "Northeastern",
                               "Towson",
                               "Liberty",
                               "Coastal Carolina",
                               "Gardner-Webb",
                               "Charleston Southern",
                               "Eastern Kentucky",
                               "Jacksonville State",
                               "Tennessee Tech",
                               "Murray State",
                               "Eastern Illinois",
                               "Tennessee State",
                               "Southeast Missouri State",
                               "Austin Peay",
                               "Florida A&M",
                               "Bethune-Cookman",
                               "South Carolina State",
                               "Norfolk State",
                               "Howard",
                               "Grambling State",
                               "Southern",
                               "Jackson State",
                               "Alabama State",
                               "Alabama A&M",
                               "Prairie View A&M",
                               "Texas Southern",
                               "Lafayette",
                               "Lehigh",
                               "Colgate",
                               "Holy Cross",
                               "Fordham",
                               "Bucknell",
                               "Georgetown",
                               "Western Kentucky",
                               "Harvard",
                               "Yale",
                               "Princeton",
                               "Pennsylvania",
                               "Columbia",
                               "Cornell",
                               "Brown",
                               "Dartmouth",
                               "Washington & Jefferson",
                               "Carlisle",
                               "Centre",
                               "Sewanee",
                               "Chicago",
                               "Haskell",
                               "Georgetown (KY)",
                               "Saint Mary's",
                               "Santa Clara",
                               "Pacific",
                               "Villanova",
                               "Detroit",
                               "Marquette",
                               "Xavier",
                               "Dayton",
                               "Wichita State",
                               "Drake",
                               "Creighton",
                               "Duquesne",
                               "Boston University",
                               "Denver",
                               "Hardin-Simmons",
                               "West Texas State",
                               "Long Beach State",
                               "Cal State Fullerton",
                               "Cal State Northridge"};

// Looks up a column that teams.csv must have and leaves a message if it is absent; the caller
// still has to test for the negative result.
int teamCol(const CsvFile &f, const QString &name, QString *error)
{
    const int c = f.col(name);
    if (c < 0)
        *error = QStringLiteral("teams.csv: no field \"%1\"").arg(name);
    return c;
}

} // namespace

// The teams come first because icons, distances, campus places and memberships all refer to their
// positions in the list. Teams and bowls are appended, so the world should come in without them.
// On failure it keeps whatever was loaded up to that point, and the caller should not go on with
// it.
bool loadFacts(World &w, const QString &factsDir, QString *error)
{
    CsvFile tf;
    if (!readCsv(factsDir + QLatin1String("/teams.csv"), &tf, error))
        return false;
    // The order of these 28 names is the order of the assignments in the row loop below, which
    // takes them one after another. A new field must be inserted at the same place in both, or
    // every later value lands in the wrong member.
    const QStringList fields = {
        QStringLiteral("ID"),           QStringLiteral("Name"),          QStringLiteral("Short"),
        QStringLiteral("Abbrev"),       QStringLiteral("Official Name"), QStringLiteral("NCAA Name"),
        QStringLiteral("Nickname"),     QStringLiteral("Mascot"),        QStringLiteral("Colors"),
        QStringLiteral("Color 1"),      QStringLiteral("Color 2"),       QStringLiteral("Division"),
        QStringLiteral("City"),         QStringLiteral("State"),         QStringLiteral("Stadium"),
        QStringLiteral("Stadium City"), QStringLiteral("Stadium State"), QStringLiteral("Capacity"),
        QStringLiteral("Built"),        QStringLiteral("Surface"),       QStringLiteral("Surface SubType"),
        QStringLiteral("On Campus"),    QStringLiteral("Indoor"),        QStringLiteral("First Year"),
        QStringLiteral("Latitude"),     QStringLiteral("Longitude"),     QStringLiteral("Tradition"),
        QStringLiteral("Domain")};
    // For each name in fields, its column in the file. The file's own columns can thus stand in
    // any order, and extra ones are ignored.
    std::vector<int> c;
    for (const QString &f : fields) {
        c.push_back(teamCol(tf, f, error));
        if (c.back() < 0)
            return false;
    }
    for (const QStringList &r : tf.rows) {
        // The cells below are read with operator[], which doesn't tolerate an index past the end.
        // A row as long as the header guarantees that each looked-up column exists in it.
        if (r.size() != tf.header.size()) {
            *error = QStringLiteral("teams.csv: a row of %1 fields").arg(r.size());
            return false;
        }
        Team t;
        int i = 0;
        // toInt gives 0 for text that is not a number, which the check after the last field then
        // rejects as an ID.
        t.id = r[c[i++]].toInt();
        t.name = r[c[i++]];
        t.shortName = r[c[i++]];
        t.abbrev = r[c[i++]];
        t.official = r[c[i++]];
        t.ncaaName = r[c[i++]];
        t.nickname = r[c[i++]];
        t.mascot = r[c[i++]];
        t.colors = r[c[i++]];
        // QColor turns invalid if it can't read the text, so a blank or misspelt colour also fails
        // the check below.
        t.color1 = QColor(r[c[i++]]);
        t.color2 = QColor(r[c[i++]]);
        t.division = r[c[i++]].toInt();
        t.city = r[c[i++]];
        t.state = r[c[i++]];
        t.stadium = r[c[i++]];
        t.stadiumCity = r[c[i++]];
        t.stadiumState = r[c[i++]];
        t.capacity = r[c[i++]].toInt();
        t.built = r[c[i++]].toInt();
        t.surface = r[c[i++]].toInt();
        t.surfaceSubType = r[c[i++]];
        // Only the exact word "true" counts; anything else, blank included, means false.
        t.onCampus = r[c[i++]] == QLatin1String("true");
        t.indoor = r[c[i++]] == QLatin1String("true");
        t.firstYear = r[c[i++]].toInt();
        t.latitude = r[c[i++]].toDouble();
        t.longitude = r[c[i++]].toDouble();
        t.tradition = r[c[i++]].toDouble();
        t.domain = r[c[i++]];
        if (t.id <= 0 || t.name.isEmpty() || !t.color1.isValid() || !t.color2.isValid()) {
            *error = QStringLiteral("teams.csv: team \"%1\" lacks an id, a name or its colours").arg(t.name);
            return false;
        }
        // From here on a team's position in this list is its index for membership and distances,
        // so the list must not be sorted or thinned out later.
        w.teams.push_back(t);
    }
    // Icons follow the alphabetical order of the names.
    std::vector<int> order(w.teams.size());
    // Positions are sorted instead of the teams themselves, which keeps the indexes unchanged.
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return w.teams[size_t(a)].name.compare(w.teams[size_t(b)].name, Qt::CaseInsensitive) < 0;
    });
    // With Utah, Army and Iowa at positions 0, 1 and 2, the sorted order is 1, 2, 0, so Army gets
    // icon 1, Iowa 2 and Utah 3. A school added in the middle of the alphabet moves the icons of
    // all those after it.
    for (size_t k = 0; k < order.size(); ++k)
        w.teams[size_t(order[k])].icon = int(k) + 1;
    for (size_t i = 0; i < w.teams.size(); ++i)
        w.teamIndexById[w.teams[i].id] = int(i);
    // A square table in one flat array: the distance from i to j lies at i * count + j. With 100
    // teams, from team 2 to team 5 is entry 205. Both directions are stored, so a reader need not
    // order the pair.
    w.distances.resize(w.teams.size() * w.teams.size());
    for (size_t i = 0; i < w.teams.size(); ++i)
        for (size_t j = 0; j < w.teams.size(); ++j)
            w.distances[i * w.teams.size() + j] = float(distanceKm(w.teams[i], w.teams[j]));

    // The campus cities' places, for the dot on the school's map, and their ZIP codes for the school's addresses.
    CsvFile cf;
    if (!readCsv(factsDir + QLatin1String("/campus-cities.csv"), &cf, error))
        return false;
    struct City {
        double latitude, longitude;
        QString zip;
    };
    // The key joins city and state with a comma, since a city name alone is not unique: Columbia
    // is in both Missouri and South Carolina. If a pair is listed twice, the later row replaces
    // the earlier.
    std::map<QString, City> cities;
    for (const QStringList &r : cf.rows)
        cities[r.value(cf.col(QStringLiteral("City"))) + QLatin1Char(',') + r.value(cf.col(QStringLiteral("State")))] =
            {r.value(cf.col(QStringLiteral("Latitude"))).toDouble(),
             r.value(cf.col(QStringLiteral("Longitude"))).toDouble(), r.value(cf.col(QStringLiteral("ZIP")))};
    for (Team &t : w.teams) {
        // The match is exact, so city and state must be spelt alike in teams.csv and
        // campus-cities.csv.
        const auto it = cities.find(t.city + QLatin1Char(',') + t.state);
        if (it == cities.end()) {
            *error = QStringLiteral("campus-cities.csv: no place for %1, %2 (%3)").arg(t.city, t.state, t.name);
            return false;
        }
        t.campusLatitude = it->second.latitude;
        t.campusLongitude = it->second.longitude;
        t.zip = it->second.zip;
    }

    CsvFile mf;
    if (!readCsv(factsDir + QLatin1String("/membership.csv"), &mf, error))
        return false;
    // Gives each team an empty list before any row is read, so that indexing is valid even for a
    // team that membership.csv never mentions.
    w.membership.assign(w.teams.size(), {});
    for (const QStringList &r : mf.rows) {
        // These cells are taken by place, not by header name: team ID, conference, first year,
        // last year. The columns of this file therefore can't be rearranged.
        const int t = w.indexOf(r.value(0).toInt());
        if (t < 0) {
            *error = QStringLiteral("membership.csv: unknown team %1").arg(r.value(0));
            return false;
        }
        // A blank last year means the membership still runs. A row with first year 1998 and no end
        // covers 1998 to 9999, so conferenceOf finds it for 1998 and later but not for 1997.
        const int to = r.value(3).isEmpty() ? 9999 : r.value(3).toInt();
        w.membership[size_t(t)].push_back({r.value(1).toInt(), {r.value(2).toInt(), to}});
    }

    CsvFile bf;
    if (!readCsv(factsDir + QLatin1String("/bowls.csv"), &bf, error))
        return false;
    for (const QStringList &r : bf.rows) {
        // Finds a cell of the current row by its column name, which leaves the column order of
        // bowls.csv free.
        auto v = [&](const char *name) { return r.value(bf.col(QString::fromLatin1(name))); };
        Bowl b;
        b.id = v("ID").toInt();
        b.active = v("Active") == QLatin1String("true");
        b.calendarOrder = v("Calendar Order").toInt();
        b.shortName = v("Short Name");
        b.mediumName = v("Medium Name");
        b.fullName = v("Full Name");
        b.formerNames = v("Former Names");
        b.location = v("Location");
        b.city = v("City");
        b.state = v("State");
        b.stadium = v("Stadium");
        b.capacity = v("Capacity").toInt();
        b.surfaceSubType = v("Surface SubType");
        b.firstYear = v("First Year").toInt();
        // A blank means the bowl has no end yet, stored as 9999 like an open membership, so a
        // plain comparison of years works for both.
        b.lastYear = v("Last Year").isEmpty() ? 9999 : v("Last Year").toInt();
        // Text in another form, or a blank, gives an invalid date without an error; isoDate would
        // write that back as a blank cell.
        b.nextDate = QDate::fromString(v("Date"), QStringLiteral("yyyy-MM-dd"));
        b.nextTime = QTime::fromString(v("Time ET"), QStringLiteral("HH:mm"));
        b.tv = v("TV");
        b.participant1 = v("Participant 1");
        b.participant2 = v("Participant 2");
        b.conf1 = v("Conf 1").toInt();
        b.conf1Place = v("Conf 1 Place");
        b.conf2 = v("Conf 2").toInt();
        b.conf2Place = v("Conf 2 Place");
        b.payout = v("Payout").toDouble();
        b.url = v("url");
        // "1990-1995|1996-2000" becomes the pairs 1990, 1995 and 1996, 2000. A blank field gives
        // no pair at all, because empty parts are skipped.
        for (const QString &span : v("Former Name Years").split(QLatin1Char('|'), Qt::SkipEmptyParts))
            b.formerYears.push_back(
                {span.section(QLatin1Char('-'), 0, 0).toInt(), span.section(QLatin1Char('-'), 1, 1).toInt()});
        w.bowls.push_back(b);
    }
    for (const char *o : kOthers)
        if (std::find(w.others.begin(), w.others.end(), QString::fromLatin1(o)) == w.others.end())
            w.others.push_back(QString::fromLatin1(o));
    return true;
}

} // namespace vtx::tools::sample
