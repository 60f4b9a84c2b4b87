// The reach rule the fit walk judges controls by: a control the user scrolls to is within reach; one that
// its window or a box cuts off, one past the edge of a scroll area's content, and one a scroll area shows
// no scroll bar to are not.

#include "windows/OverlapChecks.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

enum class Place {
    InTheWindow,             // whole in a window that fits it
    PastTheWindowsEdge,      // below the window's bottom edge
    ScrolledTo,              // below the view of a scroll area with a scroll bar to it
    ScrolledToSideways,      // right of the view of a scroll area with a scroll bar to it
    NoScrollBar,             // below the view of a scroll area that shows no scroll bar
    PastTheContentsEdge,     // in a scroll area, past the edge of the content it scrolls
    ScrollAreaPastTheWindow, // scrolled to, but the scroll area itself runs past the window's edge
};

} // namespace

TEST(ReachChecks, AControlScrolledToIsWithinReachAndACutOneIsNot)
{
    const struct {
        const char *what;
        Place place;
        bool reached;
    } cases[] = {
        {"a button whole in its window", Place::InTheWindow, true},
        {"a button past the window's bottom edge", Place::PastTheWindowsEdge, false},
        {"a button below a scroll area's view, with a scroll bar", Place::ScrolledTo, true},
        {"a button right of a scroll area's view, with a scroll bar", Place::ScrolledToSideways, true},
        {"a button below a scroll area's view, without a scroll bar", Place::NoScrollBar, false},
        {"a button past the edge of the content a scroll area scrolls", Place::PastTheContentsEdge, false},
        {"a button scrolled to in a scroll area the window cuts", Place::ScrollAreaPastTheWindow, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto window = std::make_unique<QWidget>();
        window->resize(300, 200);
        QWidget *parent = window.get();
        QScrollArea *area = nullptr;
        if (c.place != Place::InTheWindow && c.place != Place::PastTheWindowsEdge) {
            area = new QScrollArea(window.get());
            area->setGeometry(0, 0, 300, c.place == Place::ScrollAreaPastTheWindow ? 400 : 200);
            if (c.place == Place::NoScrollBar)
                area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            auto *content = new QWidget;
            content->resize(c.place == Place::ScrolledToSideways ? 900 : 280,
                            c.place == Place::ScrolledToSideways ? 180 : 600);
            area->setWidget(content);
            parent = content;
        }
        auto *button = new QPushButton(QStringLiteral("&Details..."), parent);
        button->resize(80, 24);
        switch (c.place) {
        case Place::InTheWindow:
            button->move(200, 150);
            break;
        case Place::PastTheWindowsEdge:
            button->move(200, 190);
            break;
        case Place::ScrolledTo:
        case Place::NoScrollBar:
        case Place::ScrollAreaPastTheWindow:
            button->move(180, 560);
            break;
        case Place::ScrolledToSideways:
            button->move(800, 100);
            break;
        case Place::PastTheContentsEdge:
            button->move(180, 590);
            break;
        }
        window->show();
        QApplication::processEvents();
        const QRect whole(button->mapTo(window.get(), QPoint(0, 0)), button->size());
        EXPECT_EQ(vtx::test::overlap::reachableInWindow(button, button->rect(), window.get()) == whole, c.reached);
        // What the user sees at the present scroll is only what the window shows now.
        EXPECT_EQ(vtx::test::overlap::shownInWindow(button, button->rect(), window.get()) == whole,
                  c.place == Place::InTheWindow);
    }
}

// A toolbar's buttons below the view of a window's scrolled content are within reach; past the window's
// edge without a scroll area, they are cut.
TEST(ReachChecks, AToolbarScrolledToKeepsItsButtons)
{
    for (const bool scrolls : {true, false}) {
        SCOPED_TRACE(scrolls ? "in scrolled content" : "past the window's edge");
        auto window = std::make_unique<QWidget>();
        window->resize(300, 200);
        QWidget *parent = window.get();
        if (scrolls) {
            auto *area = new QScrollArea(window.get());
            area->setGeometry(0, 0, 300, 200);
            auto *content = new QWidget;
            content->resize(280, 600);
            area->setWidget(content);
            parent = content;
        }
        auto *bar = new QToolBar(parent);
        bar->addAction(QStringLiteral("Export"));
        bar->addAction(QStringLiteral("Print"));
        bar->setGeometry(0, 560, 200, 36);
        window->show();
        QApplication::processEvents();
        EXPECT_EQ(vtx::test::cutToolbarButtons(window.get()).isEmpty(), scrolls);
    }
}
