// Return and Enter in a window of the program go where the focus is: a list's row takes its own Enter, a push
// button takes the key while it has the focus, and a default button only where the window made one; no other
// push button beside the list is pressed. Dialogs with a default button (an input box, a question, the
// spelling window over a list of suggestions) keep pressing it.
#include "platform/spell/SpellingControls.h"
#include "platform/ui/EnterKey.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

using namespace vtx::platform;

namespace {

// A window as the program makes its list windows: a list with an Enter of its own, a check box and two push
// buttons beside the list, none made the default.
struct ListBesideButtons {
    QDialog window;
    ListView *list = nullptr;
    QCheckBox *check = nullptr;
    QPushButton *one = nullptr;
    QPushButton *two = nullptr;
    QStringList acted; // what took the key: "list", or the caption of a push button

    ListBesideButtons()
    {
        enterFollowsTheFocus(&window);
        auto *layout = new QVBoxLayout(&window);
        list = new ListView(&window);
        list->columnHeaders().add(QStringLiteral("Team"), QStringLiteral("Team"), 2000);
        for (const char *team : {"Navy", "Army", "Air Force"})
            list->listItems().add(QString(), QLatin1String(team));
        check = new QCheckBox(QStringLiteral("&Notes"), &window);
        one = new QPushButton(QStringLiteral("&One..."), &window);
        two = new QPushButton(QStringLiteral("&Two..."), &window);
        for (QWidget *w : {static_cast<QWidget *>(list), static_cast<QWidget *>(check), static_cast<QWidget *>(one),
                           static_cast<QWidget *>(two)})
            layout->addWidget(w);
        // The list acts when Enter is let go, as the program's lists do.
        QObject::connect(list, &ListView::keyUp, &window, [this](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                acted << QStringLiteral("list");
        });
        for (QPushButton *b : {one, two})
            QObject::connect(b, &QPushButton::clicked, &window, [this, b] { acted << b->text(); });
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }

    void focus(QWidget *w)
    {
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

struct EnterCase {
    const char *what;
    std::function<void(ListBesideButtons &)> before; // the focus put where the key is pressed
    Qt::Key key;
    QStringList acted;
};

} // namespace

TEST(EnterKey, GoesWhereTheFocusIsAndToADefaultButtonOnlyWhereTheWindowMadeOne)
{
    const auto onRow = [](ListBesideButtons &w) {
        w.list->setSelectedItem(w.list->listItems().item(2));
        w.focus(w.list);
    };
    const QStringList list{QStringLiteral("list")}, one{QStringLiteral("&One...")}, two{QStringLiteral("&Two...")};
    const EnterCase cases[] = {
        {"a list's row", onRow, Qt::Key_Return, list},
        {"a list's row, Enter on the keypad", onRow, Qt::Key_Enter, list},
        {"a list's row after a push button had the focus",
         [&](ListBesideButtons &w) {
             w.focus(w.two);
             onRow(w);
         },
         Qt::Key_Return, list},
        {"a check box", [](ListBesideButtons &w) { w.focus(w.check); }, Qt::Key_Return, {}},
        {"a push button with the focus", [](ListBesideButtons &w) { w.focus(w.two); }, Qt::Key_Return, two},
        {"a push button with the focus, Enter on the keypad", [](ListBesideButtons &w) { w.focus(w.two); },
         Qt::Key_Enter, two},
        {"a check box of a window that made a button its default",
         [](ListBesideButtons &w) {
             w.one->setDefault(true);
             w.focus(w.check);
         },
         Qt::Key_Return, one},
        {"another push button with the focus in that window",
         [](ListBesideButtons &w) {
             w.one->setDefault(true);
             w.focus(w.two);
         },
         Qt::Key_Return, two},
    };
    for (const EnterCase &c : cases) {
        SCOPED_TRACE(c.what);
        ListBesideButtons w;
        c.before(w);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QApplication::processEvents();
        EXPECT_TRUE(w.acted == c.acted) << "acted: " << qPrintable(w.acted.join(QLatin1String(", ")))
                                        << "; expected: " << qPrintable(c.acted.join(QLatin1String(", ")));
    }
}

// Return held down presses the push button with the focus once, not again at each repeat: held over the menu
// item that opened a window, it does not close the window on its Close button.
TEST(EnterKey, AKeyHeldDownPressesTheFocusedButtonOnce)
{
    ListBesideButtons w;
    w.focus(w.two);
    for (bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
        QApplication::sendEvent(w.two, &press);
    }
    QApplication::processEvents();
    EXPECT_TRUE(w.acted == QStringList{QStringLiteral("&Two...")}) << qPrintable(w.acted.join(QLatin1String(", ")));
}

TEST(EnterKey, DialogsOverAListWindowKeepTheirDefaultButton)
{
    ListBesideButtons w;
    w.list->setSelectedItem(w.list->listItems().item(1));
    w.focus(w.list);

    // An input box: Return in its text box answers OK.
    QInputDialog input(&w.window);
    input.setLabelText(QStringLiteral("Enter a name below for the table:"));
    input.setTextValue(QStringLiteral("Table1"));
    input.show();
    QApplication::processEvents();
    auto *text = input.findChild<QLineEdit *>();
    ASSERT_NE(text, nullptr);
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(input.result(), int(QDialog::Accepted));
    EXPECT_FALSE(input.isVisible());

    // A question whose default answer is No.
    QMessageBox question(QMessageBox::Question, QStringLiteral("Confirm Replacement"),
                         QStringLiteral("Are you sure you wish to continue?"), QMessageBox::Yes | QMessageBox::No,
                         &w.window);
    question.setDefaultButton(QMessageBox::No);
    question.show();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(question.clickedButton(), question.button(QMessageBox::No));
    EXPECT_TRUE(w.acted.isEmpty()) << qPrintable(w.acted.join(QLatin1Char(',')));
}

TEST(EnterKey, TheSpellingWindowsSuggestionTakenWithEnterChangesTheWord)
{
    QTextEdit box;
    box.setPlainText(QStringLiteral("The quarterbak ran."));
    setModalHandler([](QDialog *d) {
        d->show();
        QApplication::processEvents();
        auto *suggestions = d->findChild<QListWidget *>(QStringLiteral("suggestions"));
        const QList<QListWidgetItem *> found =
            suggestions ? suggestions->findItems(QStringLiteral("quarterback"), Qt::MatchExactly)
                        : QList<QListWidgetItem *>{};
        if (found.isEmpty()) {
            ADD_FAILURE() << "no suggestion quarterback";
            d->reject();
            return d->result();
        }
        suggestions->setCurrentItem(found.first());
        suggestions->setFocus();
        QApplication::processEvents();
        QTest::keyClick(suggestions, Qt::Key_Return);
        QApplication::processEvents();
        if (d->isVisible())
            d->reject();
        return d->result();
    });
    MessageBox::setUnattended(true);
    spell::SpellingControl speller;
    speller.checkWindow(&box);
    closeModalsAtOnce();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("The quarterback ran."));
}
