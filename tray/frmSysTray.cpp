/*
 * Wraps a desktop tray icon and its pop-up menu, turning their Qt signals into three of its own.
 * Icon activations pass through one filter that reports just two of them, and menu choices come
 * back as an index and key. The menu is not attached to the icon, so the owner has to call
 * ShowMenu itself, for instance on hearing of the right button. Items are addressed by their
 * position in a list, which shifts on removal.
 */
#include "tray/frmSysTray.h"

#include "platform/ui/DatafileText.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace vtx::tray {

frmSysTray::frmSysTray(const QIcon &icon, const QString &tip, QObject *parent)
    : QObject(parent), m_icon_(new QSystemTrayIcon(icon, this)), m_menu(new QMenu), m_icon(icon)
{
    setToolTip(tip);
    connect(m_icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        activated(static_cast<int>(r));
    });
    m_icon_->show();
}

frmSysTray::~frmSysTray()
{
    m_icon_->hide();
    // A QMenu cannot take a plain QObject as its parent, so it is deleted by hand, and its actions
    // go with it; the icon is this object's child.
    delete m_menu;
}

void frmSysTray::setToolTip(const QString &tip)
{
    // The tray shows 63 characters of one line: a longer tip ends in "..." there rather than cut by the desktop.
    m_tip = platform::cutToCharacters(tip, 63);
    m_icon_->setToolTip(m_tip);
}

void frmSysTray::setIconHandle(const QIcon &icon)
{
    // Copies of one QIcon share a cache key, but the same picture loaded afresh has a new key and
    // counts as a change.
    if (icon.cacheKey() == m_icon.cacheKey())
        return;
    m_icon = icon;
    ++m_iconChanges;
    m_icon_->setIcon(icon);
}

int frmSysTray::AddMenuItem(const QString &caption, const QString &key, bool isDefault, bool enabled)
{
    // A separator is a line only: the menu styles draw a separator's text beside it.
    const bool separator = caption == QLatin1String("-");
    QAction *action = m_menu->addAction(separator ? QString() : caption);
    action->setSeparator(separator);
    action->setData(key);
    action->setEnabled(enabled);
    const int index = int(m_items.size());
    m_items.append(action);
    connect(action, &QAction::triggered, this, [this, action] {
        // Looked up at click time because removals move items: after index 0 goes, the item added
        // as 2 reports 1.
        const int i = int(m_items.indexOf(action));
        if (i >= 0)
            emit MenuClick(i, action->data().toString());
    });
    if (isDefault)
        m_defaultIndex = index;
    refreshDefault();
    return index;
}

void frmSysTray::EnableMenuItem(int index, bool enabled)
{
    if (isValidIndex(index))
        m_items.at(index)->setEnabled(enabled);
}

int frmSysTray::RemoveMenuItem(int index)
{
    if (!isValidIndex(index))
        return 0;
    // The last remaining item is blanked, not removed, so it keeps its key and the next item added
    // gets index 1.
    if (index == 0 && m_items.size() == 1) {
        m_items.at(0)->setText(QString());
        return 0;
    }
    QAction *action = m_items.takeAt(index);
    m_menu->removeAction(action);
    delete action;
    if (!isValidIndex(m_defaultIndex))
        m_defaultIndex = 0;
    refreshDefault();
    return 0;
}

void frmSysTray::setDefaultMenuIndex(int index)
{
    m_defaultIndex = isValidIndex(index) ? index : 0;
    refreshDefault();
}

void frmSysTray::refreshDefault()
{
    for (int i = 0; i < m_items.size(); ++i) {
        QFont f = m_items.at(i)->font();
        f.setBold(i == m_defaultIndex);
        m_items.at(i)->setFont(f);
    }
    if (isValidIndex(m_defaultIndex))
        m_menu->setDefaultAction(m_items.at(m_defaultIndex));
}

void frmSysTray::ShowMenu()
{
    refreshDefault();
    m_menu->popup(QCursor::pos());
}

bool frmSysTray::isAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void frmSysTray::simulateActivation(int reason)
{
    activated(reason);
}

void frmSysTray::activated(int reason)
{
    // Only the left double-click and the right button are reported; a single click does nothing.
    if (reason == QSystemTrayIcon::DoubleClick)
        emit SysTrayDoubleClick(1);
    else if (reason == QSystemTrayIcon::Context)
        emit SysTrayMouseUp(2);
}

} // namespace vtx::tray
