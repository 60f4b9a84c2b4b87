#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxCount.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMutex>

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

// A window kept above all others (the start-up splash, the kick-off countdown) that is up now; a box must
// stand above it, or the user sees only the window and waits on a box hidden under it.
QWidget *windowOnTop()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !qobject_cast<QMessageBox *>(w))
            return w;
    return nullptr;
}

// The window that asks: the active one, else the one holding the keyboard focus, else the largest window
// shown (the program's main window). The box opens centred over it and inside the screen it is on.
QWidget *askingWindow()
{
    const auto usable = [](const QWidget *w) {
        return w && w->isVisible() && !w->isMinimized() && w->windowType() != Qt::Popup &&
               w->windowType() != Qt::ToolTip && w->windowType() != Qt::SplashScreen && !qobject_cast<const QMessageBox *>(w);
    };
    if (QWidget *active = QApplication::activeWindow(); usable(active))
        return active;
    if (QWidget *focus = QApplication::focusWidget(); focus && usable(focus->window()))
        return focus->window();
    QWidget *largest = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (usable(w) && w->windowType() != Qt::Tool &&
            (!largest || w->width() * w->height() > largest->width() * largest->height()))
            largest = w;
    return largest;
}

MessageBox::Button showBox(const QString &text, MessageBox::Icon icon, const QList<MessageBox::Button> &buttons,
                           const QString &title, MessageBox::Button defaultButton)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The box opens over the window that asks; over the window kept on top only when no other asks (the
    // splash at start), so that a countdown in the screen's corner does not draw every box there.
    QWidget *onTop = windowOnTop();
    QWidget *asking = askingWindow();
    QMessageBox box(qtIcon(icon), title, plain, QMessageBox::NoButton, asking ? asking : onTop);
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
    box.exec();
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
