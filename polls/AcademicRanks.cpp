/*
 * Ranks each blend by counting the shown blends strictly above it, so the order of the input does
 * not matter.
 */
#include "polls/AcademicRanks.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vtx::polls {

std::vector<QString> academicRanks(const std::vector<QVariant> &blends)
{
    // Tenths as whole numbers: the blend as the list shows it, free of floating-point noise.
    std::vector<long long> shown;
    for (const QVariant &b : blends)
        if (!b.isNull() && b.isValid())
            shown.push_back(std::llround(b.toDouble() * 10.0));
    std::sort(shown.begin(), shown.end(), std::greater<>());

    std::vector<QString> out;
    out.reserve(blends.size());
    for (const QVariant &b : blends) {
        if (b.isNull() || !b.isValid()) {
            out.push_back(QStringLiteral("NA"));
            continue;
        }
        const long long v = std::llround(b.toDouble() * 10.0);
        // In descending order lower_bound stops at the first value not above v. With 90.1, 88.0,
        // 88.0 and 85.5, both 88.0 get offset 1 and so place 2, and 85.5 gets offset 3, place 4.
        const auto better = std::lower_bound(shown.begin(), shown.end(), v, std::greater<>()) - shown.begin();
        out.push_back(QString::number(better + 1));
    }
    return out;
}

} // namespace vtx::polls
