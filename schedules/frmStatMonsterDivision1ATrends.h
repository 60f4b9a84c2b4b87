#pragma once
// The category trends window: for one statistic, the division-wide value of every season since 1937,
// charted and listed, the record season or seasons marked.

#include "schedules/CategoryHistoryWindow.h"

namespace vtx::schedules {

// How a trend's values are shown: the cell's decimal places and the factor a value is multiplied by
// (a fraction shows as a percentage). Decimal places the data never holds show as "0.0" with factor 1.
struct TrendFormat {
    int decimals = 1;
    double factor = 1;
};
TrendFormat trendFormat(int decimalPlaces);

class frmStatMonsterDivision1ATrends : public CategoryHistoryWindow {
    Q_OBJECT
public:
    frmStatMonsterDivision1ATrends();

protected:
    void Read_Categories() override;
    QString lastYear() const override;
    void Fill_Category() override { Fill_Category_Trends(); }
    void Category_Chosen() override;

private:
    void Fill_Category_Trends();
};

} // namespace vtx::schedules
