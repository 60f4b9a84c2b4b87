#pragma once
// One icon in the desktop's notification area with a tool tip and a pop-up menu; the owner hears of a
// left double-click, a right-button release and menu choices. The launcher owns one for its whole run,
// the main program one for the favourite team's next game.

#include <QIcon>
#include <QObject>
#include <QString>
#include <QVector>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace vtx::tray {

class frmSysTray : public QObject {
    Q_OBJECT
public:
    // The icon shows at once, with the program's description as its tip.
    explicit frmSysTray(const QIcon &icon, const QString &tip, QObject *parent = nullptr);
    ~frmSysTray() override;

    QString ToolTip() const { return m_tip; }
    // At most 63 characters of one line are kept, the 63rd "..." where the tip is cut short.
    void setToolTip(const QString &tip);
    QIcon IconHandle() const { return m_icon; }
    // The same icon again changes nothing.
    void setIconHandle(const QIcon &icon);

    // Adds an item ("-" makes a separator) and gives its index; a default item is shown in bold.
    int AddMenuItem(const QString &caption, const QString &key, bool isDefault, bool enabled = true);
    void EnableMenuItem(int index, bool enabled);
    int RemoveMenuItem(int index);
    int DefaultMenuIndex() const { return m_defaultIndex; }
    void setDefaultMenuIndex(int index);
    // Pops the menu up at the mouse, its default item in bold.
    void ShowMenu();

    // Whether the desktop shows notification icons at all.
    static bool isAvailable();
    // Tests.
    QMenu *menu() const { return m_menu; }
    int iconChanges() const { return m_iconChanges; }
    // What a mouse action on the icon reports (the notification area's activation reasons).
    void simulateActivation(int reason);

signals:
    void SysTrayDoubleClick(int button);
    void SysTrayMouseUp(int button);
    void MenuClick(int index, const QString &key);

private:
    bool isValidIndex(int index) const { return index >= 0 && index < m_items.size(); }
    void refreshDefault();
    void activated(int reason);

    QSystemTrayIcon *m_icon_ = nullptr;
    QMenu *m_menu = nullptr;
    QVector<QAction *> m_items;
    QString m_tip;
    QIcon m_icon;
    int m_defaultIndex = 0;
    int m_iconChanges = 0;
};

} // namespace vtx::tray
