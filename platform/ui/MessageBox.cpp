#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxCount.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <cmath>

#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/StepAside.h"
#include "platform/ui/WindowManager.h"

#include <algorithm>

namespace vtx::platform {

namespace {

constexpr int kKeepShown = 1000;

struct State {
    QMutex mutex;
    QString defaultTitle;
    QList<MessageBox::Button> answers;
    bool unattended = false;
    QList<MessageBox::Shown> shown;
    quint64 asked = 0;
    std::function<int(QDialog *)> modalHandler;
};

State &state()
{
    static State s;
    return s;
}

QList<MessageBox::Button> buttonsOf(MessageBox::Buttons b)
{
    switch (b) {
    case MessageBox::Ok:
        return {MessageBox::OkButton};
    case MessageBox::OkCancel:
        return {MessageBox::OkButton, MessageBox::Cancel};
    case MessageBox::AbortRetryIgnore:
        return {MessageBox::Abort, MessageBox::Retry, MessageBox::Ignore};
    case MessageBox::YesNoCancel:
        return {MessageBox::Yes, MessageBox::No, MessageBox::Cancel};
    case MessageBox::YesNo:
        return {MessageBox::Yes, MessageBox::No};
    case MessageBox::RetryCancel:
        return {MessageBox::Retry, MessageBox::Cancel};
    }
    return {MessageBox::OkButton};
}

QMessageBox::StandardButton standardButton(MessageBox::Button b)
{
    switch (b) {
    case MessageBox::OkButton:
        return QMessageBox::Ok;
    case MessageBox::Cancel:
        return QMessageBox::Cancel;
    case MessageBox::Abort:
        return QMessageBox::Abort;
    case MessageBox::Retry:
        return QMessageBox::Retry;
    case MessageBox::Ignore:
        return QMessageBox::Ignore;
    case MessageBox::Yes:
        return QMessageBox::Yes;
    case MessageBox::No:
        return QMessageBox::No;
    case MessageBox::NoButton:
        break;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon qtIcon(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Critical:
        return QMessageBox::Critical;
    case MessageBox::Question:
        return QMessageBox::Question;
    case MessageBox::Exclamation:
        return QMessageBox::Warning;
    case MessageBox::Information:
        return QMessageBox::Information;
    case MessageBox::NoIcon:
        break;
    }
    return QMessageBox::NoIcon;
}

// A window kept above all others (the start-up splash, the kick-off countdown) that is up now: the box stands
// above it too, and it steps aside while the box is up (StepAsideFor), or the user would see only the window and
// wait on a box hidden under it.
QWidget *windowOnTop()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !qobject_cast<QMessageBox *>(w))
            return w;
    return nullptr;
}

bool usableOwner(const QWidget *w)
{
    return w && w->isVisible() && !w->isMinimized() && !qobject_cast<const QMessageBox *>(w);
}

// A drop-down, a utility window (the calendar, the countdown, the wait message) or a splash closes itself
// when it is done, and takes its children with it: the window it belongs to owns the box instead.
QWidget *lastingWindow(QWidget *w)
{
    while (w) {
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Popup && type != Qt::Tool && type != Qt::ToolTip && type != Qt::SplashScreen)
            return usableOwner(w) ? w : nullptr;
        w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    }
    return nullptr;
}

// The window whose box closed last, while the code that asked goes on: right after a box closes the
// desktop may not have given the keyboard back to it yet, and the next box belongs to it all the same.
QPointer<QWidget> &lastAsking()
{
    static QPointer<QWidget> window;
    return window;
}

void keepAsking(QWidget *window)
{
    lastAsking() = window;
    // Once the program waits for the user again, the next box is asked by whatever window the user is in.
    QTimer::singleShot(0, qApp, [] { lastAsking() = nullptr; });
}

// Ends a dialog as cancelled when the window it belongs to goes while it is up, taking it out of that
// window's children first: a dialog on the caller's stack must not be deleted with its owner.
class OwnerWatch {
public:
    explicit OwnerWatch(QDialog *dialog)
    {
        if (QWidget *owner = dialog->parentWidget())
            m_connection = QObject::connect(owner, &QObject::destroyed, dialog, [dialog] {
                dialog->reject();
                dialog->setParent(nullptr, dialog->windowFlags());
            });
    }
    ~OwnerWatch() { QObject::disconnect(m_connection); }
    OwnerWatch(const OwnerWatch &) = delete;
    OwnerWatch &operator=(const OwnerWatch &) = delete;

private:
    QMetaObject::Connection m_connection;
};

// A text the box's label would show wider than a readable line (a word of thousands of characters) or
// taller than the work area holds is shown instead in a part that wraps it, a long word anywhere, at a
// readable width and scrolls: the box stands whole in the work area, its title bar and buttons on the
// screen. The label keeps the text, hidden, so the box still gives it.
void holdTextToWorkArea(QMessageBox &box, const QString &text)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    const auto area = workArea();
    if (!label || !grid || !area)
        return;
    const QMargins frame = windowFrameMargins(&box);
    const QSize room = area->size().shrunkBy(frame);
    const QFontMetrics metrics(label->font());
    const int line = std::min(metrics.averageCharWidth() * 70, room.width() / 2);
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const bool wordTooWide = std::any_of(words.begin(), words.end(),
                                         [&](const QString &word) { return metrics.horizontalAdvance(word) > line; });
    const int textHeight =
        metrics.boundingRect(QRect(0, 0, line, 1 << 24), Qt::TextWordWrap | Qt::TextWrapAnywhere, text).height();
    if (!wordTooWide && textHeight <= room.height() / 2)
        return;

    int row = 0, column = 0, rows = 1, columns = 1;
    const int index = grid->indexOf(label);
    if (index < 0)
        return;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    label->hide();
    auto *shown = new QTextEdit(&box);
    shown->setObjectName(QStringLiteral("boxText"));
    shown->setReadOnly(true);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    shown->setFrameShape(QFrame::NoFrame);
    shown->viewport()->setAutoFillBackground(false);
    shown->setFont(label->font());
    shown->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    shown->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    shown->setPlainText(text);
    shown->document()->setTextWidth(line);
    const int scrollBar = shown->verticalScrollBar()->sizeHint().width();
    // The rest of the box (its buttons, margins and caption) keeps its room below the text.
    grid->activate();
    const int others = grid->totalMinimumSize().height() + frame.top() + frame.bottom();
    const int wanted = int(std::ceil(shown->document()->size().height())) + 2 * shown->frameWidth();
    shown->setFixedSize(line + scrollBar + 2 * shown->frameWidth(),
                        std::max(metrics.height() * 4, std::min(wanted, area->height() - others - metrics.height())));
    grid->addWidget(shown, row, column, rows, columns);
}

// A box goes where the toolkit puts it, over the window that asks, held whole in the work area as it is shown.
class HeldBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        holdWholeInWorkArea(this);
    }
};

} // namespace

void holdWholeInWorkArea(QWidget *dialog)
{
    const auto area = workArea();
    if (!area)
        return;
    const QMargins frame = windowFrameMargins(dialog);
    // No larger than the room the work area leaves inside its frame, where it can be made smaller.
    const QSize room = area->size().shrunkBy(frame).expandedTo(QSize(1, 1));
    if (dialog->width() > room.width() || dialog->height() > room.height()) {
        dialog->setMinimumSize(dialog->minimumSize().boundedTo(room));
        dialog->resize(dialog->size().boundedTo(room));
    }
    const QRect outer = dialog->geometry().marginsAdded(frame);
    const int left = std::max(area->left(), std::min(outer.left(), area->right() + 1 - outer.width()));
    const int top = std::max(area->top(), std::min(outer.top(), area->bottom() + 1 - outer.height()));
    if (left == outer.left() && top == outer.top())
        return;
    if (framesComeAfterShowing())
        placeFrameAt(dialog, QPoint(left, top));
    else
        dialog->move(dialog->pos() + QPoint(left - outer.left(), top - outer.top()));
}

QWidget *dialogOwner()
{
    // While a modal window is up only it can ask, whatever the desktop still reports active: a box owned
    // by the window under it would lift that window over the modal one until answered.
    if (QWidget *modal = lastingWindow(QApplication::activeModalWidget()))
        return modal;
    if (QWidget *last = lastAsking(); usableOwner(last))
        return last;
    if (QWidget *active = lastingWindow(QApplication::activeWindow()))
        return active;
    if (QWidget *focus = QApplication::focusWidget())
        if (QWidget *window = lastingWindow(focus->window()))
            return window;
    // The largest window shown: the program's main window.
    QWidget *largest = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (usableOwner(w) && lastingWindow(w) == w &&
            (!largest || w->width() * w->height() > largest->width() * largest->height()))
            largest = w;
    return largest;
}

namespace {

MessageBox::Button showBox(const QString &text, MessageBox::Icon icon, const QList<MessageBox::Button> &buttons,
                           const QString &title, MessageBox::Button defaultButton)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The box opens over the window that asks; over the window kept on top only when no other asks (the
    // splash at start), so that a countdown in the screen's corner does not draw every box there.
    QWidget *onTop = windowOnTop();
    QWidget *asking = dialogOwner();
    HeldBox box(qtIcon(icon), title, plain, QMessageBox::NoButton, asking ? asking : onTop);
    if (onTop)
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.setTextFormat(Qt::PlainText);
    // A message that names an address or a file lets the user copy it.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    for (MessageBox::Button b : buttons)
        box.addButton(standardButton(b));
    box.setDefaultButton(standardButton(defaultButton));
    // Escape means Cancel where there is one; a box with Ok alone closes as Ok.
    if (buttons.contains(MessageBox::Cancel))
        box.setEscapeButton(standardButton(MessageBox::Cancel));
    else if (buttons.size() == 1)
        box.setEscapeButton(standardButton(buttons.first()));
    holdTextToWorkArea(box, plain);
    {
        OwnerWatch watch(&box);
        const StepAsideFor aside(&box);
        box.exec();
    }
    keepAsking(asking);
    const auto *clicked = box.clickedButton();
    for (MessageBox::Button b : buttons)
        if (clicked && clicked == box.button(standardButton(b)))
            return b;
    return buttons.contains(MessageBox::Cancel) ? MessageBox::Cancel : defaultButton;
}

} // namespace

MessageBox::Button MessageBox::show(const QString &text, Icon icon, Buttons buttons, const QString &title,
                                    int defaultButton)
{
    const QList<Button> choices = buttonsOf(buttons);
    const Button dflt = choices.value(qBound(1, defaultButton, int(choices.size())) - 1);
    State &s = state();
    QString caption = title;
    Button answer = NoButton;
    bool unseen = false;
    {
        QMutexLocker lock(&s.mutex);
        ++s.asked;
        if (caption.isEmpty())
            caption = s.defaultTitle.isEmpty() ? QGuiApplication::applicationDisplayName() : s.defaultTitle;
        if (!s.answers.isEmpty()) {
            answer = s.answers.takeFirst();
            unseen = true;
        } else if (s.unattended) {
            answer = dflt;
            unseen = true;
        }
    }
    if (!unseen)
        answer = showBox(text, icon, choices, caption, dflt);
    QMutexLocker lock(&s.mutex);
    s.shown.append(Shown{icon, text, caption, buttons, answer});
    while (s.shown.size() > kKeepShown)
        s.shown.removeFirst();
    return answer;
}

quint64 messageBoxesAsked()
{
    QMutexLocker lock(&state().mutex);
    return state().asked;
}

void MessageBox::setDefaultTitle(const QString &title)
{
    QMutexLocker lock(&state().mutex);
    state().defaultTitle = title;
}

QString MessageBox::defaultTitle()
{
    QMutexLocker lock(&state().mutex);
    return state().defaultTitle;
}

void MessageBox::setNextAnswers(const QList<Button> &answers)
{
    QMutexLocker lock(&state().mutex);
    state().answers = answers;
}

void MessageBox::setUnattended(bool on)
{
    QMutexLocker lock(&state().mutex);
    state().unattended = on;
}

QList<MessageBox::Shown> MessageBox::shownMessages()
{
    QMutexLocker lock(&state().mutex);
    return state().shown;
}

void MessageBox::clearShownMessages()
{
    QMutexLocker lock(&state().mutex);
    state().shown.clear();
}

int showModal(QDialog *dialog)
{
    std::function<int(QDialog *)> handler;
    {
        QMutexLocker lock(&state().mutex);
        handler = state().modalHandler;
    }
    // A modal window made without a parent belongs to the window it opens over: one that belongs to none is
    // left by the toolkit to the whole program, and a window manager may then hand the keyboard back and forth
    // between it and a box over it without end (matchbox).
    if (!dialog->parentWidget())
        if (QWidget *owner = dialogOwner(); owner && owner != dialog)
            dialog->setParent(owner, dialog->windowFlags());
    OwnerWatch watch(dialog);
    const StepAsideFor aside(dialog);
    if (handler)
        return handler(dialog);
    return dialog->exec();
}

void setModalHandler(std::function<int(QDialog *)> handler)
{
    QMutexLocker lock(&state().mutex);
    state().modalHandler = std::move(handler);
}

void closeModalsAtOnce()
{
    setModalHandler([](QDialog *dialog) {
        dialog->show();
        QCoreApplication::processEvents();
        dialog->reject();
        return int(QDialog::Rejected);
    });
}

} // namespace vtx::platform
