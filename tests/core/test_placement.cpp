// Windows reopen where the user left them, inside the work area, with the settings store in a temporary
// folder and real windows on the offscreen screen.
#include "core/Placement.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ScreenMetrics.h"
#include "support/QuietWork.h"
#include "support/TestSupport.h"
#include "windows/OverlapChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace vtx::core;
using vtx::platform::Registry;

namespace {

const QString kWindows = QStringLiteral("Windows");

class Placement : public ::testing::Test {
protected:
    void SetUp() override
    {
        Registry::setStoreFolder(m_store.path());
        const QRect area = *vtx::platform::workArea();
        m_W = area.width() * 15;
        m_H = area.height() * 15;
    }
    void TearDown() override { Registry::setStoreFolder(QString()); }

    // A window of the given size in pixels, named as the program names its windows.
    static std::unique_ptr<QWidget> window(const QString &name, int width, int height)
    {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(name);
        w->resize(width, height);
        return w;
    }

    // A shown, active window standing for the one the user works in.
    std::unique_ptr<QWidget> activeWindow(const QRect &geometry)
    {
        auto w = window(QStringLiteral("frmMain"), geometry.width(), geometry.height());
        w->move(geometry.topLeft());
        w->show();
        w->activateWindow();
        EXPECT_TRUE(vtx::test::waitUntil([&] { return QApplication::activeWindow() == w.get(); }));
        return w;
    }

    // The frame a window manager adds round an unframed window, counted in its place.
    static QSize frame()
    {
        QWidget w;
        const QMargins m = vtx::platform::windowFrameMargins(&w);
        return {m.left() + m.right(), m.top() + m.bottom()};
    }
    // Where a window of an inside size goes when centred in the work area, frame included.
    QPoint centred(const QSize &inside) const
    {
        return {std::max(0, qRound((m_W / 15 - inside.width() - frame().width()) / 2.0)),
                std::max(0, qRound((m_H / 15 - inside.height() - frame().height()) / 2.0))};
    }

    QTemporaryDir m_store;
    int m_W = 0;
    int m_H = 0;
};

TEST_F(Placement, FirstOpeningIsCentredOverTheActiveWindowThenTheSavedPlaceComesBack)
{
    ASSERT_EQ(Get_Work_Area_Width(), m_W);
    auto main = activeWindow(QRect(100, 50, 400, 300));

    auto matchup = window(QStringLiteral("frmMatchup"), 200, 100);
    Window_Position_Restore(matchup.get());
    EXPECT_EQ(matchup->pos(), QPoint(100 + 100, 50 + 100));

    matchup->move(30, 40);
    Window_Position_Save(matchup.get());
    EXPECT_EQ(Read_Setting(kWindows, QStringLiteral("MatchupXPos")), QStringLiteral("450"));
    EXPECT_EQ(Read_Setting(kWindows, QStringLiteral("MatchupYPos")), QStringLiteral("600"));

    auto again = window(QStringLiteral("frmMatchup"), 200, 100);
    Window_Position_Restore(again.get());
    EXPECT_EQ(again->pos(), QPoint(30, 40));
}

TEST_F(Placement, WindowPlacedWhileItLoadsIsPlacedAgainOnTheSizeItIsShownIn)
{
    const QSize area(m_W / 15, m_H / 15);
    auto main = activeWindow(QRect(40, 30, area.width() - 80, area.height() - 60));
    // Its layout sizes the window only as it is shown: at the restore it has a widget's first size.
    auto grows = std::make_unique<QWidget>();
    grows->setObjectName(QStringLiteral("frmGrows"));
    auto *layout = new QVBoxLayout(grows.get());
    auto *content = new QWidget;
    content->setMinimumSize(area.width() * 3 / 4, area.height() * 3 / 4);
    layout->addWidget(content);
    Window_Position_Restore(grows.get());
    grows->show();
    QApplication::processEvents();
    const QRect framed = grows->geometry().marginsAdded(vtx::platform::windowFrameMargins(grows.get()));
    EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(framed))
        << framed.x() << "," << framed.y() << " " << framed.width() << " x " << framed.height();
    EXPECT_NEAR(grows->geometry().center().x(), main->geometry().center().x(), 2);
    EXPECT_NEAR(grows->geometry().center().y(), main->geometry().center().y(), 2);
}

// A part whose wanted size changes, as a label does when a long text from a datafile is put in it.
class AsksFor : public QWidget {
public:
    void ask(const QSize &size)
    {
        m_wants = size;
        updateGeometry();
    }
    QSize sizeHint() const override { return m_wants; }
    QSize minimumSizeHint() const override { return {50, 50}; }

private:
    QSize m_wants{200, 100};
};

// A window sized by its parts (a fixed dialog's layout) whose parts ask for twice the screen, when it opens
// or once it is shown, stays whole inside the work area.
TEST_F(Placement, AWindowWhosePartsAskForMoreThanTheScreenStaysInsideTheWorkArea)
{
    const QSize area(m_W / 15, m_H / 15);
    for (const bool whenShown : {false, true}) {
        SCOPED_TRACE(whenShown ? "asking once shown" : "asking when it opens");
        auto wide = std::make_unique<QWidget>();
        wide->setObjectName(QStringLiteral("frmWide"));
        auto *layout = new QVBoxLayout(wide.get());
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto *part = new AsksFor;
        layout->addWidget(part);
        if (!whenShown)
            part->ask(area * 2);
        Window_Position_Restore(wide.get());
        wide->show();
        QApplication::processEvents();
        if (whenShown)
            part->ask(area * 2);
        const auto framed = [&] {
            return wide->geometry().marginsAdded(vtx::platform::windowFrameMargins(wide.get()));
        };
        vtx::test::waitUntil([&] { return QRect(QPoint(0, 0), area).contains(framed()); });
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(framed()))
            << framed().x() << "," << framed().y() << " " << framed().width() << " x " << framed().height();
    }
}

// A fixed dialog whose list asks for more height than the work area has (a taskbar takes the bottom of
// the screen) gives up the list's rows, not its title bar or its buttons: the list shows fewer rows and
// scrolls to the others, in a box of its own too, and enough of them for a note under it to show all the
// lines it wraps to at the dialog's width. One whose list asks once it is shown keeps its place, and scrolls
// to what the room where it stands lacks.
TEST_F(Placement, AFixedDialogTallerThanTheWorkAreaGivesUpItsListsRows)
{
    const QSize area(m_W / 15, m_H / 15);
    const struct {
        const char *what;
        bool fixedHeight;   // as tall as its rows, with no scroll bar of its own
        bool beforeShown;   // its rows come as the dialog loads
        bool onceShown;     // and once it is shown (another choice fills it again)
        bool inBox = false; // in a box of its own, under the box's header
        bool note = false;  // over a note that wraps to the list's width, more lines there than at its own
    } cases[] = {
        {"a list at least as tall as the work area", false, true, false},
        {"a grid as tall as the work area", true, true, false},
        {"a grid made as tall as the work area once shown", true, false, true},
        {"a grid filled again once shown", true, true, true},
        {"a list in a box under the box's header", false, true, false, true},
        {"a list over a note that wraps to the list's width", false, true, false, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto tall = std::make_unique<QWidget>();
        tall->setObjectName(QStringLiteral("frmTall"));
        auto *layout = new QVBoxLayout(tall.get());
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(new QLabel(QStringLiteral("Rankings")));
        auto *list = new QTableWidget(100, 3);
        list->verticalHeader()->hide();
        if (c.fixedHeight)
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (c.inBox) {
            auto *box = new QWidget;
            auto *inner = new QVBoxLayout(box);
            inner->addWidget(new QLabel(QStringLiteral("Polls")));
            inner->addWidget(list);
            layout->addWidget(box);
        } else {
            layout->addWidget(list);
        }
        QLabel *note = nullptr;
        if (c.note) {
            note = new QLabel(QStringLiteral("Rank = the team's place among the others this week. ").repeated(30));
            note->setWordWrap(true);
            // It takes the list's width rather than widen the dialog, and is as tall as its lines there.
            QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            policy.setHeightForWidth(true);
            note->setSizePolicy(policy);
            layout->addWidget(note);
        }
        auto *close = new QPushButton(QStringLiteral("&Close"));
        layout->addWidget(close, 0, Qt::AlignRight);
        const auto ask = [&] {
            if (c.fixedHeight) {
                list->setFixedSize(300, area.height());
            } else {
                list->setMinimumSize(300, area.height());
            }
        };
        if (c.beforeShown)
            ask();
        Window_Position_Restore(tall.get());
        tall->show();
        QApplication::processEvents();
        const QPoint shownAt = tall->pos();
        if (c.onceShown)
            ask();
        const auto framed = [&] {
            return tall->geometry().marginsAdded(vtx::platform::windowFrameMargins(tall.get()));
        };
        vtx::test::waitUntil([&] {
            return QRect(QPoint(0, 0), area).contains(framed()) && list->height() < area.height() &&
                   vtx::test::unusableButtons(tall.get()).isEmpty();
        });
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(framed()))
            << framed().x() << "," << framed().y() << " " << framed().width() << " x " << framed().height();
        if (c.onceShown) {
            // Shown, it keeps its place: what it lacks where it stands, it scrolls to.
            EXPECT_EQ(tall->pos(), shownAt) << "the dialog moved as its grid grew";
            const QStringList unusable = vtx::test::unusableButtons(tall.get());
            EXPECT_TRUE(unusable.isEmpty()) << qPrintable(unusable.join(QLatin1Char('\n')));
        } else {
            EXPECT_TRUE(tall->rect().contains(QRect(close->mapTo(tall.get(), QPoint(0, 0)), close->size())))
                << "Close lies outside the window";
        }
        EXPECT_LT(list->height(), area.height());
        EXPECT_TRUE(list->verticalScrollBar()->isVisible()) << "the rows it no longer shows cannot be scrolled to";
        EXPECT_EQ(tall->minimumHeight(), tall->maximumHeight()) << "the held dialog can be made shorter";
        // Nothing is laid out shorter than it asks at its width: the list gave up what the window lacked.
        const QWidget *laidOut = layout->parentWidget();
        EXPECT_LE(layout->totalMinimumHeightForWidth(laidOut->width()), laidOut->height());
        if (note) {
            EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "the note is cut";
        }
        // A grid as wide as its columns widens for its scroll bar rather than hide its last column under it.
        if (c.fixedHeight) {
            EXPECT_EQ(list->viewport()->width(), 300 - 2 * list->frameWidth());
        }
    }
}

// No window is larger than the work area, its frame included, whatever makes it so: a hand-placed window
// its code sizes or widens past it, a list that asks for twice its width, a part that cannot give up room
// (the window's content scrolls sideways to them, the list's columns whole). Its title bar stays on the work
// area.
TEST_F(Placement, AWindowOfAnyMakeLargerThanTheWorkAreaIsHeldToIt)
{
    const QSize area(m_W / 15, m_H / 15);
    enum Make { HandPlacedFixed, HandPlacedWidenedOnceShown, WideList, WideListOnceShown, PartThatCannotShrink };
    const struct {
        const char *what;
        Make make;
    } cases[] = {
        {"a hand-placed window of a fixed size past the work area", HandPlacedFixed},
        {"a hand-placed window its code widens past the work area once shown", HandPlacedWidenedOnceShown},
        {"a laid-out window whose list asks for twice the work area's width", WideList},
        {"a laid-out window whose list asks for it once shown", WideListOnceShown},
        {"a laid-out window whose part cannot give up room", PartThatCannotShrink},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto big = std::make_unique<QWidget>();
        big->setObjectName(QStringLiteral("frmBig"));
        QTableWidget *list = nullptr;
        if (c.make == HandPlacedFixed) {
            big->setFixedSize(area.width() * 3 / 2, area.height() * 3 / 2);
        } else if (c.make == HandPlacedWidenedOnceShown) {
            big->resize(300, 200);
        } else {
            auto *layout = new QVBoxLayout(big.get());
            layout->setSizeConstraint(QLayout::SetFixedSize);
            layout->addWidget(new QLabel(QStringLiteral("Rankings")));
            if (c.make == PartThatCannotShrink) {
                auto *banner = new QLabel(QStringLiteral("Banner"));
                banner->setMinimumWidth(area.width() * 2);
                layout->addWidget(banner);
            } else {
                list = new QTableWidget(3, 3);
                layout->addWidget(list);
                if (c.make == WideList)
                    list->setMinimumWidth(area.width() * 2);
            }
            layout->addWidget(new QPushButton(QStringLiteral("&Close")), 0, Qt::AlignRight);
        }
        Window_Position_Restore(big.get());
        big->show();
        QApplication::processEvents();
        if (c.make == HandPlacedWidenedOnceShown)
            big->resize(area.width() * 2, 200);
        if (c.make == WideListOnceShown)
            list->setMinimumWidth(area.width() * 2);
        const auto framed = [&] { return big->geometry().marginsAdded(vtx::platform::windowFrameMargins(big.get())); };
        const auto listReached = [&] {
            return !list || vtx::test::overlap::reachableInWindow(list, list->rect(), big.get()) ==
                                QRect(list->mapTo(big.get(), QPoint(0, 0)), list->size());
        };
        vtx::test::waitUntil([&] { return QRect(QPoint(0, 0), area).contains(framed()) && listReached(); }, 3000);
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(framed()))
            << framed().x() << "," << framed().y() << " " << framed().width() << " x " << framed().height();
        EXPECT_TRUE(listReached()) << "the list is out of reach";
    }
}

// A window whose parts cannot give up the room it lacks (a sheet of labels at larger desktop text on a
// laptop's screen), a dialog the user cannot size or a window the user sizes, taller or wider than the work
// area, as it opens or once shown: its content scrolls inside the work area, every control is within reach
// by scrolling and none is cut, and a control the focus moves to is scrolled into view. Its controls keep
// their order for the Tab key. A window that fits shows no scroll bar.
TEST_F(Placement, AWindowWhosePartsCannotGiveUpRoomScrollsToEveryControl)
{
    const QSize area(m_W / 15, m_H / 15);
    const struct {
        const char *what;
        QSize sheet;    // the least size of the part that cannot give up room
        bool sizable;   // the user sizes it; otherwise its layout fixes its size
        bool onceShown; // the part asks for its size once the window is shown
        bool scrolls;   // the window is too small for its parts
    } cases[] = {
        {"a dialog taller than the work area", {300, area.height() * 3 / 2}, false, false, true},
        {"a window the user sizes, taller than the work area", {300, area.height() * 3 / 2}, true, false, true},
        {"a dialog wider than the work area", {area.width() * 3 / 2, 200}, false, false, true},
        {"a window the user sizes, larger both ways", area * 3 / 2, true, false, true},
        {"a dialog whose part grows past the work area once shown", {300, area.height() * 3 / 2}, false, true, true},
        {"a dialog that fits", {300, 200}, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("frmSheet"));
        auto *layout = new QVBoxLayout(window.get());
        if (!c.sizable)
            layout->setSizeConstraint(QLayout::SetFixedSize);
        auto *first = new QPushButton(QStringLiteral("&Roster"));
        layout->addWidget(first);
        auto *sheet = new QLabel(QStringLiteral("Stadium, capacity, surface and the school's colours"));
        layout->addWidget(sheet);
        auto *check = new QCheckBox(QStringLiteral("Double-clicking a completed game shows &Box Score"));
        layout->addWidget(check, 0, Qt::AlignLeft);
        auto *details = new QPushButton(QStringLiteral("&Details..."));
        layout->addWidget(details, 0, Qt::AlignRight);
        if (!c.onceShown)
            sheet->setMinimumSize(c.sheet);
        Window_Position_Restore(window.get());
        window->show();
        QApplication::processEvents();
        if (c.onceShown)
            sheet->setMinimumSize(c.sheet);
        const auto framed = [&] {
            return window->geometry().marginsAdded(vtx::platform::windowFrameMargins(window.get()));
        };
        auto *scroller = window->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
        vtx::test::waitUntil([&] {
            scroller = window->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
            return QRect(QPoint(0, 0), area).contains(framed()) && (scroller || !c.scrolls);
        });
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(framed()))
            << framed().x() << "," << framed().y() << " " << framed().width() << " x " << framed().height();
        if (!c.scrolls) {
            EXPECT_EQ(scroller, nullptr) << "a window that fits scrolls";
            continue;
        }
        ASSERT_NE(scroller, nullptr) << "the window cuts what does not fit";
        QApplication::processEvents();
        QWidget *content = scroller->widget();
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(scroller->geometry(), window->rect()) << "the scroll area does not fill the window";
        EXPECT_EQ(window->minimumSize() == window->maximumSize(), !c.sizable) << "the window's sizing changed";
        // Every control lies whole in the content, and the scroll bars reach every part of the content.
        for (QWidget *control : std::initializer_list<QWidget *>{first, sheet, check, details}) {
            EXPECT_TRUE(content->isAncestorOf(control)) << qPrintable(control->metaObject()->className());
            EXPECT_TRUE(content->rect().contains(QRect(control->mapTo(content, QPoint(0, 0)), control->size())))
                << qPrintable(control->metaObject()->className()) << " is cut";
            EXPECT_TRUE(control->isVisible());
        }
        EXPECT_GE(content->height(), sheet->minimumHeight());
        EXPECT_GE(content->width(), sheet->minimumWidth());
        for (QScrollBar *bar : {scroller->horizontalScrollBar(), scroller->verticalScrollBar()}) {
            const bool horizontal = bar->orientation() == Qt::Horizontal;
            const int beyond = horizontal ? content->width() - scroller->viewport()->width()
                                          : content->height() - scroller->viewport()->height();
            if (beyond > 0) {
                EXPECT_TRUE(bar->isVisible()) << (horizontal ? "no horizontal" : "no vertical") << " scroll bar";
                EXPECT_GE(bar->maximum(), beyond);
            }
        }
        // The focus moves on with the Tab key in the controls' order and brings each into view.
        QApplication::setActiveWindow(window.get());
        first->setFocus();
        for (QWidget *next : std::initializer_list<QWidget *>{check, details}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), next);
            const QRect seen(next->mapTo(scroller->viewport(), QPoint(0, 0)), next->size());
            EXPECT_TRUE(scroller->viewport()->rect().contains(seen))
                << "the focus is on a control out of view, at " << seen.x() << "," << seen.y();
        }
    }
}

// A window that has settled does no work: its content, which scrolls in the room the work area leaves
// (its parts cannot give up what it lacks, or its list has given up every row it can), is laid out once,
// and its layout requests that change no size take no room again.
TEST_F(Placement, ASettledWindowWhoseContentScrollsDoesNoWork)
{
    const QSize area(m_W / 15, m_H / 15);
    const struct {
        const char *what;
        bool sizable; // the user sizes it; otherwise its layout fixes its size
        bool list;    // a list beside the sheet, which gives up its rows first
    } cases[] = {
        {"a dialog taller than the work area", false, false},
        {"a dialog whose list has given up its rows and still scrolls", false, true},
        {"a window the user sizes, taller than the work area", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("frmSheet"));
        auto *layout = new QVBoxLayout(window.get());
        if (!c.sizable)
            layout->setSizeConstraint(QLayout::SetFixedSize);
        auto *sheet = new QLabel(QStringLiteral("Stadium, capacity, surface and the school's colours"));
        sheet->setMinimumSize(300, area.height() * 3 / 2);
        layout->addWidget(sheet);
        if (c.list) {
            auto *list = new QTableWidget(100, 3);
            list->setMinimumHeight(area.height());
            layout->addWidget(list);
        }
        layout->addWidget(new QPushButton(QStringLiteral("&Close")), 0, Qt::AlignRight);
        Window_Position_Restore(window.get());
        window->show();
        const auto framed = [&] {
            return window->geometry().marginsAdded(vtx::platform::windowFrameMargins(window.get()));
        };
        ASSERT_TRUE(vtx::test::waitUntil([&] {
            return QRect(QPoint(0, 0), area).contains(framed()) &&
                   window->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
        })) << "the window does not scroll inside the work area";
        // What its showing left to do done, nothing more is asked of it.
        vtx::test::idleOnceSettled();
        const vtx::test::QuietWork work = vtx::test::workWhileQuiet();
        EXPECT_EQ(work.layoutRequests, 0) << qPrintable(work.text());
        EXPECT_TRUE(work.idle()) << qPrintable(work.text());
    }
}

// A main window whose content cannot give up the room it lacks keeps its menu bar, toolbar and status bar
// round its content, whole in the window; its content scrolls between them, every control within reach.
TEST_F(Placement, AMainWindowScrollsItsContentBetweenItsBars)
{
    const QSize area(m_W / 15, m_H / 15);
    auto window = std::make_unique<QMainWindow>();
    window->setObjectName(QStringLiteral("frmBars"));
    QMenuBar *menu = window->menuBar();
    menu->addMenu(QStringLiteral("&File"));
    QToolBar *tools = window->addToolBar(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("Print"));
    auto *status = new QStatusBar;
    status->showMessage(QStringLiteral("Ready"));
    window->setStatusBar(status);
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    auto *sheet = new QLabel(QStringLiteral("Stadium, capacity, surface and the school's colours"));
    sheet->setMinimumSize(300, area.height() * 3 / 2);
    layout->addWidget(sheet);
    auto *details = new QPushButton(QStringLiteral("&Details..."));
    layout->addWidget(details, 0, Qt::AlignRight);
    window->setCentralWidget(central);
    Window_Position_Restore(window.get());
    window->show();
    const auto framed = [&] {
        return window->geometry().marginsAdded(vtx::platform::windowFrameMargins(window.get()));
    };
    vtx::test::waitUntil([&] { return QRect(QPoint(0, 0), area).contains(framed()); });
    QApplication::processEvents();
    EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(framed()))
        << framed().x() << "," << framed().y() << " " << framed().width() << " x " << framed().height();
    for (const QWidget *bar : std::initializer_list<const QWidget *>{menu, tools, status}) {
        EXPECT_EQ(bar->parentWidget(), window.get()) << qPrintable(bar->metaObject()->className()) << " moved";
        EXPECT_TRUE(bar->isVisible() && window->rect().contains(bar->geometry()))
            << qPrintable(bar->metaObject()->className()) << " is cut or hidden";
    }
    EXPECT_EQ(menu->geometry().top(), 0) << "the menu bar is not at the top";
    EXPECT_EQ(status->geometry().bottom(), window->rect().bottom()) << "the status bar is not at the bottom";
    for (const QWidget *control : std::initializer_list<const QWidget *>{sheet, details})
        EXPECT_EQ(vtx::test::overlap::reachableInWindow(control, control->rect(), window.get()),
                  QRect(control->mapTo(window.get(), QPoint(0, 0)), control->size()))
            << qPrintable(control->metaObject()->className()) << " is out of reach";
}

// A window whose code places its parts at a fixed size (the matchup) taller or wider than the work area
// (larger desktop text on a laptop's screen): it stands whole in the work area, and its content scrolls,
// with the wheel too, to its buttons at the bottom and the right, which keep their places on it.
TEST_F(Placement, AHandPlacedWindowOfAFixedSizeScrollsToItsButtons)
{
    const QSize area(m_W / 15, m_H / 15);
    const struct {
        const char *what;
        QSize size;
    } cases[] = {
        {"taller than the work area", {400, area.height() + 150}},
        {"wider than the work area", {area.width() + 150, 300}},
        {"larger both ways", area + QSize(150, 150)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto matchup = window(QStringLiteral("frmHandPlaced"), 0, 0);
        matchup->setFixedSize(c.size);
        auto *weather = new QPushButton(QStringLiteral("Weather"), matchup.get());
        weather->setGeometry(10, c.size.height() - 40, 100, 30);
        auto *close = new QPushButton(QStringLiteral("Close"), matchup.get());
        close->setGeometry(c.size.width() - 110, c.size.height() - 40, 100, 30);
        Window_Position_Restore(matchup.get());
        matchup->show();
        QApplication::processEvents();
        const QRect framed = matchup->geometry().marginsAdded(vtx::platform::windowFrameMargins(matchup.get()));
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(framed))
            << framed.x() << "," << framed.y() << " " << framed.width() << " x " << framed.height();
        for (const QPushButton *button : {weather, close})
            EXPECT_EQ(vtx::test::overlap::reachableInWindow(button, button->rect(), matchup.get()),
                      QRect(button->mapTo(matchup.get(), QPoint(0, 0)), button->size()))
                << qPrintable(button->text()) << " is out of reach";
        EXPECT_EQ(close->geometry(), QRect(c.size.width() - 110, c.size.height() - 40, 100, 30)) << "Close moved";
        auto *scroller = matchup->findChild<QScrollArea *>();
        ASSERT_NE(scroller, nullptr) << "nothing scrolls";
        QScrollBar *bar =
            c.size.height() > area.height() ? scroller->verticalScrollBar() : scroller->horizontalScrollBar();
        bar->setValue(bar->minimum());
        const int before = bar->value();
        const QPoint middle = scroller->viewport()->rect().center();
        const QPoint turn = bar->orientation() == Qt::Vertical ? QPoint(0, -120) : QPoint(-120, 0);
        QWheelEvent wheel(middle, scroller->viewport()->mapToGlobal(middle), QPoint(), turn, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroller->viewport(), &wheel);
        EXPECT_GT(bar->value(), before) << "the wheel moves nothing";
    }
}

// A window the user sizes whose content scrolls at its size (larger desktop text) opens again as large as it
// was closed, each time: the scroll bar beside its content is counted once, not added again at each opening
// (the print preview grew by a bar's width each time).
TEST_F(Placement, AScrollingWindowTheUserSizesReopensAsLargeAsItWasClosed)
{
    const QSize area(m_W / 15, m_H / 15);
    QSize closedAt;
    for (int opening = 1; opening <= 4; ++opening) {
        SCOPED_TRACE(opening);
        auto preview = window(QStringLiteral("frmPreview"), 0, 0);
        auto *layout = new QVBoxLayout(preview.get());
        auto *pages = new QLabel(QStringLiteral("Page 1 of 3"));
        pages->setMinimumSize(300, area.height() + 200);
        layout->addWidget(pages);
        layout->addWidget(new QPushButton(QStringLiteral("&Close")), 0, Qt::AlignRight);
        preview->resize(500, 400);
        Window_Size_Restore(preview.get());
        Window_Position_Restore(preview.get());
        preview->show();
        QApplication::processEvents();
        ASSERT_NE(preview->findChild<QScrollArea *>(), nullptr) << "its content does not scroll";
        if (opening > 1) {
            EXPECT_EQ(preview->size(), closedAt) << "closed at " << closedAt.width() << " x " << closedAt.height();
        }
        closedAt = preview->size();
        preview->hide();
        Window_Position_Save(preview.get());
        Window_Size_Save(preview.get());
    }
}

TEST_F(Placement, CountdownWindowFirstOpensInTheBottomRightCorner)
{
    auto countdown = window(QStringLiteral("frmCountdown"), 120, 80);
    Window_Position_Restore(countdown.get(), true);
    EXPECT_EQ(countdown->pos(), QPoint(m_W / 15 - 120 - frame().width(), m_H / 15 - 80 - frame().height()));
}

TEST_F(Placement, SavedPlaceOutsideTheWorkAreaIsReplacedByItsCentre)
{
    const int areaW = m_W / 15;
    const int areaH = m_H / 15;
    const struct {
        const char *what;
        QPoint saved; // pixels
        QSize size;
        QPoint expected;
    } cases[] = {
        {"fits", {10, 20}, {200, 100}, {10, 20}},
        {"right edge beyond the area", {areaW - 100, 20}, {200, 100}, centred({200, 100})},
        {"bottom edge beyond the area", {10, areaH - 50}, {200, 100}, centred({200, 100})},
        {"frame's bottom edge beyond the area",
         {10, areaH - 100 - frame().height() / 2},
         {200, 100},
         centred({200, 100})},
        {"negative place of a maximised window", {-4, -4}, {200, 100}, centred({200, 100})},
        // Windows larger than the area give up room, and then fit where they were.
        {"wider than the area", {0, 0}, {areaW + 100, 100}, {0, 0}},
        {"taller than the area", {0, 0}, {200, areaH + 100}, {0, 0}},
    };
    for (const auto &c : cases) {
        Write_Setting(kWindows, QStringLiteral("PollsXPos"), c.saved.x() * 15);
        Write_Setting(kWindows, QStringLiteral("PollsYPos"), c.saved.y() * 15);
        auto polls = window(QStringLiteral("frmPolls"), c.size.width(), c.size.height());
        Window_Position_Restore(polls.get());
        EXPECT_EQ(polls->pos(), c.expected) << c.what;
    }
}

TEST_F(Placement, AbsurdStoredSizesAndPlacesStayOnTheScreen)
{
    const QSize area(m_W / 15, m_H / 15);
    const struct {
        const char *width, *height, *left, *top;
        QSize size; // pixels
    } cases[] = {
        {"600000", "600000", "600000", "600000", area},
        {"2147483647", "2147483647", "2147483647", "2147483647", area},
        {"99999999999999", "-2147483648", "-2147483648", "2147483647", {area.width(), 1}},
        {"0", "-5", "-1", "0", {1, 1}},
        {"3000", "1500", "15", "30", {200, 100}},
    };
    for (const auto &c : cases) {
        Write_Setting(kWindows, QStringLiteral("BoxScoreWidth"), QLatin1String(c.width));
        Write_Setting(kWindows, QStringLiteral("BoxScoreHeight"), QLatin1String(c.height));
        Write_Setting(kWindows, QStringLiteral("BoxScoreXPos"), QLatin1String(c.left));
        Write_Setting(kWindows, QStringLiteral("BoxScoreYPos"), QLatin1String(c.top));
        auto viewer = window(QStringLiteral("frmBoxScore"), 300, 200);
        Window_Size_Restore(viewer.get());
        Window_Position_Restore(viewer.get());
        // A window as large as the area gives up its frame's room.
        EXPECT_EQ(viewer->size(), c.size.boundedTo(area - frame())) << c.width << " x " << c.height;
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(viewer->geometry()))
            << c.left << ", " << c.top << ": " << viewer->geometry().x() << ", " << viewer->geometry().y();
    }
}

TEST_F(Placement, MaximisedOnFirstCloseOpensInDesignedSizeUntilASizeIsStored)
{
    auto viewer = window(QStringLiteral("frmBoxScore"), 300, 200);
    viewer->setWindowState(Qt::WindowMaximized);
    Window_Size_Save(viewer.get());
    EXPECT_EQ(Read_Setting(kWindows, QStringLiteral("BoxScoreMaximized")), QStringLiteral("1"));
    EXPECT_EQ(Read_Setting(kWindows, QStringLiteral("BoxScoreWidth")), QStringLiteral("-1"));

    auto designed = window(QStringLiteral("frmBoxScore"), 300, 200);
    Window_Size_Restore(designed.get());
    EXPECT_FALSE(designed->isMaximized());
    EXPECT_EQ(designed->size(), QSize(300, 200));

    // A normal close stores the size; a later maximised close keeps it for the day it is restored.
    designed->resize(320, 240);
    Window_Size_Save(designed.get());
    designed->setWindowState(Qt::WindowMaximized);
    Window_Size_Save(designed.get());
    EXPECT_EQ(Read_Setting(kWindows, QStringLiteral("BoxScoreWidth")), QStringLiteral("4800"));

    auto reopened = window(QStringLiteral("frmBoxScore"), 300, 200);
    Window_Size_Restore(reopened.get());
    EXPECT_TRUE(reopened->isMaximized());

    Write_Setting(kWindows, QStringLiteral("BoxScoreMaximized"), QStringLiteral("0"));
    auto normal = window(QStringLiteral("frmBoxScore"), 300, 200);
    Window_Size_Restore(normal.get());
    EXPECT_FALSE(normal->isMaximized());
    EXPECT_EQ(normal->size(), QSize(320, 240));
}

TEST_F(Placement, FixedSizeWindowIsNeverMaximisedBySettings)
{
    Write_Setting(kWindows, QStringLiteral("GraphsWidth"), 3000);
    Write_Setting(kWindows, QStringLiteral("GraphsHeight"), 1500);
    Write_Setting(kWindows, QStringLiteral("GraphsMaximized"), QStringLiteral("1"));
    auto graphs = window(QStringLiteral("frmGraphs"), 100, 100);
    graphs->setMinimumSize(100, 100);
    graphs->setMaximumSize(100, 100);
    Window_Size_Restore(graphs.get());
    EXPECT_FALSE(graphs->isMaximized());
}

TEST_F(Placement, MaximisedWindowKeepsItsPlaceAndFonts)
{
    g_UseSpecialDisplayFont = 1;
    Write_Setting(kWindows, QStringLiteral("NotesXPos"), 1500);
    Write_Setting(kWindows, QStringLiteral("NotesYPos"), 1500);
    auto notes = window(QStringLiteral("frmNotes"), 200, 100);
    auto *label = new QLabel(QStringLiteral("Note"), notes.get());
    label->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    notes->move(5, 6);
    notes->setWindowState(Qt::WindowMaximized);
    Window_Position_Restore(notes.get());
    EXPECT_EQ(notes->pos(), QPoint(5, 6));
    EXPECT_EQ(label->font().family(), QStringLiteral("MS Sans Serif"));
    g_UseSpecialDisplayFont = 0;
}

TEST_F(Placement, CentringInTheWorkArea)
{
    const int areaW = m_W / 15;
    auto about = window(QStringLiteral("frmAbout"), 200, 100);
    Center_In_Work_Area(about.get());
    EXPECT_EQ(about->pos(), centred({200, 100}));

    auto wide = window(QStringLiteral("frmWide"), areaW + 50, 100);
    Center_In_Work_Area(wide.get());
    EXPECT_EQ(wide->pos().x(), 0);

    auto maximised = window(QStringLiteral("frmTip"), 200, 100);
    maximised->setWindowState(Qt::WindowMaximized);
    Center_In_Work_Area(maximised.get());
    EXPECT_FALSE(maximised->isMaximized());
}

TEST(DisplayFont, OnlyMsSansSerifControlsSwitchAndOnlyWhenTheOptionIsOn)
{
    QWidget window;
    window.setObjectName(QStringLiteral("frmTeam"));
    const QFont msSans(QStringLiteral("MS Sans Serif"), 8);
    auto label = [&](const QString &family, const QString &name = {}) {
        auto *l = new QLabel(QStringLiteral("x"), &window);
        l->setObjectName(name);
        l->setFont(QFont(family, 8));
        return l;
    };
    QLabel *plain = label(QStringLiteral("MS Sans Serif"));
    QLabel *arial = label(QStringLiteral("Arial"));
    QLabel *smallFonts = label(QStringLiteral("Small Fonts"));
    QLabel *ole = label(QStringLiteral("MS Sans Serif"), QStringLiteral("oleObj"));
    auto *progress = new QProgressBar(&window);
    progress->setFont(msSans);

    g_UseSpecialDisplayFont = 0;
    Apply_Display_Font(&window, 1);
    EXPECT_EQ(plain->font().family(), QStringLiteral("MS Sans Serif"));

    g_UseSpecialDisplayFont = 1;
    Apply_Display_Font(&window, 1);
    EXPECT_EQ(plain->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(plain->font().pointSize(), 8);
    EXPECT_EQ(arial->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(smallFonts->font().family(), QStringLiteral("Small Fonts"));
    EXPECT_EQ(ole->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(progress->font().family(), QStringLiteral("MS Sans Serif"));

    Apply_Display_Font(&window, 0);
    EXPECT_EQ(plain->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(arial->font().family(), QStringLiteral("Arial"));
    g_UseSpecialDisplayFont = 0;
}

TEST(ColorDepth, SixteenColourSwitchPicksTheLowColourStrips)
{
    EXPECT_EQ(Get_Color_Depth(QStringLiteral("/e /16")), 4);
    EXPECT_EQ(Get_Color_Depth(QString()), vtx::platform::screenDepth());

    const int saved = g_ColorDepth;
    g_ColorDepth = Get_Color_Depth(QStringLiteral("/16"));
    EXPECT_EQ(Pick_By_Color_Depth(QStringLiteral("misc16.dll"), QStringLiteral("misc32.dll")),
              QStringLiteral("misc16.dll"));
    g_ColorDepth = 16;
    EXPECT_EQ(Pick_By_Color_Depth(QStringLiteral("spl16.dll"), QStringLiteral("spl32.dll")),
              QStringLiteral("spl32.dll"));
    g_ColorDepth = saved;
}

// A style with wide scroll bars, as large system fonts bring.
class WideScrollBars : public QProxyStyle {
public:
    WideScrollBars() : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) {}
    int pixelMetric(PixelMetric m, const QStyleOption *o = nullptr, const QWidget *w = nullptr) const override
    {
        return m == PM_ScrollBarExtent ? 20 : QProxyStyle::pixelMetric(m, o, w);
    }
};

TEST(SystemMetrics, MeasuresInTwipsAndShrinksTheDateBoxBesideWideScrollBars)
{
    Read_System_Metrics();
    EXPECT_EQ(g_Border2X, 2 * g_BorderX);
    EXPECT_EQ(g_Border2Y, 2 * g_BorderY);
    EXPECT_EQ(g_BorderX % 15, 0);
    EXPECT_GE(g_BorderX, 30);
    EXPECT_GT(g_MenuHeight, 0);
    EXPECT_EQ(g_VScrollWidth, QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) * 15);
    EXPECT_TRUE(Is_Small_Fonts()); // the offscreen screen has 96 dots per inch

    QWidget main;
    main.setObjectName(QStringLiteral("frmMain"));
    auto *date = new QComboBox(&main);
    date->setObjectName(QStringLiteral("cboVarsitexDate"));
    const QString before = date->font().family();
    Read_System_Metrics();
    EXPECT_EQ(date->font().family(), before);

    const QString styleName = QApplication::style()->name();
    QApplication::setStyle(new WideScrollBars);
    Read_System_Metrics();
    EXPECT_EQ(g_VScrollWidth, 300);
    EXPECT_EQ(date->font().family(), QStringLiteral("Small Fonts"));
    EXPECT_EQ(date->font().pointSize(), 7);
    QApplication::setStyle(styleName);
    Read_System_Metrics();
}

} // namespace
