/*
 * Turns the datafile fields of a game into what the lists show: a GameCell of text, tooltip and
 * icon, or a plain text. The TV, radio, result and line functions work from their arguments and
 * from small shared helpers for icons, channel notes and split-radio codes. Row tags link the
 * lists to the selection: weeklyGameTag joins the fields of a game with bars, and takeSelectedGame
 * and gameSides read them back by field number, so the three must agree on the order.
 * takeSelectedGame stores the chosen matchup in globals, while the date and favorite checks just
 * read theirs. The remaining functions work out periods, TV weeks, series headings and web
 * addresses.
 */
#include "core/GameCells.h"

#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/ListTags.h"
#include "core/globals.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/MessageBox.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>
#include <limits>

namespace vtx::core {

namespace {

// "Z" in a broadcaster field stands for no broadcaster, the same as a null.
bool isNullOrZ(const QVariant &v)
{
    return v.isNull() || v.toString() == QLatin1String("Z");
}

// Gives 0, the value of a cell without an icon, for a null or non-numeric id. A stored id of 0 is
// still an id and comes back as the offset itself.
int iconOf(const QVariant &datafileIconId)
{
    bool ok = false;
    const int id = datafileIconId.toInt(&ok);
    return datafileIconId.isNull() || !ok ? 0 : id + kBroadcastIconOffset;
}

// Comes back empty unless the TV code contains "PPV" and a channel is stored, so callers append it
// without a test. The two leading spaces set it off from the name before it.
QString channelNote(const QVariant &tv, const QVariant &gpChannel)
{
    if (gpChannel.isNull() || !tv.toString().contains(QLatin1String("PPV")))
        return QString();
    return QStringLiteral("  (DirecTV Channel ") + gpChannel.toString() + QLatin1Char(')');
}

// An unknown code gives -1 and not 0, because callers add the icon offset to each value from 0 up.
// The four icons are plain ints in the order SS, SX, XX, XS; swapping two compiles and shows the
// wrong picture.
int splitIconFor(const QString &code, int ss, int sx, int xx, int xs)
{
    if (code == QLatin1String("SS"))
        return ss;
    if (code == QLatin1String("SX"))
        return sx;
    if (code == QLatin1String("XX"))
        return xx;
    if (code == QLatin1String("XS"))
        return xs;
    return -1;
}

// The order is prefix, name, rank, site in brackets, homecoming mark. Capitals apply just to "H"
// games and to the name alone, so the rank suffix and site keep their own case.
QString opponentWithMarks(const QString &prefix, const QString &where, const QString &opponent, bool homeInCapitals,
                          const QString &rankSuffix, const QVariant &site, const QString &homecomingMark,
                          bool homecoming)
{
    QString text = prefix;
    text += where == QLatin1String("H") && homeInCapitals ? opponent.toUpper() : opponent;
    text += rankSuffix;
    if (!site.isNull())
        text += QStringLiteral("  [") + site.toString() + QLatin1Char(']');
    if (homecoming)
        text += homecomingMark;
    return text;
}

} // namespace

// Text that doesn't match the pattern, such as "9/6/2025" in place of "September 6, 2025", gives
// an invalid date, so callers have to test isValid().
QDate datafileDate()
{
    return usEnglish().toDate(g_DatafileDate.trimmed(), QStringLiteral("MMMM d, yyyy"));
}

// Writes the fields of the value as they stand, without converting between zones, for example
// "9/6/2025 7:05 PM". weeklyGameTag stores this text as field 3 of the row tag.
QString easternTimeText(const QDateTime &et)
{
    return et.isValid() ? usEnglish().toString(et, QStringLiteral("M/d/yyyy h:mm AP")) : QString();
}

void takeSelectedGame(const QString &gameRowTag)
{
    const QString team = Get_Tag_Field(gameRowTag, 1), opponent = Get_Tag_Field(gameRowTag, 2);
    // Both ids are needed. If either is empty, all three globals are reset together, so that an
    // earlier selection can't be mistaken for this one.
    if (!team.isEmpty() && !opponent.isEmpty()) {
        g_MatchupTeamID = team.toInt();
        g_MatchupOpponentID = opponent.toInt();
        g_MatchupGameDate = Get_Tag_Field(gameRowTag, 3);
    } else {
        g_MatchupTeamID = 0;
        g_MatchupOpponentID = 0;
        g_MatchupGameDate.clear();
    }
}

void showMatchupsOnlyForFbsMessage()
{
    platform::MessageBox::show(
        QStringLiteral("Head-to-Head Matchups are available only for games between two NCAA Division I FBS teams."),
        platform::MessageBox::Information);
}

// A setting that is not a number reads as 0 through toInt().
SplitRadioIcons readSplitRadioIcons()
{
    SplitRadioIcons icons;
    icons.siriusX2 = Read_Datafile_Registry(QStringLiteral("SPLITRADIOICONID_SIRIUSX2")).toInt();
    icons.siriusXm = Read_Datafile_Registry(QStringLiteral("SPLITRADIOICONID_SIRIUSXM")).toInt();
    icons.xmX2 = Read_Datafile_Registry(QStringLiteral("SPLITRADIOICONID_XMX2")).toInt();
    icons.xmSirius = Read_Datafile_Registry(QStringLiteral("SPLITRADIOICONID_XMSIRIUS")).toInt();
    return icons;
}

QString scheduleOpponentText(const QString &where, const QString &opponent, bool homeInCapitals,
                             const QString &rankSuffix, const QVariant &site, bool homecoming)
{
    // "N" is a neutral site and "A" an away game; other values, "H" among them, get no prefix.
    const QString prefix = where == QLatin1String("N")   ? QStringLiteral("vs. ")
                           : where == QLatin1String("A") ? QStringLiteral("at ")
                                                         : QString();
    return opponentWithMarks(prefix, where, opponent, homeInCapitals, rankSuffix, site,
                             QStringLiteral("  [Homecoming]"), homecoming);
}

// The same text as scheduleOpponentText with shorter marks: "v. ", "@ " and "[HC]".
QString opponentScheduleText(const QString &where, const QString &opponent, bool homeInCapitals,
                             const QString &rankSuffix, const QVariant &site, bool homecoming)
{
    const QString prefix = where == QLatin1String("N")   ? QStringLiteral("v. ")
                           : where == QLatin1String("A") ? QStringLiteral("@ ")
                                                         : QString();
    return opponentWithMarks(prefix, where, opponent, homeInCapitals, rankSuffix, site, QStringLiteral("  [HC]"),
                             homecoming);
}

// The words begin with a space because resultCell appends them straight after the margin. Zero,
// and counts above five, give an empty text.
QString overtimeWords(int overtimes)
{
    switch (overtimes) {
    case 1:
        return QStringLiteral(" in Overtime");
    case 2:
        return QStringLiteral(" in Double Overtime");
    case 3:
        return QStringLiteral(" in Triple Overtime");
    case 4:
        return QStringLiteral(" in Quadruple Overtime");
    case 5:
        return QStringLiteral(" in Quintuple Overtime");
    default:
        return QString();
    }
}

// Reads a score of whatever stored type as a whole number; a null or unreadable value counts as 0,
// so resultCell tests for null before calling this.
qint64 scoreOf(const QVariant &score)
{
    switch (score.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        return score.toLongLong();
    default:
        break;
    }
    bool ok = false;
    // Whole-number text is parsed before trying a double, since a double holds whole numbers
    // exactly just up to 2^53 and would change the last digits of larger ones.
    if (const qint64 whole = score.toString().trimmed().toLongLong(&ok); ok)
        return whole;
    const double d = score.toDouble(&ok);
    // 2^63 is exact as a double, while the largest qint64, one less, is not. Hence the upper test
    // uses >= and the lower one <, as -2^63 itself still fits.
    constexpr double twoTo63 = 9223372036854775808.0;
    if (!ok || std::isnan(d))
        return 0;
    if (d >= twoTo63)
        return std::numeric_limits<qint64>::max();
    if (d < -twoTo63)
        return std::numeric_limits<qint64>::min();
    // The range tests above must come first: converting an out-of-range double to an integer is
    // undefined. The fraction is cut off, so "17.9" gives 17.
    return static_cast<qint64>(d);
}

// A signed subtraction could overflow, as scoreOf can return both ends of the qint64 range. Scores
// 24 and 17 give "7" in either order.
QString scoreMarginText(qint64 a, qint64 b)
{
    // In unsigned arithmetic the difference of the larger less the smaller is exact.
    return QString::number(a > b ? quint64(a) - quint64(b) : quint64(b) - quint64(a));
}

// Scores of 24 and 17 with two overtimes give "W (2ot)" and the tooltip "Won by 7 in Double
// Overtime". With six overtimes the cell still shows "(6ot)", but the tooltip has no overtime
// words.
GameCell resultCell(const QVariant &we, const QVariant &they, int overtimes)
{
    // One missing score is enough to leave the game undecided; scoreOf would otherwise turn the
    // null into a 0 and show a result.
    if (we.isNull() || they.isNull())
        return {QStringLiteral(" "), QStringLiteral("TBD"), 0};
    const qint64 us = scoreOf(we), them = scoreOf(they);
    const QString letter = us > them ? QStringLiteral("W") : us < them ? QStringLiteral("L") : QStringLiteral("T");
    const QString verb = us > them   ? QStringLiteral("Won")
                         : us < them ? QStringLiteral("Lost")
                                     : QStringLiteral("Tied");
    GameCell cell;
    cell.text = letter;
    if (overtimes > 0)
        cell.text += QStringLiteral(" (%1ot)").arg(overtimes);
    cell.toolTip = verb + QStringLiteral(" by ") + scoreMarginText(us, them) + overtimeWords(overtimes);
    return cell;
}

GameCell scheduleTvCell(const QVariant &tv, const QVariant &tvFullName, const QVariant &tvIconId,
                        const QVariant &gpFullName, const QVariant &gpIconId, const QVariant &gpChannel,
                        int gamePlanChannels)
{
    GameCell cell;
    if (isNullOrZ(tvFullName))
        return cell;
    // The gp name and icon replace the regular ones just when gamePlanChannels is 1 and a gp icon
    // is stored. The channel note is added after either choice.
    if (gamePlanChannels != 1 || gpIconId.isNull()) {
        cell.icon = iconOf(tvIconId);
        cell.toolTip = tvFullName.toString();
    } else {
        cell.icon = iconOf(gpIconId);
        cell.toolTip = gpFullName.toString();
    }
    cell.toolTip += channelNote(tv, gpChannel);
    return cell;
}

// "Z" as a full name means that side has no service. With one service the cell takes that
// service's icon and name; with two it names both, our team's first, and takes a split icon; with
// none it stays empty.
GameCell scheduleRadioCell(const QString &radioFullName, const QVariant &radioIconId, const QString &radioAwayFullName,
                           const QVariant &radioAwayIconId, const QString &radioTwoHead, const QString &teamName,
                           const QString &opponent, const SplitRadioIcons &icons)
{
    const bool ours = radioFullName != QLatin1String("Z");
    const bool theirs = radioAwayFullName != QLatin1String("Z");
    GameCell cell;
    if (ours && !theirs) {
        cell.icon = iconOf(radioIconId);
        cell.toolTip = radioFullName;
    } else if (ours && theirs) {
        cell.toolTip = radioFullName + QStringLiteral(" (") + teamName + QStringLiteral(")  &  ") + radioAwayFullName +
                       QStringLiteral(" (") + opponent + QLatin1Char(')');
        const int split = splitIconFor(radioTwoHead, icons.siriusX2, icons.siriusXm, icons.xmX2, icons.xmSirius);
        // An unknown two-service code loses just the icon; the tooltip still names both services.
        cell.icon = split < 0 ? 0 : split + kBroadcastIconOffset;
    } else if (theirs) {
        cell.icon = iconOf(radioAwayIconId);
        cell.toolTip = radioAwayFullName;
    }
    return cell;
}

// Keeps just the first letter of the month, so January, June and July look alike. A one-digit day
// gets two more spaces: "S   5" beside "S 15".
QString compactDate(const QDate &date)
{
    if (!date.isValid())
        return QString();
    const QString month = usEnglish().toString(date, QStringLiteral("MMM")).left(1);
    return month + (date.day() < 10 ? QStringLiteral("  ") : QString()) + QLatin1Char(' ') +
           QString::number(date.day());
}

// The weekday is taken from the shown date even when the time is still open, as in "Saturday
// (Game Time TBA)".
QString weekdayAndTime(const Kickoff &kickoff)
{
    const QString time = kickoff.tba ? QStringLiteral("Game Time TBA") : kickoffTimeText(kickoff);
    return usEnglish().toString(kickoff.shown.date(), QStringLiteral("dddd")) + QStringLiteral("  (") + time + QLatin1Char(')');
}

// The text counterpart of scheduleTvCell. It tests the short TV code for null or "Z" instead of
// the full name, and chooses the gp entry by its abbreviation instead of its icon.
GameCell weeklyTvCell(const QVariant &tv, const QVariant &tvFullName, const QVariant &gpAbbreviation,
                      const QVariant &gpFullName, const QVariant &gpChannel, int gamePlanChannels)
{
    GameCell cell;
    if (isNullOrZ(tv)) {
        cell.text = QStringLiteral(" ");
        return cell;
    }
    if (gamePlanChannels != 1 || gpAbbreviation.isNull()) {
        cell.text = tv.toString();
        if (!tvFullName.isNull())
            cell.toolTip = tvFullName.toString();
    } else {
        cell.text = gpAbbreviation.toString();
        if (!gpFullName.isNull())
            cell.toolTip = gpFullName.toString();
    }
    cell.toolTip += channelNote(tv, gpChannel);
    return cell;
}

// "ZZ" means neither side has a service, and "Z" for the visitor leaves the home service alone.
// When both exist, the visitor comes first in the text and in the tooltip, so the two must be kept
// in the same order.
GameCell weeklyRadioCell(const QString &radioCombined, const QString &homeShort, const QString &awayShort,
                         const QString &radioFullName, const QString &radioAwayFullName, const QString &team,
                         const QString &opponent)
{
    GameCell cell;
    if (radioCombined == QLatin1String("ZZ")) {
        cell.text = QStringLiteral(" ");
        return cell;
    }
    if (awayShort == QLatin1String("Z")) {
        cell.text = homeShort;
        cell.toolTip = radioFullName;
    } else {
        cell.text = awayShort + QStringLiteral(" & ") + homeShort;
        cell.toolTip = radioAwayFullName + QStringLiteral(" (") + opponent + QStringLiteral(")  &  ") + radioFullName +
                       QStringLiteral(" (") + team + QLatin1Char(')');
    }
    // Done after the two halves are joined, so that either can be replaced: "000 & 123" becomes
    // "TBA & 123".
    cell.text.replace(QLatin1String("000"), QLatin1String("TBA"));
    return cell;
}

// The favorite field carries two codes beside team names: "YY" for an even game and "ZZ" for no
// line. Otherwise the line is written without a sign, so -3.5 and 3.5 both give "3½", and a null
// gives "NA".
QString lineText(const QString &favorite, const QVariant &line)
{
    if (favorite == QLatin1String("YY"))
        return QStringLiteral("Even");
    if (favorite == QLatin1String("ZZ"))
        return QStringLiteral("-");
    return Format_Point_Spread(line, false);
}

GameCell favoriteCell(const QString &favorite, const QVariant &line)
{
    if (favorite == QLatin1String("YY"))
        return {QStringLiteral("-"), QString(), 0};
    if (favorite == QLatin1String("ZZ"))
        return {QStringLiteral("[No line available]"), QString(), 0};
    // Both codes have returned by now, so lineText formats the number itself here.
    return {favorite, favorite + QStringLiteral(" is favored by ") + lineText(favorite, line), 0};
}

// Null is caught first because Format_Point_Spread would write it as "NA" instead of a dash.
QString overUnderText(const QVariant &overUnder)
{
    return overUnder.isNull() ? QStringLiteral("-") : Format_Point_Spread(overUnder, false);
}

// "Today" needs the program date and the shown date to agree. A game from yesterday's program that
// is shown after midnight gets its date, such as "9/6", instead.
QString gameDateText(const QDateTime &shown, const QDate &programDate, const QDate &today)
{
    if (programDate == today && shown.date() == today)
        return QStringLiteral("Today");
    return usEnglish().toString(shown.date(), QStringLiteral("M/d"));
}

// The start date follows in each case: one day gives "Saturday, September 6, 2025" and seven days
// "7-Day Period Beginning September 6, 2025". Other lengths show the date alone.
QString periodCaption(int periodDays, const QDate &start)
{
    QString period;
    switch (periodDays) {
    case 1:
        period = usEnglish().toString(start, QStringLiteral("dddd")) + QStringLiteral(", ");
        break;
    case 7:
        period = QStringLiteral("7-Day Period Beginning ");
        break;
    case 28:
        period = QStringLiteral("28-Day Period Beginning ");
        break;
    case 180:
        period = QStringLiteral("Remainder of Season, Beginning ");
        break;
    default:
        break;
    }
    return QStringLiteral("Division I FBS Schedule for ") + period +
           usEnglish().toString(start, QStringLiteral("MMMM d, yyyy"));
}

// A program day runs from 5:00 in the morning to 4:59 the next morning in display time. Seven days
// from September 6 end at 4:59 on September 13, so the next period, starting at 5:00, shares no
// minute with this one.
std::pair<QDateTime, QDateTime> periodRangeUtc(const QDate &start, int periodDays)
{
    // Qt::UTC here just holds the display clock's fields without daylight-saving shifts;
    // Display_Time_To_UTC then makes the real conversion.
    const QDateTime from(start, QTime(5, 0), Qt::UTC);
    const QDateTime to(start.addDays(periodDays), QTime(4, 59), Qt::UTC);
    return {Display_Time_To_UTC(from, 0), Display_Time_To_UTC(to, 0)};
}

// An unknown key leaves the date as it is. Month steps stop at the end of a shorter month, so
// March 31 goes back to February 28 or 29, and stepping forward again gives that day in March, not
// the 31st.
QDate stepStartDate(const QDate &start, const QString &key)
{
    if (key == QLatin1String("bmonth"))
        return start.addMonths(-1);
    if (key == QLatin1String("bweek"))
        return start.addDays(-7);
    if (key == QLatin1String("bday"))
        return start.addDays(-1);
    if (key == QLatin1String("fday"))
        return start.addDays(1);
    if (key == QLatin1String("fweek"))
        return start.addDays(7);
    if (key == QLatin1String("fmonth"))
        return start.addMonths(1);
    return start;
}

QString tvWeekEntry(const TvWeek &week)
{
    const QDateTime s = Get_Display_Time(week.startUtc);
    // The end of a week is exclusive, as in currentTvWeekIndex, so one day is taken off to name
    // its last day: an end at 5:00 AM on September 8 is written as September 7.
    const QDateTime e = Get_Display_Time(week.endUtc).addDays(-1);
    return week.description + QStringLiteral("  (") + usEnglish().toString(s.date(), QStringLiteral("MMMM d")) +
           QStringLiteral(" to ") + usEnglish().toString(e.date(), QStringLiteral("MMMM d")) + QLatin1Char(')');
}

// Returns -1 for an empty list, the last week once the season is over, otherwise the week that
// contains nowUtc. If none does, the first week is chosen; if several do, the last of them.
int currentTvWeekIndex(const std::vector<TvWeek> &weeks, const QDateTime &nowUtc, const QDateTime &nowWall,
                       const QDate &seasonEnd)
{
    if (weeks.empty())
        return -1;
    // The last program day ends at 5:00 the next morning. nowWall must hold the display clock's
    // fields marked as UTC, like the value it is compared with, or the comparison would be off by
    // the zone offset.
    if (seasonEnd.isValid() && nowWall >= QDateTime(seasonEnd.addDays(1), QTime(5, 0), Qt::UTC))
        return int(weeks.size()) - 1;
    int current = 0;
    for (size_t i = 0; i < weeks.size(); ++i)
        if (weeks[i].startUtc <= nowUtc && weeks[i].endUtc > nowUtc)
            current = int(i);
    return current;
}

// Unlike scheduleRadioCell, the icons for SX and XS trade places here, which matches the tooltip's
// order of visitor before home team.
GameCell listingsRadioCell(const QString &radioCombined, const QString &awayShort, const QVariant &radioIconId,
                           const QString &radioFullName, const QString &radioAwayFullName, const QString &radioTwoHead,
                           const QString &team, const QString &opponent, const SplitRadioIcons &icons)
{
    GameCell cell;
    if (radioCombined == QLatin1String("ZZ")) {
        cell.text = QStringLiteral(" ");
        return cell;
    }
    if (awayShort == QLatin1String("Z")) {
        cell.icon = iconOf(radioIconId);
        cell.toolTip = radioFullName;
    } else {
        // The listings name the visitor's service first.
        const int split = splitIconFor(radioTwoHead, icons.siriusX2, icons.xmSirius, icons.xmX2, icons.siriusXm);
        cell.icon = split < 0 ? 0 : split + kBroadcastIconOffset;
        cell.toolTip = radioAwayFullName + QStringLiteral(" (") + opponent + QStringLiteral(")  &  ") + radioFullName +
                       QStringLiteral(" (") + team + QLatin1Char(')');
    }
    return cell;
}

// Makes no early return for a missing broadcaster: null fields simply give icon 0 and an empty
// tooltip.
GameCell listingsTvCell(const QVariant &tv, const QVariant &tvFullName, const QVariant &tvIconId,
                        const QVariant &gpFullName, const QVariant &gpIconId, const QVariant &gpChannel,
                        int gamePlanChannels)
{
    GameCell cell;
    if (gamePlanChannels == 1 && !gpIconId.isNull()) {
        cell.icon = iconOf(gpIconId);
        cell.toolTip = gpFullName.toString();
    } else {
        cell.icon = iconOf(tvIconId);
        cell.toolTip = tvFullName.toString();
    }
    cell.toolTip += channelNote(tv, gpChannel);
    return cell;
}

// The field order is a contract: takeSelectedGame reads fields 1 to 3, and gameSides reads 1, 2
// and 5. An invalid time leaves field 3 empty but keeps its place.
QString weeklyGameTag(const QString &teamId, const QString &opponentId, const QDateTime &et, const QString &opponent,
                      const QString &where)
{
    return teamId + QLatin1Char('|') + opponentId + QLatin1Char('|') + easternTimeText(et) + QLatin1Char('|') +
           opponent + QLatin1Char('|') + where;
}

bool isFavoriteGame(int teamId, int opponentId)
{
    // An id of 0 means no favorite is set; without the first test, a game whose id is 0 would then
    // match.
    return g_FavoriteTeamID != 0 && (teamId == g_FavoriteTeamID || opponentId == g_FavoriteTeamID);
}

// Puts the away side first and the home side second, with the row's team as the home side on a
// neutral field. Ids 12 and 34 give 12, 34 for "A" but 34, 12 for "H" or "N". Other values give a
// default GameSides.
GameSides gameSides(const QString &gameRowTag)
{
    const int team = Get_Tag_Field(gameRowTag, 1).toInt();
    const int opponent = Get_Tag_Field(gameRowTag, 2).toInt();
    const QString where = Get_Tag_Field(gameRowTag, 5);
    if (where == QLatin1String("H") || where == QLatin1String("N"))
        return {true, opponent, team};
    if (where == QLatin1String("A"))
        return {true, team, opponent};
    return {};
}

// A tie counts as half a win. The small addend avoids dividing by zero, so 0-0-0 gives ".000", and
// is too small to spoil a perfect record: 10-0-0 still rounds to "1.000". 7-3-1 gives 7.5 /
// 11.00001, or ".682".
QString winningPercentage(int wins, int losses, int ties)
{
    return thousandthsText((wins + ties / 2.0) / (wins + losses + ties + 0.00001));
}

QString thousandthsText(double fraction)
{
    QString text = QString::number(fraction, 'f', 3);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    return text;
}

// Wins and losses are seen from the given team. A record of 7-3-1 reads "leads", then "7 - 3 - 1
// (.682)" on the next line; an even one reads "Series is tied at" and runs on into the record.
QString seriesHeading(const QString &team, int wins, int losses, int ties, int firstYear)
{
    const int meetings = wins + losses + ties;
    if (meetings == 0)
        return QStringLiteral(" Historic Matchups:\n  [None]");
    // The team's name on its own line of the heading.
    QString standing;
    if (wins > losses)
        standing = platform::oneLine(team) + QStringLiteral(" leads");
    else if (wins < losses)
        standing = platform::oneLine(team) + QStringLiteral(" trails");
    else
        standing = QStringLiteral("Series is tied at");
    // The team's name is joined with + and not passed through arg(), so a percent sign in it can't
    // be taken for a place marker.
    return QStringLiteral(" Historic Matchups (s. %1):\n  ").arg(firstYear) + standing +
           QStringLiteral("\n  %1 - %2 - %3   (").arg(wins).arg(losses).arg(ties) +
           winningPercentage(wins, losses, ties) + QLatin1Char(')');
}

// Returns the address in the form QUrl writes it, or an empty text if it is blank or refused, so
// callers need to test for empty.
QString checkedWebAddress(const QString &address)
{
    QString text = address.trimmed();
    if (text.isEmpty())
        return QString();
    // A stored address without a scheme is a web address; any scheme given must be a web one.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+-]*:"));
    // The pattern allows no dot before the colon, so a dotted host name with a port is not
    // mistaken for a scheme and gets the prefix.
    if (!scheme.match(text).hasMatch())
        text.prepend(QLatin1String("http://"));
    // Strict mode makes a malformed address invalid instead of repairing it. The checks below also
    // refuse an address without a host, with a user name or password, or with a scheme other than
    // http and https.
    const QUrl url(text, QUrl::StrictMode);
    const QString given = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        (given != QLatin1String("http") && given != QLatin1String("https")))
        return QString();
    return url.toString();
}

} // namespace vtx::core
