#include "history/StadiumRules.h"
#include "output/SafeLinks.h"

#include <algorithm>
#include <cmath>

namespace vtx::history {

QString stadiumAddress(const QString &storedUrl, const QString &prefix)
{
    return storedUrl.contains(QLatin1String("www"), Qt::CaseInsensitive) ? storedUrl
                                                                         : output::joinLink(prefix, storedUrl);
}

QString surfaceText(const QString &subType)
{
    if (subType.isEmpty())
        return QStringLiteral("Natural Grass");
    if (subType.compare(QLatin1String("PAT"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Natural Grass (PAT)");
    return subType;
}

AttendanceAxis attendanceAxis(const QVector<double> &values)
{
    double low = 110000, high = 0;
    for (double v : values) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    AttendanceAxis axis;
    axis.maximum = int(std::lround(high * 1.07));
    int bottom = int(std::lround(low / 1.07));
    bottom -= bottom % 10000;
    axis.minimum = bottom <= 9999 ? 0 : bottom;
    return axis;
}

QColor chosenBarColor(const QColor &first, const QColor &second)
{
    if (first != QColor(Qt::white))
        return first;
    return second == QColor(Qt::blue) ? QColor(Qt::black) : QColor(Qt::blue);
}

} // namespace vtx::history
