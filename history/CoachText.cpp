/*
 * Words coaches' ages, class years and names, and merges the coaches of one season into a single
 * text. CoachSeasonMerger remembers just the season in progress, so a season's rows must reach add
 * one after another, and a fresh merger is needed for another team.
 */
#include "history/CoachText.h"

#include <QVariant>

namespace vtx::history {

int ageOnDate(const QDate &born, const QDate &today)
{
    if (!born.isValid() || !today.isValid())
        return 0;
    int age = today.year() - born.year();
    // Born October 20, 1950 and seen on September 3, 2004: 54 by the years, 53 after this step.
    if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day()))
        --age;
    return age;
}

QString classYear(const QVariant &gradYear)
{
    if (gradYear.isNull() || !gradYear.isValid())
        return QString();
    return QLatin1Char('\'') + gradYear.toString().right(2);
}

QString historicCoachName(const QString &first, const QString &middle, const QString &last)
{
    QString between;
    // A full stop marks an initial, kept as it is; other middle texts are quoted as nicknames.
    if (!middle.isEmpty())
        between = (middle.contains(QLatin1Char('.')) ? middle : QLatin1Char('"') + middle + QLatin1Char('"')) +
                  QLatin1Char(' ');
    return first + QLatin1Char(' ') + between + last;
}

// Relies on "first" and "final" both having five letters: in "first 04 games" the number sits at
// positions 6 and 7, giving "4" without its leading zero. A matching note without digits there
// gives "0".
QString CoachSeasonMerger::gamesOfNote(const QString &notes)
{
    if (!notes.contains(QLatin1String("first"), Qt::CaseInsensitive) &&
        !notes.contains(QLatin1String("final"), Qt::CaseInsensitive))
        return QString();
    // The leading whole number of characters 7 and 8.
    const QString digits = notes.mid(6, 2).trimmed();
    int n = 0;
    for (const QChar ch : digits) {
        if (!ch.isDigit())
            break;
        n = n * 10 + ch.digitValue();
    }
    return QString::number(n);
}

CoachSeasonMerger::Merge CoachSeasonMerger::add(int year, const QString &name, const QString &notes, QString *shown)
{
    const QString games = gamesOfNote(notes);
    if (year != m_year || m_year == 0) {
        m_year = year;
        m_name = name;
        m_games = games;
        m_counted = false;
        *shown = name;
        return Merge::None;
    }
    if (notes == QLatin1String("co-coach")) {
        m_name += QLatin1String(" & ") + name;
        *shown = m_name;
        return Merge::CoCoaches;
    }
    // A split season: the coaches so far keep their names and games, the new one is added after them.
    QString merged = m_counted ? m_name : m_name + QLatin1String(" (") + m_games + QLatin1Char(')');
    merged += QLatin1String(" / ") + name;
    if (!games.isEmpty())
        merged += QLatin1String(" (") + games + QLatin1Char(')');
    m_name = merged;
    // From now on m_name ends in its own brackets, so a third coach does not add another pair to
    // the earlier names: "Smith (4) / Jones (3)" simply grows by " / Brown (4)".
    m_counted = true;
    *shown = merged;
    return Merge::Split;
}

} // namespace vtx::history
