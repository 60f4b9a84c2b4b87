#pragma once
// The web-link toolbar tbrURL(n): one "www" button made by Add_WebLink_Button, plain or with a drop-down
// arrow, that opens an address or a team's page. What it opens follows its kind:
//   Address  the clicked button's tag, else the toolbar's tag (a stored web address)
//   Team     the team's page of the current team-link source; the arrow shows the team web-links menu
//   Tickets  the team's ticket page of the current ticket source; the arrow shows the ticket merchants
//   Weather  the game site's weather page; the arrow shows the weather-links menu
// For the team kinds the toolbar's tag holds the team id. Every click plays the button sound first; the
// tool tip names the current link source, refreshed each time the pointer comes over the toolbar.

#include "platform/ui/ToolBar.h"

#include <QPoint>
#include <QString>

namespace vtx::frames {

class WebLinkToolbar : public platform::ToolBar {
    Q_OBJECT
public:
    enum class Kind { Address, Team, Tickets, Weather };

    WebLinkToolbar(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    // Add_WebLink_Button: the "www" button with the tool tip (the team kinds add the link source's name
    // to it); dropDown gives it an arrow.
    void addLinkButton(bool dropDown, const QString &toolTip);
    void setTeamId(int teamId) { setTag(QString::number(teamId)); }
    int teamId() const { return tag().toInt(); }
    void setAddress(const QString &address) { setTag(address); }

    // The tool tip of the first "www" button as it reads now.
    QString linkToolTip() const;
    // Where the arrow's menu shows: the bottom-left corner of the button, on the screen.
    QPoint menuPosition(const platform::ToolButton &button) const;

protected:
    bool event(QEvent *event) override;

private:
    void click(const platform::ToolButton &button);
    void dropDown(const platform::ToolButton &button);
    void refreshToolTip();

    Kind m_kind;
    QString m_toolTipText;
};

} // namespace vtx::frames
