#include "core/Toolbars.h"

#include "core/ImageLists.h"
#include "core/ProgramFolder.h"
#include "core/globals.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PictureStrip.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QPixmap>

namespace vtx::core {

using platform::ButtonStyle;
using platform::ImageList;
using platform::ToolBar;

namespace {

void addButton(ToolBar *toolbar, ImageList *images, const QString &key, int image, const QString &toolTip,
               ButtonStyle style = ButtonStyle::Default)
{
    Set_ImageList(toolbar, images, 0);
    platform::ToolButton button = toolbar->buttons().add(key, QString(), style, image);
    button.setToolTipText(toolTip);
}

// g_SystemFilesDir once start-up has set it.
QString systemFilesDir()
{
    return g_SystemFilesDir.isEmpty() ? systemFilesFolder() : g_SystemFilesDir;
}

} // namespace

void Set_ImageList(QObject *control, ImageList *images, int hot)
{
    if (auto *list = qobject_cast<platform::ListView *>(control)) {
        list->setSmallIcons(images);
    } else if (auto *toolbar = qobject_cast<ToolBar *>(control)) {
        if (hot)
            toolbar->setHotImageList(images);
        else
            toolbar->setImageList(images);
    } else if (control) {
        control->setProperty("imageList", QVariant::fromValue(images));
    }
}

void Add_Export_Buttons(QWidget *list, ToolBar *toolbar)
{
    Q_UNUSED(list);
    if (!toolbar)
        return;
    ImageList *tools = &mainImageLists().imlToolbarIcons;
    addButton(toolbar, tools, QStringLiteral("export"), toolimage::Export, QStringLiteral("Export"));
    addButton(toolbar, tools, QStringLiteral("copy"), toolimage::Copy, QStringLiteral("Copy"));
}

void Add_Copy_Button(ToolBar *toolbar)
{
    if (toolbar)
        addButton(toolbar, &mainImageLists().imlToolbarIcons, QStringLiteral("copy"), toolimage::Copy,
                  QStringLiteral("Copy"));
}

void Add_Dial_Button(ToolBar *toolbar, const std::optional<QVariant> &alternate)
{
    if (toolbar)
        addButton(toolbar, &mainImageLists().imlToolbarIcons, QStringLiteral("dial"),
                  alternate ? toolimage::DialAlternate : toolimage::Dial, QStringLiteral("Dial Voice Number [$]"));
}

void Add_WebLink_Button(ToolBar *toolbar, int dropdown, const QString &toolTip, const std::optional<QString> &tag)
{
    if (!toolbar)
        return;
    addButton(toolbar, &mainImageLists().imlToolbarIcons, QStringLiteral("www"), toolimage::WebLink, toolTip,
              dropdown == -1 ? ButtonStyle::DropDown : ButtonStyle::Default);
    toolbar->setTag(tag.value_or(QString()));
}

void Add_Audio_Button(ToolBar *toolbar, int image, const QString &toolTip, const std::optional<QString> &tag)
{
    if (!toolbar)
        return;
    addButton(toolbar, &mainImageLists().imlMisc32, QStringLiteral("audio"), image, toolTip);
    if (tag)
        toolbar->setTag(*tag);
}

void Add_Broadcast_Button(ToolBar *toolbar, const QString &toolTip, const std::optional<QString> &tag)
{
    if (!toolbar)
        return;
    addButton(toolbar, &mainImageLists().imlToolbarIcons, QStringLiteral("audio"), toolimage::Broadcast, toolTip);
    if (tag)
        toolbar->setTag(*tag);
}

void Add_Devirore_Button(ToolBar *toolbar)
{
    if (toolbar)
        addButton(toolbar, &mainImageLists().imlToolbarIcons, QString(), toolimage::Devirore, QString());
}

void Add_TeamLine_Button(ToolBar *toolbar)
{
    if (toolbar)
        addButton(toolbar, &mainImageLists().imlToolbarIcons, QString(), toolimage::TeamLine, QString());
}

bool Load_ImageList_Strip(ImageList *images, const QString &file, int count)
{
    if (!images)
        return false;
    const QString name = platform::pictureStripFileName(file);
    if (name.isEmpty())
        return false;
    const auto cells = platform::loadPictureStripPixmaps(QDir(systemFilesDir()).filePath(name), count);
    if (!cells)
        return false;
    images->add(*cells);
    return true;
}

QIcon Load_Res_Icon(int id)
{
    // Every opening of a window asks for its icon: each picture file is looked for and read once a run (per
    // program folder, which tests change), a missing one too.
    static QHash<QString, QIcon> loaded;
    const QString path = QDir(systemFilesDir()).filePath(QStringLiteral("icon%1.png").arg(id));
    if (const auto it = loaded.constFind(path); it != loaded.constEnd())
        return *it;
    return loaded.insert(path, QFile::exists(path) ? QIcon(path) : QIcon()).value();
}

} // namespace vtx::core
