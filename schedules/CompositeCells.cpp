/*
 * Turns a team's games of one week into the text, picture, font size and tool tip of a single grid
 * cell. compositeText makes the lines and score of one game; compositeCell then takes all games of
 * the week, using compositeFit to measure a lone game and stacking several in the small font.
 * withKickoffTime adds the time to the tool tip of a game without a score. Apart from that,
 * weekStamp and fromWeekStamp carry a date and time through the grid as text. No state is kept
 * between calls.
 */
#include "schedules/CompositeCells.h"

#include "core/GameTime.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Twips.h"

#include <QFontMetrics>
#include <QLocale>
#include <QStringList>

namespace vtx::schedules {

namespace {

int widthTwips(const QFont &font, const QString &text)
{
    return platform::pixelsToTwipsX(QFontMetrics(font).horizontalAdvance(text));
}

QFont smallFont(const QFont &font)
{
    QFont f = font;
    f.setPointSizeF(6);
    return f;
}

} // namespace

QString compositeScore(int result, int we, int they, int overtimes)
{
    QString text;
    if (result > 0)
        text = QStringLiteral("Won %1-%2").arg(we).arg(they);
    else if (result < 0)
        text = QStringLiteral("Lost %1-%2").arg(they).arg(we);
    else
        text = QStringLiteral("Tied %1-%2").arg(we).arg(they);
    if (overtimes == 1)
        text += QStringLiteral(" (OT)");
    else if (overtimes > 1)
        text += QStringLiteral(" (%1 OT)").arg(overtimes);
    return text;
}

CompositeText compositeText(const CompositeGame &game, const QDate &weekShown, bool homeInCapitals, bool showResults)
{
    CompositeText cell;
    // The note grows in a fixed order: site, homecoming, then date. Later parts bring their own
    // leading blanks, and the trim below removes them when such a part comes first.
    QString note = game.site.isNull() ? QString() : QLatin1Char('[') + game.site.toString() + QLatin1Char(']');
    if (game.homecoming)
        note += note.isEmpty() ? QStringLiteral("[HC]") : QStringLiteral("  [HC]");
    const bool home = game.where == QLatin1String("H");
    const QString prefix = game.where == QLatin1String("A")   ? QStringLiteral("@ ")
                           : game.where == QLatin1String("N") ? QStringLiteral("vs. ")
                                                              : QString();
    const QString day = core::usEnglish().toString(game.kickoff.shown.date(), QStringLiteral("M/d"));
    // Only month and day are compared. With 11/10 as the week's date, a game on 11/8 gets "(11/8)"
    // and is flagged, while one on 11/10 gets neither. An invalid kickoff is never flagged.
    if (game.kickoff.shown.isValid() && day != core::usEnglish().toString(weekShown, QStringLiteral("M/d"))) {
        note += QStringLiteral("  (") + day + QLatin1Char(')');
        cell.offDay = true;
    }
    cell.note = note.trimmed();
    // A home game has no prefix, so capitals are its only mark, and only when homeInCapitals is
    // set.
    cell.line1 = prefix + (home && homeInCapitals ? game.opponent.toUpper() : game.opponent);
    // Without a result, or with results hidden, picture stays -1 and score stays empty.
    // compositeCell reads the empty score as the sign to show the kickoff time instead.
    if (showResults && !game.result.isNull()) {
        const int result = game.result.toInt();
        cell.picture = result > 0 ? 0 : result < 0 ? 1 : 2;
        cell.score = compositeScore(result, game.we.toInt(), game.they.toInt(), game.overtimes);
    }
    return cell;
}

QString withKickoffTime(const QString &toolTip, const core::Kickoff &kickoff)
{
    QString out = toolTip;
    if (kickoff.tba)
        out += toolTip.isEmpty() ? QStringLiteral("  Game Time TBA") : QStringLiteral("  (TBA)");
    else {
        const QString time = core::kickoffTimeText(kickoff);
        out += toolTip.isEmpty() ? QStringLiteral("  ") + time : QStringLiteral("  (") + time + QLatin1Char(')');
    }
    return out.trimmed();
}

CompositeFit compositeFit(const CompositeText &cell, int columnTwips, const QFont &font)
{
    CompositeFit fit;
    // Each line is judged as the grid wraps and draws it in the column, so that a text judged to fit
    // never wraps further in the grid.
    const int column = platform::twipsToPixelsX(columnTwips);
    const auto oneLine = [column](const QFont &f, const QString &text) {
        return platform::GridView::textLines(f, text, column) == 1;
    };
    // Wrapping wastes room at line ends, so the total width is limited as well as the line count.
    // Each line gives up 6 pixels: a 100-pixel column allows 2 x 94 = 188 pixels of text.
    const int twoColumns = 2 * platform::pixelsToTwipsX(column - 6);
    const QFont small = smallFont(font);
    if (oneLine(font, cell.line1) && (cell.note.isEmpty() || oneLine(font, cell.note)))
        return fit;
    if (cell.note.isEmpty()) {
        // One line wraps onto the second at the normal size; wider than two lines, or with a word wider
        // than the column, it takes the small font, and a tool tip when it still does not fit.
        const auto fits = [&](const QFont &f) {
            const int lines = platform::GridView::textLines(f, cell.line1, column);
            // A count of 0 lines is refused too, not taken as a fit.
            return lines > 0 && lines <= 2 && widthTwips(f, cell.line1) <= twoColumns;
        };
        if (!fits(font)) {
            fit.small = true;
            if (!fits(small))
                fit.toolTip = cell.text();
        }
        return fit;
    }
    // With a note, the second row is already taken, so neither line may wrap. If one still does in
    // the small font, the tool tip repeats both.
    fit.small = true;
    if (!oneLine(small, cell.line1) || !oneLine(small, cell.note))
        fit.toolTip = cell.line1 + QStringLiteral("  ") + cell.note;
    return fit;
}

CompositeCell compositeCell(const QVector<CompositeText> &games, const QVector<core::Kickoff> &kickoffs,
                            int columnTwips, const QFont &font)
{
    CompositeCell cell;
    if (games.isEmpty())
        return cell;
    if (games.size() == 1) {
        const CompositeText &g = games.front();
        const CompositeFit fit = compositeFit(g, columnTwips, font);
        cell.text = g.text();
        cell.small = fit.small;
        // A score replaces both the fit's tool tip and the time. value() yields a default Kickoff
        // when the list is shorter than the games, where indexing would run past the end.
        cell.toolTip = g.score.isEmpty() ? withKickoffTime(fit.toolTip, kickoffs.value(0)) : g.score;
        cell.picture = g.picture;
        return cell;
    }
    // Several games in one week: one opponent line each in the small font; the tool tip names every game
    // with its note and time, or its score.
    QStringList lines, tips;
    for (qsizetype i = 0; i < games.size(); ++i) {
        const CompositeText &g = games[i];
        lines << g.line1;
        const QString whole = g.note.isEmpty() ? g.line1 : g.line1 + QStringLiteral("  ") + g.note;
        tips << (g.score.isEmpty() ? withKickoffTime(whole, kickoffs.value(i)) : whole + QStringLiteral(": ") + g.score);
        // The last game with a result decides the picture: a win followed by a loss shows 1, a win
        // followed by an unplayed game keeps 0.
        if (g.picture >= 0)
            cell.picture = g.picture;
    }
    cell.text = lines.join(QLatin1Char('\n'));
    cell.toolTip = tips.join(QStringLiteral(";  "));
    cell.small = true;
    return cell;
}

QString weekStamp(const QDateTime &t)
{
    // Seconds and time zone are not written. As the text is read back as UTC, only a UTC value on
    // a whole minute returns unchanged.
    return core::usEnglish().toString(t, QStringLiteral("M/d/yyyy h:mm AP"));
}

// Read by hand: the locale's general reader took longer than the rest of a week's row.
QDateTime fromWeekStamp(const QString &text)
{
    const QList<QStringView> parts = QStringView(text).split(QLatin1Char(' '));
    if (parts.size() != 3)
        return {};
    const QList<QStringView> date = parts[0].split(QLatin1Char('/'));
    const QList<QStringView> time = parts[1].split(QLatin1Char(':'));
    // The counts are checked before any part is indexed. Minutes need two characters, so "7:05"
    // passes and "7:5" does not.
    if (date.size() != 3 || time.size() != 2 || time[1].size() != 2)
        return {};
    bool ok[5] = {};
    const int month = date[0].toInt(&ok[0]), day = date[1].toInt(&ok[1]), year = date[2].toInt(&ok[2]);
    int hour = time[0].toInt(&ok[3]);
    const int minute = time[1].toInt(&ok[4]);
    const bool pm = parts[2].compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
    if (!(ok[0] && ok[1] && ok[2] && ok[3] && ok[4]) || hour < 1 || hour > 12 ||
        !(pm || parts[2].compare(QLatin1String("AM"), Qt::CaseInsensitive) == 0))
        return {};
    // The remainder maps 12 to 0 before the afternoon is added: 12:05 AM gives hour 0, 12:05 PM
    // gives 12 and 7:30 PM gives 19.
    hour = hour % 12 + (pm ? 12 : 0);
    const QDate d(year, month, day);
    const QTime t(hour, minute);
    // Numbers that parse can still name no real day, such as 2/30, and these also read as no
    // moment.
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t, Qt::UTC);
}

} // namespace vtx::schedules
