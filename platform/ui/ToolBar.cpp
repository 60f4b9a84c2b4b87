/*
 * Keeps a record for each button beside the QAction that shows it, and hands out ToolButton
 * handles that find their record through the action at each call. A change is written to the
 * record first and then carried to the action or its widget by refreshIcon, refreshWords or
 * refreshButtonStyle. Clicks come back as buttonClick and presses on a drop-down arrow as
 * buttonDropDown, both run through runHandler. The event filter catches those presses and also
 * holds a toolbar in a window's layout wide enough for its buttons.
 */
#include "platform/ui/ToolBar.h"

#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include <algorithm>

namespace vtx::platform {

// What the toolbar knows of one button; `action` is what a handle finds it by. Separators and
// place holders have a record as well, so they count in the indexes. `menu` belongs to the window
// and turns null when the window deletes it; `arrow` is made for the DropDown style alone.
struct ToolBar::Button {
    QAction *action = nullptr;
    QString key;
    QString tag;
    QString caption;
    QString toolTip;
    int image = 0;
    ButtonStyle style = ButtonStyle::Default;
    QPointer<QMenu> menu;   // the window's drop-down menu
    QMenu *arrow = nullptr; // an empty menu that makes the button draw its arrow
};

namespace {
// Tool tips are written with "&&" for one ampersand, as in captions.
QString shownToolTip(const QString &text)
{
    QString t = text;
    return t.replace(QLatin1String("&&"), QLatin1String("&"));
}
} // namespace

ToolBar::ToolBar(QWidget *parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    // Pictures only unless a button has a caption (each button's own style): a picture button carries its
    // tool-tip words for the overflow menu, which a style's default would otherwise draw beside it.
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    installEventFilter(this); // its own layout requests: see keepButtonsInView
}

namespace {

// Looks into nested layouts too: a toolbar in a row inside the window's column is found, while one
// that is merely a child of the window, placed by hand, is not.
bool inLayout(const QLayout *layout, const QWidget *w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && inLayout(item->layout(), w)))
            return true;
    }
    return false;
}

// A toolbar in a window's layout is never narrower than its buttons, whatever width the window gave it:
// a button pushed into the overflow is one the user does not see. A main window's toolbar area gives
// its toolbars their room itself, and a toolbar the window places by hand takes the width it is given:
// held wider, its buttons would lie under the window's next control or past its edge, where the
// overflow menu lists them.
void keepButtonsInView(QToolBar *bar)
{
    const QWidget *parent = bar->parentWidget();
    if (!bar->layout() || !parent || qobject_cast<const QMainWindow *>(parent) || !parent->layout() ||
        !inLayout(parent->layout(), bar))
        return;
    const QSize needs = bar->layout()->sizeHint();
    if (bar->orientation() == Qt::Horizontal) {
        // The maximum is raised before the minimum, so the minimum does not pass it: with needs of
        // 300 and a maximum of 200, the maximum becomes 300 first. Limits that already leave room
        // stay as the window set them.
        if (bar->maximumWidth() < needs.width())
            bar->setMaximumWidth(needs.width());
        if (bar->minimumWidth() < needs.width())
            bar->setMinimumWidth(needs.width());
    } else {
        if (bar->maximumHeight() < needs.height())
            bar->setMaximumHeight(needs.height());
        if (bar->minimumHeight() < needs.height())
            bar->setMinimumHeight(needs.height());
    }
}

} // namespace

ToolBar::~ToolBar()
{
    // Frees the records alone: the actions and arrow menus are children of the toolbar and go with
    // it.
    qDeleteAll(m_buttons);
}

// Null for an action without a record, which is how ToolButton::isNull tells that a button is
// gone.
ToolBar::Button *ToolBar::buttonOf(const QAction *action) const
{
    for (Button *b : m_buttons)
        if (b->action == action)
            return b;
    return nullptr;
}

// Counts from 1, as ToolButtons::item does; 0 means the action has no record.
int ToolBar::indexOf(const QAction *action) const
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->action == action)
            return i + 1;
    return 0;
}

ToolButton ToolBar::addButton(const QString &key, const QString &caption, ButtonStyle style, int image)
{
    auto *b = new Button;
    b->key = key;
    b->caption = caption;
    b->style = style;
    b->image = image;
    if (style == ButtonStyle::Separator || style == ButtonStyle::PlaceHolder) {
        // Both styles become a plain separator, which has no click to connect and no picture or
        // style to refresh.
        b->action = addSeparator();
    } else {
        b->action = new QAction(caption, this);
        if (style == ButtonStyle::Check || style == ButtonStyle::ButtonGroup)
            b->action->setCheckable(true);
        if (style == ButtonStyle::ButtonGroup) {
            // Adjacent group buttons form one group, one of which stays pressed.
            QActionGroup *group = nullptr;
            // The new button is not in m_buttons yet, so last() is its left neighbour. Two group
            // buttons, a separator and another group button make two groups: the second joins the
            // first's, and the last finds the separator before it and starts its own.
            if (!m_buttons.isEmpty() && m_buttons.last()->style == ButtonStyle::ButtonGroup)
                group = m_buttons.last()->action->actionGroup();
            if (!group)
                group = new QActionGroup(this);
            group->addAction(b->action);
        }
        if (style == ButtonStyle::DropDown) {
            b->arrow = new QMenu(this);
            b->action->setMenu(b->arrow);
        }
        addAction(b->action);
        connect(b->action, &QAction::triggered, this,
                [this, action = b->action] { runHandler(this, [&] { emit buttonClick(ToolButton(this, action)); }); });
        // The button's widget exists only once addAction has taken the action in, so this has to
        // follow it. The filter on it is what sees presses on the arrow.
        if (auto *w = qobject_cast<QToolButton *>(widgetForAction(b->action))) {
            if (style == ButtonStyle::DropDown) {
                w->setPopupMode(QToolButton::MenuButtonPopup);
                w->installEventFilter(this);
            }
        }
    }
    // Recorded before the handle is given out, as a handle whose action has no record is null. The
    // words need no refresh here: the action was made with the caption, and there is no tool tip
    // yet.
    m_buttons.append(b);
    refreshButtonStyle(*b);
    refreshIcon(*b);
    return ToolButton(this, b->action);
}

void ToolBar::clearButtons()
{
    while (!m_buttons.isEmpty())
        removeButton(m_buttons.last());
}

void ToolBar::removeButton(Button *b)
{
    // Off the list first, so handles to this button are null from here on. The arrow menu goes
    // after the action that may still show it; a menu the window set is left to the window.
    m_buttons.removeOne(b);
    removeAction(b->action);
    delete b->action;
    delete b->arrow;
    delete b;
}

// Keeps a horizontal toolbar at least as high as a button of this style and caption needs, whether
// or not it has one. The signal is connected at the first call only; later calls change the sample
// and measure again.
void ToolBar::keepButtonHeight(ButtonStyle style, const QString &caption)
{
    if (!m_keepsButtonHeight)
        connect(this, &QToolBar::iconSizeChanged, this, [this] { measureKeptHeight(); });
    m_keepsButtonHeight = true;
    m_keptStyle = style;
    m_keptCaption = caption;
    measureKeptHeight();
}

void ToolBar::measureKeptHeight()
{
    // Such a button made, measured in the toolbar's own layout and taken away again.
    m_keptHeight = 0;
    // The sample goes in at the end, so last() below takes out that one. It is measured among the
    // buttons already there, so the tallest decides: if they need 26 and the sample 38, 38 is
    // kept.
    addButton(QString(), m_keptCaption, m_keptStyle, 0);
    m_keptHeight = layout()->sizeHint().height();
    removeButton(m_buttons.last());
    // The layout's size still counts the sample until it is worked out anew, and the parent's
    // layout has to hear that the size hint may have changed.
    layout()->invalidate();
    updateGeometry();
}

QSize ToolBar::sizeHint() const
{
    QSize size = QToolBar::sizeHint();
    // A vertical toolbar is left alone, as the kept height is that of a row.
    if (orientation() == Qt::Horizontal)
        size.setHeight(std::max(size.height(), m_keptHeight));
    return size;
}

QSize ToolBar::minimumSizeHint() const
{
    QSize size = QToolBar::minimumSizeHint();
    // The same floor as in sizeHint, so a layout short of room does not press the toolbar below
    // the kept height.
    if (orientation() == Qt::Horizontal)
        size.setHeight(std::max(size.height(), m_keptHeight));
    return size;
}

bool ToolBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        // QToolBar::event is called from here and true is returned, so the event is handled once
        // and the buttons are measured after it, not before.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
            // After the toolbar's own layout has taken the request.
            QToolBar::event(event);
            keepButtonsInView(this);
            return true;
        }
        return false;
    }
    auto *w = qobject_cast<QToolButton *>(watched);
    if (w && event->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        // The style is asked where it draws the arrow. It sets a part of the button aside for it
        // when the features name a menu button, and answers in the button's own coordinates, like
        // the mouse position.
        QStyleOptionToolButton opt;
        opt.initFrom(w);
        opt.rect = w->rect();
        opt.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
        opt.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
        const QRect arrow = w->style()->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButtonMenu, w);
        if (me->button() == Qt::LeftButton && arrow.contains(me->position().toPoint()) && w->isEnabled()) {
            Button *b = buttonOf(w->defaultAction());
            if (b) {
                // The menu is looked at after the handler has run, so one that the window sets
                // while handling the signal opens with this same press, through the button's own
                // handling.
                runHandler(this, [&] { emit buttonDropDown(ToolButton(this, b->action)); });
                if (!b->menu)
                    return true; // the window shows its own popup
            }
        }
    }
    return QToolBar::eventFilter(watched, event);
}

void ToolBar::refreshIcon(Button &b)
{
    if (b.style == ButtonStyle::Separator || b.style == ButtonStyle::PlaceHolder)
        return;
    // Both lists are asked for the same image number. A button without a picture in either gets an
    // empty icon, which takes off the one it had.
    const QPixmap normal = m_images ? m_images->picture(b.image) : QPixmap();
    QIcon icon;
    if (!normal.isNull())
        icon.addPixmap(normal, QIcon::Normal);
    const QPixmap hot = m_hotImages ? m_hotImages->picture(b.image) : QPixmap();
    if (!hot.isNull())
        icon.addPixmap(hot, QIcon::Active);
    b.action->setIcon(icon);
}

void ToolBar::setShownIconSize(const QSize &size)
{
    // An empty size hands the choice back to the image list's own size.
    m_shownIconSize = size;
    refreshIcons();
}

void ToolBar::refreshIcons()
{
    // A size asked for goes before the image list's: 24 by 24 asked for over a list of 16 by 16
    // gives 24. With neither, the size stays as it is. A change of size also measures a kept
    // height again.
    if (!m_shownIconSize.isEmpty())
        setIconSize(m_shownIconSize);
    else if (m_images && !m_images->imageSize().isEmpty())
        setIconSize(m_images->imageSize());
    for (Button *b : m_buttons)
        refreshIcon(*b);
}

void ToolBar::refreshWords(Button &b)
{
    // A tip often names a team or a game from the datafiles: it shows as typed on one line.
    const QString tip = oneLine(shownToolTip(b.toolTip));
    b.action->setToolTip(tip);
    if (b.caption.isEmpty()) {
        // A picture-only button still has its words: the overflow menu of a narrow window lists it by them,
        // cut at a readable width and whole in the entry's status text.
        setMenuEntryText(b.action, tip);
    } else {
        b.action->setText(b.caption);
        // Clears the status text left from a time when the button had no caption.
        b.action->setStatusTip(QString());
    }
}

void ToolBar::refreshButtonStyle(Button &b)
{
    if (!b.action || b.style == ButtonStyle::Separator || b.style == ButtonStyle::PlaceHolder)
        return;
    auto *w = qobject_cast<QToolButton *>(widgetForAction(b.action));
    if (!w)
        return;
    if (b.caption.isEmpty())
        w->setToolButtonStyle(Qt::ToolButtonIconOnly);
    else
        w->setToolButtonStyle(m_textAlignment == TextAlignment::Bottom ? Qt::ToolButtonTextUnderIcon
                                                                       : Qt::ToolButtonTextBesideIcon);
}

ImageList *ToolBar::imageList() const
{
    return m_images;
}

ImageList *ToolBar::hotImageList() const
{
    return m_hotImages;
}

void ToolBar::setImageList(ImageList *images)
{
    // Drops the old list's connections to this toolbar, so that its later changes do not refresh
    // the icons. Null is allowed and takes the normal pictures off.
    if (m_images)
        disconnect(m_images, nullptr, this, nullptr);
    m_images = images;
    if (images)
        connect(images, &ImageList::changed, this, &ToolBar::refreshIcons);
    refreshIcons();
}

// Gives the pictures shown under the mouse; the icon size does not come from this list.
void ToolBar::setHotImageList(ImageList *images)
{
    if (m_hotImages)
        disconnect(m_hotImages, nullptr, this, nullptr);
    m_hotImages = images;
    if (images)
        connect(images, &ImageList::changed, this, &ToolBar::refreshIcons);
    refreshIcons();
}

void ToolBar::setTextAlignment(TextAlignment alignment)
{
    m_textAlignment = alignment;
    for (Button *b : m_buttons)
        refreshButtonStyle(*b);
}

// ---------------------------------------------------------------------------------------------------------

int ToolButtons::count() const
{
    return static_cast<int>(m_bar->m_buttons.size());
}

ToolButton ToolButtons::add(const QString &key, const QString &caption, ButtonStyle style, int image)
{
    return m_bar->addButton(key, caption, style, image);
}

ToolButton ToolButtons::item(int index) const
{
    // Counts from 1: of three buttons, 1 gives the first, while 0 and 4 give a null handle.
    return index >= 1 && index <= count() ? ToolButton(m_bar, m_bar->m_buttons[index - 1]->action) : ToolButton();
}

ToolButton ToolButtons::item(const QString &key) const
{
    // The first match wins, whatever its case. An empty key finds nothing, though buttons may have
    // been added without one.
    for (ToolBar::Button *b : m_bar->m_buttons)
        if (!key.isEmpty() && b->key.compare(key, Qt::CaseInsensitive) == 0)
            return ToolButton(m_bar, b->action);
    return {};
}

void ToolButtons::clear()
{
    m_bar->clearButtons();
}

// ---------------------------------------------------------------------------------------------------------

bool ToolButton::isNull() const
{
    // The other methods ask this first, so a null handle reads as empty, 0 or false, and setting
    // something through it does nothing.
    return !m_bar || !m_action || !m_bar->buttonOf(m_action);
}

int ToolButton::index() const
{
    return isNull() ? 0 : m_bar->indexOf(m_action);
}

QString ToolButton::key() const
{
    return isNull() ? QString() : m_bar->buttonOf(m_action)->key;
}

ButtonStyle ToolButton::style() const
{
    return isNull() ? ButtonStyle::Default : m_bar->buttonOf(m_action)->style;
}

QString ToolButton::caption() const
{
    return isNull() ? QString() : m_bar->buttonOf(m_action)->caption;
}

void ToolButton::setCaption(const QString &caption)
{
    if (isNull())
        return;
    ToolBar::Button *b = m_bar->buttonOf(m_action);
    b->caption = caption;
    // Both are needed when a caption comes or goes: emptying "Save" turns the button to picture
    // only and lets its tool tip stand in as the action's text.
    m_bar->refreshWords(*b);
    m_bar->refreshButtonStyle(*b);
}

QString ToolButton::toolTipText() const
{
    return isNull() ? QString() : m_bar->buttonOf(m_action)->toolTip;
}

void ToolButton::setToolTipText(const QString &text)
{
    if (isNull())
        return;
    ToolBar::Button *b = m_bar->buttonOf(m_action);
    // Kept as written, so toolTipText gives back "Cut && Paste" while the tip shown has one
    // ampersand.
    b->toolTip = text;
    m_bar->refreshWords(*b);
}

QString ToolButton::tag() const
{
    return isNull() ? QString() : m_bar->buttonOf(m_action)->tag;
}

void ToolButton::setTag(const QString &tag)
{
    if (!isNull())
        m_bar->buttonOf(m_action)->tag = tag;
}

int ToolButton::image() const
{
    return isNull() ? 0 : m_bar->buttonOf(m_action)->image;
}

void ToolButton::setImage(int index)
{
    if (isNull())
        return;
    ToolBar::Button *b = m_bar->buttonOf(m_action);
    b->image = index;
    m_bar->refreshIcon(*b);
}

bool ToolButton::enabled() const
{
    return !isNull() && m_action->isEnabled();
}

void ToolButton::setEnabled(bool enabled)
{
    if (!isNull())
        m_action->setEnabled(enabled);
}

bool ToolButton::visible() const
{
    // The button's own setting, not whether it can be seen just now: it stays true while the
    // window is hidden.
    return !isNull() && m_action->isVisible();
}

void ToolButton::setVisible(bool visible)
{
    if (!isNull())
        m_action->setVisible(visible);
}

bool ToolButton::pressed() const
{
    return !isNull() && m_action->isCheckable() && m_action->isChecked();
}

void ToolButton::setPressed(bool pressed)
{
    if (isNull() || !m_action->isCheckable())
        return;
    QActionGroup *group = m_action->actionGroup();
    // An exclusive group refuses to uncheck its pressed button, so the rule is loosened for this
    // one change and put back at once.
    if (group && !pressed && m_action->isChecked()) {
        // Releasing the pressed button of a group leaves the group with none pressed.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        m_action->setChecked(false);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        return;
    }
    // Pressing a button of a group releases the one pressed before. Setting it from code does not
    // trigger the action, so no buttonClick follows.
    m_action->setChecked(pressed);
}

QMenu *ToolButton::dropDownMenu() const
{
    // Null while the empty arrow menu stands in, and after the window has deleted its menu.
    return isNull() ? nullptr : m_bar->buttonOf(m_action)->menu.data();
}

void ToolButton::setDropDownMenu(QMenu *menu)
{
    if (isNull())
        return;
    ToolBar::Button *b = m_bar->buttonOf(m_action);
    if (b->style != ButtonStyle::DropDown)
        return;
    b->menu = menu;
    // Without a menu the empty one goes back on, so the button keeps its arrow and still reports
    // presses on it.
    m_action->setMenu(menu ? menu : b->arrow);
    if (auto *w = qobject_cast<QToolButton *>(m_bar->widgetForAction(m_action)))
        w->setPopupMode(QToolButton::MenuButtonPopup);
}

} // namespace vtx::platform
