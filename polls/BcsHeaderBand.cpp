#include "polls/BcsHeaderBand.h"

#include "platform/ui/ListView.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace vtx::polls {

namespace {
constexpr int kInsetTwips = 100;
constexpr int kLineY = 20;
} // namespace

BcsHeaderBand::BcsHeaderBand(QWidget *parent) : QWidget(parent)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    for (size_t i = 0; i < lblGroup.size(); ++i) {
        lblGroup[i] = new QLabel(this);
        lblGroup[i]->setObjectName(QStringLiteral("lblGroup%1").arg(i));
        lblGroup[i]->setFont(font);
        lblGroup[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    setFixedHeight(kLineY + 4);
}

void BcsHeaderBand::place(const std::vector<BcsGroup> &groups, platform::ListView *list, int shortenLast)
{
    // The left edge of each (1-based) column in pixels.
    std::vector<int> edges = {0};
    const platform::ColumnHeaders headers = list->columnHeaders();
    for (int k = 1; k <= headers.count(); ++k)
        edges.push_back(edges.back() + platform::twipsToPixelsX(headers.item(k).width()));
    const int offset = list->geometry().left() - geometry().left() + 2;
    const int inset = platform::twipsToPixelsX(kInsetTwips);
    int lastShown = -1;
    std::array<bool, 6> shownGroup{};
    for (size_t i = 0; i < lblGroup.size(); ++i) {
        lines[i] = {};
        const BcsGroup g = i < groups.size() ? groups[i] : BcsGroup{};
        QLabel *label = lblGroup[i];
        label->setText(g.label);
        const bool shown = !g.label.isEmpty() && g.first >= 1 && g.last < int(edges.size());
        label->setVisible(shown);
        shownGroup[i] = shown;
        if (!shown)
            continue;
        lines[i] = {offset + edges[size_t(g.first - 1)] + inset, offset + edges[size_t(g.last)] - inset};
        if (lastShown < 0 || g.last > groups[size_t(lastShown)].last)
            lastShown = int(i);
    }
    int labelShift = 0;
    if (lastShown >= 0 && shortenLast > 0) {
        lines[size_t(lastShown)].right -= shortenLast;
        labelShift = shortenLast / 2;
    }
    for (size_t i = 0; i < lblGroup.size(); ++i) {
        if (!shownGroup[i])
            continue;
        QLabel *label = lblGroup[i];
        const int width = label->sizeHint().width();
        int centre = (lines[i].left + lines[i].right) / 2;
        if (int(i) == lastShown)
            centre = (lines[i].left + lines[i].right + shortenLast) / 2 - labelShift;
        label->setGeometry(centre - width / 2, 0, width, kLineY - 2);
    }
    update();
}

void BcsHeaderBand::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    const int d = std::max(1, platform::twipsToPixelsX(15));
    for (const Line &l : lines) {
        if (l.right <= l.left)
            continue;
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(l.left, kLineY, l.right, kLineY);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(l.left + d, kLineY + d, l.right + d, kLineY + d);
    }
}

} // namespace vtx::polls
