#include "schedules/CompositeCells.h"

#include "core/GameTime.h"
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

// The pieces the grid's word wrap may put on separate lines: its words, and a hyphenated word's parts
// after each hyphen ("LOUISIANA-" and "LAFAYETTE").
QStringList breakPieces(const QString &word)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i + 1 < word.size(); ++i)
        if (word[i] == QLatin1Char('-') && i > start) {
            pieces << word.mid(start, i + 1 - start);
            start = i + 1;
        }
    pieces << word.mid(start);
    return pieces;
}

// How many lines `text` takes when it wraps within `roomTwips` as the grid wraps it; 0 when a piece alone is
// wider, since the cell would cut that piece at both ends.
int wrappedLines(const QFont &font, const QString &text, int roomTwips)
{
    const QFontMetrics metrics(font);
    const int space = platform::pixelsToTwipsX(metrics.horizontalAdvance(QLatin1Char(' ')));
    int lines = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        int used = -1; // twips on the current line; -1 before its first piece
        ++lines;
        for (const QString &word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool first = true;
            for (const QString &piece : breakPieces(word)) {
                const int width = widthTwips(font, piece);
                if (width > roomTwips)
                    return 0;
                const int gap = first ? space : 0;
                if (used >= 0 && used + gap + width > roomTwips) {
                    ++lines;
                    used = -1;
                }
                used = used < 0 ? width : used + gap + width;
                first = false;
            }
        }
    }
    return lines;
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
    QString note = game.site.isNull() ? QString() : QLatin1Char('[') + game.site.toString() + QLatin1Char(']');
    if (game.homecoming)
        note += note.isEmpty() ? QStringLiteral("[HC]") : QStringLiteral("  [HC]");
    const bool home = game.where == QLatin1String("H");
    const QString prefix = game.where == QLatin1String("A")   ? QStringLiteral("@ ")
                           : game.where == QLatin1String("N") ? QStringLiteral("vs. ")
                                                              : QString();
    const QString day = core::usEnglish().toString(game.shown.date(), QStringLiteral("M/d"));
    if (game.shown.isValid() && day != core::usEnglish().toString(weekShown, QStringLiteral("M/d"))) {
        note += QStringLiteral("  (") + day + QLatin1Char(')');
        cell.offDay = true;
    }
    cell.note = note.trimmed();
    cell.line1 = prefix + (home && homeInCapitals ? game.opponent.toUpper() : game.opponent);
    if (showResults && !game.result.isNull()) {
        const int result = game.result.toInt();
        cell.picture = result > 0 ? 0 : result < 0 ? 1 : 2;
        cell.score = compositeScore(result, game.we.toInt(), game.they.toInt(), game.overtimes);
    }
    return cell;
}

QString withKickoffTime(const QString &toolTip, const QDateTime &shown)
{
    QString out = toolTip;
    if (core::isTbaTime(shown))
        out += toolTip.isEmpty() ? QStringLiteral("  Game Time TBA") : QStringLiteral("  (TBA)");
    else {
        const QString time = core::usEnglish().toString(shown.time(), QStringLiteral("h:mm AP"));
        out += toolTip.isEmpty() ? QStringLiteral("  ") + time : QStringLiteral("  (") + time + QLatin1Char(')');
    }
    return out.trimmed();
}

CompositeFit compositeFit(const CompositeText &cell, int columnTwips, const QFont &font)
{
    CompositeFit fit;
    // The grid draws a cell's text 3 pixels in from either side of the column's width in pixels.
    const int room = platform::pixelsToTwipsX(platform::twipsToPixelsX(columnTwips) - 6);
    const int twoColumns = 2 * room;
    const QFont small = smallFont(font);
    if (widthTwips(font, cell.line1) <= room && (cell.note.isEmpty() || widthTwips(font, cell.note) <= room))
        return fit;
    if (cell.note.isEmpty()) {
        // One line wraps onto the second at the normal size; wider than two lines, or with a word wider
        // than the column, it takes the small font, and a tool tip when it still does not fit.
        const auto fits = [&](const QFont &f) {
            const int lines = wrappedLines(f, cell.line1, room);
            return lines > 0 && lines <= 2 && widthTwips(f, cell.line1) <= twoColumns;
        };
        if (!fits(font)) {
            fit.small = true;
            if (!fits(small))
                fit.toolTip = cell.text();
        }
        return fit;
    }
    fit.small = true;
    if (widthTwips(small, cell.line1) > room || widthTwips(small, cell.note) > room)
        fit.toolTip = cell.line1 + QStringLiteral("  ") + cell.note;
    return fit;
}

CompositeCell compositeCell(const QVector<CompositeText> &games, const QVector<QDateTime> &shown, int columnTwips,
                            const QFont &font)
{
    CompositeCell cell;
    if (games.isEmpty())
        return cell;
    if (games.size() == 1) {
        const CompositeText &g = games.front();
        const CompositeFit fit = compositeFit(g, columnTwips, font);
        cell.text = g.text();
        cell.small = fit.small;
        cell.toolTip = g.score.isEmpty() ? withKickoffTime(fit.toolTip, shown.value(0)) : g.score;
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
        tips << (g.score.isEmpty() ? withKickoffTime(whole, shown.value(i)) : whole + QStringLiteral(": ") + g.score);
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
    hour = hour % 12 + (pm ? 12 : 0);
    const QDate d(year, month, day);
    const QTime t(hour, minute);
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t, Qt::UTC);
}

} // namespace vtx::schedules
