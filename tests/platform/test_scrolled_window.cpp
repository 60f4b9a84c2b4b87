// A window whose content scrolls opens showing its top-left, and its view follows the focus only where the
// user moves it (Tab, a shortcut key): not as the window opens, nor where the window's own code moves it or
// a control the focus leaves is disabled.
#include "platform/ui/ScrolledWindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A sheet larger than the room it is given: "&Roster" at its top left, the "&Year:" box and Close at its
// bottom right.
struct Sheet {
    std::unique_ptr<QWidget> window;
    QPushButton *roster = nullptr;
    QLineEdit *year = nullptr;
    QPushButton *close = nullptr;
    QScrollArea *scroller = nullptr;

    Sheet()
    {
        window = std::make_unique<QWidget>();
        auto *grid = new QGridLayout(window.get());
        roster = new QPushButton(QStringLiteral("&Roster"));
        grid->addWidget(roster, 0, 0);
        auto *stadium = new QLabel(QStringLiteral("Stadium, capacity, surface and the school's colours"));
        stadium->setMinimumSize(900, 700);
        grid->addWidget(stadium, 1, 1);
        auto *label = new QLabel(QStringLiteral("&Year:"));
        year = new QLineEdit(QStringLiteral("2006"));
        label->setBuddy(year);
        grid->addWidget(label, 2, 2);
        grid->addWidget(year, 2, 3);
        close = new QPushButton(QStringLiteral("Close"));
        grid->addWidget(close, 3, 3);
        scroller = vtx::platform::scrollContent(window.get(), QSize(400, 300), QSize(400, 300),
                                                  vtx::platform::KeptSize::Content);
    }

    bool atTopLeft() const
    {
        return scroller->horizontalScrollBar()->value() == 0 && scroller->verticalScrollBar()->value() == 0;
    }
    bool inView(const QWidget *w) const
    {
        return scroller->viewport()->rect().contains(QRect(w->mapTo(scroller->viewport(), QPoint(0, 0)), w->size()));
    }
};

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

TEST(ScrolledWindow, OpensAtItsTopLeftAndFollowsOnlyTheFocusTheUserMoves)
{
    const struct {
        const char *what;
        std::function<QWidget *(Sheet &)> move; // moves the focus; gives the control it lands on
        bool follows;
    } cases[] = {
        {"the window's code gives the far control the focus (a refill, a change of year)",
         [](Sheet &s) {
             s.year->setFocus();
             return s.year;
         },
         false},
        {"the focused control is disabled, and the focus passes to the far one",
         [](Sheet &s) {
             s.roster->setEnabled(false);
             return s.year;
         },
         false},
        {"the user presses Tab",
         [](Sheet &s) {
             QTest::keyClick(s.roster, Qt::Key_Tab);
             return s.year;
         },
         true},
        {"the user presses the box's shortcut key",
         [](Sheet &s) {
             QTest::keyClick(s.window.get(), Qt::Key_Y, Qt::AltModifier);
             return s.year;
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Sheet s;
        ASSERT_NE(s.scroller, nullptr);
        // Close takes the focus as the window opens, as a window's load gives it.
        s.close->setFocus();
        s.window->show();
        QApplication::setActiveWindow(s.window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
        settle();
        ASSERT_EQ(QApplication::focusWidget(), s.close);
        EXPECT_TRUE(s.atTopLeft()) << "opened scrolled to " << s.scroller->horizontalScrollBar()->value() << ","
                                   << s.scroller->verticalScrollBar()->value();
        EXPECT_TRUE(s.inView(s.roster));

        s.roster->setFocus();
        settle();
        ASSERT_TRUE(s.atTopLeft());
        QWidget *landed = c.move(s);
        settle();
        ASSERT_EQ(QApplication::focusWidget(), landed);
        if (c.follows)
            EXPECT_TRUE(s.inView(landed)) << "the focus is on a control out of view";
        else
            EXPECT_TRUE(s.atTopLeft()) << "the view moved to " << s.scroller->horizontalScrollBar()->value() << ","
                                       << s.scroller->verticalScrollBar()->value();
    }
}
