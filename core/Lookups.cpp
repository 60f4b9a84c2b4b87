/*
 * Answers questions about teams, polls and games by running stored queries on the two global
 * datafiles. Most look-ups take one path: weeklyQuery or historicQuery fetches the query by name,
 * the parameters are set, firstRow opens it and fields of the current row are read. With no row,
 * some functions return a fallback while others throw DbError through noCurrentRecord. The score
 * and box score functions depend on the shared g_Matchup globals, which must be set first.
 * PollRanks alone keeps what it read between calls.
 */
#include "core/Lookups.h"

#include "core/Datafiles.h"
#include "core/NextGame.h"
#include "core/globals.h"
#include "platform/db/Database.h"

#include <array>

namespace vtx::core {

using platform::db::DbError;
using platform::db::QueryDef;
using platform::db::Recordset;
using platform::db::RecordsetType;

namespace {

QueryDef weeklyQuery(const char *name)
{
    return g_WeeklyDatafile.queryDef(QString::fromLatin1(name));
}
QueryDef historicQuery(const char *name)
{
    return g_HistoricDatafile.queryDef(QString::fromLatin1(name));
}

// Despite its name this hands back the whole recordset, standing on its first row or at eof, so
// callers test eof() before reading a field. ForwardOnly suits them because they read one row or
// step on with moveNext and do not go back.
Recordset firstRow(QueryDef &q)
{
    return q.openRecordset(RecordsetType::ForwardOnly);
}

// Reading a field of a missing row fails as the engine would.
[[noreturn]] void noCurrentRecord()
{
    throw DbError(platform::db::err::NoCurrentRecord, QStringLiteral("No current record."));
}

// The first non-Null box score among the rows.
QString firstBoxScore(QueryDef q)
{
    Recordset rs = firstRow(q);
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant v = rs.value(QStringLiteral("Box Score"));
        if (!v.isNull())
            return v.toString();
    }
    // The null string means that no row held a box score; both callers test isNull() for it.
    return {};
}

// The `which` argument (1 or 2) becomes part of the field name: 1 reads "Color 1", or "8-Bit Color
// 1" when the screen has fewer than 16 bits of colour. The 8-bit fields hold a palette index, not
// a colour, so they must pass through paletteColor, which throws when the index is outside 0 to
// 15.
qint32 teamColor(int teamId, int which)
{
    const bool lowColour = g_ColorDepth < 16;
    // Id 0 stands for no team and gets fixed colours without a query. Without this branch it would
    // go to the look-up, where a missing row throws. In 0x00BBGGRR order 0xB56B18 is blue B5,
    // green 6B, red 18.
    if (teamId == 0) {
        if (which == 1)
            return lowColour ? paletteColor(15) : qint32(0xFFFFFF);
        return lowColour ? paletteColor(1) : qint32(0xB56B18);
    }
    QueryDef q = weeklyQuery("GET_TEAM'S_NAME_AND_COLORS");
    q.setParameter(QStringLiteral("ID"), teamId);
    Recordset rs = firstRow(q);
    if (rs.eof())
        noCurrentRecord();
    const QString n = QString::number(which);
    if (lowColour)
        return paletteColor(rs.value(QStringLiteral("8-Bit Color ") + n).toInt());
    return qint32(rs.value(QStringLiteral("Color ") + n).toLongLong());
}

} // namespace

qint32 paletteColor(int index)
{
    // Blue is the high byte, unlike the usual RRGGBB notation: entry 1, 0x800000, is dark blue and
    // entry 12, 0x0000FF, is pure red. The stored "8-Bit Color" values are positions in this
    // table, so the order must not change.
    static constexpr std::array<qint32, 16> palette = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    // Reported as a DbError so that callers who already catch failed look-ups catch a bad index
    // the same way.
    if (index < 0 || index >= int(palette.size()))
        throw DbError(9, QStringLiteral("Subscript out of range"));
    return palette[size_t(index)];
}

QString Get_School_Name(int teamId)
{
    QueryDef q = weeklyQuery("GET_SCHOOL_NAME_FROM_ID");
    q.setParameter(QStringLiteral("ID"), teamId);
    Recordset rs = firstRow(q);
    // A row whose name is Null gives the same text as a missing row. Other look-ups here pass this
    // result on as a query parameter, so an unknown id makes them search for "Unknown Team".
    if (rs.eof() || rs.isNull(QStringLiteral("Varsitex Full Name")))
        return QStringLiteral("Unknown Team");
    return rs.value(QStringLiteral("Varsitex Full Name")).toString();
}

int Get_School_ID(const QString &schoolName)
{
    QueryDef q = weeklyQuery("GET_ID_FROM_SCHOOL_NAME");
    q.setParameter(QStringLiteral("teamname"), schoolName);
    Recordset rs = firstRow(q);
    if (rs.eof())
        return 0;
    return rs.value(QStringLiteral("ID")).toInt();
}

QString Get_Nickname(int teamId)
{
    QueryDef q = weeklyQuery("GET_NICKNAME_FROM_ID");
    q.setParameter(QStringLiteral("IDer"), teamId);
    Recordset rs = firstRow(q);
    if (rs.eof())
        return {};
    return rs.value(QStringLiteral("Official Nickname")).toString();
}

int Get_Icon_Number(int teamId)
{
    constexpr int blankIcon = 120;
    if (teamId == 0)
        return blankIcon;
    QueryDef q = weeklyQuery("GET_ICON_NUMBER_FROM_ID");
    q.setParameter(QStringLiteral("teamid"), teamId);
    Recordset rs = firstRow(q);
    // No team, no row and a Null icon all end at the blank icon; a plain toInt() on Null would
    // give 0, another index in the strip.
    if (rs.eof() || rs.isNull(QStringLiteral("Icon ID")))
        return blankIcon;
    return rs.value(QStringLiteral("Icon ID")).toInt();
}

QHash<int, int> Get_All_Icon_Numbers()
{
    constexpr int blankIcon = 120;
    QHash<int, int> out;
    Recordset rs = g_WeeklyDatafile.openSql(QStringLiteral("SELECT \"ID\", \"Icon ID\" FROM \"Team Lookup\""), {},
                                            RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext()) {
        // Fields are read by position, 0 for "ID" and 1 for "Icon ID", so the order in the SELECT
        // must stay in step with these reads. Null becomes the blank icon, as in Get_Icon_Number.
        const QVariant icon = rs.value(1);
        out.insert(rs.value(0).toInt(), icon.isNull() ? blankIcon : icon.toInt());
    }
    return out;
}

int Get_Conference_ID(int teamId, int collapsed)
{
    QueryDef q = weeklyQuery("GET_CONFERENCEID_FROM_TEAMID");
    q.setParameter(QStringLiteral("teamid"), teamId);
    Recordset rs = firstRow(q);
    if (rs.eof())
        noCurrentRecord();
    // Only -1 selects the collapsed id; any other value, 1 included, reads "Conference ID".
    return rs.value(collapsed == -1 ? QStringLiteral("Conference Collapsed ID") : QStringLiteral("Conference ID"))
        .toInt();
}

QString Get_Conference_Name(int conferenceId, int full, const QString &fallback)
{
    QueryDef q = weeklyQuery("GET_CONFERENCE_NAME_FROM_CONFERENCEID");
    q.setParameter(QStringLiteral("ConfID"), conferenceId);
    Recordset rs = firstRow(q);
    if (rs.eof()) {
        // The test keeps the word from being doubled: "West" becomes "West Conference", while
        // "West Conference" is returned as it is. It respects case, so "west conference" would
        // still get the suffix.
        if (fallback.contains(QLatin1String("Conference"), Qt::CaseSensitive))
            return fallback;
        return fallback + QStringLiteral(" Conference");
    }
    return rs.value(full == -1 ? QStringLiteral("Full Name") : QStringLiteral("Medium Name")).toString();
}

QString Get_School_City_State(int teamId)
{
    QueryDef q = weeklyQuery("GET_SCHOOL_CITY_AND_STATE");
    q.setParameter(QStringLiteral("IDer"), teamId);
    Recordset rs = firstRow(q);
    if (rs.eof())
        return {};
    return rs.value(QStringLiteral("City")).toString() + QStringLiteral(", ") +
           rs.value(QStringLiteral("State")).toString();
}

QString Get_School_Location(int teamId)
{
    if (teamId == 0)
        return {};
    QueryDef q = weeklyQuery("GET_SCHOOL_INFO");
    q.setParameter(QStringLiteral("teamid"), teamId);
    Recordset rs = firstRow(q);
    // Unlike Get_School_City_State, which gives "" here, a nonzero id without a row throws.
    if (rs.eof())
        noCurrentRecord();
    return rs.value(QStringLiteral("City")).toString() + QStringLiteral(", ") +
           rs.value(QStringLiteral("State")).toString();
}

qint32 Get_Team_Color1(int teamId)
{
    return teamColor(teamId, 1);
}

qint32 Get_Team_Color2(int teamId)
{
    return teamColor(teamId, 2);
}

namespace {

// For place "5" the formats give "  [#5]", " [#5]", "#5 " and "5" in the order tested. The spaces
// are part of the result, so callers can join it directly to a school name. An unknown format
// gives "".
QString formatRanking(const QString &place, const QString &format)
{
    if (format == QLatin1String("Suffix_Brace_2_Space_Lead"))
        return QStringLiteral("  [#") + place + QLatin1Char(']');
    if (format == QLatin1String("Suffix_Brace_1_Space_Lead"))
        return QStringLiteral(" [#") + place + QLatin1Char(']');
    if (format == QLatin1String("Prefix"))
        return QLatin1Char('#') + place + QLatin1Char(' ');
    if (format == QLatin1String("Raw"))
        return place;
    return {};
}

// School names match as the datafile compares them: ASCII letters without case.
QString schoolKey(const QString &schoolName)
{
    QString key = schoolName;
    for (QChar &ch : key)
        if (ch.unicode() < 128)
            ch = ch.toLower();
    return key;
}

} // namespace

QString Get_Team_Ranking(const QString &schoolName, const QString &format, const std::optional<QString> &pollName,
                         const std::optional<QString> &pollWeek)
{
    QueryDef q = weeklyQuery("GET_TEAM_RANKING");
    q.setParameter(QStringLiteral("SchoolName"), schoolName);
    // The registry is read only when the caller gave no value, so passing both poll and week saves
    // two reads on each call.
    q.setParameter(QStringLiteral("pollname"),
                   pollName ? *pollName : Read_Datafile_Registry(QStringLiteral("TEAMPOLLRANKINGPOLLNAME")));
    q.setParameter(QStringLiteral("PollWeek"),
                   pollWeek ? *pollWeek : Read_Datafile_Registry(QStringLiteral("CURRENT_POLL_WEEK_NUMBER")));
    Recordset rs = firstRow(q);
    if (rs.eof() || rs.isNull(QStringLiteral("Place")))
        return {};
    return formatRanking(rs.value(QStringLiteral("Place")).toString(), format);
}

QString PollRanks::shown(const QString &schoolName, const QString &format)
{
    if (g_ShowTeamRankings != 1)
        return QString();
    // A ranking is an extra beside the name, so a failed look-up shows nothing instead of stopping
    // the row that asked for it.
    try {
        return of(schoolName, format);
    } catch (const DbError &) {
        return QString();
    }
}

QString PollRanks::of(const QString &schoolName, const QString &format)
{
    if (!m_read) {
        // Set before the read is tried, so a failed bulk read is not repeated for every row of the
        // list.
        m_read = true;
        try {
            if (!m_given) {
                m_poll = Read_Datafile_Registry(QStringLiteral("TEAMPOLLRANKINGPOLLNAME"));
                m_week = Read_Datafile_Registry(QStringLiteral("CURRENT_POLL_WEEK_NUMBER"));
            }
            // The whole poll week at once; a school keeps its first row in place order, as one look-up finds.
            QueryDef q = weeklyQuery("GET_CURRENT_POLLS");
            q.setParameter(QStringLiteral("pollname"), *m_poll);
            q.setParameter(QStringLiteral("weeker"), *m_week);
            QHash<QString, QString> places;
            for (Recordset rs = firstRow(q); !rs.eof(); rs.moveNext()) {
                const QString key = schoolKey(rs.value(QStringLiteral("School")).toString());
                // The first row wins even when its Place is Null: it is stored as "" and a later
                // row for the school does not replace it. Get_Team_Ranking likewise looks at its
                // first row only.
                if (!places.contains(key))
                    places.insert(key, rs.isNull(QStringLiteral("Place")) ? QString()
                                                                          : rs.value(QStringLiteral("Place")).toString());
            }
            m_places = std::move(places);
        } catch (const DbError &) {
            // Each look-up then reads for itself and fails as it would.
            if (!m_given) {
                // The registry may have yielded the poll but failed on the week. Clearing both
                // makes Get_Team_Ranking read them itself; values given to the constructor are
                // kept and passed on.
                m_poll.reset();
                m_week.reset();
            }
            m_places.reset();
        }
    }
    if (!m_places)
        return Get_Team_Ranking(schoolName, format, m_poll, m_week);
    const auto found = m_places->constFind(schoolKey(schoolName));
    // A school not in the poll and one stored with "" are both unranked. Without the isEmpty()
    // test the second would be formatted as " [#]".
    if (found == m_places->cend() || found->isEmpty())
        return {};
    return formatRanking(*found, format);
}

int Get_Next_Opponent_ID(int teamId)
{
    // The game the team list and the tray name as its next one.
    const NextGame game = Find_Next_Game(teamId);
    // The team's own id marks that no game was found, since 0 is already a possible opponent id.
    return game.found ? game.opponentId : teamId;
}

int Get_Matchup_Year(const QString &teamName, const QString &opponentName, int latest)
{
    if (teamName.isEmpty() || opponentName.isEmpty())
        return 0;
    QueryDef q = historicQuery("GET_2_TEAMS_EARLIEST_OR_LATEST_MATCHUP");
    q.setParameter(QStringLiteral("Teamer"), teamName);
    q.setParameter(QStringLiteral("opponenter"), opponentName);
    Recordset rs = q.openRecordset(RecordsetType::Dynaset);
    if (rs.eof())
        return 0;
    // The order is set on the first recordset and the year is read from a second one opened from
    // it. The eof test above ensures there is a row to read.
    rs.setSort(latest != 0 ? QStringLiteral("[Year] DESC") : QStringLiteral("[Year] ASC"));
    const Recordset sorted = rs.openRecordset();
    return sorted.value(QStringLiteral("year")).toInt();
}

bool Has_Historic_Team_Stats(int teamId, int year)
{
    // Earlier years are answered without touching the historic datafile.
    if (year < 1996)
        return false;
    QueryDef q = historicQuery("GET_HISTORIC_TEAM_STATS_PASSING");
    q.setParameter(QStringLiteral("whichyear"), year);
    q.setParameter(QStringLiteral("teamid"), teamId);
    return !firstRow(q).eof();
}

bool Has_Box_Score()
{
    if (g_MatchupGameDate.isEmpty())
        return false;
    // The date "0" counts as having a box score without any query being run.
    if (g_MatchupGameDate == QLatin1String("0"))
        return true;
    QueryDef q = weeklyQuery("GET_GAME_BOX_SCORE");
    q.setParameter(QStringLiteral("Teamer"), Get_School_Name(g_MatchupTeamID));
    q.setParameter(QStringLiteral("dater"), g_MatchupGameDate);
    return !firstBoxScore(q).isNull();
}

QString Get_Box_Score(const QString &schoolName, const QDateTime &gameDate)
{
    if (g_MatchupGameDate.isEmpty())
        return {};
    // The historic datafile is searched first and the weekly one only when that has no text. Both
    // queries are fetched before the first one runs, so a failure to get either ends the call.
    for (QueryDef q : {historicQuery("GET_GAME_BOX_SCORE"), weeklyQuery("GET_GAME_BOX_SCORE")}) {
        q.setParameter(QStringLiteral("Teamer"), schoolName);
        q.setParameter(QStringLiteral("dater"), gameDate);
        const QString box = firstBoxScore(q);
        if (!box.isNull())
            return box;
    }
    return {};
}

QString Get_Playing_Surface(int homeTeamId)
{
    QueryDef q = weeklyQuery("GET_PLAYING_SURFACE");
    q.setParameter(QStringLiteral("hometeamid"), homeTeamId);
    Recordset rs = firstRow(q);
    if (rs.eof())
        return {};
    const QVariant surface = rs.value(QStringLiteral("SURFACE"));
    const QVariant subType = rs.value(QStringLiteral("Surface SubType"));
    // This must come before the switch: toInt() on Null gives 0, which would report an unknown
    // surface as natural grass.
    if (surface.isNull())
        return {};
    switch (surface.toInt()) {
    case 0:
        if (subType.isNull())
            return QStringLiteral("Natural Grass");
        // The subtype already carries the word, so it is widened in place: "Natural (Rye)" becomes
        // "Natural Grass (Rye)". A subtype without "Natural" is returned unchanged.
        return subType.toString().replace(QLatin1String("Natural"), QLatin1String("Natural Grass"), Qt::CaseSensitive);
    case 1:
        if (subType.isNull())
            return QStringLiteral("Artificial Turf");
        return QStringLiteral("Artificial Turf  (") + subType.toString() + QLatin1Char(')');
    default:
        return {};
    }
}

int Get_Completed_Game_Score(int leftTeamId, int rightTeamId, int &leftScore, int &rightScore, int &overtime,
                             int &winner)
{
    if (g_MatchupGameDate.isEmpty())
        return 0;

    // The home team's own row: "we" is the home score.
    QueryDef byTeam = weeklyQuery("GET_COMPLETED_GAME_SCORE_BY_TEAM");
    byTeam.setParameter(QStringLiteral("Teamer"), Get_School_Name(rightTeamId));
    byTeam.setParameter(QStringLiteral("dater"), g_MatchupGameDate);
    Recordset rs = firstRow(byTeam);
    bool homeRow = true;
    // A home row with a Null "we" has no score yet, so it counts as missing and the visitor's row
    // is tried. The outputs are not written until one row has passed this test, which leaves them
    // untouched when 0 is returned.
    if (rs.eof() || rs.isNull(QStringLiteral("we"))) {
        // Else the visitor's row: "we" is the visiting score.
        QueryDef byOpponent = weeklyQuery("GET_COMPLETED_GAME_SCORE_BY_OPPONENT");
        byOpponent.setParameter(QStringLiteral("Teamer"), Get_School_Name(leftTeamId));
        byOpponent.setParameter(QStringLiteral("dater"), g_MatchupGameDate);
        rs = firstRow(byOpponent);
        if (rs.eof() || rs.isNull(QStringLiteral("we")))
            return 0;
        homeRow = false;
    }
    const int we = rs.value(QStringLiteral("we")).toInt();
    const int they = rs.value(QStringLiteral("they")).toInt();
    // "we" belongs to the team whose row was found, so the sides swap with homeRow. A home win of
    // 24 to 17 reads we 24, they 17 in the home row and we 17, they 24 in the visitor's; both give
    // right 24, left 17 and winner 1.
    rightScore = homeRow ? we : they;
    leftScore = homeRow ? they : we;
    overtime = rs.value(QStringLiteral("ot")).toInt();
    winner = rightScore < leftScore ? 0 : 1; // a tie counts for the home team
    return -1;
}

} // namespace vtx::core
