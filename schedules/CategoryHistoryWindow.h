#pragma once
// What the category champions and the category trends windows share: a chart of one statistic across
// the seasons above a sortable list of the same seasons, the category picker and Close under the list,
// two footnote lines, and the chart flag that redraws the chart only when the category changes.

#include "frames/ListWindow.h"

#include <array>

class QComboBox;
class QLabel;

namespace vtx::platform {
class Chart;
}

namespace vtx::schedules {

class CategoryHistoryWindow : public frames::ListWindow {
    Q_OBJECT
public:
    platform::Chart *cfxChart = nullptr;
    platform::ListView *lsvMain = nullptr;
    QComboBox *cboCategory = nullptr;
    std::array<QLabel *, 2> lblFootnote{};

protected:
    // `designCaption` heads the caption and the loading text; the window is a fixed dialog of the given
    // height in twips.
    CategoryHistoryWindow(const QString &name, const QString &designCaption, const frames::Columns &columns,
                          int heightTwips);

    QString caption() const override { return m_Caption; }
    QString loadingText() const override;
    void Fill_Lists() override;

    // The window's categories into cboCategory, and the last season of the caption's span.
    virtual void Read_Categories() = 0;
    virtual QString lastYear() const = 0;
    // The fill of list and, while the chart flag is clear, the chart.
    virtual void Fill_Category() = 0;
    // Before the fill of a new category.
    virtual void Category_Chosen() {}
    void Load_Window() override;

    // Clear only while a category change fills list and chart.
    bool m_ChartFlag = false;
    // Bars (from 1) drawn in red: the record seasons.
    std::array<int, 4> m_RecordSlots{};

    // The chart of one value per season: red record bars, the others in the highlight colour; left
    // margin 27 pixels plus the record value's text length.
    void drawChart(const QStringList &labels, const QList<double> &values, int recordTextLength);

private:
    void categoryChange();
    QString m_DesignCaption;
    QString m_Caption;
};

} // namespace vtx::schedules
