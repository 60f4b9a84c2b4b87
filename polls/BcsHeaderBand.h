#pragma once
// The band over the BCS list: a bold label centred over each column group with an etched line under it
// spanning the group's columns.

#include "polls/BcsLayouts.h"

#include <QWidget>
#include <array>

class QLabel;

namespace vtx::platform {
class ListView;
}

namespace vtx::polls {

class BcsHeaderBand : public QWidget {
    Q_OBJECT
public:
    explicit BcsHeaderBand(QWidget *parent = nullptr);

    std::array<QLabel *, 6> lblGroup{};

    // Places the groups over the list's columns as they are now wide, so the last line ends with the
    // stretched last column, at the list's visible edge whether or not a scroll bar shows.
    void place(const std::vector<BcsGroup> &groups, platform::ListView *list);

    // The line under each label, in the band's pixels; empty for a group not shown.
    struct Line {
        int left = 0;
        int right = 0;
    };
    std::array<Line, 6> lines{};

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vtx::polls
