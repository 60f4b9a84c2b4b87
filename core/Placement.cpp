#include "core/Placement.h"

#include "core/Settings.h"
#include "core/Startup.h"
#include "core/globals.h"
#include "platform/ui/GiveUpHeight.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/ScrolledWindow.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowManager.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace vtx::core {

using namespace vtx::platform;

namespace {

const QString kSection = QStringLiteral("Windows");

// The window's name without its "frm" prefix: frmMatchup keeps MatchupXPos and the like.
QString shortName(const QWidget *window)
{
    QString name = window->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(window->metaObject()->className());
    return name.mid(3);
}

QString key(const QWidget *window, const char *word)
{
    return shortName(window) + QLatin1String(word);
}

// The window's outer size in twips, its frame included (counted before a window manager has framed it).
int outerWidthTwips(const QWidget *window)
{
    const QMargins frame = windowFrameMargins(window);
    return pixelsToTwipsX(window->width() + frame.left() + frame.right());
}

int outerHeightTwips(const QWidget *window)
{
    const QMargins frame = windowFrameMargins(window);
    return pixelsToTwipsY(window->height() + frame.top() + frame.bottom());
}

int half(int difference)
{
    return static_cast<int>(std::lround(difference / 2.0));
}

// The work area in twips, edges as the screen reports them.
std::optional<QRect> workAreaTwips()
{
    const auto area = workArea();
    if (!area)
        return std::nullopt;
    return QRect(QPoint(pixelsToTwipsX(area->left()), pixelsToTwipsY(area->top())),
                 QSize(pixelsToTwipsX(area->width()), pixelsToTwipsY(area->height())));
}

// Controls whose fonts are not the window's to change: these kinds and their stand-ins.
bool keepsItsFont(const QWidget *control)
{
    static const char *const kinds[] = {
        "CommonDialog", "ActiveBar2", "SysInfo", "ProgressBar", "Shape",    "HScrollBar",  "ImageList",   "Slider",
        "Menu",         "VScrollBar", "Line",    "ChartFX",     "Timer",    "RichTextBox", "PictureClip", "Toolbar",
        "QProgressBar", "QScrollBar", "QSlider", "QMenu",       "QMenuBar", "QToolBar",    "QTextEdit",   "QChartView",
    };
    if (control->objectName() == QLatin1String("oleObj"))
        return true;
    for (const char *kind : kinds)
        if (control->inherits(kind))
            return true;
    // A frame drawn as a line is a line control.
    if (const auto *frame = qobject_cast<const QFrame *>(control))
        return frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine;
    return false;
}

} // namespace

void Window_Position_Save(QWidget *window)
{
    // A window the window manager put elsewhere by a rule of its own (bspwm centres a dialog it maps) and the
    // user has not moved since keeps the place the user left it at.
    if (const auto kept = placeKept(window)) {
        Write_Setting(kSection, key(window, "XPos"), pixelsToTwipsX(kept->x()));
        Write_Setting(kSection, key(window, "YPos"), pixelsToTwipsY(kept->y()));
        return;
    }
    Write_Setting(kSection, key(window, "XPos"), windowLeftTwips(window));
    Write_Setting(kSection, key(window, "YPos"), windowTopTwips(window));
}

namespace {

// The room the work area leaves a window inside the frame it wears, or will wear once a window manager frames
// it: the most its inside may be. Nothing without a work area, or for a window maximised or minimised, which
// the window manager sizes.
std::optional<QSize> roomFor(const QWidget *window)
{
    const auto area = workArea();
    if (!area || window->isMaximized() || window->isMinimized())
        return std::nullopt;
    const QMargins frame = windowFrameMargins(window);
    return QSize(std::max(1, area->width() - frame.left() - frame.right()),
                 std::max(1, area->height() - frame.top() - frame.bottom()));
}

// The room the work area leaves a shown window where it stands, from its frame's corner to the work area's far
// edges, inside its frame: a settled window keeps its place, and what it asks for later comes out of this room.
// The whole room where its corner lies outside the work area.
std::optional<QSize> roomWhereItStands(const QWidget *window)
{
    const auto room = roomFor(window);
    const auto area = workArea();
    const QRect frame = windowFrame(window);
    if (!room || !area || !area->contains(frame.topLeft()))
        return room;
    const QSize outer(area->right() + 1 - frame.left(), area->bottom() + 1 - frame.top());
    return (outer - (frame.size() - window->size())).boundedTo(*room).expandedTo(QSize(1, 1));
}

// Whether the window's layout asks for more than the room: at the size it has, its parts would lie on one
// another. A layout that fixes the window at the size its parts ask for (`fixes`, as it does unless held) asks
// for that size.
bool layoutAsksMore(const QWidget *window, const QSize &room, bool fixes)
{
    const QLayout *layout = window->layout();
    if (!layout)
        return false;
    QSize asks(layout->totalMinimumSize().width(), leastHeightAtWidth(window));
    if (fixes)
        asks = asks.expandedTo(layout->totalSizeHint());
    return asks.width() > room.width() || asks.height() > room.height();
}

bool layoutAsksMore(const QWidget *window, const QSize &room)
{
    const QLayout *layout = window->layout();
    return layoutAsksMore(window, room, layout && layout->sizeConstraint() == QLayout::SetFixedSize);
}

// Whether the window is larger than its room. One not shown yet will be as large as its layout asks as it is
// shown: held now, it shows so at once.
bool largerThan(const QWidget *window, const QSize &room)
{
    QSize size = window->size();
    if (!window->isVisible() && window->layout())
        size = size.expandedTo(window->layout()->totalMinimumSize());
    return size.width() > room.width() || size.height() > room.height();
}

bool largerThanWorkArea(const QWidget *window)
{
    const auto room = roomFor(window);
    return room && largerThan(window, *room);
}

// Whether the user sizes the window: its code or its layout gives it no one size.
bool userSized(const QWidget *window)
{
    const QLayout *layout = window->layout();
    return window->minimumSize() != window->maximumSize() &&
           (!layout || layout->sizeConstraint() != QLayout::SetFixedSize);
}

// A least size its code gave the window is left to its layout where the layout asks for more (larger
// desktop text than the size was set for): below the layout's least size its parts would be cut.
void leaveLeastToLayout(QWidget *window)
{
    QLayout *layout = window->layout();
    if (!layout || window->minimumSize() == window->maximumSize() || platform::contentScroller(window))
        return;
    const QSize least = layout->totalMinimumSize();
    const QSize own = window->minimumSize();
    const bool wider = own.width() > 0 && own.width() < least.width();
    const bool taller = own.height() > 0 && own.height() < least.height();
    if (!wider && !taller)
        return;
    // A dimension set to 0 is the layout's to set again.
    window->setMinimumSize(wider ? 0 : own.width(), taller ? 0 : own.height());
    layout->activate();
}

// A window sized as it was closed (Window_Size_Restore): the size is the window's own, scroll bars included.
const char kSizeRestored[] = "vtxSizeRestored";

// The watch that holds a placed window to the work area as it grows (HoldToWorkArea, below).
const QString kHoldToWorkArea = QStringLiteral("holdToWorkArea");

// The content of a window that does not fit its room scrolls: the window is as large as its content asks
// within the room, by its own layout round the scroll area, forgetting the sizes it had been given. A window
// the user sizes keeps its own size where the size is the one it was closed at, else its content's.
void scrollInRoom(QWidget *window, const QSize &room, bool sizable, const QSize &size)
{
    const platform::KeptSize kept =
        sizable && window->property(kSizeRestored).toBool() ? platform::KeptSize::Window : platform::KeptSize::Content;
    if (!platform::scrollContent(window, room, size, kept)) {
        // Nothing to scroll (a main window without a part between its bars): it is cut to the room.
        window->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        window->setMinimumSize(window->minimumSize().boundedTo(room));
        window->resize(window->size().boundedTo(room));
        return;
    }
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // One the user cannot size keeps the size its content asks; one the user sizes is no larger than the room.
    // The window's layout is now the one round its scroll area.
    QLayout *layout = window->layout();
    layout->setSizeConstraint(sizable ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    if (sizable)
        window->setMaximumSize(room);
    // Measured afresh: the sizes just forgotten are the layout's to set again.
    layout->invalidate();
    layout->activate();
    window->resize(window->sizeHint().boundedTo(room).expandedTo(window->minimumSize()));
    // What its content asks for later is held to the room as the window's own growth is.
    if (QObject *hold = window->findChild<QObject *>(kHoldToWorkArea, Qt::FindDirectChildrenOnly))
        platform::contentScroller(window)->widget()->installEventFilter(hold);
}

// No window is larger than the room the work area leaves it inside its frame, laid out or hand-placed, as it
// opens or whenever it grows (a text of thousands of characters in a datafile, larger desktop text, a frame
// larger than counted). One pass takes the room: a window that fits is left as it is; one the user sizes is
// made smaller where its parts allow; else its lists and grids give up rows, which they scroll to, and its
// content goes into a scroll area within the room, which shows a scroll bar each way its parts still do not
// fit and takes what they ask for later within the room. Every control is within reach.
void takeRoom(QWidget *window, std::optional<QSize> room = std::nullopt)
{
    if (!room)
        room = roomFor(window);
    if (!room)
        return;
    leaveLeastToLayout(window);
    const bool sizable = userSized(window);
    if (const QScrollArea *scroller = platform::contentScroller(window)) {
        // Its content scrolls already: it takes the room as it is now (a frame larger than counted), and its
        // lists that ask for more than the room (filled again) give up rows first.
        if (QWidget *content = scroller->widget(); content && content->layout()) {
            content->layout()->activate();
            const int tallBy = leastHeightAtWidth(content) - room->height();
            if (tallBy > 0 && giveUpScrollingHeight(content, tallBy) > 0)
                content->layout()->activate();
        }
        scrollInRoom(window, *room, sizable, window->size());
        return;
    }
    if (!largerThan(window, *room) && !layoutAsksMore(window, *room))
        return;
    QLayout *layout = window->layout();
    if (!layout) {
        if (sizable) {
            // Its code lays its parts out on the size it gets.
            window->setMinimumSize(window->minimumSize().boundedTo(*room));
            window->setMaximumSize(room->boundedTo(window->maximumSize()));
            window->resize(window->size().boundedTo(*room));
        } else {
            scrollInRoom(window, *room, false, window->size());
        }
        return;
    }
    // The size it is to keep where it can: one its code has not sized is shown at the size its layout asks.
    // One its layout fixes at what its parts ask (a list grown once shown) is to be that size, within the room.
    const bool fixed = layout->sizeConstraint() == QLayout::SetFixedSize;
    const QSize shownSize = !fixed && (window->isVisible() || window->testAttribute(Qt::WA_Resized))
                                ? window->size()
                                : window->sizeHint().boundedTo(*room);
    // A least size its code gave one the user sizes (This Week's Games' 932 pixels at 162.5% text) is no
    // more than the room: its layout's keeps what its parts need.
    if (sizable)
        window->setMinimumSize(window->minimumSize().boundedTo(*room));
    // A layout that fixes the window at the size its parts ask for would undo the bound.
    if (layout->sizeConstraint() == QLayout::SetFixedSize)
        layout->setSizeConstraint(QLayout::SetMinimumSize);
    window->setMaximumSize(room->boundedTo(window->maximumSize()));
    layout->activate();
    window->resize(window->size().boundedTo(*room));
    // Parts the window cannot squeeze below their least heights: those that scroll give up rows. Texts that
    // wrap to the window's width ask for their lines there, above the least height the window keeps. Columns
    // stay whole: what the window lays over them (the group headings over a list's columns) stays with them,
    // and a window too wide scrolls sideways.
    const int tallBy = std::max(window->height(), leastHeightAtWidth(window)) - room->height();
    if (tallBy > 0 && giveUpScrollingHeight(window, tallBy) > 0)
        layout->activate();
    const QSize least(layout->totalMinimumSize().width(), leastHeightAtWidth(window));
    if (sizable && least.width() <= room->width() && least.height() <= room->height()) {
        window->resize(window->size().boundedTo(*room).expandedTo(window->minimumSizeHint()));
        return;
    }
    // One of a fixed size keeps the size its content asks for within the room, whatever its parts ask later.
    scrollInRoom(window, *room, sizable, shownSize);
}

// Whether the window's frame lies whole in the work area: on the screen as the server has it, where it is
// shown and its frame told, else as the program reckons it.
bool wholeInWorkArea(const QWidget *window)
{
    if (const auto onScreen = frameWholeInWorkArea(window))
        return *onScreen;
    const auto area = workArea();
    return !area || area->contains(windowFrame(window));
}

// Where a window goes: its stored place, else the corner or the middle of the window that was active when
// it was asked for; a place that leaves any part of the window outside the work area, frame included, is
// replaced by the middle of the work area. The window takes its room first.
void place(QWidget *window, bool atCorner, const QWidget *active)
{
    takeRoom(window);
    const QRect area = workAreaTwips().value_or(QRect());
    const int width = outerWidthTwips(window);
    const int height = outerHeightTwips(window);
    // Stored places are any number a settings file holds: the sums below must not overflow.
    qint64 left = 0;
    qint64 top = 0;
    bool centre = false;

    const int storedLeft = settingNumber(Read_Setting(kSection, key(window, "XPos")));
    if (storedLeft != -1) {
        left = storedLeft;
        top = settingNumber(Read_Setting(kSection, key(window, "YPos")));
    } else if (atCorner) {
        left = qint64(area.left()) + area.width() - width;
        top = qint64(area.top()) + area.height() - height;
    } else if (active && active != window && active->isVisible()) {
        // Both windows wear the same frame: their insides centred on each other centre the frames.
        left = half(windowWidthTwips(active) - windowWidthTwips(window)) + windowLeftTwips(active);
        top = half(windowHeightTwips(active) - windowHeightTwips(window)) + windowTopTwips(active);
    } else {
        // No other window to centre over: the work area stands in for it.
        centre = true;
    }

    // Where the user left it, it stays.
    bool kept = storedLeft != -1;
    if (centre || left < area.left() || left + width > qint64(area.left()) + area.width() || top < area.top() ||
        top + height > qint64(area.top()) + area.height()) {
        left = area.left() + std::max(0, half(area.width() - width));
        top = area.top() + std::max(0, half(area.height() - height));
        kept = false;
    }
    moveWindowTwips(window, int(left), int(top), kept);
}

// A window placed while it loads has not its final size yet: its layout sizes it as it is shown, and rows
// and texts filled in then may grow it once more. It is placed again on that size as it is shown, once its
// own showing code has run (which may fix its size) and before it reaches the screen; a window seen on the
// screen is moved only to keep it whole in the work area. A window manager frames the window
// only after it is shown: it is asked first which frame the window will get, so that the frame goes where
// it belongs from the start (a frame of its kind seen before, or a large one, where it does not answer); the
// window is placed again only if the frame it got leaves the work area once the window manager is done.
const QString kPlaceWhenShown = QStringLiteral("placeWhenShown");

// How long a shown window waits for its frame, and how long it keeps its place after the frame has come.
constexpr int kFrameWaitMs = 3000;
constexpr int kFrameSettleMs = 500;
constexpr int kFrameLookMs = 20;

class PlaceWhenShown : public QObject {
public:
    PlaceWhenShown(QWidget *window, bool atCorner, QWidget *active)
        : QObject(window), m_Window(window), m_AtCorner(atCorner), m_Active(active)
    {
        setObjectName(kPlaceWhenShown);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (watched == m_Window) {
            m_Window->removeEventFilter(this);
            QWindow *handle = m_Window->windowHandle();
            if (isFramed(m_Window) || !handle) {
                placeTwice();
            } else {
                // Its window is shown after the window's own showing code and before it reaches the screen.
                m_Handle = handle;
                handle->installEventFilter(this);
            }
        } else if (watched == m_Handle) {
            m_Handle->removeEventFilter(this);
            if (framesComeAfterShowing())
                placeBeforeFramed();
            else
                placeBeforeShown();
        }
        return false;
    }

private:
    void placeAgain()
    {
        if (m_Window->isMaximized() || m_Window->isMinimized())
            return;
        if (m_Centre) {
            takeRoom(m_Window);
            Center_In_Work_Area(m_Window);
        } else
            place(m_Window, m_AtCorner, m_Active);
    }
    void placeTwice()
    {
        placeAgain();
        QTimer::singleShot(0, this, [this] {
            placeAgain();
            deleteLater();
        });
    }
    // Nothing frames the window: it goes where it belongs as it reaches the screen and stays there, unless
    // what its first showing fills in takes it out of the work area.
    void placeBeforeShown()
    {
        if (QLayout *layout = m_Window->layout())
            layout->activate();
        placeAgain();
        QTimer::singleShot(0, this, [this] {
            if (!wholeInWorkArea(m_Window))
                placeAgain();
            deleteLater();
        });
    }
    void placeBeforeFramed()
    {
        // The size and the sizing the window is shown with decide its frame.
        if (QLayout *layout = m_Window->layout())
            layout->activate();
        frameExtents(m_Window, true);
        placeAgain();
        auto *look = new QTimer(this);
        look->setInterval(kFrameLookMs);
        connect(look, &QTimer::timeout, this, [this, look] {
            m_Waited += kFrameLookMs;
            // Until the window manager holds it in a frame, what Qt hears of the window may be a notice of
            // where and how large it was before it was placed, which a busy window manager sends late: the
            // window placed again on that would be moved on the screen.
            const bool framed = heldInFrame(m_Window);
            if (!framed && m_Waited < kFrameWaitMs)
                return;
            // While the window manager still moves or sizes the frame (jwm keeps a frame near the bottom of
            // the work area against it, fluxbox takes its grip from below a window once it hears that it
            // cannot be sized), the window is left to it.
            const QRect frame = windowFrame(m_Window);
            if (frame != m_Seen) {
                m_Seen = frame;
                m_Still = 0;
            }
            if (framed && (m_Still += kFrameLookMs) < kFrameSettleMs)
                return;
            look->stop();
            // Where the window manager put it stands, as long as it lies whole in the work area: a frame
            // larger than the one counted, or a growth past the work area while this watch went on, has it
            // take its room and place again.
            if (largerThanWorkArea(m_Window) || !wholeInWorkArea(m_Window))
                placeAgain();
            deleteLater();
        });
        look->start();
    }
    QWidget *m_Window;
    bool m_AtCorner;
    QPointer<QWidget> m_Active;
    QPointer<QWindow> m_Handle;

public:
    bool m_Centre = false; // kept in the middle of the work area rather than at its stored place

private:
    int m_Waited = 0;
    QRect m_Seen;    // the frame as last seen
    int m_Still = 0; // how long it has stood there, once framed
};

// A placed window keeps its place once shown: what it asks for later (a list filled again asks for all its
// rows, a row chosen shows a long text) comes out of the room the work area leaves it where it stands. Its
// lists give up rows again and what still does not fit scrolls, so that no part lies on another; only a window
// whose corner has left the work area is placed again.
class HoldToWorkArea : public QObject {
public:
    HoldToWorkArea(QWidget *window, bool atCorner, QWidget *active)
        : QObject(window), m_Window(window), m_AtCorner(atCorner), m_Active(active)
    {
        setObjectName(kHoldToWorkArea);
        window->installEventFilter(this);
        qApp->installEventFilter(&m_BeforeLayout);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The content a window scrolls laid out again. Looked at once for the requests of a round, and only
        // where what it asks has changed: taking room lays it out again, and the request that follows, changing
        // nothing, asks the server for no frame and takes no room.
        if (watched != m_Window && event->type() == QEvent::LayoutRequest && !m_Looking) {
            m_Looking = true;
            QTimer::singleShot(0, this, [this] {
                m_Looking = false;
                lookAtWhatTheContentAsks();
            });
        }
        // The window grows once shown: its code or a window manager sizes it. Once the resize is done: a window
        // is not resized from inside its own resize. Once placed as it was shown, it holds the size it was given.
        const bool placed = event->type() == QEvent::ChildRemoved &&
                            static_cast<QChildEvent *>(event)->child()->objectName() == kPlaceWhenShown;
        if (watched == m_Window && ((event->type() == QEvent::Resize && m_Window->isVisible()) || placed))
            QTimer::singleShot(0, this, [this] { holdWhereItStands(); });
        return false;
    }

private:
    // The window's own layout requests, seen before its layout takes them: laid out at what its parts ask, it
    // would grow past the room where it stands, and a window manager asked for a window taller than the screen
    // moves it.
    class BeforeLayout : public QObject {
    public:
        explicit BeforeLayout(HoldToWorkArea *hold) : m_Hold(hold) {}

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::LayoutRequest && watched == m_Hold->m_Window)
                m_Hold->giveUpBeforeGrowing();
            return false;
        }

    private:
        HoldToWorkArea *m_Hold;
    };

    // While it is shown and framed, the window is placed, held included, as its frame comes: two placings at
    // once would take a size the server reports late for a growth and move it twice.
    bool settled() const
    {
        return m_Window->isVisible() && !m_Window->isMaximized() && !m_Window->isMinimized() &&
               !m_Window->findChild<QObject *>(kPlaceWhenShown, Qt::FindDirectChildrenOnly);
    }
    void giveUpBeforeGrowing()
    {
        // Only a request its layout waits to take (it has forgotten where it laid its parts out): one the
        // layout has taken already lays nothing out again.
        QLayout *layout = m_Window->layout();
        if (!layout || layout->geometry().isValid() || !settled() || platform::contentScroller(m_Window))
            return;
        // What it asks for now: the layouts inside its own still hold what their parts asked before. Their
        // window's layout waits to be laid out, so they ask for nothing themselves as they forget it.
        forgetLeastSizes(layout);
        const auto room = roomWhereItStands(m_Window);
        if (!room || !layoutAsksMore(m_Window, *room))
            return;
        // Held at its size while its lists give up rows.
        const QLayout::SizeConstraint constraint = layout->sizeConstraint();
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        giveUpScrollingHeight(m_Window, leastHeightAtWidth(m_Window) - room->height());
        const bool stillMore = layoutAsksMore(m_Window, *room, constraint == QLayout::SetFixedSize);
        layout->setSizeConstraint(constraint);
        if (stillMore)
            resizeWhereItStands(m_Window, [&] { takeRoom(m_Window, room); });
    }
    static void forgetLeastSizes(QLayout *layout)
    {
        for (int i = 0; i < layout->count(); ++i)
            if (QLayout *inner = layout->itemAt(i)->layout()) {
                forgetLeastSizes(inner);
                inner->invalidate();
            }
    }
    void lookAtWhatTheContentAsks()
    {
        const QScrollArea *scroller = platform::contentScroller(m_Window);
        if (!scroller || !scroller->widget() || !settled())
            return;
        QWidget *content = scroller->widget();
        const auto asks = [content] { return QSize(content->width(), leastHeightAtWidth(content)); };
        if (asks() == m_Asked)
            return;
        if (const auto room = roomWhereItStands(m_Window); room && asks().height() > room->height())
            resizeWhereItStands(m_Window, [&] { takeRoom(m_Window, room); });
        m_Asked = asks();
    }
    void holdWhereItStands()
    {
        if (!settled())
            return;
        const auto area = workArea();
        if (area && !area->contains(windowFrame(m_Window).topLeft())) {
            if (largerThanWorkArea(m_Window) || !wholeInWorkArea(m_Window))
                place(m_Window, m_AtCorner, m_Active);
            return;
        }
        // Sized past the work area, it takes the room where it stands; made smaller than it can be (a window
        // manager that keeps a dialog below its main window's title bar), it takes that room. Where a window
        // manager has it on the way to a place of its own (jwm keeps a frame off the work area's bottom), the
        // window is left to it.
        const bool squeezed =
            m_Window->width() < m_Window->minimumWidth() || m_Window->height() < m_Window->minimumHeight();
        if (const auto room = roomWhereItStands(m_Window); room && (squeezed || largerThanWorkArea(m_Window)))
            resizeWhereItStands(m_Window, [&] { takeRoom(m_Window, room->boundedTo(m_Window->size())); });
    }

    QWidget *m_Window;
    bool m_AtCorner;
    QPointer<QWidget> m_Active;
    BeforeLayout m_BeforeLayout{this};
    bool m_Looking = false; // a look at what the content asks is due
    QSize m_Asked;          // its width and least height there when last looked at
};

} // namespace

void Window_Position_Restore(QWidget *window, bool atCorner)
{
    if (window->isMaximized())
        return;
    QWidget *active = QApplication::activeWindow();
    if (!window->findChild<QObject *>(kHoldToWorkArea, Qt::FindDirectChildrenOnly))
        new HoldToWorkArea(window, atCorner, active);
    place(window, atCorner, active);
    if (!window->isVisible()) {
        delete window->findChild<QObject *>(kPlaceWhenShown, Qt::FindDirectChildrenOnly);
        new PlaceWhenShown(window, atCorner, active);
    }
    Apply_Display_Font(window, 1);
}

void placeAgainWhenShown(QWidget *window, bool centre)
{
    if (window->isVisible() || window->isMaximized())
        return;
    delete window->findChild<QObject *>(kPlaceWhenShown, Qt::FindDirectChildrenOnly);
    (new PlaceWhenShown(window, false, nullptr))->m_Centre = centre;
}

void Window_Size_Save(QWidget *window)
{
    if (window->isMaximized()) {
        // The last normal size stays stored for the day the window is restored.
        Write_Setting(kSection, key(window, "Maximized"), QStringLiteral("1"));
        return;
    }
    Write_Setting(kSection, key(window, "Maximized"), QStringLiteral("0"));
    Write_Setting(kSection, key(window, "Width"), windowWidthTwips(window));
    Write_Setting(kSection, key(window, "Height"), windowHeightTwips(window));
}

void Window_Size_Restore(QWidget *window)
{
    const int width = settingNumber(Read_Setting(kSection, key(window, "Width")));
    if (width == -1)
        return;
    const bool sizable = window->minimumSize() != window->maximumSize();
    if (sizable && Read_Setting(kSection, key(window, "Maximized")) == QLatin1String("1")) {
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        return;
    }
    if (const auto size = fitToWorkArea(width, settingNumber(Read_Setting(kSection, key(window, "Height"))))) {
        resizeWindowTwips(window, size->width(), size->height());
        window->setProperty(kSizeRestored, true);
    }
}

std::optional<QSize> fitToWorkArea(qint64 width, qint64 height)
{
    const int W = Get_Work_Area_Width();
    const int H = Get_Work_Area_Height();
    if (W <= 0 || H <= 0)
        return std::nullopt;
    // At least a pixel each way.
    const int minW = std::min(pixelsToTwipsX(1), W);
    const int minH = std::min(pixelsToTwipsY(1), H);
    return QSize(int(std::clamp<qint64>(width, minW, W)), int(std::clamp<qint64>(height, minH, H)));
}

void Center_In_Work_Area(QWidget *window)
{
    if (window->isMinimized())
        return;
    if (window->isMaximized())
        window->setWindowState(window->windowState() & ~Qt::WindowMaximized);

    const auto area = workAreaTwips();
    if (!area)
        return;
    const int width = outerWidthTwips(window);
    const int height = outerHeightTwips(window);
    int left = area->left() + half(area->width() - width);
    int top = area->top() + half(area->height() - height);
    if (width > area->width() || left < 0)
        left = area->left();
    if (height > area->height() || top < 0)
        top = area->top();
    moveWindowTwips(window, left, top);
}

int Get_Work_Area_Width()
{
    const auto area = workAreaTwips();
    return area ? area->width() : 0;
}

int Get_Work_Area_Height()
{
    const auto area = workAreaTwips();
    return area ? area->height() : 0;
}

void Read_System_Metrics()
{
    const int border = sizingBorderMultiplier() + 1;
    g_BorderX = pixelsToTwipsX(border);
    g_BorderY = pixelsToTwipsY(border);
    g_Border2X = 2 * g_BorderX;
    g_Border2Y = 2 * g_BorderY;
    g_CaptionHeight = pixelsToTwipsY(captionHeightPixels());
    g_MenuHeight = pixelsToTwipsY(menuBarHeightPixels());
    g_VScrollWidth = pixelsToTwipsX(verticalScrollBarWidthPixels());

    // Wide scroll bars come with large system fonts: the date box must still fit its text.
    if (g_VScrollWidth > 240) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() != QLatin1String("frmMain"))
                continue;
            if (auto *date = top->findChild<QWidget *>(QStringLiteral("cboVarsitexDate")))
                date->setFont(QFont(QStringLiteral("Small Fonts"), 7));
        }
    }
}

bool Is_Small_Fonts()
{
    // Large fonts from 125% text on, however the desktop gives it to the program.
    return desktopDotsPerInch() < 120;
}

int Get_Color_Depth()
{
    return Get_Color_Depth(commandLine());
}

int Get_Color_Depth(const QString &commandLine)
{
    if (commandLine.contains(QLatin1String("/16")))
        return 4;
    return screenDepth();
}

QString Pick_By_Color_Depth(const QString &lowText, const QString &highText)
{
    return g_ColorDepth < 16 ? lowText : highText;
}

bool Has_Tahoma()
{
    return fontFamilies().contains(QLatin1String("Tahoma"), Qt::CaseSensitive);
}

void Apply_Display_Font(QWidget *window, int toTahoma)
{
    if (g_UseSpecialDisplayFont != 1 || !window)
        return;
    const QString from = toTahoma == 1 ? QStringLiteral("MS Sans Serif") : QStringLiteral("Tahoma");
    const QString to = toTahoma == 1 ? QStringLiteral("Tahoma") : QStringLiteral("MS Sans Serif");
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (keepsItsFont(control) || control->font().family() != from)
            continue;
        QFont font = control->font();
        font.setFamily(to);
        control->setFont(font);
    }
}

} // namespace vtx::core
