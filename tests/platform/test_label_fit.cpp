// Hand-placed labels given too little height for their font: they grow to what their text needs, stay
// inside their parent, and a label tall enough keeps its place.
#include "platform/ui/LabelFit.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

using vtx::platform::fitLabelHeight;

TEST(LabelFit, AShortLabelGrowsToItsTextAndStaysInsideItsParent)
{
    struct Case {
        const char *what;
        bool wrap;
        int top, height, parentHeight;
        bool grows, rises;
    } cases[] = {
        {"one line, a pixel short", false, 10, 5, 200, true, false},
        {"wrapped, lines short", true, 10, 5, 200, true, false},
        {"wrapped, near the bottom", true, 180, 5, 200, true, true},
        {"tall enough", true, 10, 150, 200, false, false},
    };
    for (const Case &c : cases) {
        QWidget parent;
        parent.resize(300, c.parentHeight);
        QLabel label(QStringLiteral("Historic Favorite and Underdog records are straight up (no spread)."), &parent);
        label.setWordWrap(c.wrap);
        label.setGeometry(0, c.top, 120, c.height);
        const int needs = c.wrap ? label.heightForWidth(120) : label.fontMetrics().height();
        fitLabelHeight(&label);
        EXPECT_EQ(label.height() > c.height, c.grows) << c.what;
        if (c.grows) {
            EXPECT_GE(label.height(), needs) << c.what;
        }
        EXPECT_LE(label.geometry().bottom(), parent.height() - 1) << c.what;
        EXPECT_EQ(label.y() < c.top, c.rises) << c.what;
        EXPECT_EQ(label.width(), 120) << c.what;
    }
}
