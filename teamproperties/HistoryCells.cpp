/*
 * Turns the stored values of a past season into display text: result, betting line and over/under
 * cells, short dates, coach names, and the wording for a season without games. The functions keep
 * no state and touch no widgets. The three cell functions return a HistoryCell whose text, tool
 * tip, bold flag and colour mark the caller applies to a list. The year limits for missing lines
 * here match the ones HistoryPane uses to hide those columns.
 */
#include "teamproperties/HistoryCells.h"

#include "core/Format.h"
#include "core/GameCells.h"

#include <QLocale>
#include <cmath>

namespace vtx::teamproperties {

namespace {

const char *const kOvertimeWords[] = {"", " in Overtime", " in Double Overtime", " in Triple Overtime",
                                      " in Quadruple Overtime", " in Quintuple Overtime"};

// Null and blank text both count as missing; a stored 0 does not, so a spread of 0 still reaches
// the "Toss Up" branch in lineCell.
bool empty(const QVariant &v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

} // namespace

HistoryCell resultCell(qint64 teamScore, qint64 opponentScore, const QVariant &overtimes, const QVariant &postseasonNameId,
                       int *outcome)
{
    int result = teamScore > opponentScore ? 1 : teamScore < opponentScore ? -1 : 0;
    // The postseason ids only settle a level score; a game with a winner on points ignores them.
    if (result == 0 && !postseasonNameId.isNull()) {
        if (postseasonNameId.toInt() == 195)
            result = 1;
        else if (postseasonNameId.toInt() == 196)
            result = -1;
    }
    if (outcome)
        *outcome = result;
    HistoryCell cell;
    cell.text = result > 0 ? QStringLiteral("W") : result < 0 ? QStringLiteral("L") : QStringLiteral("T");
    // A game without overtime carries 0 or nothing.
    const int ot = overtimes.toInt();
    if (!empty(overtimes) && ot != 0)
        cell.text += QStringLiteral(" (") + overtimes.toString() + QStringLiteral("ot)");
    cell.toolTip = (result > 0 ? QStringLiteral("Won") : result < 0 ? QStringLiteral("Lost") : QStringLiteral("Tied")) +
                   QStringLiteral(" by ") + core::scoreMarginText(teamScore, opponentScore);
    // The table covers one to five overtimes. With 6, the cell still reads "(6ot)" from the raw
    // value, but the tool tip stops after the margin, which keeps the index in range.
    if (ot >= 1 && ot <= 5)
        cell.toolTip += QLatin1String(kOvertimeWords[ot]);
    return cell;
}

HistoryCell lineCell(const QVariant &line, qint64 teamScore, qint64 opponentScore, int year)
{
    HistoryCell cell;
    if (empty(line)) {
        // Seasons before 1985 get a blank instead of "NL".
        if (year < 1985) {
            cell.text = QStringLiteral(" ");
        } else {
            cell.text = QStringLiteral("NL");
            cell.toolTip = QStringLiteral("No Line");
        }
        return cell;
    }
    const double value = line.toDouble();
    cell.text = core::Format_Point_Spread(line, true);
    if (value == 0) {
        cell.toolTip = QStringLiteral("Toss Up");
        return cell;
    }
    QString spread = cell.text;
    spread.remove(0, 1); // the sign
    if (value > 0) {
        cell.colour = HistoryCell::Colour::Red;
        cell.toolTip = QStringLiteral("Underdog by ") + spread + QStringLiteral(" Points");
    } else {
        cell.colour = HistoryCell::Colour::Green;
        cell.toolTip = QStringLiteral("Favorite by ") + spread + QStringLiteral(" Points");
    }
    // The team covers when it beats the spread. With a line of -7, a 24-14 win gives 14 - 24 =
    // -10, below -7, so it is covered; a 21-14 win gives -7, which is not below -7, so it is not.
    cell.bold = double(opponentScore) - double(teamScore) < value;
    cell.toolTip += cell.bold ? QStringLiteral("  (COVERED)") : QStringLiteral("  (DID NOT COVER)");
    return cell;
}

HistoryCell overUnderCell(const QVariant &overUnder, qint64 teamScore, qint64 opponentScore, int year)
{
    HistoryCell cell;
    if (empty(overUnder)) {
        if (year > 2004) {
            cell.text = QStringLiteral("NOU");
            cell.toolTip = QStringLiteral("No Over/Under");
        } else {
            cell.text = QStringLiteral(" ");
        }
        return cell;
    }
    cell.text = core::Format_Point_Spread(overUnder, false);
    // The line minus the points scored: 50 against 31-24 gives -5, an over; against 20-17 it gives
    // 13, an under.
    const double d = overUnder.toDouble() - (double(teamScore) + double(opponentScore));
    if (d < 0) {
        cell.bold = true;
        cell.toolTip = QStringLiteral("Total Score Went OVER");
    } else if (d > 0) {
        cell.toolTip = QStringLiteral("Total Score Went UNDER");
    } else {
        cell.bold = true;
        cell.colour = HistoryCell::Colour::Link;
        cell.toolTip = QStringLiteral("Total Score HIT THE NUMBER Exactly");
    }
    return cell;
}

QString compactDate(const QDate &date)
{
    if (!date.isValid())
        return QString();
    const QString month = QLocale(QLocale::English).monthName(date.month()).left(1);
    return month + (date.day() < 10 ? QStringLiteral("  ") : QString()) + QLatin1Char(' ') +
           QString::number(date.day());
}

QString emptySeasonText(const QString &opponent, int teamId, int year)
{
    const QString y = QString::number(year);
    if (opponent.trimmed().isEmpty())
        return QLatin1Char('[') + y + QStringLiteral(" Schedule & Results NA]");
    QString text = opponent;
    if (opponent == QLatin1String("[No Team]")) {
        // In the war years the text names the hiatus, except that team 193 gets the plain year in
        // 1917 and 1918.
        if (year == 1917 || year == 1918)
            text = teamId == 193 ? QStringLiteral("[No Team in ") + y + QLatin1Char(']')
                                 : QStringLiteral("[No Team in ") + y + QStringLiteral(" - WW I Hiatus]");
        else if (year >= 1942 && year <= 1945)
            text = QStringLiteral("[No Team in ") + y + QStringLiteral(" - WW II Hiatus]");
    } else if (opponent == QLatin1String("[No Records]")) {
        text = QStringLiteral("[No Records Kept for ") + y + QLatin1Char(']');
    }
    // Adds the year only where no branch above has done so: "[No Team]" in 1950 becomes "[No Team
    // in 1950]", placed before the last bracket, or at the end if there is none.
    if (!text.contains(QLatin1String("Hiatus")) && !text.contains(QLatin1String(" in ")) &&
        !text.contains(QLatin1String(" for "))) {
        const int close = text.lastIndexOf(QLatin1Char(']'));
        text.insert(close < 0 ? text.size() : close, QStringLiteral(" in ") + y);
    }
    return text;
}

CoachLines coachLines(const QList<SeasonCoach> &coaches)
{
    CoachLines out;
    out.caption = QStringLiteral("Coach");
    // A middle field containing a dot is treated as an initial and shown bare; one without a dot
    // is treated as a nickname and quoted.
    const auto name = [](const SeasonCoach &c) {
        QString middle = QStringLiteral(" ");
        if (!c.middle.trimmed().isEmpty())
            middle = c.middle.contains(QLatin1Char('.')) ? QLatin1Char(' ') + c.middle + QLatin1Char(' ')
                                                          : QStringLiteral(" \"") + c.middle + QStringLiteral("\" ");
        return c.first + middle + c.last;
    };
    if (coaches.isEmpty())
        return out;
    // The rows come sorted by notes descending, so the first row decides for the season. If its
    // notes are empty or name neither a split nor a co-coach, only that coach is listed.
    const QString firstNotes = coaches.first().notes;
    const bool single = firstNotes.isEmpty() ||
                        (!firstNotes.contains(QLatin1String("first"), Qt::CaseInsensitive) &&
                         !firstNotes.contains(QLatin1String("last"), Qt::CaseInsensitive) &&
                         firstNotes.compare(QLatin1String("co-coach"), Qt::CaseInsensitive) != 0);
    if (single) {
        out.lines << name(coaches.first());
        return out;
    }
    int read = 0;
    for (const SeasonCoach &c : coaches) {
        ++read;
        QString line = name(c);
        // The caption is rewritten on each row, so the last row decides it; two co-coach rows end
        // at "Co-Coaches (2)".
        if (c.notes.compare(QLatin1String("co-coach"), Qt::CaseInsensitive) == 0) {
            out.caption = QStringLiteral("Co-Coaches (") + QString::number(read) + QLatin1Char(')');
        } else {
            // The games coached are cut from a fixed place in the notes: "First 5 games" gives
            // "5", "First 10 games" gives "10".
            line += QStringLiteral("  (") + c.notes.mid(6, 2).trimmed() + QLatin1Char(')');
            out.caption = QStringLiteral("Split Coaches  (Games Coached)");
        }
        out.lines << line;
    }
    return out;
}

} // namespace vtx::teamproperties
