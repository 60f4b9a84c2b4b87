#pragma once
// The standard toolbar buttons of the list windows, image lists filled from picture strips, and the
// program's window icons. Pictures come from the main window's image lists (core/ImageLists.h).
//
// The per-window builders take the window and an index into its toolbar array (tbrCopy, tbrDial, tbrURL,
// tbrAudio: std::array or QVector members of ToolBar pointers); a window without that element gets no
// button.

#include "platform/ui/ToolBar.h"

#include <QIcon>
#include <QString>
#include <QVariant>
#include <optional>

class QObject;
class QWidget;

namespace vtx::platform {
class ImageList;
}

namespace vtx::core {

// Image numbers of the toolbar strip that the builders use.
namespace toolimage {
constexpr int Export = 2;
constexpr int Copy = 6;
constexpr int WebLink = 11;
constexpr int Dial = 33;
constexpr int DialAlternate = 46;
constexpr int Broadcast = 81;
constexpr int TeamLine = 82;
constexpr int Devirore = 83;
} // namespace toolimage

// A list view's small icons, or a toolbar's images (hot images when hot is non-zero); any other control
// with an "imageList" property takes the list there.
void Set_ImageList(QObject *control, platform::ImageList *images, int hot);

// "export" and "copy"; the list is the one the toolbar serves.
void Add_Export_Buttons(QWidget *list, platform::ToolBar *toolbar);
void Add_Copy_Button(platform::ToolBar *toolbar);
// The alternate picture is used whenever the argument is given, whatever its value.
void Add_Dial_Button(platform::ToolBar *toolbar, const std::optional<QVariant> &alternate = std::nullopt);
// dropdown -1 makes the button a drop-down; the toolbar's Tag becomes the tag, "" when none is given.
void Add_WebLink_Button(platform::ToolBar *toolbar, int dropdown, const QString &toolTip,
                        const std::optional<QString> &tag = std::nullopt);
void Add_Audio_Button(platform::ToolBar *toolbar, int image, const QString &toolTip,
                      const std::optional<QString> &tag = std::nullopt);
void Add_Broadcast_Button(platform::ToolBar *toolbar, const QString &toolTip,
                          const std::optional<QString> &tag = std::nullopt);
void Add_Devirore_Button(platform::ToolBar *toolbar);
void Add_TeamLine_Button(platform::ToolBar *toolbar);

namespace detail {
template <class Array> platform::ToolBar *element(const Array &array, int index)
{
    return index >= 0 && index < static_cast<int>(array.size()) ? array[index] : nullptr;
}
} // namespace detail

template <class W> void Add_Copy_Button(W *window, int index)
{
    Add_Copy_Button(detail::element(window->tbrCopy, index));
}
template <class W> void Add_Dial_Button(W *window, int index)
{
    Add_Dial_Button(detail::element(window->tbrDial, index));
}
template <class W> void Add_Dial_Button(W *window, int index, const QVariant &alternate)
{
    Add_Dial_Button(detail::element(window->tbrDial, index), alternate);
}
template <class W>
void Add_WebLink_Button(W *window, int index, int dropdown, const QString &toolTip,
                        const std::optional<QString> &tag = std::nullopt)
{
    Add_WebLink_Button(detail::element(window->tbrURL, index), dropdown, toolTip, tag);
}
template <class W>
void Add_Audio_Button(W *window, int index, int image, const QString &toolTip,
                      const std::optional<QString> &tag = std::nullopt)
{
    Add_Audio_Button(detail::element(window->tbrAudio, index), image, toolTip, tag);
}
template <class W>
void Add_Broadcast_Button(W *window, int index, const QString &toolTip,
                          const std::optional<QString> &tag = std::nullopt)
{
    Add_Broadcast_Button(detail::element(window->tbrAudio, index), toolTip, tag);
}

// Fills an image list with the cells of a picture strip in the program's System folder. The name the
// windows pass ("tools32.dll") means the strip tools32.png. False, with the list unchanged, when the strip
// is missing or unreadable; the caller skips the step.
bool Load_ImageList_Strip(platform::ImageList *images, const QString &file, int count);

// A window icon of the program (ids 1, 100 to 102, 200 to 217); a null icon when it is missing.
QIcon Load_Res_Icon(int id);

} // namespace vtx::core
