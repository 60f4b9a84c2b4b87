/*
 * Builds a fixed-size dialog with a chart above a list of seasons, and keeps both in step with the
 * category picked in the combo box. Load_Window completes the caption, colours the chart and has
 * the subclass fill the combo box; Fill_Lists needs that done, as it shows the first category.
 * categoryChange repeats the fill for a later choice. Both call Category_Chosen before
 * Fill_Category and clear m_ChartFlag around the fill, which tells the subclass to draw the chart
 * too, through drawChart.
 */
#include "schedules/CategoryHistoryWindow.h"

#include "core/StatusBar.h"
#include "output/ChartPrint.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Colors.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"

#include <QComboBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vtx::schedules {

using platform::twipsToPixelsX;
using platform::twipsToPixelsY;

CategoryHistoryWindow::CategoryHistoryWindow(const QString &name, const QString &designCaption,
                                             const frames::Columns &columns, int heightTwips)
    : ListWindow(name), m_DesignCaption(designCaption), m_Caption(designCaption)
{
    m_IconID = 207;
    m_StandardToolbar = false;
    cfxChart = new platform::Chart(this);
    cfxChart->setObjectName(QStringLiteral("cfxChart"));
    cfxChart->setFixedSize(twipsToPixelsX(10355), twipsToPixelsY(2095));
    lsvMain = addList(QStringLiteral("lsvMain"), columns, 1, [this] { Fill_Category(); });
    body()->addWidget(cfxChart);
    // A fixed width, so that the stretched column fills it from the first fill on.
    lsvMain->setFixedWidth(twipsToPixelsX(6350));
    auto *listRow = new QHBoxLayout;
    listRow->addStretch(1);
    listRow->addWidget(lsvMain);
    listRow->addStretch(1);
    body()->addLayout(listRow, 1);

    auto *lblCategory = new QLabel(QStringLiteral("Ca&tegory:"), this);
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    cboCategory->setToolTip(QStringLiteral("Select Statistical Category"));
    cboCategory->setMinimumContentsLength(24);
    lblCategory->setBuddy(cboCategory);
    bottomRow()->insertWidget(0, lblCategory);
    bottomRow()->insertWidget(1, cboCategory);
    // The cast is unchecked: it relies on the base window having installed a QVBoxLayout as its
    // top layout.
    auto *main = static_cast<QVBoxLayout *>(layout());
    // The notes come from the datafile: a word wider than the window is cut short, whole in the tool tip.
    for (QLabel *&l : lblFootnote) {
        l = new platform::WrappedLabel(this);
        QFont small = l->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        l->setFont(small);
        main->addWidget(l);
    }
    setFixedSize(twipsToPixelsX(10710), twipsToPixelsY(heightTwips));
    connectCombo(cboCategory, [this] { categoryChange(); });
}

QString CategoryHistoryWindow::loadingText() const
{
    return QStringLiteral("Loading ") + m_DesignCaption + QStringLiteral("...");
}

void CategoryHistoryWindow::Load_Window()
{
    // lastYear is pure virtual, so the span cannot be added in the constructor; until this runs,
    // caption() gives the bare design caption.
    m_Caption = m_DesignCaption + QStringLiteral(", 1937 - ") + lastYear();
    // The system colours before the first drawing, so the chart is drawn once.
    output::Set_Chart_Colors(cfxChart);
    core::Show_Progress(40);
    core::Show_Progress(60);
    // Adding the first item to an empty combo box changes its index, which would otherwise start a
    // fill before loading is finished.
    const QSignalBlocker quiet(cboCategory);
    Read_Categories();
}

void CategoryHistoryWindow::Fill_Lists()
{
    // The first category fills list and chart.
    if (cboCategory->count() > 0)
        cboCategory->setCurrentIndex(0);
    // Called directly, because setCurrentIndex(0) emits nothing when the index is already 0.
    Category_Chosen();
    m_ChartFlag = false;
    Fill_Category();
    // From here on, a refill started by the list's own callback finds the flag set and leaves the
    // chart as it is.
    m_ChartFlag = true;
}

void CategoryHistoryWindow::categoryChange()
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    Category_Chosen();
    m_ChartFlag = false;
    Fill_Category();
    m_ChartFlag = true;
    platform::setMousePointer(platform::MousePointer::Default);
}

void CategoryHistoryWindow::drawChart(const QStringList &labels, const QList<double> &values, int recordTextLength)
{
    cfxChart->setSeriesCount(1);
    cfxChart->setPointCount(0);
    cfxChart->setPointCount(int(labels.size()));
    cfxChart->clearPointColors();
    const QColor highlight = platform::systemColor(platform::syscolor::Highlight);
    for (int i = 0; i < labels.size(); ++i) {
        cfxChart->setLabel(i, labels[i]);
        // A hidden value is not written, so the point keeps the state that the reset of the point
        // count gave it.
        if (values[i] != platform::Chart::HiddenValue)
            cfxChart->setValue(0, i, values[i]);
        // Slots count from 1, so an unused slot, left at 0, matches no bar.
        const bool record = std::find(m_RecordSlots.begin(), m_RecordSlots.end(), i + 1) != m_RecordSlots.end();
        cfxChart->setPointColor(0, i, record ? QColor(255, 0, 0) : highlight);
    }
    // A year label every fifth season, on the years ending in 0 and 5.
    const int first = labels.isEmpty() ? 0 : labels.first().toInt();
    cfxChart->setLabelStep(5);
    // Index of the first label to show: 1937 % 5 is 2, so (5 - 2) % 5 = 3, the bar of 1940. The
    // outer % 5 turns 5 into 0 when the first year is itself a multiple of 5.
    cfxChart->setLabelStart(((5 - first % 5) % 5));
    cfxChart->setMargins(27 + recordTextLength, 5, 6, 18);
    cfxChart->refresh();
}

} // namespace vtx::schedules
