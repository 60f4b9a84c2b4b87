#pragma once
// Every message box and every modal show of the program goes through here, so that tests can answer
// boxes and close modal windows without a user.
//
//   auto answer = MessageBox::show(text, MessageBox::Question, MessageBox::YesNo, title);
//   if (answer == MessageBox::No) ...
//
// Tests queue answers with MessageBox::setNextAnswers({MessageBox::No}); a queued answer is given without
// showing the box. With setUnattended(true) (the shared test main turns it on) a box with no queued
// answer gives its default button unseen. Every box asked for is recorded, shown or not: shownMessages().
// Texts may use "\r\n" line breaks as the program's messages do.

#include <QList>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace vtx::platform {

class MessageBox {
public:
    enum Icon { NoIcon, Critical, Question, Exclamation, Information };
    enum Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
    // Numbered as the program's message box results are stored and compared.
    enum Button { NoButton = 0, OkButton = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

    struct Shown {
        Icon icon;
        QString text;
        QString title;
        Buttons buttons;
        Button answer;
    };

    // Shows a modal message box and gives the button chosen. An empty title gives the default title.
    // `defaultButton` counts the buttons from 1, left to right.
    static Button show(const QString &text, Icon icon = NoIcon, Buttons buttons = Ok, const QString &title = {},
                       int defaultButton = 1);

    // The caption of a box given none (the program sets its title at start).
    static void setDefaultTitle(const QString &title);
    static QString defaultTitle();

    // Tests.
    static void setNextAnswers(const QList<Button> &answers);
    static void setUnattended(bool on);
    static QList<Shown> shownMessages(); // the latest boxes, oldest first
    static void clearShownMessages();
};

// A box or dialog the toolkit places (a message box, a file dialog), held as the program's windows are as it is
// shown, once it has its size: no larger than the room the work area leaves inside its frame where it can be
// made smaller, and moved as little as it takes to lie whole in the work area with its frame, title bar and
// buttons on the screen.
void holdWholeInWorkArea(QWidget *dialog);

// The window a box or dialog opens over and belongs to: the window that asks, or else the main window;
// never a drop-down or utility window that closes itself, which would take the dialog with it.
QWidget *dialogOwner();

// Shows a window modally and gives its result. Should the window it belongs to go while it is up, it ends
// as rejected and is not deleted with that window. Tests install a handler that is called in place of the
// modal loop (it may click in the window, and gives the result); closeModalsAtOnce() installs one that
// shows the window, lets it paint and rejects it.
int showModal(QDialog *dialog);
void setModalHandler(std::function<int(QDialog *)> handler);
void closeModalsAtOnce();

} // namespace vtx::platform
