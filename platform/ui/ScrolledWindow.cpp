#include "platform/ui/ScrolledWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace vtx::platform {

namespace {

const QString kScrollerName = QStringLiteral("scrContent");
const QString kContentName = QStringLiteral("picScrolledContent");

// The scroll area a window shows its content in: as large as the content asks, within the room.
class ContentScroller : public QScrollArea {
public:
    // `before`: the size kept where the room allows, the window's own or its content's (see scrollContent).
    ContentScroller(QWidget *window, const QSize &room, const QSize &before, KeptSize kept)
        : QScrollArea(window), m_room(room), m_before(before), m_kept(kept)
    {
        setObjectName(kScrollerName);
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // The window's controls take the focus, not the area round them.
        setFocusPolicy(Qt::NoFocus);
        // The control the user moves the focus to (Tab, a shortcut key) is brought into view. The focus a
        // window gives a control as it opens or refills leaves the view where it is: a window opens showing
        // its top-left, and stays where the user scrolled it.
        qApp->installEventFilter(&m_userFocus);
    }

    // What the bars round it take of its window's room: a main window's menu, toolbars and status bar.
    QSize m_bars{0, 0};

    void setRoom(const QSize &room)
    {
        if (room == m_room)
            return;
        m_room = room;
        updateGeometry();
    }

    // As the content asks where it fits; where it scrolls, the user may make the window smaller still.
    QSize minimumSizeHint() const override
    {
        const Fit fit = fitted(contentLeast());
        const QSize small = QScrollArea::minimumSizeHint();
        return {fit.wide ? std::min(fit.size.width(), small.width()) : fit.size.width(),
                fit.tall ? std::min(fit.size.height(), small.height()) : fit.size.height()};
    }
    // A window its layout fixes takes the size its content asks for, as its layout fixed it before; one the
    // user sizes keeps the size it had. Either is as much wider (taller) as a scroll bar beside (under) its
    // content takes, where the content cannot give up the room (its lists keep the widths their columns were
    // given), unless the size kept is the window's own, the one it was closed at: its scroll bars are counted
    // in it, and added again the window grew by a bar at each opening.
    QSize sizeHint() const override
    {
        const QWidget *content = widget();
        const QLayout *outer = parentWidget() ? parentWidget()->layout() : nullptr;
        QSize need = contentLeast();
        if (content && outer && outer->sizeConstraint() == QLayout::SetFixedSize)
            need = need.expandedTo(content->sizeHint());
        if (m_kept == KeptSize::Window)
            return fitted(need).size.expandedTo(m_before).boundedTo(m_room);
        return fitted(need.expandedTo(m_before)).size;
    }

protected:
    // The next control in the focus chain takes the focus without the view moving: a control the focus
    // leaves as it is disabled or hidden passes it on this way too. The user's Tab key is followed by
    // m_userFocus.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

private:
    // Follows the focus the user moves into the content: a Tab key or a shortcut key, whichever widget of the
    // program it is pressed in.
    class UserFocus : public QObject {
    public:
        explicit UserFocus(ContentScroller *scroller) : m_scroller(scroller) {}

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            switch (event->type()) {
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent *>(event)->key();
                if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                    keyPressed();
                break;
            }
            case QEvent::Shortcut:
                keyPressed();
                break;
            case QEvent::FocusIn: {
                const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
                QWidget *content = m_scroller->widget();
                auto *w = qobject_cast<QWidget *>(watched);
                if (m_keyPressed && w && content && content->isAncestorOf(w) &&
                    (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                     reason == Qt::ShortcutFocusReason))
                    m_scroller->ensureWidgetVisible(w);
                break;
            }
            default:
                break;
            }
            return false;
        }

    private:
        // The focus moves while the key is handled; the mark goes once it has been.
        void keyPressed()
        {
            m_keyPressed = true;
            QTimer::singleShot(0, this, [this] { m_keyPressed = false; });
        }

        ContentScroller *m_scroller;
        bool m_keyPressed = false;
    };

    // The least size of the content; laid out at `width`, as tall as texts that wrap there ask.
    QSize contentLeast(int width = -1) const
    {
        const QWidget *content = widget();
        if (!content)
            return {};
        QSize least = content->minimumSizeHint().expandedTo(content->minimumSize());
        if (const QLayout *layout = content->layout(); width > 0 && layout && layout->hasHeightForWidth())
            least.setHeight(
                std::max(least.height(), layout->totalMinimumHeightForWidth(std::max(width, least.width()))));
        return least;
    }

    // A size the content asks for, within the room, and the ways it scrolls there: up and down where its
    // least height does not fit the room (it cannot give up more: its lists have given up their rows),
    // sideways where the width it asks for does not; a scroll bar beside the content that is too tall for it
    // takes width, and one under the content that is too wide for it takes height.
    struct Fit {
        QSize size;
        bool tall = false;
        bool wide = false;
    };
    Fit fitted(const QSize &need) const
    {
        if (!widget())
            return {};
        const int barWidth = verticalScrollBar()->sizeHint().width();
        const int barHeight = horizontalScrollBar()->sizeHint().height();
        Fit fit;
        QSize least = contentLeast(std::min(need.width(), m_room.width()));
        fit.tall = least.height() > m_room.height();
        // Narrowed by a scroll bar beside it, its texts may wrap to more lines.
        if (fit.tall)
            least = contentLeast(std::min(need.width(), m_room.width() - barWidth));
        // The content keeps the width it asks for: its lists' columns whole.
        fit.wide = need.width() + (fit.tall ? barWidth : 0) > m_room.width();
        if (fit.wide && !fit.tall)
            fit.tall = least.height() + barHeight > m_room.height();
        fit.size = QSize(need.width() + (fit.tall ? barWidth : 0),
                         std::max(need.height(), least.height()) + (fit.wide ? barHeight : 0))
                       .boundedTo(m_room);
        return fit;
    }

    QSize m_room;
    QSize m_before;
    KeptSize m_kept;
    UserFocus m_userFocus{this};
};

// A main window keeps its bars round the part it shows between them: that part scrolls, in what the bars
// leave of the room.
QScrollArea *scrollCentralPart(QMainWindow *window, const QSize &room, const QSize &size, KeptSize kept)
{
    QWidget *central = window->centralWidget();
    if (!central)
        return nullptr;
    const QSize bars = (window->minimumSizeHint() - central->minimumSizeHint()).expandedTo(QSize(0, 0));
    const QSize left = (room - bars).expandedTo(QSize(1, 1));
    auto *scroller = new ContentScroller(window, left, (size - bars).expandedTo(QSize(0, 0)), kept);
    scroller->m_bars = bars;
    window->takeCentralWidget();
    scroller->setWidget(central);
    window->setCentralWidget(scroller);
    return scroller;
}

} // namespace

QScrollArea *contentScroller(const QWidget *window)
{
    return window->findChild<ContentScroller *>(kScrollerName, Qt::FindDirectChildrenOnly);
}

QScrollArea *scrollContent(QWidget *window, const QSize &room, const QSize &size, KeptSize kept)
{
    if (auto *scroller = static_cast<ContentScroller *>(contentScroller(window))) {
        scroller->setRoom((room - scroller->m_bars).expandedTo(QSize(1, 1)));
        return scroller;
    }
    if (auto *main = qobject_cast<QMainWindow *>(window))
        return scrollCentralPart(main, room, size, kept);
    QLayout *layout = window->layout();
    // The content is made inside the window before its parts move in: with the same window round them, the
    // order the focus takes through them stays as it was.
    auto *scroller = new ContentScroller(window, room, size, kept);
    auto *content = new QWidget;
    content->setObjectName(kContentName);
    scroller->setWidget(content);
    if (layout) {
        // The layout first: a part leaving the window while the layout is still the window's would leave it.
        // It keeps the edges it had round a window, which the style makes wider than round a part of one.
        const QMargins edges = layout->contentsMargins();
        content->setLayout(layout);
        layout->setContentsMargins(edges);
    } else {
        // A window whose code places its parts keeps them where they were, on content of the window's size.
        content->setFixedSize(size);
    }
    // The parts the layout does not place (hand-placed over it, hidden until asked for) move with it, where
    // they were; each shows again with the content unless it was hidden.
    for (QWidget *part : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (part == scroller || part->isWindow())
            continue;
        const QRect place = part->geometry();
        part->setParent(content);
        part->setGeometry(place);
    }
    // The content keeps the least size its parts ask for; the scroll area scrolls to what the window lacks.
    if (layout)
        layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(scroller);
    if (window->isVisible())
        scroller->show();
    return scroller;
}

} // namespace vtx::platform
