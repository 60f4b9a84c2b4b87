#include "history/BowlAwardPanel.h"
#include "platform/ui/HandlerGuard.h"

#include "platform/ui/LabelFit.h"
#include "platform/ui/WrappedLabel.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace vtx::history {

BowlAwardPanel::BowlAwardPanel(platform::ListView *list, QString prompt,
                               std::function<QString(const platform::ListItem &)> winners, QWidget *parent)
    : QGroupBox(QStringLiteral("Player award winner(s)  (alphabetical within each school by last name)"), parent),
      m_list(list), m_prompt(std::move(prompt)), m_winners(std::move(winners))
{
    // The winners wrap within the panel's width and keep its room of three lines: a long text is cut short
    // with "...", whole in the tool tip, and no game changes the window's size.
    auto *label = new platform::WrappedLabel(this);
    label->setMostLines(3);
    label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    label->setText(m_prompt);
    platform::keepLines(label, 3);
    m_label = label;
    (new QVBoxLayout(this))->addWidget(m_label);
    setEnabled(false);
    m_list->installEventFilter(this);
}

void BowlAwardPanel::showAward(bool on)
{
    const platform::ListItem item = m_list->selectedItem();
    setEnabled(on);
    m_label->setText(on && !item.isNull() ? m_winners(item) : m_prompt);
}

bool BowlAwardPanel::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (watched == m_list && event->type() == QEvent::FocusOut)
            showAward(false);
        return QGroupBox::eventFilter(watched, event);
    });
}

} // namespace vtx::history
