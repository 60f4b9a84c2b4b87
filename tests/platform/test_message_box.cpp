// Where a message box opens: over the window that asks, and above a window kept on top (the kick-off
// countdown in the screen's corner) without opening over it; the window a modal window belongs to.
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScreenMetrics.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <map>

using vtx::platform::MessageBox;

namespace {

struct Seen {
    QWidget *parent = nullptr;
    QRect geometry;
    bool onTop = false;
    QMargins frame;
    QString text;
    bool scrolled = false; // its text shown whole in a part that scrolls
};

// Shows a box for real and reads it while it is up, then answers it.
Seen showAndRead(const QString &text = QStringLiteral("Unable to open the datafile."))
{
    Seen seen;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                seen = {box->parentWidget(), box->geometry(), box->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                        vtx::platform::windowFrameMargins(box), box->text()};
                if (auto *shown = box->findChild<QTextEdit *>())
                    seen.scrolled = shown->isVisible() && shown->toPlainText() == box->text() &&
                                    shown->verticalScrollBar()->maximum() > 0;
                box->buttons().first()->click();
            }
    });
    answer.start(20);
    MessageBox::setUnattended(false);
    MessageBox::show(text, MessageBox::Exclamation);
    MessageBox::setUnattended(true);
    return seen;
}

} // namespace

TEST(MessageBoxPlace, ABoxOpensOverTheWindowThatAsksAndAboveAWindowKeptOnTop)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char *what;
        bool countdownShown;
    } cases[] = {
        {"with the countdown in the screen's corner", true},
        {"without a window kept on top", false},
    };
    for (const Case &c : cases) {
        QWidget asking;
        asking.setWindowTitle(QStringLiteral("Asking"));
        asking.setGeometry(screen.left() + 20, screen.top() + 40, 400, 300);
        QWidget countdown(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
        countdown.resize(226, 185);
        countdown.move(screen.right() - 226, screen.bottom() - 185);
        if (c.countdownShown)
            countdown.show();
        asking.show();
        QApplication::setActiveWindow(&asking);
        QApplication::processEvents();

        const Seen box = showAndRead();
        ASSERT_NE(box.parent, nullptr) << c.what;
        EXPECT_EQ(box.parent, &asking) << c.what;
        EXPECT_TRUE(asking.frameGeometry().contains(box.geometry.center()))
            << c.what << ": the box's middle lies over the asking window";
        EXPECT_EQ(box.onTop, c.countdownShown) << c.what << ": the box stands above a window kept on top";
    }
}

// A box asked while a modal window is up belongs to that window, even while the desktop still reports the
// main window active (a window manager passes the keyboard on a moment later): owned by the main window,
// the box would lift it over the modal window until answered.
TEST(MessageBoxPlace, ABoxAskedFromAModalWindowBelongsToIt)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setWindowTitle(QStringLiteral("Main"));
    main.setGeometry(screen.left() + 10, screen.top() + 30, 800, 600);
    main.show();
    QDialog options; // made without an owner, as the program's modal windows are
    options.setWindowTitle(QStringLiteral("Options"));
    options.resize(300, 200);
    Seen box;
    QTimer::singleShot(50, &options, [&] {
        QApplication::setActiveWindow(&main);
        box = showAndRead();
        options.reject();
    });
    options.exec();
    EXPECT_EQ(box.parent, &options);
}

namespace {

// A drop-down of its own window that closes itself (and is deleted) as soon as another window takes the
// keyboard, as the program's date drop-down does.
class DropDown : public QWidget {
public:
    explicit DropDown(QWidget *owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        resize(200, 160);
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::WindowDeactivate && isVisible())
            close();
        return QWidget::event(e);
    }
};

} // namespace

// A dialog made on the caller's stack is never deleted with a window that goes while it is up: it ends as
// cancelled, and the caller goes on with it whole.
TEST(ModalShow, ADialogOnTheStackOutlivesTheDropDownItWasGiven)
{
    QWidget mainWindow;
    mainWindow.resize(600, 400);
    mainWindow.show();
    QPointer<DropDown> dropDown = new DropDown(&mainWindow);
    dropDown->show();
    QApplication::setActiveWindow(dropDown);
    QApplication::processEvents();

    vtx::platform::setModalHandler({});
    QDialog dialog(dropDown);
    dialog.setWindowTitle(QStringLiteral("Select Add-In Program"));
    // Should the dialog outlive the drop-down and stay up, the test ends it rather than wait.
    QTimer::singleShot(5000, &dialog, &QDialog::accept);
    const int result = vtx::platform::showModal(&dialog);
    vtx::platform::closeModalsAtOnce();
    EXPECT_FALSE(dropDown) << "the drop-down closed itself as the dialog took the keyboard";
    EXPECT_EQ(result, int(QDialog::Rejected));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Add-In Program"));
}

// A modal window made without a parent, as the program makes its windows, belongs to the window it opens over
// (the main window, or the modal window that opens it) and keeps its kind; a box or a file dialog over it
// belongs to it. A window manager handed the keyboard back and forth without end between a box and a modal
// window that belonged to the program as a whole (matchbox).
TEST(ModalShow, AModalWindowMadeWithoutAParentBelongsToTheWindowItOpensOver)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("Main"));
    mainWindow.setGeometry(screen.left() + 10, screen.top() + 30, 800, 600);
    mainWindow.show();
    QApplication::setActiveWindow(&mainWindow);
    QApplication::processEvents();

    // Read while each is up: the window it belongs to, whether it is held over that window, and its kind.
    struct Seen {
        QString owner;
        bool heldOver = false;
        Qt::WindowType type = Qt::Widget;
    };
    std::map<QString, Seen> seen;
    QString boxOwner;
    vtx::platform::setModalHandler([&](QDialog *dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            const QWidget *owner = dialog->parentWidget();
            const QString name =
                qobject_cast<QFileDialog *>(dialog) ? QStringLiteral("File dialog") : dialog->objectName();
            seen[name] = {owner ? owner->windowTitle() : QStringLiteral("none"),
                          owner && dialog->windowHandle() &&
                              dialog->windowHandle()->transientParent() == owner->windowHandle(),
                          dialog->windowType()};
            if (dialog->objectName() == QLatin1String("Team Properties")) {
                QDialog matchup;
                matchup.setObjectName(QStringLiteral("Matchup"));
                matchup.setWindowTitle(QStringLiteral("Matchup"));
                vtx::platform::showModal(&matchup);
                vtx::platform::FileDialogRequest import;
                import.kind = vtx::platform::FileDialogRequest::Open;
                import.title = QStringLiteral("Import");
                vtx::platform::showFileDialog(import);
                const QWidget *asked = showAndRead().parent;
                boxOwner = asked ? asked->windowTitle() : QStringLiteral("none");
            }
            dialog->reject();
        });
        return dialog->exec();
    });
    {
        QDialog properties;
        properties.setObjectName(QStringLiteral("Team Properties"));
        properties.setWindowTitle(QStringLiteral("Team Properties"));
        vtx::platform::showModal(&properties);
    }
    vtx::platform::closeModalsAtOnce();
    for (const auto &[name, owner] :
         {std::pair{"Team Properties", "Main"}, {"Matchup", "Team Properties"}, {"File dialog", "Team Properties"}}) {
        const Seen &s = seen[QLatin1String(name)];
        EXPECT_EQ(s.owner.toStdString(), owner) << name << " does not belong to the window it opened over";
        EXPECT_TRUE(s.heldOver) << name << " is not held over the window it belongs to";
        EXPECT_EQ(s.type, Qt::Dialog) << name << " changed its kind";
    }
    EXPECT_EQ(boxOwner.toStdString(), "Team Properties") << "the box does not belong to Team Properties, which asked";
}

// A box's text wraps at a readable width, a word longer than a line included, and the box scrolls rather
// than leave the work area: an error naming a table of thousands of characters stands whole inside it, its
// title bar and buttons on the screen.
TEST(MessageBoxPlace, ABoxOfAVeryLongTextStandsInsideTheWorkAreaAndScrolls)
{
    if (!vtx::test::onScreenOfSize(QSize(1024, 768)))
        return;
    struct Case {
        const char *what;
        QString text;
        bool scrolls;
    } cases[] = {
        {"one word of 10,000 characters", QStringLiteral("no such table: ") + QString(10000, QLatin1Char('W')), true},
        {"a thousand short lines", QStringLiteral("A line of the error.\n").repeated(1000), true},
        {"an ordinary message", QStringLiteral("Unable to open the datafile."), false},
    };
    const QRect area = *vtx::platform::workArea();
    for (const Case &c : cases) {
        QWidget asking;
        asking.setGeometry(area.left() + 100, area.top() + 100, 400, 300);
        asking.show();
        QApplication::setActiveWindow(&asking);
        QApplication::processEvents();

        const Seen box = showAndRead(c.text);
        const QRect outer = box.geometry.marginsAdded(box.frame);
        EXPECT_TRUE(area.contains(outer)) << c.what << ": the box, its frame included, lies at " << outer.x() << ","
                                          << outer.y() << " " << outer.width() << "x" << outer.height();
        EXPECT_LE(box.geometry.width(), area.width() * 3 / 4) << c.what << ": its text wraps at a readable width";
        EXPECT_EQ(box.text, c.text) << c.what;
        EXPECT_EQ(box.scrolled, c.scrolls) << c.what << ": its whole text is shown in a part that scrolls";
    }
}
