/*
 * Reads a bowl's query rows into ready-made texts and lays those out as a calendar event.
 * readBowlFacts takes the general facts from the row the recordset stands on, then walks to the
 * end for the record crowd. The bowlEvent that takes an id runs the query and passes its rows
 * through both steps. Because the facts are already formatted for display, the event builder first
 * removes what does not suit a plain description, namely the note mark and the matchup's line
 * break.
 */
#include "history/BowlFacts.h"

#include "core/NumberFormat.h"
#include "core/globals.h"
#include "history/FieldTexts.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"

namespace vtx::history {

namespace c = vtx::core;

// The order follows the first letters, not the result: "Texas" beating "Ohio State" gives "(Ohio
// State vs. Texas on ...", since "O" comes before "T". The comparison is by character code, so it
// is case-sensitive.
QString recordGameText(const platform::db::Recordset &rs)
{
    const QString winner = fieldText(rs, "winner"), loser = fieldText(rs, "loser");
    const bool loserFirst = loser.left(1) <= winner.left(1);
    return QLatin1Char('(') + (loserFirst ? loser : winner) + QLatin1String(" vs. ") + (loserFirst ? winner : loser) +
           QLatin1String(" on ") + rs.value(QStringLiteral("Date")).toDate().toString(QStringLiteral("M/d/yyyy")) +
           QLatin1Char(')');
}

QString formerNamesCaption(const QString &names)
{
    return names.contains(QLatin1Char(',')) ? QStringLiteral("Former names:") : QStringLiteral("Former name:");
}

BowlFacts readBowlFacts(platform::db::Recordset &rs)
{
    BowlFacts f;
    // No rows gives the default facts: empty texts, icon 0 and not played.
    if (rs.eof())
        return f;
    f.mediumName = fieldText(rs, "Medium Name");
    f.fullName = fieldText(rs, "Full Name");
    f.location = fieldText(rs, "Location");
    f.years = fieldText(rs, "Years");
    f.formerNames = fieldText(rs, "Former Name(s)");
    f.url = fieldText(rs, "url");
    f.iconId = rs.value(QStringLiteral("Icon ID")).toInt();
    f.stadium = fieldText(rs, "Stadium") + QLatin1String("  (") +
                c::Format_Number(rs.value(QStringLiteral("Capacity")), QStringLiteral("#,##0")) + QLatin1Char(')');
    const QVariant surface = rs.value(QStringLiteral("Surface SubType"));
    f.surface = surface.isNull()                             ? QStringLiteral("Natural Grass")
                : surface.toString() == QLatin1String("PAT") ? QStringLiteral("Natural Grass (PAT)")
                                                             : surface.toString();
    // Two lines, one a participant.
    f.matchup = platform::oneLine(fieldText(rs, "Participant 1")) + QLatin1String("  vs.\n") +
                platform::oneLine(fieldText(rs, "Participant 2"));
    // Shortened when both sides are open; with one side known the text stays in full, as in "TBA
    // vs. Ohio State".
    const QString team1 = fieldText(rs, "Team 1"), team2 = fieldText(rs, "Team 2");
    f.teams = team1 == QLatin1String("TBA") && team2 == QLatin1String("TBA") ? QStringLiteral("TBA")
                                                                             : team1 + QLatin1String(" vs. ") + team2;
    // A null payout is unknown and not zero: 750000 reads "$750,000 per team" with the mark, null
    // reads "TBA".
    const QVariant payout = rs.value(QStringLiteral("Payout"));
    f.payout = payout.isNull() ? QStringLiteral("TBA")
                               : QLatin1Char('$') + c::Format_Number(payout, QStringLiteral("#,##0")) +
                                     QLatin1String(" per team") + QChar(0x00B9);
    f.tvName = fieldText(rs, "TV Full Name");
    f.nextUtc = rs.value(QStringLiteral("Next Date/Time (UTC)")).toDateTime();
    f.nextEt = rs.value(QStringLiteral("Next Date/Time (ET)")).toDateTime();
    // Judged by the first row's winner, so it has to be read before the loop below moves the
    // recordset on.
    f.played = !rs.value(QStringLiteral("winner")).isNull();
    // Starts on the row just read, so a record set in that game counts too. There is no early
    // exit, which lets a later flagged row replace both record texts together.
    for (; !rs.eof(); rs.moveNext()) {
        if (!rs.value(QStringLiteral("Record Attendance")).toBool())
            continue;
        f.recordCrowd = c::Format_Number(rs.value(QStringLiteral("Attendance")), QStringLiteral("#,##0"));
        f.recordGame = recordGameText(rs);
    }
    return f;
}

output::GameEvent bowlEvent(const BowlFacts &f)
{
    output::GameEvent e;
    e.Summary = f.mediumName.trimmed();
    e.Location = f.location;
    e.StartTime = f.nextUtc;
    // 12,600 seconds: a 20:00 kick-off ends at 23:30. An invalid start gives an invalid end.
    e.EndTime = f.nextUtc.addSecs(3 * 3600 + 1800);
    QString payout = f.payout;
    // The raised 1 refers to a note that the event's description does not carry.
    payout.remove(QChar(0x00B9));
    const QString pad = QStringLiteral("   ");
    QStringList lines;
    lines << f.fullName.toUpper() << QString() << QLatin1String("Bowl Summary ") + QString(67, QLatin1Char('-'))
          << pad + QLatin1String("Stadium:  ") + f.stadium
          << pad + QLatin1String("Record Crowd:  ") + f.recordCrowd + QLatin1String("  ") + f.recordGame
          << pad + QLatin1String("Surface:  ") + f.surface
          << pad + QLatin1String("Matchup:  ") + QString(f.matchup).replace(QLatin1Char('\n'), QLatin1Char(' '))
          << pad + QLatin1String("Teams:  ") + f.teams << pad + QLatin1String("Payout:  ") + payout
          << pad + QLatin1String("Television:  ") + f.tvName
          << pad + QLatin1String("Official Website:  ") +
                 (f.url.isEmpty() ? QStringLiteral("NA") : QLatin1String("http://") + f.url);
    e.Description = lines.join(QLatin1Char('\n'));
    // The year comes from the Eastern time because UTC can already be in the next one: 8:30 PM on
    // December 31, 2004 is January 1, 2005 in UTC, and the title keeps 2004. Without a valid date
    // the current season year stands in.
    e.FileTitle =
        QString::number(f.nextEt.isValid() ? f.nextEt.date().year() : c::g_SeasonYear) + QLatin1Char(' ') + e.Summary;
    return e;
}

output::GameEvent bowlEvent(int bowlId)
{
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("BOWL_QUERY"));
    q.setParameter(QStringLiteral("BowlIDNumber"), bowlId);
    platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::Dynaset);
    // Without this check an unknown id would still get a file title, made of the season year and a
    // blank, and callers could not tell it from a found bowl.
    if (rs.eof())
        return output::GameEvent();
    return bowlEvent(readBowlFacts(rs));
}

} // namespace vtx::history
