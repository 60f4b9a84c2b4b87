#pragma once
// The texts of the coaching windows that need no window: a coach's age, his class year, and the merging
// of a season's several head coaches into one row of a team's coaching history.

#include <QDate>
#include <QString>

namespace vtx::history {

// Whole years from the birth date to `today`: the difference in calendar years, one less while the
// birthday of that year is still to come.
int ageOnDate(const QDate &born, const QDate &today);

// "'" and the last two digits of a graduation year ("'85"); "" for none.
QString classYear(const QVariant &gradYear);

// A head coach's name as the history lists it: "First Last", with an initial ("J.") or a quoted nickname
// between.
QString historicCoachName(const QString &first, const QString &middle, const QString &last);

// The season rows of a team's coaching history come newest first, a season's coaches one after another.
// Each row's coach is merged with the row before it when both are of one season: co-coaches join with
// " & ", a split season lists each coach with his games in brackets, joined by " / ". A season split
// among three or more coaches keeps every name.
class CoachSeasonMerger {
public:
    enum class Merge { None, CoCoaches, Split };
    // The name to show for this row and whether it replaces the row before it.
    Merge add(int year, const QString &name, const QString &notes, QString *shown);

    // The games in a "first 04 games" / "final 07 games" note; "" for any other note.
    static QString gamesOfNote(const QString &notes);

private:
    int m_year = 0;
    QString m_name;
    QString m_games;
    bool m_counted = false; // m_name already carries each coach's games
};

} // namespace vtx::history
