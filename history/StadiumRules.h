#pragma once
// The stadium window's rules without a window: the stadium's web address, the surface text, the
// attendance chart's value axis and the colour of the chosen season's bar.

#include <QColor>
#include <QString>
#include <QVector>

namespace vtx::history {

// The address as stored when it holds "www", else with the datafile's prefix before it.
QString stadiumAddress(const QString &storedUrl, const QString &prefix);
// "Natural Grass" for none, "Natural Grass (PAT)" for "PAT", else the surface as stored.
QString surfaceText(const QString &subType);

struct AttendanceAxis {
    int minimum = 0;
    int maximum = 0;
};
// From the season averages: the highest times 1.07 on top; the lowest divided by 1.07, cut down to ten
// thousands (0 when below ten thousand) at the bottom.
AttendanceAxis attendanceAxis(const QVector<double> &values);

// The chosen season's bar: the first colour, but a white one becomes blue, or black when the second
// colour is blue already.
QColor chosenBarColor(const QColor &first, const QColor &second);

} // namespace vtx::history
