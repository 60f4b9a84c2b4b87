#pragma once
// The side-by-side statistics' cells: a team's value against its opponents' and the differentials of two
// teams, each signed with the statistic's own sign texts so that the sign shows which side is better.

#include <QString>
#include <array>

namespace vtx::matchups {

struct StatCell {
    QString text;
    bool red = false;
};

// Values of 10000 or more cannot be worked out: they read "Indef." and every difference needing them "NA".
inline constexpr float kIndefinite = 10000.0f;

// Columns 2 to 4 of a team's row: its value, its opponents' value and the signed difference.
std::array<StatCell, 3> comparisonCells(float team, float opponents, const QString &signIfPos,
                                        const QString &signIfNeg);
// Columns 2 to 4 of a differentials row from the two teams' rows as shown (their columns 2 to 4).
std::array<StatCell, 3> differentialCells(const std::array<QString, 3> &left, const std::array<QString, 3> &right,
                                          const QString &signIfPos, const QString &signIfNeg);

} // namespace vtx::matchups
