#include "history/BowlAwardPanel.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace vtx::history {

BowlAwardPanel::BowlAwardPanel(platform::ListView *list, QString prompt,
                               std::function<QString(const platform::ListItem &)> winners, QWidget *parent)
    : QGroupBox(QStringLiteral("Player award winner(s)  (alphabetical within each school by last name)"), parent),
      m_list(list), m_prompt(std::move(prompt)), m_winners(std::move(winners))
{
    m_label = new QLabel(m_prompt, this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    (new QVBoxLayout(this))->addWidget(m_label);
    setEnabled(false);
    m_list->installEventFilter(this);
    connect(m_list, &platform::ListView::itemClick, this, [this] { showAward(true); });
}

void BowlAwardPanel::showAward(bool on)
{
    const platform::ListItem item = m_list->selectedItem();
    setEnabled(on);
    m_label->setText(on && !item.isNull() ? m_winners(item) : m_prompt);
}

bool BowlAwardPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list) {
        if (event->type() == QEvent::FocusIn)
            showAward(true);
        else if (event->type() == QEvent::FocusOut)
            showAward(false);
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace vtx::history
