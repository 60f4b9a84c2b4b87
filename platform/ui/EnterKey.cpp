#include "platform/ui/EnterKey.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QVariant>

namespace vtx::platform {

namespace {

// The mark of a window whose Enter follows the focus.
constexpr char kEnterFollowsFocus[] = "vtxEnterFollowsFocus";

bool inMarkedWindow(const QWidget *widget)
{
    const QWidget *window = widget->window();
    return window && window->property(kEnterFollowsFocus).toBool();
}

// One watch over the program's push buttons, whenever they are made: a button is polished before its window
// first shows it, which is where the dialog would choose its default among them.
class EnterWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Polish && type != QEvent::ParentChange && type != QEvent::KeyPress)
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !inMarkedWindow(button))
            return false;
        if (type != QEvent::KeyPress) {
            // Not the dialog's to make default; one the window made its default stays so.
            button->setAutoDefault(false);
            return false;
        }
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || button->autoDefault())
            return false;
        // A key held down presses the button once: Return held over the menu item that opened the window
        // does not close it again on the button that has the focus as it opens.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

void enterFollowsTheFocus(QDialog *window)
{
    static QPointer<EnterWatch> watch;
    if (!watch && qApp) {
        watch = new EnterWatch(qApp);
        qApp->installEventFilter(watch);
    }
    window->setProperty(kEnterFollowsFocus, true);
}

} // namespace vtx::platform
