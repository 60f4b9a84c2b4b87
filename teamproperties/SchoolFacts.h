#pragma once
// The School Info tab's figures as it shows them: money, rates, the academic calendar, the standardized
// test, the expense totals and the graduation bars. Pure functions of the stored values.

#include <QString>
#include <QVariant>
#include <optional>

namespace vtx::teamproperties {

// "$#,##0", or "NA" for no value.
QString moneyText(const QVariant &value);
// A rate stored 0 to 100 as "65%", or "NA".
QString percentText(const QVariant &value);
// "Semesters", "Quarters", "Trimesters", "Other", or "NA" for none.
QString calendarText(const QString &code);
struct TestScores {
    QString caption;
    QString value;
};
// The standardized-test caption and value from the two percentiles.
TestScores testScores(const QVariant &percentile25, const QVariant &percentile75);
// A total of room and board with one tuition, or "NA" when either is missing.
QString totalText(const QVariant &roomAndBoard, const QVariant &tuition);
// A graduation rate as stored ("44." keeps its mark out): its number, or none.
std::optional<double> rateValue(const QString &stored);
// The width of a bar of `value` on a background of `fullWidth` for a scale ending at `scale`.
int barWidth(double value, int fullWidth, double scale);

} // namespace vtx::teamproperties
