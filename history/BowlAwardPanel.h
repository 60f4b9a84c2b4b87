#pragma once
// The player award panel under a bowl list: the chosen game's award winners while the list has the focus;
// otherwise a prompt, the panel disabled. The window runs showAward as its list's chosen-row step.

#include "platform/ui/ListView.h"

#include <QGroupBox>

#include <functional>

class QLabel;

namespace vtx::history {

class BowlAwardPanel : public QGroupBox {
public:
    // `winners` reads the award text a game row carries.
    BowlAwardPanel(platform::ListView *list, QString prompt, std::function<QString(const platform::ListItem &)> winners,
                   QWidget *parent);

    QLabel *label() const { return m_label; }
    // The chosen row's winners with the panel enabled, or the prompt with it disabled.
    void showAward(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    platform::ListView *m_list;
    QLabel *m_label;
    QString m_prompt;
    std::function<QString(const platform::ListItem &)> m_winners;
};

} // namespace vtx::history
