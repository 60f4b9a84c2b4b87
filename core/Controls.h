#pragma once
// Small shared routines for a window's controls: the hand pointer over hyperlink labels and the link
// colours, the magnifier pointer, tab stepping with the keyboard, radio-bullet menu items, recolouring a
// glyph's black pixels, and text boxes that select all and show no menu on a right click.

#include <QCursor>
#include <QtGlobal>

class QAction;
class QCheckBox;
class QColor;
class QEvent;
class QLabel;
class QLineEdit;
class QObject;
class QPixmap;
class QTabBar;
class QTabWidget;
class QWidget;

namespace vtx::core {

// The program's pointers: 101 the hand, 102 the splitter, 103 the magnifier; the arrow for other ids.
QCursor resourceCursor(int id);

// on -1 gives the window the hand pointer, anything else the default one. Nothing happens when on is
// the state set last, on whichever window (g_HandCursorOn).
void Set_Hand_Cursor(QWidget *window, int on);
// on -1 the magnifier, anything else the default pointer; keeps no state.
void Set_Resource_Cursor(QWidget *window, int on);
// g_LinkColor and g_LinkHoverColor from the desktop's link colour; the desktop has no hover colour of its
// own, so both are the same. Never fails: without a link colour both are the highlight colour.
void Read_Link_Colors();

// After the last tab the first; before the first the last.
void Select_Next_Tab(QTabBar *tabs);
void Select_Next_Tab(QTabWidget *tabs);
void Select_Previous_Tab(QTabBar *tabs);
void Select_Previous_Tab(QTabWidget *tabs);

// The item's check mark shows as a bullet from now on.
void Set_Menu_Radio(QAction *menuItem);

// Every black pixel of the picture in the given colour (transparency kept).
void Recolor_Black_Pixels(QPixmap &picture, const QColor &colour);
void Recolor_Black_Pixels(QLabel *pictureBox, const QColor &colour);

void Select_All_Text(QLineEdit *textBox);
// unhook 0 hooks the box, any other value unhooks it.
void Subclass_TextBox(QLineEdit *textBox, int unhook);
// A hooked box shows no menu on a right click; the keyboard and left clicks work as before.
void Hook_TextBox(QWidget *textBox);
void Unhook_TextBox(QWidget *textBox);
// The hook's filter: true (swallowed) for the context menu a right click raises.
bool TextBox_WndProc(QObject *textBox, QEvent *event);

// The game lists' "Show ESPN GamePlan" switch, checked as the option stands.
QCheckBox *newGamePlanCheckBox(QWidget *parent);
// The switch was clicked: sound, option and setting follow it; the caller fills its list again.
void setGamePlanChannels(bool on);
// The small word-wrapped note under a game list.
QLabel *newFootnoteLabel(const QString &objectName, QWidget *parent);

} // namespace vtx::core
