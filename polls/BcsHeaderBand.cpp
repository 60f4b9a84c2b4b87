/*
 * Keeps a row of group labels and their underlines in line with the columns of a list. place()
 * turns column numbers into pixel spans read from the list's header, positions the labels and
 * stores the spans in lines, which paintEvent() then draws. The spans are a snapshot, so place()
 * has to run again after a change of column widths, scrolling or position.
 */
#include "polls/BcsHeaderBand.h"

#include "platform/ui/ListView.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace vtx::polls {

namespace {
constexpr int kInsetTwips = 100;
constexpr int kLineY = 20;

// The line lies under the labels' text, lower with larger desktop text.
int lineY(const QLabel *label)
{
    return std::max(kLineY, label->sizeHint().height() + 2);
}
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
    setFixedHeight(lineY(lblGroup[0]) + 4);
}

void BcsHeaderBand::place(const std::vector<BcsGroup> &groups, platform::ListView *list)
{
    // The left edge of each (1-based) column in pixels, as the list's header shows it.
    const QHeaderView *header = list->header();
    // edges[c] is the right edge of column c and edges[c - 1] its left. Widths 10, 20 and 30 give
    // 0, 10, 30, 60, so a group over columns 2 to 3 spans 10 to 60 before the inset.
    std::vector<int> edges = {0};
    for (int c = 0; c < header->count(); ++c)
        edges.push_back(edges.back() + (header->isSectionHidden(c) ? 0 : header->sectionSize(c)));
    // Both geometries are relative to the parent widget, so band and list must share one.
    // Subtracting the header's offset moves the spans along with horizontal scrolling.
    const int offset = list->geometry().left() - geometry().left() + list->frameWidth() - header->offset();
    const int inset = platform::twipsToPixelsX(kInsetTwips);
    for (size_t i = 0; i < lblGroup.size(); ++i) {
        // Cleared first, so a group that is missing, unlabelled or out of range leaves no line
        // from an earlier call.
        lines[i] = {};
        const BcsGroup g = i < groups.size() ? groups[i] : BcsGroup{};
        QLabel *label = lblGroup[i];
        label->setText(g.label);
        const bool shown = !g.label.isEmpty() && g.first >= 1 && g.last < int(edges.size());
        label->setVisible(shown);
        if (!shown)
            continue;
        lines[i] = {offset + edges[size_t(g.first - 1)] + inset, offset + edges[size_t(g.last)] - inset};
        const int width = label->sizeHint().width();
        const int centre = (lines[i].left + lines[i].right) / 2;
        label->setGeometry(centre - width / 2, 0, width, lineY(label) - 2);
    }
    update();
}

void BcsHeaderBand::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    // At least one pixel, or the light line would cover the dark one where 15 twips come to
    // nothing.
    const int d = std::max(1, platform::twipsToPixelsX(15));
    const int y = lineY(lblGroup[0]);
    for (const Line &l : lines) {
        if (l.right <= l.left)
            continue;
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(l.left, y, l.right, y);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(l.left + d, y + d, l.right + d, y + d);
    }
}

} // namespace vtx::polls
