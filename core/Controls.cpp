/*
 * Small helpers that windows share for cursors, tabs, menu bullets, picture colours, text boxes
 * and a few ready-made widgets. Most act only on the widget passed in and do nothing when it is
 * null. The exceptions keep state in globals: the hand cursor's last request, the link colours and
 * the GamePlan choice, which is also written to the settings.
 */
#include "core/Controls.h"

#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/globals.h"
#include "platform/ui/Colors.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <functional>

namespace vtx::core {

namespace {

// A magnifying glass with a plus, its hot spot in the middle of the lens.
QCursor magnifierCursor()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The wide white strokes go down first and the narrower black ones over them. The handle's 5
    // against 3 leaves a white rim of one pixel on each side, which keeps the shape visible on
    // dark ground.
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16), QPointF(27, 27));
    p.drawEllipse(QPointF(10, 10), 7, 7);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16), QPointF(27, 27));
    p.setBrush(QColor(255, 255, 255, 200));
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QPointF(10, 10), 7, 7);
    p.setPen(QPen(Qt::black, 1.6));
    p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
    p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
    // Painting must be finished before the pixmap is handed to the cursor.
    p.end();
    return QCursor(pm, 10, 10);
}

class TextBoxHook : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override { return TextBox_WndProc(watched, event); }
};

// One filter serves all text boxes, so Unhook_TextBox can name the same object that Hook_TextBox
// installed. It is created at first use and belongs to the application object, which must exist by
// then.
TextBoxHook *textBoxHook()
{
    static TextBoxHook *hook = new TextBoxHook(qApp);
    return hook;
}

// Moves one place and wraps at both ends: with 3 tabs, 2 steps forward to 0 and 0 steps back to 2.
// With no current tab (-1), forward gives the first and back the last.
void step(int count, int current, int direction, const std::function<void(int)> &select)
{
    if (count <= 0)
        return;
    int next = current + direction;
    if (next >= count)
        next = 0;
    else if (next < 0)
        next = count - 1;
    select(next);
}

} // namespace

QCursor resourceCursor(int id)
{
    switch (id) {
    case 101:
        return QCursor(Qt::PointingHandCursor);
    case 102:
        return QCursor(Qt::SplitHCursor);
    case 103: {
        // Drawn once, at the first request, and copied from then on.
        static const QCursor magnifier = magnifierCursor();
        return magnifier;
    }
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

// Here -1 means on. The last request is remembered in one value for all windows, so a repeated
// request returns at once, and a window should switch the hand off before another one asks for it.
void Set_Hand_Cursor(QWidget *window, int on)
{
    if (!window || on == g_HandCursorOn)
        return;
    if (on == -1)
        window->setCursor(resourceCursor(101));
    else
        window->unsetCursor();
    g_HandCursorOn = on;
}

void Set_Resource_Cursor(QWidget *window, int on)
{
    if (!window)
        return;
    if (on == -1)
        window->setCursor(resourceCursor(103));
    else
        window->unsetCursor();
}

void Read_Link_Colors()
{
    // The palette's link colour serves for hovering too; the system highlight colour stands in
    // when the palette gives none.
    const QColor link = QGuiApplication::palette().color(QPalette::Link);
    if (!link.isValid()) {
        g_LinkColor = g_LinkHoverColor = platform::systemColorValue(platform::syscolor::Highlight);
        return;
    }
    g_LinkColor = platform::colorValue(link);
    g_LinkHoverColor = g_LinkColor;
}

void Select_Next_Tab(QTabBar *tabs)
{
    if (tabs)
        step(tabs->count(), tabs->currentIndex(), 1, [tabs](int i) { tabs->setCurrentIndex(i); });
}

void Select_Next_Tab(QTabWidget *tabs)
{
    if (tabs)
        step(tabs->count(), tabs->currentIndex(), 1, [tabs](int i) { tabs->setCurrentIndex(i); });
}

void Select_Previous_Tab(QTabBar *tabs)
{
    if (tabs)
        step(tabs->count(), tabs->currentIndex(), -1, [tabs](int i) { tabs->setCurrentIndex(i); });
}

void Select_Previous_Tab(QTabWidget *tabs)
{
    if (tabs)
        step(tabs->count(), tabs->currentIndex(), -1, [tabs](int i) { tabs->setCurrentIndex(i); });
}

void Set_Menu_Radio(QAction *menuItem)
{
    if (!menuItem)
        return;
    menuItem->setCheckable(true);
    // An action already in a group stays there, so repeated calls are harmless.
    if (menuItem->actionGroup())
        return;
    // An exclusive group is what makes the desktop style draw a bullet; the windows still set the checks
    // themselves, so the group must allow none.
    QObject *owner = nullptr;
    // The menu showing the action owns the group, so items of one menu share it and checking one
    // clears the others. An action in no menu falls back to its parent, or to itself.
    for (QObject *o : menuItem->associatedObjects())
        if (qobject_cast<QMenu *>(o)) {
            owner = o;
            break;
        }
    if (!owner)
        owner = menuItem->parent() ? menuItem->parent() : menuItem;
    auto *group = owner->findChild<QActionGroup *>(QStringLiteral("radioLook"), Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QActionGroup(owner);
        group->setObjectName(QStringLiteral("radioLook"));
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    const bool checked = menuItem->isChecked();
    group->addAction(menuItem);
    // Joining the group must not alter the item's state, so the check noted before is put back.
    menuItem->setChecked(checked);
}

void Recolor_Black_Pixels(QPixmap &picture, const QColor &colour)
{
    if (picture.isNull())
        return;
    // This format keeps colour and alpha apart, so black can be tested and replaced without
    // touching transparency. With red as the target, 0x80000000 becomes 0x80FF0000, while the
    // fully transparent 0x00000000 stays. Near-black such as 0x010101 is not changed.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb target = colour.rgb() & 0x00FFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == 0 && qAlpha(line[x]) != 0)
                line[x] = (line[x] & 0xFF000000) | target;
    }
    picture = QPixmap::fromImage(image);
}

void Recolor_Black_Pixels(QLabel *pictureBox, const QColor &colour)
{
    if (!pictureBox)
        return;
    // This is a copy, so the recoloured picture has to be set on the label again.
    QPixmap pm = pictureBox->pixmap();
    Recolor_Black_Pixels(pm, colour);
    pictureBox->setPixmap(pm);
}

void Select_All_Text(QLineEdit *textBox)
{
    if (textBox)
        textBox->selectAll();
}

void Subclass_TextBox(QLineEdit *textBox, int unhook)
{
    if (unhook == 0)
        Hook_TextBox(textBox);
    else
        Unhook_TextBox(textBox);
}

void Hook_TextBox(QWidget *textBox)
{
    if (textBox)
        textBox->installEventFilter(textBoxHook());
}

void Unhook_TextBox(QWidget *textBox)
{
    if (textBox)
        textBox->removeEventFilter(textBoxHook());
}

bool TextBox_WndProc(QObject *textBox, QEvent *event)
{
    Q_UNUSED(textBox);
    // True swallows the event, so a right click opens no context menu; one asked for by keyboard
    // still opens.
    return event->type() == QEvent::ContextMenu &&
           static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse;
}

QCheckBox *newGamePlanCheckBox(QWidget *parent)
{
    auto *box = new QCheckBox(QStringLiteral("&Show ESPN GamePlan (tm) Channels"), parent);
    box->setObjectName(QStringLiteral("chkESPNGamePlanChannels"));
    box->setToolTip(
        QStringLiteral("Display ESPN GamePlan (tm) Channel (Where Applicable) Instead of Originating Network"));
    // Set before a caller can connect to the box, so showing the stored choice does not trigger a
    // handler. Saving a change is left to the caller, through setGamePlanChannels.
    box->setChecked(g_GamePlanChannels == 1);
    return box;
}

void setGamePlanChannels(bool on)
{
    Play_Sound(6);
    // Stored as 1 or 0, since newGamePlanCheckBox checks the box only for exactly 1.
    g_GamePlanChannels = on ? 1 : 0;
    Write_Setting(QStringLiteral("Options"), QStringLiteral("ESPNGamePlanChannels"), g_GamePlanChannels);
}

QLabel *newFootnoteLabel(const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    QFont small = label->font();
    // 6.75 points are 9 pixels at 96 dots per inch. The label's own font is copied first, so
    // family and style stay the same.
    small.setPointSizeF(6.75);
    label->setFont(small);
    return label;
}

} // namespace vtx::core
