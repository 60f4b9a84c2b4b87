/*
 * Builds the two widgets of a key to abbreviations. An event filter rewrites the switch's tip from
 * its checked state when the pointer enters, and the box starts hidden, for the caller to show.
 */
#include "schedules/StatKey.h"

#include <QCheckBox>
#include <QEvent>
#include <QTextEdit>

namespace vtx::schedules {

namespace {

class KeySwitchTip : public QObject {
public:
    // The check box is the filter's parent as well as its target, so the filter is deleted with it
    // and m_box does not dangle.
    explicit KeySwitchTip(QCheckBox *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::Enter)
            m_box->setToolTip(m_box->isChecked() ? QStringLiteral("Uncheck to Hide Key")
                                                 : QStringLiteral("Check to Show Key"));
        return false;
    }

private:
    QCheckBox *m_box;
};

} // namespace

QCheckBox *newKeySwitch(QWidget *parent)
{
    auto *box = new QCheckBox(QStringLiteral("&Show key"), parent);
    box->setToolTip(QStringLiteral("Click ON to Show Key to Abbreviations"));
    box->installEventFilter(new KeySwitchTip(box));
    return box;
}

QTextEdit *newKeyBox(QWidget *parent)
{
    auto *box = new QTextEdit(parent);
    box->setObjectName(QStringLiteral("rtfKey"));
    box->setReadOnly(true);
    box->hide();
    return box;
}

} // namespace vtx::schedules
