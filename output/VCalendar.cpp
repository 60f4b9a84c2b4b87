/*
 * Turns scheduled games and contacts into vCalendar and vCard text and saves that text through the
 * Save dialog. Build_Game_Event fills a GameEvent from the weekly datafile, tallies the two teams'
 * earlier meetings from the weekly and then the historic datafile, and stores the result as the
 * description. Export_VCalendar drops events that lack a title or a time, asks for a path and
 * hands the output of vCalendarText to writeWhole; Export_VCard takes the same route with
 * vCardText. Text fields pass through the escaping and quoted-printable helpers on the way. After
 * a successful write both exporters record the folder in core::g_ExportPath.
 */
#include "output/VCalendar.h"

#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/Lookups.h"
#include "core/globals.h"
#include "output/ExportCommon.h"
#include "output/ExportWriters.h"
#include "output/FieldText.h"
#include "output/SaveDialog.h"
#include "output/WebLinks.h"
#include "platform/db/Database.h"
#include "platform/os/WholeFile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QUrl>
#include <cmath>

namespace vtx::output {

namespace {

const QString standardsBody = QStringLiteral("https://www.imc.org/pdi/");

// The sentence that closes every event description and card note. It reads the site address from
// the datafile registry on each call, so vCalendarText builds it once, ahead of its loop.
QString credit(const char *what)
{
    return QLatin1String("This ") + QLatin1String(what) + QLatin1String(" was created by ") + core::g_Quote +
           QLatin1String("Varsitex Football") + core::g_Quote +
           QLatin1String(" - Available for FREE DOWNLOAD AND TRIAL at ") +
           core::Read_Datafile_Registry(QStringLiteral("TOLVARURL")) +
           QLatin1String(".  For more information on the uses and power of ") + QLatin1String(what) +
           QLatin1String(" see ") + standardsBody + QLatin1Char('.');
}

// An empty string passes, so an empty field goes out plainly as the name, a colon and the line
// end. Tabs and line breaks lie below 0x20 and fail, which sends text holding them to
// quoted-printable; a raw line break would end the property early.
bool isPlainAscii(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// Quoted-printable of the UTF-8 bytes; a line break becomes "=0D=0A".
QByteArray quotedPrintable(const QString &text)
{
    QByteArray out;
    // Folding CR LF into LF first makes both kinds of line break come out as one "=0D=0A". Without
    // it a CR LF would become "=0D=0D=0A", because the CR would be encoded by itself as well.
    const QByteArray bytes = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).toUtf8();
    for (const char ch : bytes) {
        // Bytes above 0x7F are negative where char is signed and would not print as two hex
        // digits. As unsigned values the two bytes of "é" arrive as 0xC3 and 0xA9 and leave as
        // "=C3=A9".
        const auto b = static_cast<unsigned char>(ch);
        if (b == '\n') {
            out += "=0D=0A";
        } else if ((b >= 33 && b <= 126 && b != '=') || b == ' ') {
            out += char(b);
        } else {
            // The equals sign starts an escape, so it has to be escaped itself: "a=b" becomes
            // "a=3Db".
            out += '=';
            // Padded because a reader takes exactly two digits after the sign: a tab is 9, gives
            // "9", then "09", and is written "=09".
            out += QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
        }
    }
    return out;
}

// In these versions of the formats the semicolon is the one separator a text value escapes; a reader
// shows any other backslash as it stands.
QString escapeText(const QString &s)
{
    // Text must pass through here once. A second pass would put another backslash before the
    // semicolon that the first pass already escaped.
    QString out;
    for (QChar c : s) {
        if (c == QLatin1Char(';'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// "NAME:value", or "NAME;ENCODING=QUOTED-PRINTABLE[;CHARSET=UTF-8]:encoded" when the value needs it.
QByteArray encodedProperty(const QByteArray &name, const QString &value)
{
    // The value has to be escaped by the caller already; this step decides the encoding alone.
    if (isPlainAscii(value))
        return name + ':' + value.toLatin1() + "\r\n";
    QByteArray head = name + ";ENCODING=QUOTED-PRINTABLE";
    // size() counts UTF-16 units on one side and UTF-8 bytes on the other, and the two agree
    // exactly when the text is all ASCII: "é" is one unit but two bytes. ASCII text with a line
    // break is therefore quoted-printable without a charset.
    if (value.toUtf8().size() != value.size())
        head += ";CHARSET=UTF-8";
    return head + ':' + quotedPrintable(value) + "\r\n";
}

// For a value that is one piece of text, where a semicolon is content. A structured value must not
// come this way, or its separators would be escaped too.
QByteArray property(const QByteArray &name, const QString &value)
{
    return encodedProperty(name, escapeText(value));
}

// A property whose value is always quoted-printable: lines of text, three line breaks, the credit.
QByteArray noteProperty(const QByteArray &name, const QString &text, const QString &creditText)
{
    // With no text there is no line break to protect, so the credit takes the ordinary route and
    // is encoded just when its own characters need it.
    if (text.isEmpty())
        return property(name, creditText);
    // Three breaks leave two blank lines between the text and the credit. As the value now surely
    // holds line breaks, the encoding is fixed below instead of tested.
    const QString value = escapeText(text + QLatin1String("\n\n\n") + creditText);
    QByteArray head = name + ";ENCODING=QUOTED-PRINTABLE";
    if (value.toUtf8().size() != value.size())
        head += ";CHARSET=UTF-8";
    return head + ':' + quotedPrintable(value) + "\r\n";
}

// One component of a structured value: its separators escaped.
QString component(const QString &s)
{
    return escapeText(s);
}

// Parts are escaped first and joined second, so the joining semicolons stay bare while those
// inside a part do not. Empty parts keep their place, since a reader goes by position: Lee, Ann,
// two empty parts and Jr. give "Lee;Ann;;;Jr.".
QByteArray structured(const QByteArray &name, const QStringList &parts)
{
    QStringList escaped;
    for (const QString &p : parts)
        escaped << component(p);
    return encodedProperty(name, escaped.join(QLatin1Char(';')));
}

// Returns false with the reason in error. QSaveFile gathers the bytes in a temporary file, so if
// this returns before the commit, an existing file at path keeps its old content.
bool writeWhole(const QString &path, const QByteArray &content, QString *error)
{
    if (!mayReplace(path, error))
        return false;
    QSaveFile f(path);
    // The order of the tests matters: a file that did not open is not written to, and a short
    // write is not committed.
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size() || !platform::os::commitWhole(f)) {
        *error = f.errorString();
        return false;
    }
    return true;
}

// An empty result means the dialog gave no answer, and both exporters then end without a message.
// The filter is the label and the pattern with a bar between them.
std::optional<QString> askForFile(const QString &defaultName, const char *filter, const char *title)
{
    SaveDialogRequest request;
    request.title = QLatin1String(title);
    request.filter = QLatin1String(filter);
    request.filterIndex = 1;
    request.fileName = cleanFileName(defaultName);
    request.folder = exportStartFolder();
    const std::optional<SaveDialogAnswer> answer = Show_Save_Dialog(request);
    if (!answer)
        return std::nullopt;
    return answer->path;
}

} // namespace

// Lines end in CR LF, as the format asks, whatever the platform. Events are written as they stand:
// leaving out those without a title or times is done in Export_VCalendar, and an empty list gives
// a calendar with no events in it.
QByteArray vCalendarText(const QList<GameEvent> &events, const QDateTime &now)
{
    QByteArray out = "BEGIN:VCALENDAR\r\nPRODID:-//Tolvar Software//Varsitex Football " +
                     QByteArray::number(VTX_VERSION_MAJOR) + "//EN\r\nVERSION:1.0\r\n";
    const QString creditText = credit("vCalendar");
    for (const GameEvent &e : events) {
        out += "BEGIN:VEVENT\r\n";
        out += "DCREATED:" + core::Format_UTC_Stamp(now).toLatin1() + "\r\n";
        out += "DTSTART:" + core::Format_UTC_Stamp(e.StartTime).toLatin1() + "\r\n";
        out += "DTEND:" + core::Format_UTC_Stamp(e.EndTime).toLatin1() + "\r\n";
        out += property("LOCATION", e.Location);
        out += property("SUMMARY", e.Summary);
        out += noteProperty("DESCRIPTION", e.Description, creditText);
        out += property("CATEGORIES", e.Categories.isEmpty() ? QStringLiteral("Sporting Events") : e.Categories);
        out += "CLASS:PUBLIC\r\nPRIORITY:3\r\nEND:VEVENT\r\n";
    }
    return out + "END:VCALENDAR\r\n";
}

// Changes the card it is given: an empty Country is filled in and stays so in the caller's object
// after the return, which is why the parameter is not const.
QByteArray vCardText(ContactCard &c, const QDateTime &now)
{
    if (c.Country.isEmpty())
        c.Country = QStringLiteral("United States of America");
    // Ann, B., Lee with "Jr." gives "Ann B. Lee, Jr.", and with "III" gives "Ann B. Lee III". The
    // middle name brings its own blank, so leaving it out does not double the space.
    QString fullName = c.FirstName + QLatin1Char(' ');
    if (!c.MiddleName.isEmpty())
        fullName += c.MiddleName + QLatin1Char(' ');
    fullName += c.LastName;
    static const QStringList commaSuffixes{QStringLiteral("Jr."), QStringLiteral("Sr.")};
    static const QStringList blankSuffixes{QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV"),
                                           QStringLiteral("V")};
    // The match is exact and case-sensitive. A suffix in neither list, such as "PhD", is missing
    // from the full name and appears in the N property alone.
    if (commaSuffixes.contains(c.NameSuffix))
        fullName += QLatin1String(", ") + c.NameSuffix;
    else if (blankSuffixes.contains(c.NameSuffix))
        fullName += QLatin1Char(' ') + c.NameSuffix;

    QByteArray out = "BEGIN:VCARD\r\nVERSION:2.1\r\n";
    out += structured("N", {c.LastName, c.FirstName, c.MiddleName, c.NamePrefix, c.NameSuffix});
    out += property("FN", fullName);
    out += property("TITLE", c.Title);
    out += structured("ORG", {c.Organization});
    // The street lines are one component with line breaks, so the address is always quoted-printable.
    const QString street = c.Street1 + QLatin1Char('\n') + c.Street2 + QLatin1Char('\n') + c.Street3;
    // The seven ADR parts have a fixed order that begins with the post office box and the extended
    // address. Both are left empty here but must stay, or the street would be read as one of them.
    QStringList adr{QString(), QString(), street, c.City, c.State, c.PostalCode, c.Country};
    // Each part is escaped before the join, as structured does, so a semicolon in a street cannot
    // push the city into the next part.
    for (QString &p : adr)
        p = component(p);
    const QString adrValue = adr.join(QLatin1Char(';'));
    QByteArray adrHead = "ADR;WORK;ENCODING=QUOTED-PRINTABLE";
    if (adrValue.toUtf8().size() != adrValue.size())
        adrHead += ";CHARSET=UTF-8";
    out += adrHead + ':' + quotedPrintable(adrValue) + "\r\n";
    // A number that is not known still gives its line, with an empty value.
    out += property("TEL;WORK;VOICE", c.WorkPhone);
    out += property("TEL;WORK;VOICE", c.MainPhone);
    out += property("TEL;VOICE", c.OtherPhone);
    out += property("TEL;WORK;FAX", c.Fax);
    out += "URL:\r\n";
    out += property("URL;WORK", c.URL);
    out += property("EMAIL;PREF;INTERNET", c.Email);
    out += noteProperty("NOTE", c.Note, credit("vCard"));
    out += "REV:" + core::Format_UTC_Stamp(now).toLatin1() + "\r\n";
    return out + "END:VCARD\r\n";
}

void Export_VCalendar(QList<GameEvent> &events, int openAfter, const QString &fileName)
{
    // Only a game that was found, with the time it starts and ends, is a calendar's event: a file of none
    // would be no calendar at all.
    QList<GameEvent> found;
    for (const GameEvent &event : std::as_const(events))
        if (!event.FileTitle.isEmpty() && event.StartTime.isValid() && event.EndTime.isValid())
            found.append(event);
    if (found.isEmpty()) {
        platform::MessageBox::show(QStringLiteral("Unable to export a vCalendar file at this time.") + core::g_CrLf2 +
                                       QStringLiteral("The game, with its date and time, could not be found in "
                                                      "the datafile."),
                                   platform::MessageBox::Exclamation);
        return;
    }
    // A name from the caller wins; otherwise the first event that passed the filter names the
    // file, even when several events go into it.
    const QString defaultName = !fileName.isEmpty() ? fileName : found.constFirst().FileTitle;
    const std::optional<QString> path =
        askForFile(defaultName, "vCalendar File (*.vcs)|*.vcs", "Export vCalendar File");
    if (!path)
        return;
    QString error;
    if (!writeWhole(*path, vCalendarText(found, QDateTime::currentDateTimeUtc()), &error)) {
        exportcommon::exportFailed(QStringLiteral("Unable to export to file"), *path, error, false);
        return;
    }
    if (openAfter == -1)
        Open_File_With_Desktop(*path);
    // Reached after a successful write; a cancelled dialog or a failed write leaves the remembered
    // folder as it was.
    core::g_ExportPath = core::Get_Folder_Part(*path);
}

void Export_VCard(const QString &fileTitle, ContactCard &card, int openAfter)
{
    const std::optional<QString> path = askForFile(fileTitle, "vCard File (*.vcf)|*.vcf", "Export vCard File");
    if (!path)
        return;
    // Set after the dialog has closed, so the user does not answer it under an hourglass. Both
    // ways out from here set the pointer back, and a new early return must do the same.
    platform::setMousePointer(platform::MousePointer::Hourglass);
    QString error;
    if (!writeWhole(*path, vCardText(card, QDateTime::currentDateTimeUtc()), &error)) {
        exportcommon::exportFailed(QStringLiteral("Unable to export vCard to the file"), *path, error, false);
        platform::setMousePointer(platform::MousePointer::Default);
        return;
    }
    if (openAfter == -1)
        Open_File_With_Desktop(*path);
    core::g_ExportPath = core::Get_Folder_Part(*path);
    platform::setMousePointer(platform::MousePointer::Default);
}

namespace {

using platform::db::Recordset;

// Running totals for one pair of teams, carried across both datafiles. The letters follow the a
// and b that Build_Game_Event chooses, not the side a row was stored for; tallyRows does that
// conversion.
struct SeriesTally {
    int games = 0, winsA = 0, winsB = 0, ties = 0;
    long pointsA = 0, pointsB = 0;
    // The year of the row tallied last; 0 means that no game was found.
    int oldestYear = 0;
    QStringList lines;
};

// Runs the results query for B against A, or A against B when that gives nothing; `sIsB` tells which
// side the rows speak for.
Recordset seriesRows(platform::db::Database &db, const QString &a, const QString &b, bool *sIsB)
{
    // The sort is set on the first recordset, and the rows are read from a second one opened from
    // it. The newest-first order matters beyond looks, because tallyRows takes the oldest year
    // from the last row.
    auto run = [&](const QString &team, const QString &opponent) {
        platform::db::QueryDef q = db.queryDef(QStringLiteral("GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT"));
        q.setParameter(QStringLiteral("Team"), team);
        q.setParameter(QStringLiteral("Opponent"), opponent);
        Recordset rs = q.openRecordset(platform::db::RecordsetType::Dynaset);
        rs.setSort(QStringLiteral("[Year] DESC, [Postseason Name] DESC"));
        return rs.openRecordset();
    };
    *sIsB = true;
    Recordset rs = run(b, a);
    // The flag tells which query the returned rows came from, so it must change together with the
    // second run. If that run is empty too, the recordset is simply at its end and the tally gains
    // nothing.
    if (rs.eof()) {
        *sIsB = false;
        rs = run(a, b);
    }
    return rs;
}

void tallyRows(Recordset &rs, bool weekly, bool sIsB, const QString &a, const QString &b, SeriesTally &t)
{
    // s is the team the rows were queried for and o its opponent, which is what the site codes
    // below refer to.
    const QString s = sIsB ? b : a;
    const QString o = sIsB ? a : b;
    const QLocale english(QLocale::English);
    for (; !rs.eof(); rs.moveNext()) {
        const int sPts = rs.value(QStringLiteral("Team Score")).toInt();
        const int oPts = rs.value(QStringLiteral("Opponent Score")).toInt();
        // Turns the row's own view into the fixed a and b. With sIsB true, a Team Score of 21
        // against 14 gives bPts 21 and aPts 14, so the line reads b 21, a 14 and winsB goes up.
        const int bPts = sIsB ? sPts : oPts;
        const int aPts = sIsB ? oPts : sPts;
        QString result;
        if (aPts > bPts) {
            result = a + QLatin1String("  ") + QString::number(aPts) + QLatin1String(", ") + b + QLatin1String("  ") +
                     QString::number(bPts);
            ++t.winsA;
        } else {
            // Covers b's wins and also ties, so in a tie b is named first.
            result = b + QLatin1String("  ") + QString::number(bPts) + QLatin1String(", ") + a + QLatin1String("  ") +
                     QString::number(aPts);
            if (bPts > aPts)
                ++t.winsB;
            else
                ++t.ties;
        }
        t.pointsA += aPts;
        t.pointsB += bPts;
        ++t.games;

        QString note;
        // A tie at 0 is a mutual shutout and any other tie plain; with a winner, one side at 0 is
        // a shutout.
        if (aPts == bPts)
            note = aPts == 0 ? QStringLiteral("Tie;  Mutual shutout") : QStringLiteral("Tie");
        else if (aPts == 0 || bPts == 0)
            note = QStringLiteral("Shutout");
        if (!note.isEmpty())
            note = QLatin1Char('[') + note + QLatin1Char(']');

        const int year = rs.value(QStringLiteral("Year")).toInt();
        const QString where = fieldText(rs, "Where");
        const QString site = fieldText(rs, "site");
        QString place;
        if (weekly) {
            // In the weekly rows "H" puts the game at s and "A" at o, while "N" names no team and
            // adds just the site. For "H" with a site the result is "@", the team, the site in
            // brackets and the day in brackets.
            place = QStringLiteral(" @ ");
            if (where == QLatin1String("H"))
                place += s;
            else if (where == QLatin1String("A"))
                place += o;
            if ((where == QLatin1String("H") || where == QLatin1String("A") || where == QLatin1String("N")) &&
                !site.isEmpty())
                place += QLatin1String("  [") + site + QLatin1Char(']');
            const QDateTime shown =
                core::Get_Display_Time(rs.value(QStringLiteral("Date & Time (UTC)")).toDateTime(),
                                       rs.value(QStringLiteral("Date & Time (ET)")).toDateTime());
            place = place.trimmed() + QLatin1String("  [") + english.toString(shown, QStringLiteral("MMMM d")) +
                    QLatin1Char(']');
        } else if (year >= 1980 && !where.isEmpty()) {
            // The historic rows use "H", "W" and "Z" instead. A name on a row not marked as
            // postseason is added in brackets, and it also keeps the "@" that a "Z" row would
            // otherwise lose.
            const QString name = fieldText(rs, "Postseason Name");
            const bool namedRegular = !rs.value(QStringLiteral("Postseason")).toBool() && !name.isEmpty();
            place = QStringLiteral(" @ ");
            if (where == QLatin1String("H"))
                place += s;
            else if (where == QLatin1String("W"))
                place += o;
            else if (where == QLatin1String("Z") && !namedRegular)
                place.clear();
            if ((where == QLatin1String("H") || where == QLatin1String("W") || where == QLatin1String("Z")) &&
                namedRegular)
                place += QLatin1String("  [") + name + QLatin1Char(']');
            place = place.trimmed();
        } else {
            // Without site data the note takes the place's position.
            place = note;
            note.clear();
        }
        // A weekly or sited line carries its note at the end. In the branch without a site the
        // note has already been moved into place and cleared, so it is not printed twice.
        t.lines << QLatin1String("   ") + QString::number(year) + QLatin1String(":  ") + result + QLatin1String("  ") +
                       place + QLatin1String("  ") + note;
        // Overwritten by every row. This yields the oldest year because rows come newest first and
        // the weekly datafile is tallied before the historic one.
        t.oldestYear = year;
    }
}

QString dashes(int n)
{
    return QString(n, QLatin1Char('-'));
}

QString seriesDescription(const QString &a, const QString &b, const SeriesTally &t)
{
    QStringList d;
    d << QStringLiteral("MATCHUP INFORMATION") << QString();
    // The dash counts bring each heading to 80 characters: 23 of text and 57 dashes here, 15 and
    // 65 below, 6 and 74 for the notes.
    d << QLatin1String("Official Team Websites ") + dashes(57);
    d << QLatin1String("   ") + b + QLatin1String(":  ") + Get_Team_URL(b);
    d << QLatin1String("   ") + a + QLatin1String(":  ") + Get_Team_URL(a);
    d << QString() << QLatin1String("Series Summary ") + dashes(65);
    if (t.games >= 1) {
        d << QLatin1String("   Games Played:   ") + QString::number(t.games) +
                 (t.games == 1 ? QLatin1String(" game") : QLatin1String(" games")) + QLatin1String(" since ") +
                 QString::number(t.oldestYear);
        QString leader;
        // These starting values serve both a lead by a and a tie, where the two counts are equal;
        // a lead by b swaps them.
        int lead = t.winsA, other = t.winsB;
        if (t.winsA > t.winsB) {
            leader = a + QLatin1String(" leads ");
        } else if (t.winsB > t.winsA) {
            leader = b + QLatin1String(" leads ");
            lead = t.winsB;
            other = t.winsA;
        } else {
            leader = QStringLiteral("Series tied");
        }
        const QString record =
            QString::number(lead) + QLatin1String(" - ") + QString::number(other) + QLatin1String(" - ") +
            QString::number(t.ties);
        // A tie counts as half a win: 5 - 3 - 2 gives (5 + 1) / 10, printed "0.600" and cut to
        // ".600", while "1.000" keeps its digit. The test for at least one game above keeps the
        // divisor from being zero.
        QString pct = QString::number((lead + t.ties / 2.0) / t.games, 'f', 3);
        if (pct.startsWith(QLatin1String("0.")))
            pct.remove(0, 1);
        d << QLatin1String("   Series Leader:  ") + leader + QLatin1Char(' ') + record + QLatin1String("  (") + pct +
                 QLatin1Char(')');
        // Rounded to whole points, halves upward: 47 points in 2 games is 23.5 and shows as 24.
        // The higher rounded average is named first, and a goes first when they are equal.
        const long avgA = std::lround(double(t.pointsA) / t.games);
        const long avgB = std::lround(double(t.pointsB) / t.games);
        const bool aFirst = avgA >= avgB;
        const QString first = aFirst ? a : b, second = aFirst ? b : a;
        d << QLatin1String("   Average Score:  ") + first + QLatin1String("  ") +
                 QString::number(aFirst ? avgA : avgB) + QLatin1String(",  ") + second + QLatin1String("  ") +
                 QString::number(aFirst ? avgB : avgA);
    } else {
        d << QStringLiteral("   No data available");
    }
    d << QString() << QLatin1String("Previous Games ") + dashes(65);
    if (t.games >= 1)
        d << t.lines;
    else
        d << QStringLiteral("   No data available");
    if (t.oldestYear > 0 && t.oldestYear < 1980) {
        d << QString() << QLatin1String("Notes ") + dashes(74);
        d << QStringLiteral("   Game site data for regular season games in years prior to 1980 is currently "
                            "unavailable.");
    }
    return d.join(QLatin1Char('\n'));
}

} // namespace

// Takes the row from the weekly datafile and derives the title, place, times and history from it.
// The teams may be given in either role: who is at home comes from the row's site code, not from
// the parameter order.
void Build_Game_Event(GameEvent &event, const QString &team1, const QString &team2, const QString &gameDateET)
{
    platform::db::QueryDef q =
        core::g_WeeklyDatafile.queryDef(QStringLiteral("MATCHUP_GET_GAME_DETAILS_WITH_DATE_(ET)"));
    q.setParameter(QStringLiteral("team1"), team1);
    q.setParameter(QStringLiteral("team2"), team2);
    q.setParameter(QStringLiteral("dater"), gameDateET);
    Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
    if (rs.eof()) {
        // Nothing of another game the record held before is left to be written.
        event = GameEvent();
        return;
    }
    const QString where = fieldText(rs, "Where");
    // a becomes the home side and b the visitor, so titles read b, separator, a. A row with "A"
    // for team X against Y gives a = Y, b = X and "X @ Y". A neutral game keeps Opponent as a but
    // is joined by "vs.".
    QString a, b, separator = QStringLiteral(" @ ");
    if (where == QLatin1String("H")) {
        a = fieldText(rs, "Team");
        b = fieldText(rs, "Opponent");
    } else {
        a = fieldText(rs, "Opponent");
        b = fieldText(rs, "Team");
        if (where == QLatin1String("N"))
            separator = QStringLiteral(" vs. ");
    }
    event.Summary = QLatin1String("NCAA Football:  ") + b + separator + a;
    const QString site = fieldText(rs, "site");
    // Without a site the home school's location stands alone, even for a neutral game, so this
    // test must come first. A neutral site replaces the location, and any other is added to it in
    // parentheses.
    if (rs.isNull(QStringLiteral("site")))
        event.Location = core::Get_School_Location(core::Get_School_ID(a));
    else if (where == QLatin1String("N"))
        event.Location = site;
    else
        event.Location = core::Get_School_Location(core::Get_School_ID(a)) + QLatin1String("  (") + site +
                         QLatin1Char(')');

    const QDateTime et = rs.value(QStringLiteral("Date & Time (ET)")).toDateTime();
    const QDateTime utc = rs.value(QStringLiteral("Date & Time (UTC)")).toDateTime();
    const core::Kickoff kickoff = core::Get_Kickoff(utc, et);
    if (kickoff.tba) {
        // A kick-off still to be announced: noon, for both ends, of the day the lists show the game on in the
        // zone they show it in. Far from Eastern time that is not the game's Eastern date.
        event.StartTime = core::Display_Time_To_UTC(QDateTime(kickoff.shown.date(), QTime(12, 0), Qt::UTC));
        event.EndTime = event.StartTime;
    } else {
        event.StartTime = utc;
        // Three and a half hours after kick-off, as the row gives no end: a start at 17:00 ends at
        // 20:30.
        event.EndTime = event.StartTime.addSecs(3 * 3600 + 1800);
    }

    // One tally takes both datafiles, weekly first, since the line order and the oldest year
    // depend on it. Each query sets sIsB anew, so its rows must be tallied before the next query
    // runs.
    SeriesTally tally;
    bool sIsB = true;
    Recordset weekly = seriesRows(core::g_WeeklyDatafile, a, b, &sIsB);
    tallyRows(weekly, true, sIsB, a, b, tally);
    Recordset historic = seriesRows(core::g_HistoricDatafile, a, b, &sIsB);
    tallyRows(historic, false, sIsB, a, b, tally);
    event.Description = seriesDescription(a, b, tally);
    event.Categories.clear();
    // Named by the Eastern date although the start is in UTC: a game at 20:00 Eastern on October 4
    // starts on October 5 in UTC and is still titled October 4. A filled title also marks the
    // event as found for Export_VCalendar.
    event.FileTitle = b + separator + a + QLatin1String("  (") +
                      QLocale(QLocale::English).toString(et.date(), QStringLiteral("MMMM d, yyyy")) +
                      QLatin1Char(')');
}

} // namespace vtx::output
