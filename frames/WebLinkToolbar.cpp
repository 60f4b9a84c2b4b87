/*
 * Turns a press on the "www" button or its arrow into a web page or popup menu, by the kind fixed
 * at construction. The toolbar's tag carries the address or the team id as text, so it has to be
 * set before a click or a menu reads it. The team kinds store that id in a program-wide global
 * first and then call the output routines. The tool tip is rebuilt from the text kept by
 * addLinkButton, once when the button is added and again on pointer entry. A DbError from these
 * steps stops here and leaves the tip, page or menu undone.
 */
#include "frames/WebLinkToolbar.h"

#include "core/MainWindowServices.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "output/GameLinks.h"
#include "output/WebLinks.h"
#include "platform/db/DbError.h"

#include <QEvent>
#include <QMenu>
#include <QToolButton>

namespace vtx::frames {

WebLinkToolbar::WebLinkToolbar(Kind kind, QWidget *parent) : platform::ToolBar(parent), m_kind(kind)
{
    connect(this, &platform::ToolBar::buttonClick, this, [this](platform::ToolButton b) { click(b); });
    connect(this, &platform::ToolBar::buttonDropDown, this, [this](platform::ToolButton b) { dropDown(b); });
}

void WebLinkToolbar::addLinkButton(bool dropDown, const QString &toolTip)
{
    // Kept apart from the shown tip because refreshToolTip starts again from this plain text;
    // starting from the shown tip would add the source's name a second time.
    m_toolTipText = toolTip;
    const QString tag = this->tag(); // Add_WebLink_Button sets the toolbar's tag; keep the one we hold
    core::Add_WebLink_Button(this, dropDown ? -1 : 0, toolTip, tag);
    refreshToolTip();
}

QString WebLinkToolbar::linkToolTip() const
{
    const platform::ToolButton b = const_cast<WebLinkToolbar *>(this)->buttons().item(QStringLiteral("www"));
    return b.isNull() ? QString() : b.toolTipText();
}

QPoint WebLinkToolbar::menuPosition(const platform::ToolButton &button) const
{
    // A button without an action, or one whose action has no widget on this toolbar, falls back to
    // the toolbar's own corner, so a menu still gets a position.
    QWidget *w = button.action() ? widgetForAction(button.action()) : nullptr;
    return w ? w->mapToGlobal(w->rect().bottomLeft()) : mapToGlobal(rect().bottomLeft());
}

bool WebLinkToolbar::event(QEvent *event)
{
    if (event->type() == QEvent::Enter)
        refreshToolTip(); // the link source may have changed since the window opened
    return platform::ToolBar::event(event);
}

void WebLinkToolbar::refreshToolTip()
{
    platform::ToolButton b = buttons().item(QStringLiteral("www"));
    if (b.isNull())
        return;
    QWidget carrier; // the tip routines write a widget's tip
    try {
        switch (m_kind) {
        // Leaves before the copy at the end, which would replace the address button's tip with the
        // empty one of the unused carrier.
        case Kind::Address:
            return;
        case Kind::Team:
            output::Set_Team_WebLink_ToolTip(&carrier, m_toolTipText);
            break;
        case Kind::Tickets:
            output::Set_Tickets_WebLink_ToolTip(&carrier, teamId(), m_toolTipText);
            break;
        case Kind::Weather:
            output::Set_Weather_WebLink_ToolTip(&carrier, m_toolTipText);
            break;
        }
    } catch (const platform::db::DbError &) {
        return; // the tip stays as it was
    }
    b.setToolTipText(carrier.toolTip());
}

void WebLinkToolbar::click(const platform::ToolButton &button)
{
    core::Play_Sound(9);
    try {
        switch (m_kind) {
        case Kind::Address:
            // The button's own tag wins; the toolbar's tag serves a button that carries none.
            output::Launch_Browser(button.tag().isEmpty() ? tag() : button.tag());
            break;
        case Kind::Team:
            core::g_WebLinksTeamID = teamId();
            output::Open_Team_WebLink(teamId());
            break;
        case Kind::Tickets:
            // Open_Tickets_WebLink takes no team, so the global has to hold the id before the
            // call.
            core::g_TicketsTeamID = teamId();
            output::Open_Tickets_WebLink();
            break;
        case Kind::Weather:
            core::g_WeatherTeamID = teamId();
            output::Open_Weather_WebLink(teamId());
            break;
        }
    } catch (const platform::db::DbError &) {
        // A link the datafile cannot give opens nothing.
    }
}

void WebLinkToolbar::dropDown(const platform::ToolButton &button)
{
    const QPoint at = menuPosition(button);
    try {
        switch (m_kind) {
        case Kind::Address:
            return;
        case Kind::Team:
            core::g_WebLinksTeamID = teamId();
            output::Fill_Local_Media_Menu(teamId());
            output::showTeamWebLinksPopup(at);
            return;
        case Kind::Tickets: {
            core::g_TicketsTeamID = teamId();
            // Fills for the team in g_TicketsTeamID, as it gets no argument; it must also run
            // before the items are read below.
            output::Fill_Tickets_Menu();
            QMenu *menu = core::mainWindow().popupMenu(QStringLiteral("mnuTeamSub(13)"));
            if (!menu)
                return;
            const QList<QAction *> items = menu->actions();
            const int type = core::g_TicketsWebLinksType;
            // The type is an index into the menu's items. With four items a stored 5, a negative
            // number or a hidden item becomes 0, and the 0 is written back, so it stays the type
            // for later use too.
            if (type < 0 || type >= items.size() || !items[type]->isVisible())
                core::g_TicketsWebLinksType = 0;
            menu->setDefaultAction(items.value(core::g_TicketsWebLinksType));
            menu->exec(at);
            // exec returns once the menu is closed. The menu belongs to the main window, so the
            // default mark is taken off again and does not linger when it is next shown.
            menu->setDefaultAction(nullptr);
            return;
        }
        case Kind::Weather: {
            core::g_WeatherTeamID = teamId();
            QMenu *menu = core::mainWindow().popupMenu(QStringLiteral("mnuWeatherWebLinksPopup"));
            if (!menu)
                return;
            // value() gives a null action for a type outside the list, and the menu then opens
            // with no default item; the global itself is left alone here, unlike the ticket type.
            menu->setDefaultAction(menu->actions().value(core::g_WeatherWebLinksType));
            menu->exec(at);
            menu->setDefaultAction(nullptr);
            return;
        }
        }
    } catch (const platform::db::DbError &) {
        // No menu without the datafile's links.
    }
}

} // namespace vtx::frames
