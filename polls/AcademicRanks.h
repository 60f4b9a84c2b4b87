#pragma once
// The "#" column of the academically adjusted rankings: each team's place by its blend as shown (one
// decimal), counted over the teams that have a blend. Tied blends share the better place and the next
// blend takes its own (1, 2, 2, 4), whichever way the list runs; a team without a blend has no place.

#include <QString>
#include <QVariant>
#include <vector>

namespace vtx::polls {

// `blends` in list order (Null where a team has none); gives "NA" for a Null blend, else the place.
std::vector<QString> academicRanks(const std::vector<QVariant> &blends);

} // namespace vtx::polls
