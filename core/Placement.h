#pragma once
// Where windows open and how big, the screen measures the layout code reads, the colour depth that
// picks the picture strips, and the optional display font. All lengths are twips.

#include <QSize>
#include <QString>
#include <optional>

class QWidget;

namespace vtx::core {

// Each window keeps its place under "Windows", keys named after the window without its "frm" prefix.
void Window_Position_Save(QWidget *window);
// atCorner: a window never placed before goes to the bottom-right corner of the work area instead of
// the middle of the active window.
void Window_Position_Restore(QWidget *window, bool atCorner = false);
// Placed once more as it is shown and framed, at the place it keeps or in the middle of the work area:
// the frame a window manager gives it may differ from the one it was placed by.
void placeAgainWhenShown(QWidget *window, bool centre);
void Window_Size_Save(QWidget *window);
void Window_Size_Restore(QWidget *window);
void Center_In_Work_Area(QWidget *window);
// A stored size (twips) brought within the work area before a window takes it, so that no stored value
// makes a window larger than the screen; nullopt while the work area is unknown.
std::optional<QSize> fitToWorkArea(qint64 width, qint64 height);

int Get_Work_Area_Width();
int Get_Work_Area_Height();
void Read_System_Metrics();
bool Is_Small_Fonts();

// "/16" anywhere in the command line makes the screen count as 16 colours.
int Get_Color_Depth();
int Get_Color_Depth(const QString &commandLine);
QString Pick_By_Color_Depth(const QString &lowText, const QString &highText);

bool Has_Tahoma();
// toTahoma 1 turns "MS Sans Serif" controls to "Tahoma", 0 turns them back.
void Apply_Display_Font(QWidget *window, int toTahoma);

} // namespace vtx::core
